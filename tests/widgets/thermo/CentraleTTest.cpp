// The thermoregulation central unit: its commands, its poll, what each
// received frame does to its zones and state, the link states, its store,
// skin and size.
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "buslink/RunSheets.h"
#include "platform/PropertyBag.h"
#include "skin/SkinSetters.h"
#include "tests/skin/SkinDemo.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "widgets/thermo/CentraleT.h"

#include <QTimer>
#include <memory>

namespace {

constexpr const char* kHost = "192.168.1.40";

// The -1 defaults are values that the test can recognise as untouched when GetValZona refuses a
// zone and writes nothing.
struct Zone
{
    double measure = -1, setPoint = -1, withOffset = -1;
    int offset = -1, mode = -1, profile = -1;
    bool valid = false;
    QString name;
};

// Reads a zone that must be in the table. A missing zone is recorded as a failure with its number,
// but the test goes on with the defaults.
Zone zoneOf(const CentraleT& u, int z)
{
    Zone r;
    EXPECT_TRUE(u.GetValZona(z, r.measure, r.setPoint, r.withOffset, r.offset, r.mode, r.profile,
                             r.valid, r.name))
        << z;
    return r;
}

// One line per frame sent: text, tag and queue, separated by single spaces. An untagged frame
// therefore shows two spaces before its queue. Without a driver the list is empty.
QStringList withTags(FakeDriver* d)
{
    QStringList out;
    if (d)
        for (const FakeDriver::Sent& s : d->sent)
            out << s.text + QLatin1Char(' ') + s.tag + QLatin1Char(' ') + QString::number(s.queue);
    return out;
}

} // namespace

class CentralUnit : public LightingTest
{
protected:
    // DeleteALLZones has to come before SetZona: a newly created unit takes no zone until its
    // table has been set up by that call.
    std::unique_ptr<CentraleT> unit(QList<int> zones = {3, 12})
    {
        auto u = std::make_unique<CentraleT>();
        u->setServerIp(kHost);
        u->setPwdOpen("pw");
        u->DeleteALLZones();
        for (int z : zones) {
            QString name = QStringLiteral("Zone %1").arg(z);
            u->SetZona(z, name);
        }
        return u;
    }
    // Takes the unit to status 1. Raising online is not enough by itself, the gateway's link state
    // sets the status. Frames sent while the link came up are dropped, so a test then sees just
    // what it caused itself.
    void online(CentraleT& u)
    {
        raiseOnline(true);
        link()->UpdWSStato(0, kHost, "pw", 1);
        ASSERT_EQ(u.Status(), 1);
        clearSent();
    }
    // An answer of the gateway to a request, as the bus link hands it over.
    void answer(const QString& request, const QString& text)
    {
        // The driver must already exist, which is why the fault tests send a command before their
        // first answer. The reply carries its request, and this is what sets it apart from monitor
        // text, which clears no fault by omission.
        FakeDriver* d = driverFor(kHost, "pw");
        ASSERT_NE(d, nullptr);
        d->reply(request, text, QString());
    }
};

