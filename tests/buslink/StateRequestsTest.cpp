// The state requests of one gateway: its systems, the counted and tagged
// requests of each system, and the reset of its widgets.
#include "buslink/StateRequests.h"
#include "tests/buslink/BusFixture.h"
#include "tests/buslink/RunModeFakes.h"

#include <gtest/gtest.h>

namespace {

// Checks which systems a gateway has and what is asked of each, using fake sheets and a fake
// driver. The widgets on the sheets decide both. Requests leave in two ways: some widgets ask for
// themselves and leave a line in the sheets' journal, while other requests go as tagged frames to
// the driver's sent list. One step count and one object count run through both ways, so the tests
// compare the two lists together with the final counts. Table cases start on new sheets, as
// widgets and journal lines would otherwise add up.
const QString gw = QStringLiteral("10.0.0.1");
const QString pwd = QStringLiteral("p");

// Keeps one StateRequests on the plant and on the sheets member for the whole test. Its helpers
// place widgets, list the systems found and turn sent frames into text that can be compared.
class Requests : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        requests = std::make_unique<StateRequests>(*plant, sheets);
        newSheets();
    }
    // Two empty sheets.
    void newSheets()
    {
        // Assigned in place, because requests was built on this very object and must see the new
        // sheets.
        sheets = FakeSheets();
        sheets.addSheet(1, "one");
        sheets.addSheet(2, "two");
    }
    void TearDown() override
    {
        // Goes before the base fixture is taken down, as it was built on that fixture's plant.
        requests.reset();
        BusFixture::TearDown();
    }
    // The widget belongs to the gateway under test unless a host or password is given; tests give
    // another one to show that such widgets are left out.
    FakeDevice& add(int slot, const QString& array, const QString& ip = gw,
                    const QString& password = pwd)
    {
        FakeDevice& d = sheets.add(slot, array);
        d.ServerIp = ip;
        d.PwdOpen = password;
        return d;
    }
    // Lists the systems as key=number in the order found, and checks that the returned number
    // equals the size of the list. The list counts from 1.
    QStringList systems()
    {
        SystemList list;
        const int n = requests->GetNumSYS(gw, pwd, list);
        QStringList keys;
        for (int i = 1; i <= list.Count(); ++i)
            keys << list.KeyAt(i) + "=" + QString::number(list.ItemAt(i));
        EXPECT_EQ(n, list.Count());
        return keys;
    }
    // Starts the bus service for the gateway, with these ambient lists.
    FakeDriver* online(const QStringList& lights = {""}, const QStringList& shutters = {""})
    {
        // The lists name the ambients of lights and of shutters. A blank entry brings no request,
        // so the defaults stand for a gateway without ambients.
        EXPECT_TRUE(plant->PutServerPWD(gw, "20000", pwd, {}, lights, shutters, 0, 0));
        EXPECT_TRUE(zbl->StartBusService());
        return fakes->find(gw, pwd);
    }
    // Writes each frame with its tag and queue, for example *#5## [AI,1,1] q3.
    static QStringList framesOf(const FakeDriver* d)
    {
        QStringList out;
        for (const auto& s : d->sent)
            out << s.text + " [" + s.tag + "] q" + QString::number(s.queue);
        return out;
    }

    FakeSheets sheets;
    std::unique_ptr<StateRequests> requests;
};

} // namespace

