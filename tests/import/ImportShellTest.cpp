// The plant-data import in the real main window: the plant tool and its
// reader window, a drag from the reader onto a sheet, the File menu's
// template import, and a picture of it all.
#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/Texts.h"
#include "import/frmObjfromSetvane.h"
#include "import/frmPlantReader.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/BandRenderer.h"
#include "platform/MsgBoxEx.h"
#include "project/ProjectFiles.h"
#include "shell/ProjectFilesPart.h"
#include "shell/UtilityCommands.h"
#include "skin/SkinArchive.h"
#include "tests/shell/ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

class ImportShellTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        main = load();
        main->resize(1200, 800);
        sheet = addSheet(*main);
        ASSERT_TRUE(sheet);
        UtilityCommands::setOpenFileDialog(
            [this](QWidget*, const QString& title, const QString&, const QString& filter) {
                asked << title + QLatin1Char('|') + filter;
                return chosen;
            });
        gl().glModified = false;
    }
    void TearDown() override
    {
        UtilityCommands::setOpenFileDialog({});
        ShellTest::TearDown();
    }

    frmPlantReader* reader() const
    {
        for (frmPlantReader* r : main->findChildren<frmPlantReader*>())
            if (r->isVisible())
                return r;
        return nullptr;
    }
    QTreeWidgetItem* item(frmPlantReader* r, const QString& label) const
    {
        const auto found = r->tvObjects->findItems(label, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : found.first();
    }
    // What a drop on the work area at a point of its own does.
    bool dropOn(frmWork* s, const QMimeData* data, QPoint at) const
    {
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s->pctWork, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s->pctWork, &dropped);
        return dropped.isAccepted();
    }
    QVariant member(frmWork* s, const char* array, int index, const char* name) const
    {
        QVariant v;
        SheetControl* c = s->Item(array, index);
        EXPECT_TRUE(c && c->getMember(name, v)) << array << index << " " << name;
        return v;
    }
    static QString sample(const char* name) { return sourceDir() + "/data/import/" + name; }
    // Clicks a tool where the user finds it: its entry of a menu or toolbar.
    void click(const char* band, const char* name)
    {
        QAction* a = main->abView->actionOf(tool(band, name));
        ASSERT_TRUE(a) << band << "/" << name;
        a->trigger();
    }
    // The same, for a tool whose modal window f then handles (answering it).
    void clickWithModal(const char* band, const char* name, const std::function<void(QWidget*)>& f)
    {
        QTimer::singleShot(0, [&f] { f(QApplication::activeModalWidget()); });
        click(band, name);
    }

    frmWork* sheet = nullptr;
    QString chosen;
    QStringList asked;
};

} // namespace

