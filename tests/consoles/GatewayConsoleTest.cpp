/*
 * Drives the gateway console over panels placed on fake sheets and checks which gateways it lists,
 * which panel it selects and how it shows or hides that panel's measures. panel() must place the
 * widgets before open() loads the console, picks a gateway and runs a first refresh. After that a
 * test changes panel fields or feeds in monitor frames and calls tmrRefresh_Timer() itself,
 * because the window shows what its last refresh read. Controls are found by skin id and measure
 * rows by the code in their row data.
 */
#include "tests/consoles/ConsoleTestEnv.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/WebServer.h"
#include "consoles/frmStatus.h"
#include "consoles/frmWebServer.h"
#include "platform/FlexGrid.h"
#include "widgets/devices/WSData.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {
constexpr const char* kA = "192.168.1.40";
constexpr const char* kB = "192.168.1.41";

// Builds the text a measure has while its value is unknown: the label, a space and text 884. The
// console hides a row whose measure reads like this, so the tests need exactly the same form.
QString placeholder(int labelId)
{
    return GetResString(labelId) + QLatin1Char(' ') + GetResString(884);
}
} // namespace

class GatewayConsoleTest : public ConsoleTest
{
protected:
    // The fixture owns the panel; the returned pointer is valid until TearDown clears the widget
    // list.
    WSData* panel(int slot, const char* host, const char* pwd = "", const QString& label = {})
    {
        auto* p = place<WSData>(slot, "pctWsW", host, pwd);
        p->setEtichetta(label);
        return p;
    }
    std::unique_ptr<frmWebServer> open(const char* host = kA, const char* pwd = "")
    {
        auto c = std::make_unique<frmWebServer>(host_);
        c->Load();
        c->ChageWS(host, pwd);
        // Must be false before the refresh below: a refresh that finds it true does not start the
        // timer again.
        c->lcStop = false;
        c->ReposAll();
        c->tmrRefresh_Timer();
        return c;
    }
    static QString caption(QWidget* w, int id)
    {
        QWidget* l = FindSkinControl(w, id, 0);
        // A missing control gives a marker text, so it cannot pass for a caption that is really
        // empty, which some tests expect.
        return l ? l->property("Caption").toString() : QStringLiteral("<none>");
    }
    // The measure grid's row carrying the code.
    static int rowOf(FlexGrid* g, int code)
    {
        // Searches by code, so the tests do not depend on the order of the rows. A code that is
        // not found gives -1, which callers must rule out before using it as a row.
        for (int r = 0; r < g->Rows(); ++r)
            if (g->RowData(r).toInt() == code)
                return r;
        return -1;
    }
};

TEST_F(GatewayConsoleTest, ListsEachGatewayOnceAndSelectsByHostAndPassword)
{
    // Four panels make three gateways. Host and password together identify one, so kA with an
    // empty password counts once although two sheets have it, and kA with "secret" is a gateway of
    // its own.
    WSData* first = panel(1, kA);
    panel(2, kA, "", QStringLiteral("Hall")); // the same gateway on a later sheet
    panel(2, kA, "secret", QStringLiteral("Cellar"));
    WSData* b = panel(2, kB, "", QStringLiteral("Garage"));
    auto c = open();

    ASSERT_EQ(c->items().size(), 3);
    // The first entry reads as the bare host: the first panel stands for its gateway and has no
    // label, and the label "Hall" of the later duplicate is not used instead.
    const char* texts[] = {kA, "Cellar", "Garage"};
    FlexGrid* list = c->listWindow()->gatewayGrid();
    ASSERT_TRUE(list);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c->items()[i].text, texts[i]);
        // Keys count from 1 while rows count from 0, so row 0 carries ITEM_1.
        EXPECT_EQ(c->items()[i].key, QStringLiteral("ITEM_%1").arg(i + 1));
        EXPECT_EQ(list->TextMatrix(i, 0), texts[i]);
        EXPECT_EQ(list->RowData(i).toString(), c->items()[i].key);
    }
    // The grid has more rows than gateways; the spare ones are hidden, not removed.
    EXPECT_TRUE(list->isRowHidden(3));
    EXPECT_EQ(c->current().object, first);
    // Its label is empty: the caption shows it empty.
    EXPECT_EQ(caption(c.get(), 101), "");

    // The host is known but the password is not, so the current gateway is still the first.
    c->ChageWS(kB, "nope");
    EXPECT_EQ(c->current().object, first);
    c->ChageWS(kB, "");
    EXPECT_EQ(c->current().object, b);
    // A selection made in code also moves the list's current row, here to the third entry.
    EXPECT_EQ(list->Row(), 2);
    EXPECT_EQ(c->selectedText(), "Garage");

    // A click on a list row switches the gateway at the next tick.
    c->listWindow()->gridClick(1, 1);
    EXPECT_EQ(c->current().object, b);
    // The same row with 0 as the last argument does switch. Row 1 is the Cellar entry, kA with the
    // password "secret".
    c->listWindow()->gridClick(1, 0);
    EXPECT_EQ(RunMember::text(c->current(), "PwdOpen"), "secret");
    // The caption follows at the next tick, not at once.
    EXPECT_EQ(caption(c.get(), 101), "");
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c.get(), 101), "Cellar");
}

