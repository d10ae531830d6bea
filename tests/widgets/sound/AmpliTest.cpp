// The amplifier against the bus link's test drivers: its commands, the held
// volume button, its state requests, what its gateway's frames show, the
// store, the skin and the layout.
#include "tests/widgets/sound/SoundTestSupport.h"

#include "tests/skin/SkinDemo.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "buslink/RunSheets.h"
#include "platform/PropertyBag.h"
#include "platform/SMButton.h"
#include "skin/SkinSetters.h"
#include "widgets/sound/Ampli.h"

#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The fixture's link and the widgets share this host; frames received from another one must leave
// the amplifier alone.
constexpr const char* kHost = "192.168.1.70";

QPoint middle(const QWidget* w)
{
    return QRect(QPoint(0, 0), w->size()).center();
}

} // namespace

// Builds amplifiers that belong to the gateway of the fixture's link and drives them as a user and
// a gateway would. A test creates the widget first and then raises the link online, because until
// then the widget is in design mode and sends nothing.
class Amplifier : public SoundTest
{
protected:
    Amplifier() : SoundTest(kHost) {}
    // A and PF together form the WHERE of the frames: 0 and 5 give 05, 1 and 12 give 112.
    std::unique_ptr<Ampli> amplifier(int A = 0, int PF = 5)
    {
        auto w = std::make_unique<Ampli>();
        w->setServerIp(kHost);
        w->setPwdOpen("pw");
        w->setConfiguratore_A(A);
        w->setConfiguratore_PF(PF);
        return w;
    }
    static void clickPicture(Ampli& w)
    {
        // A third of the way down is the middle of the picture, which takes the upper two thirds
        // between the buttons. At 80 by 53 this clicks 40, 17, inside the picture's 20 to 60
        // across and 0 to 40 down; halfway down would come closer to the volume bar.
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(w.width() / 2, w.height() / 3));
    }
    // Press and release are separate so that a test can look at the repeat timer while the button
    // is held.
    static void press(SMButton* b) { QTest::mousePress(b, Qt::LeftButton, {}, middle(b)); }
    static void release(SMButton* b) { QTest::mouseRelease(b, Qt::LeftButton, {}, middle(b)); }
    // Plays the gateway's volume report. WHERE is fixed to 05, so this reaches only an amplifier
    // made with the default address.
    void volume(double v) { receiveMonitor(kHost, QStringLiteral("*#16*05*1*%1##").arg(v), "pw"); }
};

TEST_F(Amplifier, AClickSwitchesItOnOrOffOnlyWhileOnline)
{
    auto w = amplifier();
    QSignalSpy clicks(w.get(), &DeviceWidget::Click);
    clickPicture(*w);
    EXPECT_TRUE(sentFrames().isEmpty()) << "design mode sends nothing";
    EXPECT_EQ(clicks.size(), 1) << "the sheet still hears of it";

    // The cases below build on each other: each click is decided by the last state the gateway
    // reported, and a click by itself does not change that state.
    raiseOnline(true);
    struct Case
    {
        const char* before; // what the gateway reported
        const char* frame;
    } cases[] = {
        {"", "*16*3*05## q1"},            // off since creation: on
        {"*16*3*05##", "*16*13*05## q1"}, // on: off
        {"*16*13*05##", "*16*3*05## q1"}, // off again
    };
    for (const Case& c : cases) {
        // The first case has no report, which leaves the widget in the state it was created with.
        if (*c.before)
            receiveMonitor(kHost, c.before, "pw");
        clear();
        clickPicture(*w);
        EXPECT_EQ(sent(), QStringList{c.frame}) << c.before;
    }
    // Unknown (a state request) counts as on: the click switches it off.
    w->VerStato();
    // Drops the state requests that VerStato has just sent, so that only the click's frame is
    // compared.
    clear();
    clickPicture(*w);
    EXPECT_EQ(sent(), QStringList{"*16*13*05## q1"});
    EXPECT_EQ(w->Status(), 2) << "the picture waits for the gateway's frame";

    // The gateway offline blocks the commands until it is back.
    emit link()->UpdWSStato(0, kHost, "pw", 0);
    clear();
    clickPicture(*w);
    EXPECT_TRUE(sent().isEmpty());
    emit link()->UpdWSStato(0, kHost, "pw", 1);
    clickPicture(*w);
    EXPECT_EQ(sent().size(), 1);
}

