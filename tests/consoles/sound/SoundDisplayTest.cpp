// The sound console's display without a window: the frequency text, the
// three displays of the refresh and the cells of the tuner data grid.
#include "consoles/sound/SoundDisplay.h"
#include "tests/common/TestEnv.h"

namespace SD = SoundDisplay;

// Each test starts with the home of TestHome, then the program core and the English pack, because
// the header cells below are compared with English words.
class SoundDisplayTest : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
        loadEnglishPack();
    }
};

// Two decimals, rounded: 0.004 gives ".00", 0.005 gives ".01" and 99.999 carries over to "100.00".
// Only a lone zero before the separator goes, so 0.5 is ".50" while 108 stays "108.00".
TEST_F(SoundDisplayTest, FrequencyTextDropsTheLeadingZeroAndUsesTheLocalesSeparator)
{
    const QLocale c = QLocale::c(), german(QLocale::German, QLocale::Germany);
    const struct
    {
        double mhz;
        const char* text;
    } cases[] = {
        {98.5, "98.50"},    {0.5, ".50"},       {1602, "1602.00"},       {0, ".00"},
        {87.5, "87.50"},    {108, "108.00"},    {0.004, ".00"},          {0.005, ".01"},
        {99.999, "100.00"}, {101.45, "101.45"}, {12345.678, "12345.68"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(SD::frequencyText(k.mhz, c), QLatin1String(k.text)) << k.mhz;
        // Swapping the dot for a comma is enough for the German text, since no expected text has a
        // thousands separator, not even 12345.678.
        EXPECT_EQ(SD::frequencyText(k.mhz, german), QString::fromLatin1(k.text).replace('.', ','))
            << k.mhz;
    }
}

TEST_F(SoundDisplayTest, TheThreeDisplaysOfTheRefresh)
{
    using K = SD::Kind;
    const struct
    {
        K kind;
        bool clear;
        // Empty means that the plan holds no state for the button, which is not the same as false
        // (button up).
        std::optional<bool> button71;
        bool slideIn, s71, s72, s73, notConfigured, emptyLabel, grid;
    } rows[] = {
        {K::NotConfigured, true, false, true, false, false, false, true, true, false},
        {K::Tuner, false, std::nullopt, false, true, true, true, false, false, true},
        {K::OtherSource, false, false, true, false, true, false, false, false, false},
    };
    for (const auto& r : rows) {
        const SD::Plan p = SD::plan(r.kind);
        // The kind as a number names the failing row in the messages.
        const int k = int(r.kind);
        EXPECT_EQ(p.clearListSelection, r.clear) << k;
        EXPECT_EQ(p.tunerButtonDown, r.button71) << k;
        EXPECT_EQ(p.slideTunerIn, r.slideIn) << k;
        EXPECT_EQ(p.show71, r.s71) << k;
        EXPECT_EQ(p.show72, r.s72) << k;
        EXPECT_EQ(p.show73, r.s73) << k;
        EXPECT_EQ(p.notConfiguredText, r.notConfigured) << k;
        EXPECT_EQ(p.labelEmpty, r.emptyLabel) << k;
        EXPECT_EQ(p.showGrid, r.grid) << k;
    }
}

TEST_F(SoundDisplayTest, TunerGridCellsByColumnCode)
{
    const QLocale c = QLocale::c();
    const struct
    {
        int code;
        double freq;
        int band;
        double channel;
        // No value and an empty text are different results. The frequency is tested before the
        // band: 98.5 with band 4 gives no value, but -3 with the same band gives an empty text.
        std::optional<QString> cell;
    } cases[] = {
        {1020, 0, 0, 0, QStringLiteral("Frequency")},
        {1022, 0, 0, 0, QStringLiteral("Channel")},
        {1021, 98.5, 0, 0, QStringLiteral("98.50 FM")},
        {1021, 0.153, 1, 0, QStringLiteral(".15 AM LW")},
        {1021, 1602, 2, 0, QStringLiteral("1602.00 AM MW")},
        {1021, 9.41, 3, 0, QStringLiteral("9.41 AM SW")},
        {1021, 98.5, 4, 0, std::nullopt}, // a band outside 0 to 3 leaves the cell
        {1021, 98.5, -1, 0, std::nullopt},
        {1021, 0, 0, 0, QString()},
        {1021, -3, 4, 0, QString()},
        {1023, 0, 0, 3, QStringLiteral("3")},
        {1023, 0, 0, 0, QString()},
        {1024, 98.5, 0, 3, std::nullopt},
        {0, 98.5, 0, 3, std::nullopt},
    };
    for (const auto& k : cases)
        EXPECT_EQ(SD::tunerCell(k.code, k.freq, k.band, k.channel, c), k.cell)
            << k.code << " " << k.freq << " " << k.band;
    EXPECT_EQ(SD::refreshFrequencyLabel(98.5, c), QStringLiteral("98.50"));
    // Zero empties the label, where frequencyText alone would give ".00".
    EXPECT_EQ(SD::refreshFrequencyLabel(0, c), QString());
}
