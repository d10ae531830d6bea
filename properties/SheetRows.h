#pragma once

#include "properties/PropRows.h"

#include <QList>
#include <climits>

// The one row engine of the kinds' property sheets. A sheet is a table of
// SheetRow, built in table order by BuildSheet; every row reads one member
// of the element by name, shows it (converted where the row says), and sets
// the attributes and choices the row lists.
//
// A kind's sheet is a table, named by the kind's entry (KindSheetEntry,
// properties/PropertySheets.h), which the one builder BuildKindSheet builds:
//
//     const QList<SheetRow>& rows() {
//         static const QList<SheetRow> r = QList<SheetRow>{Rows::width(), Rows::height()} +
//             Rows::gateway() + QList<SheetRow>{Rows::notes(), ...};
//         return r;
//     }
//     const KindSheetEntry entry{RunKind::None, BuildKindSheet, rows, OnFail::Skip};
//
// The tables live as long as the program: each grid row keeps the table row
// it was built from.

// Where a row is shown.
enum class RowCat
{
    Identification,
    Coordinates,
    Appearance,
    Configuration
};

// How the row's value comes from the member read.
enum class RowValue
{
    AsRead,
    SignedBool, // a Boolean with true as -1 (the rows of AddYesNoChoices)
    AbsBool,    // a Boolean or number by its absolute value: true 1
    Picture,    // onText when the member (a file name) is not empty, else offText
    HasImage,   // onText when the member (a picture) is not empty, else offText
    Groups,     // the stored group list in display form ("|3|12|" shows "3,12")
    Caption,    // a label's caption; a vertical one without its line breaks
    Link,       // a sheet link; a link to a slot no sheet holds shows "none" (0)
    PixelsX,    // a horizontal position or size in twips, shown in pixels
    PixelsY,    // the same, vertical
    LineLayer,  // the line's entry in its sheet's line layers (no member read)
    Computed,   // what the row's compute function makes of the member read
};

// What a row does to other rows once it is made, and once it is edited.
enum class RowRule
{
    None,
    // The address-mode row: the IP address row is offered for mode 0, the
    // system address row for any other mode (after an edit in the property
    // window; the plant window switches its rows itself).
    AddressMode,
    // The bus-level row: level 3 (private riser) withdraws the interface row
    // ("ADDINTERFACEZBL"); other levels leave it as it is when the row is
    // made. An edit offers the interface row again for other levels (the
    // plant window disables the row instead of withdrawing it).
    BusLevel,
};

// What a value committed in the row writes: first into the element shown,
// then into every element of the active sheet's selection. Every row of a
// key writes the same way, whichever sheet it is on.
enum class RowWrite
{
    Member,      // the member the key names, read back into the row
    Placement,   // pixels to twips within the row's limits; the selection takes only a
                 // value that passed
    LineEnd,     // a line end: a placement on the grid
    Font,        // the font; the selection's fonts are not read back
    Layer,       // the layer (a line's in its sheet's line layers); the layers refreshed
    BackColour,  // the member; the sheet background's colour draws the grid again
    Label,       // the label: a gateway panel, camera, alarm unit or load takes its
                 // default label for an empty one, and its tooltip follows
    RefreshTime, // the gateway panel's refresh time, also for its gateway's other panels
    Orientation, // a label's orientation: the label laid out again; labels only
    Caption,     // a label's caption (laid out again), or a frame button's
    LabelLink,   // the sheet link of labels and rectangles
    PictureLink, // the sheet link of pictures
    Notes,       // the notes and the tooltips that show them, by each element's kind
    Appearance,  // the button style: the colour and caption-effect rows show its values
    PictureSize, // the picture size: the size rows show the new size
    Stretch,     // a picture's stretch: the element kept within the sheet
};

// Limits that are not numbers of the table: unset, and the project's grid
// step and work-area size (read when the row is built).
inline constexpr int kRowUnset = INT_MIN;
inline constexpr int kRowGridStep = INT_MIN + 1;
inline constexpr int kRowWorkAreaW = INT_MIN + 2;
inline constexpr int kRowWorkAreaH = INT_MIN + 3;

using RowChoices = void (*)(PropertyItem*);
// A computed value: from the member read (empty when it could not be read)
// and the element.
using RowCompute = QVariant (*)(const QVariant& read, const QObject* element);