// The range runs from 0 to 31. A press asks for one step from the volume last reported, and also
// starts the repeat timer with a first wait of 2000 ms, even at a limit where no frame goes out.
TEST_F(Amplifier, AButtonStepsTheVolumeWithinItsRange)
{
    auto w = amplifier();
    raiseOnline(true);
    struct Case
    {
        double shown;
        bool plus;
        // The wanted volume is sent as a whole number: 12.5 plus 1 is 13.5 and goes out as 14.
        QStringList frames;
    } cases[] = {
        {10, true, {"*#16*05*#1*11## q1"}},
        {10, false, {"*#16*05*#1*9## q1"}},
        {31, true, {}}, // at its limit: nothing, but the repeat is armed
        {0, false, {}},
        {1, false, {"*#16*05*#1*0## q1"}},
        {12.5, true, {"*#16*05*#1*14## q1"}}, // a whole number, whatever the bar holds
    };
    for (const Case& c : cases) {
        volume(c.shown);
        // Makes sure that the report arrived before the press, since the expected frame is counted
        // from it.
        ASSERT_EQ(w->volume(), c.shown);
        clear();
        SMButton* b = c.plus ? w->plusButton() : w->minusButton();
        press(b);
        EXPECT_EQ(sent(), c.frames) << c.shown << " " << c.plus;
        EXPECT_TRUE(w->scanTimer()->isActive());
        EXPECT_EQ(w->scanTimer()->interval(), 2000);
        release(b);
        EXPECT_FALSE(w->scanTimer()->isActive());
    }
    EXPECT_EQ(w->volume(), 12.5) << "the bar follows the gateway, not the button";

    // Off line the buttons only reach the sheet.
    raiseOnline(false);
    // The bar has been emptied by the link going down, so a plus press would have room to step up;
    // the missing frame is due to the link, not to the limit.
    clear();
    press(w->plusButton());
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_FALSE(w->scanTimer()->isActive());
}

// The ticks are called directly instead of waiting for the timer. The rule they check is that a
// repeat goes out only after the gateway has reported the volume last asked for, so a slow bus is
// not flooded with steps.
TEST_F(Amplifier, AHeldButtonRepeatsOnlyOnceEachStepCameBack)
{
    auto w = amplifier();
    raiseOnline(true);
    volume(10);
    // Takes away whatever was sent while going online, as the next check expects the press's frame
    // alone.
    clear();
    press(w->plusButton());
    EXPECT_EQ(sent(), QStringList{"*#16*05*#1*11## q1"});

    // No report yet: the ticks send nothing and go on every 300 ms.
    clear();
    w->tmrScan_Timer();
    w->tmrScan_Timer();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(w->scanTimer()->isActive());
    EXPECT_EQ(w->scanTimer()->interval(), 300);

    // Each reported step brings the next one, once (the bus link sends the
    // repeat's queue 0 as 1).
    for (int v : {11, 12}) {
        volume(v);
        w->tmrScan_Timer();
        // The second tick finds no new report and must add nothing: after 11 is reported, one
        // frame asking for 12 is expected, not two.
        w->tmrScan_Timer();
        EXPECT_EQ(sent(), QStringList{QStringLiteral("*#16*05*#1*%1## q1").arg(v + 1)}) << v;
        clear();
    }
    // Down to the limit the other way.
    release(w->plusButton());
    volume(1);
    press(w->minusButton());
    // The minus press asked for 0 and the gateway confirms it, so the next tick is free to step
    // but has reached the limit. The timer goes on until the button is released.
    volume(0);
    clear();
    w->tmrScan_Timer();
    EXPECT_TRUE(sent().isEmpty()) << "nothing below 0";
    EXPECT_TRUE(w->scanTimer()->isActive());
    release(w->minusButton());
    EXPECT_FALSE(w->scanTimer()->isActive());
    w->tmrScan_Timer();
    EXPECT_FALSE(w->scanTimer()->isActive()) << "released: a late tick does not arm it again";
}

