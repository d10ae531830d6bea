#pragma once

#include <QWidget>
#include <array>

class PropertyBag;

// A palette of 48 fixed colour swatches: 8 columns by 6 rows, or 16 by 3
// when Wide. Colours are numbers with red in the low byte. The selected
// swatch carries a ring; moving over the control reports the colour under
// the pointer, releasing the button reports the colour picked.
class XColorPicker : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(quint32 Color READ Color WRITE setColor)
    Q_PROPERTY(bool Wide READ Wide WRITE setWide)

public:
    static constexpr int Cell = 17;

    // A new picker names itself "pick", or "pick" and the smallest free
    // number among its siblings.
    explicit XColorPicker(QWidget* parent = nullptr);

    quint32 Color() const { return m_color; }
    // A colour that is not in the table is ignored.
    void setColor(quint32 c);
    bool Wide() const { return m_wide; }
    void setWide(bool on);

    int columns() const { return m_cols; }
    int rows() const { return m_rows; }
    // Column and row from 1; 0, 0 when none is selected.
    int selectedColumn() const { return m_selCol; }
    int selectedRow() const { return m_selRow; }
    quint32 colorAt(int col, int row) const;
    // The cell under a point in pixels, kept inside the table.
    QPoint cellAt(double x, double y) const;

    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

    QSize sizeHint() const override;

signals:
    void Picked(int Button, quint32 Color);
    void MovedOver(quint32 Color);
    void MouseDownOn(quint32 Color);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void InitArray();
    void select(int col, int row);

    bool m_wide = false;
    int m_cols = 8;
    int m_rows = 6;
    std::array<quint32, 48> m_table{};
    quint32 m_color = 0xFFFFFF;
    int m_selCol = 0;
    int m_selRow = 0;
    bool m_down = false;
};
