#include "properties/DeviceSheets.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "page/Layers.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "properties/PropertySheets.h"

#include <cmath>

namespace {

enum class Under
{
    Identification,
    Coordinates,
    Appearance,
    Configuration
};

// Where a row's value comes from.
enum class From
{
    Member,     // the member named by the key, as read
    AbsBool,    // a Boolean member shown with true as 1
    SignedBool, // a Boolean member shown with true as -1
    Picture,    // 603 "Customized" when a file is set, else 604 "(default)"
    PixelsX,    // a horizontal position or size in twips, shown in pixels
    PixelsY,    // the same, vertical
    Layer,      // WhatsThisHelpID
    LineLayer,  // the line's entry in its sheet's line layers
};

// Limits that depend on the project: the grid step and the work area.
constexpr int kUnset = -1;
constexpr int kGridStep = -2;
constexpr int kWorkAreaW = -3;
constexpr int kWorkAreaH = -4;

using Choices = void (*)(PropertyItem*);

struct Row
{
    const char* key;
    int caption;
    Under under;
    int kind;
    int addKind = 0; // 0: added with kind
    From from = From::Member;
    bool findFirst = false;
    Choices choices = nullptr;
    const char* allowedChars = nullptr;
    int minimum = kUnset, maximum = kUnset, step = kUnset;
    bool addressRule = false; // the address-mode row: offers IP or system address
};

void pictureChoices(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glPictureChoiceList, true);
}
void pictureSizes(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glPictureSizeList, true);
}
void refreshPeriods(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glRefreshPeriodList, true);
}
void risers(PropertyItem* r)
{
    AddChoice(r, 1592, 3);
    AddChoice(r, 1593, 2);
}

// -- the rows many kinds share ---------------------------------------------------

Row number(const char* key, int caption, Under under, From from, int minimum, int maximum, int step)
{
    return {.key = key,
            .caption = caption,
            .under = under,
            .kind = ItemKindNumber,
            .from = from,
            .findFirst = true,
            .minimum = minimum,
            .maximum = maximum,
            .step = step};
}
Row width() { return number("WIDTH", 545, Under::Appearance, From::PixelsX, kGridStep, kWorkAreaW, 5); }
Row height() { return number("HEIGHT", 546, Under::Appearance, From::PixelsY, kGridStep, kWorkAreaH, 5); }
Row left() { return number("LEFT", 531, Under::Coordinates, From::PixelsX, 0, 2000, 5); }
Row top() { return number("TOP", 532, Under::Coordinates, From::PixelsY, 0, 2000, 5); }

Row layer(From from = From::Layer, int addKind = ItemKindChoice)
{
    return {.key = "LAYER",
            .caption = 528,
            .under = Under::Identification,
            .kind = ItemKindChoice,
            .addKind = addKind,
            .from = from,
            .findFirst = true,
            .choices = AddLayerChoices};
}

Row invisible()
{
    return {.key = "INVISIBLERUNTIME",
            .caption = 1645,
            .under = Under::Appearance,
            .kind = ItemKindChoice,
            .addKind = ItemKindNumber,
            .from = From::SignedBool,
            .findFirst = true,
            .choices = AddYesNoChoices};
}

Row text(const char* key, int caption, Under under, int maximum, const char* allowed = nullptr)
{
    return {.key = key,
            .caption = caption,
            .under = under,
            .kind = ItemKindText,
            .allowedChars = allowed,
            .maximum = maximum};
}

Row picture(const char* key, int caption)
{
    return {.key = key,
            .caption = caption,
            .under = Under::Appearance,
            .kind = ItemKindPicture,
            .from = From::Picture,
            .choices = pictureChoices};
}

Row choice(const char* key, int caption, Under under, Choices choices, From from = From::Member)
{
    return {.key = key, .caption = caption, .under = under, .kind = ItemKindChoice, .from = from,
            .choices = choices};
}

// Password, IP address, system address and address mode, in this order.
QList<Row> gatewayRows()
{
    return {
        text("PWDOPEN", 525, Under::Configuration, 9, "0123456789"),
        {.key = "SERVERIP", .caption = 526, .under = Under::Configuration, .kind = ItemKindText},
        {.key = "SYSTEMADDRESS",
         .caption = 1934,
         .under = Under::Configuration,
         .kind = ItemKindNumber,
         .addKind = ItemKindText,
         .minimum = 1,
         .maximum = 100000},
        {.key = "ADDRESSMODE",
         .caption = 1931,
         .under = Under::Configuration,
         .kind = ItemKindChoice,
         .choices = AddAddressModeChoices,
         .addressRule = true},
    };
}

