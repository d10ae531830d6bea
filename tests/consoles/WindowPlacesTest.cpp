// Where the run-time windows open, as a user meets them: the demo project
// in a main window that fills the screen, monitoring a simulated gateway;
// each window is opened by a click on what opens it and must leave the
// banner's buttons and what opened it clickable, and lie inside the screen.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "consoles/ConsoleFrame.h"
#include "consoles/frmStatus.h"
#include "consoles/thermo/frmCentraleT.h"
#include "consoles/thermo/frmListT.h"
#include "consoles/thermo/frmRegT.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/IniFile.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "skin/SkinWindow.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <functional>

namespace {

QString nameOf(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// The windows shown on the screen now.
QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out.insert(w);
    return out;
}

// A shown window, other than those named, that lies over a screen point
// (its outline counted where it has one); null when none does.
QWidget* windowOver(QPoint global, const QList<const QWidget*>& except)
{
    for (QWidget* w : shownWindows()) {
        if (except.contains(w) || !w->frameGeometry().contains(global))
            continue;
        const QRegion outline = w->mask();
        if (outline.isEmpty() || outline.contains(w->mapFromGlobal(global)))
            return w;
    }
    return nullptr;
}

QRect screenRect(const QWidget* w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

class WindowPlaces : public ShellTest
{
protected:
    // The demo in a main window that fills the screen, monitoring the
    // simulator; beforeRun runs once the project is open.
    void start(const std::function<void()>& beforeRun = {})
    {
        GatewaySimOptions o;
        o.password = "12345";
        sim = std::make_unique<GatewaySimulator>(o);
        ASSERT_TRUE(sim->listen());
        openInMainWindow(writeDemo(sim->port()));
        ASSERT_FALSE(HasFatalFailure());
        main->showMaximized();
        QTest::qWait(200);
        area = main->screen()->availableGeometry();
        if (beforeRun)
            beforeRun();
        answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
        main->runTool("BandInterazione", "btRun");
        ASSERT_TRUE(gl().glRunMode);
    }
    // The same with positions stored by an earlier run (section, key,
    // value), its state-update window closed.
    struct Stored
    {
        const char* section;
        const char* key;
        QString value;
    };
    void startWithStored(const QList<Stored>& positions)
    {
        start([&] {
            IniFile ini(gl().glCacheFolder + "/Demo.ini");
            for (const Stored& p : positions)
                ini.writeString(QLatin1String(p.section), QLatin1String(p.key), p.value);
        });
        if (auto* status = main ? main->findChild<frmStatus*>() : nullptr)
            status->close();
    }
    // The screen's bottom row, in twips.
    QString bottomTwips() const
    {
        return QString::number(QGuiApplication::primaryScreen()->availableGeometry().bottom() * 15);
    }
    // Clicks in the middle of a widget where a user clicks: the point must
    // not lie under another window (a console's side windows lie behind it).
    void userClick(QWidget* w)
    {
        ASSERT_TRUE(w && w->isVisible());
        const QPoint at = screenRect(w).center();
        QList<const QWidget*> behind{w->window(), main.get()};
        for (QWidget* s : shownWindows())
            if (auto* side = qobject_cast<ConsoleSideWindow*>(s);
                side && &side->console() == w->window())
                behind << side;
        const QWidget* over = windowOver(at, behind);
        ASSERT_FALSE(over) << nameOf(w).toStdString() << " lies under "
                           << nameOf(over).toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QTest::qWait(50);
    }
    // The banner's buttons that a window must leave clickable.
    QList<QWidget*> bannerButtons() const
    {
        QList<QWidget*> out;
        for (SMButton* b : main->pctDummy->findChildren<SMButton*>())
            if (b->isVisible())
                out << b;
        return out;
    }
    // What a click on opener opens: the windows it shows, each inside the
    // screen, none over the banner's buttons; without a stored place
    // (beside), beside the opener and not over it.
    QList<QWidget*> opens(QWidget* opener, const char* what, bool beside = true)
    {
        SCOPED_TRACE(what);
        const QSet<QWidget*> before = shownWindows();
        userClick(opener);
        QList<QWidget*> opened;
        for (QWidget* w : shownWindows())
            if (!before.contains(w))
                opened << w;
        EXPECT_FALSE(opened.isEmpty()) << what << " opened nothing";
        expectClear(opened, beside ? opener : nullptr);
        if (!beside)
            return opened;
        // Beside it: the windows opened, those that slide slid out as well,
        // reach within a few pixels of it (a console may keep its own
        // window further off so that a window sliding out toward the
        // opener has room).
        QRect all;
        for (QWidget* w : opened) {
            all |= w->frameGeometry();
            if (auto* s = qobject_cast<SlidingSideWindow*>(w))
                all |= QRect(s->exposedPos(), s->frameGeometry().size());
        }
        const QRect o = screenRect(opener);
        const int dx = std::max({0, all.left() - o.right(), o.left() - all.right()});
        const int dy = std::max({0, all.top() - o.bottom(), o.top() - all.bottom()});
        EXPECT_LE(std::max(dx, dy), 32) << what << " opens away from it";
        return opened;
    }
    void expectClear(const QList<QWidget*>& windows, QWidget* opener)
    {
        for (QWidget* w : windows)
            EXPECT_TRUE(area.contains(w->frameGeometry()))
                << nameOf(w).toStdString() << " passes the screen's edge";
        QList<QWidget*> keep = bannerButtons();
        if (opener)
            keep << opener;
        for (QWidget* b : keep)
            if (const QWidget* over = windowOver(screenRect(b).center(), {main.get()}))
                ADD_FAILURE() << nameOf(over).toStdString() << " covers "
                              << nameOf(b).toStdString();
    }
    // The close button of a skin window, clicked.
    void closeWith(QWidget* window)
    {
        userClick(FindSkinControl(window, 1, 0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The close button of the window opened that is no side window.
    void closeConsole(const QList<QWidget*>& opened)
    {
        for (QWidget* o : opened)
            if (!qobject_cast<ConsoleSideWindow*>(o) && FindSkinControl(o, 1, 0)) {
                closeWith(o);
                return;
            }
    }
    static QWidget* widget(int sheet, const char* array, int index = 1)
    {
        SheetControl* e =
            SheetAt(sheet) ? SheetAt(sheet)->Item(QLatin1String(array), index) : nullptr;
        return e ? e->widget() : nullptr;
    }

    std::unique_ptr<GatewaySimulator> sim;
    QRect area;
};

} // namespace

TEST_F(WindowPlaces, EveryWindowOpensBesideWhatOpenedItClearOfTheBannerInsideTheScreen)
{
    start();
    if (HasFatalFailure())
        return;
    // The state-update window of the run start.
    auto* status = main->findChild<frmStatus*>();
    ASSERT_TRUE(status && status->isVisible());
    expectClear({status}, nullptr);
    // Centred on the main window.
    const QPoint off = status->frameGeometry().center() - main->frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4) << off.x() << "," << off.y();
    status->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The consoles of the ground floor's widgets, one after the other.
    for (const char* array :
         {"CentraleTW", "SorgenteW", "pctCameraW", "OpenClockW", "ElettroDLNK", "pctWsW"}) {
        QWidget* w = widget(1, array);
        ASSERT_TRUE(w) << array;
        if (!area.contains(screenRect(w))) { // scrolled into view as a user does
            auto* sheet = SheetAt(1);
            sheet->HScroll->triggerAction(QAbstractSlider::SliderToMaximum);
            QTest::qWait(50);
        }
        closeConsole(opens(w, array));
        if (HasFatalFailure())
            return;
    }
    SheetAt(1)->HScroll->triggerAction(QAbstractSlider::SliderToMinimum);

    // The banner's "Remote control" opens the navigation console; its
    // quick page button shows the first floor, whose alarm unit opens its
    // console.
    const QList<QWidget*> navigation = opens(main->pctDummy->smbutton[0], "Remote control");
    ASSERT_EQ(navigation.size(), 1);
    userClick(FindSkinControl(navigation.first(), 36, 2));
    ASSERT_FALSE(HasFatalFailure());
    closeConsole(opens(widget(2, "CentraleAILNK"), "CentraleAILNK"));
}

TEST_F(WindowPlaces, TheProgrammeWindowOfAConsoleLeftAtTheScreensBottomOpensWhollyOnTheScreen)
{
    // The thermoregulation console was left at the bottom of the screen.
    startWithStored({{"frmCentraleT_1", "TOP", bottomTwips()}, {"frmCentraleT_1", "LEFT", "1500"}});
    if (HasFatalFailure())
        return;

    const QList<QWidget*> opened = opens(widget(1, "CentraleTW"), "CentraleTW", false);
    const QVector<IThermoConsole*> all = consoleRegistry().thermoConsoles();
    auto* c = all.isEmpty() ? nullptr : dynamic_cast<frmCentraleT*>(all.first());
    ASSERT_TRUE(c && opened.contains(c));
    EXPECT_EQ(c->y() + c->height(), area.bottom() + 1);

    // The programme and the set-point buttons open their window wholly on
    // the screen, leaving the console's buttons clickable.
    for (int button : {45, 46}) {
        SCOPED_TRACE(button);
        userClick(FindSkinControl(c, button, 0));
        ASSERT_FALSE(HasFatalFailure());
        QPointer<frmRegT> prog = c->programmeWindow();
        ASSERT_TRUE(prog && prog->isVisible());
        EXPECT_TRUE(area.contains(prog->frameGeometry()));
        for (QWidget* b : c->findChildren<SMButton*>()) {
            if (b->isVisible()) {
                EXPECT_EQ(windowOver(screenRect(b).center(), {main.get(), c, c->zoneList()}),
                          nullptr)
                    << "button " << skinObjectId(b) << " lies under another window";
            }
        }
        // The console comes to the front with it: its own buttons stay out.
        for (QWidget* b : prog->findChildren<SMButton*>()) {
            if (b->isVisible()) {
                EXPECT_NE(windowOver(screenRect(b).center(), {main.get(), prog}), c)
                    << "its button " << skinObjectId(b) << " lies under the console";
            }
        }
        closeWith(prog);
    }
}

TEST_F(WindowPlaces, WindowsLeftAtTheScreensEdgeOpenWithAllTheirWindowsOnTheScreen)
{
    // The camera console was left at the screen's left edge, the navigation
    // console at its bottom.
    startWithStored({{"frmCamera_1", "LEFT", "0"},
                     {"frmCamera_1", "TOP", "3000"},
                     {"GENERALE", "TOP", bottomTwips()},
                     {"GENERALE", "LEFT", "3000"}});
    if (HasFatalFailure())
        return;

    // Its side windows come along on the screen, the snapshots' too.
    closeConsole(opens(widget(1, "pctCameraW"), "pctCameraW", false));
    ASSERT_FALSE(HasFatalFailure());

    // The sheet list opens beside the console and on the screen.
    const QList<QWidget*> navigation = opens(main->pctDummy->smbutton[0], "Remote control", false);
    ASSERT_EQ(navigation.size(), 1);
    const QSet<QWidget*> before = shownWindows();
    userClick(FindSkinControl(navigation.first(), 39, 0));
    ASSERT_FALSE(HasFatalFailure());
    int sideWindows = 0;
    for (QWidget* w : shownWindows())
        if (!before.contains(w)) {
            ++sideWindows;
            EXPECT_TRUE(area.contains(w->frameGeometry())) << nameOf(w).toStdString();
            EXPECT_FALSE(w->frameGeometry().intersects(navigation.first()->frameGeometry()));
        }
    EXPECT_EQ(sideWindows, 1);
}
