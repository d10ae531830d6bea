// The thermoregulation unit and probe, the frame button, the clock and the
// light sensor as a user meets them in the demo house: each placed from its
// tool, configured in the property window, copied and pasted, saved and
// opened again, found in the plant window and the object list, and run
// against the simulated gateway. With CUSTOVAR_SCREENSHOT_DIR set (under
// xvfb-run with QT_QPA_PLATFORM=xcb) the pictures of the walk are kept there.
#include "tests/shell/UserSession.h"
#include "tests/shell/DemoGateway.h"

#include "kinds/ElementKinds.h"
#include "navigator/frmOBJs.h"
#include "page/RunActions.h"
#include "platform/MsgBoxEx.h"
#include "platform/PropertyList.h"
#include "platform/SMButton.h"
#include "project/ProjectFiles.h"
#include "properties/frmProp.h"
#include "shell/ShellRunHost.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/clock/OpenClock.h"
#include "widgets/framebutton/SendOpen.h"
#include "widgets/sensor/Luxmetro.h"
#include "widgets/thermo/CentraleT.h"
#include "widgets/thermo/Sonda.h"

#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The key is the row's own key as FindItem looks it up. The rows spell it in capitals, while
// WalkKind::members spells the same property in mixed case for getMember, so the two spellings
// can't be swapped.
struct Edit
{
    const char* key;
    QString value; // a text row's text, or the text of a choice
};

// One round of the walk. The array must equal the placed element's Name(), and band and tool
// together name the insert tool. List in members only names that getMember answers: an unknown one
// reads as "?" both before and after, so the comparison would hold without proving anything.
struct WalkKind
{
    const char* array;
    const char* band;
    const char* tool;
    QList<Edit> edits;
    QStringList members; // what the copy, the save and the reopen keep
};

// Built once and shared by the placing, object list and plant window loops. A row added here is
// walked through all three, but the run mode part names its five widgets by hand.
const QList<WalkKind>& walkKinds()
{
    static const QList<WalkKind> kinds = {
        {"CentraleTW",
         "BandProgettazione",
         "btCentrTermo",
         {{"ETICHETTA", "Heating upstairs"}},
         {"Etichetta", "ServerIp", "PwdOpen"}},
        {"SondaW",
         "BandProgettazione",
         "btSonda",
         {{"ETICHETTA", "Study"}, {"CONFIGURATORE_ZB", "3"}},
         {"Etichetta", "ServerIp", "PwdOpen", "Configuratore_ZA", "Configuratore_ZB",
          "Configuratore_MOD"}},
        {"SendOpenW",
         "PopupCMDOPEN",
         "btOpenIll",
         {{"CAPTIONDOWN", "Hall"}},
         {"CaptionDown", "ServerIp", "PwdOpen", "OPENCMDdwn"}},
        {"OpenClockW",
         "BandProgettazione",
         "btclock",
         {{"TAGSTRING", "Gateway time"}},
         {"TagString", "ServerIp", "PwdOpen", "WhichData"}},
        {"LuxmetroW",
         "PopupLux",
         "btLuxPres",
         {{"CONFIGURATORE_A", "2"}, {"CONFIGURATORE_PL", "7"}},
         {"ServerIp", "PwdOpen", "Configuratore_A", "Configuratore_PL", "ShowLux"}},
    };
    return kinds;
}

// Holds the simulated gateway and the path of the project written for it. The project carries the
// simulator's port, so the two belong together for the length of one test.
class KindsWalk : public UserSession
{
protected:
    void SetUp() override
    {
        UserSession::SetUp();
        // The simulator comes first because writeDemo needs its port, and the program is started
        // before the project is opened in it.
        sim = demoGateway();
        ASSERT_TRUE(sim);
        project = writeDemo(sim->port());
        start();
        // A fatal assertion inside start() leaves only start(), so the failure has to be asked for
        // here before going on.
        if (HasFatalFailure())
            return;
        ProjectFiles::OpenCommandLineProject(project);
        ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
        ASSERT_TRUE(sheet());
    }
    void TearDown() override
    {
        // The program is taken down while the simulator still exists, so the gateway does not
        // vanish under a session that is still open.
        UserSession::TearDown();
        sim.reset();
    }

