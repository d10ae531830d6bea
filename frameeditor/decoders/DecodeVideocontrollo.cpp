// Video door entry frames back into their tab: camera, staircase light or
// door lock, with the riser and the address.
#include "frameeditor/decoders/DecoderCommon.h"

using Tab = FrameEditorModel::Tab;

void DecodeVideocontrollo(Decoding& d)
{
    d.commonStart();
    FrameEditorModel& m = d.m;
    if (d.f.size() != 4 || !d.noUpper())
        return void(d.fallBack());
    const QString& what = d.f[2];
    const int function = what == QLatin1String("0")    ? 0
                         : what == QLatin1String("10") ? 2
                         : what == QLatin1String("12") ? 1
                                                       : -1;
    if (function < 0)
        return void(d.fallBack());
    if (!d.open(Tab::Videocontrollo, function) || !d.select(m.cmbCmdDWN, 1))
        return;
    const QStringList p = d.f[3].split(QLatin1Char('#'));
    if (p.size() > 2)
        return void(d.fallBack());
    if (d.select(m.cmbLev, p.size() == 1 ? 0 : 2))
        d.selectField(m.cmbDest, p[0]);
}
