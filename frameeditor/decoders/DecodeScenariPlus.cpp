// Scenario plus and CEN plus frames back into their tab: the scenario plus
// pair with its value, destination, delay, device types and regulation step;
// the CEN plus push buttons with their address.
#include "frameeditor/decoders/DecoderCommon.h"

#include "frameeditor/model/FrameText.h"

using Tab = FrameEditorModel::Tab;

void DecodeScenariPlus(Decoding& d)
{
    d.commonStart();
    FrameEditorModel& m = d.m;
    const QStringList& f = d.f;
    if (f.size() != 4 || f[1] != QLatin1String("25"))
        return void(d.fallBack());
    // The number after the "#" of a field such as "22#5" or "11#40".
    auto afterHash = [](const QString& field) -> std::optional<qint32> {
        const QStringList p = field.split(QLatin1Char('#'));
        // Exactly one "#" is accepted; a plain "22" or a field such as "22#5#1" yields no number.
        if (p.size() != 2)
            return std::nullopt;
        return FrameText::toInt32(p[1]);
    };
    auto address = [&] {
        // The first character of the WHERE is dropped and the rest is the address, so "2100" puts
        // 100 in the box.
        m.setBoxText(m.lblDest, QString::number(FrameText::leadingDigits(f[3].mid(1))));
    };
    if (f[2].startsWith(QLatin1String("22"))) {
        const std::optional<qint32> lower = afterHash(f[2]);
        if (!lower)
            return void(d.fallBack());
        if (d.upStripped.isEmpty()) {
            if (d.open(Tab::ScenariPlus, 1) && d.select(m.cmbCmdDWN, *lower))
                address();
            return;
        }
        // value(2) gives an empty string when the upper frame has too few fields, so this is safe
        // before pairsWithUpper has confirmed that there are four.
        const std::optional<qint32> upper = afterHash(d.uf.value(2));
        if (!d.pairsWithUpper() || !d.uf[2].startsWith(QLatin1String("22")) || !upper)
            return void(d.fallBack());
        if (d.open(Tab::ScenariPlus, 2) && d.select(m.cmbCmdDWN, *lower)) {
            address();
            d.select(m.cmbCmdUP, *upper);
        }
        return;
    }
    if (!f[2].startsWith(QLatin1String("12")))
        return void(d.fallBack());
    // For this pair the command value comes from the upper frame, "11#40" giving 40; the lower
    // frame only has to start with "12".
    const std::optional<qint32> value = afterHash(d.uf.value(2));
    if (!d.pairsWithUpper() || !d.uf[2].startsWith(QLatin1String("11#")) || !value)
        return void(d.fallBack());
    if (!d.open(Tab::ScenariPlus, 0) || !d.select(m.cmbCmdDWN, *value))
        return;
    // A WHERE of 10 is destination kind 0. Otherwise the first character is dropped, "237" giving
    // entry 37, which exists only once kind 3 has filled cmbDestPar.
    if (FrameText::toInt32(f[3]) == 10) {
        if (!d.select(m.cmbDest, 0))
            return;
    } else if (!d.select(m.cmbDest, 3) || !d.selectField(m.cmbDestPar, f[3].mid(1))) {
        return;
    }
    d.delayInto(d.pv.DelayActionDWN, m.lblDelayinActionDWNMin, m.lblDelayinActionDWNSec);
    // Param1 is a bit mask with one bit for each device box: 5 ticks boxes 0 and 2 and clears box
    // 1.
    for (int i = 0; i < 3; ++i)
        m.setCheck(m.chkTypeDevice[i], (d.pv.Param1 >> i) & 1);
    d.select(m.cmbCmdDWNPar, d.pv.Param2);
}
