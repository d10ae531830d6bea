/*
 * Builds a grid of nine sensors, three kinds by three states, and grabs each one as an image. Each
 * cell gets its state from the monitor text or offline notice sent to its own host. The images of
 * one kind must differ pairwise, and a picture of the whole window is saved on request.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "tests/skin/SkinDemo.h"
#include "widgets/sensor/Luxmetro.h"

#include <QDir>
#include <QLabel>
#include <QTest>

// The three kinds of the light and presence sensor of the default skin, each
// idle, reporting and offline, on one window grabbed to a PNG. With
// CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with QT_QPA_PLATFORM=xcb)
// the picture is kept there.
class LuxScreenshot : public WidgetTest
{
};

TEST_F(LuxScreenshot, KindsAndStates)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Luxmetro"));
    window.setStyleSheet(QStringLiteral("background: #f4f4f4"));
    window.resize(370, 370);
    raiseOnline(true);

    // Each pair is the light flag, then the presence flag.
    const bool kinds[3][2] = {{true, true}, {true, false}, {false, true}};
    QList<QImage> shots[3];
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QString host = QStringLiteral("10.0.%1.%2").arg(row + 1).arg(col + 1);
            auto* label = new QLabel(col == 0 ? "idle" : col == 1 ? "reporting" : "offline", &window);
            label->move(10 + col * 120, 10 + row * 120);
            auto* w = new Luxmetro(&window);
            w->setServerIp(host);
            w->setConfiguratore_A(1);
            w->setConfiguratore_PL(5);
            w->setTipoIMM(3);
            w->setShowLux(kinds[row][0]);
            w->setShowPresence(kinds[row][1]);
            w->move(10 + col * 120, 30 + row * 120);
            if (col == 1)
                receiveMonitor(host, "*#1*15*6*350##*#1*15*5*2##*1*34*15##");
            else if (col == 2)
                emit link()->UpdWSStato(0, host, QString(), 0);
            shots[row] << w->grab().toImage();
        }
    }

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Pairs 0-1, 0-2 and 1-2 are compared within a row only; nothing is asserted between kinds.
    for (const QList<QImage>& row : shots)
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                EXPECT_NE(row[i], row[j]) << i << " " << j;

    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    // Without a directory only the saving is skipped; the comparisons above have already run.
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/luxmetro.png")));
    }
}