TEST_F(ImportShellTest, ObjectsDraggedFromTheReaderBecomeWidgetsOnTheSheet)
{
    chosen = sample("Plant.lvz");
    click("BandPrj", "btVerbatrix");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(GetResString(1948) + "|"));
    EXPECT_TRUE(shown.isEmpty());
    frmPlantReader* r = reader();
    ASSERT_TRUE(r);
    EXPECT_TRUE(main->plantImport().readerOpen());
    EXPECT_EQ(r->windowTitle(), GetResString(1948) + " - Demo house");
    ASSERT_EQ(r->tvObjects->topLevelItemCount(), 1) << "one gateway";
    EXPECT_EQ(r->tvObjects->topLevelItem(0)->childCount(), 17);
    EXPECT_EQ(r->objectsOf({r->tvObjects->topLevelItem(0)}).size(), 17)
        << "a gateway takes its objects";

    QTreeWidgetItem* lamp = item(r, "Living room lamp");
    QTreeWidgetItem* door = item(r, "Garage door");
    ASSERT_TRUE(lamp && door);
    EXPECT_EQ(lamp->text(1), GetResString(250) + " " + GetResString(1665));
    // What the list's own drag takes: the selected rows' data, offered for copying only.
    lamp->setSelected(true);
    door->setSelected(true);
    QAbstractItemModel* model = r->tvObjects->model();
    EXPECT_EQ(model->supportedDragActions(), Qt::CopyAction);
    std::unique_ptr<QMimeData> data(
        model->mimeData(r->tvObjects->selectionModel()->selectedIndexes()));
    ASSERT_TRUE(data);
    const QString file = data->text().section(',', 1);
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions())
        << "the drag's document holds passwords";

    ASSERT_TRUE(dropOn(sheet, data.get(), QPoint(83, 97)));
    EXPECT_TRUE(shown.isEmpty()) << (shown.isEmpty() ? "" : shown[0].prompt.toStdString());
    // In the list's order, from the snapped drop point (1245, 1455 twips).
    auto* w = qobject_cast<WidgetControl*>(sheet->Item("AttLuciW", 1));
    ASSERT_TRUE(w);
    const int step = 15 * gl().glGridStep;
    EXPECT_EQ(w->Left(), 1245 / step * step);
    EXPECT_EQ(w->Top(), 1455 / step * step);
    EXPECT_EQ(member(sheet, "AttLuciW", 1, "AttMode").toInt(), 2);
    EXPECT_EQ(member(sheet, "AttLuciW", 1, "TagString").toString(), "Living room lamp");
    EXPECT_EQ(member(sheet, "AttLuciW", 1, "PwdOpen").toString(), "12345");
    EXPECT_EQ(member(sheet, "MovimentaW", 1, "Configuratore_A").toInt(), 2);
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(gl().glCurrentCtrl, sheet->Item("AttLuciW", 1));
    EXPECT_EQ(sheet->glCTRLSelect.size(), 2);

    // The tool only brings an open reader up again.
    main->runTool("btVerbatrix");
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(reader(), r);

    // Closed by the user, it goes with its document; the tool asks again.
    r->cmdClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(main->plantImport().readerOpen());
    EXPECT_FALSE(QFileInfo::exists(file));
    main->runTool("btVerbatrix");
    EXPECT_EQ(asked.size(), 2);
    ASSERT_TRUE(reader());

    // The run layout closes it.
    main->BloccaMdi(true, false);
    EXPECT_FALSE(main->plantImport().readerOpen());
    main->BloccaMdi(false, false);
}

