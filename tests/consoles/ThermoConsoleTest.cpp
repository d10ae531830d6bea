// The thermoregulation console: one per gateway made at run start, its
// place per project and slot, its two views, its refresh from the central
// unit, its commands, and its zone list window.
#include "tests/consoles/ThermoConsoleEnv.h"

#include "consoles/ConsoleSlots.h"
#include "platform/IniFile.h"
#include "platform/Twips.h"
#include "tests/common/ShownText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMoveEvent>
#include <QScreen>

namespace {

QString iniPath()
{
    return gl().glCacheFolder + "/Villa.ini";
}

} // namespace

// -- the registries and the binding --------------------------------------------------

TEST(ConsoleSlotsTable, SlotZeroHoldsNothingAndTheTableGrowsToASlotPutPastItsEnd)
{
    ConsoleSlots<QObject> t;
    QObject a, b;
    EXPECT_EQ(t.at(0), nullptr);
    EXPECT_EQ(t.at(5), nullptr) << "a slot past the end is empty";
    EXPECT_EQ(t.firstFree(3), 1);
    t.put(0, &a);
    EXPECT_EQ(t.size(), 1) << "slot 0 takes nothing";
    t.put(3, &a);
    EXPECT_EQ(t.size(), 4);
    EXPECT_EQ(t.firstFree(3), 1);
    t.put(1, &b);
    t.put(2, &b);
    EXPECT_EQ(t.firstFree(3), 0) << "every slot up to the limit is taken";
    EXPECT_EQ(t.firstFree(4), 4);
    EXPECT_EQ(t.take(1), &b);
    EXPECT_EQ(t.firstFree(3), 1);
    EXPECT_EQ(t.size(), 4) << "never shortened";
    {
        QObject gone;
        t.put(1, &gone);
    }
    EXPECT_EQ(t.at(1), nullptr) << "a window that goes leaves its slot empty";
    EXPECT_EQ(t.windows(3), (QVector<QObject*>{nullptr, &b, &a}));
}

TEST_F(ThermoConsoleTest, OneConsolePerGatewayInTheFirstFreeSlotUpToTheUnitLimit)
{
    gl().limits.set(LimitKind::ThermoUnits, 3);
    CentraleT* first = unit("10.0.0.1");
    CentraleT* second = unit("10.0.0.1");
    CentraleT* other = unit("10.0.0.2");
    CentraleT* otherCase = unit("10.0.0.2", {}, "12345A");
    CentraleT* upperCase = unit("10.0.0.2", {}, "12345a");

    frmCentraleT* a = bind(first);
    ASSERT_TRUE(a);
    EXPECT_EQ(bind(second), a) << "the same host and password: the same console";
    EXPECT_EQ(a->MyObj(), second) << "it shows the unit bound last";
    frmCentraleT* b = bind(other);
    frmCentraleT* c = bind(otherCase);
    ASSERT_TRUE(b && c);
    EXPECT_NE(b, c);
    EXPECT_EQ(bind(upperCase), nullptr) << "passwords differ in letter case; no slot is left";
    EXPECT_EQ(a->lcPointerC, 1);
    EXPECT_EQ(b->lcPointerC, 2);
    EXPECT_EQ(c->lcPointerC, 3);
    EXPECT_EQ(b->ServerIp(), "10.0.0.2");
    EXPECT_EQ(c->PwdOpen(), "12345A");
    EXPECT_EQ(b->positionSection(), "frmCentraleT_2");
    // Made hidden, with their zone list windows in their slots.
    for (frmCentraleT* k : {a, b, c}) {
        EXPECT_FALSE(k->isVisible());
        EXPECT_EQ(tables.glThermoZoneLists.at(k->lcPointerC), k->zoneList());
        ASSERT_TRUE(k->zoneList());
        EXPECT_FALSE(k->zoneList()->isVisible());
        EXPECT_TRUE(k->zoneList()->lcNotActivate);
        EXPECT_EQ(k->zoneList()->tag(), QString::number(k->lcPointerC));
    }

    // Slot 1 freed: the next gateway takes it; slot 3 keeps its windows.
    QPointer<frmListT> list3 = c->zoneList();
    gl().glExiting = true;
    EXPECT_TRUE(a->Unload());
    gl().glExiting = false;
    delete tables.glThermoConsoles.take(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tables.glThermoZoneLists.at(1), nullptr);
    frmCentraleT* d = bind(upperCase);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->lcPointerC, 1);
    EXPECT_EQ(tables.glThermoZoneLists.at(3), list3.data());
    EXPECT_TRUE(list3);
}

// -- the frame ----------------------------------------------------------------------

