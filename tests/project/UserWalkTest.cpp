// A user's projects, walked through the real main window: a new project,
// widgets placed with the design tools, moved and aligned, a property
// edited, saved, the program closed and started again, the project
// reopened from the recent list of the File menu and everything where it
// was left; then monitoring against a simulated gateway, its stop, and a
// click that shows an element's properties.
#include "tests/shell/UserSession.h"

#include "app/Texts.h"
#include "platform/MsgBoxEx.h"
#include "platform/PropertyList.h"
#include "properties/frmProp.h"
#include "shell/PropertyPart.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

struct Placed
{
    QString name;
    int index;
    QRect bounds;
    bool operator==(const Placed&) const = default;
};

class UserWalkTest : public UserSession
{
protected:
    QList<Placed> placed() const
    {
        QList<Placed> out;
        for (SheetControl* c : sheet()->Controls()) {
            QRect r = c->boundsTwips();
            if (auto* line = qobject_cast<LineControl*>(c))
                r = QRect(QPoint(line->X1(), line->Y1()), QPoint(line->X2(), line->Y2()));
            out.append({c->Name(), c->Index(), r});
        }
        std::sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) {
            return std::tie(a.name, a.index) < std::tie(b.name, b.index);
        });
        return out;
    }
};

} // namespace

TEST_F(UserWalkTest, CreatePlaceAlignSaveCloseAndReopenFromTheRecentList)
{
    start();
    // A new project: its settings window comes up and is confirmed.
    bool settingsShown = false;
    whenModal<frmConfigMon>([&settingsShown](frmConfigMon& w) {
        settingsShown = true;
        w.cmdOK->click();
    });
    click("BandPrj", "btNew");
    ASSERT_TRUE(settingsShown);
    ASSERT_TRUE(sheet());

    // Three widgets, each placed with its tool at a point of the sheet.
    const struct
    {
        const char* tool;
        QPoint at;
    } inserts[] = {
        {"btAttuatoreZBL", {90, 80}}, {"btAttuatoreZBL", {220, 140}}, {"btCommandZBL", {360, 60}}};
    for (const auto& i : inserts) {
        click("BandProgettazione", i.tool);
        QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, i.at);
        sheet()->lcInsertPending = false;
    }
    click("BandProgettazione", "btPuntatore");
    ASSERT_EQ(sheet()->Controls().size(), 3);
    EXPECT_TRUE(gl().glModified);

    // The first actuator is chosen, the others are added with Ctrl, and
    // the tops are aligned on the current one.
    clickOn(widgetOf("AttLuciW", 1), QPoint(5, 5));
    clickOn(widgetOf("AttLuciW", 2), QPoint(5, 5), Qt::ControlModifier);
    clickOn(widgetOf("ComandoW", 1), QPoint(5, 5), Qt::ControlModifier);
    click("PopAllinea", "btAllTop");
    const QList<Placed> before = placed();
    for (const Placed& p : before)
        EXPECT_EQ(p.bounds.top(), before.first().bounds.top()) << p.name.toStdString() << p.index;
    EXPECT_NE(before[0].bounds.left(), before[1].bounds.left()) << "the lefts stay apart";

    // Save: the project has no file yet, so the save-as window asks for one.
    const QString file = saveThrough("BandPrj", "btSalva", "projects/First.cvp");
    ASSERT_TRUE(QFileInfo(file).isFile());
    EXPECT_FALSE(gl().glModified);

    // Exit from the File menu: only the leaving itself is asked, nothing
    // being left to save.
    shown.clear();
    answer = MsgBox::IdYes;
    click("PopFile", "mnuEsci");
    EXPECT_FALSE(main->isVisible());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].style & MsgBox::YesNo, MsgBox::YesNo) << shown[0].prompt.toStdString();
    shown.clear();

    // The next start offers the project as the first recent one.
    restart();
    BandTool* recent = tool("PopFile", "mnufilecfg1");
    ASSERT_TRUE(recent);
    EXPECT_TRUE(recent->visible());
    EXPECT_TRUE(recent->caption().contains("First.cvp"));
    click("PopFile", "mnufilecfg1");
    EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    ASSERT_TRUE(sheet());
    EXPECT_EQ(QFileInfo(gl().glProjectFile).canonicalFilePath(),
              QFileInfo(file).canonicalFilePath());
    EXPECT_EQ(placed(), before);
    EXPECT_FALSE(gl().glModified);
}

