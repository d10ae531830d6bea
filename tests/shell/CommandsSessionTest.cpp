// Commands of the main window as a user meets them: a language change
// whose close is cancelled, the pane switches in the toolbar and the menu,
// and copy and cut of elements the clipboard cannot hold.
#include "tests/shell/UserSession.h"

#include "app/Settings.h"
#include "app/Texts.h"
#include "platform/IniFile.h"
#include "platform/MsgBoxEx.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QFileInfo>

namespace {

class CommandsSession : public UserSession
{
protected:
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