TEST_F(GatewayConsoleTest, APanelsLabelIsListedAndShownWithoutControlCharacters)
{
    // The escape character becomes a space and the bell at the end leaves nothing behind. The
    // printable "[5m" stays, which gives "Hall [5m".
    panel(1, kA, "", QStringLiteral("Hall\x1b[5m\a"));
    auto c = open();
    FlexGrid* list = c->listWindow()->gatewayGrid();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->TextMatrix(0, 0), "Hall [5m");
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c.get(), 101), "Hall [5m");
}

TEST_F(GatewayConsoleTest, ShowsTheMeasuresOfThePanelAndHidesThoseNotKnown)
{
    WSData* p = panel(1, kA, "", QStringLiteral("Hall"));
    p->TIPOmeas = QStringLiteral("Model 3");
    // Version, mask and uptime are left unknown, so rows 1105, 1107 and 1109 must be hidden below.
    p->VERFRWmeas = placeholder(885);
    p->IPmeas = QStringLiteral("IP: 192.168.1.40");
    p->MASKmeas = placeholder(879);
    p->MACmeas = QStringLiteral("MAC: 00:03:50");
    p->UPTIMEmeas = placeholder(886);
    p->IDCODEmeas = QStringLiteral("IdCode: 7");
    // Mode 0 reads "Fixed IP" and hides the univocal code in row 1112; mode 1, set further down,
    // reads "Automatic" and shows it.
    p->setAddressMode(0);
    auto c = open();
    auto* g = qobject_cast<FlexGrid*>(FindSkinControl(c.get(), 414, 0));
    ASSERT_TRUE(g);
    EXPECT_EQ(caption(c.get(), 101), "Hall");
    EXPECT_EQ(caption(c.get(), 108), p->Ora());

    struct Row
    {
        int code;
        bool hidden;
        const char* text;
    } rows[] = {
        {1104, false, "Model 3"},
        {1105, true, ""},
        {1106, false, "IP: 192.168.1.40"},
        {1107, true, ""},
        {1108, false, "MAC: 00:03:50"},
        {1109, true, ""},
        {1110, false, "IdCode: 7"},
        {1111, false, "Address type: Fixed IP"},
        {1112, true, ""},
    };
    for (const Row& k : rows) {
        const int r = rowOf(g, k.code);
        ASSERT_GE(r, 0) << k.code;
        EXPECT_EQ(g->isRowHidden(r), k.hidden) << k.code;
        // The text of a hidden row is not compared, as it may hold anything.
        if (!k.hidden) {
            EXPECT_EQ(g->TextMatrix(r, 0), k.text) << k.code;
        }
    }

    // The gateway answered and is reached by system address now.
    p->VERFRWmeas = QStringLiteral("Vers: 2.1.0");
    p->setAddressMode(1);
    p->setSystemAddress(12);
    // Changing the panel does not touch the grid; the refresh copies the values and brings the
    // hidden rows back.
    c->tmrRefresh_Timer();
    EXPECT_FALSE(g->isRowHidden(rowOf(g, 1105)));
    EXPECT_EQ(g->TextMatrix(rowOf(g, 1105), 0), "Vers: 2.1.0");
    EXPECT_EQ(g->TextMatrix(rowOf(g, 1111), 0), "Address type: Automatic");
    EXPECT_FALSE(g->isRowHidden(rowOf(g, 1112)));
    EXPECT_EQ(g->TextMatrix(rowOf(g, 1112), 0), "Univocal code: 12");

    // Stopped, the refresh does not come back.
    c->lcStop = true;
    c->tmrRefresh_Timer();
    EXPECT_FALSE(c->refreshTimer().isActive());
}

