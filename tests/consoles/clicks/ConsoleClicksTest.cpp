// Each console of the demo opened by a click on its widget (or the banner),
// its buttons and those of its side windows clicked where a user clicks
// them, every sliding side window slid out and back in by its own slide
// button; after every click in a side window the console's own buttons are
// still where the user can click them. With CUSTOVAR_SCREENSHOT_DIR set the
// pictures docs/screenshots/run-*.png are kept there; they are taken under
// xvfb-run -s "-screen 0 1280x1024x24" with a window manager (openbox) started
// on the display first.
#include "tests/consoles/clicks/ConsoleClicks.h"

#include "app/AppState.h"
#include "consoles/GatewayConsole.h"
#include "consoles/camera/frmCamera.h"
#include "consoles/camera/frmComandiVideo.h"
#include "consoles/camera/frmListTLC.h"
#include "consoles/camera/frmSnapshot.h"
#include "consoles/frmClockSet.h"
#include "consoles/frmStatus.h"
#include "consoles/navigation/frmFiltri.h"
#include "consoles/navigation/frmLivelli.h"
#include "consoles/navigation/frmTelecomando.h"
#include "consoles/sound/frmListS.h"
#include "consoles/sound/frmRegS.h"
#include "consoles/sound/frmSorgenti.h"
#include "consoles/thermo/frmCentraleT.h"
#include "consoles/thermo/frmListT.h"
#include "consoles/thermo/frmRegT.h"
#include "page/RunActions.h"
#include "page/frmWork.h"
#include "platform/FlexGrid.h"
#include "platform/SMButton.h"
#include "shell/Banner.h"
#include "skin/SkinLabel.h"
#include "tests/widgets/QtPrinters.h"
#include "widgets/sound/Sorgente.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace {

QString caption(QWidget* w, int objectId)
{
    auto* l = qobject_cast<SkinLabel*>(FindSkinControl(w, objectId, 0));
    return l ? l->Caption() : QString();
}

// The first row of the grid whose row data is the value; -1 when none.
int rowWithData(const FlexGrid* g, int value)
{
    for (int r = 0; g && r < g->Rows(); ++r)
        if (g->RowData(r).isValid() && g->RowData(r).toInt() == value)
            return r;
    return -1;
}

} // namespace

