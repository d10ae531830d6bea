// The frame command editor opened from the real windows: the "..." button
// of the frame-command row of a frame button's sheet in the property window
// and in the plant window, and every frame button of the demo project
// reopened and confirmed.
#include "app/AppState.h"
#include "app/Texts.h"
#include "frameeditor/model/FrameText.h"
#include "frameeditor/ui/frmConfigOpen.h"
#include "navigator/frmOBJs.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "project/ProjectFiles.h"
#include "properties/PropRows.h"
#include "properties/frmProp.h"
#include "shell/ProjectFilesPart.h"
#include "tests/shell/UserSession.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>
#include <optional>

using Tab = FrameEditorModel::Tab;

namespace {

class EditorWindowsTest : public UserSession
{
protected:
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
        return grid.FindItem(QStringLiteral("COMANDOOPEN"));
    }

    // What a user does: a click on the frame-command row's value, then on
    // the "..." button its editor shows.
    static void pressCommandButton(PropertyList& grid)
    {
        PropertyItem* row = commandRow(grid);
        ASSERT_TRUE(row) << "the frame button's sheet has its frame-command row";
        QTreeWidgetItem* item = grid.viewItem(row);
        ASSERT_TRUE(item);
        QTreeWidget* view = grid.view();
        view->scrollToItem(item);
        const QPoint value(view->columnViewportPosition(1) + 4,
                           view->visualItemRect(item).center().y());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, value);
        // A click on the current row opens its editor after the double-click time.
        QToolButton* dots = nullptr;
        waitUntil(
            [&] {
                for (auto* b :
                     view->viewport()->findChildren<QToolButton*>(QStringLiteral("button")))
                    if (b->isVisible())
                        dots = b;
                return dots != nullptr;
            },
            2000);
        ASSERT_TRUE(dots) << "the row's editor shows its button";
        QTest::mouseClick(dots, Qt::LeftButton);
    }

    // A frame button placed with the lighting family's tool, at a pixel of the sheet.
    SheetControl* placeFrameButton(QPoint at) { return place("PopupCMDOPEN", "btOpenIll", at); }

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
    startWithNewProject();
    QList<SheetControl*> buttons;
    for (int i = 0; i < 3; ++i) {
        SheetControl* b = placeFrameButton({40 + 120 * i, 60});
        ASSERT_TRUE(b) << i;
        EXPECT_EQ(prop(b, "OPENCMDdwn"), "*1*0*0##") << "the lighting family's frame";
        WriteProp(b, "DelayActionDWN", 10 * (i + 1));
        buttons << b;
    }
    // The first clicked, the others added with Ctrl: the property window shows the first.
    auto selectAll = [&] {
        clickOn(buttons[0]->widget(), {5, 5});
        clickOn(buttons[1]->widget(), {5, 5}, Qt::ControlModifier);
        clickOn(buttons[2]->widget(), {5, 5}, Qt::ControlModifier);
    };
    selectAll();
    ASSERT_EQ(sheet()->glCTRLSelect.size(), 3);
    auto* window = qobject_cast<frmProp*>(main->propertyWindow().frmProp());
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->isVisible());
    ASSERT_EQ(window->MyObj.data(), buttons[0]);
    ASSERT_TRUE(commandRow(*window->LwProp));
    EXPECT_EQ(commandRow(*window->LwProp)->Value().toString(), GetResString(1367));

    // Cancel changes no button and leaves the project as it was.
    gl().glModified = false;
    answerModals([](frmConfigOpen& d) { d.cmaCancel->click(); });
    pressCommandButton(*window->LwProp);
    EXPECT_EQ(editorsShown, 1);
    EXPECT_FALSE(gl().glModified);
    for (SheetControl* b : buttons)
        EXPECT_EQ(prop(b, "OPENCMDdwn"), "*1*0*0##");

    // The window still shows the first button: its button is pressed again.
    ASSERT_EQ(window->MyObj.data(), buttons[0]);
    editorsShown = 0;
    answerModals(programDouble);
    pressCommandButton(*window->LwProp);
    EXPECT_EQ(editorsShown, 1);
    EXPECT_TRUE(gl().glModified);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(prop(buttons[i], "OPENCMDdwn"), "*1*5*#12##") << i;
        EXPECT_EQ(prop(buttons[i], "OPENCMDUp"), "*1*10*#12##") << i;
        EXPECT_EQ(prop(buttons[i], "CMD_Doppio"), "true") << i;
        // Each keeps its own delay.
        EXPECT_EQ(prop(buttons[i], "DelayActionDWN"), i == 0 ? "0" : QString::number(10 * (i + 1)));
    }
    // The sheet shows what the editor wrote.
    EXPECT_EQ(commandRow(*window->LwProp)->Value().toString(), GetResString(1367));
    ASSERT_TRUE(window->LwProp->FindItem(QStringLiteral("OPENCMDDWN")));
    EXPECT_EQ(window->LwProp->FindItem(QStringLiteral("OPENCMDDWN"))->Value().toString(),
              "*1*5*#12##");
}