    frmProp* properties() const { return qobject_cast<frmProp*>(main->propertyWindow().frmProp()); }

    // A click on a row's value, then the value typed or chosen, and Enter.
    static void editRow(PropertyList& grid, const char* key, const QString& value)
    {
        // The assertions in this helper return from the helper alone. After a failed row the
        // calling test still goes on to its next edit.
        PropertyItem* row = grid.FindItem(QLatin1String(key));
        ASSERT_TRUE(row) << key;
        QTreeWidgetItem* item = grid.viewItem(row);
        ASSERT_TRUE(item) << key;
        QTreeWidget* view = grid.view();
        // The item is scrolled into view first, since visualItemRect is in viewport coordinates
        // and a row out of sight would give a point outside the viewport. The click lands 4 pixels
        // into column 1, the value column, at mid-height of the row.
        view->scrollToItem(item);
        QTest::mouseClick(
            view->viewport(), Qt::LeftButton, {},
            QPoint(view->columnViewportPosition(1) + 4, view->visualItemRect(item).center().y()));
        QWidget* editor = nullptr;
        // The editor is not a fixed widget of the grid: it is looked for among the visible
        // children of the viewport, for up to 2 seconds after the click.
        waitUntil(
            [&] {
                for (QWidget* w : view->viewport()->findChildren<QWidget*>())
                    if (w->isVisible() &&
                        (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QAbstractSpinBox*>(w)))
                        editor = w;
                return editor != nullptr;
            },
            2000);
        ASSERT_TRUE(editor) << key;
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // findText matches the whole text, case included, so the value in the table must be
            // written exactly as the choice reads. It gives -1 when there is none.
            const int at = combo->findText(value);
            ASSERT_GE(at, 0) << key << " has no choice " << value.toStdString();
            combo->setCurrentIndex(at);
            QTest::keyClick(combo, Qt::Key_Return);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor)) {
            // Selecting everything makes the typed text replace the old value instead of being
            // inserted into it.
            spin->selectAll();
            QTest::keyClicks(spin, value);
            QTest::keyClick(spin, Qt::Key_Return);
        } else {
            auto* edit = qobject_cast<QLineEdit*>(editor);
            edit->selectAll();
            QTest::keyClicks(edit, value);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        // Lets events queued by the edit run before the caller reads the element or opens the next
        // row.
        QCoreApplication::processEvents();
    }

    // Reads each member as "name=value", for example "PwdOpen=12345", in the order asked for. A
    // member the element does not answer becomes "name=?", so lists of the same members can be
    // compared as plain text.
    static QStringList snapshot(SheetControl* e, const QStringList& members)
    {
        QStringList out;
        for (const QString& m : members) {
            QVariant v;
            out << m + QLatin1Char('=') + (e->getMember(m, v) ? v.toString() : QStringLiteral("?"));
        }
        return out;
    }

    void shot(const QString& name, QWidget* w = nullptr)
    {
        const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        // Pending events are handled first, so that the picture shows the current state. Without a
        // widget the whole main window is taken.
        QCoreApplication::processEvents();
        (w ? w : main.get())->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    std::unique_ptr<GatewaySimulator> sim;
    QString project;
};

} // namespace

