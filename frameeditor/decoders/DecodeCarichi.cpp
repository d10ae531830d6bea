// Forced load frames back into the load control tab.
#include "frameeditor/decoders/DecoderCommon.h"

void DecodeCarichi(Decoding& d)
{
    d.oneCommand(FrameEditorModel::Tab::Carichi, {QStringLiteral("2")});
}
