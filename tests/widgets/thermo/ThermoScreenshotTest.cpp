/*
 * Lays the widgets out as three rows of kinds by four columns of states, brings each into its
 * state by a link signal, a monitor frame or setStatus, and grabs it at once on its own. These
 * single grabs feed the comparison at the end, while the grab of the whole window is checked for
 * being non-null and saved on request. The widgets are children of the window and are destroyed
 * with it.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "tests/skin/SkinDemo.h"
#include "widgets/thermo/CentraleT.h"
#include "widgets/thermo/Sonda.h"

#include <QDir>
#include <QLabel>
#include <QTest>

// The central unit, a master probe and a slave probe of the default skin,
// each off, on (a measure for the probes), unknown (gateway lost) and damaged,
// on one window grabbed to a PNG. With CUSTOVAR_SCREENSHOT_DIR set (run under
// xvfb-run with QT_QPA_PLATFORM=xcb) the picture is kept there.
class ThermoScreenshot : public WidgetTest
{
};

TEST_F(ThermoScreenshot, KindsAndStates)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Thermoregulation"));
    window.setStyleSheet(QStringLiteral("background: #f4f4f4"));
    window.resize(490, 370);
    raiseOnline(true);
    const char* states[] = {"off", "on", "unknown", "damage"};
    QList<QImage> shots[3];
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QString host = QStringLiteral("10.0.%1.%2").arg(row + 1).arg(col + 1);
            auto* label = new QLabel(QString::fromLatin1(states[col]), &window);
            label->move(10 + col * 120, 10 + row * 120);
            DeviceFrame* w = nullptr;
            if (row == 0) {
                w = new CentraleT(&window);
            } else {
                auto* p = new Sonda(&window);
                p->setConfiguratore_ZB(5);
                p->setConfiguratore_MOD(row == 2 ? 1 : 0);
                p->setConfiguratore_SLA(row == 2 ? 2 : 0);
                w = p;
            }
            w->setServerIp(host);
            w->LoadSkin();
            w->setTipoIMM(3);
            w->move(10 + col * 120, 30 + row * 120);
            if (col == 1) {
                emit link()->UpdWSStato(0, host, QString(), 1);
                // The address follows the configurators set above: ZB 5 alone is 5, SLA 2 with ZB
                // 5 is 205. The last field is in tenths of a degree, so 0215 is 21.5.
                receiveMonitor(host, row == 2 ? "*#4*205*0*0195##" : "*#4*5*0*0215##");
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
    // Six pairs per row, compared by content: two states drawn alike fail here. Rows are not
    // compared with each other.
    for (const QList<QImage>& row : shots)
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                EXPECT_NE(row[i], row[j]) << i << " " << j;

    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(
            shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/thermoregulation.png")));
    }
}
