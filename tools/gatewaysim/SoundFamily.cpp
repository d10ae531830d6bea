// The sound system of the simulated gateway (WHO 16): amplifiers switched
// and set, sources switched on one at a time, a radio tuner that steps,
// seeks and recalls stations. What the monitor sessions see after each
// command is what a widget needs to show the new state.
#include "tools/gatewaysim/GatewayState.h"

#include <QList>
#include <algorithm>
#include <iterator>

namespace {

// Tuner frequencies are in kHz, so 101500 is 101.5 MHz and a single step moves 0.05 MHz.
constexpr int kLowFm = 87500, kHighFm = 108000, kFmStep = 50;
constexpr int kMaxVolume = 31;

// Builds one frame from its fields: {"16", "3", "11"} becomes *16*3*11##.
QByteArray joined(std::initializer_list<QByteArray> fields)
{
    QByteArray out = "*";
    out += QList<QByteArray>(fields).join('*');
    return out + "##";
}

QByteArray n(int v)
{
    return QByteArray::number(v);
}

// The source a WHERE names (101 to 109), else 0.
int sourceOf(const QByteArray& where)
{
    // Text that is no number, 100 itself and anything above 109 all give 0. Sources are numbered
    // from 1, so callers can use 0 as "not a source".
    bool ok = false;
    const int w = where.toInt(&ok);
    return ok && w > 100 && w <= 109 ? w - 100 : 0;
}

// Any other address but the general one and the sources' is an amplifier.
bool isAmplifier(const QByteArray& where)
{
    // The test works by exclusion: 110 or a text that is no number counts as an amplifier too.
    return !where.isEmpty() && where != "0" && where != "100" && sourceOf(where) == 0;
}

QByteArray ampliState(const QString& where, const GatewayState::Amplifier& a)
{
    return joined({"16", a.on ? "3" : "13", where.toLatin1()});
}

QByteArray ampliVolume(const QString& where, const GatewayState::Amplifier& a)
{
    return joined({"#16", where.toLatin1(), "1", n(a.volume)});
}

} // namespace

// Source 1 becomes the only radio, with four stations numbered from 1, and starts on the frequency
// of station 1. The other code relies on sources 1 to 9 existing from here on.
void GatewayState::initSound()
{
    amplifiers.insert(QStringLiteral("11"), Amplifier{});
    amplifiers.insert(QStringLiteral("12"), Amplifier{});
    for (int s = 1; s <= 9; ++s)
        sources.insert(s, Source{});
    Source& radio = sources[1];
    radio.radio = true;
    const std::pair<int, const char*> presets[] = {
        {101500, "RADIO 1"}, {95200, "CLASSIC"}, {88800, "JAZZ FM"}, {104100, "NEWS 24"}};
    int number = 1;
    for (const auto& [khz, name] : presets)
        radio.stations.insert(number++, Station{khz, QString::fromLatin1(name)});
    radio.frequency = radio.stations[1].frequency;
}

QByteArray GatewayState::sourceState(int s) const
{
    // One source at most is on, the one in activeSource; with 2 active, source 2 gives *16*3*102##
    // and the others give 13.
    return joined({"16", s == activeSource ? "3" : "13", n(100 + s)});
}

// Builds the frames that describe a source: band and frequency (radio only), then the station
// number, then the RDS text if a named station sits exactly on the current frequency. Commands
// announce the whole list, while soundRequest picks frames out of it by dimension.
QList<QByteArray> GatewayState::tunerReport(int s) const
{
    const Source& src = sources[s];
    const QByteArray where = n(100 + s);
    QList<QByteArray> out;
    if (src.radio)
        out << joined({"#16", where, "6", n(src.band), n(src.frequency)});
    out << joined({"#16", where, "7", "0", n(src.station)});
    if (!src.radio)
        return out;
    // The RDS text of a memorised station being played: its name, one
    // character code a field.
    for (const Station& st : src.stations)
        if (st.frequency == src.frequency && !st.name.isEmpty()) {
            // JAZZ FM on source 1 gives *#16*101*8*74*65*90*90*32*70*77##. The cast to unsigned
            // char keeps accented Latin-1 letters from turning into negative numbers.
            QByteArray rds = "*#16*" + where + "*8";
            for (const char c : st.name.toLatin1())
                rds += '*' + n(static_cast<unsigned char>(c));
            out << rds + "##";
            break;
        }
    return out;
}

