// Scenario and CEN frames back into the scenario tab: single and double
// scenarios with their initial delays, single and double CEN buttons.
#include "frameeditor/decoders/DecoderCommon.h"

#include "frameeditor/model/FrameText.h"

using Tab = FrameEditorModel::Tab;

namespace {

// A point on the private riser, or a point with level (not 3) and interface.
bool pointWhere(Decoding& d, const QString& where)
{
    // In each chain below the destination kind comes before its entry, because selecting cmbDest
    // refills cmbDestPar, and the level comes before the interface, because cmbLev_Click clears or
    // presets cmbInterf.
    FrameEditorModel& m = d.m;
    const QStringList p = where.split(QLatin1Char('#'));
    if (p.size() == 1) {
        const std::optional<qint32> point = FrameText::strToPunto(where);
        return point ? d.select(m.cmbDest, 3) && d.select(m.cmbDestPar, *point) &&
                           d.select(m.cmbLev, 3)
                     : d.fallBack();
    }
    if (p.size() != 3)
        return d.fallBack();
    // Three pieces are point, level and interface, so "11#4#2" gives level 4 and interface 2.
    // Level 3 is refused here because the short form without "#" already stands for it.
    const std::optional<qint32> level = FrameText::toInt32(p[1]);
    const std::optional<qint32> point = FrameText::strToPunto(p[0]);
    if (!level || *level == 3 || !point)
        return d.fallBack();
    return d.select(m.cmbDest, 3) && d.select(m.cmbDestPar, *point) && d.select(m.cmbLev, *level) &&
           d.selectField(m.cmbInterf, p[2]);
}

} // namespace

void DecodeScenari(Decoding& d)
{
    d.commonStart();
    FrameEditorModel& m = d.m;
    const QStringList& f = d.f;
    if (f.size() != 4)
        return void(d.fallBack());
    // With an upper frame the double types are used, and both frames must then share WHO and
    // destination, since the tab has one destination for the two.
    const bool twin = !d.upStripped.isEmpty();
    if (twin && !d.pairsWithUpper())
        return void(d.fallBack());
    if (f[1] == QLatin1String("15")) {
        const std::optional<qint32> n = FrameText::toInt32(f[2]);
        if (!n || *n < 0 || *n > 255)
            return void(d.fallBack());
        if (!twin) {
            // The result of pointWhere can be ignored: a failed selection has already moved the
            // editor to the custom tab.
            if (d.open(Tab::Scenari, 2) && d.select(m.cmbCmdDWN, *n))
                pointWhere(d, f[3]);
        } else if (d.open(Tab::Scenari, 3) && d.select(m.cmbCmdUP, *n) &&
                   d.selectField(m.cmbCmdDWN, d.uf[2])) {
            pointWhere(d, f[3]);
        }
        return;
    }
    if (f[1] != QLatin1String("0") || !isNumberText(f[2], 0, 16))
        return void(d.fallBack());
    if (!twin) {
        if (d.open(Tab::Scenari, 0) && d.selectField(m.cmbCmdDWN, f[2]) && pointWhere(d, f[3]))
            d.delayInto(d.pv.DelayActionDWN, m.lblDelayinActionDWNMin, m.lblDelayinActionDWNSec);
        return;
    }
    // The lists are crossed: cmbCmdUP takes the lower frame and cmbCmdDWN the upper one. The
    // delays below cross in the same way, so each stays beside its own command.
    if (d.open(Tab::Scenari, 1) && d.selectField(m.cmbCmdUP, f[2]) &&
        d.selectField(m.cmbCmdDWN, d.uf[2]) && pointWhere(d, f[3])) {
        d.delayInto(d.pv.DelayActionUP, m.lblDelayinActionDWNMin, m.lblDelayinActionDWNSec);
        d.delayInto(d.pv.DelayActionDWN, m.lblDelayinActionUPMin, m.lblDelayinActionUPSec);
    }
}
