// The decoders of the video door entry, load control, thermoregulation,
// scenario and CEN, and scenario plus and CEN plus frames.
#include "frameeditor/decoders/DecoderCommon.h"

#include "frameeditor/model/FrameText.h"

using Tab = FrameEditorModel::Tab;

namespace {

bool isNumberText(const QString& s, int lo, int hi)
{
    for (int n = lo; n <= hi; ++n)
        if (s == QString::number(n))
            return true;
    return false;
}

// The upper frame of a double form: four fields, the lower frame's WHO and
// destination. Anything else is not this button's pair.
bool pairsWith(const Decoding& d)
{
    return d.uf.size() == 4 && d.uf[1] == d.f[1] && d.uf[3] == d.f[3];
}

// A point on the private riser, or a point with level (not 3) and interface.
bool pointWhere(Decoding& d, const QString& where)
{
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
    const std::optional<qint32> level = FrameText::toInt32(p[1]);
    const std::optional<qint32> point = FrameText::strToPunto(p[0]);
    if (!level || *level == 3 || !point)
        return d.fallBack();
    return d.select(m.cmbDest, 3) && d.select(m.cmbDestPar, *point) && d.select(m.cmbLev, *level) &&
           d.selectField(m.cmbInterf, p[2]);
}

} // namespace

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

namespace {

void singleCommand(Decoding& d, Tab tab, const QStringList& commands)
{
    d.commonStart();
    if (d.f.size() != 4 || !commands.contains(d.f[2]) || !d.noUpper())
        return void(d.fallBack());
    if (!d.open(tab, 0) || !d.selectField(d.m.cmbCmdDWN, d.f[2]))
        return;
    QString where = d.f[3];
    where.remove(QLatin1Char('#'));
    d.selectField(d.m.cmbDest, where);
}

} // namespace

void DecodeCarichi(Decoding& d)
{
    singleCommand(d, Tab::Carichi, {QStringLiteral("2")});
}

void DecodeTermoregolazione(Decoding& d)
{
    singleCommand(d, Tab::Termoregolazione,
                  {QStringLiteral("303"), QStringLiteral("102"), QStringLiteral("202")});
}

void DecodeScenari(Decoding& d)
{
    d.commonStart();
    FrameEditorModel& m = d.m;
    const QStringList& f = d.f;
    if (f.size() != 4)
        return void(d.fallBack());
    const bool twin = !d.upStripped.isEmpty();
    if (twin && !pairsWith(d))
        return void(d.fallBack());
    if (f[1] == QLatin1String("15")) {
        const std::optional<qint32> n = FrameText::toInt32(f[2]);
        if (!n || *n < 0 || *n > 255)
            return void(d.fallBack());
        if (!twin) {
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
    if (d.open(Tab::Scenari, 1) && d.selectField(m.cmbCmdUP, f[2]) &&
        d.selectField(m.cmbCmdDWN, d.uf[2]) && pointWhere(d, f[3])) {
        d.delayInto(d.pv.DelayActionUP, m.lblDelayinActionDWNMin, m.lblDelayinActionDWNSec);
        d.delayInto(d.pv.DelayActionDWN, m.lblDelayinActionUPMin, m.lblDelayinActionUPSec);
    }
}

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
        if (p.size() != 2)
            return std::nullopt;
        return FrameText::toInt32(p[1]);
    };
    auto address = [&] {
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
        const std::optional<qint32> upper = afterHash(d.uf.value(2));
        if (!pairsWith(d) || !d.uf[2].startsWith(QLatin1String("22")) || !upper)
            return void(d.fallBack());
        if (d.open(Tab::ScenariPlus, 2) && d.select(m.cmbCmdDWN, *lower)) {
            address();
            d.select(m.cmbCmdUP, *upper);
        }
        return;
    }
    if (!f[2].startsWith(QLatin1String("12")))
        return void(d.fallBack());
    const std::optional<qint32> value = afterHash(d.uf.value(2));
    if (!pairsWith(d) || !d.uf[2].startsWith(QLatin1String("11#")) || !value)
        return void(d.fallBack());
    if (!d.open(Tab::ScenariPlus, 0) || !d.select(m.cmbCmdDWN, *value))
        return;
    if (FrameText::toInt32(f[3]) == 10) {
        if (!d.select(m.cmbDest, 0))
            return;
    } else if (!d.select(m.cmbDest, 3) || !d.selectField(m.cmbDestPar, f[3].mid(1))) {
        return;
    }
    d.delayInto(d.pv.DelayActionDWN, m.lblDelayinActionDWNMin, m.lblDelayinActionDWNSec);
    for (int i = 0; i < 3; ++i)
        m.setCheck(m.chkTypeDevice[i], (d.pv.Param1 >> i) & 1);
    d.select(m.cmbCmdDWNPar, d.pv.Param2);
}
