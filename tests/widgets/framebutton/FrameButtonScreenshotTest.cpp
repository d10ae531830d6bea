/*
 * Sets up a row of SendOpen buttons and a row of OpenClock clocks on one window and grabs each
 * widget alone once it is configured. The window is then shown and grabbed whole. The single grabs
 * are compared in pairs, so two settings that drew the same picture would fail, while the whole
 * picture only has to exist and can be saved for a person to look at. The skin is installed before
 * the widgets are made, because reading their store applies it.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "app/AppState.h"
#include "platform/SMButton.h"
#include "tests/skin/SkinDemo.h"
#include "widgets/clock/OpenClock.h"
#include "widgets/framebutton/SendOpen.h"

#include <QDir>
#include <QLabel>
#include <QTest>

// The frame buttons of the default skin (a single command, a double
// command, a dimmer with its slider above and below, a half waiting for its
// delay) and the clocks (a gateway clock with its gateway's time, the
// computer's clock, a clock with nothing to show), on one window grabbed to
// a PNG. With CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with
// QT_QPA_PLATFORM=xcb) the picture is kept there.
class FrameButtonScreenshot : public WidgetTest
{
};

TEST_F(FrameButtonScreenshot, FrameButtonsAndClocks)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Frame buttons and clocks"));
    window.setStyleSheet(QStringLiteral("QWidget#back { background: #f4f4f4 }"));
    window.setObjectName(QStringLiteral("back"));
    window.resize(560, 300);
    // The labels have the window as parent, which deletes them with itself; the widgets made with
    // new below are owned in the same way.
    auto caption = [&window](const char* text, int x, int y) {
        auto* l = new QLabel(QString::fromLatin1(text), &window);
        l->move(x, y);
    };

    struct Button
    {
        const char* title;
        const char* down;
        const char* up;
        bool doppio, slider;
        int sliderPos;
        int x, y, w, h;
    } buttons[] = {
        {"single", "*1*1*11##", "", false, false, 0, 10, 30, 120, 40},
        {"double", "*2*2*41##", "*2*1*41##", true, false, 0, 145, 30, 120, 70},
        {"slider above", "*1*5*12##", "", false, true, 0, 280, 30, 120, 70},
        {"slider below", "*#1*13*#1*160*0##", "", false, true, 1, 415, 30, 120, 70},
    };
    QList<QImage> shots;
    for (const Button& b : buttons) {
        caption(b.title, b.x, b.y - 20);
        auto* w = new SendOpen(&window);
        w->setGeometry(b.x, b.y, b.w, b.h);
        // An empty bag gives the missing keys their defaults, so it is read before the setters,
        // which then change what the row needs.
        w->ReadProperties(PropertyBag());
        // The hundred-level switch follows from the frame's form: "*#1*13*#1*160*0##" turns it on,
        // "*1*5*12##" leaves it off.
        w->setIsDimmer100(QByteArray(b.down).startsWith("*#1"));
        w->setVediSlider(b.slider);
        w->setSliderPos(b.sliderPos);
        w->setCMD_Doppio(b.doppio);
        w->setOPENCMDUp(QString::fromLatin1(b.up));
        w->setOPENCMDdwn(QString::fromLatin1(b.down));
        w->setCaptionDown(b.doppio ? QStringLiteral("Down") : QStringLiteral("Open command"));
        w->setCaptionUp(QStringLiteral("Up"));
        shots << w->grab().toImage();
    }
    // A half waiting for its delay is drawn down.
    caption("waiting", 10, 110);
    auto* waiting = new SendOpen(&window);
    waiting->setGeometry(10, 130, 120, 40);
    waiting->ReadProperties(PropertyBag());
    waiting->setVediSlider(false);
    waiting->setCaptionDown(QStringLiteral("In 5 s"));
    // Pressing the half directly gives the look of waiting; no delay is set or run here, so the
    // grab does not depend on timing.
    waiting->cmdDown()->setPressed(true);
    shots << waiting->grab().toImage();

    // The clocks.
    raiseOnline(true);
    struct Clock
    {
        const char* title;
        int whichData;
        bool reply;
        int border;
        int x;
    } clocks[] = {{"gateway clock", 1, true, 1, 145},
                  {"computer clock", 0, false, 0, 280},
                  {"nothing to show", 1, false, 1, 415}};
    for (const Clock& c : clocks) {
        caption(c.title, c.x, 190);
        auto* w = new OpenClock(&window);
        w->ReadProperties(PropertyBag());
        // The x position makes the server text differ per clock (145, 280, 415), so the frames
        // received for the first clock do not name the server of another.
        w->setServerIp(QStringLiteral("10.0.0.%1").arg(c.x));
        w->setGeometry(c.x, 210, 120, 50);
        w->setWhichData(c.whichData);
        w->setFormatTime(1);
        w->setBorderStyle(c.border);
        w->setBackColor(0xE4E2DF);
        w->setClockFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        // The gateway clock is fed its two frames directly, and the computer clock has its timer
        // handler called instead of waiting for a tick. The third clock takes neither branch and
        // so stays without a time.
        if (c.reply) {
            receiveMonitor(w->ServerIp(), QStringLiteral("*#13**0*14*05*09*001##"));
            receiveMonitor(w->ServerIp(), QStringLiteral("*#13**1*00*03*03*2024##"));
        } else if (c.whichData == 0) {
            w->tmrRefresh_Timer();
        }
        shots << w->grab().toImage();
    }

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Eight images are compared, each pair once. QImage compares size as well as pixels, so the
    // pairs that matter are those of equal size, such as the two slider positions.
    for (int i = 0; i < shots.size(); ++i)
        for (int j = i + 1; j < shots.size(); ++j)
            EXPECT_NE(shots[i], shots[j]) << i << " " << j;

    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) +
                              QStringLiteral("/frame-buttons-and-clocks.png")));
    }
}
