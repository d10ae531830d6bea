/*
 * Gives the property grid one way to read and write an element's members by name, whatever its
 * class, and builds the rows and drop-down choices that show them. Sheet elements answer through
 * their own getMember and setMember, other objects through MemberTable. The rest builds on this:
 * element tests by name or family, rows found or added by key, and conversions between stored
 * values and the form a row offers.
 */
#include "properties/PropRows.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "page/SheetControl.h"
#include "platform/MemberTable.h"
#include "platform/Twips.h"

bool ReadProp(const QObject* element, const QString& name, QVariant& out)
{
    // A null element gives false and leaves out untouched, so callers test the result before using
    // out.
    if (!element)
        return false;
    if (auto* c = qobject_cast<const SheetControl*>(element))
        return c->getMember(name, out);
    return MemberTable::getMember(element, name, out);
}

QVariant ReadPropOr(const QObject* element, const QString& name, const QVariant& fallback)
{
    // The fallback stands in only when the read fails; a member that holds an empty value is
    // returned as it is.
    QVariant v;
    return ReadProp(element, name, v) ? v : fallback;
}

bool WriteProp(QObject* element, const QString& name, const QVariant& value)
{
    if (!element)
        return false;
    if (auto* c = qobject_cast<SheetControl*>(element))
        return c->setMember(name, value);
    return MemberTable::setMember(element, name, value);
}

QString ElementName(const QObject* element)
{
    return ReadPropOr(element, QStringLiteral("Name")).toString();
}

QString ElementClass(const QObject* element)
{
    if (!element)
        return {};
    // A sheet element reports the class name of its kind, which need not be the name of its C++
    // class.
    if (auto* c = qobject_cast<const SheetControl*>(element))
        return QString::fromLatin1(c->kind().className);
    return QString::fromLatin1(element->metaObject()->className());
}

bool IsLineControl(const QObject* element)
{
    auto* c = qobject_cast<const SheetControl*>(element);
    return c && c->family() == ElementFamily::Line;
}

bool IsLabelControl(const QObject* element)
{
    auto* c = qobject_cast<const SheetControl*>(element);
    // Drawn shapes count as labels here, so code that must tell the two apart has to ask for the
    // family itself.
    return c && (c->family() == ElementFamily::Label || c->family() == ElementFamily::Shape);
}

bool IsImageControl(const QObject* element)
{
    auto* c = qobject_cast<const SheetControl*>(element);
    return c && c->family() == ElementFamily::Image;
}

bool IsSheetSurface(const QObject* element)
{
    return element &&
           ElementName(element).compare(QLatin1String("PCTWORK"), Qt::CaseInsensitive) == 0;
}

bool IsCameraManager(const QObject* element)
{
    return element &&
           ElementName(element).compare(QLatin1String("Camera1"), Qt::CaseInsensitive) == 0;
}

bool IsCameraListRow(const QString& key, int kind)
{
    return kind == ItemKindPicture &&
           key.compare(QLatin1String("TELECAMERE"), Qt::CaseInsensitive) == 0;
}

PropertyItem* MakeRowCaption(PropertyList& grid, const QString& key, const QString& caption,
                             int kind, const QVariant& value, PropertyItem* category,
                             bool findFirst)
{
    // With findFirst a row that already has the key is refilled, otherwise each call adds a new
    // row, even for a key in use. A reused row keeps its caption, since the caption is passed only
    // to AddItem.
    PropertyItem* row = findFirst ? grid.FindItem(key) : nullptr;
    if (!row)
        row = grid.AddItem(QString(), caption, kind, value);
    // The key is set in upper case before the password test below, which compares exactly.
    row->setKey(key.toUpper());
    row->setValue(value);
    row->setKind(kind);
    // The gateway's password is never shown in the clear.
    if (row->Key() == QLatin1String("PWDOPEN"))
        row->setMasked(true);
    if (category)
        row->PlaceInCategory(QString(), category->RowNumber());
    return row;
}

PropertyItem* MakeRow(PropertyList& grid, const QString& key, int captionId, int kind,
                      const QVariant& value, PropertyItem* category, bool findFirst)
{
    return MakeRowCaption(grid, key, GetResString(captionId), kind, value, category, findFirst);
}

void SetBounds(PropertyItem* row, int minimum, int maximum, int increment)
{
    if (!row)
        return;
    row->setIncrement(increment);
    row->setMinimum(minimum);
    row->setMaximum(maximum);
}

void AddChoice(PropertyItem* row, int textId, const QVariant& value)
{
    if (row)
        row->ValueList().AddEntry(GetResString(textId), value);
}