void GatewayState::activate(int s, Result& r)
{
    // activeSource must change before the frames are built, because sourceState reads it. Going
    // from source 1 to 2 announces *16*13*101## and then *16*3*102##; switching on the source that
    // is already active announces just its own frame.
    const int before = activeSource;
    activeSource = s;
    if (before != 0 && before != s)
        r.announce << sourceState(before);
    r.announce << sourceState(s);
}

GatewayState::Result GatewayState::soundFamily(const QList<QByteArray>& f, bool request)
{
    return request ? soundRequest(f) : soundCommand(f);
}

// Fields are WHO, WHAT and WHERE. The address picks the branch: 100 with 23, a source, the general
// address, then a single amplifier. A WHAT that a branch doesn't know changes no setting but still
// leaves the echo on.
GatewayState::Result GatewayState::soundCommand(const QList<QByteArray>& f)
{
    Result r;
    if (f.size() < 3 || f[1].isEmpty() || f[2].isEmpty()) {
        r.understood = false;
        return r;
    }
    const QByteArray what = f[1], where = f[2];
    r.echo = true;
    if (where == "100" && what == "23") {
        // The next source of the gateway.
        const auto it = sources.upperBound(activeSource);
        // With no source active (0) this gives source 1, and after source 9 it wraps to source 1
        // again.
        activate(it == sources.end() ? sources.firstKey() : it.key(), r);
        return r;
    }
    if (const int s = sourceOf(where)) {
        Source& src = sources[s];
        if (what == "3" || what == "0") {
            r.echo = false; // announced with the source it switches off
            activate(s, r);
        } else if (what == "13") {
            // Switching off a source that isn't the active one must not silence the one playing,
            // so activeSource is cleared only on a match.
            if (activeSource == s)
                activeSource = 0;
        } else if (what == "101") {
            r.announce << tunerReport(s);
        } else if (src.radio && (what == "5001" || what == "5101")) {
            // Steps wrap at the band ends: 108000 plus 50 becomes 87500, and 87500 minus 50
            // becomes 108000. The station number stays as it was.
            src.frequency += what == "5001" ? kFmStep : -kFmStep;
            if (src.frequency > kHighFm)
                src.frequency = kLowFm;
            if (src.frequency < kLowFm)
                src.frequency = kHighFm;
            r.announce << tunerReport(s);
        } else if (src.radio && (what == "5000" || what == "5100")) {
            // A seek stops at the next memorised station that way, round the band.
            const bool up = what == "5000";
            // Smallest distance found so far in the seek direction; -1 means no station has been
            // looked at, and then the frequency stays.
            int best = -1;
            for (const Station& st : src.stations) {
                const int d = up ? st.frequency - src.frequency : src.frequency - st.frequency;
                const int span = kHighFm - kLowFm;
                // A station behind, or the one being played, is reached only by going round the
                // band, so the span of 20500 is added. Seeking up from 104100, 88800 lies at
                // -15300 + 20500 = 5200 ahead; 104100 + 5200 = 109300 then wraps back to 88800.
                const int ahead = d > 0 ? d : d + span;
                if (best < 0 || ahead < best)
                    best = ahead;
            }
            if (best > 0) {
                src.frequency += up ? best : -best;
                if (src.frequency > kHighFm)
                    src.frequency -= kHighFm - kLowFm;
                if (src.frequency < kLowFm)
                    src.frequency += kHighFm - kLowFm;
            }
            // The station number follows the frequency. If two numbers hold the same frequency,
            // the higher one wins, as the loop runs on to the end.
            for (auto it = src.stations.cbegin(); it != src.stations.cend(); ++it)
                if (it->frequency == src.frequency)
                    src.station = it.key();
            r.announce << tunerReport(s);
        } else if (what == "6001" || what == "6101") {
            const bool next = what == "6001";
            if (src.radio && !src.stations.isEmpty()) {
                // upperBound gives the next higher number and lowerBound, stepped back once, the
                // next lower. Both also work when the current number isn't in the map, and both
                // wrap: after 4 comes 1, before 1 comes 4.
                auto it = next ? src.stations.upperBound(src.station)
                               : src.stations.lowerBound(src.station);
                if (next)
                    it = it == src.stations.end() ? src.stations.begin() : it;
                else
                    it = it == src.stations.begin() ? std::prev(src.stations.end()) : std::prev(it);
                src.station = it.key();
                src.frequency = it->frequency;
            } else {
                // Without stored stations the number just counts, with 1 as the lowest.
                src.station = next ? src.station + 1 : std::max(1, src.station - 1);
            }
            r.announce << tunerReport(s);
        }
        return r;
    }
    if (where == "0") {
        // The general address reaches the amplifiers known so far and announces each one's new
        // state. Sources are not touched.
        for (auto it = amplifiers.begin(); it != amplifiers.end(); ++it) {
            if (what == "3" || what == "13") {
                it->on = what == "3";
                r.announce << ampliState(it.key(), *it);
            }
        }
        return r;
    }
    if (!isAmplifier(where))
        return r;
    // An address used for the first time creates its amplifier here.
    Amplifier& a = amplifiers[QString::fromLatin1(where)];
    if (what == "3" || what == "13")
        a.on = what == "3";
    return r;
}