TEST_F(GatewayConsoleTest, ValuesTheGatewayReportsOutsideTheirRangesAreNotShownAsValid)
{
    WSData* p = panel(1, kA, "", QStringLiteral("Hall"));
    raiseOnline(true);
    // Valid replies come first, so that the bad ones have shown values to replace and not just
    // fields that were never filled.
    for (const char* reply : {"*#13**10*192*168*1*40##", "*#13**11*255*255*255*0##",
                              "*#13**19*3*4*5*6##", "*#13**1*06*09*05*2026##"})
        receiveMonitor(kA, reply);
    auto c = open();
    auto* g = qobject_cast<FlexGrid*>(FindSkinControl(c.get(), 414, 0));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->TextMatrix(rowOf(g, 1106), 0), "IP: 192.168.1.40");
    // After the 1 the date reply holds weekday 06, day 09, month 05 and year 2026.
    EXPECT_EQ(caption(c.get(), 109), "09/05/2026");

    // All these fields can be read as numbers, so it is their range that rules them out: an
    // address byte ends at 255, and neither an uptime nor a year is negative.
    for (const char* reply : {"*#13**10*999*999*999*999##", "*#13**11*256*256*256*256##",
                              "*#13**19*-1*-1*-1*0##", "*#13**1*06*09*05*-2026##"})
        receiveMonitor(kA, reply);
    c->tmrRefresh_Timer();
    for (int code : {1106, 1107, 1109}) {
        const int r = rowOf(g, code);
        ASSERT_GE(r, 0) << code;
        // A hidden row counts as empty text, so hiding the row and replacing its text both pass.
        const QString shown = g->isRowHidden(r) ? QString() : g->TextMatrix(r, 0);
        EXPECT_FALSE(shown.contains("999") || shown.contains("256") || shown.contains("-1"))
            << code << ": " << shown.toStdString();
    }
    // The panel itself falls back to its unknown texts, so the bad values are dropped at the
    // source and not merely left out of the window.
    EXPECT_EQ(p->IPmeas, placeholder(880));
    EXPECT_EQ(p->MASKmeas, placeholder(879));
    EXPECT_EQ(p->UPTIMEmeas, placeholder(886));
    EXPECT_EQ(caption(c.get(), 109), "--/--/----");
}