TEST_F(ThermoConsoleTest, ThePlaceOfEachSlotIsKeptPerProjectAndPulledIntoTheScreen)
{
    frmCentraleT* a = bind(unit("10.0.0.1"));
    frmCentraleT* b = bind(unit("10.0.0.2"));
    // Without a stored place the window system places them; one never shown
    // keeps no place of its own.
    EXPECT_FALSE(a->testAttribute(Qt::WA_Moved));
    unloadAll();
    EXPECT_FALSE(IniFile(iniPath()).hasKey("frmCentraleT_1", "TOP"));
    a = bind(unit("10.0.0.1"));
    b = bind(unit("10.0.0.2"));
    a->move(100, 120);
    b->move(300, 30);
    unloadAll();
    IniFile ini(iniPath());
    EXPECT_EQ(ini.readString("frmCentraleT_1", "TOP"), "1800");
    EXPECT_EQ(ini.readString("frmCentraleT_1", "LEFT"), "1500");
    EXPECT_EQ(ini.readString("frmCentraleT_2", "LEFT"), "4500");

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    IniFile(iniPath()).writeString("frmCentraleT_2", "TOP", "-200");
    IniFile(iniPath()).writeString("frmCentraleT_1", "TOP", "999999");
    a = bind(unit("10.0.0.1"));
    b = bind(unit("10.0.0.2"));
    EXPECT_EQ(a->pos(), QPoint(100, screen.height() - a->height()));
    EXPECT_EQ(b->pos(), QPoint(300, 0));
    // Its zone list window lies behind it, at the skin's hidden offsets.
    frmListT* list = a->zoneList();
    EXPECT_EQ(list->pos(), a->pos() + QPoint(Twips::toPixels(list->lcLeft_Hidden),
                                             Twips::toPixels(list->lcTop_Hidden)));
}

TEST_F(ThermoConsoleTest, APlaceTheWindowSystemGivesCarriesTheSideWindowsAlong)
{
    frmCentraleT* c = console();
    ASSERT_FALSE(c->testAttribute(Qt::WA_Moved));
    c->OpenProgrammeWindow(frmRegT::Manual, 0);
    frmListT* list = c->zoneList();
    frmRegT* prog = c->programmeWindow();
    const QPoint listAt = list->pos(), progAt = prog->pos();
    // The window manager puts the console somewhere of its own choosing.
    QMoveEvent placed(QPoint(240, 180), c->pos());
    QCoreApplication::sendEvent(c, &placed);
    EXPECT_EQ(list->pos(), listAt + QPoint(240, 180) - c->pos());
    EXPECT_EQ(prog->pos(), progAt + QPoint(240, 180) - c->pos());
}

TEST_F(ThermoConsoleTest, LoadSubFormTwiceMakesOneZoneListAndPutsItBackBehind)
{
    frmCentraleT* c = console();
    QPointer<frmListT> list = c->zoneList();
    list->slideOut();
    EXPECT_TRUE(list->lcExpand);
    c->LoadSubForm();
    c->LoadSubForm();
    EXPECT_EQ(c->zoneList(), list.data());
    EXPECT_FALSE(list->lcExpand);
    EXPECT_EQ(list->pos(), c->pos() + QPoint(Twips::toPixels(list->lcLeft_Hidden),
                                             Twips::toPixels(list->lcTop_Hidden)));
}

