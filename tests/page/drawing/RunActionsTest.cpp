/*
 * Checks what a click on a device widget sets off, by comparing the calls made on fake consoles
 * with an expected list. A ClickDevice emits Click, its address and password select a console from
 * FakeConsoles, and each fake appends its calls to one shared log, so the order across objects is
 * tested along with the calls. The light sensor goes another way: it starts a program, which a
 * replaced starter records instead of running. Run mode in gl() decides between these actions and
 * the property band.
 */
#include "page/RunActions.h"
#include "app/AppState.h"
#include "buslink/WebServer.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "tests/page/drawing/DrawingTestEnv.h"

#include <QTest>
#include <memory>

namespace {

// A widget with every member a run-mode click reads.
class ClickDevice : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString ServerIp MEMBER ServerIp)
    Q_PROPERTY(QString PwdOpen MEMBER PwdOpen)
    Q_PROPERTY(int ADDTelecamera MEMBER ADDTelecamera)
    Q_PROPERTY(int LevelTelecamera MEMBER LevelTelecamera)
    Q_PROPERTY(int Configuratore_ZA MEMBER Configuratore_ZA)
    Q_PROPERTY(int Configuratore_ZB MEMBER Configuratore_ZB)
    Q_PROPERTY(int WhichData MEMBER WhichData)
    Q_PROPERTY(int SensorMode MEMBER SensorMode)
    Q_PROPERTY(int AddressMode MEMBER AddressMode)
    Q_PROPERTY(bool UPNPResolved MEMBER UPNPResolved)
    Q_PROPERTY(int Configuratore_A MEMBER Configuratore_A)
    Q_PROPERTY(int Configuratore_PL MEMBER Configuratore_PL)

public:
    // The defaults equal the address and password of the matching fake consoles and of two gateway
    // records in SetUp, so an untouched device finds its console. A test changes one of them to
    // break the match.
    QString ServerIp = QStringLiteral("192.168.1.35"), PwdOpen = QStringLiteral("12345");
    // These numbers come back in the expected calls: camera 4 at level 2 as SetSingleTLC(4,2), and
    // the digits 0 and 7 as SetSingleZone(7).
    int ADDTelecamera = 4, LevelTelecamera = 2, Configuratore_ZA = 0, Configuratore_ZB = 7,
        WhichData = 1;
    // A 3 and PL 5 make up the lighting zone 3.5.
    int SensorMode = 1, AddressMode = 0, Configuratore_A = 3, Configuratore_PL = 5;
    bool UPNPResolved = false;

    // Emits the signal directly, without a mouse event, so only the handling of Click is tested.
    void click() { emit Click(); }

signals:
    void Click();
};

using Log = QStringList;

// One type plays three gateway consoles; the name put before each call tells them apart in the
// log.
struct GatewayConsole : IGatewayConsole
{
    GatewayConsole(Log& l, QString n) : log(l), name(std::move(n)) {}
    void Show() override { log << name + ".Show"; }
    void Own() override { log << name + ".Own"; }
    void ChageWS(const QString& ip, const QString& pwd) override
    {
        log << name + ".ChageWS(" + ip + "," + pwd + ")";
    }
    // The flag is written as a number, so false appears as lcStop(0).
    void setLcStop(bool stop) override { log << name + ".lcStop(" + QString::number(stop) + ")"; }
    void ReposAll() override { log << name + ".ReposAll"; }
    void tmrRefresh_Timer() override { log << name + ".tmrRefresh"; }
    Log& log;
    QString name;
};

// The part common to the consoles that belong to one gateway. Base is the interface to implement,
// and the derived fakes inherit this constructor and add their own calls.
template <class Base> struct Bound : Base
{
    // Inside the parentheses of the initialisers, ip and pwd are the parameters, which hide the
    // members of the same name.
    Bound(Log& l, QString n, QString ip, QString pwd)
        : log(l), name(std::move(n)), ip(std::move(ip)), pwd(std::move(pwd))
    {
    }
    void Show() override { log << name + ".Show"; }
    void Own() override { log << name + ".Own"; }
    QString ServerIp() const override { return ip; }
    QString PwdOpen() const override { return pwd; }
    void LoadSubForm() override { log << name + ".LoadSubForm"; }
    Log& log;
    QString name, ip, pwd;
};

struct Thermo : Bound<IThermoConsole>
{
    using Bound::Bound;
    void SetCentrale() override { log << name + ".SetCentrale"; }
    void LoadAllZone() override { log << name + ".LoadAllZone"; }
    // Accepts any zone, so a refused one is not covered here.
    bool SetSingleZone(int z) override
    {
        log << name + ".SetSingleZone(" + QString::number(z) + ")";
        return true;
    }
    void tmrRefresh_Timer() override { log << name + ".tmrRefresh"; }
};

