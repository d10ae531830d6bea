/*
 * Drives the light and presence sensor from outside and reads it back through its getters and
 * child labels. Monitor texts and gateway notices go in by host and password, the widget keeps
 * what fits its address and kind, and its status, colours and lux text follow. State requests go
 * the other way and are read from a fake driver. Further tests cover the property bag, the skin
 * entries and the drawn pixels.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "tests/skin/SkinDemo.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "buslink/RunSheets.h"
#include "platform/PropertyBag.h"
#include "skin/SkinLabel.h"
#include "widgets/devices/AlarmIcon.h"
#include "widgets/sensor/Luxmetro.h"

#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

namespace {

constexpr const char* kHost = "192.168.1.60";
const QColor kGrey(192, 192, 192), kRed(255, 0, 0), kGreen(0, 255, 0);

// The four bars as letters: G green, . grey.
QString bars(const Luxmetro& w)
{
    QString s;
    // Only the exact green gives a G. Any other colour reads as a dot, so a dot alone does not
    // prove that the bar is grey.
    for (int i = 0; i < 4; ++i)
        s += w.levelColour(i) == kGreen ? QLatin1Char('G') : QLatin1Char('.');
    return s;
}

} // namespace

class LuxSensor : public WidgetTest
{
protected:
    // The default A 1 and PL 5 form the 15 in the frames below, and host and password must equal
    // those given to receiveMonitor, or the text is ignored. The caller owns the widget, which has
    // no parent. Going online is left to the test.
    std::unique_ptr<Luxmetro> sensor(bool lux, bool presence, int A = 1, int PL = 5)
    {
        auto w = std::make_unique<Luxmetro>();
        w->setServerIp(kHost);
        w->setPwdOpen("pw");
        w->setConfiguratore_A(A);
        w->setConfiguratore_PL(PL);
        w->setShowLux(lux);
        w->setShowPresence(presence);
        return w;
    }
};

TEST_F(LuxSensor, StateRequestsByNameAsTheSequencerCallsThem)
{
    auto w = sensor(true, true);
    raiseOnline(true);
    // Drops whatever was sent up to here, so that the list below holds the frames of this one
    // call.
    clearSent();
    bool send = true;
    int step = 7, object = 3;
    // The step is written back through the argument list, so it has to be a variable. It grows by
    // one for each request: 7 becomes 8, 9 and 10, and each tag carries its own step followed by
    // the object number.
    ASSERT_TRUE(RunMember::call(w.get(), "VerStato", {send, step, object}));
    EXPECT_EQ(step, 10);
    EXPECT_EQ(w->Status(), 2);
    EXPECT_EQ(w->luxText(), "?\nLUX");
    ASSERT_NE(driverFor(kHost, "pw"), nullptr);
    QStringList got;
    for (const FakeDriver::Sent& s : driverFor(kHost, "pw")->sent) {
        EXPECT_EQ(s.queue, 3);
        got << s.text + QLatin1Char(' ') + s.tag;
    }
    EXPECT_EQ(got, (QStringList{"*#1*15*5## ILL,8,3", "*#1*15*7## ILL,9,3", "*#1*15*6## ILL,10,3"}));

    // The reset of a gateway's objects and a twin only show the state unknown.
    struct Case
    {
        const char* name;
        bool send;
        int master;
    } cases[] = {{"reset", false, -1}, {"twin", true, 1}};
    for (const Case& c : cases) {
        // A value is shown first, so that the unknown state and the question mark below are a real
        // change and not left over from the previous call.
        receiveMonitor(kHost, "*#1*15*6*350##", "pw");
        clearSent();
        w->IsMasterAllarm = c.master;
        bool flag = c.send;
        int st = 0, obj = 0;
        // The reset form passes the flag alone, while the sequencer form also passes step and
        // object. In the twin case the step must stay 0, because no request is sent.
        ASSERT_TRUE(c.send ? RunMember::call(w.get(), "VerStato", {flag, st, obj})
                           : RunMember::call(w.get(), "VerStato", {flag}));
        EXPECT_EQ(w->Status(), 2) << c.name;
        EXPECT_EQ(w->luxText(), "?\nLUX") << c.name;
        EXPECT_EQ(st, 0) << c.name;
        EXPECT_TRUE(sentFrames().isEmpty()) << c.name;
    }
}

TEST_F(LuxSensor, PresenceIsHeldAQuarterLongerThanTheHoldTime)
{
    struct Case
    {
        bool lux;
        // When presence ends, a sensor that also shows light stays in state 1, while a
        // presence-only one falls back to 0.
        int statusAfterReset;
    } cases[] = {{true, 1}, {false, 0}};
    for (const Case& c : cases) {
        auto w = sensor(c.lux, true);
        raiseOnline(true);
        receiveMonitor(kHost, "*1*34*15##", "pw");
        EXPECT_EQ(w->presenceColour(), kRed) << c.lux;
        EXPECT_EQ(w->Status(), 1);
        EXPECT_TRUE(w->resetTimer()->isActive());
        // The ticks get times computed from the widget's own time stamp, so the test neither waits
        // nor depends on the clock. With the default hold time the mark survives 5 seconds and
        // goes at 6, and the timer stops with it.
        const QDateTime t0 = w->lastPresence();
        ASSERT_TRUE(t0.isValid());

        w->resetTick(t0.addSecs(5));
        EXPECT_EQ(w->presenceColour(), kRed);
        w->resetTick(t0.addSecs(6));
        EXPECT_EQ(w->presenceColour(), kGrey);
        EXPECT_FALSE(w->resetTimer()->isActive());
        EXPECT_EQ(w->Status(), c.statusAfterReset) << c.lux;
    }

    // A new hold time moves the reset: 90 seconds give 112.
    auto w = sensor(false, true);
    // One minute and 30 seconds make 90. A quarter more is 112.5, cut to 112, so second 111 still
    // holds and 112 resets. Both frames arrive in one text and both are applied.
    receiveMonitor(kHost, "*#1*15*7*0*1*30##*1*34*15##", "pw");
    EXPECT_EQ(w->presenceHoldTime(), 90);
    w->resetTick(w->lastPresence().addSecs(111));
    EXPECT_EQ(w->presenceColour(), kRed);
    w->resetTick(w->lastPresence().addSecs(112));
    EXPECT_EQ(w->presenceColour(), kGrey);
}

TEST_F(LuxSensor, LightLevelAndSensitivityByKind)
{
    // The kind decides what a frame may change. A light value counts only with the light flag, a
    // sensitivity only with the presence flag, and a sensitivity n lights n + 1 bars: 2 gives
    // "GGG.". A presence-only sensor colours its bars but stays in state 0.
    struct Case
    {
        bool lux, presence;
        const char* text;
        const char* luxText;
        const char* bars;
        int status;
    } cases[] = {
        {true, true, "*#1*15*6*350##", "350\nLUX", "....", 1},
        {false, true, "*#1*15*6*350##", "?\nLUX", "....", 0},
        {true, true, "*#1*15*5*2##", "?\nLUX", "GGG.", 1},
        {false, true, "*#1*15*5*0##", "?\nLUX", "G...", 0},
        {true, false, "*#1*15*5*3##", "?\nLUX", "....", 0},
        {true, true, "*#1*16*6*350##", "?\nLUX", "....", 0},               // another point
        {true, true, "*#1*15*6*350##*#1*15*5*1##", "350\nLUX", "GG..", 1}, // both in one text
    };
    for (const Case& c : cases) {
        auto w = sensor(c.lux, c.presence);
        raiseOnline(true);
        receiveMonitor(kHost, c.text, "pw");
        EXPECT_EQ(w->luxText(), c.luxText) << c.text;
        EXPECT_EQ(bars(*w), c.bars) << c.text;
        EXPECT_EQ(w->Status(), c.status) << c.text;
    }

    // Another gateway's text changes nothing.
    auto w = sensor(true, true);
    // Address and password are right here and only the host differs, so the host alone must be
    // enough to refuse the text.
    receiveMonitor("192.168.1.61", "*#1*15*6*350##", "pw");
    EXPECT_EQ(w->luxText(), "?\nLUX");
}

TEST_F(LuxSensor, LinkDownAndGatewayOffline)
{
    auto w = sensor(true, true);
    raiseOnline(true);
    receiveMonitor(kHost, "*#1*15*6*350##*1*34*15##*#1*15*5*3##", "pw");
    ASSERT_EQ(w->shownBackColour(), DeviceFrame::Green);

    // The gateway goes offline: unknown, red, the value forgotten, no reset.
    link()->UpdWSStato(0, kHost, "pw", 0);
    EXPECT_EQ(w->Status(), 2);
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Red);
    EXPECT_EQ(w->luxText(), "?\nLUX");
    EXPECT_FALSE(w->resetTimer()->isActive());
    EXPECT_EQ(bars(*w), "....");     // the skin picture of state 2 clears the marks
    EXPECT_EQ(w->presenceColour(), kGrey);

    // Another gateway's notice, or one coming online, changes nothing.
    receiveMonitor(kHost, "*#1*15*6*20##", "pw");
    // The same host with another password counts as another gateway. The last argument is 0 for
    // offline and 1 for online; the online notice leaves state 1 standing.
    link()->UpdWSStato(0, kHost, "other", 0);
    link()->UpdWSStato(0, kHost, "pw", 1);
    EXPECT_EQ(w->Status(), 1);

    // Losing the whole link is not the same as one gateway going offline: the state becomes 0 with
    // a silver back, not 2 with a red one. The value is forgotten in both cases.
    raiseOnline(false);
    EXPECT_EQ(w->Status(), 0);
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Silver);
    EXPECT_EQ(w->luxText(), "?\nLUX");
}

TEST_F(LuxSensor, StoreReadsAndWritesItsKeys)
{
    // A saved widget without the kind keys is a light and presence sensor.
    {
        Luxmetro w;
        PropertyBag empty;
        // Reading an empty bag and calling InitProperties give different kinds: the first turns
        // both readings on, the second leaves light off. Changing the read default would alter
        // saved sheets that lack these keys.
        w.ReadProperties(empty);
        EXPECT_TRUE(w.ShowLux());
        EXPECT_TRUE(w.ShowPresence());
        EXPECT_EQ(w.ServerIp(), "127.0.0.1");
        EXPECT_EQ(w.LivelloZBL(), 3);
        EXPECT_EQ(w.Etichetta(), "Lux");
        EXPECT_EQ(w.SensorMode(), 1);
    }
    // A new one that nobody configures shows presence only.
    {
        Luxmetro w;
        w.InitProperties();
        EXPECT_FALSE(w.ShowLux());
        EXPECT_TRUE(w.ShowPresence());
    }

    Luxmetro w;
    PropertyBag bag;
    bag.set("ServerIP", "10.0.0.999"); // as stored: no address check
    bag.set("LivelloZBL", "4");
    bag.set("AddInterFaceZBL", "2");
    bag.set("Configuratore_A", "1");
    bag.set("Configuratore_PL", "5");
    bag.set("Configuratore_G2", "7");
    bag.set("Gruppi", "|3|7|");
    bag.set("SensorMode", "2");
    bag.set("ShowLux", "0");
    bag.set("TagString", "hall");
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    w.ReadProperties(bag);
    // Loading must stay silent: the values below have changed, yet no PropertyChanged was emitted.
    // The setters further down do emit it.
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(w.ServerIp(), "10.0.0.999");
    EXPECT_EQ(w.Configuratore_G2(), 7);
    EXPECT_EQ(w.SensorMode(), 2);
    EXPECT_FALSE(w.ShowLux());
    EXPECT_EQ(w.luxLabel()->toolTip(), "hall");

    PropertyBag written;
    w.WriteProperties(written);
    // The writer leaves out what still has its default, such as ShowPresence, which is true here.
    // The order is the writer's own: TagString was set last but comes before SensorMode.
    EXPECT_EQ(written.keys(), (QStringList{"ServerIP", "LivelloZBL", "AddInterFaceZBL", "Configuratore_A",
                                           "Configuratore_PL", "Configuratore_G2", "Gruppi", "TagString",
                                           "SensorMode", "ShowLux"}));
    for (const QString& k : written.keys())
        EXPECT_EQ(written.read(k), bag.read(k)) << k.toStdString();

    // The lets notify under their own names; the font never gets keys of its own.
    changed.clear();
    // Negating the current value makes this a real change whatever the default font is.
    w.setFontBold(!w.FontBold());
    w.setGruppi("|1|");
    w.setShowPresence(false);
    QStringList names;
    for (const auto& args : changed)
        names << args[0].toString();
    EXPECT_EQ(names, (QStringList{"FontBold", "Gruppi", "ShowPresence"}));
    PropertyBag again;
    w.WriteProperties(again);
    EXPECT_FALSE(again.keys().contains("FontBold"));
    EXPECT_TRUE(again.keys().contains("Font"));
}

TEST_F(LuxSensor, SkinAndLayoutByKind)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    Luxmetro w;
    PropertyBag bag;
    bag.set("TipoIMM", "2");
    w.ReadProperties(bag);
    EXPECT_EQ(w.MaskColor(), 16711935u);
    EXPECT_EQ(w.size(), QSize(60, 60));
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinUnknown), "luxpres_unknown");
    // Bars of 1 to 4 units on one base line, the circle on the tallest bar.
    const QRect expected[] = {{5, 52, 6, 4}, {10, 48, 6, 8}, {15, 44, 6, 12}, {20, 40, 6, 16}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w.levelMark(i)->geometry(), expected[i]) << i;
        // The widget is never shown, so isVisible would be false for every child. isVisibleTo
        // tells whether the child would appear together with its parent.
        EXPECT_TRUE(w.levelMark(i)->isVisibleTo(&w));
    }
    EXPECT_EQ(w.presenceMark()->geometry(), QRect(39, 42, 12, 12));
    // The skin's point (50 %, 50 %) is the label's centre.
    const QPoint centre = w.luxLabel()->geometry().center();
    // QRect::center works in whole pixels and rounds down for even sizes, so one pixel of
    // tolerance is needed.
    EXPECT_NEAR(centre.x(), 30, 1);
    EXPECT_NEAR(centre.y(), 30, 1);
    EXPECT_TRUE(w.luxLabel()->isVisibleTo(&w));

    // Light only: its own node; the presence marks go.
    w.setShowPresence(false);
    // The two flags choose the skin node and with it the start of the picture name: both give
    // luxpres, light alone lux, presence alone presence, and neither an empty name.
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinOn), "lux_on");
    EXPECT_FALSE(w.presenceMark()->isVisibleTo(&w));
    EXPECT_FALSE(w.levelMark(3)->isVisibleTo(&w));
    // Neither: no node, so nothing of the last node stays (as a sensor
    // made without a node, or opened again, shows it); the label goes too.
    w.setShowLux(false);
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinOn), "");
    EXPECT_FALSE(w.luxLabel()->isVisibleTo(&w));
    // Presence only: the label stays hidden whatever it shows.
    w.setShowPresence(true);
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinOn), "presence_on");
    EXPECT_FALSE(w.luxLabel()->isVisibleTo(&w));
    EXPECT_TRUE(w.presenceMark()->isVisibleTo(&w));
}

// The light level reads the same whatever the picture behind it: the value
// and the rim around its strokes do not change between a black and a white
// state picture, at every size of the default skin's light sensors, and the
// label lies inside the widget.
TEST_F(LuxSensor, TheLightLevelReadsAlikeOverAnyPictureAndStaysInsideTheWidget)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    const QString black = path("black.png"), white = path("white.png");
    for (const auto& [file, colour] : {std::pair{black, Qt::black}, std::pair{white, Qt::white}}) {
        QImage img(80, 80, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(file));
    }
    // Two kinds by three sizes make six runs, and the trace names the run in a failure message.
    for (bool presence : {true, false})
        for (int size = 1; size <= 3; ++size) {
            SCOPED_TRACE(testing::Message() << "presence " << presence << " size " << size);
            auto w = sensor(true, presence);
            PropertyBag bag;
            bag.set("TipoIMM", QString::number(size));
            bag.set("ShowPresence", PropertyBag::boolText(presence));
            w->ReadProperties(bag);
            w->setServerIp(kHost);
            w->setPwdOpen("pw");
            w->setConfiguratore_A(1);
            w->setConfiguratore_PL(5);
            raiseOnline(true);
            receiveMonitor(kHost, "*#1*15*6*1350##", "pw");
            // The pictures swapped below are those of the on state, so they are drawn only while
            // the status is 1. In another state both grabs would look alike and prove nothing.
            ASSERT_EQ(w->Status(), 1);
            const QRect label = w->luxLabel()->geometry();
            EXPECT_TRUE(w->rect().contains(label)) << "the whole value and its unit";
            w->setPictureOn(black);
            // The loops below use widget coordinates as pixel coordinates, which holds for a
            // device pixel ratio of 1.
            const QImage onBlack = w->grab().toImage();
            w->setPictureOn(white);
            const QImage onWhite = w->grab().toImage();
            // The strokes of the value: pixels of about the text's own colour.
            const QColor text = w->luxLabel()->palette().color(QPalette::WindowText);
            // The sum of the three channel differences, from 0 for equal colours to 765 between
            // black and white.
            auto distance = [](const QColor& a, const QColor& b) {
                return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) +
                       qAbs(a.blue() - b.blue());
            };
            // The marks beside the picture have strokes of their own.
            QRegion marks;
            for (QWidget* m :
                 {static_cast<QWidget*>(w->presenceMark()), static_cast<QWidget*>(w->levelMark(0)),
                  static_cast<QWidget*>(w->levelMark(1)), static_cast<QWidget*>(w->levelMark(2)),
                  static_cast<QWidget*>(w->levelMark(3))})
                if (m->isVisibleTo(w.get()))
                    marks += m->geometry().adjusted(-1, -1, 1, 1);
            int ink = 0, changed = 0;
            // Leaving out the widget's outermost pixels keeps every neighbour at plus or minus 1
            // inside the grabbed images.
            const QRect inside = label.intersected(w->rect().adjusted(1, 1, -1, -1));
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    // Strokes are searched on the white grab only. A pixel more than 60 away from
                    // the text colour, or one within a pixel of a visible mark, is no stroke of
                    // the value.
                    if (distance(onWhite.pixelColor(x, y), text) > 60 || marks.contains({x, y}))
                        continue;
                    ++ink;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            // The 3 by 3 block covers the stroke and its rim. A rim pixel next to
                            // several strokes is counted several times, which does no harm because
                            // the expected count is 0. A difference of 30 in each channel sums to
                            // 90 and still passes.
                            if (distance(onBlack.pixelColor(x + dx, y + dy),
                                         onWhite.pixelColor(x + dx, y + dy)) > 90) {
                                ++changed;
                            }
                        }
                }
            // Without enough stroke pixels the next check would pass on nothing, for example with
            // an empty label.
            EXPECT_GT(ink, 20);
            EXPECT_EQ(changed, 0) << "of " << ink << " pixels of the value";
        }
}

TEST_F(LuxSensor, SkinEntriesNeedTheirTypeCode)
{
    struct Case
    {
        const char* parent;
        const char* name;
        int type;
        const char* value;
        quint32 mask;
        // The expected centre of the label in percent of the width: 100 on a 60 pixel widget is x
        // 60, the right edge. 0 is also the result when the entry is refused.
        int labelLeftPct;
    } cases[] = {
        {"LUX_PROBE", "TRANSPARENT_COLOR", 4, "255", 255u, 0},
        {"lux_probe", "transparent_color", 4, "255", 255u, 0},
        {"LUX_PROBE", "TRANSPARENT_COLOR", 2, "255", 12632256u, 0},
        {"OTHER", "TRANSPARENT_COLOR", 4, "255", 12632256u, 0},
        // The default skin's place: directly below the kind's node.
        {"lux_presence_probe_KO_128", "TRANSPARENT_COLOR", 4, "255", 255u, 0},
        {"presence_probe_KO_165", "TRANSPARENT_COLOR", 4, "255", 12632256u, 0},
        {"LUX", "LEFT", 2, "100", 12632256u, 100},
        {"LUX", "LEFT", 1, "100", 12632256u, 0},
    };
    // A new widget for each case keeps an accepted entry from hiding a refused one. Parent and
    // name match in any letter case, but the type must fit: 4 for the colour, 2 for the position.
    for (const Case& c : cases) {
        Luxmetro w;
        w.setShowLux(true);
        w.resize(60, 60);
        SkinProp p;
        p.ParentTag = c.parent;
        p.NamePrp = c.name;
        p.TypePrp = c.type;
        p.ValuePrp = QString::fromLatin1(c.value);
        // The result is false for accepted and refused entries alike, so only the mask colour and
        // the label position tell them apart.
        EXPECT_FALSE(w.SetProp(p));
        EXPECT_EQ(w.MaskColor(), c.mask) << c.parent << "/" << c.name << " " << c.type;
        w.PlaceLuxLabel();
        EXPECT_NEAR(w.luxLabel()->geometry().center().x(), w.width() * c.labelLeftPct / 100, 1)
            << c.parent << "/" << c.name << " " << c.type;
    }
}

// State 2 alone does not clear the bars: both VerStato calls end in it, and only the source of the
// picture differs. The bars are lit first, since grey ones could not show whether they were kept.
TEST_F(LuxSensor, AUserPictureOfTheStateKeepsTheMarks)
{
    auto w = sensor(true, true);
    raiseOnline(true);
    receiveMonitor(kHost, "*#1*15*5*3##", "pw");
    ASSERT_EQ(bars(*w), "GGGG");
    const QString file = path("unknown.png");
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(file));
    w->setPictureUnknow(file);
    w->VerStato();
    EXPECT_EQ(w->Status(), 2);
    EXPECT_EQ(bars(*w), "GGGG");
    // Without it the skin's picture of the state clears them.
    w->setPictureUnknow("");
    w->VerStato();
    EXPECT_EQ(bars(*w), "....");
}