void AddChoices(PropertyItem* row, const ValueList& list, bool withEmpty)
{
    if (!row)
        return;
    // An entry's value is its position in the list, not its place among the entries shown. With
    // positions 0 to 3 and position 1 blank, the choices carry 0, 2 and 3, so a stored number
    // still finds its text.
    for (int p = list.first(); p <= list.last(); ++p)
        if (withEmpty || !list.at(p).isEmpty())
            row->ValueList().AddEntry(list.at(p), p);
}

void AddYesNoChoices(PropertyItem* row)
{
    // Yes is -1 here, the form BoolAsRead gives for true; a row with these choices needs its value
    // in that form to match an entry.
    AddChoice(row, 537, 0);
    AddChoice(row, 538, -1);
}

void AddYesNoAbsChoices(PropertyItem* row)
{
    // The same texts with yes as 1, to go with values passed through BoolAbs.
    AddChoice(row, 537, 0);
    AddChoice(row, 538, 1);
}

void AddAddressModeChoices(PropertyItem* row)
{
    AddChoice(row, 1932, 0);
    AddChoice(row, 1933, 1);
}

void AddBusLevelChoices(PropertyItem* row)
{
    AddChoice(row, 1243, 3);
    AddChoice(row, 1244, 4);
}

void AddLayerChoices(PropertyItem* row)
{
    if (!row)
        return;
    const auto& layers = gl().valueLists.glLayerTable;
    // The layer's index is the stored value, so the order of the table matters to elements that
    // already hold one.
    for (int i = 0; i < int(layers.size()); ++i)
        row->ValueList().AddEntry(layers[size_t(i)].Description, i);
}

QVariant BoolAsRead(const QVariant& v)
{
    // Only a real bool is converted, true to -1 and false to 0; a number or text passes unchanged.
    return v.typeId() == QMetaType::Bool ? QVariant(v.toBool() ? -1 : 0) : v;
}

QVariant BoolAbs(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    bool ok = false;
    const int n = v.toInt(&ok);
    // Both forms of yes come out as 1: true gives 1 and -1 gives 1. Any other number loses its
    // sign, so -4 gives 4, and a value that is no number is returned unchanged.
    return ok ? QVariant(n < 0 ? -n : n) : v;
}

void OfferAddressRows(PropertyList& grid, const QVariant& addressMode)
{
    // Mode 0 offers SERVERIP and any other mode SYSTEMADDRESS. A value that is no number converts
    // to 0 and so offers SERVERIP. A row missing from the grid is skipped.
    const bool fixedIp = addressMode.toInt() == 0;
    if (PropertyItem* r = grid.FindItem(QStringLiteral("SYSTEMADDRESS")))
        r->setShown(!fixedIp);
    if (PropertyItem* r = grid.FindItem(QStringLiteral("SERVERIP")))
        r->setShown(fixedIp);
}

void SetRowEnabled(PropertyItem* row, bool enabled)
{
    if (!row)
        return;
    // The row is shown again first, because OfferAddressRows may have hidden it; a disabled row
    // stays visible.
    row->setShown(true);
    row->setEnabled(enabled);
}

void EnableAddressRows(PropertyList& grid, const QVariant& addressMode)
{
    const bool fixedIp = addressMode.toInt() == 0;
    // The same choice as in OfferAddressRows, but the row that does not apply is greyed out
    // instead of hidden.
    SetRowEnabled(grid.FindItem(QStringLiteral("SYSTEMADDRESS")), !fixedIp);
    SetRowEnabled(grid.FindItem(QStringLiteral("SERVERIP")), fixedIp);
}

double TwipsPerPixelX()
{
    return Twips::PerPixel;
}
double TwipsPerPixelY()
{
    return Twips::PerPixel;
}

QString GruppiToText(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    QString out;
    // The stored form has bars at both ends, so splitting "|1|3|" gives empty pieces around 1 and
    // 3. Skipping them leaves "1,3," and the chop below removes the last comma. A text of bars
    // alone gives the empty text, on which chop does nothing.
    for (const QString& piece : stored.split(QLatin1Char('|')))
        if (!piece.isEmpty())
            out += piece + QLatin1Char(',');
    out.chop(1);
    return out;
}

QString TextToGruppi(const QString& shown)
{
    if (shown.isEmpty())
        return {};
    QString s = shown;
    s.replace(QLatin1Char(','), QLatin1Char('|'));
    // "1,3" becomes "|1|3|", with a bar on both sides of each group. Blanks are kept, so "1, 3"
    // becomes "|1| 3|". The empty text stays empty and does not become "||".
    return QLatin1Char('|') + s + QLatin1Char('|');
}
