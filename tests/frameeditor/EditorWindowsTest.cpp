// The frame command editor opened from the real windows: the property
// window's and the plant window's frame-command buttons, and every frame
// button of the demo project reopened and confirmed.
#include "app/AppState.h"
#include "frameeditor/model/FrameText.h"
#include "frameeditor/ui/frmConfigOpen.h"
#include "navigator/frmOBJs.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "project/ProjectFiles.h"
#include "properties/PropRows.h"
#include "properties/frmProp.h"
#include "shell/ProjectFilesPart.h"
#include "tests/shell/ShellFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

using Tab = FrameEditorModel::Tab;

namespace {

class EditorWindowsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        main = load();
    }

    // Answers each modal window as soon as it shows: the editor with
    // onEditor, any other with onOther.
    void answerModals(std::function<void(frmConfigOpen&)> onEditor,
                      std::function<void(QWidget&)> onOther = {})
    {
        m_closer = std::make_unique<QTimer>();
        QObject::connect(m_closer.get(), &QTimer::timeout, [=, this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* editor = qobject_cast<frmConfigOpen*>(modal)) {
                ++editorsShown;
                onEditor(*editor);
            } else if (modal && onOther) {
                onOther(*modal);
            }
        });
        m_closer->start(5);
    }

    static PropertyItem* commandRow(PropertyList& grid)
    {
        if (PropertyItem* row = grid.FindItem(QStringLiteral("COMANDOOPEN")))
            return row;
        PropertyItem* row = grid.AddItem({}, QStringLiteral("Command"), ItemKindText, {});
        row->setKey(QStringLiteral("COMANDOOPEN"));
        return row;
    }

    // The designer programs a double lighting command for group 12 and confirms.
    static void programDouble(frmConfigOpen& d)
    {
        FrameEditorModel& m = d.model();
        m.selectTab(Tab::Illuminazione);
        m.setTipoPuls(1);
        m.SelectComboByItemData(m.cmbCmdDWN, 10);
        m.SelectComboByItemData(m.cmbCmdUP, 5);
        m.SelectComboByItemData(m.cmbDest, 2);
        m.SelectComboByItemData(m.cmbDestPar, 12);
        d.refresh();
        d.cmdOK->click();
    }

    QList<SheetControl*> frameButtons() const
    {
        QList<SheetControl*> all;
        for (const QPointer<QWidget>& w : gl().glSheets)
            if (auto* sheet = qobject_cast<frmWork*>(w.data()))
                for (SheetControl* c : sheet->Controls())
                    if (c->Name() == QLatin1String("SendOpenW"))
                        all << c;
        return all;
    }

    static QString prop(QObject* e, const char* name)
    {
        return ReadPropOr(e, QString::fromLatin1(name)).toString();
    }

    int editorsShown = 0;

private:
    std::unique_ptr<QTimer> m_closer;
};

} // namespace

TEST_F(EditorWindowsTest, PropertyWindowEditsTheShownButtonAndCopiesItsFramesToTheSelection)
{
    frmWork* sheet = addSheet(*main);
    ASSERT_TRUE(sheet);
    QList<SheetControl*> buttons;
    for (int i = 1; i <= 3; ++i) {
        SheetControl* b = sheet->Load(QStringLiteral("SendOpenW"), i);
        ASSERT_TRUE(b);
        WriteProp(b, "OPENCMDdwn", QStringLiteral("*1*0*0##"));
        WriteProp(b, "DelayActionDWN", 10 * i);
        buttons << b;
    }
    sheet->SelectCtrl(buttons[0]);
    sheet->SelectCtrlMulti(buttons[1], true);
    sheet->SelectCtrlMulti(buttons[2], true);
    main->propertyWindow().ShowPropSelection(buttons[0]);
    auto* window = qobject_cast<frmProp*>(main->propertyWindow().frmProp());
    ASSERT_TRUE(window);
    ASSERT_EQ(window->MyObj.data(), buttons[0]);

    // Cancel changes no button and leaves the project as it was.
    gl().glModified = false;
    answerModals([](frmConfigOpen& d) { d.cmaCancel->click(); });
    emit window->LwProp->ItemButtonClick(commandRow(*window->LwProp));
    EXPECT_EQ(editorsShown, 1);
    EXPECT_FALSE(gl().glModified);
    for (SheetControl* b : buttons)
        EXPECT_EQ(prop(b, "OPENCMDdwn"), "*1*0*0##");

    // The button's marks went with the editor: select the three again.
    EXPECT_TRUE(sheet->glCTRLSelect.isEmpty());
    sheet->SelectCtrl(buttons[0]);
    sheet->SelectCtrlMulti(buttons[1], true);
    sheet->SelectCtrlMulti(buttons[2], true);
    main->propertyWindow().ShowPropSelection(buttons[0]);
    editorsShown = 0;
    answerModals(programDouble);
    emit window->LwProp->ItemButtonClick(commandRow(*window->LwProp));
    EXPECT_EQ(editorsShown, 1);
    EXPECT_TRUE(gl().glModified);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(prop(buttons[i], "OPENCMDdwn"), "*1*5*#12##") << i;
        EXPECT_EQ(prop(buttons[i], "OPENCMDUp"), "*1*10*#12##") << i;
        EXPECT_EQ(prop(buttons[i], "CMD_Doppio"), "true") << i;
        // Each keeps its own delay.
        EXPECT_EQ(prop(buttons[i], "DelayActionDWN"), i == 0 ? "0" : QString::number(10 * (i + 1)));
    }
}

