// The sound console of the default skin on a radio tuner, with its source
// list and its tuner window slid out, drawn into one PNG. With
// CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with QT_QPA_PLATFORM=xcb)
// the picture is kept there.
#include "tests/consoles/sound/SoundConsoleEnv.h"

#include "consoles/sound/frmListS.h"
#include "consoles/sound/frmRegS.h"
#include "consoles/sound/frmSorgenti.h"

#include <QDir>
#include <QPainter>
#include <QTest>

TEST_F(SoundConsoleTest, SoundConsoleScreenshot)
{
    FakeSource* radio = source(1, "Living room radio", 1);
    radio->Freq = 101.5;
    radio->Channel = 1;
    radio->RDS_TEXT = QStringLiteral("RADIO 1 - the morning show");
    source(2, "CD player");
    source(3, "Garden input");
    frmSorgenti* c = bindAll();
    setActive(1);
    c->move(20, 20);
    c->LoadSubForm();
    c->SetSingleS(radio);
    c->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    c->tmrRefresh_Timer();
    c->listWindow()->button(frmListS::SlideButton);
    clickAsMouse(c, frmSorgenti::TunerButton);
    clickAsMouse(c->tunerWindow(), 81);

    QWidget* windows[] = {c->listWindow(), c->tunerWindow(), c};
    QRect all;
    for (QWidget* w : windows)
        all |= w->frameGeometry();
    QImage shot(all.size() + QSize(40, 40), QImage::Format_RGB32);
    shot.fill(QColor(0x8a, 0x97, 0xa6));
    QPainter p(&shot);
    for (QWidget* w : windows) {
        ASSERT_TRUE(w->isVisible());
        const QImage img = w->grab().toImage();
        QImage masked(img.size(), QImage::Format_ARGB32);
        masked.fill(Qt::transparent);
        QPainter m(&masked);
        m.setClipRegion(w->mask().isEmpty() ? QRegion(w->rect()) : w->mask());
        m.drawImage(0, 0, img);
        m.end();
        p.drawImage(w->pos() - all.topLeft() + QPoint(20, 20), masked);
    }
    p.end();
    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + "/sound-console.png"));
    }
}
