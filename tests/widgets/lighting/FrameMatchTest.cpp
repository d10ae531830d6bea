#include "widgets/lighting/FrameMatch.h"

#include <gtest/gtest.h>

using namespace FrameMatch;

namespace {

DeviceAddress addr(int A, int PL, int M = 0, const char* gruppi = "", int level = 3, int iface = 0)
{
    DeviceAddress a;
    a.A = A;
    a.PL = PL;
    a.M = M;
    a.Gruppi = QString::fromLatin1(gruppi);
    a.LivelloZBL = level;
    a.AddInterFaceZBL = iface;
    return a;
}

char kindLetter(AddressKind k)
{
    switch (k) {
    case AddressKind::General:
        return 'G';
    case AddressKind::Ambient:
        return 'A';
    case AddressKind::Group:
        return 'R';
    case AddressKind::Point:
        return 'P';
    case AddressKind::None:
        break;
    }
    return '?';
}

// "what[#param...]@where<kind>" for every frame taken, joined by ";".
QString taken(const QString& text, const DeviceAddress& a, Family family)
{
    QStringList out;
    for (const Matched& m : matchFrames(BusFrames::split(text), a, family)) {
        QString s = m.what;
        for (const QString& p : m.whatParams)
            s += QLatin1Char('#') + p;
        out << s + QLatin1Char('@') + m.where + QLatin1Char(kindLetter(m.kind));
    }
    return out.join(QLatin1Char(';'));
}

struct Case
{
    DeviceAddress address;
    const char* text;
    const char* expected;
};

template <size_t N> void expectTaken(const Case (&cases)[N], Family family)
{
    for (const Case& c : cases)
        EXPECT_EQ(taken(QString::fromLatin1(c.text), c.address, family),
                  QString::fromLatin1(c.expected))
            << c.text << " for A " << c.address.A << " PL " << c.address.PL << " M " << c.address.M
            << " level " << c.address.LivelloZBL;
}

} // namespace

TEST(FrameMatch, LightingFramesAddressTheActuator)
{
    const Case cases[] = {
        // Point, ambient and general; M other than 0 keeps only the point.
        {addr(1, 5), "*1*1*15##", "1@15P"},
        {addr(1, 5), "*1*1*1##", "1@1A"},
        {addr(1, 5), "*1*1*0##", "1@0G"},
        {addr(1, 5, 1), "*1*1*15##*1*1*1##*1*1*0##", "1@15P"},
        {addr(1, 5), "*1*1*16##*1*1*2##*1*1*115##", ""},
        // Light points above 9 take a leading zero.
        {addr(1, 15), "*1*0*0115##*1*0*115##", "0@0115P"},
        // Area 0: "0" + PL, or "00" + PL; the ambient is "00", not "0".
        {addr(0, 5), "*1*1*05##*1*1*5##", "1@05P"},
        {addr(0, 5), "*1*1*00##", "1@00A"},
        {addr(0, 15), "*1*1*0015##*1*1*015##", "1@0015P"},
        {addr(0, 5, 1), "*1*1*00##*1*1*0##", ""},
        // Area 10: compared as numbers; its ambient is "100".
        {addr(10, 15), "*1*1*1015##*1*0*01015##", "1@1015P;0@01015P"},
        {addr(10, 15), "*1*1*100##*1*1*10##", "1@100A"},
        {addr(10, 3), "*1*1*1003##*1*1*103##", "1@1003P"},
        // Groups: whatever M is.
        {addr(1, 5, 1, "|3|12|"), "*1*1*#12##*1*1*#1##*1*1*#3##", "1@#12R;1@#3R"},
        {addr(1, 5, 0, "|13|"), "*1*1*#3##*1*1*###", ""},
        // The WHAT parameters.
        {addr(1, 5), "*1*0#50*15##*1*30#5#200*1##", "0#50@15P;30#5#200@1A"},
        // Other families are passed over without ending the text.
        {addr(1, 5), "*2*1*15##*#2*15*1##*1*1*15##", "1@15P"},
        // Dimension replies: dimension 1 only, and only with a value.
        {addr(1, 5), "*#1*15*1*150*0##", "150@15P"},
        {addr(1, 5), "*#1*15*#1*175##", "175@15P"},
        {addr(1, 5), "*#1*15*2*150##*#1*15*1##*#1*15*x*150##", ""},
        // Two frames of one text, in order.
        {addr(1, 5), "*1*1*15##*1*0*15##", "1@15P;0@15P"},
        // Bus level of a widget on the main bus.
        {addr(1, 5), "*1*1*15#3#01##", "1@15P"},
        {addr(1, 5), "*1*1*15#5#01##", "1@15P"},
        {addr(1, 5), "*1*1*15#4#01##*1*1*15##", "1@15P"}, // only the frame of another bus is skipped
        // A widget on a local bus (level 4, interface 1).
        {addr(1, 5, 0, "|12|", 4, 1), "*1*1*15#4#01##", "1@15P"},
        {addr(1, 5, 0, "|12|", 4, 1), "*1*1*15#4#02##*1*1*15#4#01##", "1@15P"},
        {addr(1, 5, 0, "|12|", 4, 1), "*1*1*15##*1*1*15#4#01##", "1@15P"},
        {addr(1, 5, 0, "|12|", 4, 1), "*1*1*0##*1*1*#12##", "1@0G;1@#12R"},
        {addr(1, 5, 0, "|12|", 4, 1), "*1*1*#12#4#01##*1*1*#12#4#03##*1*1*0##", "1@#12R;1@0G"},
        // Not frames: no "##", too few fields.
        {addr(1, 5), "*1*1*15", ""},
        {addr(1, 5), "*#*1##*1*1##", ""},
    };
    expectTaken(cases, Family::Lighting);
}

