/*
 * Pins down the collection of status entries, which is reached by text key or by position, and the
 * packing of two numbers into one integer key. Positions count from 1 and follow the order of
 * adding. An empty key is accepted but cannot be looked up.
 */
#include "skin/VarStatus.h"

#include <QObject>
#include <gtest/gtest.h>

TEST(VarStatus, KeyedCollectionRules)
{
    Vars_Status vars;
    Var_Status* six = vars.Add("6");
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(vars.Item("6"), six);
    EXPECT_EQ(vars.Item("7"), nullptr);
    EXPECT_EQ(vars.Item(1), six);
    EXPECT_EQ(vars.Item(2), nullptr);

    EXPECT_EQ(vars.Add("6"), nullptr); // a key that is present fails
    EXPECT_EQ(vars.Count(), 1);

    Var_Status* anonymous = vars.Add("");
    ASSERT_NE(anonymous, nullptr);
    EXPECT_EQ(vars.Item(""), nullptr); // reachable only by position
    EXPECT_EQ(vars.Item(2), anonymous);
    Var_Status* last = vars.Add("9");
    QList<Var_Status*> order;
    for (Var_Status* v : vars)
        order << v;
    EXPECT_EQ(order, (QList<Var_Status*>{six, anonymous, last}));

    EXPECT_FALSE(vars.Remove("nothing"));
    EXPECT_FALSE(vars.Remove(7));
    EXPECT_TRUE(vars.Remove("6"));
    // Removing "6" closes the gap, so the anonymous entry moves from position 2 to 1.
    EXPECT_EQ(vars.Item(1), anonymous);
    EXPECT_TRUE(vars.Remove(1));
    EXPECT_EQ(vars.Count(), 1);
    EXPECT_EQ(vars.Item("9"), last);
}

TEST(VarStatus, ValuesAndKeys)
{
    Var_Status v;
    EXPECT_EQ(v.Key(), 0);
    EXPECT_EQ(v.PropertyType(), 0);
    EXPECT_FALSE(v.value().isValid());
    v.setValue(QString("12"));
    EXPECT_EQ(v.value().toString(), "12");
    QObject o;
    v.setValueObject(&o);
    EXPECT_EQ(v.value().value<QObject*>(), &o);
    v.setValue(QString("13"));
    EXPECT_EQ(v.value().toString(), "13");

    int key = 0;
    ASSERT_TRUE(varStatusKey(1011, 1, key));
    EXPECT_EQ(QString::number(key), "10110001");
    ASSERT_TRUE(varStatusKey(1, 25, key));
    EXPECT_EQ(QString::number(key), "10025");
    // The first number is scaled by 10000: 1 and 25 give 10025, while 300000 would give
    // 3000000001, above the int maximum of 2147483647.
    EXPECT_FALSE(varStatusKey(300000, 1, key)); // does not fit 32 bits
}
