/*
 * Checks the plant tree, first as plain data and then through the frmOBJs window. FakeSheets holds
 * devices in memory and hands them to Plant::BuildTree, which returns a flat list of nodes linked
 * by text keys. Those keys carry everything that follows: TargetOf and ParseGatewayKey read them
 * back, and the window finds, selects and renames its nodes by them. The window tests call the
 * event handlers directly, so a test has to set the current node, or a row's value, before it
 * calls the handler that reads it. Devices belong to the fixture or the test body and outlive the
 * window that points at them.
 */
#include "app/Limits.h"
#include "app/AppState.h"
#include "navigator/PlantTree.h"
#include "navigator/frmOBJs.h"
#include "platform/PropertyList.h"
#include "project/CameraDisplays.h"
#include "properties/frmGruppi.h"
#include "skin/cSplitDDC.h"
#include "tests/page/PageTestEnv.h"

#include <QApplication>
#include <QTimer>
#include <QTreeWidget>
#include <map>
#include <memory>

namespace {

// A device widget as the plant window sees it: gateway and address members.
class FakeDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ServerIp MEMBER ServerIp)
    Q_PROPERTY(QString PwdOpen MEMBER PwdOpen)
    Q_PROPERTY(int AddressMode MEMBER AddressMode)
    Q_PROPERTY(int SystemAddress MEMBER SystemAddress)
    Q_PROPERTY(int Configuratore_A MEMBER Configuratore_A)
    Q_PROPERTY(int Configuratore_PL MEMBER Configuratore_PL)
    Q_PROPERTY(bool ShowLux MEMBER ShowLux)
    Q_PROPERTY(bool ShowPresence MEMBER ShowPresence)
    Q_PROPERTY(QString Tag MEMBER Tag)
    Q_PROPERTY(QString Gruppi MEMBER Gruppi)

public:
    // These two defaults put a new device on one common gateway. The keys spelled out in the tests
    // below contain them, so changing either breaks those lookups.
    QString ServerIp = QStringLiteral("192.168.1.35");
    QString PwdOpen = QStringLiteral("12345");
    // With 0 the device is grouped by ServerIp, with 1 by SystemAddress.
    int AddressMode = 0;
    int SystemAddress = 0;
    int Configuratore_A = 0;
    int Configuratore_PL = 0;
    bool ShowLux = false;
    bool ShowPresence = false;
    QString Tag;
    QString Gruppi;
};

// Sheets kept in a map from slot to elements. A slot exists once add() has named it, and it goes
// on existing with no elements if its list is cleared.
class FakeSheets : public RunSheets
{
public:
    int sheetSlots() const override { return 30; }
    bool hasSheet(int slot) const override { return sheets.count(slot) != 0; }
    QString sheetCaption(int slot) const override { return captions.value(slot); }
    QVector<RunElement> controls(int slot) const override
    {
        auto it = sheets.find(slot);
        // An unknown slot gives an empty list; using find() rather than operator[] keeps the query
        // from creating the slot.
        return it == sheets.end() ? QVector<RunElement>() : it->second;
    }

    // Puts a new device on a sheet and returns it, so that a test can change its members before
    // the tree is built. The pointer stays owned by this class.
    FakeDevice* add(int slot, const QString& array, int index)
    {
        // The caption is set on the first add for a slot, so slot 2 is "Sheet2" however many
        // widgets follow.
        if (!captions.contains(slot))
            captions.insert(slot, QStringLiteral("Sheet%1").arg(slot));
        // Each device has its own allocation, so the raw pointers held by elements and tests stay
        // valid when the vector grows.
        devices.push_back(std::make_unique<FakeDevice>());
        FakeDevice* d = devices.back().get();
        sheets[slot].append(RunElement{array, index, nullptr, d});
        return d;
    }

    std::map<int, QVector<RunElement>> sheets;
    QMap<int, QString> captions;
    // In order of adding, across all slots: devices[0] is the first device a test added.
    std::vector<std::unique_ptr<FakeDevice>> devices;
};

QStringList texts(const QVector<Plant::Node>& nodes)
{
    QStringList out;
    for (const Plant::Node& n : nodes)
        out << n.text;
    return out;
}

