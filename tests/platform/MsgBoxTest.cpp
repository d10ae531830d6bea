/*
 * Checks message boxes in two ways: a hook answers in place of the user and records the request,
 * then a real box is opened and clicked from a timer.
 */
#include "platform/MsgBoxEx.h"
#include "tests/common/ShownText.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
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
    // Hook and title provider outlast this call and the hook refers to local variables, so both
    // are cleared; the next test also needs a real box.
    MsgBox::setHook({});
    MsgBox::setDefaultTitleProvider({});

    EXPECT_EQ(MsgBox::buttonsOf(16), QList<int>({1}));
    // The low bits pick the buttons: 36 is 32 + 4, and 4 stands for Yes and No.
    EXPECT_EQ(MsgBox::buttonsOf(36), QList<int>({6, 7}));
    EXPECT_EQ(MsgBox::buttonsOf(35), QList<int>({6, 7, 2}));
    EXPECT_EQ(MsgBox::buttonsOf(49), QList<int>({1, 2}));
}

// A prompt names what a project or a gateway calls things: the box shows it
// as written.
TEST(MsgBoxEx, TheBoxShowsAPromptWithMarkupAsWritten)
{
    bool asWritten = false;
    // MsgBoxEx blocks until it is answered, so the timer is set first and fires inside the box's
    // own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        asWritten = showsAsWritten(box->findChild<QLabel*>("qt_msgbox_label"));
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MsgBoxEx("Sheet " + kMarkupText, MsgBox::Information, "t"), MsgBox::IdOk);
    EXPECT_TRUE(asWritten);
}
