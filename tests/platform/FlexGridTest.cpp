/*
 * Exercises FlexGrid by three routes: its typed setters, access by member name through MemberTable
 * and setIndexed, and the pixels it paints. Bad members, indexes or values are expected to be
 * refused with false or ignored, leaving the grid usable. The painting tests grab the widget into
 * an image and sample points worked out from the grid's own column widths and row heights, so they
 * hold for different fonts. Sizes are set in twips and read back in twips or pixels, 15 to 1.
 */
#include "platform/FlexGrid.h"
#include "platform/MemberTable.h"

#include <QPixmap>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

TEST(FlexGrid, CellPropertiesOverARange)
{
    FlexGrid g;
    g.setRows(5);
    g.setCols(3);
    // Either order, clipped to the grid.
    EXPECT_TRUE(g.setCell(FlexGrid::CellText, 3, 2, 1, 0, "x"));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g.TextMatrix(r, c), (r >= 1 && r <= 3) ? "x" : "") << r << "," << c;
    // Corner (99, 99) is cut back to (4, 2), the last cell. The colour arrives as a double and is
    // read back as a whole number.
    EXPECT_TRUE(g.setCell(FlexGrid::CellBackColor, 0, 0, 99, 99, 255.0));
    EXPECT_EQ(g.cell(FlexGrid::CellBackColor, 4, 2).toUInt(), 255u);
    EXPECT_TRUE(g.setCell(FlexGrid::CellFontBold, 2, 1, 2, 1, true));
    EXPECT_TRUE(g.cell(FlexGrid::CellFontBold, 2, 1).toBool());
    EXPECT_FALSE(g.cell(FlexGrid::CellFontBold, 2, 2).toBool());
    QPixmap pm(4, 4);
    pm.fill(Qt::red);
    EXPECT_TRUE(g.setCell(FlexGrid::CellPicture, 0, 0, 0, 0, pm));
    EXPECT_EQ(g.cell(FlexGrid::CellPicture, 0, 0).value<QPixmap>().size(), QSize(4, 4));
    EXPECT_FALSE(g.setCell(99, 0, 0, 0, 0, 1));
    // Rows 7 to 9 lie wholly outside the five rows, so nothing is left after clipping and the call
    // reports failure.
    EXPECT_FALSE(g.setCell(FlexGrid::CellText, 7, 0, 9, 0, "out"));
    EXPECT_FALSE(g.setCell(FlexGrid::CellForeColor, 0, 0, 0, 0, "not a colour"));
}

TEST(FlexGrid, IndexedAndNamedMembers)
{
    FlexGrid g;
    // Names match in any case, and values are converted from what a script-like caller may pass: a
    // double for the rows, a string for the columns.
    EXPECT_TRUE(MemberTable::setMember(&g, "ROWS", 12.0));
    EXPECT_TRUE(MemberTable::setMember(&g, "cols", QString("4")));
    EXPECT_EQ(g.Rows(), 12);
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_TRUE(g.setIndexed("COLALIGNMENT", 2, 4.0));
    EXPECT_EQ(g.ColAlignment(2), 4);
    EXPECT_TRUE(g.setIndexed("ColWidth", 1, 1500.0));
    EXPECT_EQ(g.ColWidthTwips(1), 1500);
    EXPECT_TRUE(g.setIndexed("rowhidden", 3, true));
    EXPECT_TRUE(g.isRowHidden(3));
    // With 12 rows, index 11 is the last valid one and 12 is already refused.
    EXPECT_TRUE(g.setIndexed("RowData", 11, 1011));
    EXPECT_EQ(g.RowData(11).toInt(), 1011);
    EXPECT_FALSE(g.setIndexed("RowData", 12, 1));   // past the last row
    EXPECT_FALSE(g.setIndexed("ColNothing", 0, 1)); // no such member
    g.setTextMatrix(0, 0, "a");
    g.setRowData(20, 5); // ignored outside the grid
    EXPECT_FALSE(g.RowData(20).isValid());
}

