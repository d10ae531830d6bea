#include "tests/widgets/WidgetTestEnv.h"

#include "app/Helpers.h"
#include "tests/skin/SkinDemo.h"
#include "tests/widgets/lighting/LightingTestSupport.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

// Light actuators and shutter movers of the default skin in every state and
// picture size on one window, grabbed to a PNG. With CUSTOVAR_SCREENSHOT_DIR
// set (run under xvfb-run with QT_QPA_PLATFORM=xcb) the picture is kept
// there; otherwise it only has to be drawn.
class LightingScreenshot : public WidgetTest
{
protected:
    // The frames that bring a widget into a state ("W" stands for its
    // WHERE); empty for unknown.
    void bringTo(LightingDevice& w, const QString& frames)
    {
        const QString where = MakeWhereAPL(w.Configuratore_A(), w.Configuratore_PL());
        if (frames.isEmpty()) {
            int step = 0;
            w.VerStato(where, step, 0, false);
            return;
        }
        receiveMonitor(QStringLiteral("10.0.0.1"), QString(frames).replace("W", where));
    }
    template <typename W>
    W* add(QWidget* window, QGridLayout* grid, int row, int col, const QString& caption, int tipo)
    {
        auto* w = new W(window);
        w->setServerIp(QStringLiteral("10.0.0.1"));
        // An address of its own, so that the frames of one reach no other.
        w->setConfiguratore_A(row + 1);
        w->setConfiguratore_PL(col + 1);
        w->LoadSkin();
        w->setTipoIMM(tipo);
        grid->addWidget(new QLabel(caption, window), row * 2, col);
        grid->addWidget(w, row * 2 + 1, col, Qt::AlignLeft | Qt::AlignTop);
        return w;
    }
};

TEST_F(LightingScreenshot, StatesOfTheActuatorAndTheShutter)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    QWidget window;
    window.setWindowTitle(QStringLiteral("AttLuciZBL30 and MovimentatoreZBL30"));
    window.setStyleSheet(QStringLiteral("background: #f4f4f4"));
    auto* grid = new QGridLayout(&window);
    raiseOnline(true);

    struct State
    {
        const char* caption;
        const char* frames;
        int state;
    };
    const State lights[] = {{"on", "*1*1*W##", 1},
                            {"off", "*1*1*W##*1*0*W##", 2},
                            {"unknown", "", 3},
                            {"fault", "*1*19*W##", 4}};
    const State shutters[] = {{"up", "*2*1*W##", 1},
                              {"down", "*2*2*W##", 2},
                              {"unknown", "", 3},
                              {"stop", "*2*1*W##*2*0*W##", 4}};
    QList<QImage> lightShots, shutterShots;
    for (int tipo = 1; tipo <= 3; ++tipo) {
        int col = 0;
        for (const State& s : lights) {
            auto* w = add<AttLuciZBL30>(
                &window, grid, tipo - 1, col++,
                QStringLiteral("light %1, size %2").arg(s.caption).arg(tipo), tipo);
            bringTo(*w, QString::fromLatin1(s.frames));
            ASSERT_EQ(w->Status(), s.state) << s.caption;
            if (tipo == 2)
                lightShots << w->grab().toImage();
        }
        for (const State& s : shutters) {
            auto* w = add<MovimentatoreZBL30>(
                &window, grid, tipo - 1, col++,
                QStringLiteral("shutter %1, size %2").arg(s.caption).arg(tipo), tipo);
            bringTo(*w, QString::fromLatin1(s.frames));
            ASSERT_EQ(w->Status(), s.state) << s.caption;
            if (tipo == 2)
                shutterShots << w->grab().toImage();
        }
    }
    // A dimmer at 40 %, a dimmer off, a shutter that cannot be commanded and
    // a free-size shutter.
    auto* dimmer = add<AttLuciZBL30>(&window, grid, 3, 0, QStringLiteral("dimmer at 40%"), 3);
    dimmer->setAttMode(1);
    bringTo(*dimmer, QStringLiteral("*1*4*W##"));
    auto* dimmerOff = add<AttLuciZBL30>(&window, grid, 3, 1, QStringLiteral("dimmer off"), 3);
    dimmerOff->setAttMode(2);
    bringTo(*dimmerOff, QStringLiteral("*1*4*W##*1*0*W##"));
    auto* fixed = add<MovimentatoreZBL30>(&window, grid, 3, 4, QStringLiteral("not operable"), 3);
    fixed->setAzionabile(false);
    // Free size with the stop button beside the picture (the default skin
    // places it for the fixed sizes).
    auto* free = add<MovimentatoreZBL30>(&window, grid, 3, 5, QStringLiteral("free size"), 4);
    free->SetProp(skinProp(QStringLiteral("LEFT"), 2, QStringLiteral("100"),
                           QStringLiteral("STOP_COMMAND"), QStringLiteral("shutter")));
    free->SetProp(skinProp(QStringLiteral("TOP"), 2, QStringLiteral("0"),
                           QStringLiteral("STOP_COMMAND"), QStringLiteral("shutter")));
    free->SetProp(skinProp(QStringLiteral("HEIGHT"), 2, QStringLiteral("100"),
                           QStringLiteral("STOP_COMMAND"), QStringLiteral("shutter")));
    free->setFixedSize(120, 90);
    free->Layout();

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());

    // Every state has a picture of its own.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            EXPECT_NE(lightShots[i], lightShots[j]) << i << " " << j;
            EXPECT_NE(shutterShots[i], shutterShots[j]) << i << " " << j;
        }
    EXPECT_EQ(dimmer->levelBar()->value(), 40);
    EXPECT_EQ(dimmerOff->levelBar()->value(), 0);
    EXPECT_EQ(dimmer->size(), QSize(80, 89));
    EXPECT_FALSE(fixed->stopButton()->isVisible());

    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/lighting.png")));
    }
}
