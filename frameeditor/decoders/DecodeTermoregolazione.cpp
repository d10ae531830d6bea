// Thermoregulation frames back into their tab: "OFF", "Antifreeze" or
// "Thermal protection" for the control unit or one zone.
#include "frameeditor/decoders/DecoderCommon.h"

void DecodeTermoregolazione(Decoding& d)
{
    d.oneCommand(FrameEditorModel::Tab::Termoregolazione,
                 {QStringLiteral("303"), QStringLiteral("102"), QStringLiteral("202")});
}