// The pointer leads into the vector passed in, so that vector must be kept in a variable for as
// long as the result is used. Null means no node has the key.
const Plant::Node* byKey(const QVector<Plant::Node>& nodes, const QString& key)
{
    for (const Plant::Node& n : nodes)
        if (n.key == key)
            return &n;
    return nullptr;
}

class PlantTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The last renamed key is static and would carry over from one test to the next.
        frmOBJs::lcNewNodeKey().clear();
    }
    FakeSheets sheets;
};

} // namespace

// For A, numbers up to 10 print as they are and 11 to 15 print as names, while PL stays a number
// even there: 11 and 11 give "A=OFF PL=11". A value out of range, such as 16 for A or -1 for PL,
// leaves its place blank.
TEST_F(PlantTest, AddressSuffixNamesTheConfiguratorValues)
{
    struct Case
    {
        int a, pl;
        const char* text;
    } cases[] = {
        {2, 5, "A=2 PL=5"},   {10, 0, "A=10 PL=0"}, {11, 11, "A=OFF PL=11"}, {12, 12, "A=GEN PL=12"},
        {13, 13, "A=GR PL=13"}, {14, 14, "A=AMB PL=14"}, {15, 15, "A=AUX PL=15"}, {16, -1, "A= PL="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plant::AddressSuffix(c.a, c.pl), QString::fromLatin1(c.text)) << c.a;
}

// The nodes come in depth-first order, with gateways placed by the first sheet that uses them.
// Slot 2 is filled before slot 1 here, yet Sheet1 and its gateway come first.
TEST_F(PlantTest, TreeGroupsWidgetsByGatewayAndSheet)
{
    // No device widgets: the project node alone.
    EXPECT_EQ(texts(Plant::BuildTree(sheets, QStringLiteral("P"))), QStringList{"P"});

    FakeDevice* a = sheets.add(2, QStringLiteral("AttLuciW"), 3);
    a->Configuratore_A = 2;
    a->Configuratore_PL = 5;
    sheets.add(2, QStringLiteral("pctWsW"), 1);
    sheets.add(2, QStringLiteral("AttLuciW"), 0); // the template
    sheets.add(2, QStringLiteral("LineW"), 1);    // a drawn element
    // The same address with another password: a second gateway, same text.
    sheets.add(1, QStringLiteral("ElettroDLNK"), 1)->PwdOpen = QStringLiteral("999");
    // Mode 1 makes SystemAddress the gateway's identity. The device still has the default ServerIp
    // but appears under "Server 77", with a key that starts with "systemaddress".
    FakeDevice* sys = sheets.add(3, QStringLiteral("ComandoW"), 4);
    sys->AddressMode = 1;
    sys->SystemAddress = 77;

    const QVector<Plant::Node> nodes = Plant::BuildTree(sheets, QStringLiteral("Project"));
    // Eleven nodes: the project, three gateways, three sheets and four widgets. The template with
    // index 0 and the LineW element add none. Kinds without an A/PL address keep the blank that
    // would precede it, as in "Web Server ".
    EXPECT_EQ(texts(nodes),
              (QStringList{"Project", "Server 192.168.1.35", "Sheet1", "Controlled load ",
                           "Server 192.168.1.35", "Sheet2", "Actuator A=2 PL=5", "Web Server ",
                           "Server 77", "Sheet3", "Command A=0 PL=0"}));
    // A widget key reads kind, address, password, frmWork, slot, array, index. Dropping the last
    // two fields gives the key of its sheet node, and dropping two more gives the gateway.
    const Plant::Node* w = byKey(nodes, "server|192.168.1.35|12345|frmWork|2|AttLuciW|3");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parentKey, "server|192.168.1.35|12345|frmWork|2");
    EXPECT_EQ(w->picture, "Attuatore");
    ASSERT_TRUE(byKey(nodes, "systemaddress|77|12345|frmWork|3|ComandoW|4"));
    EXPECT_EQ(byKey(nodes, "server|192.168.1.35|999")->parentKey, "root");
}

