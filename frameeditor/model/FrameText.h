#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Reading and writing the pieces of bus frames as the frame command editor
// and its decoders need them. Nothing here throws: a text that cannot be
// read gives an empty optional, and the caller skips its step.
namespace FrameText {

// A whole number: an optional sign and decimal digits, nothing else (no
// blanks); empty when the text is no such number or leaves 32 bits.
std::optional<qint32> toInt32(QStringView text);

// The number at the start of a text: an optional sign, digits, a fraction
// and an exponent ("90.5x" gives 90.5). found tells whether there was one;
// without one the value is 0.
double leadingNumber(QStringView text, bool* found = nullptr);

// The leading number rounded to a whole number with halves to even; 0 when
// there is none; empty when the value does not fit 32 bits.
std::optional<qint32> leadingRounded(QStringView text);

// The whole number made of an optional sign and the digits at the start of
// a text ("05" 5, "7x" 7, "-1" -1, "x" 0), held to the 32-bit range.
qint32 leadingDigits(QStringView text);

// The address text of a light point code: A = code / 16, PL = code % 16;
// A of 10 or more gives A and PL with two digits each, else PL of 10 or
// more gives A with two digits and PL, else one digit each.
QString puntoToStr(qint32 code);

// The light point code of an address text. Two characters are read as a
// hexadecimal number as far as they are hexadecimal digits ("51" 81, "1A"
// 26, "zz" 0). Any other text: characters 1-2 and 3-4 are each read as a
// decimal number, written in hexadecimal, joined and read back as one
// hexadecimal number ("0512" 92, "1005" 165, "105" 165). Empty when a part
// is no whole number (a text of one character included), negative, or the
// result leaves 32 bits.
std::optional<qint32> strToPunto(QStringView text);

// The text with every "##" removed, left to right ("###" leaves "#").
QString stripClosings(const QString& text);

// The field list of a frame text: every "##" removed, split at every "*"
// with empty pieces kept; an empty text gives no field.
QStringList fields(const QString& text);

// How many "##" a text holds, counted without overlap from the left.
int closingCount(const QString& text);

// The display form of a frame text: with two or more "##" (searched from
// the second character on, each search one character after the last hit)
// every "##" is followed by CR LF; otherwise the text is unchanged.
QString formatOpenMultiLine(const QString& text);

// The text with every CR LF, then every CR, then every LF removed, and the
// spaces (U+0020 only) at both ends trimmed.
QString cleanTyped(const QString& text);

// A number with at least the given number of digits ("5" -> "05").
QString digits(qint64 value, int width);

} // namespace FrameText
