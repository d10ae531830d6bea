// The amplifier's and the sound source's frames, what they read from the
// bus, and the amplifier's layout, as tables.
#include "widgets/sound/SoundFrames.h"
#include "widgets/sound/AmpliLayout.h"

#include "tests/widgets/QtPrinters.h"

#include <gtest/gtest.h>

using namespace SoundFrames;

namespace {

// Flattens what readAmpli returns into one comma-separated line, in the order of the frames, so a
// table row can state it as plain text. An empty string means that the text gave no report.
QString ampliReports(const QString& text, const QString& where)
{
    QStringList out;
    for (const AmpliReport& r : readAmpli(BusFrames::split(text), where)) {
        switch (r.kind) {
        case AmpliReport::On:
            out << "on";
            break;
        case AmpliReport::Off:
            out << "off";
            break;
        // volumeText keeps a fraction and adds none to a whole number, so the tables can tell "vol
        // 12.5" from "vol 12".
        case AmpliReport::Volume:
            out << "vol " + volumeText(r.volume);
            break;
        }
    }
    return out.join(", ");
}

// The same flattening for a source. Each kind prints just the fields it uses: number is the active
// source, the band or the station, depending on the kind.
QString sourceReports(const QString& text, int Canale)
{
    QStringList out;
    for (const SourceReport& r : readSource(BusFrames::split(text), Canale)) {
        switch (r.kind) {
        case SourceReport::On:
            out << "on";
            break;
        case SourceReport::Off:
            out << "off";
            break;
        case SourceReport::Active:
            out << "active " + QString::number(r.number);
            break;
        // QString::number writes a double with up to six significant digits and no trailing zeros,
        // which gives "101.5" and "9.65" in the table.
        case SourceReport::Frequency:
            out << "freq " + QString::number(r.frequency) + " band " + QString::number(r.number);
            break;
        case SourceReport::SeekEnd:
            out << "seek end";
            break;
        case SourceReport::Station:
            out << "station " + QString::number(r.number);
            break;
        case SourceReport::Rds:
            out << "rds '" + r.text + "'";
            break;
        }
    }
    return out.join(", ");
}

} // namespace

TEST(SoundFrames, AmplifierFrames)
{
    // The address is the two numbers written one after the other as text, so 0 and 5 give "05"
    // with its leading zero, and 1 and 12 give "112".
    struct Case
    {
        int A, PF;
        const char* where;
    } wheres[] = {{1, 5, "15"}, {0, 5, "05"}, {1, 12, "112"}, {0, 0, "00"}, {10, 0, "100"}};
    for (const Case& c : wheres)
        EXPECT_EQ(ampliWhere(c.A, c.PF), c.where) << c.A << " " << c.PF;

    // A click switches off whatever is not off (unknown and damage too).
    EXPECT_EQ(onOffFrame(0, "15"), "*16*3*15##");
    for (int status : {1, 2, 3})
        EXPECT_EQ(onOffFrame(status, "15"), "*16*13*15##") << status;
    EXPECT_EQ(volumeFrame("05", 12), "*#16*05*#1*12##");
    EXPECT_EQ(ampliRequests("05"), (QStringList{"*#16*05*5##", "*#16*05*1##"}));
    EXPECT_EQ(requestTag(6, 2), "DIFF,6,2");
}

