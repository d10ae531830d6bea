// Commands of the main window as a user meets them: a language change
// whose close is cancelled, the pane switches in the toolbar and the menu,
// and copy and cut of elements the clipboard cannot hold.
#include "tests/shell/UserSession.h"

#include "app/Settings.h"
#include "app/Texts.h"
#include "clipboard/ClassBlocks.h"
#include "clipboard/frmClip.h"
#include "kinds/ElementKinds.h"
#include "page/DrawnElements.h"
#include "page/ElementFactory.h"
#include "platform/IniFile.h"
#include "platform/MsgBoxEx.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QFileInfo>

namespace {

class CommandsSession : public UserSession
{
protected:
    void TearDown() override
    {
        UserSession::TearDown();
        resetElementCreators();
        removeTestOnlyKinds();
    }
    // Message boxes answered by their text; any other is answered No.
    void answers(QMap<int, int> byText)
    {
        MsgBox::setHook([this, byText](const MsgBox::Request& r) {
            shown.append({r.prompt, r.style, r.title});
            for (auto it = byText.cbegin(); it != byText.cend(); ++it)
                if (r.prompt.startsWith(GetResString(it.key())))
                    return it.value();
            return int(MsgBox::IdNo);
        });
    }
    QStringList prompts() const
    {
        QStringList out;
        for (const Shown& s : shown)
            out << s.prompt;
        return out;
    }
    // The language entry of a pack, as the menu offers it.
    BandTool* languageEntry(const QString& pack) const
    {
        Band* menu = band("mnuLang");
        for (int i = 0; menu && i < menu->Tools().count(); ++i)
            if (BandTool* t = menu->Tools().at(i); t && t->tagVariant().toString() == pack)
                return t;
        return nullptr;
    }
};

} // namespace

TEST_F(CommandsSession, ALanguageChangeWhoseCloseIsCancelledLeavesEverythingAsItWas)
{
    programFolderWith({"Custovar_0100ENG.so", "Custovar_0100TST.so"});
    startWithNewProject();
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
    ASSERT_TRUE(gl().glModified);
    BandTool* other = languageEntry("Custovar_0100TST");
    ASSERT_TRUE(other);
    const QString layout = MDIForm1::userLayoutPath();
    auto resclass = [] { return Settings::programIni().readString("GENERALE", "RESCLASS"); };
    const QString before = resclass();

    // Yes to the language question, Cancel to the question to save.
    answers({{1212, MsgBox::IdYes}, {435, MsgBox::IdCancel}});
    main->ab_ToolClick(other);
    ASSERT_EQ(prompts(),
              (QStringList{GetResString(1212) + '\r' + GetResString(1213), GetResString(435)}));
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(resclass().toStdString(), before.toStdString());
    EXPECT_FALSE(gl().glLanguageChanged);

    // A later exit asks whether to end, and keeps the user's layout.
    shown.clear();
    answers({{434, MsgBox::IdYes}, {435, MsgBox::IdNo}});
    click("PopFile", "mnuEsci");
    EXPECT_EQ(prompts(), (QStringList{GetResString(434), GetResString(435)}));
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(QFileInfo::exists(layout));
    EXPECT_EQ(resclass().toStdString(), before.toStdString());
}

TEST_F(CommandsSession, ThePropertyPaneClosedByItsOwnCloseBoxReleasesItsSwitchEverywhere)
{
    startWithNewProject();
    // The pane shown from the Tools menu.
    QAction* entry = menuEntry("PopStrumenti", "btToolProp");
    ASSERT_TRUE(entry);
    BandTool* inToolbar = tool("BandProgettazione", "btToolProp");
    BandTool* inMenu = tool("PopStrumenti", "btToolProp");
    ASSERT_TRUE(inToolbar && inMenu);
    if (!band("BandToolProp")->visible())
        entry->trigger();
    ASSERT_TRUE(band("BandToolProp")->visible());
    ASSERT_TRUE(inToolbar->checked() && inMenu->checked());

    QDockWidget* pane = main->abView->dockWidget("BandToolProp");
    ASSERT_TRUE(pane);
    auto* closeBox = pane->findChild<QAbstractButton*>("qt_dockwidget_closebutton");
    ASSERT_TRUE(closeBox);
    QTest::mouseClick(closeBox, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(band("BandToolProp")->visible());
    EXPECT_FALSE(inToolbar->checked());
    EXPECT_FALSE(inMenu->checked());
    EXPECT_FALSE(menuEntry("PopStrumenti", "btToolProp")->isChecked());

    // The first click on the menu entry shows the pane again.
    menuEntry("PopStrumenti", "btToolProp")->trigger();
    EXPECT_TRUE(band("BandToolProp")->visible());
    EXPECT_TRUE(inToolbar->checked() && inMenu->checked());
}

TEST_F(CommandsSession, CopyAndCutOfAKindTheClipboardCannotHoldAreRefusedAndChangeNothing)
{
    // A kind of this test's own, which the clipboard has no block for, as a
    // kind is between joining the sheets and getting its block; it stands as
    // a drawn picture (which takes clicks as widgets do).
    static const ElementKind kind{"TestOnlyW", "TestOnly", ElementFamily::Widget, 0, LimitKind::Images,
                                  "TestOnly", 1612, 1612, 600, 600};
    ASSERT_EQ(addTestOnlyKind(kind), QStringList());
    ASSERT_FALSE(Clipboard::blockForArray(kind.name()));
    setElementCreator(kind.name(), [](const ElementTemplate&) {
        auto* w = new DrawnImage;
        w->resize(40, 40);
        return w;
    });

    startWithNewProject();
    SheetControl* light = place("BandProgettazione", "btAttuatoreZBL", {90, 80});
    ASSERT_TRUE(light);
    SheetControl* other = sheet()->Load(kind.name(), 1);
    ASSERT_TRUE(other);
    other->setMember("Left", 300 * 15);
    other->setMember("Top", 80 * 15);
    other->setVisible(true);
    RegisterCtrl(other, true, sheet());
    // The actuator copied first: that is what the clipboard holds.
    clickOn(light->widget(), {5, 5});
    click("BandPrj", "btCopia");
    ASSERT_EQ(Clipboard::Clip().Count(), 1);
    const QString held = Clipboard::Clip().Control(0)->Name();

    const QString refusal = GetResString(2970) + '\n' + GetResString(kind.kindTextId);
    for (const char* command : {"btCopia", "btTaglia"}) {
        for (bool withLight : {false, true}) {
            SCOPED_TRACE(std::string(command) + (withLight ? " with the actuator" : ""));
            QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {900, 600});
            if (withLight)
                clickOn(light->widget(), {5, 5});
            clickOn(other->widget(), {5, 5}, withLight ? Qt::ControlModifier : Qt::NoModifier);
            QObject* current = gl().glCurrentCtrl;
            ASSERT_TRUE(current);
            const int selected = int(sheet()->glCTRLSelect.size());
            gl().glModified = false;
            shown.clear();
            click("BandPrj", command);
            ASSERT_EQ(prompts(), QStringList{refusal});
            EXPECT_EQ(shown[0].title, GetResString(102));
            EXPECT_EQ(Clipboard::Clip().Count(), 1);
            EXPECT_EQ(Clipboard::Clip().Control(0)->Name(), held);
            EXPECT_EQ(gl().glCurrentCtrl, current);
            EXPECT_EQ(int(sheet()->glCTRLSelect.size()), selected);
            EXPECT_EQ(sheet()->Controls().size(), 2);
            EXPECT_FALSE(gl().glModified);
        }
    }
}
