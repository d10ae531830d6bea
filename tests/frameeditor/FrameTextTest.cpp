/*
 * Pins down how the FrameText helpers turn text into numbers, point addresses and frame parts. The
 * strict reader refuses a text that holds more than the number, the leading readers take what they
 * can from the front, and the address pair converts between point codes and digit texts. No state
 * passes from one test to another.
 */
#include "frameeditor/model/FrameText.h"

#include <gtest/gtest.h>

using namespace FrameText;

TEST(FrameText, WholeNumbers)
{
    const struct
    {
        const char* text;
        // Empty means refused: a space on either side, a lone sign, a trailing character or a
        // value beyond 32 bits.
        std::optional<qint32> value;
    } cases[] = {{"0", 0},           {"17", 17},
                 {"-5", -5},         {"+5", 5},
                 {"007", 7},         {"", {}},
                 {"-", {}},          {" 5", {}},
                 {"5 ", {}},         {"1#", {}},
                 {"x", {}},          {"2147483647", 2147483647},
                 {"2147483648", {}}, {"-2147483648", -2147483647 - 1},
                 {"99999999999", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(toInt32(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(FrameText, LeadingNumbers)
{
    EXPECT_EQ(leadingRounded(u"90.5"), 90); // halves to even
    EXPECT_EQ(leadingRounded(u"91.5"), 92);
    EXPECT_EQ(leadingRounded(u"75"), 75);
    EXPECT_EQ(leadingRounded(u"-5x"), -5);
    EXPECT_EQ(leadingRounded(u"2e2"), 200);
    EXPECT_EQ(leadingRounded(u"x"), 0);
    EXPECT_EQ(leadingRounded(u""), 0);
    // A number too large for 32 bits gives no value here, while leadingDigits stops at the largest
    // one.
    EXPECT_EQ(leadingRounded(u"1e20"), std::nullopt);
    EXPECT_EQ(leadingDigits(u"05"), 5);
    EXPECT_EQ(leadingDigits(u"7x"), 7);
    EXPECT_EQ(leadingDigits(u"-1"), -1);
    EXPECT_EQ(leadingDigits(u"x"), 0);
    EXPECT_EQ(leadingDigits(u""), 0);
    EXPECT_EQ(leadingDigits(u"99999999999"), 2147483647);
}

TEST(FrameText, PointAddresses)
{
    // A code is 16 times the first part plus the second. Two digits do while the second part is
    // below 10, else four: 21 = 1*16+5 is "15", 26 = 1*16+10 is "0110".
    const struct
    {
        qint32 code;
        const char* text;
    } pairs[] = {{1, "01"},  {16, "10"},   {21, "15"},    {12, "0012"},  {26, "0110"},
                 {81, "51"}, {92, "0512"}, {161, "1001"}, {165, "1005"}, {175, "1015"}};
    for (const auto& p : pairs) {
        EXPECT_EQ(puntoToStr(p.code), QLatin1String(p.text)) << p.code;
        EXPECT_EQ(strToPunto(QString::fromLatin1(p.text)), p.code) << p.text;
    }
    // Every code of the point lists comes back from its address text.
    for (qint32 c = 1; c <= 175; ++c)
        EXPECT_EQ(strToPunto(puntoToStr(c)), c) << c;
}

TEST(FrameText, PointReadingQuirks)
{
    // Two characters are read as hex digits ("1A" is 26), three or four as decimal parts ("105" is
    // 10*16+5 = 165). Different texts can therefore share a code: "0016" and "10" both give 16.
    const struct
    {
        const char* text;
        std::optional<qint32> code;
    } cases[] = {{"21", 33},   {"1A", 26},    {"zz", 0},    {"1z", 1},     {"105", 165},
                 {"0016", 16}, {"1600", 256}, {"0112", 28}, {"1100", 176}, {"", {}},
                 {"5", {}},    {"x12", {}},   {"12x4", {}}, {"-112", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(strToPunto(QString::fromLatin1(c.text)), c.code) << c.text;
}

TEST(FrameText, FieldsAndDisplay)
{
    EXPECT_EQ(fields("*1*1*12##"), (QStringList{"", "1", "1", "12"}));
    EXPECT_EQ(fields("*#1*12*#1*150*0##"), (QStringList{"", "#1", "12", "#1", "150", "0"}));
    EXPECT_EQ(fields("##"), QStringList());
    EXPECT_EQ(fields(""), QStringList());
    EXPECT_EQ(stripClosings("*1*1*1###"), "*1*1*1#");
    EXPECT_EQ(formatOpenMultiLine("*1*1*11##"), "*1*1*11##");
    // Line breaks come only when each of several frames is closed, and then the last one gets one
    // too.
    EXPECT_EQ(formatOpenMultiLine("*1*1*11##*1*0*11##"), "*1*1*11##\r\n*1*0*11##\r\n");
    EXPECT_EQ(formatOpenMultiLine("*1*1*11##*1*0*11"), "*1*1*11##*1*0*11");
    EXPECT_EQ(cleanTyped("  *1*1*0##\r\n*2*1*0##\n "), "*1*1*0##*2*1*0##");
    EXPECT_EQ(cleanTyped("\t*1##"), "\t*1##");
    EXPECT_EQ(closingCount("*1*1*11##*1*0*11##"), 2);
}