TEST_F(ConsoleClicks, SoundConsoleWithItsTunerAndSourceList)
{
    startDemo();
    if (HasFatalFailure())
        return;
    auto* radio = widgetOf<Sorgente>(1, "SorgenteW", 1);
    auto* cd = widgetOf<Sorgente>(1, "SorgenteW", 2);
    ASSERT_TRUE(radio && cd);
    ASSERT_TRUE(userClick(radio));
    auto* c = firstOf<frmSorgenti>(consoleRegistry().soundConsoles());
    ASSERT_TRUE(c && c->isVisible());
    frmListS* list = c->listWindow();
    frmRegS* tuner = c->tunerWindow();
    ASSERT_TRUE(list && tuner);
    ASSERT_TRUE(waitUntil([&] { return sim->state().activeSource == 1; }, 5000));
    ASSERT_TRUE(waitUntil([&] { return caption(c, frmSorgenti::SourceLabel) == "Radio"; }, 8000));

    // Opened, the console lies above its side windows.
    expectReachable(c);
    clickEveryButton(
        c, {frmSorgenti::CloseButton, frmSorgenti::TunerButton, frmSorgenti::SourceChange});

    // The tuner slides out below the console and back on the console's button.
    ASSERT_TRUE(clickButton(c, frmSorgenti::TunerButton));
    EXPECT_EQ(tuner->pos(), tuner->exposedPos());
    clickEveryButton(tuner);
    expectReachable(c);
    ASSERT_TRUE(clickButton(c, frmSorgenti::TunerButton));
    EXPECT_EQ(tuner->pos(), tuner->hiddenPos());
    expectReachable(c);

    // Both out at once.
    ASSERT_TRUE(clickButton(c, frmSorgenti::TunerButton));
    ASSERT_TRUE(clickButton(list, frmListS::SlideButton));
    expectReachable(c);
    keepScreenShot({c, list, tuner}, "run-sound-console.png");
    ASSERT_TRUE(clickButton(list, frmListS::SlideButton));
    ASSERT_TRUE(clickButton(c, frmSorgenti::TunerButton));
    EXPECT_EQ(list->pos(), list->hiddenPos());
    EXPECT_EQ(tuner->pos(), tuner->hiddenPos());

    // The source list slides out on its own button; its row of the CD
    // player shows the CD player.
    slideOutAndIn(list, [&] {
        clickEveryButton(list, {frmListS::SlideButton});
        ASSERT_TRUE(clickRow(list->sourceGrid(), rowWithData(list->sourceGrid(), 2)));
        EXPECT_EQ(c->MyObj.widget(), cd);
        expectReachable(c);
    });
    expectReachable(c);
    ASSERT_TRUE(waitUntil([&] { return sim->state().activeSource == 2; }, 5000));
    ASSERT_TRUE(
        waitUntil([&] { return caption(c, frmSorgenti::SourceLabel) == "CD player"; }, 8000));

    // The source change goes from source to source of the console, round
    // and round: each press shows the source it chose at once, and the
    // gateway plays it.
    const auto settledOn = [&](const char* label) {
        return waitUntil(
            [&] {
                const int channel = QLatin1String(label) == QLatin1String("Radio") ? 1 : 2;
                return sim->state().activeSource == channel &&
                       radio->NumSourceActive() == channel && c->lcWaitChangeS <= 0;
            },
            8000);
    };
    for (const char* next : {"Radio", "CD player", "Radio"}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(clickButton(c, frmSorgenti::SourceChange));
        EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), next);
        EXPECT_NE(caption(c, frmSorgenti::RdsLabel), "NOT CONFIGURED");
        ASSERT_TRUE(settledOn(next));
        EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), next);
    }
    // Presses as fast as a user clicks, faster than the gateway answers:
    // each one moves on from the source the press before chose and shows
    // it, and the last one is what plays and stays shown.
    for (const char* next : {"CD player", "Radio", "CD player", "Radio", "CD player"}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(clickButton(c, frmSorgenti::SourceChange));
        EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), next);
    }
    ASSERT_TRUE(settledOn("CD player"));
    c->tmrRefresh_Timer();
    EXPECT_EQ(c->MyObj.widget(), cd);
    EXPECT_EQ(caption(c, frmSorgenti::SourceLabel), "CD player");
    ASSERT_TRUE(clickButton(c, frmSorgenti::SourceChange));
    ASSERT_TRUE(settledOn("Radio"));
    EXPECT_EQ(sim->state().activeSource, 1);

    ASSERT_TRUE(clickButton(c, frmSorgenti::CloseButton));
    EXPECT_FALSE(c->isVisible() || list->isVisible() || tuner->isVisible());

    // Opened again, it comes with its side windows, above them.
    ASSERT_TRUE(userClick(radio));
    ASSERT_TRUE(waitUntil([&] { return list->isVisible() && tuner->isVisible(); }, 3000));
    EXPECT_TRUE(c->isVisible());
    expectReachable(c);
    ASSERT_TRUE(clickButton(list, frmListS::SlideButton));
    EXPECT_EQ(list->pos(), list->exposedPos());
}

