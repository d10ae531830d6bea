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

// The builders of the kinds join these tables as they are built (their
// Install functions).

namespace {

KindSheetEntry kKindSheets[] = {
    {RunKind::Sonda, nullptr, ProbeRows},
    {RunKind::CentraleT, nullptr, ThermoUnitRows},
    {RunKind::Sorgente, nullptr, SoundSourceRows},
    {RunKind::Ampli, nullptr, AmplifierRows},
    {RunKind::SendOpen, nullptr, FrameButtonRows, OnFail::Stop},
    {RunKind::PPTSTAT, nullptr, ContactRows, OnFail::Stop},
    {RunKind::WSData, nullptr, GatewayPanelRows, OnFail::Stop, 0},
    {RunKind::ElettroDLNK, nullptr, LoadRows, OnFail::Stop, 3, false},
    {RunKind::CentraleAILNK, nullptr, AlarmUnitRows, OnFail::Stop, 2},
    {RunKind::CameraLNK, nullptr, CameraRows, OnFail::Stop, 1},
    {RunKind::OpenClock, nullptr, ClockRows, OnFail::Stop},
    {RunKind::Luxmetro, nullptr, LightSensorRows},
    {RunKind::Line, nullptr, LineRows, OnFail::Stop},
};

// The camera manager is no element kind: its entry is found by its name.
// It ends at the first member the manager lacks.
constexpr char kCameraManager[] = "Camera1";
KindSheetEntry gCameraManagerSheet{RunKind::None, nullptr, CameraManagerRows, OnFail::Stop};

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
OwnSheetEntry gBackgroundSheet{RunKind::None, BuildOwnSheet, BackgroundRows};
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

void BuildKindSheet(QObject* element, PropertyList& grid, const PropCategories& cats)
{
    if (const KindSheetEntry* e = KindSheetEntryFor(element); e && e->rows)
        BuildSheet(e->rows(), element, grid, cats, e->onFail);
}

void BuildOwnSheet(QObject* element, PropertyList& grid, const PropCategories& cats)
{
    if (const OwnSheetEntry* e = OwnSheetEntryFor(element); e && e->rows)
        BuildSheet(e->rows(), element, grid, cats, e->onFail);
}
