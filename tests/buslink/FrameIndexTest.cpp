#include "buslink/FrameIndex.h"

#include <gtest/gtest.h>

TEST(FrameIndex, WhereKeysMeetWhereTheFrameRulesMeet)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"23", "23#4#02", true}, // the level extension is not part of the key
        {"23", "23#3", true},    // neither is the private riser's
        {"#5", "#5#4#01", true}, // a group with its extension
        {"1015", "01015", true}, // a point of ambient 10 by its value
        {"1015", "1015.0", true},    {"#3", "#3|12", true}, // a "|3|12|" list holds "3|12" only
                                                            // where it holds 3
        {"#1234", "#1#2#3#4", true},                        // the group number without its "#"
        {"0", "00", false},                                 // general and ambient 0
        {"1", "01", false},                                 // ambient 1 and point 01
        {"100", "0100", false},                             // ambient 10 and a point
        {"23", "24", false},         {"#3", "#12", false},  {"", "0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameIndex::whereKey(c.a) == FrameIndex::whereKey(c.b), c.same)
            << c.a << " " << c.b;
}

TEST(FrameIndex, RoutesEachFrameToTheHoldersItMayAddressInRegistrationOrder)
{
    FrameIndex index;
    index.add(0, FrameInterest::addressed().where("1", "11").where("#1", "11"));
    index.add(1, FrameInterest::everyFrame());
    index.add(2, FrameInterest::addressed().where("1", "12"));
    index.add(3, FrameInterest::everyText());
    index.add(4, FrameInterest::addressed().anyWhere("2"));
    const auto route = [&](const QString& text) {
        const QVector<BusFrame> frames = BusFrames::split(text);
        std::vector<FrameIndex::Delivery> out;
        std::vector<int> list;
        index.route(frames, out, list);
        QStringList got;
        for (const auto& d : out) {
            QString s = QString::number(d.holder) + ":";
            if (d.count < 0)
                s += "all";
            for (int k = d.first; k < d.first + d.count; ++k)
                s += QString::number(list[std::size_t(k)]);
            got << s;
        }
        return got.join(' ');
    };
    struct Case
    {
        const char* text;
        const char* routed;
    } cases[] = {
        {"*1*1*11##", "0:all 1:all 3:all"},
        {"*1*1*12##*1*1*11#4#01##", "0:1 1:all 2:0 3:all"},
        {"*#1*11*1*150##*2*0*55##*1*0*11##", "0:02 1:all 3:all 4:1"},
        {"*1*1*13##", "1:all 3:all"},
        {"no frame", "3:all"}, // only the reader of raw texts
        {"*2*1*1##*2*0*2##", "1:all 3:all 4:all"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(route(c.text), c.routed) << c.text;
}

TEST(FrameIndex, HoldersThatNameTheirBusGetTheFramesOfThatBusAlone)
{
    FrameIndex index;
    // 0: main bus; 1 and 2: local bus 4 on interfaces 1 and 2; 3: names no bus.
    for (int h = 0; h < 3; ++h)
        index.add(h, FrameInterest::addressed()
                         .where("1", "23")
                         .where("1", "0")
                         .where("1", "#5")
                         .onBus(h == 0 ? 3 : 4, h));
    index.add(3, FrameInterest::addressed().where("1", "23"));
    const auto holders = [&](const QString& text) {
        std::vector<FrameIndex::Delivery> out;
        std::vector<int> list;
        index.route(BusFrames::split(text), out, list);
        QString got;
        for (const auto& d : out)
            got += QString::number(d.holder);
        return got;
    };
    struct Case
    {
        const char* text;
        const char* holders;
    } cases[] = {
        {"*1*1*23##", "03"},        // main bus: the local buses' points are not it
        {"*1*1*23#4#01##", "13"},   // local bus 4, interface 1
        {"*1*1*23#4#02##", "23"},   // interface 2
        {"*1*1*23#4##", "3"},       // an interface nobody is on
        {"*1*1*23#3##", "03"},      // level 3 is the main bus
        {"*1*1*23#5#01##", "0123"}, // frames of other buses reach every holder
        {"*1*1*0##", "012"},        // the general address and groups reach the local buses
        {"*1*1*#5##", "012"},
        {"*1*1*#5#4#02##", "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holders(c.text), c.holders) << c.text;
}
