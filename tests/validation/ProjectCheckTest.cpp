/*
 * Places widgets with chosen properties on sheets, runs the project check and compares its
 * findings, its gateway list and the mark left on each widget. An expected row holds the severity
 * (2 error, 1 warning), sheet, kind, number of the widget within its kind on that sheet, master,
 * description and detail. check() gives -1 when nothing is found and 0 otherwise. A mark of -1
 * means a master or a widget without a partner, 1 a clone and 0 a widget left out of the
 * comparison. Tests with a table of cases build new sheets for each case and call CheckClones
 * directly, so that no case sees the widgets of another.
 */
#include "tests/validation/ValidationFixture.h"

#include "app/Limits.h"
#include "widgets/devices/CameraLNK.h"
#include "widgets/devices/CentraleAILNK.h"
#include "widgets/devices/ElettroDLNK.h"
#include "widgets/devices/PPTSTAT.h"
#include "widgets/devices/WSData.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/ComandoZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"
#include "widgets/sound/Ampli.h"
#include "widgets/sound/Sorgente.h"
#include "widgets/thermo/CentraleT.h"
#include "widgets/thermo/Sonda.h"

namespace {

// The address is inserted last, so a and pl win over the same keys in more.
QVariantMap point(int a, int pl, QVariantMap more = {})
{
    more.insert(QStringLiteral("Configuratore_A"), a);
    more.insert(QStringLiteral("Configuratore_PL"), pl);
    return more;
}

const QString kPwd = QStringLiteral("PwdOpen");
const QString kIp = QStringLiteral("ServerIp");

} // namespace

using ProjectCheck = ValidationTest;

// Even a widget without a partner gets a mark, -1, while the template of its kind keeps 0. The
// gateway is listed although there is nothing to report.
TEST_F(ProjectCheck, ALoneWidgetIsItsOwnMasterAndTemplatesStayUnmarked)
{
    auto* light = sheets.place<AttLuciZBL30>(1, "AttLuciW", point(1, 5));
    QObject* tmpl = sheets.templateOf(1, "AttLuciW");
    EXPECT_EQ(check(), -1);
    EXPECT_TRUE(rows().isEmpty()) << rows().join('\n').toStdString();
    EXPECT_EQ(mark(light), -1);
    EXPECT_EQ(mark(tmpl), 0);
    EXPECT_EQ(out.gateways.size(), 1);
}

TEST_F(ProjectCheck, TheFirstWidgetOfAGatewayFixesItsPassword)
{
    // The mover is walked before every actuator, whatever its sheet.
    sheets.place<AttLuciZBL30>(1, "AttLuciW", point(1, 1, {{kPwd, "b"}}));
    // Being walked first, this mover sets "a" as the gateway's password. Both "b" lights and the
    // one with an empty password then differ from it, and only the last light agrees.
    sheets.place<MovimentatoreZBL30>(2, "MovimentaW", point(2, 1, {{kPwd, "a"}}));
    sheets.place<AttLuciZBL30>(2, "AttLuciW", point(1, 2, {{kPwd, "b"}}));
    sheets.place<AttLuciZBL30>(2, "AttLuciW", point(1, 3, {{kPwd, ""}}));
    sheets.place<AttLuciZBL30>(2, "AttLuciW", point(1, 4, {{kPwd, "a"}}));
    EXPECT_EQ(check(), 0);
    // A password that is set appears as eight asterisks whatever its length, here one letter; an
    // empty one leaves the detail bare. The numbers count lights only, so the mover on the first
    // floor does not shift them.
    EXPECT_EQ(rows(), (QStringList{
                          finding(2, "Ground floor", 460, "1", "", 455, "Password:********"),
                          finding(2, "First floor", 460, "1", "", 455, "Password:********"),
                          finding(2, "First floor", 460, "2", "", 455, "Password:"),
                      }));
    EXPECT_EQ(out.gateways.size(), 1);
    EXPECT_TRUE(out.error);
    EXPECT_FALSE(out.warning);
}