Row notes() { return text("TAGSTRING", 529, Under::Appearance, 30, ""); }
Row label(int maximum) { return text("ETICHETTA", 530, Under::Appearance, maximum); }

QList<Row> statePictures()
{
    return {picture("PICTUREON", 605), picture("PICTUREOFF", 606), picture("PICTUREUNKNOW", 1230)};
}
Row pictureSize() { return choice("TIPOIMM", 607, Under::Appearance, pictureSizes); }
Row maskColour()
{
    return {.key = "MASKCOLOR", .caption = 598, .under = Under::Appearance, .kind = ItemKindColour};
}

// The rows after the kind's own: notes, label, position, layer, pictures,
// picture size and transparency colour (the load and the alarm unit keep
// their layer row after the position rows, the gateway panel before notes).
QList<Row> panelTail(int labelMax, bool withLayer)
{
    QList<Row> rows{notes(), label(labelMax), left(), top()};
    if (withLayer)
        rows << layer();
    return rows + statePictures() + QList<Row>{pictureSize(), maskColour()};
}

// -- the sheets ------------------------------------------------------------------------

const QList<Row>& genericRows()
{
    static const QList<Row> rows{layer(), left(), width(), top(), height()};
    return rows;
}

const QList<Row>& lineRows()
{
    static const QList<Row> rows{
        layer(From::LineLayer, ItemKindText),
        number("Y2", 547, Under::Coordinates, From::PixelsY, 0, 2000, 5),
        number("Y1", 548, Under::Coordinates, From::PixelsY, 0, 2000, 5),
        number("X2", 549, Under::Coordinates, From::PixelsX, 0, 2000, 5),
        number("X1", 550, Under::Coordinates, From::PixelsX, 0, 2000, 5),
        number("BORDERWIDTH", 551, Under::Appearance, From::Member, 1, 20, 1),
        {.key = "BORDERCOLOR", .caption = 552, .under = Under::Appearance, .kind = ItemKindColour,
         .findFirst = true},
    };
    return rows;
}

const QList<Row>& contactRows()
{
    static const QList<Row> rows =
        QList<Row>{
            width(),
            height(),
            choice("ALLARMOFF", 610, Under::Configuration, AddYesNoAbsChoices, From::AbsBool),
            choice("ALLARMON", 611, Under::Configuration, AddYesNoAbsChoices, From::AbsBool),
        } +
        gatewayRows() +
        QList<Row>{
            number("NUMCONTACT", 1925, Under::Configuration, From::Member, 0, 201, 1),
            notes(),
            left(),
            top(),
            layer(),
            pictureSize(),
        } +
        statePictures();
    return rows;
}

const QList<Row>& gatewayPanelRows()
{
    static const QList<Row> rows =
        QList<Row>{width(), height(), invisible()} + gatewayRows() +
        QList<Row>{choice("TIMEREFRESH", 527, Under::Configuration, refreshPeriods), layer()} +
        panelTail(1024, false);
    return rows;
}

const QList<Row>& loadRows()
{
    static const QList<Row> rows =
        QList<Row>{width(), height(), invisible()} + gatewayRows() +
        QList<Row>{number("ADDCARICO", 533, Under::Configuration, From::Member, 1, 8, 1)} +
        panelTail(20, true);
    return rows;
}

const QList<Row>& alarmUnitRows()
{
    static const QList<Row> rows =
        QList<Row>{width(), height(), invisible()} + gatewayRows() + panelTail(20, true);
    return rows;
}

const QList<Row>& cameraRows()
{
    static const QList<Row> rows =
        QList<Row>{width(), height(), invisible()} + gatewayRows() +
        QList<Row>{
            number("ADDTELECAMERA", 534, Under::Configuration, From::Member, 0, 95, 1),
            {.key = "LEVELTELECAMERA",
             .caption = 1591,
             .under = Under::Configuration,
             .kind = ItemKindChoice,
             .addKind = ItemKindNumber,
             .findFirst = true,
             .choices = risers},
        } +
        panelTail(1024, true);
    return rows;
}