struct Sound : Bound<ISoundConsole>
{
    using Bound::Bound;
    // Logs whether a source was passed, not which one.
    bool SetSingleS(QObject* s) override
    {
        log << name + (s ? ".SetSingleS" : ".SetSingleS(none)");
        return true;
    }
    void tmrRefresh_Timer() override { log << name + ".tmrRefresh"; }
};

struct Camera : Bound<ICameraConsole>
{
    using Bound::Bound;
    void setMyTipoWs(int t) override { log << name + ".MyTipoWs(" + QString::number(t) + ")"; }
    bool SetSingleTLC(int a, int l) override
    {
        log << name + ".SetSingleTLC(" + QString::number(a) + "," + QString::number(l) + ")";
        return true;
    }
};

struct ClockSet : IClockSetDialog
{
    explicit ClockSet(Log& l) : log(l) {}
    void Show() override { log << "CK.Show"; }
    void Own() override { log << "CK.Own"; }
    void setMyObj(QObject* o) override { log << (o ? "CK.MyObj" : "CK.MyObj(none)"); }
    void LoadData() override { log << "CK.LoadData"; }
    Log& log;
};

// Consoles for the gateway 192.168.1.35 with password 12345, and others.
class FakeConsoles : public IConsoleRegistry
{
public:
    // The lists have holes and a console of another gateway on purpose. For the thermo consoles a
    // search has to pass the null in slot 0 and the foreign address in slot 1 and stop at slot 2,
    // although slot 3 matches too.
    FakeConsoles()
    {
        thermo = {nullptr, &otherThermo, &t2, &t3};
        sound = {&s1};
        cameras = {nullptr, &c1};
    }
    // Acts like a console made on first use: without create it is null until some call has asked
    // for it with create. The list may hold a console twice, which does no harm as it is only
    // asked whether it contains one.
    IGatewayConsole* console(Single which, bool create) override
    {
        GatewayConsole* c = which == Single::AlarmUnit ? &ai : which == Single::Loads ? &ld : &ws;
        if (!create && !created.contains(c))
            return nullptr;
        created << c;
        return c;
    }
    // Ignores the create flag: the dialog is there from the start.
    IClockSetDialog* clockSet(bool) override { return &clock; }
    void unloadClockSet() override { log << "CK.unload"; }
    QVector<IThermoConsole*> thermoConsoles() const override { return thermo; }
    QVector<ISoundConsole*> soundConsoles() const override { return sound; }
    QVector<ICameraConsole*> cameraConsoles() const override { return cameras; }
    // Logs first and then runs the hook, so a test can take objects away in the middle of a click,
    // as pending messages might.
    void DoEvents() override
    {
        log << "DoEvents";
        if (duringEvents)
            duringEvents();
    }
    int TipoMedia() const override { return medium; }

    // Declared ahead of the consoles, which keep a reference to it: it is built before them and
    // destroyed after them.
    Log log;
    GatewayConsole ai{log, "AI"}, ld{log, "LD"}, ws{log, "WS"};
    Thermo otherThermo{log, "Tx", "192.168.1.99", "12345"};
    Thermo t2{log, "T2", "192.168.1.35", "12345"};
    Thermo t3{log, "T3", "192.168.1.35", "12345"}; // never reached: the lowest slot wins
    Sound s1{log, "S1", "192.168.1.35", "12345"};
    Camera c1{log, "C1", "192.168.1.35", "12345"};
    ClockSet clock{log};
    QVector<IThermoConsole*> thermo;
    QVector<ISoundConsole*> sound;
    QVector<ICameraConsole*> cameras;
    QList<GatewayConsole*> created;
    int medium = 2;
    // Empty unless a test sets it; DoEvents then only logs.
    std::function<void()> duringEvents;
};

} // namespace

class RunActionsTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        setConsoleRegistry(&consoles);
        // All ten array names create the same widget class, so differences in behaviour come from
        // the array name alone. The creators must be in place before device() loads an element.
        for (const char* a : {"CentraleAILNK", "ElettroDLNK", "pctWsW", "CentraleTW", "SondaW",
                              "SorgenteW", "pctCameraW", "OpenClockW", "LuxmetroW", "AmpliW"})
            setElementCreator(a, [](const ElementTemplate&) { return new ClickDevice; });
        s = sheet();
        gl().glWebServers = std::make_shared<WebServers>();
        // Two records with the same address and password but different types; the camera row
        // expects the type of the first, 3.
        for (int tipo : {3, 5}) {
            WebServer& w = gl().glWebServers->Add();
            w.IP = "192.168.1.35";
            w.PwdOpen = "12345";
            w.Tipo = tipo;
        }
        // Same address, different password: its type 9 would show up in the camera's log if only
        // the address were compared.
        WebServer& other = gl().glWebServers->Add();
        other.IP = "192.168.1.35";
        other.PwdOpen = "other";
        other.Tipo = 9;
    }
    // Loads index 1 each time, so the loops unload the element before they go on. Null if nothing
    // was loaded or the widget is of another class.
    ClickDevice* device(const char* array)
    {
        SheetControl* e = s->Load(array, 1);
        return e ? qobject_cast<ClickDevice*>(e->widget()) : nullptr;
    }

    FakeConsoles consoles;
    frmWork* s = nullptr;
};

