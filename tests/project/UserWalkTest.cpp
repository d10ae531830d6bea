// A user's first project, walked through the real main window: a new
// project, widgets placed with the design tools and aligned, saved, the
// program closed and started again, the project reopened from the recent
// list of the File menu, and everything where it was left.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/Settings.h"
#include "app/Texts.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/BandRenderer.h"
#include "platform/MsgBoxEx.h"
#include "shell/ProjectFilesPart.h"
#include "shell/frmConfigMon.h"
#include "skin/SkinArchive.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

namespace {

struct Placed
{
    QString name;
    int index;
    QRect bounds;
    bool operator==(const Placed&) const = default;
};

class UserWalkTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        setShippedDefaultSkin(binDir() + "/data/DEFAULT.zip");
        installDefaultSkinHooks();
        QString detail;
        ASSERT_TRUE(InstallDefaults(detail)) << detail.toStdString();
    }

    // The program as it starts: its main window with the project files.
    void start()
    {
        main = load();
        main->setProjectFiles(std::make_unique<ProjectFilesPart>(*main));
        main->setWindowState(Qt::WindowNoState);
        main->resize(1400, 900);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    // The program ended and started again: nothing kept but its files.
    void restart()
    {
        main.reset();
        AppState::reset();
        startProgramCore();
        loadEnglishPack();
        Settings::LoadINIGenerale(gl());
        start();
    }

    // A click on a tool's button in its toolbar, or on its menu entry.
    void click(const char* band, const char* name)
    {
        BandTool* t = tool(band, name);
        ASSERT_TRUE(t) << name;
        QAction* a = main->abView->actionOf(t);
        ASSERT_TRUE(a) << name;
        if (QToolBar* bar = main->abView->toolBar(QLatin1String(band)))
            if (QWidget* button = bar->widgetForAction(a)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        a->trigger(); // a menu entry
    }
    // Runs act on the next modal window of type Dialog when it shows.
    template <class Dialog>
    void whenModal(std::function<void(Dialog&)> act)
    {
        auto* poll = new QTimer(main.get());
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                act(*d);
            }
        });
        poll->start(10);
    }

    // The file name typed into the save window, then its Save button.
    static void typeAndSave(QFileDialog& d, const QString& file)
    {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(file);
        static_cast<QDialog&>(d).accept(); // what Save does
    }

    frmWork* sheet() const { return qobject_cast<frmWork*>(main->ActiveForm()); }
    QList<Placed> placed() const
    {
        QList<Placed> out;
        for (SheetControl* c : sheet()->Controls())
            out.append({c->Name(), c->Index(), c->boundsTwips()});
        std::sort(out.begin(), out.end(), [](const Placed& a, const Placed& b) {
            return std::tie(a.name, a.index) < std::tie(b.name, b.index);
        });
        return out;
    }
    // A press and release where a user would click: on the innermost
    // widget under the point (a command's halves, say).
    static void clickOn(QWidget* w, QPoint at, Qt::KeyboardModifiers mods = {})
    {
        ASSERT_TRUE(w);
        QWidget* target = w->childAt(at);
        if (!target)
            target = w;
        QTest::mouseClick(target, Qt::LeftButton, mods, target->mapFrom(w, at));
    }
    QWidget* widgetOf(const char* array, int index) const
    {
        SheetControl* c = sheet()->Item(QLatin1String(array), index);
        return c ? c->widget() : nullptr;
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
    } inserts[] = {{"btAttuatoreZBL", {90, 80}}, {"btAttuatoreZBL", {220, 140}}, {"btCommandZBL", {360, 60}}};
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
    const QString file = path("projects/First.cvp");
    QDir().mkpath(QFileInfo(file).absolutePath());
    whenModal<QFileDialog>([file](QFileDialog& d) {
        typeAndSave(d, file);
    });
    click("BandPrj", "btSalva");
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
    EXPECT_EQ(QFileInfo(gl().glProjectFile).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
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
        whenModal<QFileDialog>([f](QFileDialog& d) {
            typeAndSave(d, f);
        });
        click("PopFile", "mnuSaveAs");
        ASSERT_TRUE(QFileInfo(f).isFile()) << k;
        files.prepend(f);
    }
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        shown.clear();
        click("PopFile", QStringLiteral("mnufilecfg%1").arg(k).toLatin1().constData());
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(QFileInfo(gl().glProjectFile).canonicalFilePath(), QFileInfo(files[k - 1]).canonicalFilePath());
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