// A held button must not go on sending once its commands are blocked. Both ways of losing the
// connection have to stop the timer at once and also disarm a tick that still comes in afterwards.
TEST_F(Amplifier, TheRepeatEndsWhenTheLinkOrTheGatewayGoesDown)
{
    struct Case
    {
        const char* name;
        std::function<void()> down;
    } cases[] = {
        {"bus link stopped", [&] { raiseOnline(false); }},
        {"gateway offline", [&] { emit link()->UpdWSStato(0, kHost, "pw", 0); }},
    };
    for (const Case& c : cases) {
        // A new amplifier for each case, because the one before is left with its button pressed.
        auto w = amplifier();
        raiseOnline(true);
        volume(10);
        press(w->plusButton());
        ASSERT_TRUE(w->scanTimer()->isActive());
        c.down();
        EXPECT_FALSE(w->scanTimer()->isActive()) << c.name;
        // A tick already on its way sends nothing and stops.
        volume(11);
        clear();
        w->tmrScan_Timer();
        EXPECT_TRUE(sent().isEmpty()) << c.name;
        EXPECT_FALSE(w->scanTimer()->isActive()) << c.name;
    }
}

// VerStato is called by name, as RunMember does it, with its arguments in a list. The step counter
// is passed in and comes back raised by one for each request sent; the object number goes out
// unchanged in the tag.
TEST_F(Amplifier, StateRequestsCountTheirStepsAndShowTheStateUnknown)
{
    auto w = amplifier(1, 12);
    raiseOnline(true);
    receiveMonitor(kHost, "*16*3*112##*#16*112*1*20##", "pw");
    ASSERT_EQ(w->Status(), 1);
    clear();
    bool send = true;
    int step = 5, object = 2;
    ASSERT_TRUE(RunMember::call(w.get(), "VerStato", {send, step, object}));
    // The counter is raised before each request: from 5 the tags read 6 and 7, and 7 is what the
    // caller gets back.
    EXPECT_EQ(step, 7);
    EXPECT_EQ(sent(), (QStringList{"*#16*112*5## q3 DIFF,6,2", "*#16*112*1## q3 DIFF,7,2"}));
    EXPECT_EQ(w->Status(), 2);
    // The old volume of 20 must go together with the state, or the bar would show a value nobody
    // has confirmed.
    EXPECT_EQ(w->volume(), 0);
    EXPECT_EQ(w->volumeBar()->value(), 0);
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Red);

    // The reset of the gateway's objects only shows the state unknown.
    receiveMonitor(kHost, "*16*3*112##*#16*112*1*20##", "pw");
    clear();
    // With the single argument false no requests are sent, but state and volume are cleared just
    // the same.
    bool reset = false;
    ASSERT_TRUE(RunMember::call(w.get(), "VerStato", {reset}));
    EXPECT_EQ(w->Status(), 2);
    EXPECT_EQ(w->volume(), 0);
    EXPECT_TRUE(sent().isEmpty());

    // Off the local network nothing happens at all.
    receiveMonitor(kHost, "*16*3*112##", "pw");
    // The medium is changed after the report, so Status 1 can only mean that the call left the
    // display untouched.
    link()->setTipoMedia(ClassZBL::MediumSerial);
    step = 0;
    ASSERT_TRUE(RunMember::call(w.get(), "VerStato", {send, step, object}));
    EXPECT_EQ(step, 0);
    EXPECT_EQ(w->Status(), 1);
    EXPECT_TRUE(sent().isEmpty());
    link()->setTipoMedia(ClassZBL::MediumLan);
}

