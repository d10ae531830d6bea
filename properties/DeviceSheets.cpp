/*
 * Holds the row tables of the device kinds, of lines and of elements without a sheet of their own,
 * and registers the builders that show them. Each table is built on its first call and then
 * returned by reference. Gateway panel, load, alarm unit and camera share head() and panelTail()
 * around their own rows, so a change in either helper reaches all four sheets.
 */
#include "properties/DeviceSheets.h"

#include "properties/CameraManagerSheet.h"

#include "app/AppState.h"
#include "app/ValueLists.h"
#include "properties/PropertySheets.h"
#include "properties/SheetRows.h"

namespace {

void refreshPeriods(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glRefreshPeriodList, true);
}
// The stored values run against the list order: the first choice is 3, the second 2.
void risers(PropertyItem* r)
{
    AddChoice(r, 1592, 3);
    AddChoice(r, 1593, 2);
}

constexpr RowCat Config = RowCat::Configuration;

SheetRow numberRow(const char* key, int caption, int minimum, int maximum)
{
    SheetRow r = Rows::number(key, caption, Config, minimum, maximum, 1);
    r.findFirst = true;
    return r;
}

// The gateway panel's refresh time: its gateway's other panels take it too.
SheetRow refreshTime()
{
    SheetRow r = Rows::choice("TIMEREFRESH", 527, Config, refreshPeriods);
    // Routes an edit through Edit::refreshTime, which writes the element shown and then updates
    // the panels with the same host and password. The other selected elements get a plain member
    // write.
    r.write = RowWrite::RefreshTime;
    return r;
}

// The contact sheet puts these three last, while panelTail sets them before the picture size.
QList<SheetRow> statePictures()
{
    return {Rows::picture("PICTUREON", 605), Rows::picture("PICTUREOFF", 606),
            Rows::picture("PICTUREUNKNOW", 1230)};
}

// The rows after the kind's own: notes, label, position, layer, pictures,
// picture size and transparency colour (the load and the alarm unit keep
// their layer row after the position rows, the gateway panel before notes).
QList<SheetRow> panelTail(int labelMax, bool withLayer)
{
    QList<SheetRow> rows{Rows::notes(), Rows::label(labelMax), Rows::left(), Rows::top()};
    // Pass false when the sheet has already placed its layer row, as the gateway panel does; true
    // would list it twice.
    if (withLayer)
        rows << Rows::layer();
    return rows + statePictures() + QList<SheetRow>{Rows::pictureSize(), Rows::maskColour()};
}

QList<SheetRow> head()
{
    return {Rows::width(), Rows::height(), Rows::invisible()};
}

} // namespace

// -- the sheets ------------------------------------------------------------------------

const QList<SheetRow>& GenericRows()
{
    // The order decides what an element with fewer members shows, because LoadPropGeneric stops at
    // the first one missing: without Width, the layer and left rows remain, and top and height are
    // lost even if the element has them.
    static const QList<SheetRow> rows{Rows::layer(), Rows::left(), Rows::width(), Rows::top(),
                                      Rows::height()};
    return rows;
}

