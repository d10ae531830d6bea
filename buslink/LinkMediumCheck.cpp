#include "buslink/LinkMediumCheck.h"

#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "buslink/RunSheets.h"
#include "platform/ShownText.h"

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
            // The kinds the serial link cannot serve name each of their
            // widgets by the first of their members it has.
            const ElementKind* kind = kindByArray(e.name);
            if (!kind || !kind->check.serialTextId)
                continue;
            QVariant value;
            bool read = false;
            for (const QString& member : kindWords(kind->check.serialMembers))
                if ((read = RunMember::get(e, member, value)))
                    break;
            if (!read) // a widget whose value cannot be read is not listed
                continue;
            // One line per widget; a line break of this platform ends it.
            list += caption + QLatin1Char(' ') + GetResString(kind->check.serialTextId) +
                    QLatin1Char(' ') + value.toString() + QLatin1Char('\n');
        }
    }
    if (list.isEmpty())
        return true;
    MSGOUT = GetResString(450) + QLatin1Char('\n') + list;
    return false;
}
