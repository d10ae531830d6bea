/*
 * Works out what the sound windows show, as texts and display flags, without touching a widget.
 * tunerCell() builds the grid cells from frequencyText() and bandText(), refreshFrequencyLabel()
 * gives the frequency without its band, and plan() turns the kind of source into a set of flags.
 * Nothing is stored between calls.
 */
#include "consoles/sound/SoundDisplay.h"

#include "app/Texts.h"

#include <cmath>

namespace SoundDisplay {

namespace {

enum : int
{
    TextFrequency = 1575,
    TextFM = 1576,
    TextChannel = 1577,
    TextAMLW = 1578,
    TextAMMW = 1579,
    TextAMSW = 1580,
};

} // namespace

// Two decimals with the locale's decimal point, and no leading zero: 0.5 gives ".50" where the
// point is a dot. Infinite or NaN input counts as 0.
QString frequencyText(double mhz, const QLocale& locale)
{
    if (!std::isfinite(mhz))
        mhz = 0;
    // Rounding to whole hundredths before splitting lets the carry reach the integer part: 99.999
    // becomes 10000 and then "100.00".
    const long long cents = std::llround(std::fabs(mhz) * 100.0);
    const long long whole = cents / 100;
    const int fraction = int(cents % 100);
    // A negative value that rounds to zero, such as -0.001, gets no minus sign.
    QString out = mhz < 0 && cents != 0 ? QStringLiteral("-") : QString();
    if (whole > 0)
        out += QString::number(whole);
    out += locale.decimalPoint();
    out += QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    return out;
}

std::optional<QString> bandText(int RadioBand)
{
    // Indexed by RadioBand, so the order of the entries matters.
    static const int texts[] = {TextFM, TextAMLW, TextAMMW, TextAMSW};
    if (RadioBand < 0 || RadioBand > 3)
        return std::nullopt;
    return GetResString(texts[RadioBand]);
}

// Each case sets only the flags that differ; the others keep the defaults of Plan.
Plan plan(Kind kind)
{
    Plan p;
    switch (kind) {
    case Kind::NotConfigured:
        p.clearListSelection = true;
        p.tunerButtonDown = false;
        p.slideTunerIn = true;
        p.notConfiguredText = true;
        p.labelEmpty = true;
        break;
    case Kind::Tuner:
        p.show71 = p.show72 = p.show73 = true;
        p.showGrid = true;
        break;
    case Kind::OtherSource:
        p.tunerButtonDown = false;
        p.slideTunerIn = true;
        p.show72 = true;
        break;
    }
    return p;
}

// An empty string and nullopt differ: empty means a known cell with no value to show, nullopt an
// unknown column code or, for a positive frequency, an unknown band.
std::optional<QString> tunerCell(int columnCode, double Freq, int RadioBand, double Channel,
                                 const QLocale& locale)
{
    switch (columnCode) {
    case FrequencyCaption:
        return GetResString(TextFrequency);
    case ChannelCaption:
        return GetResString(TextChannel);
    case FrequencyValue: {
        // Written as a negated comparison so that NaN is caught as well as zero and negative
        // values.
        if (!(Freq > 0))
            return QString();
        const std::optional<QString> band = bandText(RadioBand);
        if (!band)
            return std::nullopt;
        return frequencyText(Freq, locale) + QLatin1Char(' ') + *band;
    }
    case ChannelValue:
        return Channel > 0 ? QString::number(std::llround(Channel)) : QString();
    default:
        return std::nullopt;
    }
}

QString refreshFrequencyLabel(double Freq, const QLocale& locale)
{
    return Freq > 0 ? frequencyText(Freq, locale) : QString();
}

} // namespace SoundDisplay
