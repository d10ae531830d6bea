/*
 * Translates the configurators into a mode and command records, and those records into frame
 * texts. BuildCmdMode lets findRow pick the row for SPE and M, then buildRow checks the address
 * through addressOf and fills the records. Later frameForAction decides by press mode which record
 * a click, press or release sends, and commandFrame writes it out. It does not look at
 * ConfigWrong, and a failed build can leave older records behind, so the caller has to test that
 * flag before sending.
 */
#include "widgets/lighting/CommandMode.h"

#include "buslink/WhereAddress.h"

namespace {

// Address forms a row accepts.
enum Form : unsigned
{
    Point = 1,
    General = 2,
    Group = 4,
    Ambient = 8,
    Aux = 16,
    // The values are single bits, so a row's set is tested with one bitwise and.
    PGRT = Point | General | Group | Ambient,
    PGRTX = PGRT | Aux,
};

// Only ok tells whether the address may be used; where can be filled even when the light point is
// out of range.
struct Address
{
    bool ok = false;
    bool aux = false;
    QString where;
};

struct FormRules
{
    unsigned forms = PGRTX;
    bool areaZeroPoint = false; // the scenario rows also take area 0 as a point
    int minPointPL = 1;         // the push-button row takes light point 0 too
};

bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// With PL 4, A 3 gives the point 34, A 12 the general address 0, A 13 the group #4, and A 14 the
// ambient 4. A 10 and 11 match no branch and stay not ok, as does A 0 outside the scenario rows.
Address addressOf(const CommandConfig& c, const FormRules& rules)
{
    Address a;
    const int A = c.A;
    const int PL = c.PL;
    if (inRange(A, 1, 9) || (A == 0 && rules.areaZeroPoint)) {
        a.ok = (rules.forms & Point) && inRange(PL, rules.minPointPL, 9);
        a.where = QString::number(A) + QString::number(PL);
    } else if (A == 12) {
        a.ok = rules.forms & General;
        a.where = QStringLiteral("0");
    } else if (A == 13) {
        a.ok = (rules.forms & Group) && inRange(PL, 1, 9);
        a.where = QLatin1Char('#') + QString::number(PL);
    } else if (A == 14) {
        a.ok = (rules.forms & Ambient) && inRange(PL, 1, 9);
        a.where = QString::number(PL);
    } else if (A == 15) {
        a.ok = (rules.forms & Aux) && inRange(PL, 1, 9) && c.LivelloZBL != 4;
        a.aux = true;
        // The text looks just like an ambient's, so the aux flag is what tells them apart: it
        // makes buildRow use WHO 9 and the auxiliary WHAT.
        a.where = QString::number(PL);
    }
    return a;
}

HalfCommand record(const QString& who, const QString& what, const QString& where)
{
    // Starting from a new record keeps the toggle state of the former row from leaking into this
    // one.
    HalfCommand r;
    r.Who = who;
    r.What = what;
    r.Where = where;
    return r;
}

// One row of the mode table: which halves and which press mode, the
// forms it accepts and the WHO/WHAT of its frames (with their auxiliary
// variants where the row takes the auxiliary form).
struct Row
{
    bool bothHalves = false;
    int pressMode = 0;
    bool slider = false;
    FormRules rules;
    bool wrongAnyway = false; // the dimmer row without a level
    bool toggle = false;
    QString downWho, downWhat, downAuxWhat;
    // Kept apart from bothHalves, because a row can fill the upper record without showing an upper
    // half.
    bool hasUp = false;
    QString upWho, upWhat, upAuxWhat;
    bool pushButtonChecks = false;
};

// Returns false when SPE and M have no row. A true result says nothing about the address, which
// buildRow checks afterwards.
bool findRow(const CommandConfig& c, Row& row)
{
    const int M = c.M;
    const QString m = QString::number(M);
    auto lower = [&](const QString& who, const QString& what, const QString& auxWhat,
                     unsigned forms) {
        row.rules.forms = forms;
        row.downWho = who;
        row.downWhat = what;
        row.downAuxWhat = auxWhat;
    };
    auto upper = [&](const QString& who, const QString& what, const QString& auxWhat) {
        row.bothHalves = true;
        row.hasUp = true;
        row.upWho = who;
        row.upWhat = what;
        row.upAuxWhat = auxWhat;
    };
    switch (c.SPE) {
    case 0:
        if (M == 0) {
            lower("1", "1", "1", PGRTX);
            row.toggle = true;
        } else if (inRange(M, 1, 8)) {
            // M 3 sends WHAT 13, for example. There is no auxiliary variant, so the auxiliary form
            // is not accepted.
            lower("1", QLatin1Char('1') + m, {}, PGRT);
        } else if (M == 9) {
            lower("1", "0", "0", PGRTX);
            upper("1", "1", "1");
        } else if (M == 10) {
            lower("1", "1", "1", PGRTX);
        } else if (M == 11) {
            lower("1", "0", "0", PGRTX);
        } else if (M == 12 || M == 13) {
            lower("2", "2", "5", PGRTX);
            upper("2", "1", "4");
            // Both rows send the same frames, but M 12 sends on a click, while M 13 sends on the
            // press and stops on the release.
            row.pressMode = M == 13 ? 4 : 0;
        } else if (M == 14) {
            // The button number is padded to two digits: 7 becomes 07 and 12 stays 12.
            lower("15", QStringLiteral("%1").arg(c.NumPulsante, 2, 10, QLatin1Char('0')), {},
                  Point);
            row.rules.minPointPL = 0;
            row.pushButtonChecks = true;
        } else if (M == 15) {
            lower("1", "1", "1", PGRTX);
            row.hasUp = true; // the release frame of the lower half
            row.upWho = "1";
            row.upWhat = "0";
            row.upAuxWhat = "0";
            row.pressMode = 1;
        } else {
            return false;
        }
        return true;
    case 1:
        if (M == 1 || M == 2) {
            lower("14", M == 1 ? "0" : "1", {}, PGRT);
        } else if (M == 3) {
            lower("14", "0", {}, PGRT);
            upper("14", "1", {});
        } else if (inRange(M, 4, 6)) {
            // M 4, 5 and 6 index this table from 0 and give WHAT 9, 10 and 8. Only the auxiliary
            // form is allowed, so A has to be 15.
            static const char* const auxWhat[] = {"9", "10", "8"};
            lower("9", auxWhat[M - 4], auxWhat[M - 4], Aux);
        } else {
            return false;
        }
        return true;
    case 2:
        if (!inRange(M, 0, 9))
            return false;
        lower("1", QLatin1Char('2') + m, {}, PGRT);
        return true;
    case 3:
        if (!inRange(M, 0, 9))
            return false;
        // Set before M is checked, so that a dimmer without a level still shows its slider.
        row.slider = true;
        row.pressMode = 3;
        if (M == 0)
            row.wrongAnyway = true;
        else
            lower("1", QString::number(M + 1), {}, PGRT);
        return true;
    case 4:
        if (!inRange(M, 1, 9))
            return false;
        lower("0", m, {}, PGRT);
        row.rules.areaZeroPoint = true;
        return true;
    default:
        return false;
    }
}

// Runs the builder of one row; true when the configuration is wrong.
bool buildRow(const CommandConfig& c, const Row& row, CommandMode& mode)
{
    // The looks are set before any check can fail, so a button with a wrong address still shows
    // the halves of its row. The records are replaced only after all checks have passed.
    mode.VisibleUp = row.bothHalves;
    mode.SliderVisible = row.slider;
    mode.PressMode = row.pressMode;
    if (row.wrongAnyway)
        return true;
    if (row.pushButtonChecks && (c.LivelloZBL == 4 || !inRange(c.NumPulsante, 1, 16)))
        return true;
    const Address a = addressOf(c, row.rules);
    if (!a.ok)
        return true;
    const QString who = a.aux ? QStringLiteral("9") : row.downWho;
    mode.DownCommand = record(who, a.aux ? row.downAuxWhat : row.downWhat, a.where);
    if (row.toggle) {
        // Each rebuild starts the toggle again at WHAT 1 with 0 as the alternative; received
        // frames swap the two from there.
        mode.DownCommand.Toggle = true;
        mode.DownCommand.AltWhat = QStringLiteral("0");
    }
    if (row.hasUp)
        mode.UpCommand = record(a.aux ? QStringLiteral("9") : row.upWho,
                                a.aux ? row.upAuxWhat : row.upWhat, a.where);
    return false;
}

} // namespace