TEST_F(ThermoConsoleTest, CloseOnlyHidesAndUnloadIsRefusedUntilTheRunTimeWindowsGo)
{
    frmCentraleT* c = console();
    c->SetCentrale();
    c->Show();
    c->OpenProgrammeWindow(frmRegT::Choose, 0);
    ASSERT_TRUE(c->programmeWindow());
    c->zoneList()->slideOut();

    click(c, 1);
    EXPECT_FALSE(c->isVisible());
    EXPECT_TRUE(c->lcClosed);
    EXPECT_FALSE(c->zoneList()->isVisible());
    EXPECT_FALSE(c->zoneList()->lcExpand);
    EXPECT_EQ(c->programmeWindow(), nullptr) << "its programme window goes";
    EXPECT_EQ(tables.glThermoConsoles.at(1), c) << "it stays loaded";

    // Closed, an activation brings nothing up.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(c, &activate);
    EXPECT_FALSE(c->zoneList()->isVisible());

    // The window system's close hides it as well; an unload is refused.
    c->Show();
    QCloseEvent close;
    QCoreApplication::sendEvent(c, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(c->Unload());
    EXPECT_FALSE(c->isUnloaded());
    EXPECT_FALSE(IniFile(iniPath()).hasKey("frmCentraleT_1", "TOP"));

    // Opened again, activations bring the zone list along.
    c->LoadSubForm();
    c->SetCentrale();
    c->Show();
    QCoreApplication::sendEvent(c, &activate);
    EXPECT_TRUE(c->zoneList()->isVisible());

    // Unloaded for good: place saved, side windows gone, slots emptied.
    QPointer<frmListT> list = c->zoneList();
    gl().glExiting = true;
    EXPECT_TRUE(c->Unload());
    gl().glExiting = false;
    EXPECT_FALSE(c->refreshTimer().isActive());
    EXPECT_TRUE(IniFile(iniPath()).hasKey("frmCentraleT_1", "TOP"));
    EXPECT_EQ(tables.glThermoZoneLists.at(1), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());
}

TEST_F(ThermoConsoleTest, AConsoleDeletedWithoutItsUnloadTakesItsSideWindowsAlong)
{
    // As when the main window that owns it goes first.
    frmCentraleT* c = console();
    c->SetCentrale();
    c->Show();
    c->OpenProgrammeWindow(frmRegT::Choose, 0);
    QPointer<frmListT> list = c->zoneList();
    QPointer<frmRegT> programme = c->programmeWindow();
    ASSERT_TRUE(list && programme);
    delete tables.glThermoConsoles.take(1);
    EXPECT_TRUE(list.isNull());
    EXPECT_TRUE(programme.isNull());
    EXPECT_EQ(tables.glThermoZoneLists.at(1), nullptr);
    EXPECT_EQ(tables.glThermoProgWindows.at(1), nullptr);
}

TEST_F(ThermoConsoleTest, SideWindowsBringTheConsoleUpOnlyOnceItWasOpenedOnADevice)
{
    frmCentraleT* c = console();
    frmListT* list = c->zoneList();
    c->hide();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(list, &activate);
    EXPECT_FALSE(c->isVisible()) << "lcNotActivate holds it back after the load";
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(list, &deactivate);
    EXPECT_FALSE(list->lcNotActivate);
    QCoreApplication::sendEvent(list, &activate);
    EXPECT_TRUE(c->isVisible());

    c->hide();
    list->lcNotActivate = true;
    c->SetSingleZone(3);
    EXPECT_FALSE(list->lcNotActivate) << "opening on a zone clears it";
}

TEST_F(ThermoConsoleTest, DraggingByAGridOrALabelCarriesTheZoneListAndTheProgrammeWindow)
{
    frmCentraleT* c = console();
    c->Show();
    c->OpenProgrammeWindow(frmRegT::Manual, 0);
    frmListT* list = c->zoneList();
    list->slideOut();
    const QPoint console0 = c->pos(), list0 = list->pos(), prog0 = c->programmeWindow()->pos();
    FlexGrid* g = gridOf(c, 409);
    ASSERT_TRUE(g);
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(g->viewport(), QPoint(35, 25));
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, QPoint(35, 25));
    const QPoint delta = c->pos() - console0;
    EXPECT_EQ(delta, QPoint(30, 20));
    EXPECT_EQ(list->pos(), list0 + delta);
    EXPECT_EQ(c->programmeWindow()->pos(), prog0 + delta);

    // A right-button press drags nothing.
    QWidget* label = FindSkinControl(c, 101, 0);
    QTest::mousePress(label, Qt::RightButton, {}, QPoint(2, 2));
    QTest::mouseMove(label, QPoint(40, 40));
    EXPECT_EQ(c->pos() - console0, delta);
}

// -- opening and the views -----------------------------------------------------------

TEST_F(ThermoConsoleTest, OpeningOnTheUnitOrOnAZoneChoosesTheViewAndTheZone)
{
    frmCentraleT* c = console();
    c->LoadSubForm();
    c->SetCentrale();
    c->LoadAllZone();
    EXPECT_EQ(c->lcCurrentView(), 0);
    EXPECT_EQ(c->lcCurrentZone(), 3) << "the first zone of the list";
    EXPECT_EQ(caption(c, 101), "Heating");
    EXPECT_TRUE(button(c, 43)->isPressed());
    EXPECT_FALSE(button(c, 44)->isPressed());
    EXPECT_EQ(caption(c, 43), "Control unit");
    EXPECT_EQ(caption(c, 44), "Zones");
    for (int id : {45, 46, 47, 48, 115, 409})
        EXPECT_TRUE(shown(c, id)) << id;
    for (int id : {49, 50, 51, 52, 53, 54, 55, 112, 113, 114, 116, 117, 410, 415})
        EXPECT_FALSE(shown(c, id)) << id;

    FlexGrid* zones = gridOf(c->zoneList(), 411);
    ASSERT_TRUE(zones);
    EXPECT_EQ(zones->TextMatrix(0, 0), "Living");
    EXPECT_EQ(zones->TextMatrix(1, 0), "Zona 12");
    EXPECT_EQ(zones->RowData(1).toInt(), 12);
    EXPECT_TRUE(zones->isRowHidden(2));

    // A probe's zone: the zone view, its row chosen and at the top.
    c->SetSingleZone(12);
    EXPECT_EQ(c->lcCurrentView(), 1);
    EXPECT_EQ(c->lcCurrentZone(), 12);
    EXPECT_FALSE(button(c, 43)->isPressed());
    EXPECT_TRUE(button(c, 44)->isPressed());
    EXPECT_EQ(zones->Row(), 1);
    for (int id : {49, 50, 51, 52, 53, 112, 113, 114, 116, 117, 410})
        EXPECT_TRUE(shown(c, id)) << id;
    for (int id : {45, 46, 47, 48, 115, 409, 54, 55, 415})
        EXPECT_FALSE(shown(c, id)) << id;
    // A zone not in the list still opens the zone view, nothing chosen anew.
    zones->setCurrentCell(-1, -1);
    c->SetSingleZone(77);
    EXPECT_EQ(c->lcCurrentZone(), 77);
    EXPECT_EQ(zones->Row(), -1);

    // A unit without zones: an empty list and page label.
    u->DeleteALLZones();
    c->LoadAllZone();
    EXPECT_EQ(zones->Rows(), 0);
    EXPECT_EQ(caption(c->zoneList(), 131), "");
}

