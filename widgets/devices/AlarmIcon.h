#pragma once

#include <QColor>
#include <QRegion>
#include <QWidget>

// The alarm icon of the burglar-alarm unit: a plain drawn shape inside the
// widget, blinked while an alarm lasts. Its look comes from the skin by
// member name (Shape, BorderColor, BorderWidth, BackStyle, FillStyle, ...);
// without a skin it is a solid red circle.
class AlarmIcon : public QWidget
{
    Q_OBJECT
    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle,
    // 5 rounded square.
    Q_PROPERTY(int Shape READ Shape WRITE setShape)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    // 0 no border, any other value a solid one.
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    // 0 see-through, 1 opaque back colour.
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    // 0 solid fill, 1 no fill.
    Q_PROPERTY(int FillStyle READ FillStyle WRITE setFillStyle)
    Q_PROPERTY(QColor FillColor READ FillColor WRITE setFillColor)

public:
    explicit AlarmIcon(QWidget* parent = nullptr);

    int Shape() const { return m_shape; }
    void setShape(int v);
    QColor BorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& v);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int v);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int v);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int v);
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& v);
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int v);
    QColor FillColor() const { return m_fillColor; }
    void setFillColor(const QColor& v);

    // What the shape covers, in the parent's coordinates: the parent keeps
    // it shown when its own shape would cut the icon off.
    QRegion paintedRegion() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintShape(QPainter& p) const;

    int m_shape = 3;
    QColor m_borderColor = Qt::black;
    int m_borderWidth = 1;
    int m_borderStyle = 1;
    int m_backStyle = 0;
    QColor m_backColor = Qt::white;
    int m_fillStyle = 0;
    QColor m_fillColor = QColor(255, 0, 0);
};

// Where the icon lies in a widget of `size`: the skin gives its centre
// (left, top) and its size, each in percent of the widget's size.
QRectF alarmIconRect(const QSizeF& size, int leftPct, int topPct, int widthPct, int heightPct);
