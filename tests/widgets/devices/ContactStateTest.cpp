#include "widgets/devices/ContactState.h"

#include <gtest/gtest.h>

using namespace ContactState;

namespace {

FrameReading readText(const char* text, int NumContact)
{
    const QVector<BusFrame> frames = BusFrames::split(QString::fromLatin1(text));
    return frames.isEmpty() ? FrameReading{} : read(frames.first(), where(NumContact));
}

} // namespace

TEST(ContactState, StateFramesOfOneContact)
{
    struct Case
    {
        const char* text;
        int contact;
        Reading state;
        bool alarm;
    } cases[] = {
        {"*25*31#1*37##", 7, Reading::On, true},
        {"*25*32#1*37##", 7, Reading::Off, true},
        {"*25*31*37##", 7, Reading::On, false},
        {"*25*31#0*37##", 7, Reading::On, false},
        {"*25*32#2*37##", 7, Reading::Off, false},
        {"*25*31#1.0*37##", 7, Reading::On, true},
        {"*25*311*37##", 7, Reading::On, false},
        {"*25*33*37##", 7, Reading::None, false},
        {"*25*31#1*312##", 12, Reading::On, true},
        {"*25*31#1*312##", 1, Reading::None, false}, // the WHERE is one whole text
        {"*25*31#1*31##", 1, Reading::On, true},
        {"*25*31*30##", 0, Reading::On, false},
        {"*25*31*37#4#01##", 7, Reading::None, false}, // a bus level never matches
        {"*1*31*37##", 7, Reading::None, false},
        {"*25*31*037##", 7, Reading::None, false},
    };
    for (const Case& c : cases) {
        const FrameReading r = readText(c.text, c.contact);
        EXPECT_EQ(int(r.state), int(c.state)) << c.text << " contact " << c.contact;
        EXPECT_EQ(r.alarmMark, c.alarm) << c.text;
    }
}

TEST(ContactState, RequestFramesAndTags)
{
    EXPECT_EQ(requestFrame(5), "*#25*35##");
    EXPECT_EQ(requestFrame(12), "*#25*312##");
    EXPECT_EQ(requestFrame(0), "*#25*30##");
    EXPECT_EQ(requestTag(4, 9), "ILL,4,9");
    for (int n : {-1, 256, 1000})
        EXPECT_FALSE(isContactNumber(n)) << n;
    for (int n : {0, 255})
        EXPECT_TRUE(isContactNumber(n)) << n;
}

TEST(ContactState, ActivityLogLine)
{
    EXPECT_EQ(activityLine(1, "10.0.0.5", 5),
              QStringList({"PPT_STAT", "10.0.0.5", "", "", "", "5", "", "1", "", "ON"}));
    EXPECT_EQ(activityLine(0, "h", 255),
              QStringList({"PPT_STAT", "h", "", "", "", "255", "", "0", "", "OFF"}));
    EXPECT_TRUE(activityLine(2, "h", 1).isEmpty());
}
