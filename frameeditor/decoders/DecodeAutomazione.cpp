// Automation frames back into the automation tab: the inverse of its
// builder. One frame "*2*" + WHAT + "*" + WHERE is the single command; an
// upper frame of the same form and destination makes the double command.
// A half whose push mode is 2 (with UP) or 3 (with DOWN) shows the
// press-and-release entry.
#include "frameeditor/decoders/DecoderCommon.h"

using Tab = FrameEditorModel::Tab;

namespace {

bool isCommand(const QString& what)
{
    return what == QLatin1String("0") || what == QLatin1String("1") || what == QLatin1String("2");
}

qint32 entryOf(const QString& what, qint32 pushMode)
{
    if (what == QLatin1String("1") && pushMode == 2)
        return 9997;
    if (what == QLatin1String("2") && pushMode == 3)
        return 9996;
    return what.toInt();
}

} // namespace

void DecodeAutomazione(Decoding& d)
{
    d.commonStart();
    FrameEditorModel& m = d.m;
    const QStringList& f = d.f;
    if (f.size() != 4 || !isCommand(f[2]))
        return void(d.fallBack());
    if (d.upStripped.isEmpty()) {
        if (d.open(Tab::Automazione, 0) && d.select(m.cmbCmdDWN, entryOf(f[2], d.pv.ISPULLDWN)))
            d.lightingWhere(f[3]);
        return;
    }
    const QStringList& uf = d.uf;
    if (uf.size() != 4 || uf[1] != QLatin1String("2") || !isCommand(uf[2]) || uf[3] != f[3])
        return void(d.fallBack());
    if (d.open(Tab::Automazione, 1) && d.select(m.cmbCmdDWN, entryOf(uf[2], d.pv.ISPULLUP)) &&
        d.select(m.cmbCmdUP, entryOf(f[2], d.pv.ISPULLDWN)))
        d.lightingWhere(f[3]);
}