TEST_F(CentralUnit, ThePollAsksTheUnitAndItsZonesTaggedByTheSequencersCounters)
{
    // The table order, 3 and then 12, is also the order in which the zones are asked.
    auto u = unit();
    online(*u);
    u->CounterStep = 7;
    u->CounterOBJ = 3;
    bool send = true, immediate = true;
    ASSERT_TRUE(RunMember::call(u.get(), "VerStato", {send, immediate}));
    // The counter goes up by one before each frame, so the five frames carry 8 to 12 and leave it
    // at 12. The second number in the tag is CounterOBJ.
    EXPECT_EQ(u->CounterStep, 12);
    EXPECT_EQ(
        withTags(driverFor(kHost, "pw")),
        (QStringList{"*#4*#0## TERMO,8,3 3", "*#4*#03## TERMO,9,3 3", "*#4*#12## TERMO,10,3 3",
                     "*#4*#0*30## TERMO,11,3 3", "*#4*#0*31## TERMO,12,3 3"}));
    EXPECT_FALSE(u->sleepTimer()->isActive());

    // Offline, only the zones are asked.
    raiseOnline(false);
    clearSent();
    // The counter starts from 7 again. The zones now take 8 and 9, so the unit's requests that are
    // left out use up no numbers.
    u->CounterStep = 7;
    ASSERT_TRUE(RunMember::call(u.get(), "VerStato", {send, immediate}));
    EXPECT_EQ(withTags(driverFor(kHost, "pw")),
              (QStringList{"*#4*#03## TERMO,8,3 3", "*#4*#12## TERMO,9,3 3"}));

    // The console's refresh: untagged, about 100 ms later, the counter kept.
    link()->UpdWSStato(0, kHost, "pw", 1);
    // Online is not raised again here; the link state alone brings the unit's own three requests
    // back, which makes five with the two zones.
    clearSent();
    // A counter of -1 turns the tags off and is not counted up.
    u->CounterStep = -1;
    immediate = false;
    u->VerStato(send, immediate);
    EXPECT_TRUE(u->sleepTimer()->isActive());
    EXPECT_EQ(u->sleepTimer()->interval(), 100);
    EXPECT_TRUE(sentFrames().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return sentFrames().size() == 5; }));
    EXPECT_EQ(u->CounterStep, -1);
    EXPECT_EQ(withTags(driverFor(kHost, "pw")).first(), "*#4*#0##  3");
    // After its single shot the timer gets its longer interval back but stays stopped until the
    // next call that needs it.
    EXPECT_EQ(u->sleepTimer()->interval(), 2000);
    EXPECT_FALSE(u->sleepTimer()->isActive()) << "one enabling gives one poll";

    // Without ActSendOpen, or off the local network, nothing.
    clearSent();
    u->VerStato();
    bool no = false;
    u->VerStato(no, immediate);
    // Even an immediate poll stops at this check. The medium stays changed on the link, so this
    // step comes last in the test.
    link()->setTipoMedia(1);
    u->VerStato(send, send);
    EXPECT_TRUE(sentFrames().isEmpty());
}

TEST_F(CentralUnit, CommandsGoOutOnQueueOneOnlyOnceTheGatewayWasHeardOf)
{
    auto u = unit();
    int zone = 5, mode = 4;
    double t = 21.5;
    // Status 0: nothing at all.
    u->SetZoneMode(zone, mode, t);
    u->UpdateAllZone();
    u->VacationOFF();
    u->SetCentralOFF();
    EXPECT_TRUE(sentFrames().isEmpty());

    online(*u);
    // The temperature goes out as four digits in tenths, 21.5 as 0215, and a request for the same
    // zone follows so that its new set point is read back.
    u->SetZoneMode(zone, mode, t);
    int three = 3;
    u->UnLockZone(three);
    u->SetCentralGeneralProtection();
    u->UpdateAllZone();
    // Commands and the requests that belong to them use queue 1. The two zone requests of
    // UpdateAllZone at the end use queue 3, like those of the poll.
    EXPECT_EQ(withTags(driverFor(kHost, "pw")),
              (QStringList{"*#4*#5*#14*0215*3##  1", "*#4*5*14##  1", "*4*40*3##  1", "*#4*3##  1",
                           "*4*302*#0##  1", "*#4*3##  3", "*#4*12##  3"}));
    EXPECT_EQ(u->gatewayPort(), "20000");

    // A festive programme takes its end as the unit's date once sent.
    clearSent();
    int heating = 1, one = 1, none = 0;
    QDateTime end(QDate(2024, 12, 24), QTime(18, 30));
    // A first argument of 0 is refused before sending, and the unit's date must then keep its
    // starting value of 30 December 1899, midnight.
    u->RunProgrammFestive(none, one, end);
    int st = 0;
    QVariant param;
    QDateTime date;
    u->GetStatusCentrale(st, param, date);
    EXPECT_EQ(date.date(), QDate(1899, 12, 30)) << "not sent: the date stays";
    // Programme 1 is sent as 1101, that is 1100 plus its number. The end follows in two frames of
    // its own, first day, month and year, then hour and minute.
    u->RunProgrammFestive(heating, one, end);
    u->GetStatusCentrale(st, param, date);
    EXPECT_EQ(date, end);
    EXPECT_EQ(sentFrames(),
              (QStringList{"*4*315#1101*#0##", "*#4*#0*#30*24*12*2024##", "*#4*#0*#31*18*30##"}));
}

