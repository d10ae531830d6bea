// The demo's run start as a user meets it: the real main window, the demo
// project on a simulated gateway, the confirmation answered Yes. Every
// widget that shows a state of its device shows it, every request the
// program sent is answered by the gateway, and the state-update window only
// ever goes forward.
#include "tests/shell/ShellFixture.h"
#include "tests/shell/DemoGateway.h"
#include "tests/shell/StoredProject.h"
#include "tests/shell/UserSession.h"

#include "tests/common/DemoStates.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/WebServer.h"
#include "consoles/frmStatus.h"
#include "consoles/navigation/frmTelecomando.h"
#include "page/AlarmRecords.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "project/ProjectFiles.h"
#include "shell/ConsolesPart.h"
#include "shell/ShellRunHost.h"
#include "shell/ValidationPart.h"
#include "shell/frmConfigMon.h"
#include "skin/SkinWindow.h"
#include "validation/ProjectValidation.h"
#include "tools/gatewaysim/GatewaySimulator.h"
#include "widgets/devices/ElettroDLNK.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QTimer>

namespace {

using RunStartSession = ShellTest;

// A request the gateway answers with frames of data: "*#" and no
// dimension write ("*#WHO*WHERE*#DIM*...").
bool asksForData(const QString& frame)
{
    return frame.startsWith(QLatin1String("*#")) &&
           !frame.section(QLatin1Char('*'), 3, 3).startsWith(QLatin1Char('#'));
}

// The event records the sheets write, as the log server gets them:
// "level/action description".
class RecordedLog : public IEventLog
{
public:
    bool LogObjEvent(const QDateTime&, const QObject*, const QString&, int Level, int Action,
                     const QString& Description, const QString&, const QString&,
                     const QString&) override
    {
        records << QStringLiteral("%1/%2 %3").arg(Level).arg(Action).arg(Description);
        return true;
    }
    bool LogObjEventClosing(const QDateTime&, const QObject*, int, const QString&, const QString&,
                            const QString&) override
    {
        return true;
    }
    QStringList records;
};

// What the main window offers: each band shown or not, and each of its
// tools shown, enabled and checked or not ("BandPrj/btSalva 1 1 0").
QStringList offered(MDIForm1& main)
{
    QStringList out;
    for (Band* b : main.ab->Bands()) {
        out << QStringLiteral("%1 %2").arg(b->name()).arg(b->visible());
        for (BandTool* t : b->Tools())
            out << QStringLiteral("%1/%2 %3 %4 %5")
                       .arg(b->name(), t->name())
                       .arg(t->visible())
                       .arg(t->enabled())
                       .arg(t->checked());
    }
    out << QStringLiteral("banner %1").arg(main.pctDummy->isVisible());
    return out;
}

class CheckedStart : public UserSession
{
protected:
    void TearDown() override
    {
        ShellRunHost::setLeaveAnswerHook({});
        UserSession::TearDown();
    }
    // The design password window answered with what is typed into it;
    // nothing typed (null) cancels it.
    void answerPassword(const char* typed)
    {
        whenModal<QInputDialog>([typed](QInputDialog& d) {
            if (!typed) {
                d.reject();
                return;
            }
            auto* edit = d.findChild<QLineEdit*>();
            ASSERT_TRUE(edit);
            QTest::keyClicks(edit, QString::fromLatin1(typed));
            d.accept();
        });
    }
    // Whether the user may change the design: the project settings (where
    // the password is taken off) and an insert tool on a toolbar in view,
    // enabled.
    bool designOffered() const
    {
        for (const char* name : {"btConfigPRJ", "btAttuatoreZBL"}) {
            const QByteArray bandName = bandOf(name);
            QToolBar* bar = main->abView->toolBar(QLatin1String(bandName));
            QAction* a = bar ? main->abView->actionOf(tool(bandName.constData(), name)) : nullptr;
            QWidget* button = a ? bar->widgetForAction(a) : nullptr;
            if (!button || !button->isVisible() || !button->isEnabled())
                return false;
        }
        return true;
    }
};

} // namespace

