/*
 * Drives the shutter widget from both ends: mouse presses must become bus frames, and monitor
 * frames must become a state, a picture, signals, alarm events and log lines. Most tests get a
 * widget with an address and percent geometry from mover(), then call raiseOnline(true), without
 * which a press sends nothing. Sent frames are read back through sentFrames() or the driver of
 * kHost, and incoming ones go through receiveMonitor(). Mouse positions are pixels, while layout
 * rectangles and mouse signals use twips, 15 to a pixel. State codes are 1 up, 2 down, 3 unknown
 * and 4 stopped.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/Texts.h"
#include "tests/skin/SkinDemo.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "widgets/lighting/MovimentatoreZBL30.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Widgets, received frames and driver lookups share this gateway address. The status line test
// repeats it as literal text, so the two must change together.
constexpr const char* kHost = "192.168.1.35";

// Sends one number as property type 2, because a geometry value under type 1 is ignored. The
// grandparent counts too: SENSIBLE_AREA is taken as the stop area under STOP_COMMAND and ignored
// under an unknown tag.
void skinValue(MovimentatoreZBL30& w, const char* parent, const char* name, int value,
               const char* grandParent = "shutter")
{
    w.SetProp(skinProp(name, 2, QString::number(value), parent, grandParent));
}

// A stop button and areas as a skin gives them: stop button (width,
// height, left, top in percent), the open and close areas (left, top,
// width, height) and the stop area.
void skinGeometry(MovimentatoreZBL30& w, QList<int> stop, QList<int> open, QList<int> close,
                  QList<int> stopArea = {0, 0, 100, 100})
{
    // The button list and the area lists are ordered differently, so index 0 is a width for the
    // button but a left edge for an area. Two name arrays let one loop index serve both.
    const char* names[] = {"WIDTH", "HEIGHT", "LEFT", "TOP"};
    const char* areaNames[] = {"LEFT", "TOP", "WIDTH", "HEIGHT"};
    for (int i = 0; i < 4; ++i) {
        skinValue(w, "STOP_COMMAND", names[i], stop[i]);
        skinValue(w, "SENSIBLE_AREA_OPEN", areaNames[i], open[i]);
        skinValue(w, "SENSIBLE_AREA_CLOSE", areaNames[i], close[i]);
        skinValue(w, "SENSIBLE_AREA", areaNames[i], stopArea[i], "STOP_COMMAND");
    }
    // The values are laid out together here, since callers check sizes and press positions
    // straight after this call.
    w.Layout();
}

// Returns a parentless widget owned by the caller. With the default picture size of 40 pixels, the
// 25 percent stop button adds 10, which makes the widget 50 x 40. Level 3 with interface 0 gives
// frames without an extension; A and PL both 0 stand for no address.
std::unique_ptr<MovimentatoreZBL30> mover(int A, int PL, int level = 3, int iface = 0)
{
    auto w = std::make_unique<MovimentatoreZBL30>();
    w->setServerIp(kHost);
    w->setConfiguratore_A(A);
    w->setConfiguratore_PL(PL);
    w->setLivelloZBL(level);
    w->setAddInterFaceZBL(iface);
    // The stop button right of the picture, the open area above, the close
    // area below.
    skinGeometry(*w, {25, 100, 100, 0}, {0, 0, 100, 50}, {0, 50, 100, 50});
    return w;
}

// The point is relative to the widget passed in, so a position on the stop button counts from the
// button's own corner. The release is needed as well, since a click is a press followed by a
// release.
void pressAt(QWidget* w, QPoint p)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

} // namespace

class Movimentatore : public LightingTest
{
protected:
    // Hides the two-argument base version. The names must stay in the order of states 1 to 4,
    // because the base pairs them by index with the files: the stopped picture is therefore
    // pictures.fault.
    void dress(MovimentatoreZBL30& w)
    {
        LightingTest::dress(w, {"PictureSu", "PictureGiu", "PictureUnknow", "PictureStop"});
    }
};

// --- presses ------------------------------------------------------------------------

TEST_F(Movimentatore, PressesSendUpDownAndStop)
{
    // The areas meet at 50 percent of the height, which is y 20 of 40 pixels. So y 10 sends up and
    // y 30 sends down, while y 20 and x 0 lie exactly on a border and belong to no area.
    struct Case
    {
        int level, iface;
        QPoint at;   // pixels; the picture is 40 x 40, the stop button right of it
        bool onStop; // a click of the stop button
        // A null frame means that the press must send nothing.
        const char* frame;
    } cases[] = {
        {3, 0, {20, 10}, false, "*2*1*15##"},
        {3, 0, {20, 30}, false, "*2*2*15##"},
        {3, 0, {5, 35}, false, "*2*2*15##"},
        {4, 2, {20, 10}, false, "*2*1*15#4#02##"},
        {4, 2, {20, 30}, false, "*2*2*15#4#02##"},
        {3, 0, {5, 20}, true, "*2*0*15##"},
        {4, 2, {5, 20}, true, "*2*0*15#4#02##"},
        {3, 0, {20, 20}, false, nullptr}, // on the edge between the areas
        {3, 0, {0, 10}, false, nullptr},  // on the picture's edge
    };
    for (const Case& c : cases) {
        auto w = mover(1, 5, c.level, c.iface);
        raiseOnline(true);
        ASSERT_EQ(w->size(), QSize(50, 40));
        // Whatever was sent before this point must not count as a result of the press.
        clearSent();
        QSignalSpy down(w.get(), &MovimentatoreZBL30::AttMouseDown);
        QSignalSpy clicks(w.get(), &MovimentatoreZBL30::Click);
        pressAt(c.onStop ? w->stopButton() : w.get(), c.at);
        EXPECT_EQ(sentFrames(), c.frame ? QStringList({c.frame}) : QStringList())
            << c.at.x() << "," << c.at.y();
        // Reading the last sent entry needs at least one, so rows without a frame skip it.
        // Commands use queue 1, whereas state requests use queue 3.
        if (c.frame) {
            EXPECT_EQ(driverFor(kHost)->sent.last().queue, 1);
        }
        // The mouse signal is raised even for presses that hit no area and send nothing.
        EXPECT_EQ(down.size(), 1);
        // A click of the stop button is not a click of the widget.
        EXPECT_EQ(clicks.size(), c.onStop ? 0 : 1);
    }
}

// Separates the conditions that stop a press from sending: offline, no address, and no sensible
// areas. The mouse signals are still raised while offline.
TEST_F(Movimentatore, NothingIsSentOfflineOrWithoutAddress)
{
    auto w = mover(1, 5);
    QSignalSpy down(w.get(), &MovimentatoreZBL30::AttMouseDown);
    pressAt(w.get(), {20, 10});
    pressAt(w->stopButton(), {5, 20});
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_EQ(down.size(), 2);

    auto unaddressed = mover(0, 0);
    auto bare = mover(1, 5);
    // Being online from here on rules that cause out, so the silence of the next widget comes from
    // its 0/0 address.
    raiseOnline(true);
    pressAt(unaddressed.get(), {20, 10});
    pressAt(unaddressed->stopButton(), {5, 20});
    EXPECT_TRUE(sentFrames().isEmpty());

    // A skin without open and close areas: presses on the picture send
    // nothing, the stop button still works.
    skinGeometry(*bare, {25, 100, 100, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});
    // These two points sent up and down with the usual areas; areas of zero size contain no point.
    pressAt(bare.get(), {20, 10});
    pressAt(bare.get(), {20, 30});
    EXPECT_TRUE(sentFrames().isEmpty());
    pressAt(bare->stopButton(), {5, 20});
    EXPECT_EQ(sentFrames(), QStringList({"*2*0*15##"}));
}

TEST_F(Movimentatore, StopButtonOverTheCloseAreaSendsDownThenStop)
{
    auto w = mover(1, 5);
    raiseOnline(true);
    // A stop button half as large as the picture, at its left, half-way down.
    skinGeometry(*w, {50, 50, 0, 50}, {0, 0, 100, 50}, {0, 50, 100, 50});
    // Half of the 40 pixel picture is 20, and a top of 50 percent puts the button at y 20. It lies
    // inside the picture, so the widget does not grow.
    ASSERT_EQ(w->stopButton()->geometry(), QRect(0, 20, 20, 20));
    // Point 10,10 of the button is 10,30 of the widget, which is inside the close area. One press
    // therefore serves both the area and the button.
    pressAt(w->stopButton(), {10, 10});
    // The order matters: with stop as the last frame, the shutter is not left moving.
    EXPECT_EQ(sentFrames(), QStringList({"*2*2*15##", "*2*0*15##"}));
}

TEST_F(Movimentatore, StopAreaEdgesArePercentOfTheButton)
{
    auto w = mover(1, 5);
    raiseOnline(true);
    skinGeometry(*w, {25, 100, 100, 0}, {0, 0, 100, 50}, {0, 50, 100, 50}, {10, 0, 90, 100});
    // The button is 25 percent of 600 twips wide, so 150 twips or 10 pixels, and starts at the
    // picture's right edge.
    ASSERT_EQ(w->stopRect(), QRectF(600, 0, 150, 600));
    pressAt(w->stopButton(), {5, 20}); // half the button's width
    EXPECT_EQ(sentFrames(), QStringList({"*2*0*15##"}));
    // Without this the frame of the first press would still be in the list and hide the result of
    // the second.
    clearSent();
    // 95 % of the width lies beyond the area's right edge (90 %).
    QTest::mousePress(w->stopButton(), Qt::LeftButton, Qt::NoModifier, QPoint(9, 20));
    QTest::mouseRelease(w->stopButton(), Qt::LeftButton, Qt::NoModifier, QPoint(9, 20));
    EXPECT_TRUE(sentFrames().isEmpty());
}

TEST_F(Movimentatore, MouseOnTheStopButtonIsReportedInWidgetTwips)
{
    auto w = mover(1, 5);
    w->show();
    QSignalSpy moves(w.get(), &MovimentatoreZBL30::AttMouseMove);
    QSignalSpy ups(w.get(), &MovimentatoreZBL30::AttMouseUP);
    QSignalSpy downs(w.get(), &MovimentatoreZBL30::AttMouseDown);
    QTest::mousePress(w->stopButton(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 3));
    QTest::mouseMove(w->stopButton(), QPoint(4, 6));
    QTest::mouseRelease(w->stopButton(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 6));
    ASSERT_EQ(downs.size(), 1);
    // Arguments 2 and 3 are x and y. The button starts 40 pixels in, which is 600 twips, and the
    // press 2 pixels into it adds 30. The button's top is 0, so y 3 gives 45.
    EXPECT_FLOAT_EQ(downs[0][2].toFloat(), 600 + 30);
    EXPECT_FLOAT_EQ(downs[0][3].toFloat(), 45);
    // The number of move events is not fixed, so at least one is required and the last one is
    // compared.
    ASSERT_GE(moves.size(), 1);
    EXPECT_FLOAT_EQ(moves.last()[2].toFloat(), 600 + 60);
    EXPECT_FLOAT_EQ(moves.last()[3].toFloat(), 90);
    ASSERT_EQ(ups.size(), 1);
    EXPECT_FLOAT_EQ(ups[0][2].toFloat(), 660);
}

TEST_F(Movimentatore, DefaultSkinGivesTheAreasThatPressesNeed)
{
    // The skin has to be in place before LoadSkin() reads it.
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    MovimentatoreZBL30 w;
    w.setServerIp(kHost);
    w.setConfiguratore_A(1);
    w.setConfiguratore_PL(5);
    raiseOnline(true);
    w.LoadSkin();
    w.Layout();
    // No geometry is set by hand in this test, so these areas come from the loaded skin. The
    // presses below then show that they are enough to send all three commands.
    EXPECT_EQ(w.skinGeometry().open, (ShutterState::PercentArea{0, 0, 70, 50}));
    EXPECT_EQ(w.skinGeometry().close, (ShutterState::PercentArea{0, 50, 70, 50}));
    EXPECT_EQ(w.skinGeometry().stop, (ShutterState::PercentArea{0, 0, 100, 100}));
    EXPECT_EQ(w.stopPictureName(), "movimentatore_btnstop");
    pressAt(&w, {10, 10});
    pressAt(&w, {10, 30});
    pressAt(w.stopButton(), {5, 5});
    EXPECT_EQ(sentFrames(), QStringList({"*2*1*15##", "*2*2*15##", "*2*0*15##"}));
}

// --- state ------------------------------------------------------------------------------

TEST_F(Movimentatore, AutomationFramesDriveStateAndPicture)
{
    // A repeated frame raises no second change, and up followed directly by down ends as stopped,
    // not down. The first stop frame is reported although a new widget already reads state 4, as
    // the row of ignored frames shows. Address 1 reaches the whole area A 1, 0 reaches everyone
    // and #3 reaches group 3. At level 4 with interface 2, a plain 15 is not this widget's
    // address, but the general 0 still is.
    struct Case
    {
        int PL;
        int level;
        const char* frames;
        int state;
        QList<int> changes; // ChangeStato in order
    } cases[] = {
        {5, 3, "*2*1*15##", 1, {1}},
        {5, 3, "*2*2*15##", 2, {2}},
        {5, 3, "*2*1*15##*2*2*15##", 4, {1, 4}},
        {5, 3, "*2*1*15##*2*1*15##", 1, {1}},
        {5, 3, "*2*0*15##", 4, {4}},
        {5, 3, "*2*2*15##*2*0*15##", 4, {2, 4}},
        {6, 3, "*2*1*15##*2*2*16##", 2, {2}},
        {5, 3, "*2*9*15##*1*1*15##*2*1#1*15##", 4, {}},
        {5, 3, "*2*1*1##*2*0*0##", 4, {1, 4}},
        {5, 4, "*2*1*15##*2*1*0##", 1, {1}}, // the main-bus frame is skipped, the general one counts
        {5, 3, "*2*2*#3##", 2, {2}},
    };
    for (const Case& c : cases) {
        auto w = mover(1, c.PL, c.level, c.level == 4 ? 2 : 0);
        // Membership of group 3 is what makes the #3 row match.
        w->setGruppi("|1|3|");
        dress(*w);
        w->show();
        QSignalSpy changes(w.get(), &MovimentatoreZBL30::ChangeStato);
        receiveMonitor(kHost, c.frames);
        EXPECT_EQ(w->Status(), c.state) << c.frames;
        QList<int> raised;
        for (const auto& s : changes)
            raised << s[0].toInt();
        // Comparing the whole list checks the order and also that no extra change was raised.
        EXPECT_EQ(raised, c.changes) << c.frames;
        // Point 20,20 is the middle of the picture and clear of the stop button, which starts at x
        // 40.
        EXPECT_EQ(shownColour(*w, QPoint(20, 20)), pictures.colourOf(c.state)) << c.frames;
    }
}

TEST_F(Movimentatore, StateChangesWriteTheShutterStatusLine)
{
    // The log switch is global and has to be on before the frames arrive.
    gl().glActivityLog = true;
    auto w = mover(1, 15, 3, 0);
    // PL 15 needs the four-digit address. The second stop changes nothing, so three frames leave
    // two lines.
    receiveMonitor(kHost, "*2*1*0115##*2*0*0115##*2*0*0115##");
    int step = 0;
    w->VerStato("0115", step); // unknown: no line
    QFile f(activityLogPath(QDateTime::currentDateTime()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The number before the name is the command in the frame, not the state code: stop is logged
    // as 0 although the state is 4.
    EXPECT_TRUE(lines[0].endsWith("\tSHUTTER STATUS\t\t192.168.1.35\t\t1\t15\t0\t1\t\tUP\t"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("\t1\t15\t0\t0\t\tSTOP\t")) << lines[1].toStdString();
}

TEST_F(Movimentatore, StateRequestCarriesTheSequencerCounters)
{
    auto w = mover(1, 5);
    int step = 4;
    // The step is passed by reference and raised before the tag is built, so 4 becomes 5 in both.
    // The request makes the state unknown until an answer arrives, and it goes out although this
    // test never calls raiseOnline().
    w->VerStato("15", step, 7, true);
    EXPECT_EQ(step, 5);
    EXPECT_EQ(w->Status(), 3);
    ASSERT_NE(driverFor(kHost), nullptr);
    EXPECT_EQ(driverFor(kHost)->sent.last().text, "*#2*15##");
    EXPECT_EQ(driverFor(kHost)->sent.last().queue, 3);
    EXPECT_EQ(driverFor(kHost)->sent.last().tag, "PP,5,7");
    clearSent();
    // A call by name with just the address also works; its counters then appear as 1 and 0.
    ASSERT_TRUE(QMetaObject::invokeMethod(w.get(), "VerStato", Q_ARG(QString, "15")));
    EXPECT_EQ(driverFor(kHost)->sent.last().tag, "PP,1,0");
    clearSent();
    // With false as the last argument the call sends no request.
    w->VerStato("15", step, 7, false);
    EXPECT_TRUE(sentFrames().isEmpty());
}

// Follows one widget through opening, replacing and closing alarms. In the signal, argument 3 is
// -1 for opening and 0 for closing, and argument 4 is the event code. A closing code is the
// opening code plus 10, such as 53 and 63 for up.
TEST_F(Movimentatore, AlarmsOfTheMasterFollowTheStates)
{
    auto w = mover(1, 15, 3, 0);
    w->setAllarmSU(true);
    // The value -1 makes this widget the one that reports alarms for its address.
    w->IsMasterAllarm = -1;
    raiseOnline(true);
    QSignalSpy alarms(w.get(), &MovimentatoreZBL30::RaiseAllarm);
    receiveMonitor(kHost, "*2*1*0115##");
    ASSERT_EQ(alarms.size(), 1);
    EXPECT_EQ(alarms[0][3].toInt(), -1);
    EXPECT_EQ(alarms[0][4].toInt(), 53);
    // The address in the event has no padding, unlike the 0115 in the frame.
    EXPECT_EQ(alarms[0][5].toString(), "115");
    EXPECT_EQ(alarms[0][6].toString(), GetResString(872));
    EXPECT_TRUE(w->IsAllarmed());

    w->setAllarmSTOP(true);
    receiveMonitor(kHost, "*2*0*0115##");
    // One stop frame raises two events in a fixed order: first 63 closes the up alarm, then 55
    // opens the stop alarm.
    ASSERT_EQ(alarms.size(), 3);
    EXPECT_EQ(alarms[1][3].toInt(), 0);
    EXPECT_EQ(alarms[1][4].toInt(), 63);
    EXPECT_EQ(alarms[1][6].toString(), GetResString(875));
    EXPECT_EQ(alarms[2][3].toInt(), -1);
    EXPECT_EQ(alarms[2][4].toInt(), 55);

    // The failed alarm the alarm flasher opened closes with the next real state.
    w->setAllarmGUASTO(true);
    w->setAllarmSTOP(false);
    // Set by hand in place of the flasher. It replaces the stop alarm's 55, so the next closing
    // event must be 62.
    w->ALLARM_IN_ACTION = 52;
    int step = 0;
    w->VerStato("0115", step, 0, false); // unknown keeps it open
    EXPECT_EQ(alarms.size(), 3);
    receiveMonitor(kHost, "*2*2*0115##");
    // The alarm for down is not enabled, so this frame closes the old alarm without opening a new
    // one.
    ASSERT_EQ(alarms.size(), 4);
    EXPECT_EQ(alarms[3][4].toInt(), 62);
    EXPECT_FALSE(w->IsAllarmed());

    // Another widget reports for the address: no events.
    auto other = mover(1, 15, 3, 0);
    other->setAllarmSU(true);
    other->IsMasterAllarm = 1;
    QSignalSpy otherAlarms(other.get(), &MovimentatoreZBL30::RaiseAllarm);
    receiveMonitor(kHost, "*2*1*0115##");
    // The state still follows the frames; just the alarm events are held back.
    EXPECT_EQ(other->Status(), 1);
    EXPECT_TRUE(otherAlarms.isEmpty());
}

TEST_F(Movimentatore, OfflineForgetsTheAlarmAndStops)
{
    gl().glActivityLog = true;
    auto w = mover(1, 5);
    dress(*w);
    w->show();
    w->setAllarmSU(true);
    w->IsMasterAllarm = -1;
    raiseOnline(true);
    receiveMonitor(kHost, "*2*1*15##");
    ASSERT_EQ(w->ALLARM_IN_ACTION, 53);
    const QString log = activityLogPath(QDateTime::currentDateTime());
    // The size is taken before going offline because a status line for the forced stop would make
    // the file longer.
    const qint64 logSize = QFileInfo(log).size();
    QSignalSpy alarms(w.get(), &MovimentatoreZBL30::RaiseAllarm);
    raiseOnline(false);
    EXPECT_EQ(w->Status(), 4);
    EXPECT_EQ(w->ALLARM_IN_ACTION, 0);
    EXPECT_FALSE(w->IsAllarmed());
    // The alarm is dropped without a closing event, in contrast to a stop frame from the bus.
    EXPECT_TRUE(alarms.isEmpty());
    EXPECT_EQ(QFileInfo(log).size(), logSize);
    EXPECT_EQ(shownColour(*w, QPoint(20, 20)), pictures.colourOf(4));

    // Its gateway going offline makes it unknown; another password does not.
    emit link()->UpdWSStato(0, kHost, "x", 0);
    EXPECT_EQ(w->Status(), 4);
    emit link()->UpdWSStato(0, kHost, "", 0);
    EXPECT_EQ(w->Status(), 3);
}

// --- properties, store and layout ----------------------------------------------------------

TEST_F(Movimentatore, StoreKeepsEveryKeyWithItsDefault)
{
    // Defaults are not written to the store, so a fresh widget leaves it empty. Reading an empty
    // store must in turn give the same defaults, or a saved widget would come back changed.
    MovimentatoreZBL30 fresh;
    fresh.InitProperties();
    PropertyBag empty;
    fresh.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty()) << empty.keys().join(",").toStdString();

    MovimentatoreZBL30 restored;
    restored.ReadProperties(PropertyBag());
    expectMembers(restored,
                  {{"Configuratore_A", 0},
                   {"Configuratore_PL", 0},
                   {"Configuratore_G1", 0},
                   {"Configuratore_G2", 0},
                   {"Configuratore_G3", 0},
                   {"Configuratore_M", 0},
                   {"Gruppi", ""},
                   {"AllarmGIU", false},
                   {"AllarmSU", false},
                   {"AllarmGUASTO", false},
                   {"AllarmSTOP", false},
                   {"IsAllarmed", false},
                   {"Azionabile", true},
                   {"TipoIMM", 1},
                   {"AutoSize", true},
                   {"ServerIp", "127.0.0.1"},
                   {"PortIp", "20000"},
                   {"PwdOpen", ""},
                   {"MaskColor", 0xC0C0C0u},
                   {"MonoDirezionale", false},
                   {"TagString", ""},
                   {"StopTooltip", ""},
                   {"ID_EVENTO", ""},
                   {"LivelloZBL", 3},
                   {"AddInterFaceZBL", 0},
                   {"InvisibleRunTime", false},
                   {"AddressMode", 0},
                   {"SystemAddress", 1},
                   {"Status", 4}},
                  true);

    // A value equal to its default would be left out on writing and fail the size check, so a new
    // key needs a non-default text here. Booleans are stored as -1 and 0. The level and interface
    // use the keys LIVELLO and ADDINTERFACCIA, which differ from their member names.
    const StoreKeys keys = {
        {"Version", "9.9"},        {"Configuratore_A", "4"},   {"Configuratore_PL", "12"},
        {"Configuratore_G1", "1"}, {"Configuratore_G2", "2"},  {"Configuratore_G3", "3"},
        {"Configuratore_M", "1"},  {"Gruppi", "|3|7|"},        {"AllarmGIU", "-1"},
        {"AllarmSU", "-1"},        {"AllarmGUASTO", "-1"},     {"AllarmSTOP", "-1"},
        {"IsAllarmed", "-1"},      {"Azionabile", "0"},        {"TipoIMM", "2"},
        {"AutoSize", "0"},         {"ServerIp", "a.b.c.d"},    {"PortIp", "x"},
        {"PwdOpen", "12345"},      {"MaskColor", "255"},       {"MonoDirezionale", "-1"},
        {"TagString", "bedroom"},  {"StopTooltip", "Stop it"}, {"ID_EVENTO", "{ID}"},
        {"LIVELLO", "4"},          {"ADDINTERFACCIA", "2"},    {"InvisibleRunTime", "-1"},
        {"AddressMode", "1"},      {"SystemAddress", "7"},
    };
    MovimentatoreZBL30 w;
    expectRoundTrip(w, keys);
    // The restored tooltip is the stop button's and survives being read.
    EXPECT_EQ(w.StopTooltip(), "Stop it");
    EXPECT_EQ(w.stopButton()->toolTip(), "Stop it");
    // Laid out at the stored size, not operable: the picture is the widget.
    EXPECT_EQ(w.size(), QSize(60, 60));
    // The widget is not shown in this test, so isVisible() would be false in either case.
    // isVisibleTo() tells whether the button itself was hidden.
    EXPECT_FALSE(w.stopButton()->isVisibleTo(&w));
    // Picture files are not in the store.
    EXPECT_EQ(w.PictureSu(), "");
}

TEST_F(Movimentatore, SkinValuesNeedTheirType)
{
    MovimentatoreZBL30 w;
    // Tags and names are given in lower case here and in upper case elsewhere; both must match.
    w.SetProp(skinProp("width", 2, "30", "stop_command", "shutter"));
    EXPECT_EQ(w.skinGeometry().SW, 30);
    w.SetProp(skinProp("width", 1, "40", "stop_command", "shutter"));
    EXPECT_EQ(w.skinGeometry().SW, 30);
    w.SetProp(skinProp("width", 2, "45", "sensible_area", "stop_command"));
    EXPECT_EQ(w.skinGeometry().stop.width, 45);
    w.SetProp(skinProp("width", 2, "55", "sensible_area", "other"));
    EXPECT_EQ(w.skinGeometry().stop.width, 45);
    // The stop area's width and the button's own width share a property name, so this makes sure
    // that the tags kept them apart.
    EXPECT_EQ(w.skinGeometry().SW, 30);
    w.SetProp(skinProp("LEFT", 2, "12.5", "SENSIBLE_AREA_OPEN", "shutter"));
    EXPECT_EQ(w.skinGeometry().open.left, 12); // halves to even
    w.SetProp(skinProp("TOP", 2, "13.5", "SENSIBLE_AREA_CLOSE", "shutter"));
    EXPECT_EQ(w.skinGeometry().close.top, 14);
    // Picture names are text and use type 1; the name up belongs to state 1.
    w.SetProp(skinProp("up", 1, "blind_up", "status_img", "shutter"));
    EXPECT_EQ(w.skinPictureName(1), "blind_up");
    w.SetProp(skinProp("PICTURE", 1, "blind_stop", "STOP_COMMAND", "shutter"));
    EXPECT_EQ(w.stopPictureName(), "blind_stop");
    // Created after the earlier values so that just the colour's change is counted.
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    w.SetProp(skinProp("TRANSPARENT_COLOR", 4, "16711935", "shutter", ""));
    EXPECT_EQ(w.MaskColor(), 16711935u);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toString(), "MaskColor");
}

TEST_F(Movimentatore, LayoutAtEveryPictureSize)
{
    struct Case
    {
        int TipoIMM;
        bool operable;
        QSize given;
        QList<int> stop; // width, height, left, top
        QSize size;
        QRectF picture;
        QRect button;
    } cases[] = {
        {1, false, {}, {25, 100, 100, 0}, {40, 40}, {0, 0, 600, 600}, {}},
        {1, true, {}, {25, 100, 100, 0}, {50, 40}, {0, 0, 600, 600}, {40, 0, 10, 40}},
        {2, true, {}, {30, 30, -30, 35}, {78, 60}, {270, 0, 900, 900}, {0, 21, 18, 18}},
        {3, true, {}, {0, 0, 0, 0}, {80, 80}, {0, 0, 1200, 1200}, {0, 0, 0, 0}},
        {4, true, {80, 60}, {50, 100, 100, 0}, {80, 60}, {0, 0, 800, 900}, {53, 0, 27, 60}},
        {4, false, {80, 60}, {50, 100, 100, 0}, {80, 60}, {0, 0, 1200, 900}, {}},
        {9, true, {80, 60}, {25, 100, 100, 0}, {0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        MovimentatoreZBL30 w;
        w.setAzionabile(c.operable);
        skinGeometry(w, c.stop, {0, 0, 100, 50}, {0, 50, 100, 50});
        // A default QSize is invalid and means that no size is given. The resize has to follow
        // skinGeometry(), whose layout at fixed size 1 would overwrite it, and precede
        // setTipoIMM(), which keeps the current size for type 4.
        if (c.given.isValid())
            w.resize(c.given);
        w.setTipoIMM(c.TipoIMM);
        // No Layout() call is made in between, so setTipoIMM() has to lay the widget out itself.
        EXPECT_EQ(w.size(), c.size) << c.TipoIMM;
        EXPECT_EQ(w.pictureRect(), c.picture) << c.TipoIMM;
        EXPECT_EQ(w.stopButton()->isVisibleTo(&w), c.operable) << c.TipoIMM;
        if (c.operable) {
            EXPECT_EQ(w.stopButton()->geometry(), c.button) << c.TipoIMM;
        }
    }

    // Not operable: the stop button goes and the picture takes the widget.
    MovimentatoreZBL30 w;
    skinGeometry(w, {25, 100, 100, 0}, {0, 0, 100, 50}, {0, 50, 100, 50});
    ASSERT_EQ(w.size(), QSize(50, 40));
    // Switching operability also has to lay out at once: the 10 pixels of the button disappear
    // from the width.
    w.setAzionabile(false);
    EXPECT_EQ(w.size(), QSize(40, 40));
    EXPECT_EQ(w.pictureRect(), QRectF(0, 0, 600, 600));
}

TEST_F(Movimentatore, StopButtonPictureIsDrawnOnlyWhenOperable)
{
    auto w = mover(1, 5);
    dress(*w);
    w->setPictureACTStop(pictures.on);
    w->show();
    // x 45 lies in the stop button, which covers 40 to 49. Its file has the colour of state 1, so
    // it cannot be mistaken for the stopped picture beside it.
    EXPECT_EQ(shownColour(*w, QPoint(45, 20)), pictures.colourOf(1));
    EXPECT_EQ(shownColour(*w, QPoint(20, 20)), pictures.colourOf(4));
    // A state file that cannot be loaded keeps the look.
    w->setPictureSu(path("missing.gif"));
    raiseOnline(true);
    receiveMonitor(kHost, "*2*1*15##");
    // The state moves on although its picture file is missing; what stays is the picture of state
    // 4.
    EXPECT_EQ(w->Status(), 1);
    EXPECT_EQ(shownColour(*w, QPoint(20, 20)), pictures.colourOf(4));
    // Not operable: no stop picture, the state picture fills the widget.
    w->setAzionabile(false);
    EXPECT_EQ(w->size(), QSize(40, 40));
}

// Movers showing the same picture files share what is made of them; a file
// changed in place is shown at the next layout, and each mask colour cuts
// its own see-through part.
TEST_F(Movimentatore, AChangedPictureFileIsShownAndEachMaskColourCutsItsOwnPart)
{
    auto first = mover(1, 5);
    dress(*first);
    first->show();
    ASSERT_EQ(shownColour(*first, QPoint(20, 30)), pictures.colourOf(4));

    // The shown state's file rewritten: its upper half in magenta.
    const QColor painted(90, 60, 200);
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(painted);
    // The upper 8 of 16 rows become magenta. Scaled to 40 pixels that is the upper 20, so y 5
    // tests the magenta part and y 30 the painted part.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            img.setPixelColor(x, y, QColor(255, 0, 255));
    // This overwrites the file of state 4, the state both widgets show without having received a
    // frame.
    ASSERT_TRUE(img.save(pictures.fault));

    // Built after the rewrite from the same path, so it must not get the picture already made for
    // the first widget.
    auto second = mover(1, 5);
    second->setMaskColor(0xFF00FF);
    dress(*second);
    second->show();
    EXPECT_EQ(shownColour(*second, QPoint(20, 30)), painted);
    // The widget's mask leaves out the parts that match its mask colour.
    EXPECT_FALSE(second->mask().contains(QPoint(20, 5)));
    EXPECT_TRUE(second->mask().contains(QPoint(20, 30)));

    // The first widget picks up the new file here, without its picture property being set again.
    first->Layout();
    EXPECT_EQ(shownColour(*first, QPoint(20, 30)), painted);
    EXPECT_TRUE(first->mask().contains(QPoint(20, 5))); // its mask colour is another
}
