#include "platform/PropertyBag.h"
#include "platform/WinColor.h"
#include "skin/XColorPicker.h"
#include "skin/cSplitDDC.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

TEST(XColorPicker, LayoutsColoursAndNames)
{
    QWidget parent;
    XColorPicker a(&parent), b(&parent);
    EXPECT_EQ(a.objectName(), "pick");
    EXPECT_EQ(b.objectName(), "pick1");
    EXPECT_EQ(a.size(), QSize(141, 107));
    EXPECT_EQ(a.Color(), 0xFFFFFFu);
    EXPECT_EQ(QPoint(a.selectedColumn(), a.selectedRow()), QPoint(1, 1));

    a.setColor(0x123456); // not in the table
    EXPECT_EQ(a.Color(), 0xFFFFFFu);
    a.setColor(0x0000FF); // red
    EXPECT_EQ(QPoint(a.selectedColumn(), a.selectedRow()), QPoint(2, 3));
    a.setWide(true);
    EXPECT_EQ(a.size(), QSize(277, 56));
    EXPECT_EQ(a.Color(), 0x0000FFu);
    EXPECT_EQ(QPoint(a.selectedColumn(), a.selectedRow()), QPoint(3, 3));

    PropertyBag bag;
    a.writeProperties(bag);
    XColorPicker c;
    c.readProperties(bag);
    EXPECT_TRUE(c.Wide());
    EXPECT_EQ(c.Color(), 0x0000FFu);
}

TEST(XColorPicker, Mouse)
{
    XColorPicker p;
    EXPECT_EQ(p.cellAt(16.0, 0).x(), 2);
    EXPECT_EQ(p.cellAt(15.0, 0).x(), 1);
    EXPECT_EQ(p.cellAt(-30, 500), QPoint(1, 6));
    EXPECT_EQ(p.cellAt(900, -1), QPoint(8, 1));

    QSignalSpy moved(&p, &XColorPicker::MovedOver), down(&p, &XColorPicker::MouseDownOn),
        picked(&p, &XColorPicker::Picked);
    QMouseEvent hover(QEvent::MouseMove, QPointF(20, 30), QPointF(20, 30), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&p, &hover); // no button: reported, not selected
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last().at(0).value<quint32>(), 0x8080FFu);
    EXPECT_EQ(p.selectedColumn(), 1);
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(down.last().at(0).value<quint32>(), 0xFFFFFFu);
    QMouseEvent drag(QEvent::MouseMove, QPointF(130, 100), QPointF(130, 100), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p, &drag);
    EXPECT_EQ(QPoint(p.selectedColumn(), p.selectedRow()), QPoint(8, 6));
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(500, 500));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.last().at(0).toInt(), 1);
    EXPECT_EQ(picked.last().at(1).value<quint32>(), 0x400040u);
    EXPECT_EQ(p.Color(), 0x400040u);
}

// Cell (c, r) spans 17 pixels from ((c - 1) * 17, (r - 1) * 17); its swatch
// is outlined from 1 pixel in to the cell's last pixel, so one pixel of the
// face parts two swatches; the selected cell is ringed white, black and black.
TEST(XColorPicker, SwatchesAndSelectionFillTheirCells)
{
    XColorPicker p;
    const QImage img = p.grab().toImage();
    const QColor face = p.palette().color(QPalette::Button);
    const QColor fore = p.palette().color(QPalette::WindowText);
    const QColor cell2 = WinColor::toQColor(0xC0C0FF); // column 2 of the first row
    const QColor white(Qt::white), black(Qt::black);
    struct Pixel
    {
        int x;
        QColor colour;
    };
    const Pixel row[] = {
        // The selected white cell (1, 1).
        {0, white},
        {1, black},
        {2, white},
        {14, white},
        {15, black},
        {16, white},
        // The plain cell (2, 1), then the gap before cell (3, 1).
        {17, face},
        {18, fore},
        {19, cell2},
        {32, cell2},
        {33, fore},
        {34, face},
        {35, fore},
    };
    for (const Pixel& px : row)
        EXPECT_EQ(img.pixelColor(px.x, 8), px.colour) << "x " << px.x;
    // Down the plain cell's middle the same.
    for (const Pixel& px : {Pixel{0, face}, Pixel{1, fore}, Pixel{15, cell2}, Pixel{16, fore}})
        EXPECT_EQ(img.pixelColor(25, px.x), px.colour) << "y " << px.x;
}