// The cases run on one widget and build on each other, so a row with unchanged numbers means that
// its frame was ignored or had nothing usable in it. The log file is compared at the end for all
// rows together.
TEST_F(Amplifier, ItsGatewaysFramesSetThePictureAndTheBar)
{
    // Needed for the log lines that are read back further down.
    gl().glActivityLog = true;
    auto w = amplifier();
    raiseOnline(true);
    struct Case
    {
        const char* host;
        const char* text;
        int status;
        double volume;
    } cases[] = {
        {kHost, "*16*3*05##", 1, 0},
        {kHost, "*#16*05*1*17##", 1, 17},
        {kHost, "*#16*05*1*40##", 1, 17}, // the bar keeps its value
        {kHost, "*#16*05*1*x##", 1, 17},  // no number: nothing, no log line
        {kHost, "*16*13*5##", 1, 17},     // WHERE 5 is not 05
        {"192.168.1.71", "*16*13*05##", 1, 17},
        {kHost, "*16*13*05##", 0, 17},
    };
    for (const Case& c : cases) {
        receiveMonitor(c.host, c.text, "pw");
        EXPECT_EQ(w->Status(), c.status) << c.text;
        EXPECT_EQ(w->volume(), c.volume) << c.text;
    }
    EXPECT_EQ(w->volumeBar()->value(), 17);
    QFile f(activityLogPath(QDateTime::currentDateTime()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Lines end in CR LF, so the split leaves an empty part after the last one, which is skipped
    // to keep the count right.
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // The three lines come from the reports 17 and 40 and from the off frame. The 40 is out of
    // range and is logged with the kept value 17; switching off is logged as 0 although the bar
    // stays at 17. The on frame writes no line.
    const char* tails[] = {"\t17\tVOL\t\t", "\t17\tVOL\t\t", "\t0\tVOL\t\t"};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral("\tSOUND_AMPLIFIER\t\t") + kHost +
                                      "\t\t0\t5\t0" + tails[i]))
            << lines[i].toStdString();

    // The bus link stopped: off, grey, bar empty.
    raiseOnline(false);
    EXPECT_EQ(w->Status(), 0);
    EXPECT_EQ(w->volume(), 0);
    EXPECT_EQ(w->shownBackColour(), DeviceFrame::Silver);
    EXPECT_FALSE(w->commandsEnabled());

    // The gateway offline, named by host or by system address.
    raiseOnline(true);
    // In address mode 1 a notice with a system number is matched by that number, and one with
    // number 0 by host. The password has to agree in both cases, so 5 with "other" is not for this
    // widget, nor is 6 with the right host.
    w->setAddressMode(1);
    w->setSystemAddress(5);
    struct Notice
    {
        int system;
        const char* host;
        const char* pwd;
        bool concerns;
    } notices[] = {
        {0, kHost, "pw", true},  {0, kHost, "other", false}, {5, "10.9.9.9", "pw", true},
        {6, kHost, "pw", false}, {5, kHost, "other", false},
    };
    for (const Notice& n : notices) {
        // Sets state 1 and volume 9 again before each notice, so that both a reset and its absence
        // can be seen.
        receiveMonitor(kHost, "*16*3*05##*#16*05*1*9##", "pw");
        emit link()->UpdWSStato(n.system, n.host, n.pwd, 0);
        EXPECT_EQ(w->Status(), n.concerns ? 2 : 1) << n.system << n.host << n.pwd;
        EXPECT_EQ(w->volume(), n.concerns ? 0 : 9);
        EXPECT_EQ(w->commandsEnabled(), !n.concerns);
        emit link()->UpdWSStato(n.system, n.host, n.pwd, 1);
        EXPECT_TRUE(w->commandsEnabled());
    }
    w->setAddressMode(0);
    emit link()->UpdWSStato(5, "10.9.9.9", "pw", 0);
    EXPECT_TRUE(w->commandsEnabled()) << "by system address only in address mode 1";
}

// Keys with default values are left out on writing, so reading a store without them has to give
// the same defaults back. Changing a default would therefore change what such stores mean.
TEST_F(Amplifier, StoreReadsAndWritesEveryKey)
{
    {
        Ampli w;
        PropertyBag empty;
        w.ReadProperties(empty);
        EXPECT_EQ(w.ServerIp(), "127.0.0.1");
        EXPECT_EQ(w.Etichetta(), "Amplificatore");
        EXPECT_EQ(w.Comandabile(), 1);
        EXPECT_EQ(w.TipoIMM(), 1);
        EXPECT_EQ(w.MaskColor(), 12632256u);
        EXPECT_EQ(w.SystemAddress(), 1);
        PropertyBag written;
        w.WriteProperties(written);
        EXPECT_TRUE(written.keys().isEmpty()) << "defaults are not stored";
    }
    const KeyValues values = {
        {"ServerIP", "10.0.0.999"}, // as stored: no address check
        {"PwdOpen", "12345"},       {"Etichetta", "Living room"},
        {"Configuratore_A", "2"},   {"Configuratore_PF", "7"},
        {"Comandabile", "0"},       {"TagString", "notes"},
        {"MaskColor", "255"},       {"TipoIMM", "3"},
        {"InvisibleRunTime", "-1"}, {"AddressMode", "1"},
        {"SystemAddress", "44"},
    };
    const PropertyBag bag = bagOf(values);
    Ampli w;
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    // The spy is attached before the read, so a setter that notified while loading would be
    // caught.
    w.ReadProperties(bag);
    EXPECT_TRUE(changed.isEmpty()) << "reading a store changes nothing";
    EXPECT_EQ(w.ServerIp(), "10.0.0.999");
    EXPECT_EQ(w.PwdOpen(), "12345");
    EXPECT_EQ(w.Etichetta(), "Living room");
    EXPECT_EQ(w.where(), "27");
    EXPECT_EQ(w.Comandabile(), 0);
    EXPECT_EQ(w.TagString(), "notes");
    EXPECT_EQ(w.MaskColor(), 255u);
    EXPECT_EQ(w.TipoIMM(), 3);
    EXPECT_TRUE(w.InvisibleRunTime());
    EXPECT_EQ(w.AddressMode(), 1);
    EXPECT_EQ(w.SystemAddress(), 44);

    expectWritten(w, values);

    // The lets notify under their own names.
    changed.clear();
    // Each value differs from the one read from the store, so all three calls are real changes,
    // and the names are expected in the order of the calls.
    w.setConfiguratore_A(3);
    w.setConfiguratore_PF(4);
    w.setComandabile(1);
    EXPECT_EQ(noticed(changed),
              (QStringList{"Configuratore_A", "Configuratore_PF", "Comandabile"}));
}

