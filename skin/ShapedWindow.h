#pragma once

#include <QImage>
#include <QPixmap>
#include <QRegion>

class PictureBox;
class SkinWindow;

// Windows shaped after their skin picture: every pixel of the transparent
// colour is cut out of the window.

// The pixels of the picture whose colour differs from the transparent colour
// (a colour number, red in the low byte). A colour below 1 means none was
// chosen: the top-left pixel's colour is used and written back. Pixels that
// are fully transparent in the picture are cut out as well.
QRegion RegionFromImage(const QImage& picture, int& transparentColor);
QRegion RegionFromPicture(const PictureBox* picture, int& transparentColor);
// RegionFromImage of a picture, kept for the picture's pixels and the colour
// asked for.
QRegion WindowOutline(const QPixmap& picture, int& transparentColor);

// Gives the window the picture of its picSkin and its size, clips the window
// to the picture's outline, and empties picSkin.
void SetFormTrasparente(SkinWindow* form, int& transparentColor);
