#include "properties/PropertySheets.h"

#include "properties/CameraManagerSheet.h"
#include "properties/DeviceSheets.h"
#include "properties/FrameClockSensorSheets.h"
#include "properties/KindSheets.h"
#include "properties/SoundSheets.h"
#include "properties/ThermoSheets.h"

#include <QHash>
#include <cstring>
#include <iterator>
#include <utility>

// The builders of the kinds join these tables as they are built.

namespace {

KindSheetEntry kKindSheets[] = {
    {"Sonda", nullptr},         // LoadPropSonda
    {"CentraleT", nullptr},     // LoadPropCentraleT
    {"Sorgente", nullptr},      // LoadPropSorgente
    {"Ampli", nullptr},         // LoadPropAmpli
    {"SendOpen", nullptr},      // LoadPropSendOpen
    {"PPTSTAT", nullptr},       // LoadPropPPTSTAT
    {"WSData", nullptr},        // LoadPropWSData
    {"ElettroDLNK", nullptr},   // LoadPropElettroDLNK
    {"CentraleAILNK", nullptr}, // LoadPropCentraleAILNK
    {"CameraLNK", nullptr},     // LoadPropCameraLNK
    {"Camera1", nullptr},       // LoadPropCameraManager (by name)
    {"OpenClock", nullptr},     // LoadPropOpenClock
    {"Luxmetro", nullptr},      // LoadPropLuxmetro
};

OwnSheetEntry kOwnSheets[] = {
    {"PCTWORK", nullptr, LoadPropBackground},
    {"LABELW", nullptr, nullptr},            // label sheet
    {"SHAPEW", nullptr, nullptr},            // rectangle sheet
    {"IMAGEW", nullptr, nullptr},            // picture sheet
    {nullptr, "ComandoZBL30", nullptr},      // command-button sheet
    {nullptr, "AttLuciZBL30", nullptr},      // light-actuator sheet
    {nullptr, "MovimentatoreZBL30", nullptr}, // shutter-mover sheet
};

} // namespace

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

namespace {

PropSheetBuilder gGenericSheet = nullptr; // LoadPropGeneric
PropSheetBuilder gLineSheet = nullptr;    // LoadPropLine

} // namespace

PropSheetBuilder GenericSheet() { return gGenericSheet; }
PropSheetBuilder LineSheet() { return gLineSheet; }

PropSheetBuilder replaceGenericSheet(PropSheetBuilder build) { return std::exchange(gGenericSheet, build); }
PropSheetBuilder replaceLineSheet(PropSheetBuilder build) { return std::exchange(gLineSheet, build); }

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