TEST_F(ThermoConsoleTest, TheZoneListPagesAndScrollsAndAClickOpensTheZone)
{
    QList<QPair<int, QString>> ten;
    for (int z = 1; z <= 10; ++z)
        ten.append({z, QString("Room %1").arg(z)});
    u = unit(kHost, ten);
    frmCentraleT* c = bind(u);
    frmListT* list = c->zoneList();
    c->Show();
    list->show();
    FlexGrid* zones = gridOf(list, 411);
    ASSERT_TRUE(zones);
    // Four rows to a page.
    zones->setHeight(4 * zones->RowHeightMin());
    EXPECT_EQ(frmListT::rowsPerPage(zones), 4);
    c->LoadAllZone();
    EXPECT_EQ(caption(list, 131), "1/3");
    EXPECT_EQ(zones->property("Tag").toString(), "10");
    for (int id : {13, 14, 15, 16})
        EXPECT_TRUE(shown(list, id)) << id;

    click(list, 14);
    EXPECT_EQ(zones->TopRow(), 4);
    EXPECT_EQ(caption(list, 131), "2/3");
    click(list, 14);
    click(list, 14);
    // Page 3 begins at row 8; the grid scrolls as far as its rows let it.
    EXPECT_EQ(zones->TopRow(), 6);
    EXPECT_EQ(caption(list, 131), "3/3");
    // The row buttons leave the stored page: the next page button starts from it.
    click(list, 15);
    EXPECT_EQ(zones->TopRow(), 5);
    EXPECT_EQ(caption(list, 131), "3/3");
    click(list, 13);
    EXPECT_EQ(zones->TopRow(), 4);
    EXPECT_EQ(caption(list, 131), "2/3");
    click(list, 13);
    click(list, 13);
    EXPECT_EQ(zones->TopRow(), 0);
    EXPECT_EQ(caption(list, 131), "1/3");

    // All on one page: the buttons go.
    zones->setHeight(10 * zones->RowHeightMin());
    c->LoadAllZone();
    EXPECT_EQ(caption(list, 131), "1/1");
    for (int id : {13, 14, 15, 16})
        EXPECT_FALSE(shown(list, id)) << id;

    // A click on a zone opens it; in another column nothing happens.
    list->gridClick(5, 0);
    EXPECT_EQ(c->lcCurrentZone(), 6);
    EXPECT_EQ(c->lcCurrentView(), 1);
    list->gridClick(2, 1);
    EXPECT_EQ(c->lcCurrentZone(), 6);

    // The slide button: out, then back behind the console.
    const QPoint hidden = list->pos();
    click(list, 23);
    EXPECT_TRUE(list->lcExpand);
    EXPECT_EQ(list->pos(), c->pos() + QPoint(Twips::toPixels(list->lcLeft_Exposed),
                                             Twips::toPixels(list->lcTop_Exposed)));
    click(list, 23);
    EXPECT_FALSE(list->lcExpand);
    EXPECT_EQ(list->pos(), hidden);
    // The unit view puts it back behind as well.
    click(list, 23);
    c->ChangeView(0);
    EXPECT_FALSE(list->lcExpand);
    EXPECT_EQ(list->pos(), hidden);
}

// -- the refresh --------------------------------------------------------------------