TEST(cSplitDDC, MarginsAndDrag)
{
    cSplitDDC s;
    EXPECT_EQ(s.Border(1), 64);
    EXPECT_EQ(s.Border(2), 0);
    EXPECT_FALSE(s.Border(0).has_value());
    EXPECT_FALSE(s.Border(5).has_value());
    EXPECT_FALSE(s.setBorder(5, 1));
    EXPECT_FALSE(s.SplitterFormMouseUp());

    QWidget container;
    container.setGeometry(100, 100, 400, 300);
    QWidget bar(&container);
    bar.setGeometry(200, 0, 4, 300);
    s.setSplitObject(&bar);
    EXPECT_EQ(bar.cursor().shape(), Qt::SizeHorCursor);
    s.setBorder(1, 32);
    s.setOrientation(1); // resets the margins
    EXPECT_EQ(s.Border(1), 64);

    const QPoint origin = container.mapToGlobal(QPoint(0, 0));
    QPoint cursor = origin + QPoint(10, 50);
    s.setCursorSource([&] { return cursor; });
    s.SplitterMouseDown(&container);
    EXPECT_TRUE(s.dragging());
    // Below the left limit: columns left - 2 to left + 3.
    EXPECT_EQ(s.outline().left(), origin.x() + 64 - 2);
    EXPECT_EQ(s.outline().right() + 1, origin.x() + 64 + 3);
    cursor = origin + QPoint(400 - 64, 50); // exactly on the right limit
    s.SplitterFormMouseMove();
    EXPECT_EQ(s.outline().left(), origin.x() + 336 - 2);
    EXPECT_EQ(s.outline().right() + 1, origin.x() + 336 + 2);
    cursor = origin + QPoint(10, 50);
    EXPECT_TRUE(s.SplitterFormMouseUp());
    EXPECT_EQ(bar.x(), 62); // kept at the margin, less 2
    EXPECT_FALSE(s.dragging());
    EXPECT_FALSE(s.SplitterFormMouseUp());

    // A horizontal bar exactly on the bottom limit.
    s.setOrientation(2);
    EXPECT_EQ(bar.cursor().shape(), Qt::SizeVerCursor);
    EXPECT_EQ(s.Border(4), 64);
    cursor = origin + QPoint(50, 300 - 64);
    s.SplitterMouseDown(&container);
    EXPECT_EQ(s.outline().top(), origin.y() + 236 - 2);
    EXPECT_EQ(s.outline().bottom() + 1, origin.y() + 236 + 3);
    EXPECT_TRUE(s.SplitterFormMouseUp());
    EXPECT_EQ(bar.y(), 234);
}

// While the bar is dragged the pointer cannot leave the window; once the
// button is up it is free again.
TEST(cSplitDDC, ThePointerStaysInTheWindowDuringADrag)
{
    QWidget container;
    container.setGeometry(100, 100, 400, 300);
    QWidget bar(&container);
    bar.setGeometry(200, 0, 4, 300);
    cSplitDDC s;
    s.setSplitObject(&bar);
    const QRect window = container.frameGeometry();
    QPoint cursor = window.topLeft() + QPoint(150, 40);
    QList<QPoint> warped;
    s.setCursorSource([&] { return cursor; });
    s.setCursorMover([&](const QPoint& p) {
        warped << p;
        cursor = p;
    });
    s.SplitterMouseDown(&container);
    EXPECT_TRUE(warped.isEmpty()); // inside: left where it is
    struct Case
    {
        QPoint pointer;
        QPoint keptAt;
    };
    const Case cases[] = {
        {window.topLeft() + QPoint(-50, 40), window.topLeft() + QPoint(0, 40)},
        {window.bottomRight() + QPoint(30, 30), window.bottomRight()},
        {window.topRight() + QPoint(5, -5), window.topRight()},
    };
    for (const Case& c : cases) {
        warped.clear();
        cursor = c.pointer;
        s.SplitterFormMouseMove();
        ASSERT_EQ(warped.size(), 1) << c.pointer.x() << "," << c.pointer.y();
        EXPECT_EQ(warped.first(), c.keptAt);
    }
    EXPECT_TRUE(s.SplitterFormMouseUp());
    warped.clear();
    cursor = window.topLeft() + QPoint(-50, 40);
    s.SplitterFormMouseMove(); // no drag: nothing held
    EXPECT_TRUE(warped.isEmpty());
}
