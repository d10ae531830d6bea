// The launcher on an X11 desktop without a window manager (Xvfb): it finds
// the window of the program it started, also one made after the start, and
// brings it back on top and shown.
#include "tests/consoles/sound/HomeTheatreEnv.h"

#include "consoles/sound/DesktopWindows.h"

#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* x()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The root's children, bottom to top.
QList<quint32> stacking()
{
    xcb_connection_t* c = x();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    QList<quint32> out;
    if (!r)
        return out;
    const xcb_window_t* w = xcb_query_tree_children(r);
    for (int i = 0; i < xcb_query_tree_children_length(r); ++i)
        out << w[i];
    std::free(r);
    return out;
}

bool viewable(quint32 w)
{
    auto* a = xcb_get_window_attributes_reply(x(), xcb_get_window_attributes(x(), w), nullptr);
    const bool v = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return v;
}

} // namespace

TEST_F(HomeTheatreEnv, TheStartedProgramsWindowIsFoundAndBroughtBack)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X11 display";
    ASSERT_TRUE(DesktopWindows::available());
    configure(standIn(), QString());
    frmHomeTheatre& l = launcher();
    l.show();
    click(l);
    ASSERT_TRUE(waitForStarts(1));
    const qint64 pid = l.lcTargetPid;
    ASSERT_GT(pid, 0);
    // Its window is found as soon as it is made, which can be well before
    // the program shows it: an unmap sent before that is lost, and the
    // program's own showing then wins.
    quint64 window = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window = frmHomeTheatre::InstanceToWnd(pid);
            return window != 0 && viewable(quint32(window));
        },
        60000));
    EXPECT_TRUE(DesktopWindows::belongsTo(window, pid));
    EXPECT_FALSE(DesktopWindows::belongsTo(window, pid + 1));
    EXPECT_EQ(frmHomeTheatre::InstanceToWnd(QCoreApplication::applicationPid() + 100000), 0u);

    // Hidden (as a minimised window is) and covered by another window: the
    // next click shows it again on top, without a second start.
    xcb_unmap_window(x(), xcb_window_t(window));
    xcb_flush(x());
    QWidget cover;
    cover.setGeometry(0, 0, 400, 300);
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewable(quint32(window)); }, 30000));
    click(l);
    EXPECT_EQ(l.lcTargetWnd, window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewable(quint32(window)); }, 30000));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return stacking().value(stacking().size() - 1) == window; }, 30000));
    QTest::qWait(200);
    EXPECT_EQ(starts().size(), 1);
}
