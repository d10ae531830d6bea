#include "frameeditor/builder/MakeOpen.h"

#include "frameeditor/model/FrameText.h"

#include <QRegularExpression>

using Tab = FrameEditorModel::Tab;

namespace {

QString num(qint64 v)
{
    return QString::number(v);
}

qint32 codeOf(const ComboBox& list)
{
    return list.code().value_or(0);
}

// The destination of the lighting and automation frames.
QString lightingWhere(const FrameEditorModel& m)
{
    const std::optional<qint32> kind = m.cmbDest.code();
    const qint32 p = codeOf(m.cmbDestPar);
    QString base;
    if (kind == 0)
        base = QStringLiteral("0");
    else if (kind == 1)
        base = p == 0 ? QStringLiteral("00") : num(p);
    else if (kind == 2)
        base = QLatin1Char('#') + num(p);
    else if (kind == 3)
        base = FrameText::puntoToStr(p);
    else
        return {};
    const std::optional<qint32> level = m.cmbLev.code();
    if (!level || *level == 3)
        return base;
    return base + QLatin1Char('#') + num(*level) + QLatin1Char('#') +
           FrameText::digits(codeOf(m.cmbInterf), 2);
}

QString pointWhere(const FrameEditorModel& m)
{
    const QString base = FrameText::puntoToStr(codeOf(m.cmbDestPar));
    const std::optional<qint32> level = m.cmbLev.code();
    if (!level || *level == 3)
        return base;
    return base + QLatin1Char('#') + num(*level) + QLatin1Char('#') +
           FrameText::digits(codeOf(m.cmbInterf), 2);
}

QString command(const char* who, const QString& what, const QString& where)
{
    return QLatin1Char('*') + QLatin1String(who) + QLatin1Char('*') + what + QLatin1Char('*') +
           where + QStringLiteral("##");
}

qint32 delayOf(const NumBox& minutes, const NumBox& seconds)
{
    return FrameEditorModel::boxValue(minutes) * 60 + FrameEditorModel::boxValue(seconds);
}

BuildResult refused(int id)
{
    BuildResult r;
    r.messageId = id;
    return r;
}

BuildResult built(const QString& dwn, const QString& up = {})
{
    return BuildResult{true, dwn, up, 0};
}

BuildResult lighting(FrameEditorModel& m, PendingValues& pv)
{
    const QString where = lightingWhere(m);
    const qint32 code = codeOf(m.cmbCmdDWN);
    switch (m.optTipoPuls.selected) {
    case 0: {
        const QString what = (code == 9999 || code == 9998) ? QStringLiteral("1") : num(code);
        pv.IsCiclicoDWN = code == 9999;
        pv.ISPULLDWN = code == 9998 ? 1 : 0;
        pv.EnableRegDWN = m.chkRegDWN.tickedAndEnabled() ? 1 : 0;
        return built(command("1", what, where));
    }
    case 1: {
        const QString up = command("1", num(code), where);
        pv.EnableRegUP = m.chkRegDWN.tickedAndEnabled() ? 1 : 0;
        const QString dwn = command("1", num(codeOf(m.cmbCmdUP)), where);
        pv.EnableRegDWN = m.chkRegUP.tickedAndEnabled() ? 1 : 0;
        pv.CMD_Doppio = true;
        return built(dwn, up);
    }
    case 2:
        pv.IsCiclicoDWN = m.chkCycle.value != 0;
        pv.EnableRegDWN = m.chkRegDWN.tickedAndEnabled() ? 1 : 0;
        pv.SliderCmd = true;
        return built(command("1", num(code), where));
    case 3: {
        pv.IsCiclicoDWN = m.chkCycle.value != 0;
        qint32 speed = 0;
        if (m.optVel.selected == 0) {
            speed = codeOf(m.cmbMin) * 60 + codeOf(m.cmbSec);
            if (speed <= 0 || speed > 254)
                return refused(1658);
        } else if (m.optVel.selected == 1) {
            speed = 255;
        }
        pv.SliderCmd = true;
        pv.IsDimmer100 = true;
        pv.EnableRegDWN = m.chkRegDWN.tickedAndEnabled() ? 1 : 0;
        return built(QStringLiteral("*#1*") + where + QStringLiteral("*#1*") + num(code) +
                     QLatin1Char('*') + num(speed) + QStringLiteral("##"));
    }
    case 4: {
        const qint32 h = FrameEditorModel::boxValue(m.lblOra);
        const qint32 mi = FrameEditorModel::boxValue(m.lblMin);
        const qint32 s = FrameEditorModel::boxValue(m.lblSec);
        if (code == 999 && h == 0 && mi == 0 && s == 0)
            return refused(1657);
        if (code == 999)
            return built(QStringLiteral("*#1*") + where + QStringLiteral("*#2*") + num(h) +
                         QLatin1Char('*') + num(mi) + QLatin1Char('*') + num(s) +
                         QStringLiteral("##"));
        return built(command("1", num(code), where));
    }
    }
    return refused(0);
}

// The WHAT of an automation command and the push mode it asks for.
QString automationWhat(qint32 code, qint32& pushMode)
{
    pushMode = code == 9997 ? 2 : code == 9996 ? 3 : 0;
    if (code == 9997)
        return QStringLiteral("1");
    if (code == 9996)
        return QStringLiteral("2");
    return num(code);
}

BuildResult automation(FrameEditorModel& m, PendingValues& pv)
{
    const QString where = lightingWhere(m);
    if (m.optTipoPuls.selected == 0)
        return built(command("2", automationWhat(codeOf(m.cmbCmdDWN), pv.ISPULLDWN), where));
    if (m.optTipoPuls.selected == 1) {
        const QString up = command("2", automationWhat(codeOf(m.cmbCmdDWN), pv.ISPULLUP), where);
        const QString dwn = command("2", automationWhat(codeOf(m.cmbCmdUP), pv.ISPULLDWN), where);
        pv.CMD_Doppio = true;
        return built(dwn, up);
    }
    return refused(0);
}

BuildResult scenarios(FrameEditorModel& m, PendingValues& pv)
{
    const QString where = pointWhere(m);
    const int type = m.optTipoPuls.selected;
    auto cen = [&where](qint32 n) { return command("15", FrameText::digits(n, 2), where); };
    auto scenario = [&where](qint32 s) { return command("0", num(s), where); };
    bool ok = true;
    auto delay = [&ok](qint32 d, qint32& into) {
        if (d > 300)
            ok = false;
        else
            into = d;
    };
    switch (type) {
    case 0: {
        const QString dwn = scenario(codeOf(m.cmbCmdDWN));
        delay(delayOf(m.lblDelayinActionDWNMin, m.lblDelayinActionDWNSec), pv.DelayActionDWN);
        return ok ? built(dwn) : refused(1891);
    }
    case 1: {
        pv.CMD_Doppio = true;
        const QString up = scenario(codeOf(m.cmbCmdDWN));
        delay(delayOf(m.lblDelayinActionDWNMin, m.lblDelayinActionDWNSec), pv.DelayActionUP);
        const QString dwn = scenario(codeOf(m.cmbCmdUP));
        delay(delayOf(m.lblDelayinActionUPMin, m.lblDelayinActionUPSec), pv.DelayActionDWN);
        return ok ? built(dwn, up) : refused(1891);
    }
    case 2: {
        const qint32 n = codeOf(m.cmbCmdDWN);
        pv.ISPULLDWN = n <= 31 ? 6 : 0;
        return built(cen(n));
    }
    case 3: {
        pv.CMD_Doppio = true;
        const qint32 upper = codeOf(m.cmbCmdDWN);
        const qint32 lower = codeOf(m.cmbCmdUP);
        pv.ISPULLUP = upper <= 31 ? 6 : 0;
        pv.ISPULLDWN = lower <= 31 ? 6 : 0;
        return built(cen(lower), cen(upper));
    }
    }
    return refused(0);
}

BuildResult scenarioPlus(FrameEditorModel& m, PendingValues& pv)
{
    switch (m.optTipoPuls.selected) {
    case 0: {
        pv.CMD_Doppio = true;
        const qint32 value = codeOf(m.cmbCmdDWN);
        const std::optional<qint32> kind = m.cmbDest.code();
        QString where;
        if (kind == 0)
            where = QStringLiteral("10");
        else if (kind == 3)
            where = QLatin1Char('1') + num(codeOf(m.cmbDestPar));
        const QString up = QStringLiteral("*25*11#") + num(value) + QLatin1Char('*') + where +
                           QStringLiteral("##");
        const QString dwn = command("25", QStringLiteral("12"), where);
        const qint32 d = delayOf(m.lblDelayinActionDWNMin, m.lblDelayinActionDWNSec);
        if (d > 300)
            return refused(1891);
        pv.DelayActionDWN = d;
        pv.DelayActionUP = d;
        for (int i = 0; i < 3; ++i)
            if (m.chkTypeDevice[i].value != 0)
                pv.Param1 += 1 << i;
        if (pv.Param1 == 0)
            return refused(1907);
        pv.Param2 = codeOf(m.cmbCmdDWNPar);
        pv.ISPULLDWN = 4;
        pv.ISPULLUP = 4;
        return built(dwn, up);
    }
    case 1:
    case 2: {
        const QString where = QLatin1Char('2') + m.lblDest.text;
        auto frame = [&where](qint32 pushButton) {
            return QStringLiteral("*25*22#") + num(pushButton) + QLatin1Char('*') + where +
                   QStringLiteral("##");
        };
        const QString dwn = frame(codeOf(m.cmbCmdDWN));
        pv.ISPULLDWN = 5;
        if (m.optTipoPuls.selected == 1)
            return built(dwn);
        pv.CMD_Doppio = true;
        pv.ISPULLUP = 5;
        return built(dwn, frame(codeOf(m.cmbCmdUP)));
    }
    }
    return refused(0);
}

BuildResult videoDoorEntry(const FrameEditorModel& m)
{
    static const char* const whats[3] = {"0", "12", "10"};
    const int type = m.optTipoPuls.selected;
    if (type < 0 || type > 2)
        return refused(0);
    QString where = num(codeOf(m.cmbDest));
    if (m.cmbLev.code() == 2)
        where += QStringLiteral("#2");
    return built(command("6", QLatin1String(whats[type]), where));
}

BuildResult sound(FrameEditorModel& m, PendingValues& pv)
{
    const std::optional<qint32> kind = m.cmbDest.code();
    QString amp;
    if (kind == 0)
        amp = QStringLiteral("0");
    else if (kind == 1)
        amp = QLatin1Char('#') + num(codeOf(m.cmbDestPar));
    else if (kind == 3)
        amp = FrameText::digits(codeOf(m.cmbDestPar), 2);
    const QString source = num(100 + codeOf(m.cmbDest));
    const qint32 code = codeOf(m.cmbCmdDWN);
    const QString cycleSource = QStringLiteral("*16*23*100##");
    switch (m.optTipoPuls.selected) {
    case 0:
        if (code == 1001)
            return built(QStringLiteral("*#16*") + amp + QStringLiteral("*#1*") +
                         num(codeOf(m.cmbCmdDWNPar)) + QStringLiteral("##"));
        return built(command("16", num(code), amp));
    case 1:
        if (code == 3 || code == 6001)
            return built(command("16", num(code), source));
        return built(cycleSource);
    case 2:
        pv.CMD_Doppio = true;
        return built(command("16", num(codeOf(m.cmbCmdUP)), amp), command("16", num(code), amp));
    case 3:
        pv.CMD_Doppio = true;
        return built(command("16", num(codeOf(m.cmbCmdUP)), source), cycleSource);
    }
    return refused(0);
}

// The custom tab shows the stored text that no family tab could show, as
// it was: the button keeps both frames and every setting.
bool keptUnchanged(const FrameEditorModel& m)
{
    return m.kept.active && m.currentTab() == Tab::Custom &&
           FrameText::cleanTyped(m.txtOPEN) == FrameText::cleanTyped(m.kept.button.OPENCMDdwn);
}

BuildResult custom(const FrameEditorModel& m, PendingValues& pv)
{
    const QString t = FrameText::cleanTyped(m.txtOPEN);
    if (!isWellFormedFrameText(t))
        return refused(1435);
    const LoadedButton& stored = m.kept.button;
    if (keptUnchanged(m)) {
        // The stored text shown back unchanged: the button keeps both frames
        // and every setting.
        pv = m.kept.values;
        pv.SliderCmd = false;
        pv.IsDimmer100 = stored.IsDimmer100;
        pv.CMD_Doppio = stored.CMD_Doppio;
        pv.EnableRegDWN = pv.EnableRegDWN ? 1 : 0;
        pv.EnableRegUP = pv.EnableRegUP ? 1 : 0;
        return built(stored.OPENCMDdwn, stored.OPENCMDUp);
    }
    return built(t);
}

} // namespace

