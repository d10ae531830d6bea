#pragma once

#include <QByteArray>
#include <QImage>

// Writes a picture as a GIF89a file (Qt reads GIF but does not write it).
// Pixels whose alpha is below half become the transparent colour; the others
// are laid over white. Up to 255 colours are kept exactly; more are reduced
// by median cut.
namespace GifWriter {

QByteArray encode(const QImage& image);

// The colour the transparent pixels carry in the palette (magenta), so that
// readers without transparency show the skin's transparent colour.
constexpr QRgb TransparentKey = 0xFFFF00FF;

} // namespace GifWriter