// A start the project check stops ends with the check's report: the
// program is back in design as it was, and asks nothing about leaving a
// monitoring that never began.
TEST_F(CheckedStart, AStartTheCheckStopsEndsWithItsReport)
{
    startWithNewProject();
    if (HasFatalFailure())
        return;
    // A light without its light point is an error of the check.
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {200, 200}));
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {600, 500});
    const QString file = saveThrough("BandPrj", "btSalva", "projects/Light.cvp");
    const Entries saved = entriesOf(file);
    const QStringList before = offered(*main);
    int leaveAsked = 0;
    ShellRunHost::setLeaveAnswerHook([&leaveAsked](bool) {
        ++leaveAsked;
        return 0; // a user asked to leave what never began cancels
    });
    shown.clear();
    answer = MsgBox::IdYes; // the start confirmed, and the details asked for
    click("BandInterazione", "btRun");

    QStringList prompts;
    for (const auto& s : shown)
        prompts << s.prompt;
    EXPECT_EQ(prompts, QStringList({GetResString(310), GetResString(392) + '\r' + GetResString(393)}));
    EXPECT_EQ(leaveAsked, 0);
    EXPECT_FALSE(gl().glRunMode);
    EXPECT_TRUE(gl().glDesignMode);
    auto* check = dynamic_cast<ValidationPart*>(&main->validation());
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->check().details()) << "the report the user asked for stays open";
    EXPECT_EQ(offered(*main).join('\n').toStdString(), before.join('\n').toStdString());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(gl().glModified);
    shown.clear();
    click("BandPrj", "btSalva");
    EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    expectSameEntries(saved, entriesOf(file), "the save after the stopped start");
}

// A project with a design password starts monitoring after its open; when
// the project check stops that start the design stays locked unless the
// password is given, as on leaving a monitoring. Locked, the navigation
// console's run is the way on: the start stopped again asks the password again.
TEST_F(CheckedStart, AProtectedProjectWhoseStartTheCheckStopsStaysLockedWithoutItsPassword)
{
    startWithNewProject();
    if (HasFatalFailure())
        return;
    // A light without its light point is an error of the check.
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {200, 200}));
    whenModal<frmConfigMon>([](frmConfigMon& w) {
        w.chkPassword->setChecked(true);
        w.txtPassword->setText("s3cret");
        w.txtRepeat->setText("s3cret");
        w.cmdOK->click();
    });
    click(bandOf("btConfigPRJ").constData(), "btConfigPRJ");
    ASSERT_TRUE(ProjectFiles::hasDesignPassword());
    const QString file = saveThrough("BandPrj", "btSalva", "projects/Protected.cvp");
    ASSERT_EQ(gl().glProjectFile, file);

    struct Case
    {
        const char* name;
        const char* typed; // null: the password window cancelled
        bool editable;
    } cases[] = {
        {"the password window cancelled", nullptr, false},
        {"a wrong password", "guess", false},
        {"the right password", "s3cret", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        answer = MsgBox::IdNo; // the check's details not shown
        answerPassword(c.typed);
        click("PopFile", "mnufilecfg1");
        ASSERT_EQ(gl().glProjectFile, file);
        EXPECT_FALSE(gl().glRunMode);
        EXPECT_EQ(designOffered(), c.editable);
        if (c.editable)
            continue;
        // Locked: the banner's console runs again, the check stops the start
        // again, and the right password gives the design.
        ASSERT_TRUE(main->pctDummy->smbutton[0]->isVisible());
        QTest::mouseClick(main->pctDummy->smbutton[0], Qt::LeftButton);
        frmTelecomando* console = navigationConsole();
        ASSERT_TRUE(console);
        QWidget* run = FindSkinControl(console, frmTelecomando::RunButton, 0);
        ASSERT_TRUE(run && run->isVisible());
        answer = MsgBox::IdYes; // the start confirmed, the details shown
        answerPassword("s3cret");
        QTest::mouseClick(run, Qt::LeftButton);
        EXPECT_FALSE(gl().glRunMode);
        EXPECT_TRUE(designOffered());
    }
    // With the password given the design is the user's: a light is placed.
    const int before = int(sheet()->Controls().size());
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {400, 200}));
    EXPECT_EQ(int(sheet()->Controls().size()), before + 1);
}