TEST_F(ConsoleClicks, ThermoregulationConsoleWithItsZoneListAndProgrammeWindow)
{
    startDemo();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(clickWidget(1, "CentraleTW"));
    auto* c = firstOf<frmCentraleT>(consoleRegistry().thermoConsoles());
    ASSERT_TRUE(c && c->isVisible());
    frmListT* zones = c->zoneList();
    ASSERT_TRUE(zones);
    constexpr int kClose = 1, kProgramme = 45, kManual = 46, kNext = 56, kConfirm = 57;

    expectReachable(c);
    clickEveryButton(c, {kClose, kProgramme, kManual});

    // The zone list slides out; a zone of it opens in the console.
    slideOutAndIn(zones, [&] {
        clickEveryButton(zones, {23});
        ASSERT_TRUE(clickRow(zones->zoneGrid(), 1));
        EXPECT_EQ(c->lcCurrentView(), 1);
        expectReachable(c);
    });
    expectReachable(c);
    // The programme buttons are the unit view's.
    ASSERT_TRUE(clickButton(c, 43));

    // The programme window below the console, each of its views: the
    // choice, a holiday's end date, the weekly programmes, the manual set point.
    auto programme = [&](int button, int choice) {
        SCOPED_TRACE(choice);
        ASSERT_TRUE(clickButton(c, button));
        QPointer<frmRegT> w = c->programmeWindow();
        ASSERT_TRUE(w && w->isVisible());
        expectReachable(c);
        if (choice) {
            clickEveryButton(w, {kClose, kNext, kConfirm});
            FlexGrid* g = w->grid(412);
            ASSERT_TRUE(clickRow(g, rowWithData(g, choice)));
            ASSERT_TRUE(clickButton(w, kNext));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            w = c->programmeWindow();
            ASSERT_TRUE(w && w->isVisible());
            expectReachable(c);
        }
        clickEveryButton(w, {kClose, kConfirm});
        expectReachable(c);
        ASSERT_TRUE(clickButton(w, kConfirm));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(c->programmeWindow() && c->programmeWindow()->isVisible());
    };
    programme(kProgramme, 1); // holiday
    programme(kProgramme, 2); // weekly
    programme(kManual, 0);
    // Closed by its own close button, here with the zone list out too.
    ASSERT_TRUE(clickButton(zones, 23));
    ASSERT_TRUE(clickButton(c, kProgramme));
    ASSERT_TRUE(c->programmeWindow());
    expectReachable(c);
    keepScreenShot({c, zones, c->programmeWindow()}, "run-thermo-console.png");
    ASSERT_TRUE(clickButton(c->programmeWindow(), kClose));
    ASSERT_TRUE(clickButton(zones, 23));
    EXPECT_EQ(zones->pos(), zones->hiddenPos());

    ASSERT_TRUE(clickButton(c, kClose));
    EXPECT_FALSE(c->isVisible() || zones->isVisible());

    // Opened again, it comes with its zone list, above it.
    ASSERT_TRUE(clickWidget(1, "CentraleTW"));
    ASSERT_TRUE(waitUntil([&] { return c->isVisible() && zones->isVisible(); }, 3000));
    expectReachable(c);
    ASSERT_TRUE(clickButton(zones, 23));
    EXPECT_EQ(zones->pos(), zones->exposedPos());
}

void ConsoleClicks::gatewayConsole(int sheet, const char* array, IConsoleRegistry::Single which,
                                   const char* shot, const std::function<void(QWidget*)>& shown)
{
    startDemo();
    if (HasFatalFailure())
        return;
    if (sheet == 2) {
        // Upstairs by the ground floor's link.
        ASSERT_TRUE(clickWidget(1, "ShapeW"));
        ASSERT_TRUE(waitUntil(
            [&] {
                auto* s = qobject_cast<frmWork*>(main->ActiveForm());
                return s && s == gl().glSheets.value(2).data();
            },
            3000));
    }
    ASSERT_TRUE(clickWidget(sheet, array));
    auto* c = dynamic_cast<GatewayConsole*>(consoleRegistry().console(which, false));
    ASSERT_TRUE(c && c->isVisible());
    ConsoleListWindow* list = c->listWindow();
    ASSERT_TRUE(list && list->isVisible());
    expectReachable(c);
    clickEveryButton(c, {1});
    slideOutAndIn(list, [&] {
        clickEveryButton(list, {23});
        ASSERT_TRUE(clickRow(list->gatewayGrid(), 0));
        expectReachable(c);
        keepScreenShot({c, list}, shot);
    });
    expectReachable(c);
    if (shown)
        shown(c);
    closeBy(c, 1);
}

