/*
 * Works out what one matched frame does to a light actuator and returns it as an Effect, without
 * touching the widget itself. effectOf sorts the frame by its command text, checks the kind of
 * address and the parameters, and fills the Effect through on, off and showLevel. DimmerMemory is
 * what carries over between frames: level frames write it, and a later switch-on reads it through
 * rememberedLevel. The caller applies the Effect and then passes its logKind to dimmingLog for the
 * log texts.
 */
#include "widgets/lighting/ActuatorState.h"
#include "widgets/lighting/ActivityLine.h"

#include "platform/TextNumber.h"

#include <QtMath>

namespace ActuatorState {

using FrameMatch::AddressKind;

// The first band whose upper end reaches the level decides, so the bands must stay in rising
// order. Level 60 falls in the band up to 67: up gives 75, down gives 50. Down from 10 gives 1 and
// then stays at 1, so stepping down never brings a lit dimmer to 0.
short NextDimmerLevel(short level, int mode)
{
    struct Band
    {
        short upTo, up, down; // -1: unchanged
    };
    static const Band bands[] = {
        {4, 10, -1},  {15, 20, 1},  {25, 30, 10},  {35, 40, 20},  {45, 50, 30},
        {53, 60, 40}, {67, 75, 50}, {84, 100, 60}, {100, -1, 75},
    };
    if (mode != 1 && mode != 2)
        return 0;
    for (const Band& b : bands) {
        if (level <= b.upTo) {
            const short next = mode == 1 ? b.up : b.down;
            return next < 0 ? level : next;
        }
    }
    return 0; // above 100
}

// A ten-step dimmer counts in tens, so step "7" gives 70. For other types the bus-scale text wins
// when there is one: "145" gives 45.
int rememberedLevel(const DimmerMemory& memory, int AttMode)
{
    if (memory.step.isEmpty() && memory.level.isEmpty())
        return 100;
    const int stepLevel = TextNumber::leadingInt(memory.step) * 10;
    if (AttMode == Dimmer10)
        return stepLevel;
    if (memory.level.isEmpty())
        return stepLevel;
    // "100" stands for 0 percent on the bus scale. Subtracting as below would show a light that
    // has just come on at level 0, so it is shown at full level.
    if (memory.level == QLatin1String("100"))
        return 100;
    return TextNumber::leadingInt(memory.level) - 100;
}

namespace {

bool inRange(double v, double lo, double hi)
{
    return v >= lo && v <= hi;
}

// The parameter must exist, so callers test the count before they come here.
double param(const FrameMatch::Matched& m, int i)
{
    return TextNumber::leadingNumber(m.whatParams.at(i));
}

// "0", "1" and the ten-step levels: from a point without parameter, else
// without parameter or with one from 0 to 255.
bool takesOnOff(const FrameMatch::Matched& m)
{
    const qsizetype n = m.whatParams.size();
    if (m.kind == AddressKind::Point)
        return n == 0;
    return n == 0 || (n == 1 && inRange(param(m, 0), 0, 255));
}

// The timed on commands "11" to "18" and "20" to "29".
bool isTimedOn(const QString& w)
{
    // The length is tested first because at() needs both characters to be there.
    if (w.size() != 2 || w.at(0) < QLatin1Char('1') || w.at(0) > QLatin1Char('2'))
        return false;
    const QChar d = w.at(1);
    if (d < QLatin1Char('0') || d > QLatin1Char('9'))
        return false;
    // "10" stays out because it is a ten-step level, and "19" because effectOf treats it as the
    // fault.
    return w.at(0) == QLatin1Char('2') || (d >= QLatin1Char('1') && d <= QLatin1Char('8'));
}

// "2" to "10": the ten-step levels.
int tenStepLevel(const QString& w)
{
    static const QStringList steps = {
        QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
    const qsizetype i = steps.indexOf(w);
    // 0 means no match, which lets effectOf use the result directly as its condition; "2" at index
    // 0 gives 2.
    return i < 0 ? 0 : int(i) + 2;
}

void on(Effect& e)
{
    e.taken = true;
    e.state = 1;
    e.logKind = 1;
}

void off(Effect& e)
{
    e.taken = true;
    e.state = 2;
    e.logKind = 2;
}

void showLevel(Effect& e, int level)
{
    e.setLevel = true;
    e.level = level;
    e.tooltip = Tooltip::Level;
}

} // namespace

// A refused frame returns before anything is written to memory, so the remembered level changes
// only with a taken frame. Keep that order when adding a command.
Effect effectOf(const FrameMatch::Matched& m, int AttMode, int barValue, DimmerMemory& memory)
{
    Effect e;
    const bool dimmer = hasLevelBar(AttMode);
    const bool point = m.kind == AddressKind::Point;
    const QString& w = m.what;

    if (w == QLatin1String("0")) {
        if (!takesOnOff(m))
            return e;
        off(e);
        // The memory is left alone here: a dimmer set by "7" and then switched off comes back at
        // 70 on the next "1".
        if (dimmer) {
            e.setLevel = true;
            e.level = 0;
            e.tooltip = Tooltip::NotActive;
        }
        return e;
    }
    if (w == QLatin1String("1") || isTimedOn(w)) {
        // The timed commands are stricter than "1": they are refused from a point and with any
        // parameter.
        const bool accepted =
            w == QLatin1String("1") ? takesOnOff(m) : !point && m.whatParams.isEmpty();
        if (!accepted)
            return e;
        on(e);
        if (dimmer)
            showLevel(e, rememberedLevel(memory, AttMode));
        return e;
    }
    if (const int step = tenStepLevel(w)) {
        if (!dimmer || !takesOnOff(m))
            return e;
        on(e);
        showLevel(e, step * 10);
        // Both scales are kept, so "7" leaves step "7" and level "170" and either dimmer type can
        // restore 70.
        memory.step = w;
        memory.level = QString::number(step * 10 + 100);
        return e;
    }
    if (w == QLatin1String("19")) {
        e.taken = true;
        e.state = 4;
        e.logKind = 4;
        return e;
    }
    if (w == QLatin1String("30") || w == QLatin1String("31")) {
        if (point || !dimmer)
            return e;
        const qsizetype n = m.whatParams.size();
        if (n != 0 && !(n == 2 && inRange(param(m, 0), 1, 100) && inRange(param(m, 1), 0, 255)))
            return e;
        const bool up = w == QLatin1String("30");
        if (AttMode == Dimmer10) {
            on(e);
            showLevel(e, barValue + (up ? 10 : -10));
            // The memory follows the bar, not the request: at 100 a step up asks for 110, the bar
            // stays at 100, and "10" and "200" are stored.
            const int shown = barAfter(barValue, e.level);
            memory.step = QString::number(shown / 10);
            memory.level = QString::number(shown + 100);
            return e;
        }
        const int next = NextDimmerLevel(short(barValue), up ? 1 : 2);
        showLevel(e, next);
        e.levelFirst = true;
        const int shown = barAfter(barValue, next);
        memory.level = QString::number(shown + 100);
        // 0 comes up here only when the bar already stood at 0 and the step is down.
        if (next == 0)
            off(e);
        else
            on(e);
        return e;
    }
    if (m.who == QLatin1String("#1")) {
        bool ok = false;
        const double value = TextNumber::leadingNumber(w, &ok);
        if (!ok || !inRange(value, 100, 200) || AttMode != Dimmer100)
            return e;
        if (!point && !m.whatParams.isEmpty())
            return e;
        // "150" sets level 50 and remembers "150"; "100" sets level 0 and counts as off.
        showLevel(e, qRound(value - 100));
        e.levelFirst = true;
        memory.level = QString::number(qRound(value));
        if (qRound(value) == 100)
            off(e);
        else
            on(e);
        return e;
    }
    return e;
}

QStringList dimmingLog(int kind, const QString& ServerIp, int A, int PL, int AddInterFaceZBL,
                       const QString& levelText)
{
    QString level, word;
    switch (kind) {
    case 1:
        level = levelText;
        word = QStringLiteral("ON");
        break;
    case 2:
        level = QStringLiteral("0");
        word = QStringLiteral("OFF");
        break;
    case 4:
        level = QStringLiteral("-1");
        word = QStringLiteral("ERROR");
        break;
    default:
        return {};
    }
    return lightingActivityLine(QStringLiteral("DIMMING"), ServerIp, A, PL, AddInterFaceZBL, level, word);
}

} // namespace ActuatorState
