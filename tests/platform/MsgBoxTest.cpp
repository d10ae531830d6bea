#include "platform/MsgBoxEx.h"

#include <gtest/gtest.h>

TEST(MsgBoxEx, HookAnswersAndDefaultTitleApplies)
{
    MsgBox::Request seen;
    MsgBox::setHook([&](const MsgBox::Request& r) {
        seen = r;
        return int(MsgBox::IdNo);
    });
    MsgBox::setDefaultTitleProvider([] { return QString("Custovar10 title"); });
    EXPECT_EQ(MsgBoxEx("Save?", 36), MsgBox::IdNo);
    EXPECT_EQ(seen.title, "Custovar10 title");
    EXPECT_EQ(seen.style, 36);
    MsgBoxEx("x", 16, "Given");
    EXPECT_EQ(seen.title, "Given");
    MsgBox::setHook({});
    MsgBox::setDefaultTitleProvider({});

    EXPECT_EQ(MsgBox::buttonsOf(16), QList<int>({1}));
    EXPECT_EQ(MsgBox::buttonsOf(36), QList<int>({6, 7}));
    EXPECT_EQ(MsgBox::buttonsOf(35), QList<int>({6, 7, 2}));
    EXPECT_EQ(MsgBox::buttonsOf(49), QList<int>({1, 2}));
}
