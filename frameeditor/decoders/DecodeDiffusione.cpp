// Sound frames back into the sound diffusion tab: the inverse of its
// builder.
//   "*#16*" AMP "*#1*" VOLUME   type 0, "Set volume" (volume 0 to 31)
//   "*16*3|13*" AMP             type 0, ON or OFF
//   "*16*23*100"                type 1, "Cycle source"
//   "*16*3|6001*" SOURCE        type 1, "Activate source" or "Cycle channel"
//   "*16*13*" AMP + upper "*16*3*" AMP           type 2
//   "*16*6001*" SOURCE + upper "*16*23*100"      type 3
// AMP is "0" (general), "#r" (room 0 to 9) or a loudspeaker 01 to 99 in two
// digits; SOURCE is 101 to 109.
#include "frameeditor/decoders/DecoderCommon.h"

#include "frameeditor/model/FrameText.h"

using Tab = FrameEditorModel::Tab;

namespace {

bool isSource(const QString& where)
{
    const std::optional<qint32> n = FrameText::toInt32(where);
    return n && *n >= 101 && *n <= 109 && where == QString::number(*n);
}

bool amplifier(Decoding& d, const QString& where)
{
    FrameEditorModel& m = d.m;
    if (where == QLatin1String("0"))
        return d.select(m.cmbDest, 0);
    if (where.startsWith(QLatin1Char('#'))) {
        if (where.size() != 2)
            return d.fallBack();
        return d.select(m.cmbDest, 1) && d.selectField(m.cmbDestPar, where.mid(1));
    }
    if (where.size() == 2)
        return d.select(m.cmbDest, 3) && d.selectField(m.cmbDestPar, where);
    return d.fallBack();
}

bool source(Decoding& d, const QString& where)
{
    return isSource(where) ? d.select(d.m.cmbDest, where.toInt() - 100) : d.fallBack();
}

} // namespace

void DecodeDiffusione(Decoding& d)
{
    d.commonStart();
    FrameEditorModel& m = d.m;
    const QStringList& f = d.f;
    const QString cycleSource = QStringLiteral("*16*23*100");
    if (f.size() == 5 && f[1] == QLatin1String("#16") && f[3] == QLatin1String("#1")) {
        if (d.noUpper() && d.open(Tab::Diffusione, 0) && d.select(m.cmbCmdDWN, 1001) &&
            amplifier(d, f[2]))
            d.selectField(m.cmbCmdDWNPar, f[4]);
        return;
    }
    if (f.size() != 4 || f[1] != QLatin1String("16"))
        return void(d.fallBack());
    const QString& what = f[2];
    const QString& where = f[3];
    if (d.upStripped.isEmpty()) {
        if (what == QLatin1String("23") && where == QLatin1String("100")) {
            if (d.open(Tab::Diffusione, 1))
                d.select(m.cmbCmdDWN, 23);
        } else if (isSource(where) &&
                   (what == QLatin1String("3") || what == QLatin1String("6001"))) {
            if (d.open(Tab::Diffusione, 1) && d.selectField(m.cmbCmdDWN, what))
                source(d, where);
        } else if (what == QLatin1String("3") || what == QLatin1String("13")) {
            if (d.open(Tab::Diffusione, 0) && d.selectField(m.cmbCmdDWN, what))
                amplifier(d, where);
        } else {
            d.fallBack();
        }
        return;
    }
    if (d.upStripped == cycleSource && what == QLatin1String("6001") && isSource(where)) {
        if (d.open(Tab::Diffusione, 3))
            source(d, where);
        return;
    }
    const QStringList& uf = d.uf;
    if (uf.size() == 4 && uf[1] == QLatin1String("16") && uf[2] == QLatin1String("3") &&
        what == QLatin1String("13") && uf[3] == where && !isSource(where)) {
        if (d.open(Tab::Diffusione, 2))
            amplifier(d, where);
        return;
    }
    d.fallBack();
}