// In mode 0 two system addresses on one host stay one gateway; in mode 1 two hosts with system
// address 7 are one as well. Widgets of different modes never share an entry here, even with the
// same host.
TEST_F(ProjectCheck, GatewaysAreToldByHostInAddressModeZeroElseBySystemAddress)
{
    struct Case
    {
        const char* name;
        QVariantMap first, second;
        int entries;
    } cases[] = {
        {"mode 0, other system address", {{"AddressMode", 0}, {"SystemAddress", 1}},
         {{"AddressMode", 0}, {"SystemAddress", 2}}, 1},
        {"mode 1, other host", {{"AddressMode", 1}, {"SystemAddress", 7}},
         {{"AddressMode", 1}, {"SystemAddress", 7}, {kIp, "10.0.0.9"}}, 1},
        {"modes 0 and 1", {{"AddressMode", 0}}, {{"AddressMode", 1}}, 2},
        {"mode 0, other host", {}, {{kIp, "10.0.0.2"}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSheets fresh;
        fresh.addSheet(1, QStringLiteral("S"));
        fresh.place<ElettroDLNK>(1, "ElettroDLNK", c.first);
        fresh.place<ElettroDLNK>(1, "ElettroDLNK", c.second);
        CheckOutcome o;
        // The function stands for the network medium, 2 being the local network, and the null
        // pointer means that no progress is shown.
        CheckClones(fresh, [] { return 2; }, nullptr, o);
        EXPECT_EQ(o.gateways.size(), c.entries);
        EXPECT_FALSE(o.error);
    }
}

TEST_F(ProjectCheck, MoreGatewaysThanTheLimitIsOneProjectError)
{
    // Two gateways still fit a limit of 2 and the third exceeds it. The finding belongs to the
    // project, so its sheet, number and master are empty.
    gl().glMaxServer = 2;
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{kIp, "10.0.0.1"}});
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{kIp, "10.0.0.2"}});
    EXPECT_EQ(check(), -1);
    sheets.place<ElettroDLNK>(2, "ElettroDLNK", {{kIp, "10.0.0.3"}});
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(rows(), QStringList{finding(2, "", 1589, "", "", 1588, "")});
}

TEST_F(ProjectCheck, AnActuatorOnAMoversAddressNamesTheMover)
{
    sheets.place<MovimentatoreZBL30>(2, "MovimentaW", point(1, 5));
    // Two movers on one address raise no finding of this kind; the actuator's row names the first
    // of them, "First floor-1".
    sheets.place<MovimentatoreZBL30>(2, "MovimentaW", point(1, 5));
    sheets.place<AttLuciZBL30>(1, "AttLuciW", point(1, 5));
    // The same address behind another host is no conflict, which the single finding below
    // confirms.
    sheets.place<AttLuciZBL30>(1, "AttLuciW", point(1, 5, {{kIp, "10.0.0.2"}}));
    check();
    ASSERT_FALSE(out.findings.isEmpty());
    EXPECT_EQ(row(out.findings[0]), finding(2, "Ground floor", 460, "1", "First floor-1", 459, "A=1 PL=5"));
    EXPECT_EQ(out.findings.size(), 1) << rows().join('\n').toStdString();
}

// The mover sits at level 4, interface 3. An actuator at 4/3 collides with it, 4/4 differs by
// interface and 3/3 by level.
TEST_F(ProjectCheck, OnTheLocalBusTheInterfaceIsPartOfTheAddress)
{
    struct Case
    {
        int level, iface;
        bool conflict;
    } cases[] = {{4, 3, true}, {4, 4, false}, {3, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " interface " << c.iface);
        FakeSheets fresh;
        fresh.addSheet(1, QStringLiteral("S"));
        fresh.place<MovimentatoreZBL30>(1, "MovimentaW",
                                        point(1, 5, {{"LivelloZBL", 4}, {"AddInterFaceZBL", 3}}));
        fresh.place<AttLuciZBL30>(
            1, "AttLuciW", point(1, 5, {{"LivelloZBL", c.level}, {"AddInterFaceZBL", c.iface}}));
        CheckOutcome o;
        CheckClones(fresh, [] { return 2; }, nullptr, o);
        bool found = false;
        // Looks only for the conflict's description, so that other findings these addresses may
        // raise do not decide the case.
        for (const ValidationFinding& f : o.findings)
            found = found || f.Description == GetResString(459);
        EXPECT_EQ(found, c.conflict);
    }
}