TEST_F(EditorWindowsTest, PlantWindowEditsTheButtonItShows)
{
    frmWork* sheet = addSheet(*main);
    ASSERT_TRUE(sheet);
    SheetControl* button = sheet->Load(QStringLiteral("SendOpenW"), 1);
    SheetControl* other = sheet->Load(QStringLiteral("SendOpenW"), 2);
    ASSERT_TRUE(button && other);
    sheet->SelectCtrl(button);
    sheet->SelectCtrlMulti(other, true);
    gl().glModified = false;

    bool done = false;
    answerModals(programDouble, [&done, button](QWidget& modal) {
        auto* plant = qobject_cast<frmOBJs*>(&modal);
        if (!plant)
            return;
        if (done) {
            plant->cmdEsc_Click();
            return;
        }
        done = true;
        for (QTreeWidgetItemIterator it(plant->TW1); *it; ++it)
            if ((*it)->data(0, frmOBJs::KeyRole).toString().endsWith("|SendOpenW|1"))
                plant->TW1_NodeClick(*it);
        ASSERT_EQ(plant->MyObj.data(), button);
        // Pressed after this answer returns, so that the editor is answered too.
        QTimer::singleShot(0, plant,
                           [plant] { plant->LwProp_ItemButtonClick(commandRow(*plant->LwProp)); });
    });
    main->runTool(QStringLiteral("btconfigZBL"));
    EXPECT_TRUE(done);
    EXPECT_EQ(editorsShown, 1);
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(prop(button, "OPENCMDdwn"), "*1*5*#12##");
    // Only the button shown changes, whatever the sheet has selected.
    EXPECT_NE(prop(other, "OPENCMDdwn"), "*1*5*#12##");
}

TEST_F(EditorWindowsTest, EveryFrameButtonOfTheDemoReopensInItsTabAndOkKeepsItsFrames)
{
    main->setProjectFiles(std::make_unique<ProjectFilesPart>(*main));
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(binDir() + "/data/demo/Demo.cvp", error))
        << error.toStdString();
    const QList<SheetControl*> buttons = frameButtons();
    ASSERT_FALSE(buttons.isEmpty());
    auto* window = qobject_cast<frmProp*>(main->propertyWindow().frmProp());
    for (SheetControl* b : buttons) {
        const QString dwn = prop(b, "OPENCMDdwn");
        const QString up = prop(b, "OPENCMDUp");
        const QString cyclic = prop(b, "IsCiclicoDWN");
        std::optional<Tab> opened;
        answerModals([&opened](frmConfigOpen& d) {
            opened = d.model().currentTab();
            d.cmdOK->click();
        });
        gl().glModified = false;
        main->propertyWindow().ShowPropSelection(b);
        ASSERT_EQ(window->MyObj.data(), b);
        emit window->LwProp->ItemButtonClick(commandRow(*window->LwProp));
        ASSERT_TRUE(opened.has_value()) << dwn.toStdString();
        EXPECT_NE(*opened, Tab::Custom) << dwn.toStdString();
        EXPECT_EQ(prop(b, "OPENCMDdwn"), dwn);
        EXPECT_EQ(prop(b, "OPENCMDUp"), up);
        EXPECT_EQ(prop(b, "IsCiclicoDWN"), cyclic);
        EXPECT_FALSE(gl().glModified) << dwn.toStdString();
    }
}
