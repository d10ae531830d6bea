#pragma once

#include <QString>

class SMButton;

// DrawIconInPicture: the button's picture becomes the icon of a program
// file, drawn over the button's back colour at the button's size; a file
// without a usable icon (or no file) leaves the button without a picture.
void DrawIconInPicture(const QString& iconSource, SMButton& button);