void BuildCmdMode(const CommandConfig& config, CommandMode& mode)
{
    mode.SliderVisible = false;
    mode.PressMode = 0;
    Row row;
    if (!inRange(config.A, 0, 15) || !findRow(config, row)) {
        mode.ConfigWrong = true;
        return;
    }
    mode.ConfigWrong = buildRow(config, row, mode);
}

QString commandFrame(const HalfCommand& r, int level, int iface, bool extend)
{
    // WHO 1, WHAT 1 and WHERE 34 without an extension give *1*1*34##.
    QString f = QLatin1Char('*') + r.Who + QLatin1Char('*') + r.What + QLatin1Char('*') + r.Where;
    if (extend)
        f += whereExtension(level, iface);
    return f + QStringLiteral("##");
}

QString frameForAction(const CommandConfig& c, const CommandMode& mode, Half half,
                       HalfAction action, bool leftButton)
{
    // Press mode 0 sends on a click of either half, 3 on a click of the lower half, 1 on press and
    // release of the lower half, and 4 on press and release of both.
    const HalfCommand& own = half == Half::Down ? mode.DownCommand : mode.UpCommand;
    // A record that no row ever filled has nothing to send.
    auto frame = [&c](const HalfCommand& r, bool extend = true) {
        return r.Who.isEmpty() ? QString()
                               : commandFrame(r, c.LivelloZBL, c.AddInterFaceZBL, extend);
    };
    switch (action) {
    case HalfAction::Click:
        if (half == Half::Down && (mode.PressMode == 0 || mode.PressMode == 3))
            return frame(mode.DownCommand);
        if (half == Half::Up && mode.PressMode == 0)
            return frame(mode.UpCommand);
        return {};
    case HalfAction::Press:
        if (!leftButton)
            return {};
        if (mode.PressMode == 4)
            return frame(own, c.A != 15); // an auxiliary channel is never extended
        if (mode.PressMode == 1 && half == Half::Down)
            return frame(mode.DownCommand);
        return {};
    case HalfAction::Release:
        if (mode.PressMode == 4) {
            // The stop frame: WHAT 0 with the extension, or WHAT 3 without
            // it on an auxiliary channel.
            HalfCommand stop = own;
            // The record was copied, so the stop leaves the mode's own WHAT as it is. For A 15 and
            // PL 4 in the M 13 row, the lower half sends *9*5*4## on the press and *9*3*4## on the
            // release.
            stop.What = c.A == 15 ? QStringLiteral("3") : QStringLiteral("0");
            return frame(stop, c.A != 15);
        }
        // In this mode the upper record holds the lower half's release frame: the press sends WHAT
        // 1 and the release WHAT 0.
        if (mode.PressMode == 1 && half == Half::Down)
            return frame(mode.UpCommand);
        return {};
    }
    return {};
}