const QList<SheetRow>& LineRows()
{
    static const QList<SheetRow> rows = [] {
        SheetRow layer = Rows::layer();
        // A line's layer is not read from a member of the line: Edit::setLayer keeps it in the
        // sheet's lcLayerLines, under the line's index.
        layer.readAs = nullptr;
        layer.value = RowValue::LineLayer;
        layer.addKind = ItemKindText;
        auto end = [](const char* key, int caption, RowValue value) {
            // Starts from the top row and replaces key, caption, value and write; whatever else
            // that row sets, its limits included, applies to all four line ends.
            SheetRow r = Rows::top();
            r.key = key;
            r.caption = caption;
            // Also picks the scale of the edit: PixelsX converts with the twips across, anything
            // else with the twips down. At 15 twips per pixel, 120 is written as 1800.
            r.value = value;
            // Accepts only multiples of the grid step within the row's limits. With a step of 10,
            // 120 is written, while 125 is not and the row goes back to the line's present value.
            r.write = RowWrite::LineEnd;
            return r;
        };
        SheetRow thickness = Rows::number("BORDERWIDTH", 551, RowCat::Appearance, 1, 20, 1);
        thickness.findFirst = true;
        SheetRow colour = Rows::colour("BORDERCOLOR", 552);
        colour.findFirst = true;
        return QList<SheetRow>{
            layer,
            // The first end, then the second, each across then down.
            end("X1", 550, RowValue::PixelsX),
            end("Y1", 548, RowValue::PixelsY),
            end("X2", 549, RowValue::PixelsX),
            end("Y2", 547, RowValue::PixelsY),
            thickness,
            colour,
        };
    }();
    return rows;
}

const QList<SheetRow>& ContactRows()
{
    // Written out in full because it differs from the shared parts: it has no invisible, label or
    // transparency colour row, and its picture size comes before the state pictures.
    static const QList<SheetRow> rows =
        QList<SheetRow>{
            Rows::width(),
            Rows::height(),
            Rows::choice("ALLARMOFF", 610, Config, AddYesNoAbsChoices, RowValue::AbsBool),
            Rows::choice("ALLARMON", 611, Config, AddYesNoAbsChoices, RowValue::AbsBool),
        } +
        Rows::gateway() +
        QList<SheetRow>{
            numberRow("NUMCONTACT", 1925, 0, 201),
            Rows::notes(),
            Rows::left(),
            Rows::top(),
            Rows::layer(),
            Rows::pictureSize(),
        } +
        statePictures();
    return rows;
}

const QList<SheetRow>& GatewayPanelRows()
{
    static const QList<SheetRow> rows = head() + Rows::gateway() +
                                        QList<SheetRow>{refreshTime(), Rows::layer()} +
                                        panelTail(1024, false);
    return rows;
}

const QList<SheetRow>& LoadRows()
{
    // The label limit passed here is 20, as for the alarm unit, against 1024 for the gateway panel
    // and the camera.
    static const QList<SheetRow> rows = head() + Rows::gateway() +
                                        QList<SheetRow>{numberRow("ADDCARICO", 533, 1, 8)} +
                                        panelTail(20, true);
    return rows;
}

const QList<SheetRow>& AlarmUnitRows()
{
    static const QList<SheetRow> rows = head() + Rows::gateway() + panelTail(20, true);
    return rows;
}

const QList<SheetRow>& CameraRows()
{
    static const QList<SheetRow> rows = [] {
        SheetRow level = Rows::choice("LEVELTELECAMERA", 1591, Config, risers);
        level.addKind = ItemKindNumber;
        level.findFirst = true;
        return head() + Rows::gateway() +
               QList<SheetRow>{numberRow("ADDTELECAMERA", 534, 0, 95), level} +
               panelTail(1024, true);
    }();
    return rows;
}

void LoadPropGeneric(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    // Ends at the first member the element lacks, as the device sheets do.
    if (!IsSheetSurface(e))
        BuildSheet(GenericRows(), e, grid, cats, OnFail::Stop);
}

// BuildPropList looks its builders up on each call, so the sheets registered here show from the
// next fill on. Only the generic sheet has a builder in this file; lines, the five device kinds
// and the camera manager all go through BuildKindSheet.
void InstallDeviceSheets()
{
    replaceGenericSheet(LoadPropGeneric);
    replaceLineSheet(BuildKindSheet);
    for (RunKind kind : {RunKind::PPTSTAT, RunKind::WSData, RunKind::ElettroDLNK,
                         RunKind::CentraleAILNK, RunKind::CameraLNK})
        replaceKindSheet(kind, BuildKindSheet);
    replaceCameraManagerSheet(BuildKindSheet);
}
