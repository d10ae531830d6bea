// The frame button placed by the insert tools of each frame family and kept
// by the sheet.
#include "tests/page/PageTestEnv.h"

#include "app/AppState.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/GSlider.h"
#include "platform/PropertyBag.h"
#include "platform/SMButton.h"
#include "widgets/framebutton/SendOpen.h"

namespace {

SendOpen* insertFrameButton(frmWork* s, int subCode, float x)
{
    gl().glToolCode = 43;
    gl().glToolSubCode = subCode;
    s->pctWork_MouseDown(1, 0, x, 600);
    s->lcInsertPending = false;
    auto* e = qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
    if (!e || e->Name() != QLatin1String("SendOpenW"))
        return nullptr;
    return qobject_cast<SendOpen*>(e->widget());
}

} // namespace

TEST_F(PageTest, TheInsertToolsPlaceAFrameButtonOfEachFamily)
{
    frmWork* s = newSheet(1, "S");
    s->show();
    struct Case
    {
        const char* tool;
        int subCode;
        const char* down;
        const char* up;
    } cases[] = {
        {"lighting", 1, "*1*0*0##", ""},   {"automation", 2, "*2*0*0##", ""},
        {"scenarios", 0, "*0*1*11##", ""}, {"scenario plus", 25, "*25*12*10##", "*25*11#0*10##"},
        {"sound", 16, "*16*13*0##", ""},   {"thermo", 4, "*4*303*#0##", ""},
        {"loads", 3, "*3*2*#1##", ""},     {"cameras", 6, "*6*0*4000##", ""},
        {"custom", 9999, "", ""},
    };
    float x = 300;
    for (const Case& c : cases) {
        SendOpen* w = insertFrameButton(s, c.subCode, x);
        x += 1500;
        ASSERT_NE(w, nullptr) << c.tool;
        EXPECT_EQ(w->OPENCMDdwn(), c.down) << c.tool;
        EXPECT_EQ(w->OPENCMDUp(), c.up) << c.tool;
        EXPECT_EQ(w->CMD_Doppio(), c.subCode == 25) << c.tool;
        EXPECT_EQ(w->CaptionDown(), "Open command") << c.tool;
        EXPECT_EQ(w->CaptionUp(), "Open command") << c.tool;
        EXPECT_TRUE(w->lcOneTime) << c.tool;
        // From the template: a command without slider in Tahoma.
        EXPECT_FALSE(w->VediSlider()) << c.tool;
        EXPECT_FALSE(w->SeguiDimmer()) << c.tool;
        EXPECT_EQ(w->SliderHeight(), 300) << c.tool;
        EXPECT_EQ(w->Font().family(), "Tahoma") << c.tool;
        EXPECT_TRUE(w->slider()->isHidden()) << c.tool;
        EXPECT_EQ(w->cmdUp()->isHidden(), c.subCode != 25) << c.tool;
        // The template's size, 1110 x 615 twips; a single command fills it.
        EXPECT_EQ(w->cmdDown()->size(), c.subCode == 25 ? QSize(74, 22) : QSize(74, 41)) << c.tool;
    }
    SendOpen* plus = insertFrameButton(s, 25, x);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->ISPULLDWN(), 4);
    EXPECT_EQ(plus->ISPULLUP(), 4);
    EXPECT_EQ(plus->Param1(), 1);
    EXPECT_EQ(plus->Param2(), 1);
}

TEST_F(PageTest, TheFrameButtonsMembersByNameAsTheEditorAndTheFilesReachThem)
{
    frmWork* s = newSheet(1, "S");
    SendOpen* w = insertFrameButton(s, 1, 600);
    ASSERT_NE(w, nullptr);
    auto* e = qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
    // The frame texts and switches of the frame command editor, by name.
    ASSERT_TRUE(e->setMember("opencmddwn", "*1*1*21##"));
    ASSERT_TRUE(e->setMember("OPENCMDUP", "*1*0*21##"));
    ASSERT_TRUE(e->setMember("IsCiclicoDWN", true));
    ASSERT_TRUE(e->setMember("isPullUp", 1));
    ASSERT_TRUE(e->setMember("EnableRegUP", true));
    ASSERT_TRUE(e->setMember("CMD_Doppio", true));
    EXPECT_EQ(w->OPENCMDdwn(), "*1*1*21##");
    EXPECT_EQ(w->analysisDown().Where, "21");
    EXPECT_EQ(w->ISPULLUP(), 1);
    EXPECT_TRUE(w->EnableRegUP());
    EXPECT_FALSE(w->cmdUp()->isHidden());
    // "Enabled" is the halves' own: the element stays enabled.
    ASSERT_TRUE(e->setMember("Enabled", false));
    EXPECT_FALSE(w->testAttribute(Qt::WA_Disabled));
    EXPECT_FALSE(w->cmdDown()->isEnabledTo(w));
    QVariant v;
    ASSERT_TRUE(e->getMember("Enabled", v));
    EXPECT_FALSE(v.toBool());
    ASSERT_TRUE(e->setMember("Enabled", true));
    EXPECT_TRUE(w->cmdDown()->isEnabledTo(w));
}
