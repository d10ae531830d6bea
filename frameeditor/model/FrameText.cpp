/*
 * Parses and formats the text pieces of bus frames with free functions that keep no state. Numbers
 * are read in two ways: toInt32 wants the whole text to be a number, while the leading functions
 * take what they can from the start and ignore the rest. strToPunto builds on toInt32,
 * leadingRounded on leadingNumber and fields on stripClosings.
 */
#include "frameeditor/model/FrameText.h"

#include <cmath>
#include <limits>

namespace FrameText {

namespace {

// ASCII digits only. QChar::isDigit also accepts other scripts' digits, for which subtracting '0'
// would give a wrong value.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - '0';
    const char16_t u = c.toLower().unicode();
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

std::optional<qint32> toInt32(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - '0');
        // The bound is one above the maximum because the sign is applied later: "-2147483648" must
        // get through here, and the check after the loop then refuses the same digits without the
        // minus. Testing at each digit also keeps the 64-bit sum from overflowing on long texts.
        if (value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

double leadingNumber(QStringView text, bool* found)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    qsizetype start = 0;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype mantissaDigits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    // Digits on both sides of the point count together, so ".5" is a number while "." and "-" are
    // not.
    if (mantissaDigits == 0) {
        if (found)
            *found = false;
        return 0.0;
    }
    qsizetype end = i;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        // An exponent belongs to the number only when a digit follows: "2e3" gives 2000, but "2e+"
        // stops after the 2.
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    if (found)
        *found = true;
    return text.mid(start, end - start).toString().toDouble();
}

std::optional<qint32> leadingRounded(QStringView text)
{
    const double v = leadingNumber(text);
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v); // the default rounding mode: halves to even
    // The range is tested before the cast, since casting a double that does not fit is undefined.
    if (r < double(std::numeric_limits<qint32>::min()) ||
        r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(r);
}

qint32 leadingDigits(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Held at the maximum, the value exceeds it again with each further digit and is cut back,
        // so the sum cannot overflow.
        if (value > std::numeric_limits<qint32>::max())
            value = std::numeric_limits<qint32>::max();
    }
    return qint32(negative ? -value : value);
}

QString puntoToStr(qint32 code)
{
    // 81 gives 5 and 1, "51"; 92 gives 5 and 12, "0512"; 165 gives 10 and 5, "1005". The padding
    // keeps the two parts at the places where strToPunto cuts them.
    const qint32 a = code / 16;
    const qint32 pl = code % 16;
    if (a >= 10)
        return digits(a, 2) + digits(pl, 2);
    if (pl >= 10)
        return digits(a, 2) + QString::number(pl);
    return QString::number(a) + QString::number(pl);
}

std::optional<qint32> strToPunto(QStringView text)
{
    if (text.size() == 2) {
        qint32 value = 0;
        for (QChar c : text) {
            const int h = hexValue(c);
            if (h < 0)
                break;
            value = value * 16 + h;
        }
        return value;
    }
    const std::optional<qint32> a = toInt32(text.mid(0, 2));
    const std::optional<qint32> pl = toInt32(text.mid(2, 2));
    if (!a || !pl || *a < 0 || *pl < 0)
        return std::nullopt;
    bool ok = false;
    const qint64 joined = (QString::number(*a, 16) + QString::number(*pl, 16)).toLongLong(&ok, 16);
    if (!ok || joined > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(joined);
}

QString stripClosings(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("##"), QString());
    return s;
}

QStringList fields(const QString& text)
{
    const QString s = stripClosings(text);
    // Splitting an empty string would give one empty field, so a text of nothing but "##" needs
    // this exit too.
    if (s.isEmpty())
        return {};
    return s.split(QLatin1Char('*'));
}

int closingCount(const QString& text)
{
    return int(text.count(QStringLiteral("##")));
}

QString formatOpenMultiLine(const QString& text)
{
    int hits = 0;
    qsizetype from = 1;
    while (hits < 2) {
        const qsizetype at = text.indexOf(QStringLiteral("##"), from);
        if (at < 0)
            break;
        ++hits;
        // Moving on by one lets hits overlap, unlike closingCount: "a###" has two hits here but
        // one closing there.
        from = at + 1;
    }
    if (hits < 2)
        return text;
    QString s = text;
    s.replace(QStringLiteral("##"), QStringLiteral("##\r\n"));
    return s;
}

QString cleanTyped(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QString());
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

QString digits(qint64 value, int width)
{
    // The sign is put on after padding and does not count towards the width: -5 at width 2 gives
    // "-05".
    QString s = QString::number(value < 0 ? -value : value);
    while (s.size() < width)
        s.prepend(QLatin1Char('0'));
    return value < 0 ? s.prepend(QLatin1Char('-')) : s;
}

} // namespace FrameText
