#include "properties/SheetRows.h"

#include "app/AppState.h"
#include "app/Limits.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "page/Layers.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"

#include <QPixmap>
#include <cmath>

namespace {

int limit(int v)
{
    switch (v) {
    case kRowGridStep:
        return gl().glGridStep;
    case kRowWorkAreaW:
        return gl().glWorkAreaW;
    case kRowWorkAreaH:
        return gl().glWorkAreaH;
    default:
        return v;
    }
}

bool lineLayer(const QObject* element, QVariant& out)
{
    auto* line = qobject_cast<const SheetControl*>(element);
    frmWork* sheet = line ? line->Parent() : nullptr;
    const LayerLine* entry =
        sheet ? sheet->lcLayerLines.Item(QString::number(line->Index())) : nullptr;
    if (!entry)
        return false;
    out = entry->LayerNumber;
    return true;
}

// The member a row reads; false when the element cannot give it.
bool readMember(const SheetRow& row, const QObject* element, QVariant& out)
{
    if (row.value == RowValue::LineLayer)
        return lineLayer(element, out);
    return ReadProp(element, QLatin1String(row.readAs ? row.readAs : row.key), out);
}

// What the row shows of the member read (read false: nothing was read).
QVariant shown(const SheetRow& row, const QObject* element, bool read, const QVariant& v)
{
    switch (row.value) {
    case RowValue::AsRead:
    case RowValue::Link:
    case RowValue::LineLayer:
        return v;
    case RowValue::SignedBool:
        return BoolAsRead(v);
    case RowValue::AbsBool:
        return BoolAbs(v);
    case RowValue::Picture:
        return GetResString(read && !v.toString().isEmpty() ? row.onText : row.offText);
    case RowValue::HasImage:
        return GetResString(read && !v.value<QPixmap>().isNull() ? row.onText : row.offText);
    case RowValue::Groups:
        return GruppiToText(v.toString());
    case RowValue::Caption:
        // A vertical label holds a line break after every character.
        if (ReadPropOr(element, QStringLiteral("DATAFIELD")).toString() == QLatin1String("1"))
            return v.toString().remove(QStringLiteral("\r\n"));
        return v;
    case RowValue::PixelsX:
        return read ? QVariant(PixelsOf(v.toDouble(), TwipsPerPixelX())) : QVariant();
    case RowValue::PixelsY:
        return read ? QVariant(PixelsOf(v.toDouble(), TwipsPerPixelY())) : QVariant();
    case RowValue::Computed:
        return row.compute ? row.compute(v, element) : v;
    }
    return v;
}

PropertyItem* categoryOf(RowCat category, const PropCategories& cats)
{
    switch (category) {
    case RowCat::Identification:
        return cats.Identificazione;
    case RowCat::Coordinates:
        return cats.Posizione;
    case RowCat::Appearance:
        return cats.Aspetto;
    case RowCat::Configuration:
        break;
    }
    return cats.Configurazione;
}

void pictureChoices(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glPictureChoiceList, true);
}

void pictureSizes(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glPictureSizeList, true);
}

} // namespace

const SheetRow* SheetRowOf(const PropertyItem* item)
{
    return item ? static_cast<const SheetRow*>(item->Source()) : nullptr;
}

int PixelsOf(double twips, double twipsPerPixel)
{
    const double t = std::nearbyint(twips);
    const double p = std::nearbyint(twipsPerPixel);
    if (p == 0)
        return int(t);
    return int(std::trunc(t / p));
}