// Handles the requests whose dimension starts with '#', that is, the ones that set a value: WHO,
// WHERE, #dimension, value. A missing or non-numeric value leaves ok false and the frame is not
// understood.
GatewayState::Result GatewayState::soundWrite(const QList<QByteArray>& f)
{
    Result r;
    bool ok = false;
    const int v = f.size() >= 4 ? f[3].toInt(&ok) : 0;
    if (!ok) {
        r.understood = false;
        return r;
    }
    const QByteArray where = f[1], dim = f[2];
    if (const int s = sourceOf(where)) {
        Source& src = sources[s];
        if (dim == "#7" && v >= 1) {
            src.station = v;
            // A radio tunes to a stored station, so 3 goes to 88800 at first. A number with
            // nothing stored is taken over, but the frequency stays.
            if (src.radio && src.stations.contains(v))
                src.frequency = src.stations[v].frequency;
            r.announce << tunerReport(s);
        } else if (dim == "#10" && src.radio && v >= 1) {
            // Stores the current frequency under number v, creating the entry if needed. The
            // comparison has to come before the assignment: a changed frequency gets a new name
            // such as STATION 6, while storing the same one again keeps the name shown as RDS
            // text.
            Station& st = src.stations[v];
            if (st.frequency != src.frequency)
                st.name = QStringLiteral("STATION %1").arg(v);
            st.frequency = src.frequency;
            src.station = v;
            r.announce << tunerReport(s);
        }
        return r;
    }
    if (!isAmplifier(where) || dim != "#1")
        return r;
    // Volumes run from 0 to 31; anything else is refused before an amplifier could be created for
    // it.
    if (v < 0 || v > kMaxVolume) {
        r.understood = false;
        return r;
    }
    const QString key = QString::fromLatin1(where);
    amplifiers[key].volume = v;
    r.announce << ampliVolume(key, amplifiers[key]);
    return r;
}

GatewayState::Result GatewayState::soundRequest(const QList<QByteArray>& f)
{
    if (f.size() >= 3 && f[2].startsWith('#'))
        return soundWrite(f);
    Result r;
    if (f.size() < 2)
        return r;
    const QByteArray where = f[1];
    const QByteArray dim = f.size() >= 3 ? f[2] : QByteArray();
    // No dimension asks for both state and volume; 5 asks for the state alone and 1 for the volume
    // alone.
    auto ampli = [&](const QString& key, const Amplifier& a) {
        if (dim.isEmpty() || dim == "5")
            r.frames << ampliState(key, a);
        if (dim.isEmpty() || dim == "1")
            r.frames << ampliVolume(key, a);
    };
    if (where == "0") {
        for (auto it = amplifiers.cbegin(); it != amplifiers.cend(); ++it)
            ampli(it.key(), *it);
    } else if (where == "100") {
        if (dim.isEmpty() || dim == "5")
            for (auto it = sources.cbegin(); it != sources.cend(); ++it)
                r.frames << sourceState(it.key());
    } else if (const int s = sourceOf(where)) {
        const QList<QByteArray> report = tunerReport(s);
        if (dim.isEmpty() || dim == "5")
            r.frames << sourceState(s);
        // The prefix ends in '*' so that the whole dimension must match: 7 picks *#16*101*7*0*1##
        // and nothing else. With no dimension the prefix holds two stars in a row, which no report
        // frame has, so only the state from above is sent.
        for (const QByteArray& frame : report)
            if (frame.startsWith("*#16*" + where + '*' + dim + '*'))
                r.frames << frame;
    } else if (isAmplifier(where)) {
        const QString key = QString::fromLatin1(where);
        ampli(key, amplifiers[key]); // an amplifier asked for the first time exists, off
    }
    return r;
}
