/*
 * Scans a number off the front of a text and ignores whatever follows it. leadingNumber() does the
 * scanning, with one branch for the & forms and one for decimals; valDot() and leadingInt()
 * prepare its input or limit its result. Failure is told only through ok, since the value 0 may
 * also be a number that was read.
 */
#include "platform/TextNumber.h"

#include <cmath>

namespace TextNumber {

double leadingNumber(const QString& text, bool* ok)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    // Hexadecimal and octal forms of the old basic: &H1F, &O17.
    if (i + 1 < n && text[i] == QLatin1Char('&')) {
        const QChar kind = text[i + 1].toUpper();
        // Any other letter after the & gives base 0 and falls through to the decimal scan, which
        // finds no digit at the & and fails.
        const int base = kind == QLatin1Char('H') ? 16 : (kind == QLatin1Char('O') ? 8 : 0);
        if (base) {
            qint64 v = 0;
            int j = i + 2, digits = 0;
            for (; j < n && digits < 16; ++j, ++digits) {
                const int d = text[j].isDigit() ? text[j].digitValue()
                              : (base == 16 && text[j].toUpper() >= QLatin1Char('A') &&
                                 text[j].toUpper() <= QLatin1Char('F'))
                                  ? text[j].toUpper().unicode() - 'A' + 10
                                  : -1;
                if (d < 0 || d >= base)
                    break;
                v = v * base + d;
            }
            if (ok)
                *ok = digits > 0;
            // 16-bit and 32-bit hex literals are signed in that language.
            if (digits <= 4 && v > 0x7FFF)
                v -= 0x10000;
            else if (digits > 4 && digits <= 8 && v > 0x7FFFFFFF)
                v -= 0x100000000LL;
            // The count of digits picks the width, leading zeros included: &HFFFF gives 65535 -
            // 65536 = -1, while &H0FFFF has five digits and stays 65535.
            return double(v);
        }
    }
    int start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    // Counts the digits on both sides of the point, so ".5" and "5." are numbers while "." and "-"
    // are not.
    int digits = 0;
    while (i < n && text[i].isDigit()) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit()) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        if (ok)
            *ok = false;
        return 0;
    }
    // Exponent only when digits follow it.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        // j looks ahead and i moves only when a digit is found: "2e3x" ends after the 3, "2em"
        // after the 2.
        int j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (j < n && text[j].isDigit()) {
            while (j < n && text[j].isDigit())
                ++j;
            i = j;
        }
    }
    // Plain whole numbers (most of what stores and projects hold) are read
    // here: exactly what the conversion below gives them, without a copy.
    if (i - start <= 16) {
        const bool negative = text[start] == QLatin1Char('-');
        int j = start + (negative || text[start] == QLatin1Char('+') ? 1 : 0);
        qint64 whole = 0;
        for (; j < i && text[j] >= QLatin1Char('0') && text[j] <= QLatin1Char('9'); ++j)
            whole = whole * 10 + (text[j].unicode() - '0');
        if (j == i && j - start - (negative || text[start] == QLatin1Char('+') ? 1 : 0) <= 15) {
            if (ok)
                *ok = true;
            // Negated as a double, so that "-0" keeps its sign.
            return negative ? -double(whole) : double(whole);
        }
    }
    bool good = false;
    const double v = text.mid(start, i - start).toDouble(&good);
    if (ok)
        *ok = good && std::isfinite(v);
    // A number too large for a double, such as "1e999", gives 0 with ok false.
    return good && std::isfinite(v) ? v : 0;
}

double valDot(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return leadingNumber(t);
}

int leadingInt(const QString& text, int def)
{
    bool ok = false;
    const double d = leadingNumber(text, &ok);
    if (!ok)
        return def;
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    if (d >= 2147483647.0)
        return 2147483647;
    if (d <= -2147483648.0)
        return -2147483647 - 1;
    return int(d);
}

} // namespace TextNumber