TEST(FrameMatch, AutomationFramesAddressTheShutter)
{
    const Case cases[] = {
        {addr(1, 5), "*2*1*15##", "1@15P"},
        // The WHAT is the whole field; other WHO are skipped.
        {addr(1, 5), "*2*1#3*15##*1*1*15##*#2*15*1##*14*1*15##", "1#3@15P"},
        {addr(1, 6), "*2*1*15##*2*2*16##", "2@16P"},
        {addr(3, 1), "*2*1*0##*2*1*3##*2*1*00##*2*1*100##", "1@0G;1@3A"},
        {addr(0, 1), "*2*1*00##", "1@00A"},
        {addr(10, 1), "*2*1*100##*2*1*1001##", "1@100A;1@1001P"},
        {addr(3, 1, 1), "*2*1*0##*2*1*3##", ""},
        {addr(1, 5, 1, "|1|3|"), "*2*1*#3##", "1@#3R"},
        {addr(1, 5, 0, "|13|"), "*2*1*#3##", ""},
        // Level 4, interface 2.
        {addr(1, 5, 0, "", 4, 2), "*2*1*15#4#02##", "1@15P"},
        {addr(1, 5, 0, "", 4, 1), "*2*1*15#4#02##*2*1*0##", "1@0G"},
        {addr(1, 5, 0, "", 4, 2), "*2*1*15##*2*1*0##", "1@0G"},
        {addr(1, 5, 0, "|3|10|", 4, 2), "*2*1*0##*2*1*#3##*2*0*#10##*2*2*0##", "1@0G;1@#3R;2@0G"},
        {addr(1, 5, 0, "|3|", 4, 2), "*2*1*#3#3##", "1@#3R"},
        // A widget on the main bus.
        {addr(1, 5), "*2*1*15#4#01##*2*1*15##", "1@15P"},
        {addr(1, 5), "*2*0*15#3#01##*2*2*15#5#01##", "0@15P;2@15P"},
    };
    expectTaken(cases, Family::Automation);
}

TEST(FrameMatch, KindOfAWhere)
{
    EXPECT_EQ(addressKind("0"), AddressKind::General);
    for (const char* w : {"00", "1", "5", "9", "100"})
        EXPECT_EQ(addressKind(w), AddressKind::Ambient) << w;
    for (const char* w : {"#1", "#12", "#"})
        EXPECT_EQ(addressKind(w), AddressKind::Group) << w;
    for (const char* w : {"10", "15", "05", "0115", "1015", "", "x"})
        EXPECT_EQ(addressKind(w), AddressKind::Point) << w;
}