TEST_F(ThermoConsoleTest, TheUnitsModeCellFollowsItsStateWithProgrammeScenarioAndEnd)
{
    frmCentraleT* c = console();
    FlexGrid* g = gridOf(c, 409);
    ASSERT_TRUE(g);
    auto row = [g](int code) {
        for (int r = 0; r < g->Rows(); ++r)
            if (g->RowData(r).toInt() == code)
                return r;
        return -1;
    };
    const int mode = row(1013);
    ASSERT_GE(mode, 0);
    c->tmrRefresh_Timer();
    EXPECT_EQ(g->TextMatrix(row(1012), 0), "Parameter");
    EXPECT_EQ(g->TextMatrix(row(1012), 1), "Value");
    EXPECT_EQ(g->TextMatrix(mode, 0), "Mode");
    EXPECT_EQ(g->TextMatrix(mode, 1), "\r") << "a state never received";

    const struct
    {
        const char* frames;
        const char* cell;
    } cases[] = {
        {"*4*1102*#0##", "Heating Program \rprogram 2"},
        {"*4*2101*#0##", "Air conditioning Program \rprogram 1"},
        {"*4*1205*#0##", "Heating Program\rscenario 5"},
        {"*4*2216*#0##", "Air conditioning scenario\rscenario 16"},
        {"*4*110#0215*#0##", "Manual heating\rat 21.5°C"},
        {"*4*102*#0##", "Antifreeze\r"},
        {"*4*202*#0##", "Thermal protection\r"},
        {"*4*103*#0##", "Heating OFF\r"},
        {"*4*203*#0##", "Air conditioning OFF\r"},
        {"*4*13005*#0##*#4*#0*30*05*01*2025##*#4*#0*31*08*00##",
         "Holidays heating\rup to 05/01/25 08:00"},
        {"*4*115#1*#0##*#4*#0*30*31*12*2024##*#4*#0*31*18*30##",
         "Holiday heating\rchoose program 1 the 31/12/24 18:30"},
    };
    for (const auto& k : cases) {
        hear(k.frames);
        c->tmrRefresh_Timer();
        EXPECT_EQ(g->TextMatrix(mode, 1), k.cell) << k.frames;
    }

    const int remote = row(1025);
    hear("*4*20*#0##");
    c->tmrRefresh_Timer();
    EXPECT_EQ(g->TextMatrix(remote, 0), "Remote control");
    EXPECT_EQ(g->TextMatrix(remote, 1), "Locked");
    hear("*4*21*#0##");
    c->tmrRefresh_Timer();
    EXPECT_EQ(g->TextMatrix(remote, 1), "Not locked");

    // Offline the state is indefinite.
    link()->UpdWSStato(0, kHost, kPwd, 0);
    c->tmrRefresh_Timer();
    EXPECT_EQ(g->TextMatrix(mode, 1), "Indefinite\r");
    EXPECT_TRUE(c->refreshTimer().isActive()) << "re-armed after every tick";
}

// The mode cell shows each line of the state and its detail, the detail
// wrapped where it is wider than the cell, and the grid keeps every row in sight.
TEST_F(ThermoConsoleTest, TheModeCellShowsBothLinesOfItsTextAndEveryRowOfTheGridInSight)
{
    frmCentraleT* c = console();
    c->LoadSubForm();
    c->SetCentrale();
    c->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    FlexGrid* g = gridOf(c, 409);
    ASSERT_TRUE(g);
    int mode = -1;
    for (int r = 0; r < g->Rows(); ++r)
        if (g->RowData(r).toInt() == 1013)
            mode = r;
    ASSERT_GE(mode, 0);
    const struct
    {
        const char* frames;
        int lines;
    } cases[] = {
        {"*4*110#0245*#0##", 2}, // Manual heating / at 24.5°C
        {"*4*1102*#0##", 2},     // Heating Program / program 2
        {"*4*115#1*#0##*#4*#0*30*31*12*2024##*#4*#0*31*18*30##",
         3}, // choose ... the 31/12/24 18:30
    };
    const int capital = QFontMetrics(g->font()).capHeight();
    // The grid's text in the skin's colour on the grid's ground.
    const int ink = (qGray(g->palette().color(QPalette::Text).rgb()) +
                     qGray(g->palette().color(QPalette::Base).rgb())) /
                    2;
    for (const auto& k : cases) {
        hear(k.frames);
        c->tmrRefresh_Timer();
        const QRect cell =
            g->visualRect(g->model()->index(mode, 1)).translated(g->viewport()->pos());
        const QList<int> lines = inkBands(g->grab().toImage(), cell.adjusted(2, 1, -2, -1), ink);
        EXPECT_EQ(lines.size(), k.lines) << k.frames;
        for (int h : lines)
            EXPECT_GE(h, capital) << k.frames << ": a line cut off";
        for (int r = 0; r < g->Rows(); ++r)
            EXPECT_TRUE(g->RowIsVisible(r)) << k.frames << " row " << r;
    }
    // The buttons below the grid stay clear of it.
    for (int id : {45, 46})
        EXPECT_GE(button(c, id)->y(), g->geometry().bottom()) << id;
    c->hide();
}

TEST_F(ThermoConsoleTest, TheUnitsLabelAndAZonesNameShowAsWrittenWhateverMarkupTheyHold)
{
    u = unit(kHost, {{3, kMarkupText}}, kPwd, kMarkupText);
    frmCentraleT* c = bind(u);
    c->LoadSubForm();
    c->LoadAllZone();
    c->SetSingleZone(3);
    hear("*#4*3*0*0215##*4*110*3##");
    c->tmrRefresh_Timer();
    auto* title = qobject_cast<QLabel*>(FindSkinControl(c, 101, 0));
    auto* zone = qobject_cast<QLabel*>(FindSkinControl(c, 112, 0));
    ASSERT_TRUE(title && zone);
    EXPECT_EQ(title->text(), kMarkupText);
    EXPECT_TRUE(showsAsWritten(title));
    EXPECT_EQ(zone->text(), "Programming " + kMarkupText);
    EXPECT_TRUE(showsAsWritten(zone));
    FlexGrid* zones = gridOf(c->zoneList(), 411);
    ASSERT_TRUE(zones);
    EXPECT_EQ(zones->TextMatrix(0, 0), kMarkupText) << "a cell is plain text anyway";
}