namespace {

// What the sheet answers a drag, as the platform hands a drag over a window
// and its drop (from another program or from ours) to the main window.
struct DragAnswer
{
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

DragAnswer dragOver(QWindow* window, QPoint at, const QMimeData* data, Qt::DropActions actions,
                    Qt::KeyboardModifiers keys)
{
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(window, &move);
    return {move.isAccepted(), move.isAccepted() ? move.dropAction() : Qt::IgnoreAction};
}

DragAnswer dropAt(QWindow* window, QPoint at, const QMimeData* data, Qt::DropActions actions,
                  Qt::KeyboardModifiers keys)
{
    QDropEvent drop(QPointF(at), actions, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(window, &drop);
    return {drop.isAccepted(), drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction};
}

} // namespace

// A drag over a sheet is answered only when the sheet takes what it brings:
// the reader's objects, always as a copy, so that no source deletes its
// original after the drop. A file, a text or a document of another program
// is refused, from the drag over the sheet to its drop.
TEST_F(ImportShellTest, ASheetTakesOnlyTheReadersObjectsAndOnlyAsACopy)
{
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    QCoreApplication::processEvents();
    chosen = sample("Plant.lvz");
    click("BandPrj", "btVerbatrix");
    frmPlantReader* r = reader();
    ASSERT_TRUE(r);
    QTreeWidgetItem* lamp = item(r, "Living room lamp");
    ASSERT_TRUE(lamp);
    const int listed = r->tvObjects->topLevelItem(0)->childCount();
    std::unique_ptr<QMimeData> objects(r->dragData({lamp}));
    ASSERT_TRUE(objects);
    const QString document = objects->text().section(',', 1);

    QMimeData file; // a file manager's drag of a file
    file.setUrls({QUrl::fromLocalFile(sample("Plant.lvz"))});
    QMimeData fileAndPath; // the same with its path as text
    fileAndPath.setUrls({QUrl::fromLocalFile(document)});
    fileAndPath.setText(document);
    QMimeData text;
    text.setText("Living room lamp");
    QMimeData missing;
    missing.setText("PLANT," + path("gone.xml"));

    const Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;
    const struct
    {
        const char* what;
        const QMimeData* data;
        Qt::DropActions offered;
        Qt::KeyboardModifiers keys; // Shift asks for a move
        bool taken;
    } cases[] = {
        {"a file offered for copying or moving", &file, copyOrMove, Qt::ShiftModifier, false},
        {"a file offered for moving only", &file, Qt::MoveAction, Qt::NoModifier, false},
        {"a file with its path as text", &fileAndPath, copyOrMove, Qt::ShiftModifier, false},
        {"a text", &text, copyOrMove, Qt::ShiftModifier, false},
        {"a text naming no file", &missing, copyOrMove, Qt::NoModifier, false},
        {"the reader's objects offered for moving only", objects.get(), Qt::MoveAction,
         Qt::NoModifier, false},
        {"the reader's objects as its list offers them", objects.get(),
         r->tvObjects->model()->supportedDragActions(), Qt::NoModifier, true},
        {"the reader's objects with a move asked for", objects.get(), copyOrMove, Qt::ShiftModifier,
         true},
    };
    QWindow* window = main->windowHandle();
    ASSERT_TRUE(window);
    // Each drag at a point of the sheet shown that nothing covers.
    const QRect free = sheet->pctWork->visibleRegion().boundingRect();
    QPoint next = free.topLeft() + QPoint(20, 20);
    int placed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        const QPoint at = sheet->pctWork->mapTo(main.get(), next);
        next.rx() += 90;
        if (next.x() > free.right() - 60)
            next = QPoint(free.left() + 20, next.y() + 90);
        ASSERT_EQ(main->childAt(at), sheet->pctWork);
        const DragAnswer over = dragOver(window, at, c.data, c.offered, c.keys);
        EXPECT_EQ(over.accepted, c.taken);
        EXPECT_EQ(over.action, c.taken ? Qt::CopyAction : Qt::IgnoreAction);
        const DragAnswer dropped = dropAt(window, at, c.data, c.offered, c.keys);
        EXPECT_EQ(dropped.accepted, c.taken);
        EXPECT_EQ(dropped.action, c.taken ? Qt::CopyAction : Qt::IgnoreAction);
        if (c.taken)
            ++placed;
        EXPECT_EQ(sheet->Controls().size(), placed);
        EXPECT_TRUE(shown.isEmpty()) << (shown.isEmpty() ? "" : shown[0].prompt.toStdString());
        // The source keeps what it dragged.
        EXPECT_TRUE(QFileInfo::exists(document));
        EXPECT_EQ(r->tvObjects->topLevelItem(0)->childCount(), listed);
    }
}

TEST_F(ImportShellTest, APlantFileThatCannotBeImportedSaysWhy)
{
    chosen = writeFile("docs/broken.lvz", "<PLANT><OBJECT kind=\"99\"/></PLANT>");
    main->runTool("btVerbatrix");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].prompt.startsWith(GetResString(1953) + "\r" + GetResString(1951) + "\r" +
                                           GetResString(2919)))
        << shown[0].prompt.toStdString();
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
    EXPECT_FALSE(main->plantImport().readerOpen());

    shown.clear();
    chosen = writeFile("docs/other.lvz", "<TEMPLATE/>");
    main->runTool("btVerbatrix");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, GetResString(1953) + "\r" + GetResString(1950) + "\r" +
                                   GetResString(2902).arg("PLANT"));
}