// The flag's number has A in front of PL: 0 and 15 give 15, 0 and 7 give 7, 1 and 12 give 112. The
// last lies beyond 99 and is dropped; it must not end up as 10 + 12 = 22 either. Lights and movers
// set flags alike.
TEST_F(ProjectCheck, PointFlagsFollowTheNumberOfAreaAndLightPoint)
{
    sheets.place<AttLuciZBL30>(1, "AttLuciW", point(0, 15));
    sheets.place<AttLuciZBL30>(1, "AttLuciW", point(1, 12));
    sheets.place<MovimentatoreZBL30>(1, "MovimentaW", point(0, 7));
    check();
    ASSERT_EQ(out.gateways.size(), 1);
    const auto& used = out.gateways[0].PointUsed;
    QList<int> set;
    for (int n = 1; n <= 99; ++n)
        if (used[n])
            set << n;
    EXPECT_EQ(set, (QList<int>{7, 15})); // 112 has no flag
}

// The first contact is alarmed on one state only and passes. The second breaks two rules, and the
// order of its two rows is part of what is tested. Both have a contact number because 0 would be
// an error of its own.
TEST_F(ProjectCheck, AContactAlarmedOnBothStatesIsReportedBeforeItsPassword)
{
    sheets.place<PPTSTAT>(1, "PPTSTATW", {{"AllarmON", true}, {"NumContact", 4}});
    sheets.place<PPTSTAT>(1, "PPTSTATW",
                          {{"AllarmON", true}, {"AllarmOFF", true}, {"NumContact", 5}, {kPwd, "x"}});
    check();
    EXPECT_EQ(rows(), (QStringList{
                          finding(2, "Ground floor", 1921, "2", "", 1927, ""),
                          finding(2, "Ground floor", 1921, "2", "", 455, "Password:********"),
                      }));
}

TEST_F(ProjectCheck, ClonesAreComparedWithTheirMasterOnly)
{
    auto* first = sheets.place<AttLuciZBL30>(1, "AttLuciW", point(1, 5));
    auto* second = sheets.place<AttLuciZBL30>(2, "AttLuciW", point(1, 5, {{"AllarmON", true}}));
    // Differs from the first light in two properties but from the second only in G1. Its "Alarm on
    // ON" row therefore shows that it was compared with the master and not with the clone before
    // it.
    auto* third = sheets.place<AttLuciZBL30>(
        2, "AttLuciW", point(1, 5, {{"AllarmON", true}, {"Configuratore_G1", 12}}));
    auto* alone = sheets.place<AttLuciZBL30>(2, "AttLuciW", point(1, 6));
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(rows(), (QStringList{
                          finding(2, "First floor", 460, "1", "Ground floor-1", 469, "Alarm on ON"),
                          finding(2, "First floor", 460, "2", "Ground floor-1", 469, "Alarm on ON"),
                          finding(1, "First floor", 460, "2", "Ground floor-1", 473, "G1=12"),
                      }));
    EXPECT_EQ((QList<int>{mark(first), mark(second), mark(third), mark(alone)}),
              (QList<int>{-1, 1, 1, -1}));
    // A second run starts the marks afresh and finds the same.
    const QStringList before = rows();
    // The marks of the first run are still on the widgets here. FindClone passes over partners
    // that are already marked, so without a fresh start the second run would lose its findings.
    check();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(mark(second), 1);
}

// The interface counts only at level 4: 4/1 and 4/2 are two devices, while 3/1 and 3/2 are one.
// Levels 3 and 4 never match.
TEST_F(ProjectCheck, SameAddressOnAnotherBusLevelOrInterfaceIsAnotherDevice)
{
    struct Case
    {
        int level1, iface1, level2, iface2;
        bool clones;
    } cases[] = {{3, 0, 4, 1, false}, {4, 1, 4, 2, false}, {3, 1, 3, 2, true}, {4, 2, 4, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level1 << "/" << c.iface1 << " " << c.level2 << "/" << c.iface2);
        FakeSheets fresh;
        fresh.addSheet(1, QStringLiteral("S"));
        fresh.place<AttLuciZBL30>(1, "AttLuciW",
                                  point(1, 5, {{"LivelloZBL", c.level1}, {"AddInterFaceZBL", c.iface1}}));
        auto* b = fresh.place<AttLuciZBL30>(
            1, "AttLuciW", point(1, 5, {{"LivelloZBL", c.level2}, {"AddInterFaceZBL", c.iface2}}));
        CheckOutcome o;
        CheckClones(fresh, [] { return 2; }, nullptr, o);
        EXPECT_EQ(mark(b), c.clones ? 1 : -1);
    }
}