TEST_F(EditorWindowsTest, PlantWindowEditsTheButtonItShows)
{
    startWithNewProject();
    SheetControl* button = placeFrameButton({40, 60});
    SheetControl* other = placeFrameButton({200, 60});
    ASSERT_TRUE(button && other);
    clickOn(button->widget(), {5, 5});
    clickOn(other->widget(), {5, 5}, Qt::ControlModifier);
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
        QTreeWidgetItem* node = nullptr;
        for (QTreeWidgetItemIterator it(plant->TW1); *it; ++it)
            if ((*it)->data(0, frmOBJs::KeyRole).toString().endsWith("|SendOpenW|1"))
                node = *it;
        ASSERT_TRUE(node);
        plant->TW1->scrollToItem(node);
        QTest::mouseClick(plant->TW1->viewport(), Qt::LeftButton, {},
                          plant->TW1->visualItemRect(node).center());
        ASSERT_EQ(plant->MyObj.data(), button);
        // Pressed after this answer returns, so that the editor is answered too.
        QTimer::singleShot(0, plant, [plant] { pressCommandButton(*plant->LwProp); });
    });
    main->runTool(QStringLiteral("btconfigZBL"));
    EXPECT_TRUE(done);
    EXPECT_EQ(editorsShown, 1);
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(prop(button, "OPENCMDdwn"), "*1*5*#12##");
    // Only the button shown changes, whatever the sheet has selected.
    EXPECT_EQ(prop(other, "OPENCMDdwn"), "*1*0*0##");
}

TEST_F(EditorWindowsTest, EveryFrameButtonOfTheDemoReopensInItsTabAndOkKeepsItsFrames)
{
    start();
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
        pressCommandButton(*window->LwProp);
        ASSERT_TRUE(opened.has_value()) << dwn.toStdString();
        EXPECT_NE(*opened, Tab::Custom) << dwn.toStdString();
        EXPECT_EQ(prop(b, "OPENCMDdwn"), dwn);
        EXPECT_EQ(prop(b, "OPENCMDUp"), up);
        EXPECT_EQ(prop(b, "IsCiclicoDWN"), cyclic);
        EXPECT_FALSE(gl().glModified) << dwn.toStdString();
    }
}

// A stored text that no family tab shows opens on the custom tab; confirmed
// unchanged, the button keeps every setting it had, the slider ones too.
TEST_F(EditorWindowsTest, ConfirmingAKeptTextUnchangedKeepsEveryButtonSetting)
{
    startWithNewProject();
    auto* window = qobject_cast<frmProp*>(main->propertyWindow().frmProp());
    const QList<std::pair<const char*, QVariant>> settings{
        {"OPENCMDdwn", QString("*1*1#255*12##")}, // ON at speed: shown as plain text
        {"IsDimmer100", true},
        {"SeguiDimmer", true},
        {"VediSlider", true},
        {"SliderPos", 1},
        {"IsCiclicoDWN", true},
        {"EnableRegDWN", true},
        {"ISPULLDWN", 1},
        {"DelayActionDWN", 7},
    };
    // The frames written first, as the project reader does, or last.
    for (bool framesFirst : {true, false}) {
        SheetControl* b = placeFrameButton({40 + 200 * int(framesFirst), 60});
        ASSERT_TRUE(b);
        QList<std::pair<const char*, QVariant>> order = settings;
        if (!framesFirst)
            std::rotate(order.begin(), order.begin() + 1, order.end());
        for (const auto& [name, value] : order)
            ASSERT_TRUE(WriteProp(b, QString::fromLatin1(name), value)) << name;
        const char* names[] = {"OPENCMDdwn", "OPENCMDUp",      "IsDimmer100",   "SeguiDimmer",
                               "VediSlider", "SliderPos",      "IsCiclicoDWN",  "IsCiclicoUP",
                               "CMD_Doppio", "EnableRegDWN",   "EnableRegUP",   "ISPULLDWN",
                               "ISPULLUP",   "DelayActionDWN", "DelayActionUP", "Param1",
                               "Param2"};
        QMap<QString, QString> before;
        for (const char* n : names)
            before[n] = prop(b, n);

        std::optional<Tab> opened;
        answerModals([&opened](frmConfigOpen& d) {
            opened = d.model().currentTab();
            d.cmdOK->click();
        });
        gl().glModified = false;
        clickOn(b->widget(), {5, 5});
        ASSERT_EQ(window->MyObj.data(), b);
        pressCommandButton(*window->LwProp);
        ASSERT_EQ(opened, Tab::Custom);
        for (const char* n : names)
            EXPECT_EQ(prop(b, n).toStdString(), before[n].toStdString())
                << n << (framesFirst ? " frames first" : "");
        EXPECT_FALSE(gl().glModified);
    }
}
