#include "app/AppState.h"
#include "page/DrawnElements.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/OleColor.h"
#include "tests/page/drawing/DrawingTestEnv.h"
#include "tests/skin/SkinDemo.h"

#include <QDir>
#include <QPainter>
#include <QTest>

// A sheet with every kind of drawn element, each drawn by the mouse, grabbed
// to a PNG. With CUSTOVAR_SCREENSHOT_DIR set (run under xvfb-run with
// QT_QPA_PLATFORM=xcb) the picture is kept there.
TEST_F(DrawingTest, ScreenshotOfASheetWithEveryDrawnElement)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    frmWork* s = sheet();
    s->setWindowTitle("Sheet1");
    s->resize(640, 440);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));

    // A frame of lines.
    drawWith(s, 1, {40, 40}, {600, 40});
    drawWith(s, 1, {40, 40}, {40, 400});
    drawWith(s, 1, {40, 400}, {600, 400});

    // A filled room and an outlined one.
    auto* room = qobject_cast<DrawnLabel*>(drawWith(s, 2, {80, 80}, {300, 260})->widget());
    room->setBackStyle(1);
    room->setBackColor(OleColor::rgb(220, 232, 246));
    drawWith(s, 2, {340, 80}, {560, 260});

    // A label, and a vertical one.
    SheetControl* title = drawWith(s, 3, {100, 100}, {260, 125});
    title->setMember("Caption", "Living room");
    SheetControl* side = drawWith(s, 3, {575, 100}, {590, 250});
    side->setMember("DataFIELD", "1");
    side->setMember("Caption", "NORTH");
    SetLabelOrientation(side);

    // A picture with a picture in it, and an empty one.
    QPixmap lamp(48, 48);
    lamp.fill(Qt::transparent);
    {
        QPainter p(&lamp);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(250, 200, 40));
        p.setPen(QPen(QColor(120, 90, 10), 2));
        p.drawEllipse(6, 6, 36, 36);
    }
    SheetControl* picture = drawWith(s, 4, {380, 150}, {428, 198});
    picture->setMember("Picture", lamp);
    drawWith(s, 4, {460, 150}, {520, 210});
    s->pctWork_MouseMove(0, 0, 620 * 15, 420 * 15); // the guides out of the way
    QTest::qWait(50);

    EXPECT_EQ(s->Controls().size(), 9);
    const QImage shot = s->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The filled room shows its colour, the vertical label is taller than wide.
    EXPECT_EQ(QColor(shot.pixel(200, 200)), QColor(220, 232, 246));
    EXPECT_GT(side->boundsTwips().height(), side->boundsTwips().width());
    EXPECT_EQ(QColor(shot.pixel(404, 174)), QColor(250, 200, 40));

    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + "/drawing.png"));
    }
}
