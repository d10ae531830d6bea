#pragma once

#include <QRect>
#include <QSize>
#include <Qt>

struct AppState;

// The outer frame of the main window: a minimum size of 550 by 400 pixels,
// the pause notice centred, and the last normal bounds kept for the way back
// from full screen. Lengths are in twips.
namespace MainLayout {

constexpr int MinWidthPixels = 550;
constexpr int MinHeightPixels = 400;

// The size the window must take: each side raised to its minimum on its own;
// a side exactly at the minimum stays.
QSize enforceMinimum(const QSize& twips, int twipsPerPixelX = 15, int twipsPerPixelY = 15);

// The pause label's left edge that centres it over the window; negative when
// the label is wider than the window.
int pauseLeft(int windowWidth, double labelWidth);

// Records the window's bounds as its normal bounds, unless it is minimized or
// maximized or full screen is applied or being switched. True when recorded.
bool recordNormalBounds(AppState& st, const QRect& twips, Qt::WindowStates state);

// The mouse over the main window's background gives the cursor back after a
// pass over a sheet's work area: the flag is cleared once; the cursor is never
// actually hidden, so nothing else changes.
void mouseMove(AppState& st);

} // namespace MainLayout
