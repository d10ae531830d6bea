/*
 * Turns a QTableWidget into a grid that is driven with twips, colour numbers, numbered cell
 * properties and loosely typed values. Writes by name or by cell range convert the QVariant where
 * a type is needed, then go to the plain setters or to items that itemAt makes on demand. The
 * general colours are stored first and reach the palette through applyColours, which a ColourHold
 * can postpone; the colours of the fixed cells are written into the items by refreshFixedCells
 * instead. A text with line breaks marks its row as tall, and fitRow weighs the measured height
 * against the height the row was given.
 */
#include "platform/FlexGrid.h"

#include "platform/PropertyBag.h"
#include "platform/TextNumber.h"
#include "platform/WinColor.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyledItemDelegate>

#include <cmath>
#include <functional>

namespace {

// Text goes through leadingNumber, everything else through QVariant's own conversion. Read out
// only after a true result, since it is written on failure too.
bool toNumber(const QVariant& v, double& out)
{
    if (v.metaType().id() == QMetaType::QString) {
        bool ok = false;
        out = TextNumber::leadingNumber(v.toString().trimmed(), &ok);
        return ok;
    }
    bool ok = false;
    out = v.toDouble(&ok);
    return ok && std::isfinite(out);
}

bool toInt(const QVariant& v, int& out)
{
    double d = 0;
    // The range is checked before the cast, because casting a double beyond the range of int is
    // undefined.
    if (!toNumber(v, d) || d > 2147483647.0 || d < -2147483648.0)
        return false;
    // With the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    out = int(std::nearbyint(d));
    return true;
}

bool toBool(const QVariant& v, bool& out)
{
    if (v.metaType().id() == QMetaType::Bool) {
        out = v.toBool();
        return true;
    }
    if (v.metaType().id() == QMetaType::QString) {
        // Text is never refused here: what parseBool can't read gets the fallback false. Numbers
        // are true unless they are zero, so -1 and 0.5 both count as true.
        out = PropertyBag::parseBool(v.toString(), false);
        return true;
    }
    double d = 0;
    if (!toNumber(v, d))
        return false;
    out = d != 0;
    return true;
}

bool toColor(const QVariant& v, quint32& out)
{
    if (v.metaType().id() == QMetaType::QColor) {
        out = WinColor::fromQColor(v.value<QColor>());
        return true;
    }
    if (v.metaType().id() == QMetaType::QString)
        return WinColor::parse(v.toString(), out);
    double d = 0;
    if (!toNumber(v, d) || d < -2147483648.0 || d > 4294967295.0)
        return false;
    // A negative number is the signed reading of the same 32 bits: -2147483648 becomes 0x80000000.
    // It passes through qint32 because a negative double can't be cast straight to an unsigned
    // type.
    out = d < 0 ? quint32(qint32(d)) : quint32(d);
    return true;
}

// Cell pictures are drawn as they are, also in a selected cell: the style
// would draw a selected cell's picture tinted with the selection colour, which
// turns a small picture into a block of that colour.
// A cell's text breaks its lines at a carriage return, a line feed or the
// pair, as the texts the consoles write into their cells do.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return FlexGrid::shownLines(QStyledItemDelegate::displayText(value, locale));
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant d = index.data(Qt::DecorationRole);
        // Other decorations, such as icons, keep what the base class has set up.
        if (d.metaType().id() != QMetaType::QPixmap)
            return;
        const QPixmap picture = d.value<QPixmap>();
        if (picture.isNull())
            return;
        // QIcon has the style generate a selected picture only when it holds none for that mode,
        // so the same pixmap is entered for both.
        QIcon icon;
        icon.addPixmap(picture, QIcon::Normal);
        icon.addPixmap(picture, QIcon::Selected);
        option->icon = icon;
    }
};