TEST_F(ThermoConsoleTest, TheRefreshTablesOfStatesOffsetsAndFormats)
{
    using namespace ThermoConsoleText;
    EXPECT_EQ(unitText(5, QVariant(short(0)), QDateTime()).detail, "");
    EXPECT_EQ(unitText(0, {}, {}).status, "");
    EXPECT_EQ(unitText(99, {}, {}).status, "");
    EXPECT_EQ(unitText(13, 21.5, {}).detail, "at 21.5°C");
    EXPECT_EQ(zoneModeText(110), "Manual Heating");
    EXPECT_EQ(zoneModeText(-1), "Indefinite");
    EXPECT_EQ(zoneModeText(0), "");
    const struct
    {
        int code;
        std::optional<int> column;
    } offsets[] = {{13, 0}, {12, 1}, {11, 2}, {0, 3},   {1, 4}, {2, 5},
                   {3, 6},  {4, {}}, {5, {}}, {-1, {}}, {7, 0}, {99, 0}};
    for (const auto& k : offsets)
        EXPECT_EQ(offsetColumn(k.code), k.column) << k.code;
    EXPECT_EQ(setPointText(5), "05.0");
    EXPECT_EQ(setPointText(21.5), "21.5");
    EXPECT_EQ(setPointText(21.46), "21.5");
    EXPECT_EQ(numberText(20), "20");
    EXPECT_EQ(endText(QDateTime(QDate(2024, 12, 31), QTime(18, 30))), "31/12/24 18:30");

    // The locale's separators.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(setPointText(21.5), "21,5");
    EXPECT_EQ(numberText(21.5), "21,5");
    EXPECT_EQ(endText(QDateTime(QDate(2025, 1, 5), QTime(8, 0))), "05.01.25 08:00");
    QLocale::setDefault(before);
}

TEST_F(ThermoConsoleTest, TheZoneViewShowsMeasureModeSetPointAndOffsetByTheZonesState)
{
    frmCentraleT* c = console();
    FlexGrid* zone = gridOf(c, 410);
    FlexGrid* scale = gridOf(c, 415);
    ASSERT_TRUE(zone && scale);
    auto row = [zone](int code) {
        for (int r = 0; r < zone->Rows(); ++r)
            if (zone->RowData(r).toInt() == code)
                return r;
        return -1;
    };
    c->SetSingleZone(3);
    // Nothing heard yet: the zone keeps its titles; a new zone reports off.
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c, 112), "Programming");
    EXPECT_EQ(zone->TextMatrix(row(1014), 1), "0°C");
    EXPECT_EQ(zone->TextMatrix(row(1015), 1), "");
    EXPECT_EQ(caption(c, 114), "OFF");

    // Manual heating at 21.5: the set point, its buttons and the scale.
    hear("*4*1*3##*4*110*#3##*#4*3*0*0205##*#4*3*14*0215*3##*#4*3*13*12##");
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c, 112), "Programming Living");
    EXPECT_EQ(zone->TextMatrix(row(1014), 0), "Measured T");
    EXPECT_EQ(zone->TextMatrix(row(1014), 1), "20.5°C");
    EXPECT_EQ(zone->TextMatrix(row(1015), 1), "Manual Heating");
    EXPECT_EQ(zone->TextMatrix(row(1027), 0), "Parameter");
    EXPECT_EQ(caption(c, 114), "21.5°C");
    EXPECT_EQ(tag(c, 114), "21.5");
    for (int id : {54, 55, 415}) {
        EXPECT_TRUE(shown(c, id)) << id;
        EXPECT_EQ(tag(c, id), "VIEW") << id;
    }
    // Offset code 12 selects column 1 ("-2") with the skin's selected look.
    const QVariant selected = scale->cell(FlexGrid::CellBackColor, 0, 1);
    const QVariant plain = scale->cell(FlexGrid::CellBackColor, 0, 0);
    EXPECT_TRUE(selected.isValid() && plain.isValid());
    EXPECT_NE(selected, plain);
    EXPECT_EQ(scale->cell(FlexGrid::CellBackColor, 0, 6), plain);

    // The unit view keeps the set point in the tag; the buttons keep their look.
    c->ChangeView(0);
    hear("*#4*3*14*0225*3##");
    c->tmrRefresh_Timer();
    EXPECT_EQ(tag(c, 114), "22.5");
    EXPECT_FALSE(shown(c, 54));
    c->ChangeView(1);

    // Automatic: the set point without its buttons, the scale shown.
    hear("*4*111*#3##*#4*3*13*4##");
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c, 114), "22.5°C");
    EXPECT_FALSE(shown(c, 54));
    EXPECT_EQ(tag(c, 54), "");
    EXPECT_TRUE(shown(c, 415));
    EXPECT_EQ(scale->cell(FlexGrid::CellBackColor, 0, 1), plain) << "code 4 selects no column";

    // A zone that reports antifreeze shows only that; its tag stays.
    hear("*4*102*3##");
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c, 114), "Antifreeze");
    EXPECT_EQ(tag(c, 114), "22.5");
    for (int id : {54, 55, 415}) {
        EXPECT_FALSE(shown(c, id)) << id;
        EXPECT_EQ(tag(c, id), "") << id;
    }
    hear("*4*202*3##");
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c, 114), "Thermal protection");

    // A mode without a set point: an empty label, the scale tagged but hidden.
    hear("*4*1*3##*4*103*#3##");
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c, 114), "");
    EXPECT_EQ(zone->TextMatrix(row(1015), 1), "Heating OFF");
    EXPECT_FALSE(shown(c, 415));
    EXPECT_EQ(tag(c, 415), "VIEW");
    hear("*4*1*3##*4*110*#3##*#4*3*14*0050*3##");
    c->tmrRefresh_Timer();
    EXPECT_EQ(caption(c, 114), "05.0°C");
}

