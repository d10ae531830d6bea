// A widget kind added as "Adding a widget kind" says, by its steps only: its
// widget (tests/shell/DoorBell.*), its registration (DoorBellKind.cpp), and
// the data files the steps name (its skin node in the skin descriptor and
// its tool in the band layout, here in copies made for the test). A user
// places it with its tool in the real main window, edits its sheet in the
// property window, copies and pastes it, saves, opens the project again and
// runs it against a simulated gateway: every value it stores comes back,
// and it shows the state of its light point.
#include "tests/shell/DoorBell.h"
#include "tests/shell/DemoGateway.h"
#include "tests/shell/KindGuard.h"
#include "tests/shell/UserSession.h"

#include "project/ProjectFiles.h"
#include "project/ProjectProperties.h"
#include "shell/ShellRunHost.h"
#include "skin/ApplySkin.h"
#include "tools/gatewaysim/GatewaySimulator.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The tool of the kind in the design band, as the factory layout would hold it.
void addToolToLayout(const QString& factory, const QString& out)
{
    QFile in(factory);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << factory.toStdString();
    QJsonObject layout = QJsonDocument::fromJson(in.readAll()).object();
    QJsonArray tools = layout.value("tools").toArray();
    int id = 0;
    for (const QJsonValue& t : tools)
        id = std::max(id, t.toObject().value("id").toInt());
    ++id;
    tools.append(
        QJsonObject{{"id", id},
                    {"name", "btDoorBell"},
                    {"tag", "1921"},
                    {"tooltip", "1921"},
                    {"category", "2148"},
                    {"pictures", QJsonObject{{"0", ":/custovar/shell/icons/contact.png"}}}});
    layout.insert("tools", tools);
    QJsonArray bands = layout.value("bands").toArray();
    for (int i = 0; i < bands.size(); ++i) {
        QJsonObject b = bands[i].toObject();
        if (b.value("name").toString() != QLatin1String("BandProgettazione"))
            continue;
        QJsonArray inBand = b.value("tools").toArray();
        inBand.append(QJsonObject{{"id", id}});
        b.insert("tools", inBand);
        bands[i] = b;
    }
    layout.insert("bands", bands);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << out.toStdString();
    file.write(QJsonDocument(layout).toJson());
}

// Its node in the skin descriptor, with the pictures of a contact.
void addSkinNode(const QString& descriptor)
{
    QFile f(descriptor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << descriptor.toStdString();
    QByteArray xml = f.readAll();
    f.close();
    const QByteArray node =
        "<door_bell><STATUS_IMG><ON TYPE=\"1\">contact_on</ON>"
        "<OFF TYPE=\"1\">contact_off</OFF>"
        "<UNKNOWN TYPE=\"1\">contact_unknown</UNKNOWN></STATUS_IMG></door_bell>";
    const int at = int(xml.indexOf("<contact>"));
    ASSERT_GE(at, 0);
    xml.insert(at, node);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
}

class AddedKind : public UserSession
{
protected:
    void SetUp() override
    {
        UserSession::SetUp();
        // The door bell's registration was taken: where it was refused, its
        // refusal says why.
        ASSERT_TRUE(kindByArray(QStringLiteral("DoorBellW")) && kindRefusals().isEmpty())
            << kindRefusals().join('\n').toStdString();
        sim = demoGateway();
        ASSERT_TRUE(sim);
        project = writeDemo(sim->port());
        // The tool in the layout the program starts with once it has run
        // (its first start takes the factory layout as it is).
        start();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(
            addToolToLayout(sourceDir() + "/data/Layout.tb2", MDIForm1::userLayoutPath()));
        restart();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(addSkinNode(skinDescriptorPath()));
        ProjectFiles::OpenCommandLineProject(project);
        ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
        ASSERT_TRUE(sheet());
    }
    void TearDown() override
    {
        UserSession::TearDown();
        sim.reset();
    }

    static SheetControl* bellOf(frmWork* f, int index)
    {
        return f->Item(QStringLiteral("DoorBellW"), index);
    }
    // Every value the project keeps of the element, by member.
    static QStringList stored(SheetControl* e, const QStringList& leaveOut = {})
    {
        QStringList out;
        for (const QString& m : ProjectProperties::storedOf(e->kind()).members) {
            if (leaveOut.contains(m))
                continue;
            QVariant v;
            out << m + QLatin1Char('=') + (e->getMember(m, v) ? v.toString() : QStringLiteral("?"));
        }
        return out;
    }

    std::unique_ptr<GatewaySimulator> sim;
    QString project;
};

} // namespace

