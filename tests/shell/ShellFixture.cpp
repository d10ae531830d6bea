/*
 * Drives the real main window for the shell tests: it prepares a home directory and the program
 * core, builds the window, opens a generated project and offers helpers to act on it and look at
 * it. The window kept in main exists only after openInMainWindow has run, and the run, console,
 * band and tool helpers dereference it without a check. Helpers that open or run something return
 * void so they can use fatal assertions, while those that return a value record non-fatal failures
 * instead.
 */
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "consoles/camera/frmCamera.h"
#include "consoles/navigation/frmTelecomando.h"
#include "kinds/ElementKinds.h"
#include "page/ElementFactory.h"
#include "page/ProjectSheets.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/MsgBoxEx.h"
#include "project/ProjectFiles.h"
#include "shell/ConsolesPart.h"
#include "shell/ProjectFilesPart.h"
#include "skin/SkinArchive.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

void ShellTest::SetUp()
{
    TestHome::SetUp();
    startProgramCore();
    loadEnglishPack();
}

// The window goes first, while the element creators and the test home it was built on still exist.
void ShellTest::TearDown()
{
    main.reset();
    resetElementCreators();
    TestHome::TearDown();
}

// The skin path and hooks are set before InstallDefaults runs. A failed assertion leaves only this
// function, so a caller has to check for it, as openInMainWindow does.
void ShellTest::installShippedDefaults()
{
    setShippedDefaultSkin(binDir() + "/data/DEFAULT.zip");
    installDefaultSkinHooks();
    QString detail;
    ASSERT_TRUE(InstallDefaults(detail)) << detail.toStdString();
}

// Fills gaps only: a widget kind that already has a creator keeps it, and the others get a plain
// QWidget.
void ShellTest::offerEveryKind()
{
    for (const ElementKind& k : elementKinds())
        if (k.isWidget() && !elementCreator(k.name()))
            setElementCreator(k.name(), [](const ElementTemplate&) { return new QWidget; });
}

std::unique_ptr<MDIForm1> ShellTest::load()
{
    auto w = std::make_unique<MDIForm1>();
    w->MDIForm_Load();
    return w;
}

// Returns null when the active form is not a frmWork.
frmWork* ShellTest::addSheet(MDIForm1& w)
{
    // A new project comes with its first sheet.
    w.runTool("BandPrj", "btNew");
    return qobject_cast<frmWork*>(w.ActiveForm());
}

void ShellTest::openDemoBySystemAddress(quint16 port, int SystemAddress, const QString& host)
{
    openInMainWindow(writeDemo(port));
    // A fatal assertion inside a helper returns from that helper alone, so without this check the
    // loop would go on with no project open.
    if (::testing::Test::HasFatalFailure())
        return;
    for (int slot : pageProjectSheets().sheetSlots())
        for (SheetControl* e : SheetAt(slot)->Controls()) {
            QVariant mode;
            if (e->getMember("AddressMode", mode)) {
                ASSERT_TRUE(e->setMember("SystemAddress", SystemAddress));
                ASSERT_TRUE(e->setMember("AddressMode", 1));
            }
        }
    // One line per entry, number then host: 7 and "localhost" give "7 localhost". The file is
    // flushed and closed when table goes out of scope.
    QFile table(gl().glDataFolder + "/discovery.txt");
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(QByteArray::number(SystemAddress) + ' ' + host.toLatin1() + '\n');
}

void ShellTest::runUntilDiscovered(const QObject* widget, const QString& host)
{
    // Set before the tool runs, since the start asks for confirmation.
    answer = MsgBox::IdYes;
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
    ASSERT_TRUE(waitUntil([&] { return widget->property("ServerIp").toString() == host; }, 10000));
}

SheetControl* ShellTest::addBySystemAddress(frmWork& sheet, const char* array, int index,
                                            int SystemAddress, const QWidget* below)
{
    SheetControl* e = sheet.Load(QLatin1String(array), index);
    EXPECT_TRUE(e);
    if (!e)
        return nullptr;
    EXPECT_TRUE(e->setMember("PwdOpen", "12345"));
    EXPECT_TRUE(e->setMember("SystemAddress", SystemAddress));
    EXPECT_TRUE(e->setMember("AddressMode", 1));
    // The new widget lines up on the left. QRect's bottom is y + height - 1, so a widget at y 100
    // with height 50 puts this one at y 169.
    if (below)
        e->widget()->move(below->geometry().bottomLeft() + QPoint(0, 20));
    return e;
}