// One flag alone selects the narrower name and picture. Both flags and neither flag give the same
// combined entry, so a sensor with nothing switched on still has a caption.
TEST_F(PlantTest, LightSensorShowsWhatItSenses)
{
    struct Case
    {
        bool lux, pres;
        const char* text;
        const char* picture;
    } cases[] = {
        {true, true, "Light and occupancy detector A=0 PL=0", "luxpres"},
        {true, false, "Light detector A=0 PL=0", "lux"},
        {false, true, "Occupancy detector A=0 PL=0", "pres"},
        {false, false, "Light and occupancy detector A=0 PL=0", "luxpres"},
    };
    for (const Case& c : cases) {
        // A fresh set for each case keeps the list at four nodes, namely project, gateway, sheet
        // and sensor, which puts the sensor at index 3.
        FakeSheets s;
        FakeDevice* d = s.add(1, QStringLiteral("LuxmetroW"), 1);
        d->ShowLux = c.lux;
        d->ShowPresence = c.pres;
        const QVector<Plant::Node> nodes = Plant::BuildTree(s, QStringLiteral("P"));
        ASSERT_EQ(nodes.size(), 4);
        EXPECT_EQ(nodes[3].text, QString::fromLatin1(c.text));
        EXPECT_EQ(nodes[3].picture, QString::fromLatin1(c.picture));
    }
}

TEST_F(PlantTest, SoundWidgetsAreListedUnderTheirGatewayByTheirKind)
{
    FakeSheets s;
    s.add(1, QStringLiteral("SorgenteW"), 2);
    s.add(1, QStringLiteral("AmpliW"), 3);
    const QVector<Plant::Node> nodes = Plant::BuildTree(s, QStringLiteral("P"));
    // Project, gateway and sheet, then the two sound widgets.
    ASSERT_EQ(nodes.size(), 5);
    const QString sheetKey = "server|192.168.1.35|12345|frmWork|1";
    const Plant::Node* source = byKey(nodes, sheetKey + "|SorgenteW|2");
    const Plant::Node* amp = byKey(nodes, sheetKey + "|AmpliW|3");
    ASSERT_TRUE(source && amp);
    EXPECT_EQ(source->parentKey, sheetKey);
    // Trimmed because a caption without an address may end in a blank.
    EXPECT_EQ(source->text.trimmed(), "Sound source");
    EXPECT_EQ(source->picture, "sorgente");
    EXPECT_EQ(amp->text.trimmed(), "Sound amplifier");
    EXPECT_EQ(amp->picture, "ampli");
}

// TargetOf turns a node key into what the grid has to show. Project and sheet nodes clear it, a
// gateway node shows the gateway, and a widget node gives array, slot and index. A widget key
// whose array is not a plant device, such as LineW, clears the grid too.
TEST_F(PlantTest, NodeKeysChooseWhatTheGridShows)
{
    using T = Plant::Target;
    struct Case
    {
        const char* key;
        // True for the gateway case alone, since gateways hang directly under the project node.
        bool parentIsRoot;
        T::What what;
        const char* array;
        int slot, index;
    } cases[] = {
        {"root", false, T::Clear, "", 0, 0},
        {"server|10.0.0.1|1", true, T::Gateway, "", 0, 0},
        {"server|10.0.0.1|1|frmWork|4", false, T::Clear, "", 0, 0},
        {"server|10.0.0.1|1|frmWork|4|AttLuciW|7", false, T::Widget, "AttLuciW", 4, 7},
        {"systemaddress|5|1|frmWork|2|LuxmetroW|1", false, T::Widget, "LuxmetroW", 2, 1},
        {"server|10.0.0.1|1|frmWork|2|CentraleTW|3", false, T::Widget, "CentraleTW", 2, 3},
        {"server|10.0.0.1|1|frmWork|2|AmpliW|9", false, T::Widget, "AmpliW", 2, 9},
        // A password holding the separator does not shift the fields.
        {"server|10.0.0.1|1|2|frmWork|6|PPTSTATW|2", false, T::Widget, "PPTSTATW", 6, 2},
        {"server|10.0.0.1|1|frmWork|2|LineW|3", false, T::Clear, "", 0, 0},
    };
    for (const Case& c : cases) {
        // For the password with a bar in it, slot 6, PPTSTATW and index 2 are still found,
        // although they stand one field further along than in the other keys.
        const T t = Plant::TargetOf(QString::fromLatin1(c.key), c.parentIsRoot);
        EXPECT_EQ(t.what, c.what) << c.key;
        EXPECT_EQ(t.array, QString::fromLatin1(c.array)) << c.key;
        EXPECT_EQ(t.slot, c.slot) << c.key;
        EXPECT_EQ(t.index, c.index) << c.key;
    }
}

