#pragma once

#include "platform/PlainText.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QTableWidget>
#include <QVariant>

// Members of an object that take an index (a column or row number) and are
// set by a name that comes from data: "ColAlignment", "RowHidden" ...
class IndexedMembers
{
public:
    virtual ~IndexedMembers() = default;
    // False for an unknown name, an index out of range or a value that does
    // not convert; nothing is changed then.
    virtual bool setIndexed(const QString& name, int index, const QVariant& value) = 0;
};

// The grid of the consoles: rows and columns numbered from 0, fixed rows and
// columns drawn in their own colour, a value kept per row and per column
// (RowData/ColData), and cell properties set over a range by number (Cell).
// Sizes are in twips like the rest of the models (15 twips to the pixel);
// colours are the stored numbers (red in the low byte).
class FlexGrid : public QTableWidget, public IndexedMembers
{
    Q_OBJECT
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(int Cols READ Cols WRITE setCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE setFixedCols)
    Q_PROPERTY(int Row READ Row WRITE setRow)
    Q_PROPERTY(int Col READ Col WRITE setCol)
    Q_PROPERTY(int TopRow READ TopRow WRITE setTopRow)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(quint32 BackColorFixed READ BackColorFixed WRITE setBackColorFixed)
    Q_PROPERTY(quint32 ForeColorFixed READ ForeColorFixed WRITE setForeColorFixed)
    Q_PROPERTY(quint32 BackColorSel READ BackColorSel WRITE setBackColorSel)
    Q_PROPERTY(quint32 ForeColorSel READ ForeColorSel WRITE setForeColorSel)
    Q_PROPERTY(quint32 BackColorBkg READ BackColorBkg WRITE setBackColorBkg)
    Q_PROPERTY(quint32 GridColor READ GridColor WRITE setGridColor)
    Q_PROPERTY(int GridLines READ GridLines WRITE setGridLines)
    Q_PROPERTY(int ScrollBars READ ScrollBars WRITE setScrollBars)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int SelectionMode READ SelectionMode WRITE setSelectionMode)
    Q_PROPERTY(int HighLight READ HighLight WRITE setHighLight)
    Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)
    Q_PROPERTY(int RowHeightMin READ RowHeightMin WRITE setRowHeightMin)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(QString Tag MEMBER m_tag)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)

