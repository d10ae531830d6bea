/*
 * Builds the WHO 16 frame texts and turns received frames into reports, keeping nothing between
 * calls. Commands start with 16, while dimension requests, writes and answers carry #16, so both
 * readers test who() before they look at a field. Number fields pass through number(), and where a
 * whole one is needed through whole(); both give none for a value that cannot be used, and the
 * readers then add no report for it. Reports come out in the order of the frames.
 */
#include "widgets/sound/SoundFrames.h"

#include "platform/TextNumber.h"

#include <QLocale>
#include <climits>
#include <cmath>

namespace SoundFrames {

namespace {

const QLatin1String kWho("16");
const QLatin1String kRequestWho("#16");

QString n(int v)
{
    return QString::number(v);
}

QString command(const char* what, const QString& where)
{
    return QStringLiteral("*16*") + QLatin1String(what) + QLatin1Char('*') + where +
           QStringLiteral("##");
}

// A number field as the frames carry it; none when it does not start with one.
std::optional<double> number(const QString& field)
{
    bool ok = false;
    const double v = TextNumber::leadingNumber(field, &ok);
    // Infinity and NaN are turned away here, so callers can calculate with the result without
    // testing it again.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A number rounded to a whole one (halves to even); none outside 32 bits.
std::optional<int> whole(std::optional<double> v)
{
    if (!v)
        return std::nullopt;
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range test has to come
    // before the cast, because converting a double outside the range of int is undefined.
    const double r = std::nearbyint(*v);
    if (r < INT_MIN || r > INT_MAX)
        return std::nullopt;
    return int(r);
}

SourceReport report(SourceReport::Kind kind, int number = 0)
{
    SourceReport r;
    r.kind = kind;
    r.number = number;
    return r;
}

bool isOn(const QString& what)
{
    // A source counts as on for 3 and for 0; readAmpli takes 3 alone.
    return what == QLatin1String("3") || what == QLatin1String("0");
}

} // namespace

QString requestTag(int CounterStep, int CounterOBJ)
{
    // Step 4 and object 7 give "DIFF,4,7".
    return QStringLiteral("DIFF,") + n(CounterStep) + QLatin1Char(',') + n(CounterOBJ);
}

// --- amplifier ---------------------------------------------------------------

QString ampliWhere(int A, int PF)
{
    return n(A) + n(PF);
}

QString onOffFrame(int Status, const QString& where)
{
    return command(Status != 0 ? "13" : "3", where);
}

QString volumeFrame(const QString& where, int volume)
{
    return QStringLiteral("*#16*") + where + QStringLiteral("*#1*") + n(volume) +
           QStringLiteral("##");
}

std::optional<int> steppedVolume(double shown, int direction)
{
    if (direction != 1 && direction != 2)
        return std::nullopt;
    // The bar may hold a fraction a gateway reported; a frame carries whole
    // numbers only.
    const double v = std::nearbyint(shown + (direction == 1 ? 1 : -1));
    // A step past the end gives none and is not clamped: 31 up makes 32, so no volume comes back.
    // NaN would pass both comparisons, hence the separate test for a finite value.
    if (!std::isfinite(v) || v < kMinVolume || v > kMaxVolume)
        return std::nullopt;
    return int(v);
}

QStringList ampliRequests(const QString& where)
{
    return {QStringLiteral("*#16*") + where + QStringLiteral("*5##"),
            QStringLiteral("*#16*") + where + QStringLiteral("*1##")};
}

QVector<AmpliReport> readAmpli(const QVector<BusFrame>& frames, const QString& where)
{
    QVector<AmpliReport> out;
    for (const BusFrame& f : frames) {
        if (f.who() == kWho && f.fields.size() > 3 && f.where() == where) {
            if (f.what() == QLatin1String("3"))
                out.append({AmpliReport::On, 0});
            else if (f.what() == QLatin1String("13"))
                out.append({AmpliReport::Off, 0});
        } else if (f.who() == kRequestWho && f.fields.size() > 4 && f.field(2) == where &&
                   f.field(3) == QLatin1String("1")) {
            // In *#16*05*1*12## field 2 is the WHERE 05, field 3 the dimension 1 and field 4 the
            // volume 12. The value is not rounded, so a fraction reaches the report.
            if (const auto v = number(f.field(4)))
                out.append({AmpliReport::Volume, *v});
        }
    }
    return out;
}

FrameInterest ampliInterest(const QString& where)
{
    // Names the same two who and WHERE pairs that readAmpli tests, so the two functions have to
    // change together.
    FrameInterest interest = FrameInterest::addressed();
    interest.where(kWho, where).where(kRequestWho, where);
    return interest;
}

QStringList ampliActivityLine(const QString& ServerIp, int A, int PF, const QString& volume)
{
    return {QStringLiteral("SOUND_AMPLIFIER"),
            ServerIp,
            QString(),
            QString(),
            n(A),
            n(PF),
            QStringLiteral("0"),
            volume,
            QStringLiteral("VOL"),
            QString()};
}

QString volumeText(double volume)
{
    return QString::number(volume, 'g', QLocale::FloatingPointShortest);
}

// --- sound source --------------------------------------------------------------

QString sourceWhere(int Canale)
{
    return n(Canale + 100);
}

bool isSourceWhere(const QString& where, int Canale)
{
    // The difference is not rounded, so a WHERE with a fraction matches no source, nor does one
    // that does not start with a number.
    const auto v = number(where);
    return v && *v - 100 == Canale;
}

QString setSourceFrame(int Canale)
{
    return command("3", sourceWhere(Canale));
}

QString changeSourceFrame()
{
    // The WHERE is a fixed 100, not that of a source, which is why no Canale is needed.
    return QStringLiteral("*16*23*100##");
}

QString frequencyRequest(int Canale)
{
    return QStringLiteral("*#16*") + sourceWhere(Canale) + QStringLiteral("*6##");
}

QString stationRequest(int Canale)
{
    return QStringLiteral("*#16*") + sourceWhere(Canale) + QStringLiteral("*7##");
}

QString seekFrame(int Canale, bool up)
{
    return command(up ? "5000" : "5100", sourceWhere(Canale));
}

QString stepFrame(int Canale, bool up)
{
    return command(up ? "5001" : "5101", sourceWhere(Canale));
}

QString saveFrequencyFrame(int Canale, int NumberChannel)
{
    // The # before the dimension makes this a write: source 1 and number 5 give *#16*101*#10*5##.
    // The requests above carry a plain dimension and only ask.
    return QStringLiteral("*#16*") + sourceWhere(Canale) + QStringLiteral("*#10*") +
           n(NumberChannel) + QStringLiteral("##");
}

QString changeStationFrame(int Canale, bool next)
{
    return command(next ? "6001" : "6101", sourceWhere(Canale));
}

QString setStationFrame(int Canale, int Numstation)
{
    return QStringLiteral("*#16*") + sourceWhere(Canale) + QStringLiteral("*#7*") + n(Numstation) +
           QStringLiteral("##");
}

QString tunerOnFrame(int Canale)
{
    return command("101", sourceWhere(Canale));
}

double steppedFrequency(double Freq, bool up)
{
    if (up) {
        const double f = Freq + 0.05;
        // The overshoot is not carried over: 107.98 up makes 108.03 and so 87.5.
        return f > 108 ? 87.5 : f;
    }
    const double f = Freq - 0.05;
    return f < 87.5 ? 108 : f;
}

QString rdsText(const QStringList& codes)
{
    // The codes 128 to 159 of the Western code page; 0 where it has none.
    static const char16_t k80[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QString text;
    for (const QString& c : codes) {
        bool ok = false;
        const int code = c.toInt(&ok);
        if (!ok || code < 1 || code > 255)
            continue;
        // Outside 128 to 159 the code is the Unicode value itself, so 65 gives A. Code 128 is
        // looked up and gives the euro sign; 129 finds 0 and adds nothing.
        const char16_t ch = code >= 0x80 && code < 0xA0 ? k80[code - 0x80] : char16_t(code);
        if (ch != 0)
            text += QChar(ch);
    }
    return text;
}

QVector<SourceReport> readSource(const QVector<BusFrame>& frames, int Canale)
{
    QVector<SourceReport> out;
    for (const BusFrame& f : frames) {
        if (f.who() == kWho && f.fields.size() > 3) {
            const QString what = f.what();
            if (isSourceWhere(f.where(), Canale)) {
                if (isOn(what))
                    out.append(report(SourceReport::On));
                else if (what == QLatin1String("13"))
                    out.append(report(SourceReport::Off));
            }
            // Tested outside the check for the own WHERE, since the last source switched on may be
            // another one. For Canale 1, *16*3*101## gives On and then Active 1, while *16*3*102##
            // gives Active 2 alone. A WHERE of 100 names no source.
            if (isOn(what))
                if (const auto v = number(f.where()); v && *v > 100)
                    if (const auto source = whole(*v - 100))
                        out.append(report(SourceReport::Active, *source));
            continue;
        }
        if (f.who() != kRequestWho || !isSourceWhere(f.field(2), Canale))
            continue;
        const QString dimension = f.field(3);
        if (dimension == QLatin1String("6")) {
            if (f.fields.size() < 5)
                continue;
            const QString band = f.field(4);
            const bool known =
                band.size() == 1 && band[0] >= QLatin1Char('0') && band[0] <= QLatin1Char('3');
            if (known) {
                // *#16*101*6*1*98500## gives Frequency with band 1 and 98.5, then SeekEnd. A known
                // band without a readable frequency gives neither report; a band outside 0 to 3
                // skips this block and gives SeekEnd alone.
                const auto v = f.fields.size() > 5 ? number(f.field(5)) : std::nullopt;
                if (!v)
                    continue;
                SourceReport r = report(SourceReport::Frequency, band.toInt());
                r.frequency = *v / 1000;
                out.append(r);
            }
            out.append(report(SourceReport::SeekEnd));
        } else if (dimension == QLatin1String("7")) {
            if (f.field(4) != QLatin1String("0"))
                continue;
            if (const auto v = whole(f.fields.size() > 5 ? number(f.field(5)) : std::nullopt))
                out.append(report(SourceReport::Station, *v));
        } else if (dimension == QLatin1String("8")) {
            SourceReport r = report(SourceReport::Rds);
            // The codes start at field 4. The report is added even when no code yields a
            // character, so its text can be empty.
            r.text = rdsText(f.fields.mid(4));
            out.append(r);
        }
    }
    return out;
}

} // namespace SoundFrames