TEST_F(KindsWalk, EachNewKindFromItsToolToRunMode)
{
    frmWork* ground = sheet();
    QMap<QString, QStringList> kept; // "SondaW2" -> what it keeps
    int column = 0;
    for (const WalkKind& k : walkKinds()) {
        SCOPED_TRACE(k.array);
        const QString array = QLatin1String(k.array);
        const int before = int(ground->Controls().size());
        // The column moves each element 150 to the right: x is 60, 210, 360, 510 and 660, all at y
        // 560. This keeps them apart, so that a later click meets the right one.
        SheetControl* e = place(k.band, k.tool, {60 + 150 * column++, 560});
        ASSERT_TRUE(e);
        ASSERT_EQ(e->Name(), array);
        ASSERT_EQ(int(ground->Controls().size()), before + 1);

        // The property window shows it when it is clicked.
        clickOn(e->widget(), {4, 4});
        frmProp* window = properties();
        ASSERT_TRUE(window && window->isVisible());
        // The rows edited below belong to whatever element the window holds, so this has to be the
        // new one before any value is typed.
        ASSERT_EQ(window->MyObj.data(), e);
        EXPECT_GT(window->LwProp->count(), 8);
        shot(QStringLiteral("%1-sheet").arg(array));

        // The user wires it to the demo's gateway and sets its own rows.
        gl().glModified = false;
        editRow(*window->LwProp, "SERVERIP", QStringLiteral("127.0.0.1"));
        editRow(*window->LwProp, "PWDOPEN", QStringLiteral("12345"));
        for (const Edit& ed : k.edits)
            editRow(*window->LwProp, ed.key, ed.value);
        // The flag was cleared just before the first edit, so placing the element can't be what
        // set it.
        EXPECT_TRUE(gl().glModified);
        EXPECT_EQ(snapshot(e, {"ServerIp", "PwdOpen"}),
                  (QStringList{"ServerIp=127.0.0.1", "PwdOpen=12345"}));
        // Taken after the last edit, this is the reference for both the pasted copy and the
        // reopened project.
        const QStringList configured = snapshot(e, k.members);

        // Copied and pasted: the copy keeps everything the user set.
        clickOn(e->widget(), {4, 4});
        click("BandPrj", "btCopia");
        EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
        click("BandPrj", "btPaste");
        ASSERT_EQ(int(ground->Controls().size()), before + 2);
        // The count was checked just before, so the last control is the pasted one and not the
        // element it was copied from.
        SheetControl* copy = ground->Controls().last();
        ASSERT_EQ(copy->Name(), array);
        EXPECT_EQ(snapshot(copy, k.members).join(' ').toStdString(),
                  configured.join(' ').toStdString());
        kept.insert(array + QString::number(e->Index()), configured);
        // The copy is filed with the original's values, not its own, so after the reopen both are
        // held to what the user typed.
        kept.insert(array + QString::number(copy->Index()), configured);
    }
    QTest::mouseClick(ground->pctWork, Qt::LeftButton, {}, {1200, 800});
    shot(QStringLiteral("walk-design"));

    // Saved and opened again.
    answer = MsgBox::IdYes;
    click("BandPrj", "btSalva");
    EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    EXPECT_FALSE(gl().glModified);
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(project, error)) << error.toStdString();
    // Loading replaces the sheet, so it is fetched again. The elements are then found by name and
    // index, which must therefore survive the save as well.
    ground = sheet();
    ASSERT_TRUE(ground);
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        SheetControl* e = nullptr;
        for (SheetControl* c : ground->Controls())
            if (c->Name() + QString::number(c->Index()) == it.key())
                e = c;
        ASSERT_TRUE(e);
        QStringList members;
        for (const QString& m : it.value())
            members << m.section('=', 0, 0);
        // The member names were cut from the stored text before the first '=', so "PwdOpen=12345"
        // asks for PwdOpen again.
        EXPECT_EQ(snapshot(e, members).join(' ').toStdString(), it.value().join(' ').toStdString());
    }

    // The object list names each of them.
    frmProp* window = properties();
    QStringList listed;
    for (int i = 0; i < window->cmbItem->count(); ++i)
        listed << window->cmbItem->itemText(i);
    for (const WalkKind& k : walkKinds()) {
        const ElementKind* kind = kindByArray(QLatin1String(k.array));
        ASSERT_TRUE(kind);
        EXPECT_TRUE(listed.contains(kind->listEntry(2)))
            << k.array << " " << listed.join('|').toStdString();
    }

    // The plant window shows each one's sheet.
    QStringList plantShown;
    // Registered before the click that opens the plant window, because a modal dialog holds that
    // click until it closes. The findings go into plantShown and are judged afterwards.
    whenModal<frmOBJs>([&](frmOBJs& plant) {
        for (const WalkKind& k : walkKinds()) {
            QTreeWidgetItem* node = nullptr;
            // The array is searched for with a bar on each side, as "|SondaW|", so a longer name
            // that merely contains it does not match. If several nodes match, the last one is
            // used.
            for (QTreeWidgetItemIterator it(plant.TW1); *it; ++it)
                if ((*it)
                        ->data(0, frmOBJs::KeyRole)
                        .toString()
                        .contains(QLatin1Char('|') + QLatin1String(k.array) + QLatin1Char('|')))
                    node = *it;
            // A kind without a node is passed over here and shows up in the count below, where
            // four names instead of five fail the test and the message lists those found.
            if (!node)
                continue;
            plant.TW1->scrollToItem(node);
            QTest::mouseClick(plant.TW1->viewport(), Qt::LeftButton, {},
                              plant.TW1->visualItemRect(node).center());
            if (plant.MyObj && plant.LwProp->count() > 8)
                plantShown << QLatin1String(k.array);
            shot(QStringLiteral("plant-%1").arg(QLatin1String(k.array)), &plant);
        }
        // Closes the dialog, which lets the click that opened it return.
        plant.cmdEsc_Click();
    });
    click(bandOf("btconfigZBL").constData(), "btconfigZBL");
    EXPECT_EQ(plantShown.size(), walkKinds().size()) << plantShown.join('|').toStdString();

    // Run mode against the simulated gateway.
    sim->state().zones[3].temperature = 224;
    click("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    // The widgets' states arrive over the gateway connection, so a monitor session must be open
    // before waiting for them makes sense.
    ASSERT_TRUE(waitUntil([&] { return sim->monitorSessions() > 0; }, 5000));
    auto widget = [&](const char* array, int index) -> QWidget* {
        SheetControl* c = ground->Item(QLatin1String(array), index);
        return c ? c->widget() : nullptr;
    };
    // A missing widget gives -99, which can't be taken for the awaited status 1.
    auto number = [](QWidget* w, const char* name) { return w ? w->property(name).toInt() : -99; };
    auto* unit = qobject_cast<CentraleT*>(widget("CentraleTW", 2));
    auto* probe = qobject_cast<Sonda*>(widget("SondaW", 2));
    auto* button = qobject_cast<SendOpen*>(widget("SendOpenW", 2));
    auto* clock = qobject_cast<OpenClock*>(widget("OpenClockW", 2));
    auto* sensor = qobject_cast<Luxmetro*>(widget("LuxmetroW", 2));
    // Each cast gives null both when index 2 is absent and when it holds another class, so this
    // one line covers both cases for all five.
    ASSERT_TRUE(unit && probe && button && clock && sensor);
    EXPECT_TRUE(waitUntil([&] { return unit->Status() == 1; }, 20000)) << unit->Status();
    // The simulator's zone 3, the number typed into CONFIGURATORE_ZB, was set to 224 before the
    // run, in tenths of a degree: the probe must show 22.4.
    EXPECT_TRUE(waitUntil([&] { return probe->T_Measure() == 22.4; }, 20000))
        << probe->temperatureText().toStdString();
    EXPECT_TRUE(waitUntil([&] { return button->Status() == 1; }, 20000)) << button->Status();
    EXPECT_TRUE(waitUntil([&] { return clock->GetTime().isValid(); }, 5000));
    EXPECT_TRUE(waitUntil([&] { return number(sensor, "Status") == 1; }, 20000))
        << number(sensor, "Status");
    EXPECT_TRUE(waitUntil([&] { return !sensor->luxText().contains('?'); }, 20000))
        << sensor->luxText().toStdString();
    QTest::mouseClick(button->cmdDown(), Qt::LeftButton, {}, button->cmdDown()->rect().center());
    // Checked at the receiving end, and polled because the frame has to travel to the simulator
    // first.
    EXPECT_TRUE(waitUntil([&] { return sim->receivedCommands().contains("*1*0*0##"); }, 5000));
    // A click on the new probe opens its gateway's thermoregulation console.
    clickOn(probe, probe->rect().center());
    EXPECT_TRUE(waitUntil(
        [] {
            // The registry hands out interfaces, so each console is cast across to QWidget to ask
            // whether it is visible. One that is no widget is skipped.
            const QVector<IThermoConsole*> all = consoleRegistry().thermoConsoles();
            for (IThermoConsole* c : all)
                if (auto* w = dynamic_cast<QWidget*>(c); w && w->isVisible())
                    return true;
            return false;
        },
        5000));
    shot(QStringLiteral("walk-run"));

    // Set before the stop command, which asks it for the answer, and emptied once run mode has
    // ended, since the hook is static and would carry over into other tests.
    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    click("BandInterazione", "btStop");
    EXPECT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    ShellRunHost::setLeaveAnswerHook({});
    shot(QStringLiteral("walk-stopped"));
}