// The grid lines in the grid's own colour. One style serves every grid: a
// style sheet per grid would give the same look, but makes every grid and
// each of its parts style itself anew, which costs more than making the grid.
class GridStyle : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of its base style. It therefore gets a fresh instance made by
    // name, not the application's own style object.
    GridStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // The table view passes itself as the widget when it asks for this hint, which is how one
        // style can answer with a different colour for each grid. A hint is an int, so the colour
        // travels as its packed rgba value.
        if (hint == SH_Table_GridLineColor)
            if (const auto* grid = qobject_cast<const FlexGrid*>(widget))
                return int(WinColor::toQColor(grid->GridColor()).rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Made on first use and owned by the application, since setStyle takes no ownership and no single
// grid may delete it. The QPointer turns null when the style is destroyed, so the next call makes
// a new one.
QStyle* sharedGridStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new GridStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setStyle(sharedGridStyle());
    // The scroll bars keep the program's colours whatever the grid's are.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        QPalette own = QApplication::palette(bar);
        // Marking every role as set explicitly stops the bar from inheriting the palette that
        // applyColours later gives to the grid.
        own.setResolveMask(~QPalette::ResolveMask(0));
        bar->setPalette(own);
    }
    // The view doesn't own its delegate, so the grid becomes its parent and deletes it.
    setItemDelegate(new CellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // setTopRow depends on this mode: the scroll value has to count rows, not pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Qualified because this class has a setSelectionMode of its own that takes an int.
    QTableWidget::setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    // Rows as high as their text needs, like the grids of the consoles.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setRowCount(2);
    setColumnCount(2);
    applyColours();
}

// Cutting the grid from 10 rows to 4 also drops the height records of rows 4 to 9; otherwise rows
// added later under those numbers would inherit them. The final refresh colours the new cells that
// lie in the fixed part.
void FlexGrid::setRows(int n)
{
    // Grids of the consoles never hold more than a few hundred rows; the
    // bound keeps a bad value from a skin from exhausting memory.
    setRowCount(qBound(0, n, 100000));
    // Rows made anew start at the default height with nothing to fit.
    for (auto it = m_rowOwnHeight.begin(); it != m_rowOwnHeight.end();)
        it = it.key() >= rowCount() ? m_rowOwnHeight.erase(it) : std::next(it);
    // erase returns the next valid iterator, so the loop steps on by itself only when nothing was
    // removed.
    for (auto it = m_tallRows.begin(); it != m_tallRows.end();)
        it = *it >= rowCount() ? m_tallRows.erase(it) : std::next(it);
    refreshFixedCells();
}

void FlexGrid::setCols(int n)
{
    // Limited like the rows, here to 0 to 1000 columns.
    setColumnCount(qBound(0, n, 1000));
    refreshFixedCells();
}

// The count may exceed the number of rows, since it is only compared with row numbers: with 5
// fixed rows in a grid of 3, all three are fixed.
void FlexGrid::setFixedRows(int n)
{
    m_fixedRows = qMax(0, n);
    refreshFixedCells();
}

void FlexGrid::setFixedCols(int n)
{
    m_fixedCols = qMax(0, n);
    refreshFixedCells();
}

// A row outside the grid is ignored. While no cell is current, currentColumn is -1, and column 0
// is taken instead.
void FlexGrid::setRow(int r)
{
    if (r >= 0 && r < rowCount())
        setCurrentCell(r, qMax(0, currentColumn()));
}

void FlexGrid::setCol(int c)
{
    if (c >= 0 && c < columnCount())
        setCurrentCell(qMax(0, currentRow()), c);
}

int FlexGrid::TopRow() const
{
    // rowAt gives -1 when no row lies at the top edge, as in an empty grid.
    const int r = rowAt(0);
    return r < 0 ? 0 : r;
}

void FlexGrid::setTopRow(int r)
{
    if (rowCount() == 0)
        return;
    r = qBound(0, r, rowCount() - 1);
    // Scrolling is per item: the scroll value counts the visible rows above.
    int hiddenAbove = 0;
    for (int i = 0; i < r; ++i)
        if (isRowHidden(i))
            ++hiddenAbove;
    // With rows 2 and 3 hidden, asking for row 5 sets the value 5 - 2 = 3. The scroll bar holds
    // the value within its range, so a row near the end may not reach the top.
    verticalScrollBar()->setValue(r - hiddenAbove);
}

// True only when the whole row is in view: a row 20 pixels high at position 90 in a viewport of
// 100 ends at 110 and doesn't count.
bool FlexGrid::RowIsVisible(int r) const
{
    if (r < 0 || r >= rowCount() || isRowHidden(r))
        return false;
    const int y = rowViewportPosition(r);
    return y >= 0 && y + rowHeight(r) <= viewport()->height();
}

