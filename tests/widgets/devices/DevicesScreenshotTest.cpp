/*
 * Shows nine loads, three states in three sizes, and two gateway panels on one window and checks
 * that their states can be told apart. Each widget gets an address of its own, so a frame or
 * notice sent for one does not reach another. The states are set first, then the window is shown
 * and grabbed, and after that the pictures of the loads are compared in pairs and the answering
 * panel is searched for blue text. The picture is written to disk only when the environment
 * variable names a directory.
 */
#include "tests/widgets/WidgetTestEnv.h"

#include "tests/skin/SkinDemo.h"
#include "widgets/devices/ElettroDLNK.h"
#include "widgets/devices/WSData.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QTest>

// Controlled loads of the default skin in their states and sizes, and gateway
// panels freely sized with their two lines, on one window grabbed to a PNG.
// With CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with
// QT_QPA_PLATFORM=xcb) the picture is kept there.
TEST_F(WidgetTest, DevicesScreenshotLoadsAndGatewayPanels)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    QWidget window;
    // The rule names the window's object name, so the grey background does not spread to the
    // widgets on it.
    window.setStyleSheet(QStringLiteral("QWidget#shot { background: #f4f4f4 }"));
    window.setObjectName(QStringLiteral("shot"));
    auto* grid = new QGridLayout(&window);
    raiseOnline(true);
    // An empty frame text marks the state that no frame can set; the loop reaches it by calling
    // VerStato instead.
    const char* const states[][2] = {{"off", "*3*0*#1##"}, {"on", "*3*1*#1##"}, {"unknown", ""}};
    QList<QImage> medium;
    for (int tipo = 1; tipo <= 3; ++tipo)
        for (int i = 0; i < 3; ++i) {
            auto* w = new ElettroDLNK(&window);
            w->setServerIp(QStringLiteral("10.0.0.%1").arg(tipo * 10 + i));
            w->LoadSkin();
            w->setTipoIMM(tipo);
            if (*states[i][1])
                receiveMonitor(w->ServerIp(), QString::fromLatin1(states[i][1]));
            else
                w->VerStato(2);
            // Labels take rows 0, 2 and 4 and the loads the rows below them, up to row 5; the
            // panels therefore start at row 6.
            grid->addWidget(new QLabel(QStringLiteral("load %1, size %2").arg(states[i][0]).arg(tipo)),
                            (tipo - 1) * 2, i);
            grid->addWidget(w, (tipo - 1) * 2 + 1, i, Qt::AlignLeft | Qt::AlignTop);
            if (tipo == 2)
                medium << w->grab().toImage();
        }
    QList<WSData*> panels;
    for (int i = 0; i < 2; ++i) {
        auto* p = new WSData(&window);
        p->setServerIp(QStringLiteral("10.0.1.%1").arg(i + 1));
        p->LoadSkin();
        p->setTipoIMM(4);
        p->setFixedSize(150, 100);
        // Layout comes after the fixed size, so that the two lines are placed for 150 by 100.
        p->Layout();
        emit link()->UpdWSStato(0, p->ServerIp(), QString(), i == 0 ? 1 : 0);
        if (i == 0) {
            receiveMonitor(p->ServerIp(), QStringLiteral("*#13**1*06*09*05*2026##"));
            receiveMonitor(p->ServerIp(), QStringLiteral("*#13**0*10*20*30##"));
        }
        grid->addWidget(new QLabel(i == 0 ? QStringLiteral("panel, gateway answers")
                                          : QStringLiteral("panel, no answer")),
                        6, i);
        grid->addWidget(p, 7, i, Qt::AlignLeft | Qt::AlignTop);
        panels << p;
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());

    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            EXPECT_NE(medium[i], medium[j]) << i << " " << j;
    // The lines of the answering panel are drawn in blue on its picture.
    const QImage panel = panels[0]->grab().toImage();
    // geometry() is relative to the label's parent, so the rectangle fits the panel's picture
    // while the label is a direct child of the panel.
    const QRect line = panels[0]->timeLine()->geometry();
    int blue = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x) {
            const QColor c = panel.pixelColor(x, y);
            // The comparison adds 1 for each blue pixel. The limits on red and green keep light
            // greys out: #f4f4f4 has a blue of 244, but its red is 244 too.
            blue += c.blue() > 150 && c.red() < 90 && c.green() < 90;
        }
    EXPECT_GT(blue, 0);
    EXPECT_EQ(panels[0]->timeLine()->text(), "10:20:30");
    EXPECT_EQ(panels[1]->timeLine()->text(), "--,--,--");

    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/devices.png")));
    }
}
