/*
 * Follows a command button from its stored settings through naming, layout and sending to the
 * frames it receives and the mouse events it passes on. Most tests make one with button(), whose
 * numbers set the configuration, go online with raiseOnline(true), then click or feed in monitor
 * text and look at sentFrames(). The on or off state of a toggle is not read directly; it is
 * inferred from the frame the next press sends. Sent frames add up until clearSent(), so
 * expectations either clear them first or count the earlier ones.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "platform/GSlider.h"
#include "platform/OleColor.h"
#include "platform/SMButton.h"
#include "widgets/common/StoreValues.h"
#include "widgets/lighting/ComandoZBL30.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Address of the buttons made below. Monitor text has to arrive under the same address to count
// for them.
constexpr const char* kHost = "192.168.1.35";

// The defaults, level 3 and interface 0, give a bare address: Configuratore_A 2 and
// Configuratore_PL 3 are sent as 23. With level 4 and interface 2 the same point becomes 23#4#02.
std::unique_ptr<ComandoZBL30> button(int spe, int m, int a, int pl, int level = 3, int iface = 0)
{
    auto w = std::make_unique<ComandoZBL30>();
    w->resize(60, 40);
    w->setServerIp(kHost);
    w->setLivelloZBL(level);
    w->setAddInterFaceZBL(iface);
    w->setConfiguratore_SPE(spe);
    w->setConfiguratore_M(m);
    w->setConfiguratore_A(a);
    w->setConfiguratore_PL(pl);
    return w;
}

QPoint middle(QWidget* w)
{
    return w->rect().center();
}

// Sends a press and a release to the half itself, so all handlers of a full click run.
void click(SMButton* half, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mouseClick(half, b, Qt::NoModifier, middle(half));
}

QPixmap sample(QColor c)
{
    QPixmap p(4, 4);
    p.fill(c);
    return p;
}

} // namespace

// --- store ------------------------------------------------------------------

class ComandoStore : public WidgetTest
{
};

TEST_F(ComandoStore, NewWidgetHasTheDefaultsAndStoresOnlyItsDerivedFlag)
{
    ComandoZBL30 w;
    PropertyBag bag;
    w.WriteProperties(bag);
    // Only the upper half's flag, which the toggle row of a new widget hides.
    EXPECT_EQ(bag.keys(), QStringList({"VisibleUp"}));
    // False is stored as "0", not as a word.
    EXPECT_EQ(bag.read("VisibleUp"), "0");

    // Reading an empty bag makes each member fall back to its default, which the table then
    // checks.
    ComandoZBL30 r;
    r.ReadProperties(PropertyBag());
    struct Case
    {
        const char* name;
        QVariant value;
    } cases[] = {
        {"ServerIp", "127.0.0.1"},
        {"PortIp", "20000"},
        {"PwdOpen", ""},
        {"AddressMode", 0},
        {"SystemAddress", 1},
        {"LivelloZBL", 3},
        {"AddInterFaceZBL", 0},
        {"InvisibleRunTime", false},
        {"TagString", ""},
        {"NumPulsante", 1},
        {"Configuratore_A", 0},
        {"Configuratore_M", 0},
        {"MaskColor", 0xFF00FFu},
        {"SliderHeight", 0},
        {"PercSliderHeight", 50},
        {"VediSlider", true},
        {"SeguiDimmer", true},
        {"CaptionUp", "CmdUp"},
        {"CaptionDown", "CmdDown"},
        {"BackColorUp", OleColor::ButtonFace},
        {"ForeColor", OleColor::GrayText},
        {"Backover", OleColor::ButtonFace},
        {"CaptionAlign", 4},
        {"PicturePosition", 4},
        {"CaptionEffect", 0},
        {"EnableUp", true},
        {"EnableDown", true},
        {"Appearance", 0},
        {"UseMaskColor", true},
        {"UPNPResolved", false},
        {"MousePointer", 0},
    };
    // Compared as text, because the types in the table need not be those the members return.
    for (const auto& c : cases) {
        QVariant v;
        ASSERT_TRUE(r.getMember(c.name, v)) << c.name;
        EXPECT_EQ(v.toString(), c.value.toString()) << c.name;
    }
    // A new widget is wrongly configured until it is given an address.
    EXPECT_TRUE(r.commandMode().ConfigWrong);
}

TEST_F(ComandoStore, EveryKeyRoundTripsWithItsOwnSpelling)
{
    const QString picture = StoreValues::pictureText(sample(Qt::red));
    QFont font("DejaVu Serif", 13);
    font.setBold(true);
    struct Case
    {
        const char* key;
        QString value;
        // A second key that is written from the same value, or null if there is none.
        const char* alsoWritten = nullptr;
    } cases[] = {
        {"Version", "9.9.9"},
        {"BackColorUp", "255"},
        {"BackColorDown", "65280"},
        {"CaptionUp", "Up!"},
        {"CaptionDown", "Down!"},
        {"DisablePictureUp", picture},
        {"DisablePictureDown", picture},
        {"DownPictureUp", picture},
        {"DownPictureDown", picture},
        {"Font", StoreValues::fontText(font)},
        {"MaskColor", "255"},
        {"SliderHeight", "400"},
        {"PercSliderHeight", "30"},
        {"MouseIcon", picture},
        {"MousePointer", "11"},
        {"ToolTipTextUp", "upper"},
        {"ToolTipTextDown", "lower"},
        {"Appearance", "2"},
        {"EnableUp", "0"},
        {"EnableDown", "0", "Enabled"}, // the lower half's flag is stored twice
        {"Configuratore_A", "2"},
        {"Configuratore_PL", "3"},
        {"Configuratore_M", "9"},
        {"Configuratore_SPE", "1"},
        {"Configuratore_AUX", "7"},
        {"ServerIp", "abc"}, // stored unchecked, read back unchecked
        {"VediSlider", "0"},
        {"SeguiDimmer", "0"},
        {"Backover", "16711680"},
        {"CaptionEffect", "2"},
        {"PicturePosition", "1"},
        {"CaptionAlign", "7"},
        {"ForeColor", "128"},
        {"PortIp", "2x"},
        {"PwdOpen", "12345"},
        {"TagString", "note"},
        {"LIVELLO", "4"},
        {"ADDINTERFACCIA", "2"},
        {"NumPulsante", "12"},
        {"InvisibleRunTime", "-1"},
        {"AddressMode", "1"},
        {"SystemAddress", "5"},
    };
    // Takes a new widget for each key. With one key set and the rest at their defaults, the output
    // must hold that key alone, in exactly this spelling.
    for (const auto& c : cases) {
        PropertyBag in;
        in.set(c.key, c.value);
        ComandoZBL30 w;
        // Reading skips the side effects of the setters. SliderHeight 400 leaves PercSliderHeight
        // at its default 50, which is not written, so a single key comes back.
        w.ReadProperties(in);
        PropertyBag out;
        w.WriteProperties(out);
        out.remove("VisibleUp"); // derived from the configuration by the layout
        // The extra key is expected first: EnableDown comes back as Enabled, EnableDown.
        QStringList keys({c.key});
        if (c.alsoWritten)
            keys.prepend(c.alsoWritten);
        EXPECT_EQ(out.keys(), keys) << c.key;
        EXPECT_EQ(out.read(c.key), c.value) << c.key;
    }
}

TEST_F(ComandoStore, ReadingGoesStraightIntoTheFields)
{
    PropertyBag in;
    in.set("Enabled", "0"); // superseded by EnableDown and its default
    in.set("SliderHeight", "400");
    in.set("PercSliderHeight", "30"); // both kept: not compared with each other
    in.set("VisibleDown", "0");       // the layout shows the lower half again
    in.set("serverip", "not.an.ip.address");
    ComandoZBL30 w;
    // Attached before the reading, so a notification sent during it would be counted.
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    w.ReadProperties(in);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(w.EnableDown());
    EXPECT_EQ(w.SliderHeight(), 400);
    EXPECT_EQ(w.PercSliderHeight(), 30);
    EXPECT_TRUE(w.VisibleDown());
    EXPECT_EQ(w.ServerIp(), "not.an.ip.address");
}

// --- by name ---------------------------------------------------------------

class ComandoByName : public WidgetTest
{
};

TEST_F(ComandoByName, MembersIgnoreLetterCaseAndNotifyTheirStoreKey)
{
    ComandoZBL30 w;
    QSignalSpy changed(&w, &DeviceWidget::PropertyChanged);
    struct Case
    {
        const char* name;
        QVariant value;
        const char* key; // notified
        // What getMember returns afterwards. It differs from the value set where the setter
        // corrects it: "20001x" becomes 20001 and "abc" becomes 0, while UseMaskColor stays true.
        const char* readBack;
    } cases[] = {
        {"SERVERIP", "10.0.0.7", "ServerIp", "10.0.0.7"},
        {"serverip", "192.168..1", "ServerIp", "127.0.0.1"},
        {"livellozbl", "4", "LIVELLO", "4"},
        {"ADDINTERFACEZBL", 2, "ADDINTERFACCIA", "2"},
        {"portip", "20001x", "PortIp", "20001"},
        {"PortIp", "abc", "PortIp", "0"},
        {"captionup", "Open", "CaptionUp", "Open"},
        {"FONTBOLD", true, "FontBold", "true"},
        {"fontname", "DejaVu Sans", "FontName", "DejaVu Sans"},
        {"maskcolor", "255", "MaskColor", "255"},
        {"configuratore_a", "2", "Configuratore_A", "2"},
        {"TagString", "x", "TagString", "x"},
        {"useMaskColor", false, "UseMaskColor", "true"},
        {"lcOneTime", true, nullptr, "true"},
    };
    // All rows work on one widget, so what a row sets is still there for the next and for the
    // checks after the loop.
    for (const auto& c : cases) {
        changed.clear();
        ASSERT_TRUE(w.setMember(c.name, c.value)) << c.name;
        // A null key means that the row makes no demand on notification.
        if (c.key) {
            // At least one, as a setter may report further changes; the first has to name the
            // member's own store key.
            ASSERT_GE(changed.count(), 1) << c.name;
            EXPECT_EQ(changed.first().first().toString(), QString(c.key)) << c.name;
        }
        QVariant v;
        ASSERT_TRUE(w.getMember(c.name, v)) << c.name;
        EXPECT_EQ(v.toString(), QString(c.readBack)) << c.name;
    }
    // An empty port is ignored; unknown members and the version are refused.
    changed.clear();
    EXPECT_TRUE(w.setMember("PortIp", ""));
    // Still the 0 that the row with "abc" left behind.
    EXPECT_EQ(w.PortIp(), "0");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(w.setMember("NoSuchMember", 1));
    EXPECT_FALSE(w.setMember("Version", "2.0"));
    // A refused name must not end up as a Qt dynamic property, which setProperty would create for
    // it.
    EXPECT_TRUE(w.dynamicPropertyNames().isEmpty());
    QVariant v;
    EXPECT_TRUE(w.getMember("version", v));
    // The version comes from the connection and not from a stored value.
    EXPECT_EQ(v.toString(), w.ZBLConnection()->Version());
}

TEST_F(ComandoByName, DiscoveryAddressBypassesTheCheckButNeverTheDialler)
{
    auto w = button(0, 0, 2, 3);
    QSignalSpy changed(w.get(), &DeviceWidget::PropertyChanged);
    // Taken over as it is and without a notification, unlike the same text set through the
    // ServerIp member.
    w->SetIP4UPNP("x");
    EXPECT_EQ(w->ServerIp(), "x");
    EXPECT_TRUE(w->UPNPResolved());
    EXPECT_EQ(changed.count(), 0);
    raiseOnline(true);
    w->PressDwn();
    EXPECT_TRUE(sentFrames().isEmpty()); // "x" is no address to dial
    w->SetIP4UPNP("010.0.0.7");          // would be read as octal: 8.0.0.7
    w->PressDwn();
    EXPECT_TRUE(sentFrames().isEmpty());
    w->SetIP4UPNP("10.0.0.7");
    w->PressDwn();
    // Exactly one frame: the two presses on unusable addresses were dropped, not kept for later.
    EXPECT_EQ(sentFrames(), QStringList({"*1*1*23##"}));
    ASSERT_NE(driverFor("10.0.0.7"), nullptr);
    // Goes back to the default address and clears the flag. This is the one step of the test that
    // notifies.
    w->ResetIP4UPNP();
    EXPECT_EQ(w->ServerIp(), "127.0.0.1");
    EXPECT_FALSE(w->UPNPResolved());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ComandoByName, SliderHeightsClearEachOther)
{
    ComandoZBL30 w;
    EXPECT_EQ(w.PercSliderHeight(), 50);
    w.setSliderHeight(400);
    EXPECT_EQ(w.PercSliderHeight(), 0);
    w.setPercSliderHeight(30);
    EXPECT_EQ(w.SliderHeight(), 0);
    // A height of 0 clears nothing, so the percentage set before it survives.
    w.setSliderHeight(0);
    EXPECT_EQ(w.PercSliderHeight(), 30);
}

// --- layout -----------------------------------------------------------------

class ComandoLayout : public WidgetTest
{
};

TEST_F(ComandoLayout, HalvesAndSliderFillTheWidgetAtEverySize)
{
    struct Row
    {
        const char* what;
        int spe, m;
        bool vediSlider;
    } rows[] = {{"two halves", 0, 9, true},
                {"lower half", 0, 0, true},
                {"dimmer", 3, 5, true},
                {"dimmer without slider", 3, 5, false}};
    for (const auto& r : rows) {
        auto w = button(r.spe, r.m, 2, 3);
        w->setVediSlider(r.vediSlider);
        w->show();
        // The same widget goes through all sizes, so each layout starts from the geometry of the
        // one before and leftovers would show.
        for (int h = 2; h <= 120; ++h) {
            for (int width : {1, 37, 200}) {
                w->resize(width, h);
                SMButton* up = w->cmdUp();
                SMButton* down = w->cmdDown();
                GSlider* s = w->slider();
                const QString at = QString("%1 at %2x%3").arg(r.what).arg(width).arg(h);
                ASSERT_TRUE(down->isVisible()) << at.toStdString();
                EXPECT_EQ(down->width(), width) << at.toStdString();
                // The lower half may reach one pixel below an odd height.
                EXPECT_GE(down->geometry().bottom(), h - 1) << at.toStdString();
                // QRect::bottom() is the last row inside the rectangle. An exact fill gives h - 1,
                // and h is the one pixel of overlap allowed.
                EXPECT_LE(down->geometry().bottom(), h) << at.toStdString();
                if (r.spe == 0 && r.m == 9) {
                    ASSERT_TRUE(up->isVisible());
                    EXPECT_FALSE(s->isVisible());
                    EXPECT_EQ(up->geometry().top(), 0);
                    // No gap and no overlap: the lower half begins in the row right after the last
                    // one of the upper half.
                    EXPECT_EQ(down->geometry().top(), up->geometry().bottom() + 1)
                        << at.toStdString();
                } else if (r.spe == 0) {
                    EXPECT_FALSE(up->isVisible());
                    EXPECT_FALSE(s->isVisible());
                    EXPECT_EQ(down->geometry(), QRect(0, 0, width, h));
                } else if (r.vediSlider) {
                    EXPECT_FALSE(up->isVisible());
                    // On a dimmer the slider takes the place of the upper half, which stays
                    // hidden.
                    ASSERT_TRUE(s->isVisible());
                    EXPECT_EQ(s->geometry().top(), 0);
                    EXPECT_EQ(down->geometry().top(), s->geometry().bottom() + 1)
                        << at.toStdString();
                } else {
                    EXPECT_EQ(down->geometry(), QRect(0, 0, width, h));
                    // The lower half lies over the slider.
                    EXPECT_EQ(w->children().last(), down);
                }
            }
        }
    }
}

TEST_F(ComandoLayout, DimmerSliderShowsTheLevelTheButtonSends)
{
    auto w = button(3, 5, 2, 3);
    // 66 pixels are 990 twips at 15 to the pixel, the base for the percentage below.
    w->resize(60, 66);
    // Configuratore_M 5 on a dimmer is level 6, shown as 60.
    EXPECT_EQ(w->slider()->value(), 60);
    EXPECT_EQ(w->slider()->toolTip(), "Adjusted to 60%");
    w->setPercSliderHeight(33);
    // 326 twips are 21.7 pixels, rounded to 22.
    EXPECT_EQ(w->slider()->height(), 22); // 990 twips x 33 % = 326 twips
    w->setSliderHeight(300);
    // A fixed height replaces the percentage: 300 twips / 15 = 20 pixels, whatever the widget's
    // height.
    EXPECT_EQ(w->slider()->height(), 20);
}

TEST_F(ComandoLayout, VisibilityFlagsLastOnlyUntilTheNextLayout)
{
    auto w = button(0, 9, 2, 3);
    w->setVisibleDown(false);
    // Already true again right after the setter: the layout recomputes the flag from the
    // configuration, which here has two halves.
    EXPECT_TRUE(w->VisibleDown());
    w->setVisibleUp(false);
    EXPECT_TRUE(w->VisibleUp());
    auto lower = button(0, 0, 2, 3);
    lower->setVisibleUp(true);
    // With a configuration of one half the upper flag falls back to false.
    EXPECT_FALSE(lower->VisibleUp());
}

// --- sending -----------------------------------------------------------------

class ComandoSend : public WidgetTest
{
};

TEST_F(ComandoSend, ClicksPressesAndReleasesSendTheirFrames)
{
    // The first three act through real mouse events on a half; the last two call the widget's
    // methods without a mouse.
    enum Action
    {
        ClickDown,
        ClickUp,
        RightClickDown,
        PressDwn,
        PressUp
    };
    // The numbers stand in the order button() takes them. In the dimmer row Configuratore_M 5
    // sends level 6; in the first shutter row Configuratore_A 13 with Configuratore_PL 4 gives the
    // address #4, followed by level and interface as #4#02. Where two frames are listed, the first
    // goes out on the press and the second on the release.
    struct Case
    {
        const char* what;
        int spe, m, a, pl, level, iface;
        Action action;
        QStringList frames;
    } cases[] = {
        {"toggle click", 0, 0, 2, 3, 3, 0, ClickDown, {"*1*1*23##"}},
        {"upper half on", 0, 9, 2, 3, 3, 0, ClickUp, {"*1*1*23##"}},
        {"lower half off", 0, 9, 2, 3, 3, 0, ClickDown, {"*1*0*23##"}},
        {"press and release", 0, 15, 1, 1, 3, 0, ClickDown, {"*1*1*11##", "*1*0*11##"}},
        {"shutter lower", 0, 13, 13, 4, 4, 2, ClickDown, {"*2*2*#4#4#02##", "*2*0*#4#4#02##"}},
        {"shutter upper", 0, 13, 13, 4, 4, 2, ClickUp, {"*2*1*#4#4#02##", "*2*0*#4#4#02##"}},
        {"right press sends only the stop", 0, 13, 2, 3, 3, 0, RightClickDown, {"*2*0*23##"}},
        {"aux shutter", 0, 13, 15, 2, 5, 3, ClickDown, {"*9*5*2##", "*9*3*2##"}},
        {"dimmer", 3, 5, 2, 3, 3, 0, ClickDown, {"*1*6*23##"}},
        {"push button", 0, 14, 3, 0, 3, 0, ClickDown, {"*15*01*30##"}},
        {"scenario", 4, 3, 0, 5, 3, 0, ClickDown, {"*0*3*05##"}},
        {"extended", 0, 10, 1, 2, 4, 1, ClickDown, {"*1*1*12#4#01##"}},
        {"PressDwn", 0, 11, 2, 3, 3, 0, PressDwn, {"*1*0*23##"}},
        {"PressUp in mode 0", 0, 12, 2, 3, 3, 0, PressUp, {"*2*1*23##"}},
        {"PressDwn in mode 1", 0, 15, 2, 3, 3, 0, PressDwn, {}},
    };
    for (const auto& c : cases) {
        auto w = button(c.spe, c.m, c.a, c.pl, c.level, c.iface);
        w->show();
        // Goes online after the widget exists, and the frames are cleared after that, so what is
        // compared comes from the action alone.
        raiseOnline(true);
        clearSent();
        switch (c.action) {
        case ClickDown:
            click(w->cmdDown());
            break;
        case ClickUp:
            click(w->cmdUp());
            break;
        case RightClickDown:
            click(w->cmdDown(), Qt::RightButton);
            break;
        case PressDwn:
            w->PressDwn();
            break;
        case PressUp:
            w->PressUp();
            break;
        }
        // Compares the whole list, so a frame too many or in the wrong order fails as well.
        EXPECT_EQ(sentFrames(), c.frames) << c.what;
        // Without a frame there may be no driver to ask, and first() must not be called on an
        // empty list.
        if (!c.frames.isEmpty()) {
            FakeDriver* d = driverFor(kHost);
            ASSERT_NE(d, nullptr) << c.what;
            EXPECT_EQ(d->sent.first().queue, 1) << c.what;
        }
    }
}

TEST_F(ComandoSend, RaisesItsEventsOnlineAndOffline)
{
    auto w = button(0, 15, 1, 1);
    w->show();
    QSignalSpy clickDown(w.get(), &ComandoZBL30::ClickDown);
    QSignalSpy errors(w.get(), &ComandoZBL30::Error);
    // Design mode: nothing is sent, the click still reaches the sheet.
    click(w->cmdDown());
    EXPECT_TRUE(sentFrames().isEmpty());
    // The event does not depend on the bus: it is raised offline as well.
    EXPECT_EQ(clickDown.count(), 1);
    raiseOnline(true);
    click(w->cmdDown());
    EXPECT_EQ(sentFrames(), QStringList({"*1*1*11##", "*1*0*11##"}));
    EXPECT_EQ(clickDown.count(), 2);
    EXPECT_EQ(errors.count(), 0);
    raiseOnline(false);
    click(w->cmdDown());
    // Still the two frames of the online click; the click after going offline added none.
    EXPECT_EQ(sentFrames().size(), 2);
}

TEST_F(ComandoSend, WrongConfigurationSendsNothingAndReportsTheError)
{
    // Configuratore_A 10 is the value that makes this configuration wrong.
    auto w = button(0, 0, 10, 1);
    ASSERT_TRUE(w->commandMode().ConfigWrong);
    w->show();
    QSignalSpy errors(w.get(), &ComandoZBL30::Error);
    QSignalSpy released(w.get(), &ComandoZBL30::CmdDownMouseUP);
    // Offline, only the release of the lower half reports it.
    click(w->cmdDown());
    EXPECT_EQ(errors.count(), 1);
    // The sheet still gets its release event, error or not.
    EXPECT_EQ(released.count(), 1);
    raiseOnline(true);
    // Cleared so that the 3 below counts the online click by itself.
    errors.clear();
    click(w->cmdDown()); // press, release and click each report it
    EXPECT_EQ(errors.count(), 3);
    // Stops here if nothing was reported, since first() on an empty spy is invalid.
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.first().at(0).toInt(), 1);
    EXPECT_EQ(errors.first().at(1).toString(), "configuration WRONG");
    EXPECT_TRUE(sentFrames().isEmpty());
}

// --- replies and monitor frames ------------------------------------------------

class ComandoReceive : public WidgetTest
{
protected:
    // The frame the next click on the lower half sends.
    QString nextClick(ComandoZBL30& w)
    {
        // Presses the lower half by method and returns the last frame. Pressing does not turn the
        // toggle; that takes a monitor frame, so the state can be probed repeatedly without
        // changing it. Offline the result is empty.
        clearSent();
        w.PressDwn();
        const QStringList f = sentFrames();
        return f.isEmpty() ? QString() : f.last();
    }
};

TEST_F(ComandoReceive, ToggleFollowsTheBus)
{
    auto w = button(0, 0, 2, 3);
    raiseOnline(true);
    // The steps share one button, so each starts from the state the previous ones left. After the
    // general off, the frame for ambient 3 changes nothing and the next press still switches on.
    struct Step
    {
        const char* received;
        const char* next;
    } steps[] = {
        {"*1*1*23##", "*1*0*23##"},
        {"*1*1*23##", "*1*0*23##"}, // already on
        {"*1*0*23##", "*1*1*23##"},
        {"*1*1*2##", "*1*0*23##"},                    // the ambient of the point
        {"*1*0*0##", "*1*1*23##"},                    // the general address
        {"*1*1*3##", "*1*1*23##"},                    // another ambient
        {"*1*1*23#3##", "*1*0*23##"},                 // the riser level counts as none
        {"*1*0*23##*1*1*23##*1*0*23##", "*1*1*23##"}, // the last frame decides
        {"*1*1*23", "*1*1*23##"},                     // no "##": no frame
        {"*1*6*23##", "*1*0*23##"},                   // a dimmer level: the light is on
        {"*2*1*23##", "*1*0*23##"},                   // another family
    };
    for (const auto& s : steps) {
        receiveMonitor(kHost, s.received);
        EXPECT_EQ(nextClick(*w), QString(s.next)) << s.received;
    }
}

TEST_F(ComandoReceive, OnlyTheOwnGatewayAndLevelCount)
{
    auto w = button(0, 0, 2, 3, 4, 2);
    raiseOnline(true);
    // Right address and level but from another gateway, so the toggle stays off.
    receiveMonitor("192.168.1.36", "*1*1*23#4#02##");
    EXPECT_EQ(nextClick(*w), "*1*1*23#4#02##");
    receiveMonitor(kHost, "*1*1*23#4#02##");
    EXPECT_EQ(nextClick(*w), "*1*0*23#4#02##");
    // Without level and interface the frame is not for this button, which sits on level 4,
    // interface 2; it stays on.
    receiveMonitor(kHost, "*1*0*23##");
    EXPECT_EQ(nextClick(*w), "*1*0*23#4#02##");
    // The level fits, the interface 03 does not.
    receiveMonitor(kHost, "*1*0*23#4#03##");
    EXPECT_EQ(nextClick(*w), "*1*0*23#4#02##");
    // A frame of another level ends only its own handling: the frame after
    // it in the same text is still this button's.
    receiveMonitor(kHost, "*1*1*23##*1*0*23#4#02##");
    // The first frame was skipped and the second switched off, so the next press switches on.
    EXPECT_EQ(nextClick(*w), "*1*1*23#4#02##");
}

TEST_F(ComandoReceive, AuxiliaryToggleMatchesItsChannelExactly)
{
    // Configuratore_A 15 selects the auxiliary family 9, with Configuratore_PL 2 as the channel.
    auto w = button(0, 0, 15, 2);
    raiseOnline(true);
    EXPECT_EQ(nextClick(*w), "*9*1*2##");
    receiveMonitor(kHost, "*9*1*2##");
    EXPECT_EQ(nextClick(*w), "*9*0*2##");
    // Hearing "on" twice leaves it on: the state is set from the frame and not flipped.
    receiveMonitor(kHost, "*9*1*2##");
    EXPECT_EQ(nextClick(*w), "*9*0*2##");
    // The channel with a level behind it is another address here, so the off is ignored.
    receiveMonitor(kHost, "*9*0*2#4#01##");
    EXPECT_EQ(nextClick(*w), "*9*0*2##");
}

TEST_F(ComandoReceive, DimmerFollowsTheLevel)
{
    auto w = button(3, 2, 2, 3);
    w->resize(60, 60);
    w->show();
    raiseOnline(true);
    // Level 6 moves the slider to 60 and is written back into the configuration as Configuratore_M
    // 5, one below the level, so the next press sends the same level again.
    receiveMonitor(kHost, "*1*6*23##");
    EXPECT_EQ(w->slider()->value(), 60);
    EXPECT_EQ(w->Configuratore_M(), 5);
    EXPECT_EQ(w->slider()->toolTip(), "Adjusted to 60%");
    EXPECT_EQ(nextClick(*w), "*1*6*23##");
    // Not following: received levels leave it alone.
    w->setSeguiDimmer(false);
    receiveMonitor(kHost, "*1*9*23##");
    // Level 9 would have moved the slider to 90.
    EXPECT_EQ(w->slider()->value(), 60);
    EXPECT_EQ(nextClick(*w), "*1*6*23##");
}

TEST_F(ComandoReceive, SliderChoosesTheLevelInRunModeOnly)
{
    auto w = button(3, 2, 2, 3);
    w->resize(60, 60);
    w->show();
    // Needed for the slider to choose a level; the end of the test shows the other case.
    gl().glRunMode = true;
    raiseOnline(true);
    // The signal is raised by hand in place of a drag. 67 is brought down to the step of 60, and
    // slider, configuration and tooltip all follow it.
    emit w->slider()->changed(67);
    EXPECT_EQ(w->slider()->value(), 60);
    EXPECT_EQ(w->Configuratore_M(), 5);
    EXPECT_EQ(w->slider()->toolTip(), "Adjusted to 60%");
    EXPECT_EQ(nextClick(*w), "*1*6*23##");
    emit w->slider()->changed(5); // below the lowest level
    // 5 is raised to the lowest level, 20, which goes out as 2.
    EXPECT_EQ(w->slider()->value(), 20);
    EXPECT_EQ(nextClick(*w), "*1*2*23##");
    gl().glRunMode = false;
    // Moves the slider first, as a drag would, so that the handler has something to set back.
    w->slider()->setValue(90);
    emit w->slider()->changed(90);
    EXPECT_EQ(w->slider()->value(), 20); // back to the configured level
}

// --- design mode -----------------------------------------------------------------

class ComandoDesign : public WidgetTest
{
};

TEST_F(ComandoDesign, MouseEventsGoToTheSheetInTwips)
{
    auto w = button(0, 9, 2, 3);
    w->resize(60, 40);
    w->show();
    // The four values of these mouse events are button, shift state, x and y.
    QSignalSpy downPress(w.get(), &ComandoZBL30::CmdDownMouseDown);
    QSignalSpy downRelease(w.get(), &ComandoZBL30::CmdDownMouseUP);
    QSignalSpy downMove(w.get(), &ComandoZBL30::CmdDownMouseMove);
    QSignalSpy upPress(w.get(), &ComandoZBL30::CmdUpMouseDown);
    QSignalSpy upRelease(w.get(), &ComandoZBL30::CmdUpMouseUP);
    QSignalSpy clickUp(w.get(), &ComandoZBL30::ClickUp);
    QSignalSpy dbl(w.get(), &DeviceWidget::DblClick);
    QTest::mousePress(w->cmdDown(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 5));
    QTest::mouseMove(w->cmdDown(), QPoint(12, 6));
    QTest::mouseRelease(w->cmdDown(), Qt::LeftButton, Qt::NoModifier, QPoint(12, 6));
    ASSERT_EQ(downPress.count(), 1);
    // Relative to the widget after a left press: the lower half starts 20
    // pixels (300 twips) down.
    EXPECT_EQ(downPress.first(), QVariantList({1, 1, 150.0f, 375.0f}));
    ASSERT_EQ(downRelease.count(), 1);
    // The release is measured from the half itself: 12 x 15 = 180 and 6 x 15 = 90, without the 300
    // twips that the press includes.
    EXPECT_EQ(downRelease.first(), QVariantList({1, 0, 180.0f, 90.0f}));
    // Qt may deliver more than one move, so the last one is checked.
    ASSERT_GE(downMove.count(), 1);
    EXPECT_EQ(downMove.last().at(2).toFloat(), 180.0f);
    // 6 x 15 = 90, plus the 300 twips above the lower half.
    EXPECT_EQ(downMove.last().at(3).toFloat(), 390.0f);
    QTest::mouseClick(w->cmdUp(), Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    ASSERT_EQ(upPress.count(), 1);
    // Button 2 is the right one. The upper half starts at the top, so 4 pixels are simply 60
    // twips.
    EXPECT_EQ(upPress.first(), QVariantList({2, 0, 60.0f, 60.0f}));
    EXPECT_EQ(upRelease.count(), 1);
    EXPECT_EQ(clickUp.count(), 0); // a right click is no click
    QTest::mouseDClick(w.get(), Qt::LeftButton);
    EXPECT_EQ(dbl.count(), 1);
    // The widget was never put online, so all these presses reach the sheet and none reaches the
    // bus.
    EXPECT_TRUE(sentFrames().isEmpty());
}

TEST_F(ComandoDesign, SliderEventsGoToTheSheet)
{
    auto w = button(3, 5, 2, 3);
    w->resize(60, 60);
    w->show();
    QSignalSpy down(w.get(), &ComandoZBL30::SlideMouseDown);
    QSignalSpy up(w.get(), &ComandoZBL30::SlideMouseUP);
    QTest::mousePress(w->slider(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
    QTest::mouseRelease(w->slider(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 2));
    ASSERT_EQ(down.count(), 1);
    // 3 and 2 pixels at 15 twips each; the slider lies at the top of the widget.
    EXPECT_EQ(down.first(), QVariantList({1, 0, 45.0f, 30.0f}));
    EXPECT_EQ(up.count(), 1);
    // In design mode the slider stays at the configured level.
    EXPECT_EQ(w->slider()->value(), 60);
}