void BuildSheet(const QList<SheetRow>& rows, QObject* element, PropertyList& grid,
                const PropCategories& cats, OnFail onFail)
{
    for (const SheetRow& row : rows) {
        if (row.notOnOldHost && gl().glNT4Host)
            continue;
        QVariant v;
        const bool read = readMember(row, element, v);
        if (!read && onFail == OnFail::Stop)
            return;
        // A row whose member cannot be read is made without a value (never
        // with the value of the row before it).
        const QVariant value = shown(row, element, read, read ? v : QVariant());
        QString caption = GetResString(row.caption);
        if (row.captionSuffix)
            caption += QLatin1String(row.captionSuffix);
        PropertyItem* item = MakeRowCaption(grid, QString::fromLatin1(row.key), caption,
                                            row.addKind >= 0 ? row.addKind : row.kind, value,
                                            categoryOf(row.category, cats), row.findFirst);
        if (!item)
            continue;
        item->setSource(&row);
        item->setKind(row.kind);
        if (row.allowedChars)
            item->setAllowedChars(QString::fromLatin1(row.allowedChars));
        if (row.step != kRowUnset)
            item->setIncrement(row.step);
        if (row.minimum != kRowUnset)
            item->setMinimum(limit(row.minimum));
        if (row.maximum != kRowUnset)
            item->setMaximum(limit(row.maximum));
        if (row.kind == ItemKindChoice)
            item->setListFlag(false);
        if (row.fontFlagOff)
            item->setFontFlag(0);
        if (row.readOnly)
            item->setReadOnly(true);
        if (row.unavailable)
            item->setShown(false);
        if (row.choices) {
            // A row found in the list gets its choices afresh, not twice.
            item->ValueList().ClearEntries();
            row.choices(item);
        }
        if (row.value == RowValue::Link && !item->ValueList().MatchingEntry(item->Value()))
            item->setValue(0);
        if (!read)
            continue;
        switch (row.rule) {
        case RowRule::None:
            break;
        case RowRule::AddressMode:
            OfferAddressRows(grid, v);
            break;
        case RowRule::BusLevel:
            if (v.toInt() == 3)
                if (PropertyItem* r = grid.FindItem(QStringLiteral("ADDINTERFACEZBL")))
                    r->setShown(false);
            break;
        }
    }
}

