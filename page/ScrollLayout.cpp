#include "page/ScrollLayout.h"

#include "page/Grid.h"

#include <algorithm>

namespace {

ScrollBarState layoutBar(bool shown, int overhang, const ScrollBarState& old)
{
    ScrollBarState s;
    if (!shown)
        return s;
    s.visible = true;
    s.max = std::max(overhang, 0);
    const int m0 = old.visible ? old.max : 0;
    // The position as the bar holds it once the new maximum is set.
    const int held = std::clamp(old.visible ? old.value : 0, 0, s.max);
    s.value = m0 > 0 ? Grid::roundHalfEven(double(held) * double(s.max) / double(m0)) : held;
    s.value = std::clamp(s.value, 0, s.max);
    s.smallChange = std::max(1, s.max / 100);
    s.largeChange = std::max(1, s.max / 10);
    return s;
}

} // namespace

ScrollLayout LayoutScrollBars(int SW, int SH, int W, int H, int barW, int barH, const ScrollBarState& oldH,
                              const ScrollBarState& oldV)
{
    bool hShown = W > SW;
    bool vShown = H > SH;
    // One bar takes room from the other direction; decide both together.
    for (int pass = 0; pass < 2; ++pass) {
        hShown = hShown || (vShown && W > SW - barW);
        vShown = vShown || (hShown && H > SH - barH);
    }
    const int roomW = SW - (vShown ? barW : 0);
    const int roomH = SH - (hShown ? barH : 0);

    ScrollLayout out;
    out.h = layoutBar(hShown, W - roomW, oldH);
    out.v = layoutBar(vShown, H - roomH, oldV);
    out.vBar = QRect(SW - barW, 0, barW, roomH);
    out.hBar = QRect(0, SH - barH, roomW, barH);
    out.hole = QRect(roomW, roomH, barW, barH);
    out.holeVisible = hShown && vShown;
    return out;
}
