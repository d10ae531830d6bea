#include "buslink/LinkMediumCheck.h"

#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "buslink/RunSheets.h"
#include "platform/ShownText.h"

namespace {

struct Row
{
    RunKind kind;
    int textId;
    // The members that name the widget, the first one it has.
    std::initializer_list<const char*> value;
};

// Clocks and frame buttons have no label of their own: their free text
// names them.
const Row rows[] = {
    {RunKind::WSData, 446, {"ServerIp"}},
    {RunKind::CameraLNK, 447, {"Etichetta"}},
    {RunKind::PPTSTAT, 1922, {"Etichetta"}},
    {RunKind::OpenClock, 1629, {"Etichetta", "TagString"}},
    {RunKind::Luxmetro, 1825, {"Etichetta"}},
    {RunKind::SendOpen, 1240, {"Caption", "TagString"}},
    {RunKind::Sonda, 1282, {"Etichetta"}},
    {RunKind::CentraleT, 1284, {"Etichetta"}},
    {RunKind::Sorgente, 1286, {"Etichetta"}},
    {RunKind::Ampli, 1288, {"Etichetta"}},
};

} // namespace

bool ValidatePrjZBL(const RunSheets& sheets, int TipoMedia, QString& MSGOUT)
{
    if (TipoMedia != ClassZBL::MediumSerial)
        return true;
    QString list;
    for (int slot : sheets.loadedSlots()) {
        const QString caption = ShownText::name(sheets.sheetCaption(slot));
        for (const RunElement& e : sheets.controls(slot)) {
            if (e.index <= 0)
                continue;
            const RunKind kind = runKindOf(e.name);
            for (const Row& row : rows) {
                if (row.kind != kind)
                    continue;
                QVariant value;
                bool read = false;
                for (const char* member : row.value)
                    if ((read = RunMember::get(e, QLatin1String(member), value)))
                        break;
                if (!read) // a widget whose value cannot be read is not listed
                    break;
                // One line per widget; a line break of this platform ends it.
                list += caption + QLatin1Char(' ') + GetResString(row.textId) + QLatin1Char(' ') +
                        value.toString() + QLatin1Char('\n');
                break;
            }
        }
    }
    if (list.isEmpty())
        return true;
    MSGOUT = GetResString(450) + QLatin1Char('\n') + list;
    return false;
}