frmCamera* ShellTest::cameraConsoleIn(int slot) const
{
    auto& parts = dynamic_cast<ConsolesPart&>(main->consoles());
    frmCamera* c = MakeSlotConsole<frmCamera>(
        parts, parts.camera(), slot, QStringLiteral("10.0.0.1"),
        IGatewayBound::GatewayKey::make(0, QStringLiteral("10.0.0.1"), 0, QStringLiteral("12345")),
        /*owned*/ false);
    parts.camera().glCameraConsoles.put(slot, c);
    return c;
}

frmTelecomando* ShellTest::navigationConsole() const
{
    // Consoles already passed to deleteLater are still children of main until this event is
    // delivered, and findChildren would return them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (frmTelecomando* c : main->findChildren<frmTelecomando*>())
        if (!c->isUnloaded())
            return c;
    return nullptr;
}

BandTool* ShellTest::tool(const char* bandName, const char* name) const
{
    return main->bandTool(QLatin1String(bandName), QLatin1String(name));
}

Band* ShellTest::band(const char* name) const
{
    return main->ab->Bands().item(QLatin1String(name));
}

// Runs the projectdemo program and waits up to 60 seconds. The path is returned even when the
// program failed, with the failure recorded.
QString ShellTest::writeDemo(quint16 port, const QString& password)
{
    const QString out = path("projects/Demo.cvp");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(binDir() + "/projectdemo",
            {out, "--port", QString::number(port), "--password", password});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return out;
}

void ShellTest::openInMainWindow(const QString& project)
{
    ASSERT_NO_FATAL_FAILURE(installShippedDefaults());
    main = load();
    // Attached before OpenCommandLineProject is called below.
    main->setProjectFiles(std::make_unique<ProjectFilesPart>(*main));
    main->setWindowState(Qt::WindowNoState);
    main->setGeometry(40, 40, 1200, 820);
    main->show();
    // The owner of the core windows (the wait window disables it), as the
    // program's start-up names it once the window shows.
    gl().glMainWindow = main.get();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    ProjectFiles::OpenCommandLineProject(project);
    ASSERT_EQ(gl().glProjectFile.toStdString(), project.toStdString());
}

void ShellTest::openDemoAndRun(quint16 port)
{
    openInMainWindow(writeDemo(port));
    if (::testing::Test::HasFatalFailure())
        return;
    answer = MsgBox::IdYes; // "Are you sure you want to start the monitoring?"
    main->runTool("BandInterazione", "btRun");
    ASSERT_TRUE(gl().glRunMode);
}

// QTest::qWait keeps the event loop turning between polls. The condition is evaluated once more at
// the end, so one that turns true during the last wait still counts; done must therefore tolerate
// repeated calls.
bool ShellTest::waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

// An absent sheet or element gives null.
QWidget* ShellTest::widgetAt(int slot, const char* array, int index)
{
    SheetControl* e = SheetAt(slot) ? SheetAt(slot)->Item(QLatin1String(array), index) : nullptr;
    return e ? e->widget() : nullptr;
}

// Does nothing unless the environment variable names a directory and a window is open. Later
// windows in the list are painted over earlier ones.
void ShellTest::keepWindowsShot(const QList<QWidget*>& windows, const char* name) const
{
    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (dir.isEmpty() || !main)
        return;
    QImage shot = main->grab().toImage();
    QPainter p(&shot);
    for (QWidget* w : windows) {
        if (!w || !w->isVisible())
            continue;
        // Screen position relative to the main window: 300,200 with main at 40,40 paints at
        // 260,160.
        const QPoint at = w->pos() - main->pos();
        p.save();
        // An empty mask means the window has no special shape, and clipping to it would paint
        // nothing. The save and restore pair keeps one window's clip from affecting the next.
        if (!w->mask().isEmpty())
            p.setClipRegion(w->mask().translated(at));
        p.drawImage(at, w->grab().toImage());
        p.restore();
    }
    p.end();
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + QLatin1Char('/') + QLatin1String(name)));
}

// Pixels outside the widget's mask stay transparent, so a test can tell them from painted ones by
// alpha.
QImage shownPixels(QWidget* w)
{
    QImage out(w->size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    if (!w->mask().isEmpty())
        p.setClipRegion(w->mask());
    p.drawImage(0, 0, w->grab().toImage());
    return out;
}