TEST(SoundFrames, AVolumeStepStaysAWholeNumberInsideTheRange)
{
    // Direction 1 goes up and 2 goes down; others give no step. The shown volume is rounded before
    // the step: 12.5 becomes 13 and then 14, while 12.4 becomes 12 and then 11. A result outside 0
    // to 31 gives no value, so 30.6 cannot go up (31, then 32).
    struct Case
    {
        double shown;
        int direction;
        std::optional<int> expected;
    } cases[] = {
        {10, 1, 11},   {10, 2, 9},    {30, 1, 31},           {31, 1, {}}, {0, 2, {}},
        {1, 2, 0},     {12.5, 1, 14}, {12.4, 2, 11},         {10, 0, {}}, {10, 3, {}},
        {30.6, 1, {}}, {-0.4, 1, 1},  {std::nan(""), 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(steppedVolume(c.shown, c.direction), c.expected) << c.shown << " " << c.direction;
}

TEST(SoundFrames, WhatTheAmplifierReads)
{
    // The text may hold several frames. Each is matched against where on its own, and one that
    // does not fit is passed over without stopping the rest.
    struct Case
    {
        const char* text;
        const char* where;
        const char* reports;
    } cases[] = {
        {"*16*3*15##", "15", "on"},
        {"*16*13*15##", "15", "off"},
        {"*16*0*15##", "15", ""}, // only 3 and 13 switch the amplifier
        {"*16*3*5##", "05", ""},  // WHEREs compare as text
        {"*16*3*05##*#16*05*1*12##", "05", "on, vol 12"},
        {"*#16*05*1*12.5##", "05", "vol 12.5"},
        {"*#16*05*1*40##", "05", "vol 40"}, // the widget's bar refuses it
        {"*#16*05*1*abc##", "05", ""},      // not a number: passed over
        {"*#16*05*1##", "05", ""},          // too few fields
        {"*#16*05*5*12##", "05", ""},       // another dimension
        {"*#16*15*1*12##", "05", ""},
        {"*1*1*15##*16*13*15", "15", ""}, // another family; a cut-off frame
    };
    for (const Case& c : cases)
        EXPECT_EQ(ampliReports(c.text, c.where), c.reports) << c.text;

    // The activity line has A and PF as separate fields, not joined as in a frame. The comparison
    // covers the empty fields too, so the position of each value counts.
    EXPECT_EQ(ampliActivityLine("10.0.0.1", 0, 5, "12"),
              (QStringList{"SOUND_AMPLIFIER", "10.0.0.1", "", "", "0", "5", "0", "12", "VOL", ""}));
}

TEST(SoundFrames, SourceFrames)
{
    EXPECT_EQ(sourceWhere(1), "101");
    EXPECT_EQ(sourceWhere(12), "112");
    // A source's address is compared as a number with 100 plus the channel, unlike an amplifier's,
    // which is compared as text. So "0101" and "101.0" both match channel 1.
    for (const char* w : {"101", "0101", "101.0"})
        EXPECT_TRUE(isSourceWhere(w, 1)) << w;
    for (const char* w : {"100", "102", "1", "", "abc"})
        EXPECT_FALSE(isSourceWhere(w, 1)) << w;
    EXPECT_TRUE(isSourceWhere("100", 0));

    // The flag true means upwards. In the seek, step and station frames the downward code is the
    // upward one plus 100, as with 5001 and 5101. changeSourceFrame takes no channel and goes to
    // address 100.
    const struct
    {
        QString frame;
        const char* expected;
    } frames[] = {
        {setSourceFrame(3), "*16*3*103##"},
        {changeSourceFrame(), "*16*23*100##"},
        {frequencyRequest(3), "*#16*103*6##"},
        {stationRequest(3), "*#16*103*7##"},
        {seekFrame(3, true), "*16*5000*103##"},
        {seekFrame(3, false), "*16*5100*103##"},
        {stepFrame(3, true), "*16*5001*103##"},
        {stepFrame(3, false), "*16*5101*103##"},
        {saveFrequencyFrame(3, 4), "*#16*103*#10*4##"},
        {changeStationFrame(3, true), "*16*6001*103##"},
        {changeStationFrame(3, false), "*16*6101*103##"},
        {setStationFrame(3, 7), "*#16*103*#7*7##"},
        {tunerOnFrame(3), "*16*101*103##"},
    };
    for (const auto& f : frames)
        EXPECT_EQ(f.frame, f.expected);
}

// A step is 0.05, and a result beyond either end lands on the opposite end: 107.98 would become
// 108.03 and gives 87.5, 87.52 would become 87.47 and gives 108. The results are compared with a
// tolerance because 0.05 has no exact binary form.
TEST(SoundFrames, TheTunerStepGoesRoundTheBand)
{
    EXPECT_DOUBLE_EQ(steppedFrequency(100, true), 100.05);
    EXPECT_DOUBLE_EQ(steppedFrequency(100, false), 99.95);
    EXPECT_DOUBLE_EQ(steppedFrequency(107.98, true), 87.5);
    EXPECT_DOUBLE_EQ(steppedFrequency(108, true), 87.5);
    EXPECT_DOUBLE_EQ(steppedFrequency(0, false), 108); // nothing reported yet
    EXPECT_DOUBLE_EQ(steppedFrequency(87.52, false), 108);
}

TEST(SoundFrames, WhatTheSourceReads)
{
    // The frequency is divided by 1000, so 101500 reads as 101.5. A station is rounded, 5.5 to 6,
    // and needs a 0 in the field before it. Radio text is built from character codes; fields that
    // are no number, 0 or above 255 are skipped, so 65, x, 300, 0, 66 gives AB.
    struct Case
    {
        const char* text;
        int Canale;
        const char* reports;
    } cases[] = {
        {"*16*3*103##", 3, "on, active 3"},
        {"*16*0*0103##", 3, "on, active 3"},
        {"*16*13*103##", 3, "off"},
        {"*16*3*104##", 3, "active 4"}, // another source of the gateway
        {"*16*13*104##", 3, ""},
        {"*16*3*100##", 0, "on"}, // source 0 is switched, but 100 is no active source
        {"*16*3*15##", 3, ""},    // an amplifier
        {"*#16*103*6*0*101500##", 3, "freq 101.5 band 0, seek end"},
        {"*#16*103*6*3*9650##", 3, "freq 9.65 band 3, seek end"},
        {"*#16*103*6*4*101500##", 3, "seek end"}, // an unknown band changes nothing else
        {"*#16*103*6*0##", 3, ""},                // the frequency is missing
        {"*#16*103*6*0*x##", 3, ""},
        {"*#16*103*7*0*5##", 3, "station 5"},
        {"*#16*103*7*0*5.5##", 3, "station 6"},
        {"*#16*103*7*1*5##", 3, ""},
        {"*#16*103*8*65*66*67##", 3, "rds 'ABC'"},
        {"*#16*103*8*65*x*300*0*66##", 3, "rds 'AB'"},
        {"*#16*103*8*128*233##", 3, "rds '€é'"},
        {"*#16*104*8*65##", 3, ""},
        {"*#16*103*9*1##", 3, ""},
    };
    // QString reads the expected text as UTF-8, so the row with the euro sign depends on this
    // source staying in that encoding.
    for (const Case& c : cases)
        EXPECT_EQ(sourceReports(c.text, c.Canale), QString(c.reports)) << c.text;
}

TEST(AmpliLayout, EverySize)
{
    // With free false, unit is the picture's size: each button is half as wide and the bar a third
    // as high, so 600 by 600 gives a widget of 300 + 600 + 300 by 600 + 200. With free true, unit
    // is the whole widget: the buttons take a quarter of the width each, and the bar the lowest
    // third, 450 of 1350.
    struct Case
    {
        QSizeF unit;
        bool free;
        QRectF minus, plus, bar, picture;
        QSizeF widget;
    } cases[] = {
        // Small: 40 pixels of picture between two buttons of 20, bar a third high.
        {{600, 600},
         false,
         {0, 0, 300, 600},
         {900, 0, 300, 600},
         {0, 600, 1200, 200},
         {300, 0, 600, 600},
         {1200, 800}},
        {{900, 900},
         false,
         {0, 0, 450, 900},
         {1350, 0, 450, 900},
         {0, 900, 1800, 300},
         {450, 0, 900, 900},
         {1800, 1200}},
        {{1200, 1200},
         false,
         {0, 0, 600, 1200},
         {1800, 0, 600, 1200},
         {0, 1200, 2400, 400},
         {600, 0, 1200, 1200},
         {2400, 1600}},
        // Free: 120 by 90 pixels keeps its size.
        {{1800, 1350},
         true,
         {0, 0, 450, 900},
         {1350, 0, 450, 900},
         {0, 900, 1800, 450},
         {450, 0, 900, 900},
         {1800, 1350}},
    };
    for (const Case& c : cases) {
        // QRectF and QSizeF compare with a small tolerance, so thirds and halves computed in
        // floating point do not need to match bit for bit.
        const AmpliLayout l = AmpliLayout::compute(c.unit, c.free);
        EXPECT_EQ(l.minus, c.minus) << c.unit.width();
        EXPECT_EQ(l.plus, c.plus) << c.unit.width();
        EXPECT_EQ(l.bar, c.bar) << c.unit.width();
        EXPECT_EQ(l.picture, c.picture) << c.unit.width();
        EXPECT_EQ(l.widget, c.widget) << c.unit.width();
    }
}