// The picture is a square of 40, 60 or 80 for codes 1 to 3, with a button half as wide on each
// side: 20 + 40 + 20 = 80. The bar takes the rest of the height, 53 - 40 = 13 for code 1. In the
// free size 4 the buttons get a quarter of the width and the bar a third of the height.
TEST_F(Amplifier, LayoutAtEverySize)
{
    struct Case
    {
        int tipo;
        QSize given;
        QSize widget;
        QRect minus, plus, bar, picture;
    } cases[] = {
        {1, {}, {80, 53}, {0, 0, 20, 40}, {60, 0, 20, 40}, {0, 40, 80, 13}, {20, 0, 40, 40}},
        {2, {}, {120, 80}, {0, 0, 30, 60}, {90, 0, 30, 60}, {0, 60, 120, 20}, {30, 0, 60, 60}},
        {3, {}, {160, 107}, {0, 0, 40, 80}, {120, 0, 40, 80}, {0, 80, 160, 27}, {40, 0, 80, 80}},
        {4,
         {120, 90},
         {120, 90},
         {0, 0, 30, 60},
         {90, 0, 30, 60},
         {0, 60, 120, 30},
         {30, 0, 60, 60}},
    };
    for (const Case& c : cases) {
        Ampli w;
        // A default QSize is not valid, which marks the rows where the size follows from the code
        // alone.
        if (c.given.isValid()) {
            // Code 4 comes first so that the widget accepts the given size. It is set once more
            // below, because a hidden widget gets no resize event at once that could lay out its
            // parts.
            w.setTipoIMM(4);
            w.resize(c.given);
        }
        w.setTipoIMM(c.tipo);
        EXPECT_EQ(w.size(), c.widget) << c.tipo;
        EXPECT_EQ(w.minusButton()->geometry(), c.minus) << c.tipo;
        EXPECT_EQ(w.plusButton()->geometry(), c.plus) << c.tipo;
        EXPECT_EQ(w.volumeBar()->geometry(), c.bar) << c.tipo;
        EXPECT_EQ(w.pictureTwips(), QSizeF(c.picture.width() * 15, c.picture.height() * 15))
            << c.tipo;
    }
    // A size code without a square keeps the widget as it is.
    Ampli w;
    w.setTipoIMM(2);
    w.setTipoIMM(7);
    EXPECT_EQ(w.size(), QSize(120, 80));
    EXPECT_EQ(w.minusButton()->geometry(), QRect(0, 0, 30, 60));
}

