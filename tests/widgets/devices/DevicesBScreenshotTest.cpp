#include "tests/widgets/WidgetTestEnv.h"

#include "tests/skin/SkinDemo.h"
#include "widgets/devices/AlarmIcon.h"
#include "widgets/devices/CameraLNK.h"
#include "widgets/devices/CentraleAILNK.h"
#include "widgets/devices/PPTSTAT.h"

#include <QDir>
#include <QLabel>
#include <QTest>

// The camera, the contact interface and the burglar-alarm unit of the
// default skin in each of their states on one window, grabbed to a PNG.
// With CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with
// QT_QPA_PLATFORM=xcb) the picture is kept there.
class DevicesBScreenshot : public WidgetTest
{
protected:
    // The widgets size themselves, so they are placed, not laid out.
    template <typename W>
    W* add(QWidget* window, int row, int col, const QString& host, const QString& caption)
    {
        auto* label = new QLabel(caption, window);
        label->move(10 + col * 120, 10 + row * 120);
        auto* w = new W(window);
        w->setServerIp(host);
        w->setTipoIMM(3);
        w->LoadSkin();
        w->Layout();
        w->move(10 + col * 120, 30 + row * 120);
        return w;
    }
};

TEST_F(DevicesBScreenshot, StatesOfTheCameraTheContactAndTheAlarmUnit)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    QWidget window;
    window.setWindowTitle(QStringLiteral("CameraLNK, PPTSTAT and CentraleAILNK"));
    window.setStyleSheet(QStringLiteral("background: #f4f4f4"));
    window.resize(370, 370);
    raiseOnline(true);

    QList<QImage> shots[3];
    // Each widget on a gateway of its own, so that one's notices reach no other.
    const char* notice[] = {nullptr, "on", "off"};
    for (int col = 0; col < 3; ++col) {
        const QString host = QStringLiteral("10.0.1.%1").arg(col + 1);
        auto* camera = add<CameraLNK>(&window, 0, col, host, notice[col] ? notice[col] : "none");
        if (notice[col])
            emit link()->UpdWSStato(0, host, QString(), col == 1 ? 1 : 0);
        shots[0] << camera->grab().toImage();
    }
    const char* contactFrames[] = {"*25*32*30##", "*25*31*30##", nullptr};
    for (int col = 0; col < 3; ++col) {
        const QString host = QStringLiteral("10.0.2.%1").arg(col + 1);
        auto* contact =
            add<PPTSTAT>(&window, 1, col, host, col == 2 ? "offline" : contactFrames[col]);
        if (contactFrames[col])
            receiveMonitor(host, contactFrames[col]);
        else
            emit link()->UpdWSStato(0, host, QString(), 0);
        shots[1] << contact->grab().toImage();
    }
    const char* unitFrames[] = {"*5*1##*5*9##", "*5*1##*5*9##*5*8##*5*15*#2##", nullptr};
    for (int col = 0; col < 3; ++col) {
        const QString host = QStringLiteral("10.0.3.%1").arg(col + 1);
        auto* unit = add<CentraleAILNK>(&window, 2, col, host,
                                        col == 0   ? "not engaged"
                                        : col == 1 ? "engaged, alarm"
                                                   : "offline");
        if (unitFrames[col])
            receiveMonitor(host, unitFrames[col]);
        else
            emit link()->UpdWSStato(0, host, QString(), 0);
        unit->Flash(unit->IsAllarmed());
        shots[2] << unit->grab().toImage();
    }

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Every state has a picture of its own.
    for (const QList<QImage>& row : shots)
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                EXPECT_NE(row[i], row[j]) << i << " " << j;

    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/devices_b.png")));
    }
}
