#pragma once

#include "skin/SkinCallback.h"

#include <QString>
#include <QStringList>

class PictureBox;
class QObject;
class QWidget;

// The skin loader. SkinPath is the XPath of the caller's skin node in the
// descriptor ("//synoptic/actuator", "//synoptic/thermo_console/main" ...),
// evaluated case-sensitively; the entries below it are matched without
// regard to letter case. What the node holds goes to:
//  - SkinTarget's callback (widgets, the main window's banner): ISkinTarget;
//  - HostForm's four-argument callback (the sheet and its drawn elements):
//    ISkinHostWindow, with SkinTarget (or its font) as the object;
//  - HostForm itself when it is a SkinWindow (consoles): background into
//    BackPicture, transparent colour into TransparentColor, positions, and
//    the buttons, labels, grids and pictures of its object list.
// The descriptor is the current skin's (glSkinFolder/skin.xml), else the
// default skin's (glDataFolder/system/skin/skin.xml). Nothing is reported: a
// missing or malformed descriptor, an XPath that selects nothing or a step
// that fails is passed over, and the rest of the node still applies.
void ApplySkin(const QString& SkinPath, QWidget* HostForm, PictureBox* BackPicture,
               int& TransparentColor, QObject* SkinTarget);
// The same for callers that do not use the transparent colour.
void ApplySkin(const QString& SkinPath, QWidget* HostForm, PictureBox* BackPicture,
               QObject* SkinTarget);

// The descriptor ApplySkin reads now; empty when there is none.
QString skinDescriptorPath();

// The members a skin node of the current descriptor sets on target through
// a window's four-argument callback (the sheet's working area and its drawn
// lines, shapes and labels), by name as written; "font" stands for the
// entries of a font. Nothing is set.
QStringList SkinHostMembers(const QString& SkinPath, QObject* target);
