/*
 * Describes the camera manager's sheet as one table of rows, built on the first call and shared
 * afterwards. The cameras row joins three pieces: the count read as NUMTLC, camerasText to word it
 * and noneOrList for its choices.
 */
#include "properties/CameraManagerSheet.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "properties/SheetRows.h"

namespace {

// The table holds this function and not the intervals themselves, so building it once does not
// freeze the list kept in the application state.
void intervals(PropertyItem* r)
{
    AddChoices(r, gl().valueLists.glCameraIntervalList, true);
}

// The values matter beyond this list: AfterPictureChoice opens the cameras list on 1 and merely
// refills the row on 0.
void noneOrList(PropertyItem* r)
{
    AddChoice(r, 543, 0);
    AddChoice(r, 542, 1);
}

// "List" when the manager holds cameras, "(None)" otherwise.
QVariant camerasText(const QVariant& read, const QObject*)
{
    return GetResString(read.toInt() != 0 ? 542 : 543);
}

} // namespace

const QList<SheetRow>& CameraManagerRows()
{
    static const QList<SheetRow> r = [] {
        constexpr RowCat Look = RowCat::Appearance;
        constexpr RowCat Config = RowCat::Configuration;
        auto show = [](const char* key, int caption) {
            return Rows::choice(key, caption, Look, AddYesNoAbsChoices, RowValue::AbsBool);
        };
        SheetRow cameras = Rows::picture("TELECAMERE", 541);
        cameras.category = Config;
        // The key names the row, while the value comes from the count: 3 cameras show text 542, 0
        // cameras text 543.
        cameras.readAs = "NUMTLC";
        cameras.value = RowValue::Computed;
        cameras.compute = camerasText;
        cameras.choices = noneOrList;
        // The gateway is that of the manager's cameras: shown, changed on them.
        QList<SheetRow> gateway = Rows::gateway();
        for (SheetRow& g : gateway)
            g.readOnly = true;
        return QList<SheetRow>{Rows::colour("LABELCOLOR", 535, Look),
                               show("VEDISIZE", 536),
                               show("VEDIDATA", 539),
                               show("VEDICOMANDI", 540),
                               cameras,
                               Rows::choice("INTERVAL", 544, Config, intervals)} +
               gateway + QList<SheetRow>{Rows::pictureSize()};
    }();
    return r;
}
