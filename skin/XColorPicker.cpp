/*
 * Shows a fixed table of colour swatches and lets the user pick one with the mouse. The layout
 * chosen by m_wide fills m_table, and painting, hit testing and colour look-up all go through that
 * table with cells counted from 1. Pressing and dragging move only the selection; m_color follows
 * when the button is released, and then Picked is emitted. Setting a colour from code moves both
 * at once and emits nothing.
 */
#include "skin/XColorPicker.h"

#include "platform/PropertyBag.h"
#include "platform/WinColor.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
// Written blue-green-red, as the colour numbers read in hexadecimal.
constexpr quint32 Normal[6][8] = {
    {0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF},
    {0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF},
    {0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF},
    {0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0},
    {0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080},
    {0x000000, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040},
};
// The same 48 colours as Normal in another arrangement, which lets setWide find the current colour
// again in either layout.
constexpr quint32 WideTable[3][16] = {
    {0xFFFFFF, 0xE0E0E0, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF,
     0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0},
    {0xC0C0C0, 0x404040, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF,
     0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080},
    {0x808080, 0x000000, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF,
     0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040},
};
} // namespace

XColorPicker::XColorPicker(QWidget* parent) : QWidget(parent)
{
    QString name = QStringLiteral("pick");
    if (parent) {
        auto taken = [&](const QString& n) {
            // The base constructor has already put this picker among the parent's children, so it
            // must pass over itself. With "pick" and "pick1" taken, the name becomes "pick2".
            for (QObject* o : parent->children())
                if (o != this && o->objectName() == n)
                    return true;
            return false;
        };
        for (int i = 1; taken(name); ++i)
            name = QStringLiteral("pick%1").arg(i);
    }
    setObjectName(name);
    // Without tracking, MovedOver would be emitted only while a button is held.
    setMouseTracking(true);
    // The table has to be filled before setColor, which searches it; the size after that depends
    // on the column and row counts set here.
    InitArray();
    setColor(0xFFFFFF);
    setFixedSize(sizeHint());
}

QSize XColorPicker::sizeHint() const
{
    // 141 by 107 pixels in the normal layout, 277 by 56 in the wide one.
    return QSize(m_cols * Cell + 5, m_rows * Cell + 5);
}

void XColorPicker::InitArray()
{
    m_cols = m_wide ? 16 : 8;
    m_rows = m_wide ? 3 : 6;
    // Stored row by row with m_cols as the row length, so colorAt must use the counts set here.
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c)
            m_table[size_t(r * m_cols + c)] = m_wide ? WideTable[r][c] : Normal[r][c];
}

quint32 XColorPicker::colorAt(int col, int row) const
{
    // Outside the table the answer is 0, which is also the number of black; the result alone does
    // not tell the two apart.
    if (col < 1 || col > m_cols || row < 1 || row > m_rows)
        return 0;
    return m_table[size_t((row - 1) * m_cols + (col - 1))];
}

void XColorPicker::setColor(quint32 c)
{
    // Column by column from the left, within a column from the top.
    for (int col = 1; col <= m_cols; ++col)
        for (int row = 1; row <= m_rows; ++row)
            if (colorAt(col, row) == c) {
                m_selCol = col;
                m_selRow = row;
                m_color = c;
                update();
                return;
            }
}

void XColorPicker::setWide(bool on)
{
    const quint32 previous = m_color;
    m_wide = on;
    InitArray();
    // The old position means another colour in the new layout, so it is cleared before the colour
    // is looked up again.
    m_selCol = m_selRow = 0;
    setColor(previous);
    setFixedSize(sizeHint());
    update();
}

QPoint XColorPicker::cellAt(double x, double y) const
{
    // x = 15 gives 16 / 17, column 1; x = 16 gives 17 / 17, column 2. Points left of the table or
    // in the margin on the right are brought to the nearest column below.
    const int col = int(std::floor(std::nearbyint(x + 1) / Cell)) + 1;
    const int row = int(std::floor(std::nearbyint(y + 1) / Cell)) + 1;
    return QPoint(qBound(1, col, m_cols), qBound(1, row, m_rows));
}

void XColorPicker::select(int col, int row)
{
    m_selCol = col;
    m_selRow = row;
    update();
}

void XColorPicker::readProperties(const PropertyBag& bag)
{
    setWide(bag.readBool(QStringLiteral("Wide"), false));
    setColor(bag.readColor(QStringLiteral("Color"), 0xFFFFFF));
}

void XColorPicker::writeProperties(PropertyBag& bag) const
{
    bag.writeBool(QStringLiteral("Wide"), m_wide, false);
    bag.writeColor(QStringLiteral("Color"), m_color, 0xFFFFFF);
}

void XColorPicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor fore = palette().color(QPalette::WindowText);
    const QColor face = palette().color(QPalette::Button);
    // A box's outline runs through both of its corners.
    auto box = [&](int x1, int y1, int x2, int y2, const QColor& outline, quint32 fill) {
        p.setPen(outline);
        p.setBrush(WinColor::toQColor(fill));
        p.drawRect(x1, y1, x2 - x1, y2 - y1);
    };
    for (int col = 1; col <= m_cols; ++col)
        for (int row = 1; row <= m_rows; ++row) {
            const int x = (col - 1) * Cell, y = (row - 1) * Cell;
            box(x, y, x + 16, y + 16, face, colorAt(col, row));
            // Starts one pixel further in, which leaves the first box's button-coloured line
            // showing at the left and top.
            box(x + 1, y + 1, x + 16, y + 16, fore, colorAt(col, row));
        }
    if (m_selCol > 0 && m_selRow > 0) {
        const int x = (m_selCol - 1) * Cell, y = (m_selRow - 1) * Cell;
        const quint32 c = colorAt(m_selCol, m_selRow);
        // Each box is filled and covers what was drawn before it. What remains is a white line
        // from x to x + 16 and a black one just inside, from x + 1 to x + 15, around the swatch's
        // colour.
        box(x + 1, y + 1, x + 16, y + 16, Qt::black, c);
        box(x, y, x + 16, y + 16, Qt::white, c);
        box(x + 1, y + 1, x + 15, y + 15, Qt::black, c);
    }
}

void XColorPicker::mousePressEvent(QMouseEvent* e)
{
    const QPoint cell = cellAt(e->position().x(), e->position().y());
    select(cell.x(), cell.y());
    m_down = true;
    emit MouseDownOn(colorAt(cell.x(), cell.y()));
}

void XColorPicker::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint cell = cellAt(e->position().x(), e->position().y());
    if (m_down)
        select(cell.x(), cell.y());
    emit MovedOver(colorAt(cell.x(), cell.y()));
}

void XColorPicker::mouseReleaseEvent(QMouseEvent* e)
{
    // Takes the cell last selected by a press or a drag, not the cell under the pointer at the
    // release.
    m_color = colorAt(m_selCol, m_selRow);
    m_down = false;
    // Button numbers are 1 left, 2 right, 4 middle, and 0 for other buttons.
    const int button = e->button() == Qt::LeftButton     ? 1
                       : e->button() == Qt::RightButton  ? 2
                       : e->button() == Qt::MiddleButton ? 4
                                                         : 0;
    emit Picked(button, m_color);
}