public:
    // Cell property numbers of Cell().
    enum CellProperty
    {
        CellText = 0,
        CellAlignment = 2,
        CellPicture = 3,
        CellPictureAlignment = 4,
        CellChecked = 5,
        CellBackColor = 6,
        CellForeColor = 7,
        CellFontName = 11,
        CellFontSize = 12,
        CellFontBold = 13,
        CellFontItalic = 14,
        CellFontUnderline = 15,
        CellFontStrikethru = 16,
        CellData = 20,
    };

    explicit FlexGrid(QWidget* parent = nullptr);

    // While a hold lasts, the grid's colours change in its members only; the
    // look follows once, when the last hold ends. A skin sets a grid's colours
    // one at a time, and each palette change goes to every part of the grid.
    class ColourHold
    {
    public:
        explicit ColourHold(FlexGrid* grid);
        ~ColourHold();
        ColourHold(const ColourHold&) = delete;
        ColourHold& operator=(const ColourHold&) = delete;

    private:
        QPointer<FlexGrid> m_grid;
    };

    int Rows() const { return rowCount(); }
    void setRows(int n);
    int Cols() const { return columnCount(); }
    void setCols(int n);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);
    int Row() const { return currentRow(); }
    void setRow(int r);
    int Col() const { return currentColumn(); }
    void setCol(int c);
    int TopRow() const;
    void setTopRow(int r);
    bool RowIsVisible(int r) const;

    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 c);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 c);
    quint32 BackColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(quint32 c);
    quint32 ForeColorFixed() const { return m_foreColorFixed; }
    void setForeColorFixed(quint32 c);
    quint32 BackColorSel() const { return m_backColorSel; }
    void setBackColorSel(quint32 c);
    quint32 ForeColorSel() const { return m_foreColorSel; }
    void setForeColorSel(quint32 c);
    quint32 BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(quint32 c);
    quint32 GridColor() const { return m_gridColor; }
    void setGridColor(quint32 c);
    int GridLines() const { return m_gridLines; }
    void setGridLines(int v);
    int ScrollBars() const { return m_scrollBars; }
    void setScrollBars(int v);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int v);
    int SelectionMode() const { return m_selectionMode; }
    void setSelectionMode(int v);
    int HighLight() const { return m_highLight; }
    void setHighLight(int v);
    bool Redraw() const { return updatesEnabled(); }
    void setRedraw(bool on) { setUpdatesEnabled(on); }
    int RowHeightMin() const { return m_rowHeightMin; }
    void setRowHeightMin(int twips);
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& t) { PlainText::setToolTip(this, t); }
    int Left() const { return x() * 15; }
    void setLeft(int twips) { move(twips / 15, y()); }
    int Top() const { return y() * 15; }
    void setTop(int twips) { move(x(), twips / 15); }
    int Width() const { return width() * 15; }
    void setWidth(int twips) { resize(qMax(0, twips / 15), height()); }
    int Height() const { return height() * 15; }
    void setHeight(int twips) { resize(width(), qMax(0, twips / 15)); }

    QString TextMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& text);
    QVariant RowData(int r) const { return m_rowData.value(r); }
    void setRowData(int r, const QVariant& v);
    QVariant ColData(int c) const { return m_colData.value(c); }
    void setColData(int c, const QVariant& v);
    int ColWidthTwips(int c) const { return columnWidth(c) * 15; }
    void setColWidthTwips(int c, int twips);
    int RowHeightTwips(int r) const { return rowHeight(r) * 15; }
    void setRowHeightTwips(int r, int twips);
    int ColAlignment(int c) const { return m_colAlignment.value(c, 9); }
    void setColAlignment(int c, int flexAlign);

    // Sets one cell property on every cell of the range (rows r1..r2,
    // columns c1..c2, either order; clipped to the grid). False for an
    // unknown property, a value that does not convert or a range outside.
    bool setCell(int property, int r1, int c1, int r2, int c2, const QVariant& value);
    QVariant cell(int property, int r, int c) const;

    // ColWidth, RowHeight (twips), ColAlignment, ColHidden, RowHidden,
    // ColData, RowData by name, letter case ignored.
    bool setIndexed(const QString& name, int index, const QVariant& value) override;

    // Alignment codes of the grid (0 left-top ... 8 right-bottom, 9 general).
    static Qt::Alignment alignmentOf(int flexAlign);

    // A cell's text as it is drawn: every carriage return, line feed or pair
    // of them starts a new line.
    static QString shownLines(const QString& text);

private:
    static bool hasLineBreak(const QString& text);
    // A row holding a text of several lines is made as high as they need,
    // never lower than its own height; back to its own height once none is left.
    void fitRow(int r);
    QTableWidgetItem* itemAt(int r, int c);
    void applyColours();
    void refreshFixedCells();

    int m_fixedRows = 0;
    int m_fixedCols = 0;
    quint32 m_backColor = 0xFFFFFF;
    quint32 m_foreColor = 0;
    quint32 m_backColorFixed = 0xC0C0C0;
    quint32 m_foreColorFixed = 0;
    quint32 m_backColorSel = 0x800000;
    quint32 m_foreColorSel = 0xFFFFFF;
    quint32 m_backColorBkg = 0x808080;
    quint32 m_gridColor = 0xC0C0C0;
    int m_gridLines = 1;
    int m_scrollBars = 3;
    int m_borderStyle = 1;
    int m_selectionMode = 0;
    int m_highLight = 1;
    int m_rowHeightMin = 0;
    int m_colourHolds = 0;
    bool m_coloursPending = false;
    QString m_tag;
    QHash<int, QVariant> m_rowData;
    QHash<int, QVariant> m_colData;
    QHash<int, int> m_colAlignment;
    QHash<int, int> m_rowOwnHeight; // pixels, as the skin or a caller set them
    QSet<int> m_tallRows;           // rows grown for their lines of text
};