// The kind at the front of the key decides the rows: "server" gives SERVERIP and PWDOPEN,
// "systemaddress" gives SYSTEMADDRESS and PWDOPENUPNP. The two password rows differ in their
// length limit, but both are masked and accept digits.
TEST_F(PlantTest, GatewayRowsFollowTheAddressing)
{
    PropertyList grid;
    Plant::FillGatewayRows(grid, Plant::ParseGatewayKey("server|10.0.0.1|123"));
    ASSERT_TRUE(grid.FindItem("Identificazione"));
    EXPECT_TRUE(grid.FindItem("Identificazione")->IsCategory());
    PropertyItem* ip = grid.FindItem("SERVERIP");
    PropertyItem* pwd = grid.FindItem("PWDOPEN");
    ASSERT_TRUE(ip && pwd);
    EXPECT_EQ(ip->Value().toString(), "10.0.0.1");
    EXPECT_EQ(ip->Caption(), "System IP");
    EXPECT_EQ(ip->Maximum(), TextBounds::Address);
    EXPECT_EQ(pwd->Value().toString(), "123");
    EXPECT_EQ(pwd->Maximum(), 9);
    EXPECT_EQ(pwd->AllowedChars(), "0123456789");
    EXPECT_TRUE(pwd->Masked());

    PropertyList sys;
    // Everything after the address is the password, so "7|8" arrives whole. The list of allowed
    // characters does not filter the value filled in here.
    Plant::FillGatewayRows(sys, Plant::ParseGatewayKey("systemaddress|42|7|8"));
    PropertyItem* code = sys.FindItem("SYSTEMADDRESS");
    PropertyItem* upnp = sys.FindItem("PWDOPENUPNP");
    ASSERT_TRUE(code && upnp);
    EXPECT_EQ(code->Value().toString(), "42");
    EXPECT_EQ(code->Maximum(), 6);
    EXPECT_EQ(upnp->Value().toString(), "7|8");
    EXPECT_EQ(upnp->Maximum(), TextBounds::Password);
    EXPECT_EQ(upnp->AllowedChars(), "0123456789");
    EXPECT_TRUE(upnp->Masked());
    EXPECT_FALSE(sys.FindItem("SERVERIP"));
}

TEST_F(PlantTest, WindowShowsNodesAndKeepsTheRowSelected)
{
    sheets.add(1, QStringLiteral("AttLuciW"), 1)->Tag = QStringLiteral("x");
    frmOBJs w(sheets);
    EXPECT_EQ(w.windowTitle(), "ZBL system constitution");
    // At load the project node is selected and the grid stays empty.
    EXPECT_EQ(w.selectedKey(), "root");
    EXPECT_EQ(w.LwProp->count(), 0);

    QTreeWidgetItem* gw = w.findNode("server|192.168.1.35|12345");
    ASSERT_TRUE(gw);
    // Set beforehand, so that the null check after the click shows that a gateway node lets go of
    // the widget shown before.
    w.MyObj = sheets.devices[0].get();
    w.TW1_NodeClick(gw);
    EXPECT_TRUE(w.MyObj.isNull());
    ASSERT_TRUE(w.LwProp->FindItem("PWDOPEN"));
    // The second click on the same node must come back to this row. The check compares keys and
    // not pointers, because the rows may have been made anew.
    w.LwProp->FindItem("PWDOPEN")->setSelected(true);
    w.TW1_NodeClick(gw);
    ASSERT_TRUE(w.LwProp->SelectedItem());
    EXPECT_EQ(w.LwProp->SelectedItem()->Key(), "PWDOPEN");

    // A sheet node and the project node empty the grid.
    w.TW1_NodeClick(w.findNode("server|192.168.1.35|12345|frmWork|1"));
    EXPECT_EQ(w.LwProp->count(), 0);
}

