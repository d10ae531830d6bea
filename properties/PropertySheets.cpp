#include "properties/PropertySheets.h"

#include "properties/CameraManagerSheet.h"
#include "properties/DeviceSheets.h"
#include "properties/FrameClockSensorSheets.h"
#include "properties/KindSheets.h"
#include "properties/SoundSheets.h"
#include "properties/ThermoSheets.h"

#include "kinds/KindParts.h"
#include "page/SheetControl.h"

#include <QHash>
#include <cstring>
#include <iterator>
#include <utility>

// The builders of the kinds join these tables as they are built.

namespace {

KindSheetEntry kKindSheets[] = {
    {RunKind::Sonda, nullptr, ProbeRows},                // LoadPropSonda
    {RunKind::CentraleT, nullptr, ThermoUnitRows},       // LoadPropCentraleT
    {RunKind::Sorgente, nullptr, SoundSourceRows},       // LoadPropSorgente
    {RunKind::Ampli, nullptr, AmplifierRows},            // LoadPropAmpli
    {RunKind::SendOpen, nullptr, FrameButtonRows},       // LoadPropSendOpen
    {RunKind::PPTSTAT, nullptr, ContactRows},            // LoadPropPPTSTAT
    {RunKind::WSData, nullptr, GatewayPanelRows, 0},     // LoadPropWSData
    {RunKind::ElettroDLNK, nullptr, LoadRows, 3, false}, // LoadPropElettroDLNK
    {RunKind::CentraleAILNK, nullptr, AlarmUnitRows, 2}, // LoadPropCentraleAILNK
    {RunKind::CameraLNK, nullptr, CameraRows, 1},        // LoadPropCameraLNK
    {RunKind::OpenClock, nullptr, ClockRows},            // LoadPropOpenClock
    {RunKind::Luxmetro, nullptr, LightSensorRows},       // LoadPropLuxmetro
    {RunKind::Line, nullptr, LineRows},                  // LoadPropLine
};

// The camera manager is no element kind: its entry is found by its name.
constexpr char kCameraManager[] = "Camera1";
KindSheetEntry gCameraManagerSheet{RunKind::None, nullptr,
                                   CameraManagerRows}; // LoadPropCameraManager

KindSheetEntry* entryOfKind(RunKind kind)
{
    for (KindSheetEntry& e : kKindSheets)
        if (e.kind == kind)
            return &e;
    return nullptr;
}

// Lines have a sheet of their own instead of the rows of every element.
KindSheetEntry& lineEntry()
{
    static KindSheetEntry& line = *entryOfKind(RunKind::Line);
    return line;
}

// The sheet surface is no element kind: its entry is found by its name.
OwnSheetEntry gBackgroundSheet{RunKind::None, LoadPropBackground, BackgroundRows};
OwnSheetEntry kOwnSheets[] = {
    {RunKind::Label, nullptr, LabelRows},              // label sheet
    {RunKind::Shape, nullptr, ShapeRows},              // rectangle sheet
    {RunKind::Image, nullptr, PictureRows},            // picture sheet
    {RunKind::ComandoZBL30, nullptr, CommandRows},     // command-button sheet
    {RunKind::AttLuciZBL30, nullptr, ActuatorRows},    // light-actuator sheet
    {RunKind::MovimentatoreZBL30, nullptr, MoverRows}, // shutter-mover sheet
};

OwnSheetEntry* ownEntryOfKind(RunKind kind)
{
    for (OwnSheetEntry& e : kOwnSheets)
        if (e.kind == kind)
            return &e;
    return nullptr;
}

// The kind a test names by its class, or by its array in upper case.
RunKind namedKind(const char* name)
{
    const QString n = QLatin1String(name);
    const ElementKind* k = kindByClass(n);
    if (!k)
        k = kindByArray(n);
    return k ? k->run : RunKind::None;
}

} // namespace

void RegisterPropertySheets()
{
    static const bool registered = [] {
        for (KindSheetEntry& e : kKindSheets)
            KindPart<KindSheetEntry>::set(kindOf(e.kind), &e);
        for (OwnSheetEntry& e : kOwnSheets)
            KindPart<OwnSheetEntry>::set(kindOf(e.kind), &e);
        return true;
    }();
    (void)registered;
}

void RegisterKindSheet(const ElementKind& kind, const KindSheetEntry* entry)
{
    KindPart<KindSheetEntry>::set(kind, entry);
}

void RegisterOwnSheet(const ElementKind& kind, const OwnSheetEntry* entry)
{
    KindPart<OwnSheetEntry>::set(kind, entry);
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

bool IsOfKind(const QObject* element, RunKind kind)
{
    const ElementKind* k = ElementKindOf(element);
    return k && k->run == kind;
}

const KindSheetEntry* KindSheetEntryFor(const QObject* element)
{
    if (!element)
        return nullptr;
    RegisterPropertySheets();
    if (IsCameraManager(element))
        return &gCameraManagerSheet;
    return KindPart<KindSheetEntry>::of(ElementKindOf(element));
}

const OwnSheetEntry* OwnSheetEntryFor(const QObject* element)
{
    if (!element)
        return nullptr;
    RegisterPropertySheets();
    if (IsSheetSurface(element))
        return &gBackgroundSheet;
    const ElementKind* k = kindByArray(ElementName(element));
    if (!k || !KindPart<OwnSheetEntry>::of(k))
        k = ElementKindOf(element);
    return KindPart<OwnSheetEntry>::of(k);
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

PropSheetBuilder replaceKindSheet(RunKind kind, PropSheetBuilder build)
{
    KindSheetEntry* e = entryOfKind(kind);
    return e ? std::exchange(e->build, build) : nullptr;
}

PropSheetBuilder replaceOwnSheet(RunKind kind, PropSheetBuilder build)
{
    OwnSheetEntry* e = ownEntryOfKind(kind);
    return e ? std::exchange(e->build, build) : nullptr;
}

PropSheetBuilder replaceCameraManagerSheet(PropSheetBuilder build)
{
    return std::exchange(gCameraManagerSheet.build, build);
}

PropSheetBuilder replaceKindSheet(const char* className, PropSheetBuilder build)
{
    if (std::strcmp(className, kCameraManager) == 0)
        return replaceCameraManagerSheet(build);
    const RunKind kind = namedKind(className);
    return kind == RunKind::None ? nullptr : replaceKindSheet(kind, build);
}

PropSheetBuilder replaceOwnSheet(const char* nameOrClass, PropSheetBuilder build)
{
    if (std::strcmp(nameOrClass, "PCTWORK") == 0)
        return std::exchange(gBackgroundSheet.build, build);
    const RunKind kind = namedKind(nameOrClass);
    return kind == RunKind::None ? nullptr : replaceOwnSheet(kind, build);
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