bool isWellFormedFrameText(const QString& t)
{
    static const QRegularExpression frame(QStringLiteral("^\\*[0-9#][0-9*#]*$"));
    if (!t.startsWith(QLatin1Char('*')) || !t.endsWith(QStringLiteral("##")))
        return false;
    const QStringList pieces = t.split(QStringLiteral("##"));
    for (int i = 0; i < pieces.size(); ++i) {
        if (pieces[i].isEmpty()) {
            if (i != pieces.size() - 1)
                return false;
            continue;
        }
        if (!frame.match(pieces[i]).hasMatch())
            return false;
    }
    return true;
}

BuildResult MakeOpen(FrameEditorModel& m, PendingValues& pv)
{
    for (NumBox* box :
         {&m.lblOra, &m.lblMin, &m.lblSec, &m.lblDelayinActionDWNMin, &m.lblDelayinActionDWNSec,
          &m.lblDelayinActionUPMin, &m.lblDelayinActionUPSec, &m.lblDest})
        m.setBoxText(*box, num(FrameEditorModel::boxValue(*box)));
    pv.reset();
    const std::optional<Tab> tab = m.currentTab();
    if (!tab)
        return refused(0);
    switch (*tab) {
    case Tab::Termoregolazione:
        return built(QStringLiteral("*4*") + num(codeOf(m.cmbCmdDWN)) + QStringLiteral("*#") +
                     num(codeOf(m.cmbDest)) + QStringLiteral("##"));
    case Tab::Carichi:
        return built(QStringLiteral("*3*2*#") + num(codeOf(m.cmbDest)) + QStringLiteral("##"));
    case Tab::Videocontrollo:
        return videoDoorEntry(m);
    case Tab::Illuminazione:
        return lighting(m, pv);
    case Tab::Automazione:
        return automation(m, pv);
    case Tab::Scenari:
        return scenarios(m, pv);
    case Tab::ScenariPlus:
        return scenarioPlus(m, pv);
    case Tab::Diffusione:
        return sound(m, pv);
    case Tab::Custom:
        return custom(m, pv);
    }
    return refused(0);
}