struct SheetRow
{
    const char* key = nullptr; // the row's key, upper case; also the member read
    int caption = 0;           // text id of the caption
    RowCat category = RowCat::Appearance;
    int kind = ItemKindText; // the row's editor kind
    int addKind = -1;        // the kind handed to the add when it differs (-1: kind)
    RowValue value = RowValue::AsRead;
    const char* readAs = nullptr;        // the member read when it is not the key
    const char* captionSuffix = nullptr; // appended to the caption text
    bool findFirst = false;              // a row already in the grid is taken again
    RowChoices choices = nullptr;
    const char* allowedChars = nullptr; // text rows; nullptr leaves the grid's default
    int minimum = kRowUnset, maximum = kRowUnset, step = kRowUnset;
    int onText = 0, offText = 0; // Picture and HasImage rows
    bool fontFlagOff = false;    // font rows
    bool unavailable = false;    // never offered for editing
    bool readOnly = false;
    bool notOnOldHost = false; // left out on the old 4.0 platform
    RowRule rule = RowRule::None;
    RowCompute compute = nullptr;
    RowWrite write = RowWrite::Member;
};

// What a sheet does when a member cannot be read: end there (the rows made
// so far stay), or make the row without a value and go on.
enum class OnFail
{
    Stop,
    Skip
};

// Makes the rows in table order; each grid row made keeps the table row it
// was built from (SheetRowOf), which its edits follow.
void BuildSheet(const QList<SheetRow>& rows, QObject* element, PropertyList& grid,
                const PropCategories& cats, OnFail onFail);
// The table row a grid row was built from; nullptr for a row no sheet made.
const SheetRow* SheetRowOf(const PropertyItem* item);

// Twips shown as whole pixels: both numbers rounded (halves to even), then
// divided, the remainder dropped (1000 twips at 15 per pixel show 66).
int PixelsOf(double twips, double twipsPerPixel);

// The rows many kinds share, with the attributes of the common-rows table.
namespace Rows {

SheetRow width();  // "WIDTH" 545, pixels, grid step to work-area width, step 5
SheetRow height(); // "HEIGHT" 546
SheetRow left();   // "LEFT" 531, pixels, 0 to 2000, step 5
SheetRow top();    // "TOP" 532
SheetRow layer();  // "LAYER" 528, reads WhatsThisHelpID, the layer table's descriptions
// "INVISIBLERUNTIME" 1645, added as a number, No 0 / Yes -1.
SheetRow invisible();
// "PWDOPEN" 525, "SERVERIP" 526, "SYSTEMADDRESS" 1934 and "ADDRESSMODE" 1931
// with the address-mode rule, in this order.
QList<SheetRow> gateway();
// "WIDTH", "HEIGHT" and "INVISIBLERUNTIME", then the gateway: how the sheets
// of the widgets with state pictures begin.
QList<SheetRow> sizeAndGateway();
// "ADDINTERFACEZBL" 1245 (0 to 15) and "LIVELLOZBL" 1242 with the bus-level rule.
QList<SheetRow> busLevel();
SheetRow notes(int caption = 529);       // "TAGSTRING", any character, 30 at most
SheetRow label(int maximum = 1024);      // "ETICHETTA" 530
SheetRow font(int caption = 567);        // "FONT", font option cleared
SheetRow maskColour(int caption = 598);  // "MASKCOLOR"
SheetRow pictureSize(int caption = 607); // "TIPOIMM", glPictureSizeList from 1
SheetRow groups();                       // "GRUPPI" 1838, edited in the group window
// A picture row: "Customized"/"(default)" by default, with the two
// entries of glPictureChoiceList.
SheetRow picture(const char* key, int caption, int onText = 603, int offText = 604);
// "PICTUREGUASTO" 1306, "PICTUREON" 605, "PICTUREOFF" 606, "PICTUREUNKNOW" 1230.
QList<SheetRow> fourStatePictures();
// The four state pictures, then "TIPOIMM" and "MASKCOLOR".
QList<SheetRow> statePictures();
// The entries of glDigitList ("None" for 0, then 1 to 9), valued by position.
void digitChoices(PropertyItem* row);
// A choice row; a Boolean one shows its value by absolute value or as read.
SheetRow choice(const char* key, int caption, RowCat category, RowChoices choices,
                RowValue value = RowValue::AsRead);
SheetRow text(const char* key, int caption, RowCat category, int maximum,
              const char* allowedChars = nullptr);
SheetRow number(const char* key, int caption, RowCat category, int minimum, int maximum,
                int step = kRowUnset);
SheetRow colour(const char* key, int caption, RowCat category = RowCat::Appearance);
SheetRow backColour(int caption); // "BACKCOLOR", a colour under Appearance

} // namespace Rows