// -- the commands -------------------------------------------------------------------

TEST_F(ThermoConsoleTest, EachButtonSendsItsCommandThroughTheUnit)
{
    frmCentraleT* c = console();
    c->Show();
    c->SetCentrale();
    const struct
    {
        int button;
        int zone; // -1: the unit view
        QStringList frames;
    } cases[] = {
        {47, -1, {"*4*302*#0##"}},
        {48, -1, {"*4*303*#0##"}},
        {49, 3, {"*4*40*3##", "*#4*3##", "*4*311*#3##", "*#4*3##"}},
        {51, 3, {"*4*40*3##", "*#4*3##", "*4*302*#3##", "*#4*3##"}},
        {52, 3, {"*4*40*3##", "*#4*3##", "*4*303*#3##", "*#4*3##"}},
        {53, 12, {"*4*40*12##", "*#4*12##"}},
        {50, 12, {"*4*40*12##", "*#4*12##"}}, // an empty tag: no set point
    };
    for (const auto& k : cases) {
        if (k.zone >= 0)
            c->SetSingleZone(k.zone);
        else
            c->ChangeView(0);
        clearSent();
        click(c, k.button);
        EXPECT_EQ(sentFrames(), k.frames) << k.button;
        EXPECT_TRUE(c->isEnabled()) << k.button;
    }

    // Button 50 with a set point in the tag sends it.
    FindSkinControl(c, 114, 0)->setProperty("Tag", "21.5");
    button(c, 50)->setPressed(false);
    clearSent();
    click(c, 50);
    EXPECT_EQ(sentFrames(),
              (QStringList{"*4*40*12##", "*#4*12##", "*#4*#12*#14*0215*3##", "*#4*12*14##"}));

    // 42: the zones at once, the unit's poll 100 ms later, untagged.
    clearSent();
    click(c, 42);
    EXPECT_EQ(sentFrames(), (QStringList{"*#4*3##", "*#4*12##"}));
    EXPECT_EQ(u->CounterStep, -1);
    ASSERT_TRUE(u->sleepTimer()->isActive());
    EXPECT_EQ(u->sleepTimer()->interval(), 100);
    clearSent();
    u->tmrSleep_Timer();
    EXPECT_EQ(sentFrames(),
              (QStringList{"*#4*#0##", "*#4*#03##", "*#4*#12##", "*#4*#0*30##", "*#4*#0*31##"}));

    // While the unit has not heard of its gateway nothing goes out.
    link()->UpdWSStato(0, kHost, kPwd, 0);
    raiseOnline(false);
    raiseOnline(true);
    clearSent();
    click(c, 48);
    EXPECT_TRUE(sentFrames().isEmpty());
}

TEST_F(ThermoConsoleTest, TheSetPointButtonsStepTheTagByHalfDegrees)
{
    frmCentraleT* c = console();
    c->Show();
    c->SetSingleZone(12);
    QWidget* label = FindSkinControl(c, 114, 0);
    ASSERT_TRUE(label);
    const struct
    {
        const char* tag;
        int button;
        const char* after;
        QStringList frames;
    } cases[] = {
        {"21.5", 54, "22", {"*#4*#12*#14*0220*3##", "*#4*12*14##"}},
        {"5", 55, "4.5", {}},
        {"4.5", 55, "4", {}},
        {"40", 54, "40.5", {}},
        {"", 54, "18", {"*#4*#12*#14*0180*3##", "*#4*12*14##"}},
        {"abc", 55, "18", {"*#4*#12*#14*0180*3##", "*#4*12*14##"}},
    };
    for (const auto& k : cases) {
        label->setProperty("Tag", k.tag);
        clearSent();
        click(c, k.button);
        EXPECT_EQ(tag(c, 114), k.after) << k.tag;
        EXPECT_EQ(sentFrames(), k.frames) << k.tag;
    }
}

