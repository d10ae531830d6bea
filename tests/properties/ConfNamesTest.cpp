// Names of configurator positions by kind.
#include "properties/ConfNames.h"

#include <gtest/gtest.h>

// Position 11 of kind "A" is "Conf_OFF", or "OFF" when stripped; names without the prefix, such as
// "nessuno", stay as they are. Kinds are case-sensitive, and kind "G" ends at position 9.
TEST(ConfNames, NamesByKindAndPosition)
{
    struct Case
    {
        int position;
        const char* kind;
        bool strip;
        const char* expected; // nullptr: no name
    };
    const Case cases[] = {
        {11, "A", false, "Conf_OFF"},
        {11, "A", true, "OFF"},
        {14, "A", false, "Conf_AMB"},
        {3, "A", true, "3"},
        {0, "M", false, "nessuno"},
        {0, "M", true, "nessuno"},
        {9, "M", false, "Conf_OI"},
        {13, "M", false, "Conf_SUGIU_M"},
        {15, "SPE", false, "Conf_15"},
        {12, "PL", false, "Conf_12"},
        {7, "AUX", true, "7"},
        {9, "G", false, "Conf_9"},
        {0, "G", false, "nessuno"},
        {10, "G", false, nullptr},
        {10, "G", true, ""},
        {1, "a", false, nullptr},
        {1, "m", true, ""},
        {-1, "A", false, nullptr},
        {16, "PL", false, nullptr},
    };
    for (const Case& c : cases) {
        const auto name = ConfIndexToName(c.position, QString::fromLatin1(c.kind), c.strip);
        SCOPED_TRACE(testing::Message() << c.position << " " << c.kind << " " << c.strip);
        // A missing name takes two forms: no value at all when the prefix is kept, but an empty
        // string when stripping is asked for, so callers must handle both.
        if (!c.expected) {
            EXPECT_FALSE(name.has_value());
        } else {
            ASSERT_TRUE(name.has_value());
            EXPECT_EQ(name->toStdString(), c.expected);
        }
    }
}