TEST_F(GatewayConsoleTest, ADayOffTheCalendarIsUnknownAndAReplyThatCannotBeReadKeepsTheValue)
{
    panel(1, kA, "", QStringLiteral("Hall"));
    registerGateway(kA, "", "Hall");
    WebServer* record = gl().glWebServers->find(kA, "");
    ASSERT_TRUE(record);
    // Both replies arrive before the console is open: the panel and the gateway record take them
    // in on their own, and the console reads them later.
    receiveMonitor(kA, "*#13**1*06*10*03*2024##");
    // The fields 2, 1 and 0 are joined with dots, so the row reads "Vers: 2.1.0" and the record
    // keeps "2.1.0".
    receiveMonitor(kA, "*#13**16*2*1*0##");
    auto c = open();
    auto* g = qobject_cast<FlexGrid*>(FindSkinControl(c.get(), 414, 0));
    ASSERT_TRUE(g);
    const int version = rowOf(g, 1105);
    ASSERT_GE(version, 0);
    auto shownVersion = [&] {
        return g->isRowHidden(version) ? QString() : g->TextMatrix(version, 0);
    };
    EXPECT_EQ(caption(c.get(), 109), "10/03/2024");
    EXPECT_EQ(shownVersion(), "Vers: 2.1.0");

    // Replies with a field that holds no number: what was shown stays.
    for (const char* reply : {"*#13**1*06*x*03*2024##", "*#13**16*2*1*x##"})
        receiveMonitor(kA, reply);
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c.get(), 109), "10/03/2024");
    EXPECT_EQ(shownVersion(), "Vers: 2.1.0");
    EXPECT_EQ(record->VERS_FRW, "2.1.0");

    // 31 February and a version of a negative number and a word: unknown,
    // neither shown nor kept for the event log.
    for (const char* reply : {"*#13**1*02*31*02*2026##", "*#13**16*999*-5*abc##"})
        receiveMonitor(kA, reply);
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c.get(), 109), "--/--/----");
    // This reply ends in a word just as 2*1*x did, yet it clears the version instead of keeping
    // it; the fields before the word make the difference.
    EXPECT_EQ(shownVersion(), QString());
    EXPECT_EQ(record->VERS_FRW, QString());
}

TEST_F(GatewayConsoleTest, UpdateNowMarksTheFirstEnabledPanelOnTheLocalNetworkOnly)
{
    // Any valid time will do as a marker. The button marks a panel by setting LastRun to null, so
    // a time that is still there means the panel was passed over.
    const QDateTime polled = QDateTime::currentDateTime();
    WSData* disabled = panel(1, kA);
    WSData* enabled = panel(2, kA);
    WSData* later = panel(3, kA);
    panel(3, kB);
    disabled->setDisabled(true);
    for (WSData* p : {disabled, enabled, later})
        p->LastRun = polled;
    auto c = open();

    // With medium 1 the button can be clicked but marks nothing.
    host_.medium = 1;
    EXPECT_TRUE(clickButton(c.get(), 42));
    EXPECT_FALSE(enabled->LastRun.isNull());

    host_.medium = 2;
    EXPECT_TRUE(clickButton(c.get(), 42));
    EXPECT_FALSE(disabled->LastRun.isNull());
    // The panels of kA are tried in sheet order: slot 1 is disabled, slot 2 is taken, and slot 3
    // keeps its time because one panel per gateway is enough.
    EXPECT_TRUE(enabled->LastRun.isNull());
    EXPECT_FALSE(later->LastRun.isNull());
    EXPECT_TRUE(c->isEnabled());

    // Every panel disabled: nothing is marked.
    enabled->setDisabled(true);
    later->setDisabled(true);
    // The click before cleared this time; without a new one the check below could not tell whether
    // the panel was marked again.
    enabled->LastRun = polled;
    EXPECT_TRUE(clickButton(c.get(), 42));
    EXPECT_FALSE(enabled->LastRun.isNull());
    EXPECT_FALSE(later->LastRun.isNull());
}