PropertyWrites okWrites(const BuildResult& b, const PendingValues& pv, const FrameEditorModel& m)
{
    if (!b.ok)
        return {};
    PropertyWrites w{
        {QStringLiteral("OPENCMDdwn"), b.dwn},
        {QStringLiteral("OPENCMDUp"), b.up},
        {QStringLiteral("ISPULLDWN"), pv.ISPULLDWN},
        {QStringLiteral("ISPULLUP"), pv.ISPULLUP},
        {QStringLiteral("DelayActionDWN"), pv.DelayActionDWN},
        {QStringLiteral("DelayActionUP"), pv.DelayActionUP},
        {QStringLiteral("Param1"), pv.Param1},
        {QStringLiteral("Param2"), pv.Param2},
        {QStringLiteral("EnableRegDWN"), pv.EnableRegDWN != 0},
        {QStringLiteral("EnableRegUP"), pv.EnableRegUP != 0},
    };
    if (keptUnchanged(m)) {
        const LoadedButton& stored = m.kept.button;
        w += {{QStringLiteral("IsDimmer100"), pv.IsDimmer100},
              {QStringLiteral("IsCiclicoDWN"), pv.IsCiclicoDWN},
              {QStringLiteral("IsCiclicoUP"), pv.IsCiclicoUP},
              {QStringLiteral("CMD_Doppio"), pv.CMD_Doppio},
              {QStringLiteral("SeguiDimmer"), stored.SeguiDimmer},
              {QStringLiteral("VediSlider"), stored.VediSlider},
              {QStringLiteral("SliderPos"), stored.SliderPos}};
    } else if (pv.SliderCmd) {
        w += {{QStringLiteral("IsDimmer100"), pv.IsDimmer100},
              {QStringLiteral("IsCiclicoDWN"), pv.IsCiclicoDWN},
              {QStringLiteral("IsCiclicoUP"), false},
              {QStringLiteral("CMD_Doppio"), false},
              {QStringLiteral("SeguiDimmer"), m.chkSegui.value != 0},
              {QStringLiteral("VediSlider"), m.chkViewSlider.value != 0},
              {QStringLiteral("SliderPos"), qint32(m.optPosSlider.selected == 0 ? 0 : 1)}};
    } else {
        w += {{QStringLiteral("CMD_Doppio"), pv.CMD_Doppio},
              {QStringLiteral("SeguiDimmer"), false},
              {QStringLiteral("VediSlider"), false},
              {QStringLiteral("SliderPos"), qint32(0)},
              {QStringLiteral("IsDimmer100"), false},
              {QStringLiteral("IsCiclicoDWN"), pv.IsCiclicoDWN},
              {QStringLiteral("IsCiclicoUP"), pv.IsCiclicoUP}};
    }
    return w;
}

