#pragma once

#include "properties/SheetRows.h"

class PropertyList;
class QObject;

// The sheet of a camera manager (the camera display settings of a camera
// console, named "Camera1"): label colour, the three show switches, the
// cameras, the picture interval and the gateway, each row read by name.
const QList<SheetRow>& CameraManagerRows();