TEST_F(ConsoleClicks, LoadConsoleWithItsGatewayList)
{
    gatewayConsole(1, "ElettroDLNK", IConsoleRegistry::Single::Loads, "run-load-console.png");
}

TEST_F(ConsoleClicks, BurglarAlarmConsoleWithItsGatewayList)
{
    // The simulated unit is in service: the console shows its state and
    // battery, not "Not active".
    gatewayConsole(2, "CentraleAILNK", IConsoleRegistry::Single::AlarmUnit,
                   "run-alarm-console.png", [](QWidget* c) {
                       auto* g = qobject_cast<FlexGrid*>(FindSkinControl(c, 404, 0));
                       ASSERT_TRUE(g);
                       EXPECT_EQ(g->TextMatrix(0, 1), "Active Not inserted");
                       EXPECT_EQ(g->TextMatrix(1, 1), "OK");
                   });
}

TEST_F(ConsoleClicks, GatewayConsoleWithItsGatewayList)
{
    gatewayConsole(1, "pctWsW", IConsoleRegistry::Single::Gateways, "run-gateway-console.png");
}

TEST_F(ConsoleClicks, CameraConsoleWithItsThreeSideWindows)
{
    startDemo();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(clickWidget(1, "pctCameraW"));
    auto* c = firstOf<frmCamera>(consoleRegistry().cameraConsoles());
    ASSERT_TRUE(c && c->isVisible());
    expectReachable(c);
    // Once the camera is on: a snapshot, then a short recording, which
    // gives the snapshot window a picture and a movie to act on.
    constexpr int kClose = 1, kCamera = 9, kRec = 10, kStopRec = 11, kSnapshot = 12;
    ASSERT_TRUE(waitUntil([&] { return c->lcCameraOn(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return button(c, kSnapshot)->isEnabled(); }, 10000));
    ASSERT_TRUE(clickButton(c, kSnapshot));
    ASSERT_TRUE(clickButton(c, kRec));
    ASSERT_TRUE(c->recording());
    ASSERT_TRUE(waitUntil(
        [&] { return QDir(c->lcRecordFolder()).entryList(QDir::Files).size() >= 2; }, 15000));
    ASSERT_TRUE(clickButton(c, kStopRec));
    ASSERT_TRUE(waitUntil([] { return !gl().glRecordingBusy; }, 60000));
    clickEveryButton(c, {kClose, kCamera});
    for (SlidingSideWindow* w : {static_cast<SlidingSideWindow*>(c->snapshotWindow()),
                                 static_cast<SlidingSideWindow*>(c->commandWindow()),
                                 static_cast<SlidingSideWindow*>(c->listWindow())}) {
        ASSERT_TRUE(w);
        slideOutAndIn(w, [&] {
            clickEveryButton(w, {23});
            expectReachable(c);
        });
        expectReachable(c);
    }
    slideOutAndIn(c->listWindow(), [&] {
        ASSERT_TRUE(clickRow(c->listWindow()->cameraGrid(), 0));
        expectReachable(c);
    });
    // All three out at once.
    const QList<QWidget*> sides{c->snapshotWindow(), c->commandWindow(), c->listWindow()};
    for (QWidget* w : sides)
        ASSERT_TRUE(clickButton(w, 23));
    expectReachable(c);
    keepScreenShot(sides + QList<QWidget*>{c}, "run-camera-console.png");
    for (QWidget* w : sides)
        ASSERT_TRUE(clickButton(w, 23));
    // The camera off, and the console closed.
    ASSERT_TRUE(clickButton(c, kCamera));
    EXPECT_TRUE(waitUntil([&] { return sim->state().video.camera.isEmpty(); }, 5000));
    ASSERT_TRUE(clickButton(c, kClose));
    EXPECT_FALSE(c->isVisible() || c->snapshotWindow()->isVisible() ||
                 c->commandWindow()->isVisible() || c->listWindow()->isVisible());

    // Opened again, it comes with its side windows, above them.
    ASSERT_TRUE(clickWidget(1, "pctCameraW"));
    ASSERT_TRUE(waitUntil([&] { return c->isVisible() && c->listWindow()->isVisible(); }, 3000));
    EXPECT_TRUE(c->snapshotWindow()->isVisible() && c->commandWindow()->isVisible());
    expectReachable(c);
    for (QWidget* w : sides)
        EXPECT_TRUE(userPointOf(button(w, 23))) << w->objectName().toStdString();
}

TEST_F(ConsoleClicks, NavigationConsoleWithItsSheetAndFilterWindows)
{
    startDemo();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(clickReaches(main->pctDummy->smbutton[0]));
    frmTelecomando* c = main->findChild<frmTelecomando*>();
    ASSERT_TRUE(c && c->isVisible());
    expectReachable(c);

    ASSERT_TRUE(clickButton(c, frmTelecomando::SheetToggle));
    frmLivelli* sheets = c->sheetList();
    ASSERT_TRUE(sheets && sheets->isVisible());
    clickEveryButton(sheets);
    ASSERT_TRUE(clickRow(sheets->listGrid(), 1));
    EXPECT_EQ(main->ActiveForm(), gl().glSheets.value(2).data());
    expectReachable(c);
    keepScreenShot({c, sheets}, "run-navigation-sheets.png");
    ASSERT_TRUE(clickButton(c, frmTelecomando::SheetToggle));
    EXPECT_FALSE(c->sheetList() && c->sheetList()->isVisible());

    ASSERT_TRUE(clickButton(c, frmTelecomando::FilterToggle));
    frmFiltri* filters = c->filterWindow();
    ASSERT_TRUE(filters && filters->isVisible());
    clickEveryButton(filters);
    ASSERT_TRUE(clickRow(filters->listGrid(), 0));
    expectReachable(c);
    keepScreenShot({c, filters}, "run-navigation-filters.png");
    ASSERT_TRUE(clickButton(c, frmTelecomando::FilterToggle));
    EXPECT_FALSE(c->filterWindow() && c->filterWindow()->isVisible());

    clickEveryButton(c, {frmTelecomando::CloseButton, frmTelecomando::SheetToggle,
                         frmTelecomando::FilterToggle});
    EXPECT_TRUE(gl().glRunMode);
    closeBy(c, frmTelecomando::CloseButton);
}

TEST_F(ConsoleClicks, StateUpdateWindow)
{
    startDemo();
    if (HasFatalFailure())
        return;
    // It opens with the run, where the user can reach it.
    auto* status = main->findChild<frmStatus*>();
    ASSERT_TRUE(status && status->isVisible());
    EXPECT_TRUE(userPointOf(status->flex()->viewport()))
        << userMouseName(status->flex()->viewport());
    clickEveryButton(status);
    keepScreenShot({status}, "run-state-update.png");
}

TEST_F(ConsoleClicks, ClockSetDialog)
{
    startDemo();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(clickWidget(1, "OpenClockW"));
    QPointer<frmClockSet> d = dynamic_cast<frmClockSet*>(consoleRegistry().clockSet(false));
    ASSERT_TRUE(d && d->isVisible());
    expectReachable(d);
    keepScreenShot({d}, "run-clock-set.png");
    clickEveryButton(d, {frmClockSet::CloseButton, frmClockSet::ApplyButton});
    ASSERT_TRUE(clickButton(d, frmClockSet::ApplyButton));
    EXPECT_FALSE(d && d->isVisible());
    // Opened again, closed by its close button.
    ASSERT_TRUE(clickWidget(1, "OpenClockW"));
    d = dynamic_cast<frmClockSet*>(consoleRegistry().clockSet(false));
    ASSERT_TRUE(d && d->isVisible());
    ASSERT_TRUE(clickButton(d, frmClockSet::CloseButton));
}
