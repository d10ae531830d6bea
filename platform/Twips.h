#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

// Models and files keep lengths in twips; widgets work in pixels. The ratio
// is fixed at 15 twips to one pixel and applied only at the widget edge.
namespace Twips {

constexpr int PerPixel = 15;

inline int toPixels(double twips)
{
    return int(std::lround(twips / PerPixel));
}
constexpr int fromPixels(int pixels)
{
    return pixels * PerPixel;
}

inline QRect toPixels(const QRect& twips)
{
    return QRect(toPixels(twips.x()), toPixels(twips.y()), toPixels(twips.width()),
                 toPixels(twips.height()));
}
inline QRect fromPixels(const QRect& px)
{
    return QRect(fromPixels(px.x()), fromPixels(px.y()), fromPixels(px.width()),
                 fromPixels(px.height()));
}

} // namespace Twips

class QWidget;

namespace Twips {

// The geometry of a control in twips. Remembers the twips it was given so
// that reading them back returns the same numbers while the control has not
// been moved otherwise (pixels would round 310 twips to 315).
class ControlGeometry
{
public:
    QRect read(const QWidget& w) const;
    void write(QWidget& w, const QRect& twips);
    void setLeft(QWidget& w, int v);
    void setTop(QWidget& w, int v);
    void setWidth(QWidget& w, int v);
    void setHeight(QWidget& w, int v);

private:
    QRect m_twips;
    QRect m_shown;
    bool m_set = false;
};

} // namespace Twips
