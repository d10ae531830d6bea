/*
 * Checks a one-shot colour capture: while glColourCapture is set, a press on the work area reads
 * one pixel, hands its colour to the host and clears the flag. The first test puts a lambda in
 * place of the pixel reader, so it can note the sheet's state at the moment of reading. The second
 * reads a real window through ScreenPixel.
 */
#include "page/ColourCapture.h"
#include "app/AppState.h"
#include "page/LabelEdit.h"
#include "page/Selection.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "tests/page/drawing/DrawingTestEnv.h"

#include <QCursor>
#include <QTest>

TEST_F(DrawingTest, AnArmedCaptureTakesThePixelUnderThePointerAndDisarms)
{
    frmWork* s = sheet();
    SheetControl* label = drawWith(s, 3, {100, 100}, {300, 140});
    // The open editor and the guides shown by the move below both lie over the sheet, so the
    // capture has to hide them before it reads.
    s->labelEditor()->open(label);
    s->pctWork_MouseMove(0, 0, 3000, 3000);
    ASSERT_TRUE(s->selection().marks().LineH().Visible);

    QList<QPoint> asked;
    bool editorGone = false, guidesGone = false;
    setPixelReader([&](const QPoint& at) {
        asked << at;
        // Noted inside the reader, because a check after the click could not tell whether the
        // hiding came before the read.
        editorGone = !s->txtLBL->isVisible();
        guidesGone = !s->selection().marks().LineH().Visible;
        return QColor(255, 0, 0);
    });
    gl().glColourCapture = true;
    gl().glToolCode = 0;
    // The drawn label is current, and 400, 400 lies outside it, so an ordinary press there would
    // clear glCurrentCtrl.
    const SheetControl* current = qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
    QTest::mousePress(s->pctWork, Qt::LeftButton, {}, QPoint(400, 400));
    QTest::mouseRelease(s->pctWork, Qt::LeftButton, {}, QPoint(400, 400));

    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QCursor::pos());
    EXPECT_TRUE(editorGone);
    EXPECT_TRUE(guidesGone);
    EXPECT_FALSE(gl().glColourCapture);
    EXPECT_EQ(dhost.selectedValue, QVariant(quint32(255))); // pure red, red in the low byte
    EXPECT_EQ(dhost.defaultPointer, 1);
    // The press did nothing else: no band, the selection as it was.
    EXPECT_FALSE(gl().glRubberBand);
    EXPECT_EQ(gl().glCurrentCtrl, current);

    // The next press acts normally.
    QTest::mouseClick(s->pctWork, Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(gl().glCurrentCtrl, nullptr);

    // No pixel to be had: the item keeps its value, the capture still ends.
    dhost.selectedValue = QVariant();
    setPixelReader([](const QPoint&) { return QColor(); });
    gl().glColourCapture = true;
    s->CaptureColor();
    EXPECT_FALSE(dhost.selectedValue.isValid());
    EXPECT_FALSE(gl().glColourCapture);
}

TEST_F(DrawingTest, TheScreenPixelIsReadFromTheScreenItself)
{
    QWidget red;
    red.setAutoFillBackground(true);
    QPalette pal = red.palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 0));
    red.setPalette(pal);
    red.setGeometry(50, 50, 40, 40);
    red.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&red));
    // The middle of the 40 by 40 window, in global coordinates.
    const QColor c = ScreenPixel(red.mapToGlobal(QPoint(20, 20)));
    if (!c.isValid())
        GTEST_SKIP() << "this platform gives no screen pixels";
    EXPECT_EQ(c.rgb(), QColor(255, 0, 0).rgb());
}