TEST_F(ImportShellTest, ImportedNamesReachTheWindowsWithoutControlCharacters)
{
    const auto controls = [](const QString& text) {
        for (QChar c : text)
            if (c.category() == QChar::Other_Control)
                return true;
        return false;
    };
    // The document's name in the reader's title, its gateway's and objects'
    // labels in the reader's rows.
    chosen = writeFile("docs/house.lvz",
                       "<PLANT name=\"Demo&#10;house&#7;\"><GATEWAY id=\"g\" host=\"10.0.0.1\" "
                       "label=\"Main&#13;&#10;gateway\"/><OBJECT kind=\"1\" address=\"1.1\" "
                       "gateway=\"g\" label=\"Living&#9;room&#27;lamp\"/></PLANT>");
    click("BandPrj", "btVerbatrix");
    frmPlantReader* r = reader();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->windowTitle(), GetResString(1948) + " - Demo house");
    ASSERT_EQ(r->tvObjects->topLevelItemCount(), 1);
    QTreeWidgetItem* g = r->tvObjects->topLevelItem(0);
    ASSERT_EQ(g->childCount(), 1);
    for (QTreeWidgetItem* i : {g, g->child(0)})
        for (int c = 0; c < r->tvObjects->columnCount(); ++c)
            EXPECT_FALSE(controls(i->text(c))) << i->text(c).toStdString();
    EXPECT_TRUE(g->child(0)->text(0).contains("Living room lamp"));
    r->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(main->plantImport().readerOpen());

    // A document without a name is named by its file, which may hold them too.
    chosen =
        writeFile("docs/flat\n\x07one.lvz", "<PLANT><OBJECT kind=\"1\" address=\"1.1\"/></PLANT>");
    click("BandPrj", "btVerbatrix");
    r = reader();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->windowTitle(), GetResString(1948) + " - flat one.lvz");

    // The template window's title.
    const QString tpl =
        writeFile("docs/t.tpl", "<TEMPLATE name=\"Ground&#10;floor\"><OBJECT "
                                "article=\"LIGHT-SW\" address=\"1.1\"/></TEMPLATE>");
    frmObjfromSetvane window(main.get());
    QString error;
    ASSERT_TRUE(window.Load(tpl, error)) << error.toStdString();
    EXPECT_EQ(window.windowTitle(), GetResString(439) + " - Ground floor");
}

TEST_F(ImportShellTest, ADropReportsWhatItLeftOut)
{
    const QString doc =
        writeFile("drop.xml", "<DRAGGEDELEMENTS><OBJECT kind=\"1\" address=\"1.1\"/>"
                              "<OBJECT kind=\"1\" address=\"99.1\"/></DRAGGEDELEMENTS>");
    QMimeData data;
    data.setText("PLANT," + doc);
    ASSERT_TRUE(dropOn(sheet, &data, QPoint(10, 10)));
    EXPECT_NE(sheet->Item("AttLuciW", 1), nullptr);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].style, MsgBox::Exclamation);
    EXPECT_EQ(shown[0].prompt, GetResString(2919) + "\r" + GetResString(2908).arg("2", "99.1"));

    // Nothing created: the reason as a critical message.
    shown.clear();
    data.setText("PLANT," + writeFile("bad.xml", "<DRAGGEDELEMENTS>"));
    dropOn(sheet, &data, QPoint(10, 10));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
}

