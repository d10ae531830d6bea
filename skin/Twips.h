#pragma once

#include <cmath>
#include <limits>

// Sizes in the models are twips (1/1440 inch); the screen is taken at 96 dots
// per inch, so one pixel is always 15 twips in both directions.
namespace Twips {

constexpr int PerPixelX = 15;
constexpr int PerPixelY = 15;

inline double perPixelX()
{
    return PerPixelX;
}
inline double perPixelY()
{
    return PerPixelY;
}

// A whole number the way the stored files round: to the nearest, halves to
// the even neighbour, kept inside 32 bits.
inline int roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

inline int toPixelsX(double twips)
{
    return roundHalfEven(twips / PerPixelX);
}
inline int toPixelsY(double twips)
{
    return roundHalfEven(twips / PerPixelY);
}

} // namespace Twips