TEST_F(UserWalkTest, TheFourRecentEntriesOpenTheirProjectsAndAMissingOneSaysSo)
{
    start();
    whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
    click("BandPrj", "btNew");
    // Four projects saved one after the other: the newest is entry 1.
    QStringList files;
    for (int k = 1; k <= 4; ++k) {
        const QString f = path(QStringLiteral("p%1.cvp").arg(k));
        whenModal<QFileDialog>([f](QFileDialog& d) { typeAndSave(d, f); });
        click("PopFile", "mnuSaveAs");
        ASSERT_TRUE(QFileInfo(f).isFile()) << k;
        files.prepend(f);
    }
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        shown.clear();
        click("PopFile", QStringLiteral("mnufilecfg%1").arg(k).toLatin1().constData());
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(QFileInfo(gl().glProjectFile).canonicalFilePath(),
                  QFileInfo(files[k - 1]).canonicalFilePath());
    }

    // A recent project whose file is gone: text 436, and the selection stays.
    const QString gone = gl().glRecentFiles[3];
    ASSERT_TRUE(QFile::remove(gone));
    click("BandProgettazione", "btAttuatoreZBL");
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, QPoint(90, 80));
    sheet()->lcInsertPending = false;
    click("BandProgettazione", "btPuntatore");
    clickOn(widgetOf("AttLuciW", 1), QPoint(5, 5));
    QObject* current = gl().glCurrentCtrl;
    ASSERT_TRUE(current);
    const QString open = gl().glProjectFile;
    shown.clear();
    click("PopFile", "mnufilecfg3");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, GetResString(436));
    EXPECT_EQ(gl().glCurrentCtrl, current);
    EXPECT_EQ(gl().glProjectFile, open);
}

