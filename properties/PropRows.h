#pragma once

#include "platform/PropertyList.h"

#include <QObject>
#include <QString>
#include <QVariant>

class ValueList;

// The four category rows of one fill, made first and in this order.
struct PropCategories
{
    PropertyItem* Identificazione = nullptr; // 520 "Identification"
    PropertyItem* Posizione = nullptr;       // 521 "Coordinates"
    PropertyItem* Aspetto = nullptr;         // 522 "Appearance"
    PropertyItem* Configurazione = nullptr;  // 523 "Configuration"
};

// A sheet of one element kind: adds the kind's rows for the element to the
// grid under the category rows given. Steps that fail (a member the
// element lacks) are skipped without a message.
using PropSheetBuilder = void (*)(QObject* element, PropertyList& grid, const PropCategories& cats);

// -- members of an element, by name (letter case ignored) ---------------------

// The member's value; false when the element has no such member.
bool ReadProp(const QObject* element, const QString& name, QVariant& out);
// The member's value, or fallback when the element lacks it.
QVariant ReadPropOr(const QObject* element, const QString& name, const QVariant& fallback = {});
// False when the element has no such member or refuses the value.
bool WriteProp(QObject* element, const QString& name, const QVariant& value);

// The name of the element's control array ("AttLuciW", "LabelW"; the sheet
// surface "pctWork"); empty when it has none.
QString ElementName(const QObject* element);
// The element's class: the kind's class for placed elements
// ("AttLuciZBL30", "Label", "Line"), else the object's own class name.
QString ElementClass(const QObject* element);
bool IsLineControl(const QObject* element);
// Labels and shapes: the sheet's label controls.
bool IsLabelControl(const QObject* element);
bool IsImageControl(const QObject* element);
// The sheet surface (Name "pctWork").
bool IsSheetSurface(const QObject* element);
// The camera manager of a camera console (Name "Camera1").
bool IsCameraManager(const QObject* element);
// The camera manager's cameras row: its "(None)" and "List" say whether it
// lists cameras; a choice writes nothing, "List" opens the list.
bool IsCameraListRow(const QString& key, int kind);

// -- making a row ----------------------------------------------------------------

// Makes a row: with findFirst the row with that key is taken when the grid
// has one, otherwise (and always without findFirst) a row is added with the
// caption, kind and value. Then the key (upper case), the value and the kind
// are set and the row is placed under category; a password row (PWDOPEN)
// is masked. Returns the row.
PropertyItem* MakeRow(PropertyList& grid, const QString& key, int captionId, int kind,
                      const QVariant& value, PropertyItem* category, bool findFirst = false);
// The same with a caption given as text (captions with a suffix).
PropertyItem* MakeRowCaption(PropertyList& grid, const QString& key, const QString& caption,
                             int kind, const QVariant& value, PropertyItem* category,
                             bool findFirst = false);
// Sets Minimum, Maximum and Increment of a number row.
void SetBounds(PropertyItem* row, int minimum, int maximum, int increment);

// Choices, appended in list order to the row's value list.
void AddChoice(PropertyItem* row, int textId, const QVariant& value);
// Every position of a shared list with its position as value; positions
// that hold the empty text only withEmpty.
void AddChoices(PropertyItem* row, const ValueList& list, bool withEmpty = false);
void AddYesNoChoices(PropertyItem* row);       // 537 "No" 0, 538 "Yes" -1
void AddYesNoAbsChoices(PropertyItem* row);    // 537 "No" 0, 538 "Yes" 1
void AddAddressModeChoices(PropertyItem* row); // 1932 "Fixed IP" 0, 1933 "Automatic" 1
void AddBusLevelChoices(PropertyItem* row);    // 1243 "Private riser" 3, 1244 "Local bus" 4
// The descriptions of the layer table, the value being the position.
void AddLayerChoices(PropertyItem* row);

// A Boolean as a row of YesNoChoices holds it (true -1) and as the other
// yes/no rows hold it (true 1); any other value is given back unchanged.
QVariant BoolAsRead(const QVariant& v);
QVariant BoolAbs(const QVariant& v);

// The gateway is reached by its IP address (address mode 0) or found by
// its system address: only the row of the way in use is offered.
void OfferAddressRows(PropertyList& grid, const QVariant& addressMode);
// The same where the row of the way not in use stays in view, disabled.
void EnableAddressRows(PropertyList& grid, const QVariant& addressMode);
// Enables or disables a row; either way it is in view (a row the sheet had
// withdrawn comes back, greyed when disabled).
void SetRowEnabled(PropertyItem* row, bool enabled);

// Positions and sizes: the grid shows pixels, elements keep twips.
double TwipsPerPixelX();
double TwipsPerPixelY();

// -- group lists -------------------------------------------------------------------

// "|3|12|" -> "3,12"; the empty text, and a list without pieces, give "".
QString GruppiToText(const QString& stored);
// "3,12" -> "|3|12|"; the empty text gives "".
QString TextToGruppi(const QString& shown);