TEST(FlexGrid, SelectionTakesTheSelectionColourSetLast)
{
    FlexGrid g;
    g.setRows(2);
    g.setCols(1);
    g.setColWidthTwips(0, 1500);
    g.resize(120, 80);
    g.setBackColorSel(0x0000FF); // red, then green: the last one counts
    g.setBackColorSel(0x00FF00);
    g.setRow(0);
    g.setCol(0);
    g.selectRow(0);
    const QImage shot = g.grab().toImage();
    // 1500 twips make the column 100 pixels wide, so the sample lies at x 95, inside the cell and
    // clear of the grid line at its edge. mapTo adds the offset of the viewport within the grabbed
    // widget.
    const QPoint at = g.viewport()->mapTo(&g, QPoint(g.columnWidth(0) - 5, g.rowHeight(0) / 2));
    EXPECT_EQ(shot.pixelColor(at), QColor(Qt::green));
}

TEST(FlexGrid, GridLinesTakeTheGridColourAndScrollBarsKeepTheProgramsColours)
{
    // Two grids that differ only in their colours: the lines between the
    // cells in each grid's own colour, the scroll bars drawn alike.
    auto make = [](quint32 grid, quint32 background) {
        auto g = std::make_unique<FlexGrid>();
        g->setRows(8);
        g->setCols(3);
        for (int c = 0; c < 3; ++c)
            g->setColWidthTwips(c, 1500);
        g->resize(200, 120);
        g->setGridColor(grid);
        g->setBackColorBkg(background);
        return g;
    };
    // Colour numbers carry red in the lowest byte, so 0x0000FF is red.
    const auto red = make(0x0000FF, 0x646464), green = make(0x00FF00, 0xFFFFFF);
    const QImage a = red->grab().toImage(), b = green->grab().toImage();
    // The grid line takes the last pixel of the column, hence the width less 1.
    const QPoint line = red->viewport()->mapTo(red.get(), QPoint(red->columnWidth(0) - 1, 5));
    EXPECT_EQ(a.pixelColor(line), QColor(Qt::red));
    EXPECT_EQ(b.pixelColor(line), QColor(Qt::green));
    const QScrollBar* bar = red->verticalScrollBar();
    // Eight rows do not fit into 120 pixels of height. Without a visible bar the image comparison
    // below would prove nothing.
    ASSERT_TRUE(bar->isVisibleTo(red.get()));
    const QRect barArea(bar->mapTo(red.get(), QPoint(0, 0)), bar->size());
    EXPECT_EQ(a.copy(barArea), b.copy(barArea));
}

TEST(FlexGrid, ARowGrowsToTheLinesOfItsTextAndComesBackToItsOwnHeight)
{
    FlexGrid g;
    g.setRows(3);
    g.setCols(2);
    g.setRowHeightTwips(1, 300); // 20 pixels, less than two lines need
    // Both heights are read before any text is set, as the values to compare with later.
    const int own = g.rowHeight(1), other = g.rowHeight(2);
    for (const char* text : {"Manual heating\rat 21.5°C", "a\nb", "a\r\nb"}) {
        g.setTextMatrix(1, 1, QString::fromUtf8(text));
        EXPECT_EQ(g.TextMatrix(1, 1), QString::fromUtf8(text)) << "kept as written";
        EXPECT_GE(g.rowHeight(1), 2 * QFontMetrics(g.font()).height()) << text;
        // Whichever way the break is written, it shows as one line separator; "\r\n" must not
        // count as two.
        EXPECT_EQ(FlexGrid::shownLines(g.TextMatrix(1, 1)).count(QChar::LineSeparator), 1);
    }
    EXPECT_EQ(g.rowHeight(2), other) << "other rows keep their height";
    g.setCell(FlexGrid::CellText, 1, 1, 1, 1, "one line");
    EXPECT_EQ(g.rowHeight(1), own);
    // A skin's tall row stays tall with one line.
    g.setRowHeightTwips(2, 900);
    g.setTextMatrix(2, 0, "x\ry");
    g.setTextMatrix(2, 0, "x");
    // 900 twips are 60 pixels, the height that was set, so going back to one line does not shrink
    // the row to fit its text.
    EXPECT_EQ(g.rowHeight(2), 60);
}
