// The frame button placed by the insert tools of each frame family and kept
// by the sheet.
#include "tests/page/PageTestEnv.h"

#include "tests/common/ShownText.h"

#include "app/AppState.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/GSlider.h"
#include "platform/PropertyBag.h"
#include "platform/SMButton.h"
#include "tests/widgets/QtPrinters.h"
#include "widgets/framebutton/SendOpen.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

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

// A double command as its tool inserts it, at the size it is given: each
// half shows its caption whole, no line of it cut off.
TEST_F(PageTest, EachHalfOfAnInsertedDoubleCommandShowsItsCaptionWhole)
{
    frmWork* s = newSheet(1, "S");
    s->show();
    SendOpen* w = insertFrameButton(s, 25, 300);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->CMD_Doppio());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    for (SMButton* half : {w->cmdUp(), w->cmdDown()}) {
        ASSERT_TRUE(half->isVisible());
        EXPECT_EQ(half->caption(), "Open command");
        // Inside the bevel, a line of the caption is at least as high as a
        // capital letter of a font a little smaller than its own.
        QFont smaller = half->font();
        smaller.setPointSizeF(smaller.pointSizeF() * 0.75);
        const int capital = QFontMetrics(smaller).capHeight();
        const QList<int> bands =
            inkBands(half->grab().toImage(), half->rect().adjusted(2, 2, -2, -2));
        ASSERT_FALSE(bands.isEmpty());
        for (int h : bands)
            EXPECT_GE(h, capital) << "a line cut off: " << h << " rows";
    }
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

namespace {

using Settings = QList<QPair<QString, QVariant>>;

// The frame button's settings in the orders the program sets them by name.
struct Order
{
    const char* by;
    QStringList names;
};
const Order kOrders[] = {
    // The project reader and the clipboard's paste: the switches first.
    {"project reader, clipboard paste",
     {"IsDimmer100", "SeguiDimmer", "VediSlider", "CMD_Doppio", "IsCiclicoDWN", "IsCiclicoUP",
      "ISPULLDWN", "ISPULLUP", "SliderPos", "OPENCMDUp", "OPENCMDdwn", "EnableRegDWN",
      "EnableRegUP"}},
    // The frame command editor, opened from the property window or from the
    // plant window, writes the frames first and the switches after them.
    {"frame editor, slider command",
     {"OPENCMDdwn", "OPENCMDUp", "ISPULLDWN", "ISPULLUP", "EnableRegDWN", "EnableRegUP",
      "IsDimmer100", "IsCiclicoDWN", "IsCiclicoUP", "CMD_Doppio", "SeguiDimmer", "VediSlider",
      "SliderPos"}},
    {"frame editor, plain command",
     {"OPENCMDdwn", "OPENCMDUp", "ISPULLDWN", "ISPULLUP", "EnableRegDWN", "EnableRegUP",
      "CMD_Doppio", "SeguiDimmer", "VediSlider", "SliderPos", "IsDimmer100", "IsCiclicoDWN",
      "IsCiclicoUP"}},
    // The property window passes the editor's settings on to the other
    // selected frame buttons.
    {"property window, other selected",
     {"OPENCMDdwn", "OPENCMDUp", "VediSlider", "SliderPos", "CMD_Doppio", "SeguiDimmer",
      "IsDimmer100", "ISPULLDWN", "ISPULLUP", "IsCiclicoDWN", "IsCiclicoUP", "EnableRegDWN",
      "EnableRegUP"}},
};

Settings settings(const QString& down, bool dimmer100, bool follow, bool cyclic)
{
    return {{"IsDimmer100", dimmer100}, {"SeguiDimmer", follow},  {"VediSlider", true},
            {"CMD_Doppio", false},      {"IsCiclicoDWN", cyclic}, {"IsCiclicoUP", false},
            {"ISPULLDWN", 0},           {"ISPULLUP", 0},          {"SliderPos", 0},
            {"OPENCMDUp", QString()},   {"OPENCMDdwn", down},     {"EnableRegDWN", false},
            {"EnableRegUP", false}};
}

// A frame button made as the reader and the paste make one (from the
// template), sized, and given the settings by name in the order; nullptr
// (with the failure) when a step is refused.
SendOpen* loadInOrder(frmWork* s, int index, const Order& o, const Settings& set,
                      const std::string& what)
{
    SheetControl* e = s->Load("SendOpenW", index);
    auto* w = e ? qobject_cast<SendOpen*>(e->widget()) : nullptr;
    if (!w) {
        ADD_FAILURE() << what << ": no frame button";
        return nullptr;
    }
    e->setMember("Width", 1500);
    e->setMember("Height", 900);
    for (const QString& name : o.names)
        for (const auto& [key, value] : set)
            if (key == name && !e->setMember(name, value)) {
                ADD_FAILURE() << what << " " << name.toStdString();
                return nullptr;
            }
    return w;
}

} // namespace