TEST_F(CentralUnit, UnitFramesSetTheStateAndTheModesOfEveryZone)
{
    auto u = unit();
    // The rows run in order on one unit and build on each other: an ignored frame is expected to
    // show the state of the row before it. In 0215 the last three digits are tenths, 21.5; a
    // leading 1 makes the value negative, so 1015 is -1.5. In 1103 and 2103 the last digit is the
    // programme, 3, while the zones get the general profile 111 or 211.
    const struct
    {
        const char* text;
        int state;
        double param;
        int profile3;
    } cases[] = {
        {"*4*102*#0##", 1, 0, 102},          {"*4*1103*#0##", 9, 3, 111},
        {"*4*110#0215*#0##", 13, 21.5, 110}, {"*4*210#1015*#0##", 14, -1.5, 210},
        {"*4*2103*#0##", 10, 3, 211},        {"*4*13005*#0##", 7, 5, 111},
        {"*4*13005#1101*#0##", 7, 5, 111}, // ignored: the state before stays
        {"*4*1207*#0##", 11, 7, 111},        {"*4*115#2*#0##", 5, 2, 111},
        {"*4*115*#0##", 5, 0, 111},          {"*4*2150*#0##", 5, 0, 211}, // modes only
    };
    for (const auto& c : cases) {
        receiveMonitor(kHost, c.text, "pw");
        int st = 0;
        QVariant param;
        QDateTime date;
        u->GetStatusCentrale(st, param, date);
        EXPECT_EQ(st, c.state) << c.text;
        // The parameter may be a whole number or a temperature, so it is compared as a double in
        // both cases.
        EXPECT_DOUBLE_EQ(param.toDouble(), c.param) << c.text;
        EXPECT_EQ(zoneOf(*u, 3).profile, c.profile3) << c.text;
        EXPECT_EQ(zoneOf(*u, 12).profile, c.profile3) << c.text;
    }
    QList<int> numbers;
    QStringList names;
    EXPECT_TRUE(u->GetALLZone(numbers, names));
    EXPECT_EQ(numbers, (QList<int>{3, 12}));
    // The table's first entry is a placeholder that GetALLZone does not list; the zones that were
    // set come after it.
    EXPECT_EQ(u->zones().entries()[0].T_Profile, 0) << "the placeholder is left alone";

    // Zone frames: directly addressed the mode, through the unit its mode
    // as the unit sets it; a zone not in the table changes nothing.
    receiveMonitor(kHost, "*4*1*3##*4*111*#012##*4*303*7##*4*111*#7##", "pw");
    EXPECT_EQ(zoneOf(*u, 3).mode, 1);
    // The last row of the table left 211 here, so 111 shows that the frame for #012 reached zone
    // 12, with the leading zero ignored.
    EXPECT_EQ(zoneOf(*u, 12).profile, 111);
    EXPECT_EQ(zoneOf(*u, 12).mode, 303);
}

TEST_F(CentralUnit, StateFramesFillTheZonesAndTheSetPointFollowsTheStoredOffset)
{
    auto u = unit({5});
    receiveMonitor(kHost, "*#4*5*0*0215##", "pw");
    EXPECT_DOUBLE_EQ(zoneOf(*u, 5).measure, 21.5);
    EXPECT_TRUE(zoneOf(*u, 5).valid);
    receiveMonitor(kHost, "*#4*05*0*0205##*#4*5*0*215##", "pw");
    EXPECT_DOUBLE_EQ(zoneOf(*u, 5).measure, 20.5)
        << "the zone read as a number; three characters ignored";

    // Codes 1 to 3 are degrees above the set point and 11 to 13 are 1 to 3 degrees below it. The
    // set point is the reported 23 minus that offset: code 2 gives 23 - 2 = 21, code 12 gives 23 +
    // 2 = 25. For 0 and 7 the dimension-12 frame leaves the set point alone.
    const struct
    {
        int offset;
        double setPoint;
    } cases[] = {{2, 21}, {12, 25}, {0, 19}, {3, 20}, {11, 24}, {7, 24}};
    for (const auto& c : cases) {
        receiveMonitor(kHost, QStringLiteral("*#4*5*13*%1##").arg(c.offset), "pw");
        receiveMonitor(kHost, "*#4*5*12*0230*3##", "pw");
        EXPECT_EQ(zoneOf(*u, 5).offset, c.offset);
        EXPECT_DOUBLE_EQ(zoneOf(*u, 5).withOffset, 23);
        receiveMonitor(kHost, "*#4*5*14*0190*3##", "pw"); // then the plain set point again
        if (c.offset == 0 || c.offset == 7)
            continue; // the set point was not touched by the dimension-12 frame
        // The dimension-14 frame has just put the set point back to 19, so the value checked next
        // must have been worked out from this frame.
        receiveMonitor(kHost, "*#4*5*12*0230*3##", "pw");
        EXPECT_DOUBLE_EQ(zoneOf(*u, 5).setPoint, c.setPoint) << c.offset;
    }
    // The offset used is the one stored before the frame, not a later one of the text.
    receiveMonitor(kHost, "*#4*5*13*1##", "pw");
    // The stored offset is 1, so the result is 23 - 1 = 22. Using the later code 13 of the same
    // text would give 26.
    receiveMonitor(kHost, "*#4*5*12*0230*3##*#4*5*13*13##", "pw");
    EXPECT_DOUBLE_EQ(zoneOf(*u, 5).setPoint, 22);

    // The unit's date and time.
    receiveMonitor(kHost, "*#4*#0*31*18*30##*#4*#0*30*24*12*2024##*#4*1*30*1*1*2000##", "pw");
    int st = 0;
    QVariant param;
    QDateTime date;
    u->GetStatusCentrale(st, param, date);
    // Time and date come in separate frames, here the time first, and each keeps the half set by
    // the other. The third frame is addressed to 1 and not to #0, so its year 2000 is not taken.
    EXPECT_EQ(date, QDateTime(QDate(2024, 12, 24), QTime(18, 30)));

    // Another host: nothing.
    receiveMonitor("192.168.1.41", "*#4*5*0*0300##", "pw");
    EXPECT_DOUBLE_EQ(zoneOf(*u, 5).measure, 20.5);
}

