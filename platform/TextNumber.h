#pragma once

#include <QString>

// Reading numbers out of texts the way the old programs did.
namespace TextNumber {

// The numeric value of the leading number of a text ("12abc" -> 12,
// " -3.5x" -> -3.5, "&H1F" -> 31, "abc" -> 0 with ok false). Accepts "." as
// the decimal point only.
double leadingNumber(const QString& text, bool* ok = nullptr);

// ValDot: the leading number after every "," became "."; never fails.
double valDot(const QString& text);

// Integer helper: leadingNumber truncated towards zero and clamped to 32 bits.
int leadingInt(const QString& text, int def = 0);

} // namespace TextNumber