namespace Rows {

SheetRow number(const char* key, int caption, RowCat category, int minimum, int maximum, int step)
{
    SheetRow r;
    r.key = key;
    r.caption = caption;
    r.category = category;
    r.kind = ItemKindNumber;
    r.minimum = minimum;
    r.maximum = maximum;
    r.step = step;
    return r;
}

namespace {

SheetRow placement(const char* key, int caption, RowCat category, RowValue value, int minimum,
                   int maximum)
{
    SheetRow r = number(key, caption, category, minimum, maximum, 5);
    r.value = value;
    r.findFirst = true;
    r.write = RowWrite::Placement;
    return r;
}

} // namespace

SheetRow width()
{
    return placement("WIDTH", 545, RowCat::Appearance, RowValue::PixelsX, kRowGridStep,
                     kRowWorkAreaW);
}
SheetRow height()
{
    return placement("HEIGHT", 546, RowCat::Appearance, RowValue::PixelsY, kRowGridStep,
                     kRowWorkAreaH);
}
SheetRow left()
{
    return placement("LEFT", 531, RowCat::Coordinates, RowValue::PixelsX, 0, 2000);
}
SheetRow top()
{
    return placement("TOP", 532, RowCat::Coordinates, RowValue::PixelsY, 0, 2000);
}

SheetRow layer()
{
    SheetRow r = choice("LAYER", 528, RowCat::Identification, AddLayerChoices);
    r.readAs = "WHATSTHISHELPID";
    r.findFirst = true;
    r.write = RowWrite::Layer;
    return r;
}

SheetRow invisible()
{
    SheetRow r =
        choice("INVISIBLERUNTIME", 1645, RowCat::Appearance, AddYesNoChoices, RowValue::SignedBool);
    r.addKind = ItemKindNumber;
    r.findFirst = true;
    return r;
}

QList<SheetRow> gateway()
{
    SheetRow pwd = text("PWDOPEN", 525, RowCat::Configuration, 9, "0123456789");
    SheetRow ip = text("SERVERIP", 526, RowCat::Configuration, TextBounds::Address);
    SheetRow sys = number("SYSTEMADDRESS", 1934, RowCat::Configuration, 1, 100000);
    sys.addKind = ItemKindText;
    SheetRow mode = choice("ADDRESSMODE", 1931, RowCat::Configuration, AddAddressModeChoices);
    mode.rule = RowRule::AddressMode;
    return {pwd, ip, sys, mode};
}

QList<SheetRow> sizeAndGateway()
{
    return QList<SheetRow>{width(), height(), invisible()} + gateway();
}

QList<SheetRow> busLevel()
{
    SheetRow iface = number("ADDINTERFACEZBL", 1245, RowCat::Configuration, 0, 15, 1);
    iface.addKind = ItemKindText;
    SheetRow level = choice("LIVELLOZBL", 1242, RowCat::Configuration, AddBusLevelChoices);
    level.addKind = ItemKindText;
    level.rule = RowRule::BusLevel;
    return {iface, level};
}

SheetRow notes(int caption)
{
    SheetRow r = text("TAGSTRING", caption, RowCat::Appearance, 30, "");
    r.write = RowWrite::Notes;
    return r;
}

SheetRow label(int maximum)
{
    SheetRow r = text("ETICHETTA", 530, RowCat::Appearance, maximum);
    r.write = RowWrite::Label;
    return r;
}

SheetRow font(int caption)
{
    SheetRow r;
    r.key = "FONT";
    r.caption = caption;
    r.kind = ItemKindFont;
    r.fontFlagOff = true;
    r.write = RowWrite::Font;
    return r;
}

SheetRow maskColour(int caption)
{
    return colour("MASKCOLOR", caption);
}

SheetRow pictureSize(int caption)
{
    SheetRow r = choice("TIPOIMM", caption, RowCat::Appearance, pictureSizes);
    r.write = RowWrite::PictureSize;
    return r;
}

SheetRow groups()
{
    SheetRow r;
    r.key = "GRUPPI";
    r.caption = 1838;
    r.category = RowCat::Configuration;
    r.kind = ItemKindPicture;
    r.addKind = ItemKindChoice;
    r.value = RowValue::Groups;
    return r;
}

SheetRow picture(const char* key, int caption, int onText, int offText)
{
    SheetRow r;
    r.key = key;
    r.caption = caption;
    r.kind = ItemKindPicture;
    r.value = RowValue::Picture;
    r.choices = pictureChoices;
    r.onText = onText;
    r.offText = offText;
    return r;
}

QList<SheetRow> fourStatePictures()
{
    return {picture("PICTUREGUASTO", 1306), picture("PICTUREON", 605), picture("PICTUREOFF", 606),
            picture("PICTUREUNKNOW", 1230)};
}

QList<SheetRow> statePictures()
{
    return fourStatePictures() + QList<SheetRow>{pictureSize(), maskColour()};
}

void digitChoices(PropertyItem* row)
{
    AddChoices(row, gl().valueLists.glDigitList, true);
}

SheetRow choice(const char* key, int caption, RowCat category, RowChoices choices, RowValue value)
{
    SheetRow r;
    r.key = key;
    r.caption = caption;
    r.category = category;
    r.kind = ItemKindChoice;
    r.value = value;
    r.choices = choices;
    return r;
}

SheetRow text(const char* key, int caption, RowCat category, int maximum, const char* allowedChars)
{
    SheetRow r;
    r.key = key;
    r.caption = caption;
    r.category = category;
    r.kind = ItemKindText;
    r.maximum = maximum;
    r.allowedChars = allowedChars;
    return r;
}

SheetRow colour(const char* key, int caption, RowCat category)
{
    SheetRow r;
    r.key = key;
    r.caption = caption;
    r.category = category;
    r.kind = ItemKindColour;
    return r;
}

SheetRow backColour(int caption)
{
    SheetRow r = colour("BACKCOLOR", caption);
    r.write = RowWrite::BackColour;
    return r;
}

} // namespace Rows
