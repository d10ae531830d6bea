#pragma once

#include <QRect>

// The scroll bars of a sheet window, as a pure function of the window's
// inner size and the work area's size (all twips). Values are 32-bit, so a
// work area of any size can be scrolled to its end.
struct ScrollBarState
{
    bool visible = false;
    int max = 0;   // how far the work area can be moved
    int value = 0; // how far it is moved (left for the horizontal bar, up for the vertical)
    int smallChange = 1;
    int largeChange = 1;
};

struct ScrollLayout
{
    ScrollBarState h, v;
    QRect hBar, vBar, hole; // places of HScroll, VScroll and cmdHole
    bool holeVisible = false;
};

// SW, SH: the window's inner size; W, H: the work area's; barW: the width
// of the vertical bar, barH: the height of the horizontal one. A bar is
// shown when the work area overhangs the room left beside the other bar; its
// maximum is the overhang; its position keeps its share of the old maximum
// (halves to even) and never passes the new one; a hidden bar is at 0.
ScrollLayout LayoutScrollBars(int SW, int SH, int W, int H, int barW, int barH, const ScrollBarState& oldH,
                              const ScrollBarState& oldV);
