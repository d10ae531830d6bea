#pragma once

#include "tools/gatewaysim/GatewayState.h"

#include <QByteArray>
#include <QDateTime>

// The test picture of the camera that a simulated gateway has switched on:
// 320 x 240 pixels in the camera's own colour, its address and the time to
// the tenth of a second, a bar that crosses the picture every four seconds
// and, while zoomed, the zoomed cell drawn twice as large. JPEG bytes.
// Needs a QGuiApplication (it draws text).
QByteArray cameraPictureJpeg(const GatewayState::Video& video, const QDateTime& now);