TEST_F(RunActionsTest, AClickWhileMonitoringOpensTheConsoleOfTheWidgetInTheOrderItNeeds)
{
    struct Row
    {
        const char* array;
        int medium;
        Log calls;
    };
    // An empty list means that the click opens nothing. The position of the refresh differs: the
    // LD console refreshes before it is shown and not again, while the AI, WS and T2 consoles
    // refresh after DoEvents.
    const Row rows[] = {
        {"CentraleAILNK",
         2,
         {"AI.ChageWS(192.168.1.35,12345)", "AI.lcStop(0)", "AI.Show", "AI.Own", "AI.ReposAll",
          "DoEvents", "AI.tmrRefresh"}},
        {"ElettroDLNK",
         2,
         {"LD.ChageWS(192.168.1.35,12345)", "LD.lcStop(0)", "LD.tmrRefresh", "LD.Show", "LD.Own",
          "LD.ReposAll", "DoEvents"}},
        {"pctWsW",
         2,
         {"WS.ChageWS(192.168.1.35,12345)", "WS.lcStop(0)", "WS.Show", "WS.Own", "WS.ReposAll",
          "DoEvents", "WS.tmrRefresh"}},
        {"pctWsW", 1, {}}, // the gateway console only on the local network
        {"CentraleTW",
         2,
         {"T2.LoadSubForm", "T2.SetCentrale", "T2.LoadAllZone", "T2.Show", "T2.Own", "DoEvents",
          "T2.tmrRefresh"}},
        {"SondaW",
         2,
         {"T2.LoadSubForm", "T2.LoadAllZone", "T2.SetSingleZone(7)", "T2.Show", "T2.Own",
          "DoEvents", "T2.tmrRefresh"}},
        {"SorgenteW",
         2,
         {"S1.Show", "S1.Own", "S1.SetSingleS", "S1.LoadSubForm", "DoEvents", "S1.tmrRefresh"}},
        {"pctCameraW",
         2,
         // The type of the gateway's own record, the first with its host and password.
         {"C1.MyTipoWs(3)", "C1.Own", "C1.SetSingleTLC(4,2)", "C1.LoadSubForm", "C1.Show",
          "DoEvents"}},
        {"pctCameraW", 1, {}},
        {"OpenClockW", 2, {"CK.MyObj", "CK.LoadData", "CK.Show", "CK.Own", "DoEvents"}},
        {"AmpliW", 2, {}}, // no console of its own
    };
    gl().glRunMode = true;
    for (const Row& r : rows) {
        ClickDevice* d = device(r.array);
        ASSERT_NE(d, nullptr) << r.array;
        consoles.medium = r.medium;
        // Cleared after the widget is loaded, so that the log holds only what the click causes.
        consoles.log.clear();
        d->click();
        EXPECT_EQ(consoles.log, r.calls) << r.array << " on medium " << r.medium;
        s->Unload(s->Item(r.array, 1));
    }
    // None of the clicks above may have asked for the property band, which belongs to design mode.
    EXPECT_EQ(dhost.propertyBand, 0);

    // A clock that shows the PC's time closes the set dialog.
    ClickDevice* clock = device("OpenClockW");
    clock->WhichData = 0;
    consoles.log.clear();
    clock->click();
    EXPECT_EQ(consoles.log, Log{"CK.unload"});
}

TEST_F(RunActionsTest, InDesignModeAClickShowsThePropertyBandAndOpensNothing)
{
    for (const char* a : {"CentraleAILNK", "ElettroDLNK", "pctWsW", "CentraleTW", "SondaW",
                          "SorgenteW", "OpenClockW", "LuxmetroW"}) {
        ClickDevice* d = device(a);
        consoles.log.clear();
        // Read anew in each pass, so the expected rise of one is due to this click alone.
        const int band = dhost.propertyBand;
        d->click();
        EXPECT_TRUE(consoles.log.isEmpty()) << a;
        EXPECT_EQ(dhost.propertyBand, band + 1) << a;
        s->Unload(s->Item(a, 1));
    }
}

