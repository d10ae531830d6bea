#include "tests/widgets/WidgetTestEnv.h"

#include "tests/skin/SkinDemo.h"
#include "widgets/sound/Ampli.h"
#include "widgets/sound/Sorgente.h"

#include <QDir>
#include <QLabel>
#include <QTest>

// The amplifier in the three fixed sizes and freely sized, and the sound
// source, of the default skin, each off, on (the amplifier with a volume),
// unknown (gateway lost) and damaged, on one window grabbed to a PNG. With
// CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with QT_QPA_PLATFORM=xcb)
// the picture is kept there.
class SoundScreenshot : public WidgetTest
{
};

TEST_F(SoundScreenshot, KindsSizesAndStates)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Sound"));
    window.setStyleSheet(QStringLiteral("QWidget#window { background: #f4f4f4 }"));
    window.setObjectName(QStringLiteral("window"));
    window.resize(740, 600);
    raiseOnline(true);
    const char* states[] = {"off", "on", "unknown", "damage"};
    // Rows: the amplifier small, medium, large and free; the source.
    const int tops[] = {30, 120, 230, 360, 480};
    QList<QImage> shots[5];
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QString host = QStringLiteral("10.0.%1.%2").arg(row + 1).arg(col + 1);
            if (row == 0) {
                auto* label = new QLabel(QString::fromLatin1(states[col]), &window);
                label->move(10 + col * 180, 8);
            }
            DeviceFrame* w = nullptr;
            if (row < 4) {
                auto* a = new Ampli(&window);
                a->setConfiguratore_A(1);
                a->setConfiguratore_PF(1);
                w = a;
            } else {
                auto* s = new Sorgente(&window);
                s->setCanale(1);
                w = s;
            }
            w->setServerIp(host);
            w->LoadSkin();
            if (row == 3) {
                w->setTipoIMM(4);
                w->resize(150, 90);
            }
            w->setTipoIMM(row < 3 ? row + 1 : row == 3 ? 4 : 3);
            w->move(10 + col * 180, tops[row]);
            if (col == 1) {
                emit link()->UpdWSStato(0, host, QString(), 1);
                receiveMonitor(host, row < 4 ? "*16*3*11##*#16*11*1*21##" : "*16*3*101##");
            } else if (col == 2) {
                emit link()->UpdWSStato(0, host, QString(), 0);
            } else if (col == 3) {
                w->setStatus(3);
                w->Layout();
            }
            shots[row] << w->grab().toImage();
        }
    }

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    for (const QList<QImage>& row : shots)
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                EXPECT_NE(row[i], row[j]) << i << " " << j;

    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/sound.png")));
    }
}