TEST_F(UserWalkTest, FromANewProjectThroughSaveCloseAndReopenToMonitoringAndBack)
{
    GatewaySimulator gateway;
    gateway.state().lights["11"] = 1; // the light of ambient 1, point 1 is on
    ASSERT_TRUE(gateway.listen());
    // Questions answered as the user does: end the program, save the
    // changes, start the monitoring; every other one Yes too.
    MsgBox::setHook([this](const MsgBox::Request& r) {
        shown.append({r.prompt, r.style, r.title});
        return int(MsgBox::IdYes);
    });
    startWithNewProject();

    // Widgets of three kinds, a label and a line.
    SheetControl* light = place("BandProgettazione", "btAttuatoreZBL", {90, 80});
    SheetControl* mover = place("BandProgettazione", "btMovimentatore", {240, 200});
    SheetControl* command = place("BandProgettazione", "btCommandZBL", {420, 100});
    SheetControl* label = place("BandProgettazione", "btLabel", {90, 300}, {120, 30});
    SheetControl* line = place("BandProgettazione", "btLinea", {90, 380}, {300, 0});
    ASSERT_TRUE(light && mover && command && label && line);
    EXPECT_EQ(line->Name(), "LineW");

    // The mover dragged to another place.
    const QRect moverWas = mover->boundsTwips();
    QWidget* grip =
        mover->widget()->childAt(10, 10) ? mover->widget()->childAt(10, 10) : mover->widget();
    const QPoint from = grip->mapFrom(mover->widget(), QPoint(10, 10));
    QTest::mousePress(grip, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(grip, from + QPoint(15 * step, 10 * step));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, from + QPoint(60, 40));
    EXPECT_NE(mover->boundsTwips().topLeft(), moverWas.topLeft());

    // The tops of the light and the mover aligned on the light's.
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {900, 600});
    clickOn(light->widget(), {5, 5});
    clickOn(mover->widget(), {5, 5}, Qt::ControlModifier);
    click("PopAllinea", "btAllTop");
    EXPECT_EQ(mover->boundsTwips().top(), light->boundsTwips().top());

    // Each widget given its bus address in the property window.
    const struct
    {
        SheetControl* widget;
        int ambient, point;
    } addresses[] = {{light, 1, 1}, {mover, 2, 1}, {command, 3, 1}};
    for (const auto& a : addresses) {
        QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {900, 600});
        clickOn(a.widget->widget(), {5, 5});
        ASSERT_EQ(propertyWindow()->MyObj, a.widget);
        editRow("CONFIGURATORE_A", a.ambient);
        editRow("CONFIGURATORE_PL", a.point);
    }
    QVariant v;
    ASSERT_TRUE(light->getMember("Configuratore_A", v));
    EXPECT_EQ(v.toInt(), 1);
    ASSERT_TRUE(light->getMember("Configuratore_PL", v));
    EXPECT_EQ(v.toInt(), 1);
    // The gateway's port is no row of the property window: the plant's
    // gateway answers on the simulator's port.
    for (SheetControl* w : {light, mover, command})
        ASSERT_TRUE(w->setMember("PortIp", QString::number(gateway.port())));

    // Saved under a name, then changed once more.
    const QString file = saveThrough("BandPrj", "btSalva", "projects/Home.cvp");
    ASSERT_TRUE(QFileInfo(file).isFile());
    ASSERT_FALSE(gl().glModified);
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {900, 600});
    clickOn(command->widget(), {5, 5});
    clickOn(label->widget(), {5, 5}, Qt::ControlModifier);
    click("PopAllinea", "btAllSinistra");
    ASSERT_TRUE(gl().glModified);
    const QList<Placed> before = placed();

    // The program closed: it asks whether to end and whether to save.
    shown.clear();
    click("PopFile", "mnuEsci");
    EXPECT_FALSE(main->isVisible());
    QStringList prompts;
    for (const Shown& s : shown)
        prompts << s.prompt;
    EXPECT_EQ(prompts, (QStringList{GetResString(434), GetResString(435)}));

    // Started again, the project opened from the recent list: all as it was.
    restart();
    MsgBox::setHook([this](const MsgBox::Request& r) {
        shown.append({r.prompt, r.style, r.title});
        return int(MsgBox::IdYes);
    });
    shown.clear();
    click("PopFile", "mnufilecfg1");
    ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    ASSERT_TRUE(sheet());
    EXPECT_EQ(placed(), before);
    EXPECT_FALSE(gl().glModified);
    light = sheet()->Item("AttLuciW", 1);
    ASSERT_TRUE(light);
    ASSERT_TRUE(light->getMember("Configuratore_A", v));
    EXPECT_EQ(v.toInt(), 1);

    // Monitoring against the gateway: the light shows the gateway's state.
    // (Should the start fail, its stop question is answered: back to design.)
    auto backToDesign = [](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons())
            if (b->text() == GetResString(2154))
                b->click();
    };
    whenModal<QMessageBox>(backToDesign);
    shown.clear();
    click("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode) << (shown.isEmpty() ? "" : shown.last().prompt.toStdString());
    // The light is switched on at the plant: the gateway's monitor frame
    // reaches it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gateway.monitorSessions() >= 1; }, 10000));
    gateway.pushMonitor("*1*1*11##");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return light->getMember("Status", v) && v.toInt() == 1; }, 10000))
        << "the light's state: " << v.toInt();

    // Stopped, back to design.
    click("BandInterazione", "btStop");
    ASSERT_FALSE(gl().glRunMode);
    EXPECT_TRUE(gl().glDesignMode);

    // A click on the mover shows its properties.
    SheetControl* moverAgain = sheet()->Item("MovimentaW", 1);
    ASSERT_TRUE(moverAgain);
    clickOn(moverAgain->widget(), {5, 5});
    EXPECT_TRUE(band("BandToolProp")->visible());
    ASSERT_TRUE(propertyWindow());
    EXPECT_EQ(propertyWindow()->MyObj, moverAgain);
    EXPECT_TRUE(propertyWindow()->isVisible());
}