// The frame button's and the light sensor's tools are split buttons: until
// an entry of the drop-down has been chosen their face has nothing to
// repeat, so a click on it opens the drop-down; afterwards it repeats the
// entry chosen.
TEST_F(KindsWalk, TheSplitInsertToolsOpenTheirDropDownUntilAnEntryIsChosen)
{
    const struct
    {
        const char* tool;
        const char* dropDown;
        const char* entry;
        int code, subCode;
    } tools[] = {
        {"btOpen", "PopupCMDOPEN", "btOpenAutom", 43, 2},
        {"btSensorLux", "PopupLux", "btLux", 49, 52},
    };
    for (const auto& t : tools) {
        SCOPED_TRACE(t.tool);
        QToolBar* bar = main->abView->toolBar(QStringLiteral("BandProgettazione"));
        ASSERT_TRUE(bar);
        QAction* action = main->abView->actionOf(tool("BandProgettazione", t.tool));
        ASSERT_TRUE(action && action->menu());
        QToolButton* button = nullptr;
        for (auto* b : bar->findChildren<QToolButton*>())
            if (b->defaultAction() == action)
                button = b;
        ASSERT_TRUE(button);
        // Near the left edge at mid-height, the click meets the face of the split button and not
        // the arrow at its right.
        const QPoint face(4, button->height() / 2);

        // The drop-down is closed again as soon as it shows.
        bool shown = false;
        QTimer watch;
        // An open menu can hold the mouse click in its own event loop. The timer still fires there
        // every 10 ms, notes that the menu showed and closes it, so the test can go on.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (action->menu()->isVisible()) {
                shown = true;
                action->menu()->close();
            }
        });
        watch.start(10);
        gl().glToolCode = 0;
        QTest::mouseClick(button, Qt::LeftButton, {}, face);
        EXPECT_TRUE(waitUntil([&] { return shown; }, 2000)) << "the face opens the drop-down";
        watch.stop();
        EXPECT_EQ(gl().glToolCode, 0);

        // Chosen once, the face repeats it.
        main->runTool(QLatin1String(t.dropDown), QLatin1String(t.entry));
        // Choosing the entry has already set both codes. They are cleared so that the values read
        // below, 43 and 2 for btOpen, can come only from the click on the face.
        gl().glToolCode = 0;
        gl().glToolSubCode = 0;
        QTest::mouseClick(button, Qt::LeftButton, {}, face);
        // Gives a drop-down time to appear, without which its absence would prove little.
        QTest::qWait(50);
        EXPECT_FALSE(action->menu()->isVisible());
        EXPECT_EQ(gl().glToolCode, t.code);
        EXPECT_EQ(gl().glToolSubCode, t.subCode);
    }
}