TEST_F(GatewayConsoleTest, ScrollButtonsStepOverHiddenRowsAndGiveUpAtTheEnds)
{
    // Every measure known: only row 1112 (the last) is hidden.
    WSData* p = panel(1, kA);
    // Any text other than the unknown form makes a row visible, so "x" is enough for all of these
    // measures.
    for (QString* m : {&p->TIPOmeas, &p->VERFRWmeas, &p->IPmeas, &p->MASKmeas, &p->MACmeas,
                       &p->UPTIMEmeas, &p->IDCODEmeas})
        *m = QStringLiteral("x");
    auto c = open();
    auto* g = qobject_cast<FlexGrid*>(FindSkinControl(c.get(), 414, 0));
    ASSERT_TRUE(g);
    // The default skin shows every row: no scroll buttons.
    ASSERT_TRUE(FindSkinControl(c.get(), 15, 0));
    // isVisibleTo() asks whether the button would show together with the console, so the answer
    // does not depend on the console being on screen.
    EXPECT_FALSE(FindSkinControl(c.get(), 15, 0)->isVisibleTo(c.get()));

    // Make the grid small enough to scroll.
    g->resize(g->width(), g->rowHeight(0) * 2);
    // Button 15 scrolls up and 16 down. clickButton() returns true whenever the button exists, so
    // only TopRow() tells whether the grid moved.
    EXPECT_TRUE(clickButton(c.get(), 15));
    EXPECT_EQ(g->TopRow(), 0);
    EXPECT_TRUE(clickButton(c.get(), 16));
    EXPECT_EQ(g->TopRow(), 1);
    for (int i = 0; i < 10; ++i)
        clickButton(c.get(), 16);
    // Ten more clicks are enough to reach the last possible top row; one further click must leave
    // it unchanged.
    const int end = g->TopRow();
    EXPECT_GT(end, 1);
    EXPECT_TRUE(clickButton(c.get(), 16));
    EXPECT_EQ(g->TopRow(), end);
    EXPECT_TRUE(clickButton(c.get(), 15));
    // Only the direction is checked, since a step that passes hidden rows can move the top by more
    // than one.
    EXPECT_LT(g->TopRow(), end);
}

// The gateway console with its list window slid out and the state-update
// window, drawn into one PNG. With CUSTOVAR_SCREENSHOT_DIR set (run under
// xvfb-run with QT_QPA_PLATFORM=xcb) the picture is kept there.
TEST_F(GatewayConsoleTest, GatewayWindowsScreenshot)
{
    WSData* p = panel(1, kA, "", QStringLiteral("Hall"));
    panel(1, kB, "", QStringLiteral("Garage"));
    p->TIPOmeas = QStringLiteral("Model 3");
    p->VERFRWmeas = QStringLiteral("Vers: 2.1.0");
    p->IPmeas = QStringLiteral("IP: 192.168.1.40");
    p->MASKmeas = QStringLiteral("MASK: 255.255.255.0");
    p->MACmeas = QStringLiteral("MAC: 00:03:50:A0:11:02");
    p->UPTIMEmeas = QStringLiteral("Uptime: 3d 04:12");
    p->IDCODEmeas = QStringLiteral("IdCode: 7");
    auto c = open();
    c->move(10, 10);
    c->ReposAll();
    c->listWindow()->button(23);

    gl().glWebServers = std::make_shared<WebServers>();
    for (int i = 0; i < 3; ++i) {
        WebServer& w = gl().glWebServers->Add();
        w.IP = QStringLiteral("10.0.0.%1").arg(i + 1);
        w.Etichetta = i == 1 ? QStringLiteral("Hall") : QString();
        // Three states in one list: the first gateway is off line, the second is partly updated,
        // and the third has reached both totals (5 of 5 and 4 of 4). Only the third counts as
        // done, hence "Updated 1/3" below.
        w.IsOnLine = i > 0;
        w.TotalSys2UPD = 5;
        w.SysStepUPD = i == 2 ? 5 : 2;
        w.CounterStepUPD = 4;
        w.FrameStepUPD = i == 2 ? 4 : 3;
        w.Obj4Step = 20;
        w.CurObjStep = 7;
        w.CurSysUPDstr = GetResString(1860);
    }
    auto* s = new frmStatus(nullptr);
    s->Load();
    // Called by hand, so the window has its texts before it is shown and drawn.
    s->Timer1_Timer();
    s->move(10, 380);
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));

    QImage shot(900, 640, QImage::Format_RGB32);
    shot.fill(QColor(0x8a, 0x97, 0xa6));
    QPainter painter(&shot);
    // Drawn before the console, so that the console covers it where the two overlap.
    painter.drawImage(c->listWindow()->pos(), c->listWindow()->grab().toImage());
    painter.drawImage(c->pos(), c->grab().toImage());
    painter.drawImage(QPoint(10, 380), s->grab().toImage());
    painter.end();
    EXPECT_EQ(s->lblServerOK()->text(), "Updated 1/3");
    s->close();

    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + "/gateway_windows.png"));
    }
}
