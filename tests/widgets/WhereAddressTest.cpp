/*
 * Follows a WHERE from its text to the decision whether a widget should take it.
 * WhereAddress::parse splits off level and interface, and levelFits weighs them against the
 * widget's own. whereExtension goes the other way and writes the ending for an outgoing address.
 */
#include "widgets/common/WhereAddress.h"

#include "tests/widgets/QtPrinters.h"

#include <gtest/gtest.h>

TEST(WhereAddress, ReadsTheLevelExtension)
{
    // A leading # belongs to the group address, so "#5#4#01" splits into "#5", level 4 and
    // interface 1. Level 3 reads as no extension, and its interface is dropped too.
    struct Case
    {
        const char* where;
        const char* address;
        int level;
        int iface;
    } cases[] = {
        {"23", "23", 0, 0},
        {"23#4#02", "23", 4, 2},
        {"23#4", "23", 4, 0},
        {"23#3", "23", 0, 0},
        {"23#3#01", "23", 0, 0},
        {"23#5#01", "23", 5, 1},
        {"23#x#y", "23", 0, 0},
        {"#5", "#5", 0, 0},
        {"#5#4#01", "#5", 4, 1},
        {"#5#4", "#5", 4, 0},
        {"#5#3#02", "#5", 0, 0},
        {"0", "0", 0, 0},
        // Other numbers of fields are left as they are.
        {"23#4#02#9", "23#4#02#9", 0, 0},
        {"#5#4#01#2", "#5#4#01#2", 0, 0},
        {"", "", 0, 0},
    };
    for (const auto& c : cases) {
        const WhereAddress w = WhereAddress::parse(c.where);
        EXPECT_EQ(w.address, QString(c.address)) << c.where;
        EXPECT_EQ(w.level, c.level) << c.where;
        EXPECT_EQ(w.iface, c.iface) << c.where;
    }
}

TEST(WhereAddress, ExtensionOnlyOffTheRiserWithAnInterface)
{
    // Level 3 gives no ending whatever the interface, and neither does interface 0. The interface
    // is padded to two digits.
    EXPECT_EQ(whereExtension(3, 0), QString());
    EXPECT_EQ(whereExtension(3, 7), QString());
    EXPECT_EQ(whereExtension(4, 0), QString());
    EXPECT_EQ(whereExtension(4, 1), "#4#01");
    EXPECT_EQ(whereExtension(5, 12), "#5#12");
}

TEST(WhereAddress, LevelFitsTheWidget)
{
    // On level 4, "0" fits only where generalAndGroups is true; the point "15" is refused even
    // then.
    struct Case
    {
        const char* where;
        int level, iface;
        bool generalAndGroups;
        bool fits;
    } cases[] = {
        {"23#4#02", 4, 2, false, true},  {"23", 4, 2, false, false},
        {"23#4#03", 4, 2, false, false}, {"23#4#02", 3, 0, false, false},
        {"23#3", 4, 2, false, false},    {"23", 3, 0, false, true},
        {"23#5#01", 3, 0, false, true},  {"23#5#01", 4, 2, false, true},
        {"0", 4, 1, false, false},       {"0", 4, 1, true, true},
        {"#12", 4, 1, true, true},       {"15", 4, 1, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelFits(WhereAddress::parse(c.where), c.level, c.iface, c.generalAndGroups),
                  c.fits)
            << c.where << " on level " << c.level << "/" << c.iface;
}
