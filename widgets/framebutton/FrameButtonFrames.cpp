#include "widgets/framebutton/FrameButtonFrames.h"

#include "frameeditor/builder/MakeOpen.h"
#include "platform/TextNumber.h"
#include "skin/Twips.h"

#include <QLocale>

namespace FrameButton {

namespace {

const QString kEnd = QStringLiteral("##");

// A level text that is a plain number ("5", "7.5"); "1#3" and "" are not.
std::optional<double> plainNumber(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

QStringList fieldsOf(const QString& T)
{
    QString t = T;
    t.remove(kEnd);
    return t.split(QLatin1Char('*'));
}

QString joined(const QStringList& fields)
{
    const QString t = fields.join(QLatin1Char('*'));
    return t.isEmpty() ? t : t + kEnd;
}

QString cutAtHash(const QString& what)
{
    const int hash = what.indexOf(QLatin1Char('#'));
    return hash < 0 ? what : what.left(hash);
}

// The point of a received WHERE: the later "#" parts are the bus level and
// interface of a local bus and take no part in the matching.
QString pointOf(const QString& where)
{
    const QStringList parts = where.split(QLatin1Char('#'));
    if (where.startsWith(QLatin1Char('#')))
        return parts.size() == 3 || parts.size() == 4 ? QLatin1Char('#') + parts.at(1) : where;
    return parts.size() == 2 || parts.size() == 3 ? parts.at(0) : where;
}

bool isAmbientPoint(const QString& point)
{
    return point.size() == 1 && point[0] >= QLatin1Char('1') && point[0] <= QLatin1Char('9');
}

bool inAmbient(const QString& halfWhere, const QString& point)
{
    return halfWhere.size() >= 2 && halfWhere != QLatin1String("100") &&
           halfWhere.startsWith(point);
}

bool isTimedOn(const QString& v)
{
    if (v.size() != 2 || v[0] != QLatin1Char('1'))
        return false;
    return v[1] >= QLatin1Char('1') && v[1] <= QLatin1Char('8');
}

// "2" to "10", exactly.
int dimmerLevel(const QString& v)
{
    for (int n = 2; n <= 10; ++n)
        if (v == QString::number(n))
            return n;
    return 0;
}

void setSlider(FollowState& s, double v)
{
    s.sliderValue = qBound(s.sliderMin, Twips::roundHalfEven(v), s.sliderMax);
    s.sliderSet = true;
}

// A CEN plus push button's frame with its press verb "22" turned into
// another one. Only the WHAT changes: a destination such as 221 holds the
// same digits and stays as it is.
QString cenPlusVerb(const QString& T, const QString& verb)
{
    QStringList f = fieldsOf(T);
    if (f.size() > 2 && f[2].startsWith(QLatin1String("22")))
        f[2] = verb + f[2].mid(2);
    return joined(f);
}

} // namespace

bool readable(const QString& programmed)
{
    return programmed.isEmpty() || isWellFormedFrameText(programmed);
}

QString numberText(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

std::optional<int> analyse(const QString& programmed, bool IsDimmer100, bool VediSlider,
                           CmdAnalysis& a)
{
    if (programmed.isEmpty())
        return std::nullopt;
    const QStringList f = fieldsOf(programmed);
    std::optional<int> slider;
    if (f.size() == 4) {
        a.Who = f[1];
        if (IsDimmer100) {
            int level = 0;
            if (f[2].startsWith(QLatin1String("0#"))) {
                a.Level = QStringLiteral("0");
                a.Speed = QString(f[2]).remove(QLatin1String("0#"));
            } else if (f[2].startsWith(QLatin1String("1#"))) {
                a.Level = QStringLiteral("10");
                a.Speed = QString(f[2]).remove(QLatin1String("1#"));
                level = 10;
            }
            if (VediSlider)
                slider = level * 10;
        } else {
            a.Level = f[2];
            if (VediSlider)
                if (const auto n = plainNumber(a.Level))
                    slider = Twips::roundHalfEven(*n * 10);
        }
        a.Alternate = a.Level == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
        a.Where = f[3];
        a.IsDim100Frame = false;
        return slider;
    }
    if (f.size() == 6 && IsDimmer100) {
        a.Who = QStringLiteral("1");
        a.Level = numberText(TextNumber::leadingNumber(f[4]) - 100);
        a.Speed = f[5];
        a.Alternate = a.Level == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
        if (VediSlider)
            slider = Twips::roundHalfEven(TextNumber::leadingNumber(a.Level));
        a.Where = f[2];
        a.IsDim100Frame = true;
    }
    return slider;
}

QString plainFrame(const CmdAnalysis& a)
{
    return QLatin1Char('*') + a.Who + QLatin1Char('*') + a.Level + QLatin1Char('*') + a.Where +
           kEnd;
}

QString dimmerLevelFrame(const CmdAnalysis& a)
{
    return QStringLiteral("*#1*") + a.Where + QStringLiteral("*#1*") +
           numberText(TextNumber::leadingNumber(a.Level) + 100) + QLatin1Char('*') + a.Speed + kEnd;
}

QString offFrame(const CmdAnalysis& a)
{
    return QStringLiteral("*1*0*") + a.Where + kEnd;
}

QString offSpeedFrame(const CmdAnalysis& a)
{
    return QStringLiteral("*1*0#") + a.Speed + QLatin1Char('*') + a.Where + kEnd;
}

QStringList clickFrames(bool lower, const Half& h, bool SeguiDimmer, bool IsDimmer100)
{
    if (h.regulation || h.pushMode != 0 || h.delay > 0)
        return {};
    if (h.cyclic || (lower && SeguiDimmer)) {
        if (lower && IsDimmer100)
            return {h.analysis.Level == QLatin1String("0") ? offFrame(h.analysis)
                                                           : dimmerLevelFrame(h.analysis)};
        return {plainFrame(h.analysis)};
    }
    QStringList out;
    for (const QString& piece : h.programmed.split(kEnd))
        if (!piece.isEmpty())
            out << piece + kEnd;
    return out;
}

QString withWhat(const QString& T, const QString& V)
{
    QStringList f = fieldsOf(T);
    if (f.size() > 2)
        f[2] = V;
    return joined(f);
}

QString withWhatSuffix(const QString& T, const QString& V)
{
    QStringList f = fieldsOf(T);
    if (f.size() > 2)
        f[2] += V;
    return joined(f);
}

QString whereTail(const QString& T)
{
    const QStringList f = T.split(QLatin1Char('*'));
    return f.value(3);
}

bool holdsStepTimer(int pushMode)
{
    return pushMode >= 4 && pushMode <= 6;
}

QString pressFrame(int pushMode, const QString& T)
{
    switch (pushMode) {
    case 1:
    case 2:
        return withWhat(T, QStringLiteral("1"));
    case 3:
        return withWhat(T, QStringLiteral("2"));
    case 4:
    case 6:
        return T;
    default:
        return {};
    }
}

QStringList tickFrames(int pushMode, bool lower, const QString& T, int StepCount, int Param1,
                       int Param2)
{
    switch (pushMode) {
    case 4: {
        const QString verb = lower ? QStringLiteral("*25*14#") : QStringLiteral("*25*13#");
        const QString rest = QString::number(Param2) + QLatin1Char('*') + whereTail(T);
        if (Param1 == 7)
            return {verb + QStringLiteral("0#") + rest};
        QStringList out;
        const char* kinds[] = {"1#", "2#", "3#"};
        for (int bit = 0; bit < 3; ++bit)
            if (Param1 & (1 << bit))
                out << verb + QLatin1String(kinds[bit]) + rest;
        return out;
    }
    case 5:
        return {StepCount == 1 ? T : cenPlusVerb(T, QStringLiteral("23"))};
    case 6:
        return {withWhatSuffix(T, QStringLiteral("#3"))};
    default:
        return {};
    }
}

QString releaseFrame(int pushMode, const QString& T, int StepCount, int delay)
{
    switch (pushMode) {
    case 1:
    case 2:
    case 3:
        return withWhat(T, QStringLiteral("0"));
    case 4:
        return delay == 0 ? QStringLiteral("*25*15*") + whereTail(T) : QString();
    case 5:
        return cenPlusVerb(T, StepCount != 0 ? QStringLiteral("24") : QStringLiteral("21"));
    case 6:
        return withWhatSuffix(T, StepCount != 0 ? QStringLiteral("#2") : QStringLiteral("#1"));
    default:
        return {};
    }
}

QString shortPressFrame(const Half& h, bool SeguiDimmer, bool IsDimmer100)
{
    if (!h.cyclic && !SeguiDimmer)
        return h.programmed;
    if (h.analysis.IsDim100Frame && IsDimmer100)
        return h.analysis.Level == QLatin1String("0") ? offSpeedFrame(h.analysis)
                                                      : dimmerLevelFrame(h.analysis);
    return plainFrame(h.analysis);
}

QString regulationStep(bool lowerHeld, bool CMD_Doppio, bool RegDirDown, const QString& Wd,
                       const QString& Wu)
{
    const QString up = QStringLiteral("*1*30*"), down = QStringLiteral("*1*31*");
    if (CMD_Doppio)
        return (lowerHeld ? down : up) + Wd + kEnd;
    return (RegDirDown ? down : up) + (lowerHeld ? Wd : Wu) + kEnd;
}

int firstDelayInterval(int D)
{
    return D <= 60 ? D * 1000 : 60000;
}

DelayTick delayTick(int D, int& M)
{
    DelayTick t;
    if (D <= 60) {
        t.fire = true;
        return t;
    }
    ++M;
    const int R = D - 60 * M;
    if (R <= 0)
        t.fire = true;
    else
        t.nextInterval = R <= 60 ? R * 1000 : 60000;
    return t;
}

QStringList delayedFrames(const QString& programmed)
{
    if (programmed.isEmpty())
        return {};
    QStringList out{programmed};
    // A scenario plus ON or OFF is followed by its end.
    if (programmed.startsWith(QLatin1String("*25*11")) ||
        programmed.startsWith(QLatin1String("*25*12")))
        out << QStringLiteral("*25*15*") + whereTail(programmed);
    return out;
}

bool follows(const FollowState& s)
{
    return (s.sliderVisible && s.SeguiDimmer) || s.IsCiclicoDWN;
}

void follow(FollowState& s, const BusFrame& frame)
{
    QString what, where;
    if (frame.who() == QLatin1String("1")) {
        what = cutAtHash(frame.field(2));
        where = frame.field(3);
    } else if (frame.who() == QLatin1String("#1")) {
        what = cutAtHash(frame.field(4));
        where = frame.field(2);
    } else {
        return;
    }
    const QString point = pointOf(where);
    const bool concerns =
        where == s.down.Where || point == QLatin1String("0") ||
        (isAmbientPoint(point) && (inAmbient(s.down.Where, point) || inAmbient(s.up.Where, point)));
    if (!concerns)
        return;

    // A report of the level a cyclic half sends next: it sends the other one.
    auto reached = [&what](CmdAnalysis& a, bool cyclic) {
        if (cyclic && what == a.Level) {
            a.Level = a.Alternate;
            a.Alternate = what;
        }
    };
    // A light reported on at a level: a cyclic half switches it off next.
    auto lit = [&s](const QString& alternate) {
        for (auto [a, cyclic] :
             {std::pair{&s.down, s.IsCiclicoDWN}, std::pair{&s.up, s.IsCiclicoUP}})
            if (cyclic) {
                a->Level = QStringLiteral("0");
                a->Alternate = alternate;
            }
    };

    const QString V = what;
    if (V == QLatin1String("0") || V == QLatin1String("1") || isTimedOn(V)) {
        reached(s.down, s.IsCiclicoDWN);
        reached(s.up, s.IsCiclicoUP);
        return;
    }
    if (const int n = dimmerLevel(V)) {
        if (s.sliderVisible && s.IsDimmer100) {
            if (s.down.IsDim100Frame) {
                setSlider(s, n * 10);
                if (s.SeguiDimmer)
                    s.down.Level = QString::number(s.sliderValue);
                s.cmdDown = dimmerLevelFrame(s.down);
            }
            if (s.up.IsDim100Frame) {
                setSlider(s, n * 10);
                if (s.SeguiDimmer)
                    s.up.Level = QString::number(s.sliderValue);
                s.cmdUp = dimmerLevelFrame(s.up);
            }
        } else if (s.sliderVisible) {
            setSlider(s, n * 10);
            if (s.SeguiDimmer)
                s.down.Level = QString::number(n);
            s.cmdDown = plainFrame(s.down);
        }
        lit(s.IsDimmer100 ? QString::number(n * 10) : QStringLiteral("1"));
        return;
    }
    bool ok = false;
    const double v = TextNumber::leadingNumber(V, &ok);
    if (!ok || v < 100)
        return;
    if (v <= 200 && s.sliderVisible && s.IsDimmer100 && s.down.IsDim100Frame) {
        if (v > 100) {
            setSlider(s, v - 100);
            if (s.SeguiDimmer)
                s.down.Level = QString::number(s.sliderValue);
            s.cmdDown = dimmerLevelFrame(s.down);
        } else {
            // Switched off: the next click of a cyclic half restores the last level.
            for (auto [a, cyclic] :
                 {std::pair{&s.down, s.IsCiclicoDWN}, std::pair{&s.up, s.IsCiclicoUP}})
                if (cyclic) {
                    a->Level = QString::number(s.sliderValue);
                    a->Alternate = QStringLiteral("0");
                }
        }
    }
    if (v > 100)
        lit(s.IsDimmer100 ? numberText(v - 100)
                          : QString::number(Twips::roundHalfEven(v - 100) / 10));
}

} // namespace FrameButton