TEST_F(ImportShellTest, TheFileMenusTemplateImportPutsTheTemplateOnTheActiveSheet)
{
    // Left without a file: nothing.
    click("PopFile", "MnuImportSetvane");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], GetResString(439) + "|" + GetResString(440) + " (*.tpl)");
    EXPECT_TRUE(sheet->Controls().isEmpty());

    chosen = sample("Template.tpl");
    bool windowShown = false;
    clickWithModal("PopFile", "MnuImportSetvane", [&](QWidget* w) {
        auto* window = qobject_cast<frmObjfromSetvane*>(w);
        ASSERT_TRUE(window);
        windowShown = true;
        window->buttons->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_TRUE(windowShown);
    EXPECT_TRUE(sheet->Controls().isEmpty()) << "cancelled";

    clickWithModal("PopFile", "MnuImportSetvane", [](QWidget* w) {
        auto* window = qobject_cast<frmObjfromSetvane*>(w);
        ASSERT_TRUE(window);
        window->buttons->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(sheet->Controls().size(), 6);
    EXPECT_EQ(member(sheet, "AttLuciW", 2, "AttMode").toInt(), 1);
    EXPECT_EQ(member(sheet, "AttLuciW", 1, "AttMode").toInt(), 0);
    EXPECT_EQ(member(sheet, "ComandoW", 1, "CaptionDown").toString(), "Lounge");
    EXPECT_TRUE(gl().glModified);
    EXPECT_TRUE(shown.isEmpty());

    // A file that is no template: its reason, and no window.
    chosen = writeFile("docs/x.tpl", "not xml");
    main->runTool("MnuImportSetvane");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
    EXPECT_TRUE(shown[0].prompt.startsWith(GetResString(2901).section('%', 0, 0)));
}

// The demo house opened and two objects of its plant file dragged onto the
// ground floor, drawn into one PNG with the reader and the template window
// of the demo's template beside the main window. With CUSTOVAR_SCREENSHOT_DIR set (run under
// xvfb-run with QT_QPA_PLATFORM=xcb) the picture is kept there.
TEST_F(ImportShellTest, ImportScreenshot)
{
    // The program's own skin, as a start installs it.
    main.reset();
    setShippedDefaultSkin(binDir() + "/data/DEFAULT.zip");
    installDefaultSkinHooks();
    QString error;
    ASSERT_TRUE(InstallDefaults(error)) << error.toStdString();
    main = load();
    main->resize(1200, 800);
    main->setProjectFiles(std::make_unique<ProjectFilesPart>(*main));
    ASSERT_TRUE(ProjectFiles::LoadProject(binDir() + "/data/demo/Demo.cvp", error))
        << error.toStdString();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    auto* ground = qobject_cast<frmWork*>(main->ActiveForm());
    ASSERT_TRUE(ground);

    chosen = binDir() + "/data/demo/Demo.lvz";
    main->runTool("btVerbatrix");
    frmPlantReader* r = reader();
    ASSERT_TRUE(r);
    r->move(main->geometry().right() + 10, main->y());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(r));
    QTreeWidgetItem* hall = item(r, "Hall light");
    QTreeWidgetItem* camera = item(r, "Garden camera");
    ASSERT_TRUE(hall && camera);
    hall->setSelected(true);
    camera->setSelected(true);
    std::unique_ptr<QMimeData> data(r->dragData({hall, camera}));
    ASSERT_TRUE(dropOn(ground, data.get(), QPoint(480, 210)));
    EXPECT_TRUE(shown.isEmpty()) << (shown.isEmpty() ? "" : shown[0].prompt.toStdString());
    EXPECT_EQ(member(ground, "AttLuciW", 4, "AttMode").toInt(), 1);
    QTest::qWait(200);

    frmObjfromSetvane templ(main.get());
    ASSERT_TRUE(templ.Load(binDir() + "/data/demo/Demo.tpl", error)) << error.toStdString();
    templ.resize(r->width(), 300);
    templ.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&templ));

    const int side = std::max(r->width(), templ.width());
    QImage shot(main->width() + side + 10,
                std::max(main->height(), r->height() + templ.height() + 10), QImage::Format_RGB32);
    shot.fill(QColor(0x50, 0x50, 0x50));
    QPainter p(&shot);
    p.drawImage(0, 0, main->grab().toImage());
    p.drawImage(main->width() + 10, 0, r->grab().toImage());
    p.drawImage(main->width() + 10, r->height() + 10, templ.grab().toImage());
    p.end();
    const QString dir = qEnvironmentVariable("CUSTOVAR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(shot.save(dir + "/plant-import.png"));
    }
}