TEST_F(CentralUnit, FaultFlagsClearWhenTheUnitsAnswerNoLongerReportsThem)
{
    auto u = unit();
    online(*u);
    // Each fault has its own code and they add up: four frames leave four flags set.
    receiveMonitor(kHost, "*4*20*#0##*4*22*#0##*4*30*#0##*4*31*#0##", "pw");
    EXPECT_TRUE(u->Status_Blocco_Remoto());
    EXPECT_TRUE(u->Status_Probe_OFF());
    EXPECT_TRUE(u->Status_Fail());
    EXPECT_TRUE(u->Status_Battery_KO());
    // Code 21 explicitly ends the remote lock set by 20. The operating state 1101 comes along to
    // show that, on the monitor, it does not clear the other faults.
    receiveMonitor(kHost, "*4*21*#0##*4*1101*#0##", "pw");
    EXPECT_FALSE(u->Status_Blocco_Remoto());
    EXPECT_TRUE(u->Status_Fail()) << "a monitor frame clears no fault";

    // The answer to the unit's state request states the faults that stand.
    u->SetCentralOFF(); // the gateway's driver is there
    // The same state now arrives as an answer to the unit's own request. It lists 31, so the
    // battery fault stays, while 30 and 22 are left out and are cleared.
    answer("*#4*#0##", "*4*1101*#0##*4*21*#0##*4*31*#0##");
    EXPECT_FALSE(u->Status_Fail());
    EXPECT_FALSE(u->Status_Probe_OFF());
    EXPECT_TRUE(u->Status_Battery_KO());
    // An answer without the operating state (a zone's) clears nothing.
    answer("*#4*#03##", "*4*111*#03##");
    EXPECT_TRUE(u->Status_Battery_KO());

    // Losing the gateway clears every flag and the state; the zones stay.
    receiveMonitor(kHost, "*4*20*#0##*4*23*#0##*#4*3*0*0215##", "pw");
    // Link state 0 gives status 2, which is not the status 0 of a unit that has heard nothing yet.
    link()->UpdWSStato(0, kHost, "pw", 0);
    EXPECT_EQ(u->Status(), 2);
    EXPECT_EQ(u->shownBackColour(), DeviceFrame::Red);
    EXPECT_FALSE(u->Status_Blocco_Remoto());
    EXPECT_FALSE(u->Status_Probe_AntiFreeze());
    int st = 0;
    QVariant param;
    QDateTime date;
    u->GetStatusCentrale(st, param, date);
    // The state after a loss is -1 with a parameter of type short, while a newly created unit
    // gives 0 and an invalid parameter. Callers can tell the two apart.
    EXPECT_EQ(st, -1);
    EXPECT_EQ(param.typeId(), QMetaType::Short);
    EXPECT_DOUBLE_EQ(zoneOf(*u, 3).measure, 21.5);
    link()->UpdWSStato(0, kHost, "pw", 1);
    EXPECT_EQ(u->Status(), 1);
    EXPECT_EQ(u->shownBackColour(), DeviceFrame::Green);
    u->GetStatusCentrale(st, param, date);
    EXPECT_EQ(st, -1) << "until a unit frame comes";
}

