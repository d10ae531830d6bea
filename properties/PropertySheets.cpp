#include "properties/PropertySheets.h"

#include "properties/CameraManagerSheet.h"
#include "properties/DeviceSheets.h"
#include "properties/FrameClockSensorSheets.h"
#include "properties/KindSheets.h"
#include "properties/SoundSheets.h"
#include "properties/ThermoSheets.h"

#include "page/ElementKinds.h"
#include "page/SheetControl.h"

#include <QHash>
#include <cstring>
#include <iterator>
#include <utility>

// The builders of the kinds join these tables as they are built.

namespace {

// The camera manager is no element kind: its entry is found by its name.
constexpr char kCameraManager[] = "Camera1";

KindSheetEntry kKindSheets[] = {
    {"Sonda", nullptr, ProbeRows},                // LoadPropSonda
    {"CentraleT", nullptr, ThermoUnitRows},       // LoadPropCentraleT
    {"Sorgente", nullptr, SoundSourceRows},       // LoadPropSorgente
    {"Ampli", nullptr, AmplifierRows},            // LoadPropAmpli
    {"SendOpen", nullptr, FrameButtonRows},       // LoadPropSendOpen
    {"PPTSTAT", nullptr, ContactRows},            // LoadPropPPTSTAT
    {"WSData", nullptr, GatewayPanelRows, 0},     // LoadPropWSData
    {"ElettroDLNK", nullptr, LoadRows, 3, false}, // LoadPropElettroDLNK
    {"CentraleAILNK", nullptr, AlarmUnitRows, 2}, // LoadPropCentraleAILNK
    {"CameraLNK", nullptr, CameraRows, 1},        // LoadPropCameraLNK
    {kCameraManager, nullptr, CameraManagerRows}, // LoadPropCameraManager
    {"OpenClock", nullptr, ClockRows},            // LoadPropOpenClock
    {"Luxmetro", nullptr, LightSensorRows},       // LoadPropLuxmetro
    {"Line", nullptr, LineRows},                  // LoadPropLine
};

KindSheetEntry& entryOfClass(const char* className)
{
    for (KindSheetEntry& e : kKindSheets)
        if (std::strcmp(e.className, className) == 0)
            return e;
    Q_UNREACHABLE();
}

// Lines have a sheet of their own instead of the rows of every element.
KindSheetEntry& lineEntry()
{
    static KindSheetEntry& line = entryOfClass("Line");
    return line;
}

// The sheet surface is no element kind: its entry is found by its name.
OwnSheetEntry kOwnSheets[] = {
    {"PCTWORK", nullptr, LoadPropBackground, BackgroundRows},
    {"LABELW", nullptr, nullptr, LabelRows},             // label sheet
    {"SHAPEW", nullptr, nullptr, ShapeRows},             // rectangle sheet
    {"IMAGEW", nullptr, nullptr, PictureRows},           // picture sheet
    {nullptr, "ComandoZBL30", nullptr, CommandRows},     // command-button sheet
    {nullptr, "AttLuciZBL30", nullptr, ActuatorRows},    // light-actuator sheet
    {nullptr, "MovimentatoreZBL30", nullptr, MoverRows}, // shutter-mover sheet
};

} // namespace

void RegisterPropertySheets()
{
    static const bool registered = [] {
        for (KindSheetEntry& e : kKindSheets)
            if (const ElementKind* k = kindByClass(QLatin1String(e.className)))
                k->parts.sheet = &e;
        for (OwnSheetEntry& e : kOwnSheets) {
            const ElementKind* k = e.name ? kindByArray(QLatin1String(e.name))
                                          : kindByClass(QLatin1String(e.className));
            if (k)
                k->parts.ownSheet = &e;
        }
        return true;
    }();
    (void)registered;
}

const KindSheetEntry* kindSheets(int& count)
{
    count = int(std::size(kKindSheets));
    return kKindSheets;
}

const OwnSheetEntry* ownSheets(int& count)
{
    count = int(std::size(kOwnSheets));
    return kOwnSheets;
}

const ElementKind* ElementKindOf(const QObject* element)
{
    if (!element)
        return nullptr;
    if (auto* c = qobject_cast<const SheetControl*>(element))
        return &c->kind();
    return kindByClass(ElementClass(element));
}

const KindSheetEntry* KindSheetEntryFor(const QObject* element)
{
    if (!element)
        return nullptr;
    RegisterPropertySheets();
    if (IsCameraManager(element))
        return &entryOfClass(kCameraManager);
    const ElementKind* k = ElementKindOf(element);
    return k ? k->parts.sheet : nullptr;
}

const OwnSheetEntry* OwnSheetEntryFor(const QObject* element)
{
    if (!element)
        return nullptr;
    RegisterPropertySheets();
    if (IsSheetSurface(element))
        return &kOwnSheets[0];
    const ElementKind* k = kindByArray(ElementName(element));
    if (!k || !k->parts.ownSheet)
        k = ElementKindOf(element);
    return k ? k->parts.ownSheet : nullptr;
}

namespace {

PropSheetBuilder gGenericSheet = nullptr; // LoadPropGeneric

} // namespace

PropSheetBuilder GenericSheet() { return gGenericSheet; }
PropSheetBuilder LineSheet()
{
    return lineEntry().build;
}

PropSheetBuilder replaceGenericSheet(PropSheetBuilder build) { return std::exchange(gGenericSheet, build); }
PropSheetBuilder replaceLineSheet(PropSheetBuilder build)
{
    return std::exchange(lineEntry().build, build);
}

PropSheetBuilder replaceKindSheet(const char* className, PropSheetBuilder build)
{
    for (KindSheetEntry& e : kKindSheets)
        if (std::strcmp(e.className, className) == 0)
            return std::exchange(e.build, build);
    return nullptr;
}

PropSheetBuilder replaceOwnSheet(const char* nameOrClass, PropSheetBuilder build)
{
    for (OwnSheetEntry& e : kOwnSheets)
        if ((e.name && std::strcmp(e.name, nameOrClass) == 0) ||
            (e.className && std::strcmp(e.className, nameOrClass) == 0))
            return std::exchange(e.build, build);
    return nullptr;
}

QList<const QList<SheetRow>*> AllSheetTables()
{
    return {&GenericRows(),   &LineRows(),        &BackgroundRows(),    &ActuatorRows(),
            &MoverRows(),     &CommandRows(),     &LabelRows(),         &ShapeRows(),
            &PictureRows(),   &ContactRows(),     &GatewayPanelRows(),  &LoadRows(),
            &AlarmUnitRows(), &CameraRows(),      &CameraManagerRows(), &FrameButtonRows(),
            &ClockRows(),     &LightSensorRows(), &AmplifierRows(),     &SoundSourceRows(),
            &ProbeRows(),     &ThermoUnitRows()};
}

const SheetRow* SheetRowOfKey(const QString& key)
{
    static const QHash<QString, const SheetRow*> byKey = [] {
        QHash<QString, const SheetRow*> h;
        for (const QList<SheetRow>* table : AllSheetTables())
            for (const SheetRow& row : *table)
                if (!h.contains(QLatin1String(row.key)))
                    h.insert(QLatin1String(row.key), &row);
        return h;
    }();
    return byKey.value(key);
}