// -- building ----------------------------------------------------------------------------

int limit(int v)
{
    switch (v) {
    case kGridStep:
        return gl().glGridStep;
    case kWorkAreaW:
        return gl().glWorkAreaW;
    case kWorkAreaH:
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

// The value a row shows; false when the element cannot give it.
bool valueOf(const Row& row, const QObject* element, QVariant& out)
{
    if (row.from == From::LineLayer)
        return lineLayer(element, out);
    const QString name = row.from == From::Layer ? QStringLiteral("WHATSTHISHELPID")
                                                  : QString::fromLatin1(row.key);
    QVariant v;
    if (!ReadProp(element, name, v))
        return false;
    switch (row.from) {
    case From::AbsBool:
        out = BoolAbs(v);
        break;
    case From::SignedBool:
        out = BoolAsRead(v);
        break;
    case From::Picture:
        out = GetResString(v.toString().isEmpty() ? 604 : 603);
        break;
    case From::PixelsX:
        out = PixelsOf(v.toDouble(), TwipsPerPixelX());
        break;
    case From::PixelsY:
        out = PixelsOf(v.toDouble(), TwipsPerPixelY());
        break;
    default:
        out = v;
    }
    return true;
}

PropertyItem* categoryOf(Under under, const PropCategories& cats)
{
    switch (under) {
    case Under::Identification:
        return cats.Identificazione;
    case Under::Coordinates:
        return cats.Posizione;
    case Under::Appearance:
        return cats.Aspetto;
    case Under::Configuration:
        break;
    }
    return cats.Configurazione;
}

void build(const QList<Row>& rows, QObject* element, PropertyList& grid, const PropCategories& cats)
{
    for (const Row& row : rows) {
        QVariant value;
        if (!valueOf(row, element, value))
            return;
        PropertyItem* item =
            MakeRow(grid, QString::fromLatin1(row.key), row.caption,
                    row.addKind ? row.addKind : row.kind, value, categoryOf(row.under, cats),
                    row.findFirst);
        item->setKind(row.kind);
        if (row.allowedChars)
            item->setAllowedChars(QString::fromLatin1(row.allowedChars));
        if (row.step != kUnset)
            item->setIncrement(row.step);
        if (row.minimum != kUnset)
            item->setMinimum(limit(row.minimum));
        if (row.maximum != kUnset)
            item->setMaximum(limit(row.maximum));
        if (row.kind == ItemKindChoice)
            item->setListFlag(false);
        if (row.choices) {
            // A row found in the list gets its choices afresh, not twice.
            item->ValueList().ClearEntries();
            row.choices(item);
        }
        if (row.addressRule)
            OfferAddressRows(grid, value);
    }
}

} // namespace

int PixelsOf(double twips, double twipsPerPixel)
{
    const double t = std::nearbyint(twips);
    const double p = std::nearbyint(twipsPerPixel);
    if (p == 0)
        return int(t);
    return int(std::trunc(t / p));
}

void LoadPropGeneric(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    if (!IsSheetSurface(e))
        build(genericRows(), e, grid, cats);
}
void LoadPropLine(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    build(lineRows(), e, grid, cats);
}
void LoadPropPPTSTAT(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    build(contactRows(), e, grid, cats);
}
void LoadPropWSData(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    build(gatewayPanelRows(), e, grid, cats);
}
void LoadPropElettroDLNK(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    build(loadRows(), e, grid, cats);
}
void LoadPropCentraleAILNK(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    build(alarmUnitRows(), e, grid, cats);
}
void LoadPropCameraLNK(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    build(cameraRows(), e, grid, cats);
}

void InstallDeviceSheets()
{
    replaceGenericSheet(LoadPropGeneric);
    replaceLineSheet(LoadPropLine);
    replaceKindSheet("PPTSTAT", LoadPropPPTSTAT);
    replaceKindSheet("WSData", LoadPropWSData);
    replaceKindSheet("ElettroDLNK", LoadPropElettroDLNK);
    replaceKindSheet("CentraleAILNK", LoadPropCentraleAILNK);
    replaceKindSheet("CameraLNK", LoadPropCameraLNK);
}
