// The main window's frame: its minimum size, the centred pause notice and the
// normal bounds kept for the way back from full screen.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "shell/MainLayout.h"

#include <QApplication>

TEST(MainLayout, MinimumSizeEachSideOnItsOwn)
{
    struct Case
    {
        QSize in, out; // twips
    } cases[] = {
        {{549 * 15, 600 * 15}, {550 * 15, 600 * 15}},
        {{550 * 15, 600 * 15}, {550 * 15, 600 * 15}}, // exactly at the limit stays
        {{800 * 15, 399 * 15}, {800 * 15, 400 * 15}},
        {{100, 100}, {550 * 15, 400 * 15}},
        {{20000, 15000}, {20000, 15000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainLayout::enforceMinimum(c.in), c.out) << c.in.width() << "x" << c.in.height();
}

TEST(MainLayout, PauseLabelCentredTruncatingTowardZero)
{
    EXPECT_EQ(MainLayout::pauseLeft(1000, 400), 300);
    EXPECT_EQ(MainLayout::pauseLeft(1001, 400), 300);
    EXPECT_EQ(MainLayout::pauseLeft(1000, 399.6), 300);
    EXPECT_EQ(MainLayout::pauseLeft(400, 1001), -300); // wider than the window
}

TEST(MainLayout, NormalBoundsOnlyInNormalStateOutsideFullScreen)
{
    AppState st;
    const QRect bounds(150, 300, 9000, 7500);
    EXPECT_TRUE(MainLayout::recordNormalBounds(st, bounds, Qt::WindowNoState));
    EXPECT_EQ(QRect(st.glNormalLeft, st.glNormalTop, st.glNormalWidth, st.glNormalHeight), bounds);

    const QRect other(0, 0, 30000, 20000);
    for (Qt::WindowStates s : {Qt::WindowStates(Qt::WindowMaximized), Qt::WindowStates(Qt::WindowMinimized)})
        EXPECT_FALSE(MainLayout::recordNormalBounds(st, other, s));
    st.glFullScreenOn = true;
    EXPECT_FALSE(MainLayout::recordNormalBounds(st, other, Qt::WindowNoState));
    st.glFullScreenOn = false;
    st.glFullScreenSwitching = true;
    EXPECT_FALSE(MainLayout::recordNormalBounds(st, other, Qt::WindowNoState));
    EXPECT_EQ(QRect(st.glNormalLeft, st.glNormalTop, st.glNormalWidth, st.glNormalHeight), bounds);
}

TEST(MainLayout, CursorGivenBackOnce)
{
    AppState st;
    st.glCursorHidden = true;
    MainLayout::mouseMove(st);
    EXPECT_FALSE(st.glCursorHidden);
    MainLayout::mouseMove(st);
    EXPECT_FALSE(st.glCursorHidden);
}

TEST_F(ShellTest, MainWindowSpringsBackToItsMinimumAndRecordsItsBounds)
{
    main = load();
    main->showNormal();
    main->resize(300, 450);
    QApplication::processEvents();
    // The bands may ask for more than the minimum; the bounds follow the window.
    EXPECT_GE(main->width(), 550);
    EXPECT_GE(main->height(), 400);
    EXPECT_EQ(gl().glNormalWidth, main->width() * 15);
    EXPECT_EQ(gl().glNormalHeight, main->height() * 15);
}