// The number after a key is the system's own code and not its place in the list: LOAD=5 comes
// first when the load is on the first sheet. A system is listed once, where it is first met, but
// point to point waits for the end.
TEST_F(Requests, SystemsOfAGatewayInTheOrderTheSheetsShowThem)
{
    struct Case
    {
        const char* name;
        std::function<void()> build;
        QStringList systems;
    } cases[] = {
        {"light sensors only: lighting without point to point",
         [&] { add(1, "LuxmetroW"); },
         {"ILL=1"}},
        {"contact interfaces only: no system", [&] { add(1, "PPTSTATW"); }, {}},
        {"actuators on sheet 2 and a sensor on sheet 1: lighting once, point to point last",
         [&] {
             add(2, "AttLuciW");
             add(1, "LuxmetroW");
         },
         {"ILL=1", "PP=6"}},
        {"sheet by sheet, kinds in their order",
         [&] {
             // The load gives LOAD from sheet 1. On sheet 2 the order of adding does not matter:
             // the shutter gives ILL, and PP at the end, the alarm unit AI, the amplifier DIFF and
             // the probe TERMO.
             add(1, "ElettroDLNK");
             add(2, "SondaW");
             add(2, "AmpliW");
             add(2, "CentraleAILNK");
             add(2, "MovimentaW");
         },
         {"LOAD=5", "ILL=1", "AI=2", "DIFF=3", "TERMO=4", "PP=6"}},
        {"widgets of another password, of another host or templates do not count",
         [&] {
             // The password differs from the gateway's in letter case only, which is enough to
             // leave the widget out.
             add(1, "AttLuciW", gw, "P");
             add(1, "CentraleTW", "10.0.0.2");
             sheets.add(1, "ElettroDLNK", 0).ServerIp = gw;
         },
         {}},
        {"five systems on sheet 1 and a shutter on sheet 2: the shutter is still met",
         [&] {
             // These already give five systems, so a walk that ended after sheet 1 would lose PP,
             // which only the shutter brings.
             for (const char* a :
                  {"LuxmetroW", "CentraleAILNK", "SorgenteW", "CentraleTW", "ElettroDLNK"})
                 add(1, a);
             add(2, "MovimentaW");
         },
         {"ILL=1", "AI=2", "DIFF=3", "TERMO=4", "LOAD=5", "PP=6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newSheets();
        c.build();
        EXPECT_EQ(systems(), c.systems);
    }
}

TEST_F(Requests, LightingAsksSensorsAndContactsThenEveryAmbientWithCountedTags)
{
    FakeDriver* d = online({"", "1", "2#4#01"}, {"", "4"});
    ASSERT_TRUE(d);
    add(1, "LuxmetroW");
    add(1, "PPTSTATW");
    // Gets no journal line itself, but its presence is what makes the ambients be asked.
    add(1, "AttLuciW");
    add(1, "LuxmetroW", gw, "other");
    add(2, "LuxmetroW");
    int step = 0, objects = 0;
    QString key = "x";
    requests->UpdStatoZBL_LAN(gw, pwd, step, StateRequests::Lighting, objects, key);
    EXPECT_EQ(key, "ILL");
    // Sensors of both sheets come before the contacts of the first. The last two numbers are the
    // step and object counts; they stand at 3 here and go on with 4 in the tag of the first
    // ambient.
    EXPECT_EQ(sheets.journal,
              (QStringList{"LuxmetroW(1)@1: VerStato(1,1,1)", "LuxmetroW(1)@2: VerStato(1,2,2)",
                           "PPTSTATW(1)@1: VerStato(1,3,3)"}));
    // The plant control asks the ambients, the shutters' ones with WHO 1 too.
    EXPECT_EQ(framesOf(d), (QStringList{"*#1*1## [ILL,4,4] q3", "*#1*2#4#01## [ILL,5,5] q3",
                                        "*#1*4## [ILL,6,6] q3"}));
    EXPECT_EQ(step, 6);
    EXPECT_EQ(objects, 6);

    // Without actuators or shutters no ambient is asked.
    newSheets();
    // The gateway's record still has its ambients, so the count of 1 comes from the sensor alone.
    add(1, "LuxmetroW");
    d->sent.clear();
    step = objects = 0;
    requests->UpdStatoZBL_LAN(gw, pwd, step, StateRequests::Lighting, objects, key);
    EXPECT_TRUE(d->sent.isEmpty());
    EXPECT_EQ(step, 1);
}

TEST_F(Requests, TheOtherSystemsAndTheirTags)
{
    FakeDriver* d = online();
    ASSERT_TRUE(d);
    struct Case
    {
        const char* name;
        int system;
        std::function<void()> build;
        QStringList journal;
        QStringList frames;
        int step, objects;
        QString key;
    } cases[] = {
        {"burglar alarm: one request for all units",
         StateRequests::BurglarAlarm,
         [&] {
             // Two units on two sheets still make a single frame, counted as one step and one
             // object.
             add(1, "CentraleAILNK");
             add(2, "CentraleAILNK");
         },
         {},
         {"*#5## [AI,1,1] q3"},
         1,
         1,
         "AI"},
        {"sound: every source and amplifier of each sheet, then the whole system once",
         StateRequests::Sound,
         [&] {
             // A widget that sends two frames moves the step by 2 and the object by 1: the counts
             // run 2/1, 4/2, 6/3, 8/4. The three frames for the whole system then take steps 9 to
             // 11 and share object 5. On each sheet the source is asked before the amplifier,
             // whichever was added first.
             add(1, "AmpliW").framesPerRequest = 2;
             add(1, "SorgenteW").framesPerRequest = 2;
             add(2, "SorgenteW").framesPerRequest = 2;
             add(2, "AmpliW").framesPerRequest = 2;
         },
         {"SorgenteW(1)@1: VerStato(1,2,1)", "AmpliW(1)@1: VerStato(1,4,2)",
          "SorgenteW(1)@2: VerStato(1,6,3)", "AmpliW(1)@2: VerStato(1,8,4)"},
         {"*#16*0*5## [DIFF,9,5] q3", "*#16*0*1## [DIFF,10,5] q3", "*#16*100*5## [DIFF,11,5] q3"},
         11,
         5,
         "DIFF"},
        {"sound: amplifiers alone are asked one by one too",
         StateRequests::Sound,
         [&] { add(2, "AmpliW").framesPerRequest = 2; },
         {"AmpliW(1)@2: VerStato(1,2,1)"},
         {"*#16*0*5## [DIFF,3,2] q3", "*#16*0*1## [DIFF,4,2] q3", "*#16*100*5## [DIFF,5,2] q3"},
         5,
         2,
         "DIFF"},
        {"temperature: the first unit, then each zone once per probe role",
         StateRequests::Thermo,
         [&] {
             // Its three frames bring the step to 3, so the first probe gets step 4. The unit on
             // sheet 2 is not asked.
             add(1, "CentraleTW").framesPerRequest = 3;
             add(2, "CentraleTW");
             auto probe = [&](int slot, int za, int zb, int mod) {
                 FakeDevice& p = add(slot, "SondaW");
                 p.Configuratore_ZA = za;
                 p.Configuratore_ZB = zb;
                 // Zone digits and this value together tell whether a probe was asked already. The
                 // second probe repeats 1, 5 and 0 and is passed over; the third has the same zone
                 // with 1 and is asked, giving steps 4, 5 and 6 for the three that remain.
                 p.Configuratore_MOD = mod;
             };
             probe(1, 1, 5, 0);
             probe(1, 1, 5, 0); // the same zone: not asked again
             probe(2, 1, 5, 1); // the zone's main probe: asked
             probe(2, 2, 12, 0);
         },
         {"CentraleTW(1)@1: VerStato(1,1) step 3 obj 1", "SondaW(1)@1: VerStato(1,4,2)",
          "SondaW(1)@2: VerStato(1,5,3)", "SondaW(2)@2: VerStato(1,6,4)"},
         {},
         6,
         4,
         "TERMO"},
        {"loads: one request",
         StateRequests::Loads,
         [&] { add(2, "ElettroDLNK"); },
         {},
         {"*#3## [LOAD,1,1] q3"},
         1,
         1,
         "LOAD"},
        {"point to point: actuators, then shutters, still without a state",
         StateRequests::PointToPoint,
         [&] {
             FakeDevice& m = add(1, "MovimentaW");
             // Status 3 means that no state is known yet. The actuator with status 1 has one, so
             // it gets no request and no count.
             m.Status = 3;
             m.Configuratore_A = 4;
             m.Configuratore_PL = 1;
             FakeDevice& known = add(1, "AttLuciW");
             known.Status = 1;
             FakeDevice& l = add(1, "AttLuciW");
             l.Status = 3;
             // 1 and 12 give the address 0112: with one number of two digits, both are written
             // with two. The shutter's 4 and 1 stay 41.
             l.Configuratore_A = 1;
             l.Configuratore_PL = 12;
         },
         {"AttLuciW(2)@1: VerStato(0112,1,1,1)", "MovimentaW(1)@1: VerStato(41,2,2,1)"},
         {},
         2,
         2,
         "PP"},
        {"no such system: nothing", 7, [&] { add(1, "AttLuciW").Status = 3; }, {}, {}, 0, 0, "x"},
        {"nothing of the gateway: no request",
         StateRequests::BurglarAlarm,
         [&] { add(1, "CentraleAILNK", "10.0.0.2"); },
         {},
         {},
         0,
         0,
         "AI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newSheets();
        c.build();
        // One driver serves all the cases, so the frames of the case before must go.
        d->sent.clear();
        int step = 0, objects = 0;
        // Only the unknown system 7 leaves this x in place. A known system sets its key even when
        // the gateway has nothing to ask, as the last case shows with AI.
        QString key = "x";
        requests->UpdStatoZBL_LAN(gw, pwd, step, c.system, objects, key);
        EXPECT_EQ(sheets.journal, c.journal);
        EXPECT_EQ(framesOf(d), c.frames);
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(objects, c.objects);
        EXPECT_EQ(key, c.key);
    }
}

TEST_F(Requests, ResetShowsNoStateAndSendsNothing)
{
    // The service is running, so the empty sent list at the end shows that the reset itself asks
    // nothing.
    FakeDriver* d = online();
    FakeDevice& l = add(1, "AttLuciW");
    l.Configuratore_A = 2;
    l.Configuratore_PL = 3;
    for (const char* a : {"LuxmetroW", "PPTSTATW", "AmpliW", "SondaW", "ElettroDLNK", "SorgenteW",
                          "CentraleTW", "CentraleAILNK"})
        add(2, a);
    add(2, "MovimentaW", gw, "other");
    requests->ResetObject4Server(gw, pwd);
    // The actuator is reset by its address, 2 and 3 giving 23, with zeros where a request has its
    // counts. The source, the central unit and the alarm unit stand on sheet 2 as well but have no
    // line: the reset passes them over, like the shutter with the other password.
    EXPECT_EQ(sheets.journal,
              (QStringList{"AttLuciW(1)@1: VerStato(23,0,0,0)", "LuxmetroW(1)@2: VerStato(0)",
                           "PPTSTATW(1)@2: VerStato(0)", "AmpliW(1)@2: VerStato(0)",
                           "SondaW(1)@2: VerStato(0)", "ElettroDLNK(1)@2: VerStato(2,0)"}));
    EXPECT_TRUE(d->sent.isEmpty());
}