// Edits the gateway's password and then its address, and checks which devices follow. The devices
// that must stay as they are each differ from the selected gateway's widgets in one respect.
TEST_F(PlantTest, GatewayChangeReachesEveryWidgetOfTheGateway)
{
    // Password "1" also occurs inside the address: only the password field
    // of the selected key may change.
    auto gateway = [&](int slot, const char* array, int index, const char* ip, const char* pwd,
                       int mode = 0) {
        FakeDevice* d = sheets.add(slot, QString::fromLatin1(array), index);
        d->ServerIp = QString::fromLatin1(ip);
        d->PwdOpen = QString::fromLatin1(pwd);
        d->AddressMode = mode;
        return d;
    };
    // These two share the gateway from different sheets, so the change has to cross sheets.
    FakeDevice* a = gateway(1, "AttLuciW", 1, "192.168.1.1", "1");
    FakeDevice* b = gateway(2, "SondaW", 2, "192.168.1.1", "1");
    FakeDevice* otherPwd = gateway(2, "AmpliW", 1, "192.168.1.1", "2");
    // Same address and password, but mode 1 makes it part of a system address gateway.
    FakeDevice* bySys = gateway(2, "ComandoW", 1, "192.168.1.1", "1", 1);
    FakeDevice* tmpl = gateway(1, "AttLuciW", 0, "192.168.1.1", "1");
    FakeDevice* line = gateway(1, "LineW", 1, "192.168.1.1", "1");
    AppState& st = gl();
    st.glModified = false;

    frmOBJs w(sheets);
    QTreeWidgetItem* node = w.findNode("server|192.168.1.1|1");
    ASSERT_TRUE(node);
    // Calling the click handler does not move the tree's own selection, and the edit works on the
    // selected key, so the current item is set first.
    w.TW1->setCurrentItem(node);
    w.TW1_NodeClick(node);
    PropertyItem* pwd = w.LwProp->FindItem("PWDOPEN");
    ASSERT_TRUE(pwd);
    // The handler reads the new value from the row, so the value has to be set before the call.
    pwd->setValue(QStringLiteral("777"));
    w.LwProp_ItemValueChanged(pwd);

    EXPECT_EQ(a->PwdOpen, "777");
    EXPECT_EQ(b->PwdOpen, "777");
    EXPECT_EQ(otherPwd->PwdOpen, "2");
    EXPECT_EQ(bySys->PwdOpen, "1");
    EXPECT_EQ(tmpl->PwdOpen, "1");
    EXPECT_EQ(line->PwdOpen, "1");
    // The key goes from password "1" to "777" with the address untouched, although the address
    // contains that digit several times. The tree must then select the node under its new key.
    EXPECT_EQ(frmOBJs::lcNewNodeKey(), "server|192.168.1.1|777");
    EXPECT_EQ(w.selectedKey(), "server|192.168.1.1|777");
    EXPECT_TRUE(st.glModified);

    // An address change reaches the gateway's widgets whatever their password.
    PropertyItem* ip = w.LwProp->FindItem("SERVERIP");
    ASSERT_TRUE(ip);
    ip->setValue(QStringLiteral("10.0.0.9"));
    w.LwProp_ItemValueChanged(ip);
    EXPECT_EQ(a->ServerIp, "10.0.0.9");
    // Its password is still "2", unlike the 777 of the gateway being edited; for an address change
    // the address alone decides.
    EXPECT_EQ(otherPwd->ServerIp, "10.0.0.9");
    EXPECT_EQ(bySys->ServerIp, "192.168.1.1");
    EXPECT_EQ(tmpl->ServerIp, "192.168.1.1");
    EXPECT_EQ(w.selectedKey(), "server|10.0.0.9|777");
}