void FlexGrid::setBackColor(quint32 c)
{
    m_backColor = c;
    applyColours();
}
void FlexGrid::setForeColor(quint32 c)
{
    m_foreColor = c;
    applyColours();
}
// The fixed colours live in the items and not in the palette. A change is therefore written into
// each fixed cell at once, even while a ColourHold is alive.
void FlexGrid::setBackColorFixed(quint32 c)
{
    m_backColorFixed = c;
    refreshFixedCells();
}
void FlexGrid::setForeColorFixed(quint32 c)
{
    m_foreColorFixed = c;
    refreshFixedCells();
}
void FlexGrid::setBackColorSel(quint32 c)
{
    m_backColorSel = c;
    applyColours();
}
void FlexGrid::setForeColorSel(quint32 c)
{
    m_foreColorSel = c;
    applyColours();
}
void FlexGrid::setBackColorBkg(quint32 c)
{
    m_backColorBkg = c;
    applyColours();
}
void FlexGrid::setGridColor(quint32 c)
{
    // GridStyle reads this value while painting, so what matters for it in applyColours is the
    // repaint.
    m_gridColor = c;
    applyColours();
}

// Zero hides the lines and any other number shows them; the number itself is kept as given.
void FlexGrid::setGridLines(int v)
{
    m_gridLines = v;
    setShowGrid(v != 0);
}