// Faults are cleared by omission only after the unit has been seen to list one in an answer. The
// unit remembers this until the gateway is lost, so the same answer can have different effects at
// different moments.
TEST_F(CentralUnit, AFaultOnlyTheMonitorReportedStaysUntilTheUnitsAnswersAreSeenToListFaults)
{
    auto u = unit();
    online(*u);
    u->SetCentralOFF(); // the gateway's driver is there
    receiveMonitor(kHost, "*4*30*#0##*4*31*#0##", "pw");
    // An answer that states the operating state and no fault: this unit may
    // not list its faults in its answers at all, so the faults stand.
    answer("*#4*#0##", "*4*1101*#0##");
    EXPECT_TRUE(u->Status_Fail());
    EXPECT_TRUE(u->Status_Battery_KO());
    // Once an answer lists a fault, a fault its answers leave out has cleared.
    answer("*#4*#0##", "*4*1101*#0##*4*31*#0##");
    // This answer lists 31, which shows that the unit does report faults in its answers, so the
    // missing 30 already counts as cleared.
    EXPECT_FALSE(u->Status_Fail());
    EXPECT_TRUE(u->Status_Battery_KO());
    answer("*#4*#0##", "*4*1101*#0##");
    // The text is the same as in the first answer, which cleared nothing; this time the battery
    // fault goes because of what was learnt in between.
    EXPECT_FALSE(u->Status_Battery_KO());
    // Losing the gateway forgets what the answers showed, with the faults.
    link()->UpdWSStato(0, kHost, "pw", 0);
    link()->UpdWSStato(0, kHost, "pw", 1);
    receiveMonitor(kHost, "*4*22*#0##", "pw");
    answer("*#4*#0##", "*4*1101*#0##");
    // After the loss the unit has to learn again, so an answer without faults leaves the one from
    // the monitor standing.
    EXPECT_TRUE(u->Status_Probe_OFF());
}