// Camera settings are stored by host and password, so they have to move when either changes. The
// intervals tell the records apart: 5 is the moving one, 2 belongs to a gateway that already has
// its own, and 0 means none was found.
TEST_F(PlantTest, AGatewayChangeTakesTheCameraDisplayOfItsCamerasAlong)
{
    CameraDisplay set;
    set.host = QStringLiteral("192.168.1.1");
    set.password = QStringLiteral("1");
    set.interval = 5;
    CameraDisplays::set(set);
    // Same password, different host: the later edits end on exactly this pair.
    CameraDisplay taken = set;
    taken.host = QStringLiteral("10.0.0.7");
    taken.interval = 2;
    CameraDisplays::set(taken);
    // With two cameras on the gateway, the settings must still arrive once both have been changed.
    for (int index : {1, 2}) {
        FakeDevice* c = sheets.add(1, QStringLiteral("pctCameraW"), index);
        c->ServerIp = set.host;
        c->PwdOpen = set.password;
    }
    frmOBJs w(sheets);
    // Selects the node, edits one row and reports the change, as a user would. An ASSERT in here
    // leaves the lambda and not the whole test.
    auto changeGateway = [&w](const char* node, const char* key, const char* value) {
        QTreeWidgetItem* n = w.findNode(QString::fromLatin1(node));
        ASSERT_TRUE(n) << node;
        w.TW1->setCurrentItem(n);
        w.TW1_NodeClick(n);
        PropertyItem* row = w.LwProp->FindItem(QString::fromLatin1(key));
        ASSERT_TRUE(row);
        row->setValue(QString::fromLatin1(value));
        w.LwProp_ItemValueChanged(row);
    };
    changeGateway("server|192.168.1.1|1", "PWDOPEN", "777");
    EXPECT_EQ(CameraDisplays::gatewayDisplay(QStringLiteral("192.168.1.1"), QStringLiteral("777")).interval, 5);
    EXPECT_EQ(CameraDisplays::gatewayDisplay(QStringLiteral("192.168.1.1"), QStringLiteral("1")).interval, 0);
    changeGateway("server|192.168.1.1|777", "SERVERIP", "10.0.0.9");
    EXPECT_EQ(CameraDisplays::gatewayDisplay(QStringLiteral("10.0.0.9"), QStringLiteral("777")).interval, 5);
    // A gateway with settings of its own keeps them.
    changeGateway("server|10.0.0.9|777", "PWDOPEN", "1");
    changeGateway("server|10.0.0.9|1", "SERVERIP", "10.0.0.7");
    EXPECT_EQ(CameraDisplays::gatewayDisplay(QStringLiteral("10.0.0.7"), QStringLiteral("1")).interval, 2);
    // The records are shared by the whole process and would otherwise be found by later tests.
    CameraDisplays::dropAllRecords();
}

// A click on a widget node looks the widget up on its sheet by slot, array and index. The test
// covers a widget found, one that has gone, and one whose edit changes its own key.
TEST_F(PlantTest, WidgetNodeShowsAndEditsThatWidget)
{
    FakeDevice* d = sheets.add(2, QStringLiteral("SondaW"), 3);
    d->Tag = QStringLiteral("x");
    frmOBJs w(sheets);
    const QString key = "server|192.168.1.35|12345|frmWork|2|SondaW|3";
    QTreeWidgetItem* node = w.findNode(key);
    ASSERT_TRUE(node);
    w.TW1->setCurrentItem(node);
    w.TW1_NodeClick(node);
    EXPECT_EQ(w.MyObj.data(), d);
    EXPECT_GT(w.LwProp->count(), 0);

    // A node whose widget is gone leaves the grid as it was.
    const int rows = w.LwProp->count();
    // Empties the sheet while the window keeps its old tree. The device itself lives on in the
    // fixture, so d can still be compared.
    sheets.sheets[2].clear();
    w.TW1_NodeClick(node);
    EXPECT_EQ(w.LwProp->count(), rows);
    EXPECT_EQ(w.MyObj.data(), d);

    // An address typed for the widget moves it to its new gateway.
    sheets.sheets[2].append(RunElement{QStringLiteral("SondaW"), 3, nullptr, d});
    // The row is made by hand; the key SERVERIP tells the handler which property has changed.
    PropertyItem* ip = w.LwProp->AddItem({}, QStringLiteral("ip"), ItemKindText, {});
    ip->setKey(QStringLiteral("SERVERIP"));
    ip->setValue(QStringLiteral("10.1.1.1"));
    w.LwProp_ItemValueChanged(ip);
    EXPECT_EQ(d->ServerIp, "10.1.1.1");
    // The gateway is part of a widget's key, so a new address means a new key, and the old one
    // must no longer be found.
    EXPECT_FALSE(w.findNode(key));
    EXPECT_TRUE(w.findNode("server|10.1.1.1|12345|frmWork|2|SondaW|3"));
}

