#pragma once

#include <QRectF>
#include <QSizeF>

// Where the light actuator and the shutter mover put their picture, level
// bar and stop button, in twips. Pure geometry: the widgets convert to
// pixels at their edge.
namespace LightingLayout {

// One screen pixel in twips.
constexpr double TwipsPerPixel = 15;
// The height of a dimmer's level bar (9 pixels).
constexpr double LevelBarHeight = 135;

// The side of the picture of sizes 1 to 3, in twips; 0 otherwise.
double pictureSide(int TipoIMM);

struct ActuatorInput
{
    int TipoIMM = 1;
    bool levelBar = false; // a dimmer shows its level bar below the picture
    bool inAlarm = false;  // the in-alarm flag keeps the widget's height
    QSizeF current;        // the widget's size now
    QSizeF lastPicture;    // the picture size of the last layout
};

struct ActuatorLayout
{
    QSizeF picture;         // painted at the widget's top left corner
    bool setWidth = false;  // the widget takes `size.width()`
    bool setHeight = false; // the widget takes `size.height()`
    QSizeF size;
    QRectF bar; // the level bar, when there is one
};

ActuatorLayout layoutActuator(const ActuatorInput& in);

struct ShutterInput
{
    int TipoIMM = 1;
    bool Azionabile = true;
    QSizeF current; // the widget's size now (size 4 keeps it)
    // The stop button of the skin, in percent: width, height, left, top.
    int SW = 0, SH = 0, SL = 0, ST = 0;
};

struct ShutterLayout
{
    QSizeF size;    // the widget's size
    QRectF picture; // where the state picture is drawn
    bool stopVisible = false;
    QRectF stop; // the stop button; empty when it is hidden
};

ShutterLayout layoutShutter(const ShutterInput& in);

} // namespace LightingLayout