void FlexGrid::setScrollBars(int v)
{
    m_scrollBars = v;
    // Bit 1 stands for the horizontal bar and bit 2 for the vertical one: 3 allows both when
    // needed, 0 turns both off.
    setHorizontalScrollBarPolicy((v & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((v & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void FlexGrid::setBorderStyle(int v)
{
    m_borderStyle = v;
    setFrameShape(v == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
}

// 1 selects whole rows, 2 whole columns, any other value single items. The limit to one selection
// at a time, set in the constructor, stays.
void FlexGrid::setSelectionMode(int v)
{
    m_selectionMode = v;
    setSelectionBehavior(v == 1 ? SelectRows : v == 2 ? SelectColumns : SelectItems);
}

void FlexGrid::setHighLight(int v)
{
    m_highLight = v;
    applyColours();
}

// Kept in twips but applied in pixels, at 15 twips each: 600 gives 40 pixels. The default height
// is at least what a line of text needs, even for a smaller minimum.
void FlexGrid::setRowHeightMin(int twips)
{
    m_rowHeightMin = qMax(0, twips);
    const int px = qMax(1, m_rowHeightMin / 15);
    verticalHeader()->setMinimumSectionSize(px);
    verticalHeader()->setDefaultSectionSize(qMax(px, fontMetrics().height() + 6));
}

// Holds are counted on the grid, so they may nest. Changing five palette colours under one hold
// sets the palette once, when the last hold ends, instead of five times.
FlexGrid::ColourHold::ColourHold(FlexGrid* grid) : m_grid(grid)
{
    if (m_grid)
        ++m_grid->m_colourHolds;
}

FlexGrid::ColourHold::~ColourHold()
{
    // The order of the tests matters: a null grid stops before the count is touched, the count
    // always falls for a real grid, and a palette is applied only if a setter asked for it
    // meanwhile.
    if (!m_grid || --m_grid->m_colourHolds > 0 || !m_grid->m_coloursPending)
        return;
    m_grid->applyColours();
}

void FlexGrid::applyColours()
{
    if (m_colourHolds > 0) {
        m_coloursPending = true;
        return;
    }
    m_coloursPending = false;
    const QColor sel = WinColor::toQColor(m_backColorSel),
                 selText = WinColor::toQColor(m_foreColorSel);
    const QColor noSel = WinColor::toQColor(m_backColor),
                 noSelText = WinColor::toQColor(m_foreColor);
    // Starting from the current palette keeps the roles that are not set below.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, noSel);
    pal.setColor(QPalette::Text, noSelText);
    pal.setColor(QPalette::Window, WinColor::toQColor(m_backColorBkg));
    // With highlighting off, a selected cell gets the ordinary cell colours: the selection still
    // exists but doesn't show.
    const QColor highlight = m_highLight == 0 ? noSel : sel;
    const QColor highlightText = m_highLight == 0 ? noSelText : selText;
    pal.setColor(QPalette::Highlight, highlight);
    pal.setColor(QPalette::HighlightedText, highlightText);
    setPalette(pal);
    // The grid lines follow from the grid's style; a repaint shows them.
    viewport()->update();
}

// A cell is fixed when it lies in a fixed row or a fixed column: one of each in a grid of 3 rows
// and 4 columns makes 4 + 3 - 1 = 6 cells.
void FlexGrid::refreshFixedCells()
{
    const QColor back = WinColor::toQColor(m_backColorFixed),
                 fore = WinColor::toQColor(m_foreColorFixed);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            const bool fixed = r < m_fixedRows || c < m_fixedCols;
            QTableWidgetItem* it = item(r, c);
            // Fixed cells need an item to carry their colours. Ordinary cells without one are
            // passed over, so that a large empty grid isn't filled with items.
            if (!fixed && !it)
                continue;
            it = itemAt(r, c);
            if (fixed) {
                it->setData(Qt::BackgroundRole, back);
                it->setData(Qt::ForegroundRole, fore);
            }
        }
}

// Returns the item of a cell and makes it if there is none. The arguments are row and column,
// unlike those of the QTableWidget::itemAt it hides, which are pixel positions. They must lie
// within the grid, as the callers here ensure; the table then owns the item.
QTableWidgetItem* FlexGrid::itemAt(int r, int c)
{
    QTableWidgetItem* it = item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // setColAlignment reaches only items that exist at the time, so a new one picks up the
        // column's alignment here.
        const auto a = m_colAlignment.constFind(c);
        if (a != m_colAlignment.constEnd())
            it->setTextAlignment(alignmentOf(*a));
        setItem(r, c, it);
    }
    return it;
}

// Works on a copy for display; the text stored in the item keeps its own line breaks, and
// TextMatrix returns it as written.
QString FlexGrid::shownLines(const QString& text)
{
    if (!hasLineBreak(text))
        return text;
    QString shown = text;
    // The pair has to go first: replaced singly, "a\r\nb" would get two separators with an empty
    // line between them.
    shown.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

bool FlexGrid::hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Sets the row to the larger of its own height and the height its lines need. With an own height
// of 20 and lines needing 36 it becomes 36, and goes back to 20 once the last line break has left
// the row.
void FlexGrid::fitRow(int r)
{
    bool lines = false;
    // All cells are searched, not just the changed one, because another column may still hold
    // lines.
    for (int c = 0; c < columnCount() && !lines; ++c)
        if (const QTableWidgetItem* it = item(r, c))
            lines = hasLineBreak(it->text());
    const int own = m_rowOwnHeight.value(r, verticalHeader()->defaultSectionSize());
    int wanted = own;
    if (lines) {
        m_tallRows.insert(r);
        wanted = qMax(own, sizeHintForRow(r));
    } else {
        m_tallRows.remove(r);
    }
    // Setting a height makes the view lay itself out again, so an unchanged one is left alone.
    if (rowHeight(r) != wanted)
        setRowHeight(r, wanted);
}

// A cell without an item, or outside the grid, reads as empty text; reading makes no item.
QString FlexGrid::TextMatrix(int r, int c) const
{
    const QTableWidgetItem* it = item(r, c);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text)
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        return;
    itemAt(r, c)->setText(text);
    // Only a row with lines of text (or one that had them) is measured: the
    // refresh of a console writes its cells every second.
    if (hasLineBreak(text) || m_tallRows.contains(r))
        fitRow(r);
}

// Kept by row number, apart from CellData, which belongs to a single cell and lives in its item.
void FlexGrid::setRowData(int r, const QVariant& v)
{
    if (r >= 0 && r < rowCount())
        m_rowData.insert(r, v);
}

void FlexGrid::setColData(int c, const QVariant& v)
{
    if (c >= 0 && c < columnCount())
        m_colData.insert(c, v);
}

void FlexGrid::setColWidthTwips(int c, int twips)
{
    // The division drops the remainder: 1000 twips give 66 pixels. Anything below 15 twips gives
    // width 0.
    if (c >= 0 && c < columnCount())
        setColumnWidth(c, qMax(0, twips / 15));
}

void FlexGrid::setRowHeightTwips(int r, int twips)
{
    if (r < 0 || r >= rowCount())
        return;
    // Remembered before fitRow runs, which reads it as the row's own height. At least one pixel is
    // kept, so 10 twips give 1 and not 0.
    m_rowOwnHeight.insert(r, qMax(1, twips / 15));
    setRowHeight(r, qMax(1, twips / 15));
    // The plain height set above may cut off the lines of a tall row, so such a row is measured
    // again.
    if (m_tallRows.contains(r))
        fitRow(r);
}

// The codes run in threes: a / 3 picks left, centre or right, and a % 3 picks top, middle or
// bottom. Code 5 gives 1 and 2, so centre and bottom. Unknown codes are treated like 1.
Qt::Alignment FlexGrid::alignmentOf(int a)
{
    switch (a) {
    case 0:
        return Qt::AlignLeft | Qt::AlignTop;
    case 1:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 2:
        return Qt::AlignLeft | Qt::AlignBottom;
    case 3:
        return Qt::AlignHCenter | Qt::AlignTop;
    case 4:
        return Qt::AlignCenter;
    case 5:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case 6:
        return Qt::AlignRight | Qt::AlignTop;
    case 7:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 8:
        return Qt::AlignRight | Qt::AlignBottom;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Replaces the alignment of every existing item in the column, including one set for a single
// cell, and is remembered for items made later.
void FlexGrid::setColAlignment(int c, int flexAlign)
{
    if (c < 0 || c >= columnCount())
        return;
    m_colAlignment.insert(c, flexAlign);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, c))
            it->setTextAlignment(alignmentOf(flexAlign));
}

// Sets a row or column property by name, whatever its case. False means an index out of range, an
// unknown name or a value that can't be converted; nothing has been changed then.
bool FlexGrid::setIndexed(const QString& name, int index, const QVariant& value)
{
    const QString n = name.toLower();
    // The prefix decides which count bounds the index; every other name is taken as one of a row.
    const bool isCol = n.startsWith(QLatin1String("col"));
    if (index < 0 || index >= (isCol ? columnCount() : rowCount()))
        return false;
    int i = 0;
    bool b = false;
    if (n == QLatin1String("colwidth") && toInt(value, i)) {
        setColWidthTwips(index, i);
        return true;
    }
    if (n == QLatin1String("rowheight") && toInt(value, i)) {
        setRowHeightTwips(index, i);
        return true;
    }
    if (n == QLatin1String("colalignment") && toInt(value, i)) {
        setColAlignment(index, i);
        return true;
    }
    if (n == QLatin1String("colhidden") && toBool(value, b)) {
        setColumnHidden(index, b);
        return true;
    }
    if (n == QLatin1String("rowhidden") && toBool(value, b)) {
        QTableWidget::setRowHidden(index, b);
        return true;
    }
    if (n == QLatin1String("coldata")) {
        setColData(index, value);
        return true;
    }
    if (n == QLatin1String("rowdata")) {
        setRowData(index, value);
        return true;
    }
    return false;
}

// Writes one property to a rectangle of cells whose corners may come in any order. False means
// that no cell was written: the range misses the grid, or the property or value isn't accepted.
bool FlexGrid::setCell(int property, int r1, int c1, int r2, int c2, const QVariant& value)
{
    if (rowCount() == 0 || columnCount() == 0)
        return false;
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    // Cut after the swap: rows 5 to -1 in a grid of 4 become 0 to 3. Rows 6 to 8 become 6 to 3,
    // which the next test refuses.
    r1 = qMax(0, r1);
    c1 = qMax(0, c1);
    r2 = qMin(r2, rowCount() - 1);
    c2 = qMin(c2, columnCount() - 1);
    if (r1 > r2 || c1 > c2)
        return false;

    // Convert once, then write every cell of the range.
    int role = -1;
    QVariant data;
    std::function<void(QTableWidgetItem*)> fontChange; // a change other than one role
    int i = 0;
    bool b = false;
    quint32 colour = 0;
    double d = 0;
    // Each case sets either a role with its data or fontChange. cell() reads the same roles back,
    // so the two switches have to agree.
    switch (property) {
    case CellText:
        role = Qt::DisplayRole;
        data = value.toString();
        break;
    case CellAlignment:
        if (!toInt(value, i))
            return false;
        fontChange = [i](QTableWidgetItem* it) {
            it->setTextAlignment(alignmentOf(i));
            // The number is kept beside the Qt flags because they can't give it back: 1 and an
            // unknown code both show as left and centred.
            it->setData(Qt::UserRole + 2, i);
        };
        break;
    case CellPicture:
        role = Qt::DecorationRole;
        // A value that isn't a pixmap stores a null one, which takes the earlier picture away.
        data = value.metaType().id() == QMetaType::QPixmap ? value : QVariant::fromValue(QPixmap());
        break;
    case CellPictureAlignment:
        if (!toInt(value, i))
            return false;
        role = Qt::UserRole + 1;
        data = i;
        break;
    case CellChecked:
        if (!toInt(value, i))
            return false;
        role = Qt::CheckStateRole;
        // 1 is checked and 2 unchecked. Any other number stores an invalid value, and without a
        // check state the cell shows no box.
        data = i == 1   ? QVariant(int(Qt::Checked))
               : i == 2 ? QVariant(int(Qt::Unchecked))
                        : QVariant();
        break;
    case CellBackColor:
    case CellForeColor:
        if (!toColor(value, colour))
            return false;
        role = property == CellBackColor ? Qt::BackgroundRole : Qt::ForegroundRole;
        data = WinColor::toQColor(colour);
        break;
    case CellFontName: {
        const QString family = value.toString();
        fontChange = [family](QTableWidgetItem* it) {
            // Starting from the item's own font keeps what earlier calls set, so bold survives a
            // change of family.
            QFont f = it->font();
            f.setFamily(family);
            it->setFont(f);
        };
        break;
    }
    case CellFontSize:
        // A point size has to be above zero for QFont; 500 is the upper bound accepted here.
        if (!toNumber(value, d) || d <= 0 || d > 500)
            return false;
        fontChange = [d](QTableWidgetItem* it) {
            QFont f = it->font();
            f.setPointSizeF(d);
            it->setFont(f);
        };
        break;
    case CellFontBold:
    case CellFontItalic:
    case CellFontUnderline:
    case CellFontStrikethru:
        if (!toBool(value, b))
            return false;
        fontChange = [property, b](QTableWidgetItem* it) {
            QFont f = it->font();
            if (property == CellFontBold)
                f.setBold(b);
            else if (property == CellFontItalic)
                f.setItalic(b);
            else if (property == CellFontUnderline)
                f.setUnderline(b);
            else
                f.setStrikeOut(b);
            it->setFont(f);
        };
        break;
    case CellData:
        role = Qt::UserRole;
        data = value;
        break;
    default:
        return false;
    }
    // Colours, pictures, check marks and data leave the row height alone. Alignment counts as a
    // fit as well, since it also goes through fontChange.
    const bool fit = property == CellText || fontChange;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            QTableWidgetItem* it = itemAt(r, c);
            if (fontChange)
                fontChange(it);
            else
                it->setData(role, data);
        }
        // Done once per row after all its columns are written, not for each cell. A font change
        // measures only rows already tall; a text also measures a row that becomes tall through
        // it.
        if (fit &&
            (m_tallRows.contains(r) || (role == Qt::DisplayRole && hasLineBreak(data.toString()))))
            fitRow(r);
    }
    return true;
}

// A cell without an item gives an invalid value for every property, even the text, where
// TextMatrix gives an empty string.
QVariant FlexGrid::cell(int property, int r, int c) const
{
    const QTableWidgetItem* it = item(r, c);
    if (!it)
        return {};
    switch (property) {
    case CellText:
        return it->text();
    case CellPicture:
        return it->data(Qt::DecorationRole);
    case CellPictureAlignment:
        return it->data(Qt::UserRole + 1);
    case CellChecked: {
        const QVariant v = it->data(Qt::CheckStateRole);
        // The reverse of setCell: 1 for checked, 2 for any other state, 0 for a cell without a
        // check box.
        return v.isValid() ? QVariant(v.toInt() == Qt::Checked ? 1 : 2) : QVariant(0);
    }
    case CellBackColor:
    case CellForeColor: {
        const QVariant v =
            it->data(property == CellBackColor ? Qt::BackgroundRole : Qt::ForegroundRole);
        // An invalid value means the cell has no colour of its own and is drawn in the grid's.
        // Fixed cells do report one, because refreshFixedCells writes it into them.
        if (!v.isValid())
            return {};
        return WinColor::fromQColor(v.value<QBrush>().color());
    }
    case CellFontName:
        // An item without a font of its own answers this and the following cases from the
        // application's default font, not from the font of the grid.
        return it->font().family();
    case CellFontSize:
        return it->font().pointSizeF();
    case CellFontBold:
        return it->font().bold();
    case CellFontItalic:
        return it->font().italic();
    case CellFontUnderline:
        return it->font().underline();
    case CellFontStrikethru:
        return it->font().strikeOut();
    case CellData:
        return it->data(Qt::UserRole);
    case CellAlignment:
        // Returns the number given to setCell, and an invalid value if the alignment came only
        // from the column.
        return it->data(Qt::UserRole + 2);
    default:
        return {};
    }
}