// Each case is a cursor position at release and the resulting tree width in a window 600 wide.
// Released at 200, the bar starts at 198. Released at 5, the tree stops at 30, and released at 595
// it stops at 566, leaving 34 for bar and grid.
TEST_F(PlantTest, SplitterKeepsTheBarInsideTheMargins)
{
    frmOBJs w(sheets);
    w.resize(600, 400);
    w.show();
    const QPoint origin = w.mapToGlobal(QPoint(0, 0));
    struct Case
    {
        int releaseX, treeWidth;
    } cases[] = {{5, 30}, {200, 198}, {595, 566}};
    for (const Case& c : cases) {
        // Replaces the real mouse position. The splitter expects screen coordinates, hence the
        // window's origin is added. The source must be in place before the press, which is when
        // the drag begins.
        w.splitter().setCursorSource([&] { return origin + QPoint(c.releaseX, 50); });
        w.splitter().SplitterMouseDown(&w);
        w.splitterMouseUp();
        EXPECT_EQ(w.TW1->width(), c.treeWidth) << c.releaseX;
        // Tree, bar and grid have to fill the width without gap or overlap.
        EXPECT_EQ(w.pctSplit->x(), w.TW1->width());
        EXPECT_EQ(w.LwProp->x(), w.pctSplit->x() + w.pctSplit->width());
        EXPECT_EQ(w.LwProp->x() + w.LwProp->width(), w.width());
    }
}

// The button opens a modal dialog, and its result is written to the widget in MyObj. Refusing
// keeps "|1|" and leaves the project unmodified; accepting stores "|3|7|" and marks it modified.
TEST_F(PlantTest, GroupButtonWritesTheWidgetShown)
{
    FakeDevice* d = sheets.add(1, QStringLiteral("LuxmetroW"), 1);
    d->Tag = QStringLiteral("x");
    d->Gruppi = QStringLiteral("|1|");
    frmOBJs w(sheets);
    w.TW1_NodeClick(w.findNode("server|192.168.1.35|12345|frmWork|1|LuxmetroW|1"));
    ASSERT_EQ(w.MyObj.data(), d);
    PropertyItem* row = w.LwProp->AddItem({}, QStringLiteral("g"), ItemKindText, {});
    row->setKey(QStringLiteral("GRUPPI"));
    row->setValue(QStringLiteral("1"));

    // The dialog is answered as soon as it shows.
    struct Answer
    {
        bool ok;
        const char* groups;
        const char* stored;
    } answers[] = {{false, "|5|", "|1|"}, {true, "|3|7|", "|3|7|"}};
    for (const Answer& a : answers) {
        gl().glModified = false;
        // The button handler does not return until the dialog closes, so the answer has to come
        // from a timer running inside the dialog's own event loop. It ticks every 5 ms and does
        // nothing until a frmGruppi is the active modal window.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* g = qobject_cast<frmGruppi*>(QApplication::activeModalWidget())) {
                // The result is filled in before hide(), because hiding ends the modal loop and
                // the handler then reads these fields.
                g->lcOK = a.ok;
                g->lcGRUPPI = QString::fromLatin1(a.groups);
                g->hide();
            }
        });
        closer.start(5);
        w.LwProp_ItemButtonClick(row);
        EXPECT_EQ(d->Gruppi, QString::fromLatin1(a.stored)) << a.ok;
        EXPECT_EQ(gl().glModified, a.ok);
        // Handling the button may have refilled the grid and removed the row made by hand, so the
        // old pointer is not used again: the row is looked up, and made anew if it is gone.
        row = w.LwProp->FindItem("GRUPPI");
        if (!row) {
            row = w.LwProp->AddItem({}, QStringLiteral("g"), ItemKindText, {});
            row->setKey(QStringLiteral("GRUPPI"));
        }
    }
}

#include "PlantTest.moc"