TEST_F(AddedKind, PlacedEditedCopiedSavedReopenedAndRunAsEveryKindIs)
{
    frmWork* ground = sheet();
    SheetControl* bell = place("BandProgettazione", "btDoorBell", {420, 560});
    ASSERT_TRUE(bell);
    ASSERT_EQ(bell->Name(), QStringLiteral("DoorBellW"));
    ASSERT_TRUE(qobject_cast<DoorBell*>(bell->widget()));
    EXPECT_EQ(bell->kind().name(), QStringLiteral("DoorBellW"));

    // Nothing of its row or parts is missing or names what does not exist.
    {
        QFile skin(skinDescriptorPath());
        ASSERT_TRUE(skin.open(QIODevice::ReadOnly));
        const QByteArray xml = skin.readAll();
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_buffer(xml.constData(), std::size_t(xml.size())));
        const QStringList problems = KindCheck(bell->kind(), *bell, *main->ab, doc).problems();
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }

    // Its sheet, edited in the property window.
    clickOn(bell->widget(), {4, 4});
    frmProp* window = propertyWindow();
    ASSERT_TRUE(window && window->isVisible());
    ASSERT_EQ(window->MyObj.data(), bell);
    gl().glModified = false;
    editRow("SERVERIP", QStringLiteral("127.0.0.1"));
    editRow("PWDOPEN", QStringLiteral("12345"));
    editRow("PUNTO", 23);
    editRow("CHIME", 1);
    editRow("ETICHETTA", QStringLiteral("Front door"));
    editRow("TAGSTRING", QStringLiteral("Ring twice"));
    editRow("TIPOIMM", 2);
    EXPECT_TRUE(gl().glModified);
    auto* widget = qobject_cast<DoorBell*>(bell->widget());
    EXPECT_EQ(widget->Punto(), 23);
    EXPECT_TRUE(widget->Chime());
    EXPECT_EQ(widget->Etichetta(), QStringLiteral("Front door"));
    // The notes show as its tooltip, as its row says.
    EXPECT_EQ(widget->toolTip(), QStringLiteral("Ring twice"));
    // (The pointer's press on it may put it on the grid: its place is compared
    // from the save on.)
    const QStringList configured = stored(bell, {"Left", "Top"});

    // Copied and pasted: the copy keeps everything but its place.
    clickOn(bell->widget(), {4, 4});
    click("BandPrj", "btCopia");
    EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    click("BandPrj", "btPaste");
    SheetControl* copy = ground->Controls().last();
    ASSERT_NE(copy, bell);
    ASSERT_EQ(copy->Name(), bell->Name());
    EXPECT_EQ(stored(bell, {"Left", "Top"}).join(' ').toStdString(),
              configured.join(' ').toStdString());
    EXPECT_EQ(stored(copy, {"Left", "Top"}).join(' ').toStdString(),
              configured.join(' ').toStdString());
    // The copy is hidden while the project runs.
    clickOn(copy->widget(), {4, 4});
    ASSERT_EQ(propertyWindow()->MyObj.data(), copy);
    editRow("INVISIBLERUNTIME", -1);
    const int bellIndex = bell->Index(), copyIndex = copy->Index();
    const QStringList saved = stored(bell), copied = stored(copy);

    // Saved and opened again: every stored value of both comes back.
    answer = MsgBox::IdYes;
    click("BandPrj", "btSalva");
    EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    EXPECT_FALSE(gl().glModified);
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(project, error)) << error.toStdString();
    ground = sheet();
    ASSERT_TRUE(ground);
    bell = bellOf(ground, bellIndex);
    copy = bellOf(ground, copyIndex);
    ASSERT_TRUE(bell && copy);
    EXPECT_EQ(stored(bell).join(' ').toStdString(), saved.join(' ').toStdString());
    EXPECT_EQ(stored(copy).join(' ').toStdString(), copied.join(' ').toStdString());
    EXPECT_EQ(bell->widget()->toolTip(), QStringLiteral("Ring twice"));

    // Run against the simulated gateway: the state update asks the point's
    // state, and the frames of the point switch the bell.
    sim->state().lights[QStringLiteral("23")] = 1;
    click("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    auto* running = qobject_cast<DoorBell*>(bell->widget());
    ASSERT_TRUE(running);
    EXPECT_TRUE(waitUntil([&] { return running->Status() == DoorBell::On; }, 20000))
        << running->Status();
    EXPECT_TRUE(waitUntil([&] { return sim->receivedCommands().contains("*#1*23##"); }, 5000));
    EXPECT_TRUE(bell->widget()->isVisible());
    EXPECT_FALSE(copy->widget()->isVisible());
    // A frame pushed before the program's monitor session is there reaches
    // no one: wait for it, as a loaded machine may be slow to open it.
    ASSERT_TRUE(waitUntil([&] { return sim->monitorSessions() > 0; }, 20000));
    sim->pushMonitor("*1*0*23##");
    EXPECT_TRUE(waitUntil([&] { return running->Status() == DoorBell::Off; }, 20000))
        << running->Status();

    ShellRunHost::setLeaveAnswerHook([](bool) { return 1; }); // back to design
    click("BandInterazione", "btStop");
    EXPECT_TRUE(waitUntil([] { return !gl().glRunMode; }, 5000));
    ShellRunHost::setLeaveAnswerHook({});
}