QString diagnosticText(const BuildResult& b, const PendingValues& pv)
{
    auto flag = [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); };
    const QStringList lines{
        QStringLiteral("OPENDWN:") + b.dwn,
        QStringLiteral("OPENUP:") + b.up,
        QStringLiteral("ISPULDWN:") + num(pv.ISPULLDWN),
        QStringLiteral("ISPULUP:") + num(pv.ISPULLUP),
        QStringLiteral("DelayInActionDWN:") + num(pv.DelayActionDWN),
        QStringLiteral("DelayInActionUP:") + num(pv.DelayActionUP),
        QStringLiteral("ISPULDWN:") + num(pv.ISPULLDWN),
        QStringLiteral("Param1:") + num(pv.Param1),
        QStringLiteral("Param2:") + num(pv.Param2),
        QStringLiteral("EnableRegDWN:") + num(pv.EnableRegDWN),
        QStringLiteral("EnableRegUP:") + num(pv.EnableRegUP),
        QStringLiteral("IsDimmer100:") + flag(pv.IsDimmer100),
        QStringLiteral("IsCiclicoDWN:") + flag(pv.IsCiclicoDWN),
        QStringLiteral("IsCiclicoUP:") + flag(pv.IsCiclicoUP),
        QStringLiteral("CMD_Doppio:") + flag(pv.CMD_Doppio),
    };
    QString s;
    for (const QString& l : lines)
        s += l + QLatin1Char('\r');
    return s;
}
