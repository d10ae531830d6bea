/*
 * Exercises the record registry through its public calls: records are added at either end, found
 * by key or by position counted from 1, moved and removed. Order is checked by reading the keys
 * back one position at a time, identity by comparing the returned pointers.
 */
#include "project/Controlli.h"

#include <gtest/gtest.h>

namespace {

QStringList keysInOrder(const Controlli& c)
{
    QStringList out;
    for (int i = 1; i <= c.Count(); ++i)
        out << c.keyAt(i);
    return out;
}

} // namespace

TEST(Controlli, AddFirstAndLastKeepsStackingOrder)
{
    Controlli reg;
    ASSERT_NE(reg.Add("imgBack0", true), nullptr);
    // True puts the record at position 1, false at the end, so the second and third calls each
    // push the earlier ones back.
    reg.Add("AttLuciW1", true);
    reg.Add("AttLuciW2", true);
    reg.Add("LineW1", false);
    EXPECT_EQ(keysInOrder(reg), (QStringList{"AttLuciW2", "AttLuciW1", "imgBack0", "LineW1"}));

    // A key already present is refused and the collection is unchanged.
    EXPECT_EQ(reg.Add("attluciw1", false), nullptr);
    EXPECT_EQ(reg.Count(), 4);

    // Walking gives the records in the same order as positions.
    int pos = 0;
    for (Controllo* r : reg)
        EXPECT_EQ(r, reg.Item(++pos));
    EXPECT_EQ(pos, 4);
}

TEST(Controlli, ItemByKeyOrPositionGivesNothingWhenAbsent)
{
    Controlli reg;
    EXPECT_EQ(reg.Item("x"), nullptr);
    EXPECT_EQ(reg.Item(1), nullptr);
    Controllo* a = reg.Add(Controlli::keyOf("ComandoW", 12), false);
    a->Nome = "ComandoW";
    a->Indice = 12;
    EXPECT_EQ(reg.Item("COMANDOW12"), a); // letter case ignored
    EXPECT_EQ(reg.Item(1), a);
    EXPECT_EQ(reg.Item(0), nullptr);
    EXPECT_EQ(reg.Item(2), nullptr);
    EXPECT_EQ(reg.Item("ComandoW1"), nullptr);
    EXPECT_EQ(reg.Item(""), nullptr);
}

TEST(Controlli, RemoveAndMoveKeepRecords)
{
    Controlli reg;
    for (const char* k : {"a1", "b1", "c1", "d1"})
        reg.Add(k, false);
    // Marks the record so that the check after Move can tell a kept record from a rebuilt one.
    reg.Item("b1")->slot(PictureSlot::C).LenFile = 42;

    EXPECT_TRUE(reg.Remove("c1"));
    EXPECT_FALSE(reg.Remove("c1"));
    // With c1 gone the order is a1, b1, d1, so position 1 takes a1.
    EXPECT_TRUE(reg.Remove(1));
    EXPECT_FALSE(reg.Remove(7));
    EXPECT_EQ(keysInOrder(reg), (QStringList{"b1", "d1"}));

    Controllo* b = reg.Item("b1");
    EXPECT_TRUE(reg.Move("B1", false));
    EXPECT_EQ(keysInOrder(reg), (QStringList{"d1", "b1"}));
    EXPECT_EQ(reg.Item("b1"), b);
    EXPECT_EQ(b->slot(PictureSlot::C).LenFile, 42);
    EXPECT_FALSE(reg.Move("zz", true));
    // A removed key can be added again.
    EXPECT_NE(reg.Add("c1", true), nullptr);
    EXPECT_EQ(keysInOrder(reg), (QStringList{"c1", "d1", "b1"}));
}