TEST_F(Amplifier, SkinGivesPicturesTransparencyAndTheButtonsThreeLevelsDown)
{
    // The skin has to be in place before the amplifier reads its properties, as the names, the
    // colour and the button looks checked below come from it.
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    Ampli w;
    EXPECT_EQ(w.skinArgCount(), 6);
    PropertyBag bag;
    bag.set("TipoIMM", "2");
    w.ReadProperties(bag);
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinOn), "amplifier_on");
    EXPECT_EQ(w.skinPictureName(DeviceFrame::SkinDamage), "amplifier_damage");
    // This is 255 + 255 * 65536, the magenta that the pixel comparison below leaves out. The bag
    // holds only the size, so the colour must come from the skin.
    EXPECT_EQ(w.MaskColor(), 16711935u);
    for (SMButton* b : {w.plusButton(), w.minusButton()}) {
        EXPECT_FALSE(b->picture().isNull()) << b->objectName().toStdString();
        EXPECT_EQ(b->font().family(), "DejaVu Sans");
        EXPECT_TRUE(b->font().bold());
        EXPECT_EQ(b->backColor(), 15920617u);
    }
    // The off picture of the medium size, between the buttons.
    const QImage shot = w.grab().toImage();
    const QImage off =
        LoadSkinPicture(gl().glSkinFolder, "amplifier_offM.gif").toImage().scaled(60, 60);
    ASSERT_FALSE(off.isNull());
    int compared = 0;
    // Walks down the diagonal in steps of 3 and skips transparent and magenta points, where the
    // background shows through. The offset of 30 is the width of the minus button.
    for (int i = 0; i < 60; i += 3)
        if (off.pixelColor(i, i).alpha() == 255 && off.pixelColor(i, i) != QColor(255, 0, 255)) {
            EXPECT_EQ(shot.pixelColor(30 + i, i), off.pixelColor(i, i)) << i;
            ++compared;
        }
    // Without this count the loop would also pass if it had skipped all its points.
    EXPECT_GT(compared, 3);

    // Entries by their enclosing elements, in any letter case.
    auto entry = [](const char* name, int type, const char* value, const char* parent,
                    const char* grand = "", const char* great = "") {
        SkinProp p;
        p.NamePrp = name;
        p.TypePrp = type;
        p.ValuePrp = value;
        p.ParentTag = parent;
        p.ParentParentTag = grand;
        p.ParentParentParentTag = great;
        // Six arguments are announced only when a third enclosing element is given, five
        // otherwise.
        p.argCount = *great ? 6 : 5;
        return p;
    };
    // Kept to show that a font size meant for volume_up_command leaves the other button's font as
    // it was.
    const QFont minusFont = w.minusButton()->font();
    w.SetProp(entry("Size", 4, "14", "stdfont", "smbutton", "volume_up_command"));
    EXPECT_EQ(w.plusButton()->font().pointSizeF(), 14);
    EXPECT_EQ(w.minusButton()->font(), minusFont);
    w.SetProp(entry("ForeColor", 4, "255", "smbutton", "volume_down_command"));
    EXPECT_EQ(w.minusButton()->foreColor(), 255u);
    EXPECT_NE(w.plusButton()->foreColor(), 255u);
    w.SetProp(entry("TRANSPARENT_COLOR", 2, "255", "amplifier"));
    EXPECT_EQ(w.MaskColor(), 16711935u) << "only type code 4 sets it";
    w.SetProp(entry("TRANSPARENT_COLOR", 4, "255", "sound_source"));
    EXPECT_EQ(w.MaskColor(), 16711935u) << "only under its own node";
    w.SetProp(entry("TRANSPARENT_COLOR", 4, "255", "AMPLIFIER"));
    EXPECT_EQ(w.MaskColor(), 255u);
}

// Positions inside a button or the bar are moved by the part's own place and turned into twips at
// 15 a pixel: 5, 6 on the plus button is 65, 6 on the widget and arrives as 975, 90.
TEST_F(Amplifier, MouseEventsOfItsPartsReachTheSheetInItsTwips)
{
    auto w = amplifier();
    QSignalSpy downs(w.get(), &DeviceWidget::MouseDown);
    QSignalSpy ups(w.get(), &DeviceWidget::MouseUp);
    QSignalSpy clicks(w.get(), &DeviceWidget::Click);
    QTest::mousePress(w->plusButton(), Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(w->plusButton(), Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mousePress(w->volumeBar(), Qt::RightButton, {}, QPoint(7, 2));
    QTest::mouseRelease(w->volumeBar(), Qt::RightButton, {}, QPoint(7, 2));
    ASSERT_EQ(downs.size(), 2);
    ASSERT_EQ(ups.size(), 2);
    // The plus button sits at 60, 0; the bar at 0, 40.
    EXPECT_EQ(downs[0][2].toFloat(), 65 * 15);
    EXPECT_EQ(downs[0][3].toFloat(), 6 * 15);
    // The first argument is the mouse button, 2 for the right one; the third and fourth are x and
    // y.
    EXPECT_EQ(downs[1][0].toInt(), 2);
    EXPECT_EQ(downs[1][2].toFloat(), 7 * 15);
    EXPECT_EQ(downs[1][3].toFloat(), 42 * 15);
    EXPECT_TRUE(clicks.isEmpty()) << "only the picture is clicked";
}
