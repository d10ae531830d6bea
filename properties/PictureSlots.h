#pragma once

#include "kinds/ElementKinds.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <array>

class QObject;
class SheetControl;

// The picture rows of the property grid: which member of an element a
// picture row stands for, which file lies behind it, and the storing of a
// chosen file. An element keeps a copy of the chosen file in the temporary
// folder, never the file where the user picked it.

// The picture rows of a widget kind (or of several kinds alike): the member
// each row key stands for. Registered for its kinds.
struct PictureRowSlot
{
    const char* key = nullptr; // the row key (upper case); nullptr ends a row's slots
    const char* member = nullptr;
    const char* skinFile = nullptr; // the skin's picture shown while the member is empty
};
struct PictureSlotRow
{
    // What the picture chooser shows as the element's current picture.
    enum class Behind
    {
        DataField,    // the file of the element's DataFIELD member
        Member,       // the file of the slot's member
        MemberOrSkin, // the slot's member, or the skin's picture while it is empty; a
                      // slot without a skin picture shows none
    };
    std::array<RunKind, 5> kinds; // the kinds it serves; None ends
    std::array<PictureRowSlot, 6> members;
    Behind behind = Behind::DataField;

    const PictureRowSlot* slotOf(const QString& key) const;
};
// Registers the rows for their kinds (once; every lookup does it first).
void RegisterPictureSlots();
// The row of a kind added to the program.
void RegisterPictureSlots(const ElementKind& kind, const PictureSlotRow* row);

// True for the keys of the rows whose "..." button opens the picture chooser
// (exact, upper case).
bool IsPictureRowKey(const QString& key);

// A picture row's own choices: "(None)" (0) removes the element's picture of
// that row; "(bitmap)" (1) asks for a picture as the "..." button does. The
// value is never written into the picture member itself.
enum class PictureChoice
{
    NotAChoice, // not a picture row, or a value that is neither choice
    None,
    Bitmap,
};
PictureChoice PictureChoiceOf(const QString& key, int kind, const QVariant& value);

// The file behind a picture row: the element's own file, or for a widget
// state without one the skin's default picture; the empty text when there
// is none or no file exists at that path.
QString GetPictureFile(const QObject* element, const QString& key);

// Stores a copy of FileName as the picture the row key names on Cin; the
// empty FileName removes the element's own picture. A widget whose kind has
// no such picture row is left as it is, and so is every element when the
// copy cannot be made or the file holds no picture. False when nothing
// changed.
bool SetPropBitmap(QObject* Cin, const QString& FileName, const QString& key);

// Keeps an element within the sheet's work area (glWorkAreaW x glWorkAreaH
// pixels), each side on its own.
void ClampToWorkArea(QObject* element);

// The "..." button of a picture row: opens the picture chooser owned by the
// main window on the shown element's current picture; on Confirm or None
// stores the choice on the shown element and then on every element of the
// selection, each clamped to the sheet. The chooser's last folder is kept
// for the next press. True when the user chose (Confirm or None); the caller
// then redraws the marks and shows the selection again.
bool PictureButtonClick(QObject* shown, const QString& key,
                        const QList<QPointer<SheetControl>>& selection);