TEST_F(ThermoConsoleTest, ToggleButtonsReadTheirStateFromBeforeTheClick)
{
    frmCentraleT* c = console();
    c->Show();
    c->SetCentrale();
    // 44 up: the zone view, 44 shows pressed and 43 released.
    click(c, 44);
    EXPECT_EQ(c->lcCurrentView(), 1);
    EXPECT_TRUE(button(c, 44)->isPressed());
    EXPECT_FALSE(button(c, 43)->isPressed());
    // 44 again, read as pressed: nothing changes; it stays down.
    click(c, 44);
    EXPECT_EQ(c->lcCurrentView(), 1);
    EXPECT_TRUE(button(c, 44)->isPressed());
    click(c, 43);
    EXPECT_EQ(c->lcCurrentView(), 0);
    EXPECT_TRUE(button(c, 43)->isPressed());
    EXPECT_FALSE(button(c, 44)->isPressed());

    // A pressed zone-mode button is only released: nothing is sent.
    c->SetSingleZone(3);
    button(c, 52)->setPressed(true);
    clearSent();
    click(c, 52);
    EXPECT_TRUE(sentFrames().isEmpty());
    EXPECT_FALSE(button(c, 52)->isPressed());

    // 45: the programme window in the choice view, 46 released; 46 replaces it.
    c->SetCentrale();
    click(c, 45);
    ASSERT_TRUE(c->programmeWindow());
    EXPECT_EQ(c->programmeWindow()->lcView, frmRegT::Choose);
    EXPECT_TRUE(button(c, 45)->isPressed());
    EXPECT_TRUE(c->ViewBottom);
    QPointer<frmRegT> first = c->programmeWindow();
    click(c, 46);
    EXPECT_EQ(c->programmeWindow()->lcView, frmRegT::Manual);
    EXPECT_FALSE(button(c, 45)->isPressed());
    EXPECT_TRUE(button(c, 46)->isPressed());
    EXPECT_EQ(c->lcSubMenu, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // 44 closes it, whatever its own state.
    button(c, 44)->setPressed(true);
    click(c, 44);
    EXPECT_EQ(c->programmeWindow(), nullptr);
    EXPECT_FALSE(c->ViewBottom);
    EXPECT_FALSE(button(c, 46)->isPressed());
    // Opening a zone closes one as well.
    click(c, 43);
    click(c, 45);
    ASSERT_TRUE(c->programmeWindow());
    c->SetSingleZone(3);
    EXPECT_EQ(c->programmeWindow(), nullptr);
    EXPECT_FALSE(button(c, 45)->isPressed());

    // A double click releases a pressed button of the groups and nothing else.
    button(c, 49)->setPressed(true);
    c->buttonDoubleClick(49, button(c, 49));
    EXPECT_FALSE(button(c, 49)->isPressed());
    button(c, 47)->setPressed(true);
    c->buttonDoubleClick(47, button(c, 47));
    EXPECT_TRUE(button(c, 47)->isPressed());

    // Scrolling: the grid of the view.
    FlexGrid* g = gridOf(c, 410);
    g->setRows(12);
    QCoreApplication::processEvents();
    g->setTopRow(3);
    click(c, 16);
    EXPECT_EQ(g->TopRow(), 4);
    click(c, 15);
    EXPECT_EQ(g->TopRow(), 3);
}

TEST_F(ThermoConsoleTest, AUsersDoubleClickReleasesAPressedButtonOfTheGroups)
{
    frmCentraleT* c = console();
    c->Show();
    c->SetCentrale();
    // 43 is latched: its first click leaves it pressed, the double click releases it.
    ASSERT_TRUE(button(c, 43)->isPressed());
    userDoubleClick(button(c, 43));
    EXPECT_FALSE(button(c, 43)->isPressed());
    EXPECT_EQ(c->lcCurrentView(), 0);
    EXPECT_TRUE(sentFrames().isEmpty());
    // A zone-mode button, not latched, pressed: released, nothing sent.
    c->SetSingleZone(3);
    button(c, 49)->setPressed(true);
    clearSent();
    userDoubleClick(button(c, 49));
    EXPECT_FALSE(button(c, 49)->isPressed());
    EXPECT_TRUE(sentFrames().isEmpty());
}

TEST_F(ThermoConsoleTest, ScrollButtonsOfAListStayHiddenWhenNothingCanScrollIntoView)
{
    frmCentraleT* c = console();
    frmListT* list = c->zoneList();
    FlexGrid* g = gridOf(list, 411);
    ASSERT_TRUE(g);
    // Eleven entries on a grid of ten rows that all fit: nothing to scroll to.
    EXPECT_EQ(g->Rows(), 10);
    showScrollButtons(list, g, 10);
    EXPECT_FALSE(shown(list, 15));
    showScrollButtons(list, g, 9);
    EXPECT_FALSE(shown(list, 15));
    // Fewer rows in view than entries: the buttons come.
    g->setHeight(5 * g->RowHeightMin());
    showScrollButtons(list, g, 10);
    EXPECT_TRUE(shown(list, 15));
    EXPECT_TRUE(shown(list, 16));
    showScrollButtons(list, g, -1);
    EXPECT_FALSE(shown(list, 16));
}
