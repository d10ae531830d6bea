/*
 * Reads the number at the start of a text, and whether there was one.
 */
#include "platform/TextNumber.h"

#include <gtest/gtest.h>

TEST(TextNumber, LeadingNumberOfTexts)
{
    // &HFFFF is taken as a signed 16-bit value, hence -1. In "2e" the exponent has no digits, so
    // only the 2 counts.
    struct Case { const char* text; double want; bool ok; } cases[] = {
        {"12abc", 12, true}, {" -3.5x", -3.5, true}, {"abc", 0, false}, {"", 0, false},
        {"&H1F", 31, true}, {"&HFFFF", -1, true}, {"1e3", 1000, true}, {"2e", 2, true},
        {"3,5", 3, true}, {"+7", 7, true}};
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_DOUBLE_EQ(TextNumber::leadingNumber(c.text, &ok), c.want) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    EXPECT_DOUBLE_EQ(TextNumber::valDot("3,5"), 3.5);
    EXPECT_DOUBLE_EQ(TextNumber::valDot("x"), 0);
    // Too large a value stops at the greatest 32-bit integer.
    EXPECT_EQ(TextNumber::leadingInt("99999999999"), 2147483647);
}