TEST_F(ProjectCheck, CamerasAndGatewayPanelsAreGroupedOnlyOnTheLocalNetwork)
{
    auto* cam1 = sheets.place<CameraLNK>(1, "pctCameraW", {{"Etichetta", "a"}});
    auto* cam2 = sheets.place<CameraLNK>(1, "pctCameraW", {{"Etichetta", "b"}});
    auto* ws1 = sheets.place<WSData>(1, "pctWsW", {{"TimeRefresh", 0}, {"Etichetta", "a"}});
    auto* ws2 = sheets.place<WSData>(2, "pctWsW", {{"TimeRefresh", 2}, {"Etichetta", "c"}});
    // Off the local network these kinds are not compared at all: the differing labels raise
    // nothing and the marks stay 0, not even -1 for the first of each kind.
    medium = 1;
    EXPECT_EQ(check(), -1);
    EXPECT_EQ((QList<int>{mark(cam1), mark(cam2), mark(ws1), mark(ws2)}), (QList<int>{0, 0, 0, 0}));
    medium = 2;
    EXPECT_EQ(check(), 0);
    // A differing label is a warning but a differing refresh time is an error, so the second panel
    // gets one row of each severity.
    EXPECT_EQ(rows(), (QStringList{
                          finding(1, "Ground floor", 508, "2", "Ground floor-1", 507, "Label=b"),
                          finding(1, "First floor", 512, "1", "Ground floor-1", 511, "Label=c"),
                          finding(2, "First floor", 512, "1", "Ground floor-1", 514, "Time=2 minutes"),
                      }));
    EXPECT_EQ((QList<int>{mark(cam1), mark(cam2), mark(ws1), mark(ws2)}), (QList<int>{-1, 1, -1, 1}));
}

TEST_F(ProjectCheck, LabelsAndNotesOfLoadsAndAlarmUnitsMustAgree)
{
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{"ADDCarico", 3}, {"Etichetta", "A"}, {"TagString", "n"}});
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{"ADDCarico", 3}, {"Etichetta", "B"}, {"TagString", "n"}});
    // Agrees with the second load but not with the first, and is reported all the same because the
    // first is the master. The next load has address 4 and so no partner.
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{"ADDCarico", 3}, {"Etichetta", "B"}, {"TagString", "n"}});
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{"ADDCarico", 4}, {"Etichetta", "B"}});
    sheets.place<CentraleAILNK>(1, "CentraleAILNK", {{"TagString", "x"}});
    // Has no notes where its master has "x"; the report says "Not set" instead of leaving the
    // detail empty.
    sheets.place<CentraleAILNK>(2, "CentraleAILNK", {});
    sheets.place<CentraleAILNK>(2, "CentraleAILNK", {{"TagString", "y"}});
    EXPECT_EQ(check(), 0);
    EXPECT_FALSE(out.error);
    EXPECT_TRUE(out.warning);
    // Alarm units come before loads although the loads were placed first: rows follow the order of
    // the check, not of placing. All of them are warnings, so the outcome has its warning flag but
    // not its error flag.
    EXPECT_EQ(rows(), (QStringList{
                          finding(1, "First floor", 501, "1", "Ground floor-1", 503, "Notes: Not set"),
                          finding(1, "First floor", 501, "2", "Ground floor-1", 503, "Notes:y"),
                          finding(1, "Ground floor", 518, "2", "Ground floor-1", 517, "Label=B"),
                          finding(1, "Ground floor", 518, "3", "Ground floor-1", 517, "Label=B"),
                      }));
}

// The report quotes a label or notes to the most they may hold, whatever
// a widget was given.
TEST_F(ProjectCheck, TheReportQuotesALabelOrNotesToTheMostTheyMayHold)
{
    // Ten characters over the limit, so a quote that was not cut would show in the comparison.
    const QString label(TextBounds::Caption + 10, 'B');
    const QString notes(TextBounds::Notes + 10, 'y');
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{"ADDCarico", 3}, {"Etichetta", "A"}, {"TagString", "n"}});
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{"ADDCarico", 3}, {"Etichetta", label}, {"TagString", notes}});
    EXPECT_EQ(check(), 0);
    QStringList details;
    for (const ValidationFinding& f : out.findings)
        details << f.Error;
    EXPECT_EQ(details, (QStringList{"Label=" + label.left(TextBounds::Caption),
                                    "Notes:" + notes.left(TextBounds::Notes)}));
}

