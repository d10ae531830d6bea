/*
 * Stores named values as text, leaving out those equal to their default, and reads them back by
 * type with a fallback. Names match without regard to case.
 */
#include "platform/PropertyBag.h"

#include <gtest/gtest.h>

TEST(PropertyBag, WritesOnlyWhatDiffersFromDefault)
{
    PropertyBag b;
    b.write("CaptionUp", "CmdUp", "CmdUp");
    b.writeBool("VediSlider", true, true);
    b.writeInt("SliderHeight", 0, 0);
    EXPECT_TRUE(b.isEmpty());
    b.writeBool("VediSlider", false, true);
    b.writeInt("LIVELLO", 4, 3);
    b.writeColor("MaskColor", 0x8000000F, 0xFF00FF);
    // Keys keep the order and the spelling of their first write.
    EXPECT_EQ(b.keys(), QStringList({"VediSlider", "LIVELLO", "MaskColor"}));
    EXPECT_EQ(b.read("vedislider"), "0");
    EXPECT_EQ(b.readInt("livello", 3), 4);
    EXPECT_EQ(b.readColor("MASKCOLOR", 0), 0x8000000Fu);
    // Writing the default again removes the key.
    b.writeInt("Livello", 3, 3);
    EXPECT_FALSE(b.contains("LIVELLO"));
}

TEST(PropertyBag, ReadsWithDefaultsAndTolerantValues)
{
    PropertyBag b;
    b.set("t", "-1");
    b.set("f", "0");
    b.set("word", "True");
    b.set("junk", "x");
    b.set("neg", "-2147483633"); // a system colour written signed
    EXPECT_TRUE(b.readBool("t", false));
    EXPECT_FALSE(b.readBool("f", true));
    EXPECT_TRUE(b.readBool("word", false));
    // Text that is neither a number nor a known word gives the caller's default, here true.
    EXPECT_TRUE(b.readBool("junk", true));
    EXPECT_EQ(b.readInt("junk", 7), 7);
    EXPECT_EQ(b.readInt("absent", 9), 9);
    // The signed text wraps to 4294967296 - 2147483633 = 0x8000000F.
    EXPECT_EQ(b.readColor("neg", 0), 0x8000000Fu);
}
