// Lighting frames back into the lighting tab, one treatment per push-button
// type: 0 single, 1 double, 2 dimmer, 3 dimmer 100, 4 timed.
#include "frameeditor/decoders/DecoderCommon.h"

#include "frameeditor/model/FrameText.h"

using Tab = FrameEditorModel::Tab;

namespace {

void single(Decoding& d)
{
    PendingValues const& pv = d.pv;
    if (!d.noUpper() || !d.open(Tab::Illuminazione, 0))
        return;
    bool ok = false;
    if (pv.IsCiclicoDWN)
        ok = d.select(d.m.cmbCmdDWN, 9999);
    else if (pv.ISPULLDWN == 1)
        ok = d.select(d.m.cmbCmdDWN, 9998);
    else
        ok = d.selectField(d.m.cmbCmdDWN, d.f[2]);
    if (ok && d.lightingWhere(d.f[3]))
        d.regulation();
}

// Two lighting frames of one destination: the upper frame into the list
// captioned "Upper command", the lower into "Lower command".
void twin(Decoding& d)
{
    const PendingValues& pv = d.pv;
    // The double lists offer no cyclic or press-and-release entry, and one
    // destination serves both frames: such a pair stays plain text.
    if (pv.IsCiclicoDWN || pv.IsCiclicoUP || pv.ISPULLDWN == 1 || pv.ISPULLUP == 1 ||
        d.uf[3] != d.f[3]) {
        d.fallBack();
        return;
    }
    if (!d.open(Tab::Illuminazione, 1))
        return;
    if (d.selectField(d.m.cmbCmdDWN, d.uf[2]) && d.selectField(d.m.cmbCmdUP, d.f[2]) &&
        d.lightingWhere(d.f[3]))
        d.regulation(true);
}

void dimmer(Decoding& d)
{
    if (!d.open(Tab::Illuminazione, 2))
        return;
    if (!d.selectField(d.m.cmbCmdDWN, d.f[2]) || !d.lightingWhere(d.f[3]))
        return;
    d.slider();
    if (d.pv.IsCiclicoDWN)
        d.m.setCheck(d.m.chkCycle, 1);
    d.regulation();
}

void level(Decoding& d)
{
    if (!d.noUpper() || !d.open(Tab::Illuminazione, 3))
        return;
    FrameEditorModel& m = d.m;
    if (!d.selectField(m.cmbCmdDWN, d.f[4]) || !d.lightingWhere(d.f[2]))
        return;
    const qint32 speed = FrameText::leadingRounded(d.f[5]).value_or(0);
    if (speed == 255) {
        m.setOption(m.optVel, 1);
    } else if (speed == 0) {
        m.setOption(m.optVel, 2);
    } else {
        m.setOption(m.optVel, 0);
        if (!d.select(m.cmbMin, speed / 60) || !d.select(m.cmbSec, speed % 60))
            return;
    }
    d.slider();
    if (d.pv.IsCiclicoDWN)
        m.setCheck(m.chkCycle, 1);
    d.regulation();
}

void timed(Decoding& d)
{
    if (!d.noUpper() || !d.open(Tab::Illuminazione, 4))
        return;
    if (d.selectField(d.m.cmbCmdDWN, d.f[2]) && d.lightingWhere(d.f[3]))
        d.regulation();
}

void DecodeTimedCustom(Decoding& d)
{
    if (!d.noUpper() || !d.open(Tab::Illuminazione, 4))
        return;
    FrameEditorModel& m = d.m;
    if (!d.select(m.cmbCmdDWN, 999) || !d.lightingWhere(d.f[2]))
        return;
    m.setBoxText(m.lblOra, QString::number(FrameText::leadingDigits(d.f[4])));
    m.setBoxText(m.lblMin, QString::number(FrameText::leadingDigits(d.f[5])));
    m.setBoxText(m.lblSec, QString::number(FrameText::leadingDigits(d.f[6])));
    d.regulation();
}

} // namespace

void DecodeIlluminazione(Decoding& d)
{
    d.commonStart();
    const QStringList& f = d.f;
    const int n = int(f.size());
    if (n == 4 && (f[2].contains(QLatin1String("1#")) || f[2].contains(QLatin1String("0#")))) {
        // ON or OFF at a speed: the dimmer 100 list offers neither.
        if (d.open(Tab::Illuminazione, 3))
            d.select(d.m.cmbCmdDWN, f[2].contains(QLatin1String("1#")) ? 1 : 0);
        return;
    }
    if (n == 4) {
        // A button with an upper frame is taken as a double command, whatever
        // the last build of the program run was.
        const QString key = d.upStripped.isEmpty() ? f[2] : QStringLiteral("DOPPIO");
        if (key == QLatin1String("DOPPIO") || key == QLatin1String("0") ||
            key == QLatin1String("1")) {
            const QStringList& uf = d.uf;
            if (uf.size() == 4 && uf[1] == QLatin1String("1") && isNumberText(uf[2], 0, 18))
                twin(d);
            else
                single(d); // falls back when an upper frame would be dropped
        } else if (isNumberText(key, 2, 10)) {
            dimmer(d);
        } else if (isNumberText(key, 11, 18)) {
            timed(d);
        } else {
            d.fallBack();
        }
        return;
    }
    if (n == 6 && f[3] == QLatin1String("#1"))
        level(d);
    else if (n == 7 && f[3] == QLatin1String("#2"))
        DecodeTimedCustom(d);
    else
        d.fallBack();
}