// A newcomer who only starts the demo meets no alarm: the simulated gateway
// keeps the demo's washing machine attached, as a household's load is. The
// burglar-alarm unit, in service, only logs its activation as an event.
TEST_F(RunStartSession, TheDemosRunStartRaisesNoAlarm)
{
    RecordedLog log;
    setEventLog(&log);
    const std::unique_ptr<GatewaySimulator> sim = demoGateway();
    ASSERT_TRUE(sim);
    openInMainWindow(writeDemo(sim->port()));
    if (HasFatalFailure()) {
        setEventLog(nullptr);
        return;
    }
    answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
    main->runTool("BandInterazione", "btRun");
    EXPECT_TRUE(gl().glRunMode);
    EXPECT_TRUE(waitUntil([&] { return DemoStates::withoutState().isEmpty(); }, 20000))
        << DemoStates::withoutState().join(QLatin1String(", ")).toStdString();
    auto* load = widgetOf<ElettroDLNK>(1, "ElettroDLNK", 1);
    ASSERT_TRUE(load);
    EXPECT_EQ(load->lcStatus(), 1);
    EXPECT_EQ(load->Status(), 2); // activated
    EXPECT_EQ(log.records, QStringList{QStringLiteral("3/0 Activation")})
        << log.records.join(QLatin1String(", ")).toStdString();
    setEventLog(nullptr);
}

TEST_F(RunStartSession, EveryWidgetShowsItsStateAndTheStateWindowOnlyGoesForward)
{
    const std::unique_ptr<GatewaySimulator> sim = demoGateway();
    ASSERT_TRUE(sim);
    openInMainWindow(writeDemo(sim->port()));
    if (HasFatalFailure())
        return;
    int ticks = 0;
    QObject::connect(main->tmrRequest, &QTimer::timeout, main.get(), [&] { ++ticks; });
    answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    frmStatus* status = dynamic_cast<ConsolesPart&>(main->consoles()).statusWindow();
    ASSERT_TRUE(status && status->isVisible());

    // What the window shows of the gateway, at each of its refreshes.
    QStringList shownStates;
    QObject::connect(&status->Timer1(), &QTimer::timeout, status, [&] {
        const QString s = status->flex()->TextMatrix(1, 2);
        if (shownStates.isEmpty() || shownStates.last() != s)
            shownStates << s;
    });
    // Waits past the first tick of 4 s, which must not start anything again.
    EXPECT_TRUE(
        waitUntil([&] { return DemoStates::withoutState().isEmpty() && ticks >= 2; }, 20000))
        << DemoStates::withoutState().join(QLatin1String(", ")).toStdString();
    EXPECT_TRUE(waitUntil([&] { return !shownStates.isEmpty(); }, 2000));
    const WebServer& w = gl().glWebServers->at(0);
    EXPECT_FALSE(w.FORCE_UPD);
    EXPECT_TRUE(w.IsOnLine);

    const QString updated = GetResString(1857);
    const qsizetype first = shownStates.indexOf(updated);
    ASSERT_GE(first, 0) << shownStates.join(QLatin1String(" > ")).toStdString();
    EXPECT_EQ(shownStates.size(), first + 1)
        << shownStates.join(QLatin1String(" > ")).toStdString();

    // The gateway had frames to answer every request of data it was sent.
    for (const QString& request : sim->receivedCommands()) {
        if (asksForData(request)) {
            EXPECT_FALSE(sim->state().handle(request.toLatin1()).frames.isEmpty())
                << request.toStdString();
        }
    }
}
