#pragma once

#include "project/ProjectHost.h"

class frmWork;

// The project files' view of the sheet windows (IProjectSheets): what the
// project writer reads of each sheet and what the reader makes of a
// document sheet. Install it with setProjectSheets(&pageProjectSheets()).
IProjectSheets& pageProjectSheets();

// Gives the light-actuator and shutter templates of a new sheet window their
// default state pictures: the skin's, which an empty picture file selects.
// Run once right after a sheet window is made.
void PreloadImage(frmWork* F);