TEST_F(PageTest, AFrameButtonsSliderAndFramesFollowItsSettingsInEveryOrderTheyAreSet)
{
    frmWork* s = newSheet(1, "S");
    struct Case
    {
        const char* name;
        Settings set;
        int slider;             // the level the slider shows
        const char* afterFifty; // what the lower half sends after the slider is set to 50
    } cases[] = {
        {"ten levels, neither following nor cyclic", settings("*1*8*21##", false, false, false), 80,
         "*1*5*21##"},
        {"ten levels, following", settings("*1*8*21##", false, true, false), 80, "*1*5*21##"},
        {"ten levels, cyclic", settings("*1*8*21##", false, false, true), 80, "*1*5*21##"},
        {"a hundred levels, neither following nor cyclic",
         settings("*#1*21*#1*160*0##", true, false, false), 60, "*#1*21*#1*150*0##"},
        {"a hundred levels, following", settings("*#1*21*#1*160*0##", true, true, false), 60,
         "*#1*21*#1*150*0##"},
    };
    int index = 1;
    for (const Case& c : cases) {
        for (const Order& o : kOrders) {
            const std::string what = std::string(c.name) + ", " + o.by;
            gl().glRunMode = false;
            SendOpen* w = loadInOrder(s, index++, o, c.set, what);
            ASSERT_TRUE(w) << what;
            EXPECT_EQ(w->slider()->value(), c.slider) << what;
            EXPECT_EQ(w->analysisDown().Where, "21") << what;
            // Nothing was laid out since the frames were set: a new layout
            // shows the same level.
            w->UserControl_Resize();
            EXPECT_EQ(w->slider()->value(), c.slider) << what;

            gl().glRunMode = true;
            w->slider()->setValue(50);
            emit w->slider()->changed(50);
            EXPECT_EQ(w->sendingDown(), c.afterFifty) << what;
            EXPECT_EQ(w->OPENCMDdwn(), c.set.value(10).second.toString()) << what;
        }
    }
    gl().glRunMode = false;
}

TEST_F(PageTest, AFrameButtonWhoseFrameCannotBeReadSaysWhyInEveryOrderItsSettingsAreMade)
{
    frmWork* s = newSheet(1, "S");
    s->show();
    int index = 1;
    for (const char* down : {"garbage", "*1*1*21"}) {
        for (const Order& o : kOrders) {
            const std::string what = std::string(down) + ", " + o.by;
            SendOpen* w = loadInOrder(s, index++, o, settings(down, false, true, true), what);
            ASSERT_TRUE(w) << what;
            // Nothing of the frame is taken for a destination or a level.
            EXPECT_TRUE(w->analysisDown().Where.isEmpty()) << what;
            const QPoint at = w->cmdDown()->rect().center();
            QHelpEvent help(QEvent::ToolTip, at, w->cmdDown()->mapToGlobal(at));
            QApplication::sendEvent(w->cmdDown(), &help);
            EXPECT_TRUE(QToolTip::text().contains("cannot be read")) << what;
            QToolTip::hideText();
        }
    }
}