// Each clone differs from its master in one property and must give exactly one finding. Mode 15
// has a text, "PUL"; mode 3 has none and leaves "M=" bare; a G2 of 300 is still reported, but
// without a detail.
TEST_F(ProjectCheck, DetailTextsOfModeAndCommunicationComeFromTheValueLists)
{
    struct Case
    {
        QVariantMap clone;
        int description;
        QString error;
    } cases[] = {
        {{{"Configuratore_M", 15}}, 476, "M=PUL"},
        {{{"Configuratore_M", 3}}, 476, "M="},
        {{{"Configuratore_G2", 300}}, 474, ""},
        {{{"MonoDirezionale", true}}, 477, "Communication: Radio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        FakeSheets fresh;
        fresh.addSheet(1, QStringLiteral("S"));
        fresh.place<AttLuciZBL30>(1, "AttLuciW", point(2, 2));
        fresh.place<AttLuciZBL30>(1, "AttLuciW", point(2, 2, c.clone));
        CheckOutcome o;
        CheckClones(fresh, [] { return 2; }, nullptr, o);
        // Guards the access to element 0 below; a wrong count ends the whole test, not just this
        // case.
        ASSERT_EQ(o.findings.size(), 1);
        EXPECT_EQ(o.findings[0].Description, GetResString(c.description));
        EXPECT_EQ(o.findings[0].Error, c.error);
    }
}

TEST_F(ProjectCheck, AddressesThatCannotWorkAreErrors)
{
    // Point 5 in use on the private riser makes interface 5 a clash.
    sheets.place<AttLuciZBL30>(1, "AttLuciW", point(0, 5));
    sheets.place<AttLuciZBL30>(1, "AttLuciW", point(0, 0));
    // Level 4 without an interface is reported as "ZBL interface=0". The next mover has interface
    // 5, which clashes with the point used by the first light. The two commands further down
    // repeat both cases for their own kind.
    sheets.place<MovimentatoreZBL30>(1, "MovimentaW", point(2, 2, {{"LivelloZBL", 4}}));
    sheets.place<MovimentatoreZBL30>(1, "MovimentaW",
                                     point(2, 3, {{"LivelloZBL", 4}, {"AddInterFaceZBL", 5}}));
    // No contact number is given, and the default 0 is the error expected here.
    sheets.place<PPTSTAT>(1, "PPTSTATW", {});
    sheets.place<ComandoZBL30>(1, "ComandoW", {{"LivelloZBL", 4}, {kPwd, "z"}});
    sheets.place<ComandoZBL30>(1, "ComandoW", {{"LivelloZBL", 4}, {"AddInterFaceZBL", 5}});
    EXPECT_EQ(check(), 0);
    // The command's password is reported once, by the gateway walk.
    EXPECT_EQ(rows(), (QStringList{
                          finding(2, "Ground floor", 465, "1", "", 455, "Password:********"),
                          finding(2, "Ground floor", 460, "2", "", 481, "PL=None"),
                          finding(2, "Ground floor", 1921, "1", "", 1926, "Contact number=0"),
                          finding(2, "Ground floor", 483, "1", "", 1582, "ZBL interface=0"),
                          finding(2, "Ground floor", 483, "2", "", 1581, "ZBL interface=5"),
                          finding(2, "Ground floor", 465, "1", "", 1582, "ZBL interface=0"),
                          finding(2, "Ground floor", 465, "2", "", 1581, "ZBL interface=5"),
                      }));
}

TEST_F(ProjectCheck, FindCloneSkipsTheWidgetItselfMarkedPartnersAndOtherKinds)
{
    sheets.place<AttLuciZBL30>(1, "AttLuciW", point(1, 5));
    sheets.place<MovimentatoreZBL30>(1, "MovimentaW", point(1, 5));
    auto* b = sheets.place<AttLuciZBL30>(2, "AttLuciW", point(1, 5));
    // The only light placed on this sheet is at index 1, not 0.
    const RunElement a = sheets.arrayElements(1, "AttLuciW")[1];
    int slot = 0;
    RunElement clone;
    ASSERT_TRUE(FindClone(sheets, 2, 1, a, slot, clone));
    // The result is b on the second sheet: neither the light itself nor the mover with the same
    // address counts as a partner.
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(clone.object, b);
    // Marks b as a clone already; with no other light left at this address the search fails.
    b->setProperty("IsMasterAllarm", 1);
    EXPECT_FALSE(FindClone(sheets, 2, 1, a, slot, clone));
}

TEST_F(ProjectCheck, TheWaitWindowStepsThroughTheKindsOfEverySheet)
{
    struct Recorder : CheckProgress
    {
        QStringList steps;
        void setText(const QString& text) override { steps << text; }
        void setValue(int value) override { steps << QString::number(value); }
    };
    // The steps expected for one sheet. Away from the local network the texts 506 and 510 are left
    // out, but the values 80 and 90 still come, so the bar moves the same way on both media.
    const auto expected = [](bool network) {
        QStringList s{GetResString(466), "30", GetResString(482), "60", GetResString(499), "70"};
        if (network)
            s << GetResString(506);
        s << "80";
        if (network)
            s << GetResString(510);
        s << "90" << GetResString(516) << GetResString(1583) << GetResString(1594)
          << GetResString(1596) << GetResString(1598) << GetResString(1600) << GetResString(1602)
          << "100" << GetResString(1644) << "100";
        return s;
    };
    for (int m : {1, 2}) {
        SCOPED_TRACE(m);
        Recorder r;
        CheckOutcome o;
        CheckClones(sheets, [m] { return m; }, &r, o);
        // The sheets hold no widgets here, yet each one goes through the full list, and the values
        // start again at 30 for the second.
        EXPECT_EQ(r.steps, expected(m == 2) + expected(m == 2)); // two sheets
    }
}

TEST_F(ProjectCheck, AProbeWithoutAZoneIsOneErrorASheetAndThermoWidgetsStayUnmarked)
{
    auto* unit = sheets.place<CentraleT>(1, "CentraleTW", {});
    auto* good = sheets.place<Sonda>(1, "SondaW", {{"Configuratore_ZB", 5}});
    sheets.place<Sonda>(1, "SondaW", {});
    // A second probe without a zone on the same sheet adds no row; the one reported is number 2,
    // the first that fails. Having ZB alone, as number 1 does, is enough for a zone.
    sheets.place<Sonda>(1, "SondaW", {});
    sheets.place<Sonda>(2, "SondaW", {{"Configuratore_ZA", 3}, {"Configuratore_ZB", 3}});
    auto* noZone = sheets.place<Sonda>(2, "SondaW", {});
    // Marks left from earlier, 5 and -1, have to be put back to 0 by the check and not merely left
    // alone.
    unit->IsMasterAllarm = 5;
    good->IsMasterAllarm = -1;
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(rows(), (QStringList{
                          finding(2, "Ground floor", 1595, "2", "", 1739, "ZA=ZB=0"),
                          finding(2, "First floor", 1595, "2", "", 1739, "ZA=ZB=0"),
                      }));
    for (QObject* w :
         {static_cast<QObject*>(unit), static_cast<QObject*>(good), static_cast<QObject*>(noZone)})
        EXPECT_EQ(mark(w), 0);
    EXPECT_EQ(out.gateways.size(), 1);
}

TEST_F(ProjectCheck, SoundWidgetsJoinTheirGatewayAndStayUnmarked)
{
    auto* source = sheets.place<Sorgente>(1, "SorgenteW", {{kPwd, "a"}});
    // Same settings as the first source, and still no clone: sound widgets are not marked against
    // each other.
    auto* twin = sheets.place<Sorgente>(2, "SorgenteW", {{kPwd, "a"}});
    auto* amp = sheets.place<Ampli>(1, "AmpliW", {{kPwd, "a"}, {"Configuratore_PF", 1}});
    sheets.place<Ampli>(2, "AmpliW", {{kPwd, "b"}, {"Configuratore_PF", 1}});
    // Another host makes a second gateway, whose password starts with this widget, so "a" is not
    // compared with anything here.
    sheets.place<Ampli>(2, "AmpliW", {{kPwd, "a"}, {kIp, "10.0.0.7"}});
    amp->IsMasterAllarm = 5;
    source->IsMasterAllarm = -1;
    EXPECT_EQ(check(), 0);
    // Only a password that differs from the gateway's first is a finding.
    EXPECT_EQ(rows(),
              QStringList{finding(2, "First floor", 1601, "1", "", 455, "Password:********")});
    for (QObject* w :
         {static_cast<QObject*>(source), static_cast<QObject*>(twin), static_cast<QObject*>(amp)})
        EXPECT_EQ(mark(w), 0);
    EXPECT_EQ(out.gateways.size(), 2);
}
