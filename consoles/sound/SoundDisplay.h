#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// What the sound console draws, apart from its windows: the three displays
// of its refresh as a table, the cells of the tuner data grid and the
// frequency text.
namespace SoundDisplay {

// The frequency as the pattern "###.00" gives it: the whole part without
// leading zeros (nothing below 1), always two decimals, rounded, the
// locale's decimal separator and no grouping (98.5 "98.50", 0.5 ".50",
// 1602 "1602.00").
QString frequencyText(double mhz, const QLocale& locale = QLocale());

// The text of a tuner band (0 FM, 1 AM LW, 2 AM MW, 3 AM SW); none outside 0 to 3.
std::optional<QString> bandText(int RadioBand);

// The display a refresh draws.
enum class Kind
{
    NotConfigured, // the gateway's active source is none of the console's
    Tuner,
    OtherSource
};

// Each row of the display table; a std::nullopt leaves that object as it is.
struct Plan
{
    bool clearListSelection = false;     // the source list's current row -1
    std::optional<bool> tunerButtonDown; // object 71's toggle state
    bool slideTunerIn = false;           // the tuner window to its hidden place
    bool show71 = false, show72 = false, show73 = false;
    bool notConfiguredText = false; // object 130: text 1590, else the RDS text
    bool labelEmpty = false;        // object 128: "", else the source's label
    bool showGrid = false;          // object 416 shown and filled, else hidden
};
Plan plan(Kind kind);

// The tuner data grid's column codes.
enum : int
{
    FrequencyCaption = 1020,
    FrequencyValue = 1021,
    ChannelCaption = 1022,
    ChannelValue = 1023,
};

// A cell of the tuner data grid by its column's code; none leaves it as it
// is (another code, or a frequency on a band outside 0 to 3).
std::optional<QString> tunerCell(int columnCode, double Freq, int RadioBand, double Channel,
                                 const QLocale& locale = QLocale());
// The tuner window's frequency label as the refresh writes it: empty while
// no frequency is known.
QString refreshFrequencyLabel(double Freq, const QLocale& locale = QLocale());

} // namespace SoundDisplay