TEST_F(CentralUnit, LinkStatesAndTheZoneTableAtCreation)
{
    // Created directly, without the fixture's helper, because the state before the first
    // DeleteALLZones is part of what is tested.
    CentraleT u;
    // The state and the parameter start with values that the call must replace, with 0 and an
    // invalid variant.
    int st = 7;
    QVariant param = 1;
    QDateTime date;
    u.GetStatusCentrale(st, param, date);
    EXPECT_EQ(st, 0);
    EXPECT_FALSE(param.isValid());
    EXPECT_EQ(date, QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    QList<int> numbers{42};
    QStringList names{"mine"};
    // The zone table is not set up yet: the lists stay as they were, and the SetZona that follows
    // has no effect.
    EXPECT_FALSE(u.GetALLZone(numbers, names));
    int five = 5;
    QString b = "B";
    u.SetZona(five, b);
    Zone none;
    EXPECT_FALSE(u.GetValZona(5, none.measure, none.setPoint, none.withOffset, none.offset,
                              none.mode, none.profile, none.valid, none.name));
    EXPECT_DOUBLE_EQ(none.measure, -1) << "nothing written";
    EXPECT_EQ(u.shownBackColour(), DeviceFrame::Silver);

    // Appended to the caller's lists, each call.
    u.DeleteALLZones();
    // An empty table also returns false, even though zones may be added from here on.
    EXPECT_FALSE(u.GetALLZone(numbers, names));
    int three = 3;
    QString a = "A", c = "C";
    u.SetZona(three, a);
    u.SetZona(five, b);
    // Zone 3 is already there, so this call adds no entry and does not rename it: the name stays
    // A.
    u.SetZona(three, c);
    EXPECT_TRUE(u.GetALLZone(numbers, names));
    EXPECT_TRUE(u.GetALLZone(numbers, names));
    EXPECT_EQ(numbers, (QList<int>{42, 3, 5, 3, 5}));
    EXPECT_EQ(names, (QStringList{"mine", "A", "B", "A", "B"}));

    u.setServerIp(kHost);
    u.setPwdOpen("pw");
    // The host matches but the password does not, and the unit needs both.
    link()->UpdWSStato(0, kHost, "other", 0);
    EXPECT_EQ(u.Status(), 0);
    link()->UpdWSStato(5, kHost, "pw", 0);
    EXPECT_EQ(u.Status(), 0) << "a system address concerns system-addressed units only";
    u.setAddressMode(1);
    u.setSystemAddress(5);
    // With AddressMode 1 the system address 5 decides, and the foreign host does not matter.
    link()->UpdWSStato(5, "10.9.9.9", "pw", 0);
    EXPECT_EQ(u.Status(), 2);
    raiseOnline(true);
    EXPECT_EQ(u.Status(), 2) << "online changes nothing";
    raiseOnline(false);
    // Going offline resets the status to 0 even from 2, and the colour goes back to that of a new
    // unit.
    EXPECT_EQ(u.Status(), 0);
    EXPECT_EQ(u.shownBackColour(), DeviceFrame::Silver);
}

TEST_F(CentralUnit, StoreSkinSizeAndTheDamagePicture)
{
    // Each stored value differs from its default, because WriteProperties leaves out members that
    // hold theirs, as the blank unit shows further down.
    CentraleT u;
    expectRoundTrip(u, {{"ServerIP", "10.0.0.999"},
                        {"PwdOpen", "12345"},
                        {"Etichetta", "Boiler"},
                        {"TagString", "t"},
                        {"TipoIMM", "2"},
                        {"MaskColor", "255"},
                        {"InvisibleRunTime", "-1"},
                        {"AddressMode", "1"},
                        {"SystemAddress", "4"}});
    EXPECT_EQ(u.ServerIp(), "10.0.0.999") << "read as stored";
    CentraleT blank;
    blank.ReadProperties(PropertyBag());
    expectMembers(blank,
                  {{"ServerIp", "127.0.0.1"},
                   {"PwdOpen", ""},
                   {"Etichetta", "Centrale Termoregolazione"},
                   {"TipoIMM", 1},
                   {"AddressMode", 0},
                   {"SystemAddress", 1}},
                  false);
    PropertyBag out;
    blank.WriteProperties(out);
    EXPECT_TRUE(out.isEmpty());

    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    CentraleT w;
    w.show();
    w.LoadSkin();
    EXPECT_EQ(w.MaskColor(), 16711935u);
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinDamage), "thermo_unit_damage");
    // The three fixed sizes are squares with a side of 20 pixels times the type plus 20. Type 4
    // keeps the size given to it by resize.
    for (const auto& [tipo, side] : {std::pair{1, 40}, {2, 60}, {3, 80}}) {
        w.setTipoIMM(tipo);
        EXPECT_EQ(w.size(), QSize(side, side)) << tipo;
    }
    w.setTipoIMM(4);
    w.resize(100, 70);
    EXPECT_EQ(w.size(), QSize(100, 70));
    w.setTipoIMM(2);
    for (const auto& [state, file] : {std::pair{3, "thermo_unit_damageM.gif"},
                                      {7, "thermo_unit_unknownM.gif"},
                                      {2, "thermo_unit_unknownM.gif"},
                                      {1, "thermo_unit_onM.gif"}}) {
        // Setting the status by name does not redraw the picture by itself here; Layout is called
        // before the check. State 7 has no picture of its own and falls back to the unknown one,
        // as 2 does.
        ASSERT_TRUE(w.setMember("Status", state));
        w.Layout();
        EXPECT_EQ(w.statePicture().toImage(), LoadSkinPicture(gl().glSkinFolder, file).toImage())
            << state;
    }
    // The skin callback: names by case, only type 1; the own transparent colour.
    w.SetProp(skinProp("on", 2, "x", "status_img"));
    // The call before this had the same name and value but type 2, and must change nothing; the
    // next one, with type 1, replaces the name.
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinOn), "thermo_unit_on");
    w.SetProp(skinProp("on", 1, "x", "status_img"));
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinOn), "x");
    w.SetProp(skinProp("TRANSPARENT_COLOR", 4, "255", "thermo_main_unit"));
    EXPECT_EQ(w.MaskColor(), 255u);

    // A user's damage picture wins in state 3.
    ASSERT_TRUE(w.setMember("PictureGuasto", pictures.fault));
    // The loop ended in state 1, so the state is set back to 3, in which the user's picture is
    // preferred to the skin's damage picture.
    w.setMember("Status", 3);
    w.Layout();
    EXPECT_EQ(w.statePicture().toImage().pixelColor(1, 1), StatePictures::colourOf(4));
}