TEST_F(RunActionsTest, NoConsoleForTheGatewayOpensNothingAndGoneElementsAreLeftAlone)
{
    gl().glRunMode = true;
    ClickDevice* unit = device("CentraleTW");
    unit->PwdOpen = "wrong"; // exact comparison
    unit->click();
    EXPECT_TRUE(consoles.log.isEmpty());

    // The widget and its console go while pending messages run: nothing
    // more is asked of either.
    unit->PwdOpen = "12345";
    // Runs inside DoEvents, which comes after Own and before the refresh.
    consoles.duringEvents = [&] {
        s->Unload(s->Item("CentraleTW", 1));
        consoles.thermo[2] = nullptr;
        // Slot 3 goes as well; otherwise a second search by address and password could still land
        // on T3.
        consoles.thermo[3] = nullptr;
    };
    unit->click();
    // The same calls as in the CentraleTW row of the table, but without the closing T2.tmrRefresh.
    EXPECT_EQ(consoles.log, (Log{"T2.LoadSubForm", "T2.SetCentrale", "T2.LoadAllZone", "T2.Show",
                                 "T2.Own", "DoEvents"}));
    EXPECT_EQ(s->Item("CentraleTW", 1), nullptr);
}

TEST_F(RunActionsTest, ALightSensorStartsTheLightingConsoleWithACheckedZone)
{
    const QString program = writeFile("programs/lightingconsole", "#!/bin/sh\n");
    gl().glAppConfig.SetFunctionPath(1, program);
    // Reading the path back makes a refused path fail here and not as a missing start further
    // down.
    ASSERT_EQ(gl().glAppConfig.GetFunctionPath(1), program);
    QList<QStringList> started;
    // Records the program and its arguments as one list and reports success; no process is
    // started.
    setProgramStarter([&](const QString& p, const QStringList& args) {
        started << (QStringList{p} + args);
        return true;
    });
    gl().glRunMode = true;
    // The function needs both its path and this switch; the end of the test turns them off one at
    // a time.
    gl().glMonitorFunctions[1] = 1;
    ClickDevice* sensor = device("LuxmetroW");

    sensor->click();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.last(),
              (QStringList{program, "/LCZONE:3.5,192.168.1.35:20000", "/nosplash"}));

    struct Case
    {
        int addressMode;
        bool resolved;
        const char* host;
        QStringList args;
    };
    // The program starts in each case; what varies is whether the zone argument goes along.
    // Address mode 1 needs a resolved address, while mode 0 takes the host as it is. A host with
    // extra text or with a leading zero in a number costs the zone.
    const Case cases[] = {
        {1, false, "192.168.1.35", {"/nosplash"}}, // not resolved yet
        {1, true, "192.168.1.35", {"/LCZONE:3.5,192.168.1.35:20000", "/nosplash"}},
        {0, false, "192.168.1.35 /evil", {"/nosplash"}}, // never on a command line
        {0, false, "010.1.1.1", {"/nosplash"}},
    };
    for (const Case& c : cases) {
        sensor->AddressMode = c.addressMode;
        sensor->UPNPResolved = c.resolved;
        sensor->ServerIp = c.host;
        sensor->click();
        // Skips the program path at the front and compares the arguments alone.
        EXPECT_EQ(started.last().mid(1), c.args) << c.host;
    }

    // Another sensor mode, the function off, or no program file: nothing.
    const qsizetype before = started.size();
    sensor->SensorMode = 2;
    sensor->click();
    // Each condition is restored before the next is broken, so each click tests a single one.
    // Removing the file comes last because it is not put back.
    sensor->SensorMode = 1;
    gl().glMonitorFunctions[1] = 0;
    sensor->click();
    gl().glMonitorFunctions[1] = 1;
    QFile::remove(program);
    sensor->click();
    EXPECT_EQ(started.size(), before);
}

// The first digit counts ten times: 1 and 2 give 12, 0 and 5 give 5.
TEST(RunActions, TheZoneOfAProbeIsItsTwoDigitsReadAsOneNumber)
{
    EXPECT_EQ(ProbeZone(1, 2), 12);
    EXPECT_EQ(ProbeZone(0, 5), 5);
    EXPECT_EQ(ProbeZone(9, 9), 99);
    EXPECT_EQ(LightingConsoleZone(0, false, 3, 5, "192.168.1.35"), "3.5,192.168.1.35:20000");
    // An empty zone drops the zone argument altogether and leaves the one switch.
    EXPECT_EQ(LightingConsoleArguments(""), QStringList{"/nosplash"});
}

#include "RunActionsTest.moc"
