#include "app/AppState.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/OleColor.h"
#include "tests/page/PageTestEnv.h"
#include "tests/skin/SkinDemo.h"

#include <QDir>
#include <QScrollBar>
#include <QTest>

// A sheet with its grid, a background colour and widgets inserted by mouse
// presses, grabbed to a PNG. With CUSTOVAR_SCREENSHOT_DIR set (run under
// xvfb-run with QT_QPA_PLATFORM=xcb) the picture is kept there.
TEST_F(PageTest, ScreenshotOfASheetWithWidgets)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    frmWork* s = newSheet(1, "Sheet1");
    // The skin gave the work area its colour.
    EXPECT_NE(s->pctWork->BackColor(), OleColor::ButtonFace);

    const quint32 back = OleColor::rgb(236, 242, 248);
    s->pctWork->setBackColor(back);
    s->setWorkAreaSize(900 * 15, 700 * 15);
    s->resize(640, 440);
    s->setWindowTitle("Sheet1");
    s->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));

    auto line = [&](int index, int x1, int y1, int x2, int y2) {
        auto* l = qobject_cast<LineControl*>(s->Load("LineW", index));
        l->setX1(x1);
        l->setY1(y1);
        l->setX2(x2);
        l->setY2(y2);
        l->setBorderColor(OleColor::rgb(90, 110, 140));
        l->setBorderWidth(2);
        l->setVisible(true);
    };
    line(1, 600, 600, 8400, 600);
    line(2, 600, 600, 600, 5400);

    // Widgets inserted where the mouse is pressed (pixels of the work area).
    struct Press { int code; QPoint at; } presses[] = {
        {33, {80, 70}},   {33, {200, 70}},  {33, {320, 70}},  {31, {80, 180}},  {31, {160, 180}},
        {31, {240, 180}}, {32, {80, 280}},  {32, {180, 280}}, {33, {440, 70}},
    };
    for (const Press& p : presses) {
        gl().glToolCode = p.code;
        QTest::mouseClick(s->pctWork, Qt::LeftButton, {}, p.at);
        s->lcInsertPending = false;
    }
    gl().glToolCode = 0;
    QTest::qWait(50);

    EXPECT_EQ(s->Controls().size(), 11);
    const QImage shot = s->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // An empty spot shows the background, a grid dot is black, a widget covers its place.
    EXPECT_EQ(QColor(shot.pixel(455, 305)), OleColor::toQColor(back));
    EXPECT_EQ(QColor(shot.pixel(450, 300)), QColor(Qt::black));
    EXPECT_NE(QColor(shot.pixel(80 + 30, 70 + 20)), OleColor::toQColor(back));
    EXPECT_FALSE(s->HScroll->isHidden());

    const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(dir) + "/sheet.png"));
    }
}
