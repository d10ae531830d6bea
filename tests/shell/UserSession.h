#pragma once

// The program as a user meets it: the main window with the project files,
// the default skin installed as the first start installs it, and a user's
// gestures on its real windows (tools clicked in their bands, presses on a
// sheet, clicks on widgets, answers to modal windows).
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/Settings.h"
#include "kinds/ElementKinds.h"
#include "navigator/frmOBJs.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/BandRenderer.h"
#include "platform/MsgBoxEx.h"
#include "platform/PropertyList.h"
#include "platform/ZipArchive.h"
#include "properties/frmProp.h"
#include "shell/ProjectFilesPart.h"
#include "shell/PropertyPart.h"
#include "shell/frmConfigMon.h"
#include "shell/frmOpzioni.h"
#include "skin/SkinArchive.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>

class UserSession : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(installShippedDefaults());
    }

    // The program as it starts: its main window with the project files.
    void start()
    {
        main = load();
        main->setProjectFiles(std::make_unique<ProjectFilesPart>(*main));
        main->setWindowState(Qt::WindowNoState);
        main->resize(1400, 900);
        main->show();
        // The owner of the core windows (the wait window disables it), as
        // the program's start-up names it once the window shows.
        gl().glMainWindow = main.get();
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
    // The start, then a new project whose settings window is confirmed.
    void startWithNewProject()
    {
        start();
        whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
        click("BandPrj", "btNew");
        ASSERT_TRUE(sheet());
    }

    // The band whose toolbar shows the tool (the first that holds it).
    QByteArray bandOf(const char* toolName) const
    {
        for (Band* b : main->ab->Bands())
            if (b->Tools().item(QLatin1String(toolName)) && main->abView->toolBar(b->name()))
                return b->name().toLatin1();
        return {};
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
    // The menu entry of a tool, as the menu bar shows it.
    QAction* menuEntry(const char* band, const char* name) const
    {
        BandTool* t = tool(band, name);
        if (!t)
            return nullptr;
        for (QAction* a : main->abView->actionsOf(t))
            for (QObject* o : a->associatedObjects())
                if (qobject_cast<QMenu*>(o))
                    return a;
        return nullptr;
    }
    // Runs act on the next modal window of type Dialog when it shows.
    template <class Dialog> void whenModal(std::function<void(Dialog&)> act)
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
    // Opens the plant window by its tool and runs act in it; the window is
    // closed afterwards.
    void inPlantWindow(const std::function<void(frmOBJs&)>& act)
    {
        bool ran = false;
        whenModal<frmOBJs>([&](frmOBJs& w) {
            act(w);
            ran = true;
            w.cmdEsc_Click();
        });
        click(bandOf("btconfigZBL").constData(), "btconfigZBL");
        EXPECT_TRUE(ran);
    }
    // The file name typed into the save window, then its Save button. The
    // question the window asks before it takes the name (to replace a file
    // that is there) is answered `replace`; after a No the window is left,
    // as a user who keeps that file leaves it.
    static void typeAndSave(QFileDialog& d, const QString& file, bool replace = true)
    {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        // The name typed takes the place of the file the window selected
        // (the suggested one), as keys typed into its name box do.
        if (auto* list = d.findChild<QListView*>(QStringLiteral("listView")))
            list->clearSelection();
        name->setText(file);
        QTimer question;
        QObject::connect(&question, &QTimer::timeout, &d, [&question, replace] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question.stop();
                if (QAbstractButton* b = box->button(replace ? QMessageBox::Yes : QMessageBox::No)) {
                    b->click();
                } else {
                    ADD_FAILURE() << "the save window asks a question without Yes and No";
                    box->reject();
                }
            }
        });
        question.start(10);
        static_cast<QDialog&>(d).accept(); // what Save does
        question.stop();
        if (d.isVisible())
            d.reject();
    }

    // The project saved through a tool whose save window asks for a file
    // (save of a project without one, save as): the file typed in.
    QString saveThrough(const char* band, const char* tool, const QString& relPath)
    {
        const QString file = path(relPath);
        QDir().mkpath(QFileInfo(file).absolutePath());
        whenModal<QFileDialog>([file](QFileDialog& d) { typeAndSave(d, file); });
        click(band, tool);
        return file;
    }

    frmWork* sheet() const { return qobject_cast<frmWork*>(main->ActiveForm()); }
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
    // A drag with the left button on the work area, from one point to another.
    void dragOnSheet(QPoint from, QPoint to)
    {
        QWidget* area = sheet()->pctWork;
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseMove(area, to);
        QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    }
    // The element placed with a design tool: a click on the sheet for a
    // widget, a drag over the sheet for a drawn element.
    SheetControl* place(const char* band, const char* tool, QPoint at, QSize drag = {})
    {
        const int before = int(sheet()->Controls().size());
        click(band, tool);
        if (drag.width() <= 0 && drag.height() <= 0)
            QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, at);
        else
            dragOnSheet(at, at + QPoint(drag.width(), drag.height()));
        click("BandProgettazione", "btPuntatore");
        return sheet()->Controls().size() > before ? sheet()->Controls().last() : nullptr;
    }
    // An element of a kind placed from its tool as the layout offers it (the
    // drop-downs' first entries for the frame button and the sensor): a
    // click for a widget, a drag for a drawn element.
    SheetControl* placeKind(const ElementKind& kind, QPoint at)
    {
        const char* tool = kind.insertTool;
        QByteArray band = bandOf(tool);
        if (kind.name() == QLatin1String("SendOpenW")) {
            band = "PopupCMDOPEN";
            tool = "btOpenIll";
        } else if (kind.name() == QLatin1String("LuxmetroW")) {
            band = "PopupLux";
            tool = "btLuxPres";
        }
        return place(band.constData(), tool, at, kind.isWidget() ? QSize() : QSize(90, 60));
    }
    // The property window, made on first use.
    frmProp* propertyWindow() const
    {
        return qobject_cast<frmProp*>(main->propertyWindow().frmProp());
    }
    // A value given to a row of the property window as a user gives it: a
    // double click on the row's value opens its editor, the text is typed
    // or the entry chosen, and Enter commits it (unless enter is false: the
    // editor is left open with the value in it).
    void editRow(const char* key, const QVariant& value, bool enter = true)
    {
        QCoreApplication::processEvents();
        frmProp* w = propertyWindow();
        ASSERT_TRUE(w);
        editRow(*w->LwProp, key, value, enter);
    }
    // The same in any window's grid.
    static void editRow(PropertyList& grid, const char* key, const QVariant& value,
                        bool enter = true)
    {
        QCoreApplication::processEvents();
        PropertyItem* row = grid.FindItem(QLatin1String(key));
        ASSERT_TRUE(row) << key;
        QTreeWidget* view = grid.view();
        // The window the grid lies in takes the keys, as it does under the pointer.
        view->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
        QTreeWidgetItem* item = grid.viewItem(row);
        ASSERT_TRUE(item) << key;
        view->scrollToItem(item);
        const QPoint at = view->visualRect(view->indexFromItem(item, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        if (!grid.isEditing())
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && grid.isEditing()) << key;
        // A picture row's editor holds its choices beside its "..." button.
        if (auto* combo = qobject_cast<QComboBox*>(editor) ? qobject_cast<QComboBox*>(editor)
                                                           : editor->findChild<QComboBox*>()) {
            editor = combo;
            int k = -1;
            const auto& entries = row->ValueList().entries();
            for (int i = 0; i < int(entries.size()); ++i)
                if (entries[i].value == value)
                    k = i;
            ASSERT_GE(k, 0) << key << " offers no " << value.toString().toStdString();
            combo->setCurrentIndex(k);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor)) {
            spin->selectAll();
            QTest::keyClicks(spin, value.toString());
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, value.toString());
        } else {
            FAIL() << key << ": an editor of an unknown kind";
        }
        if (!enter)
            return;
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid shows the selection again once the edit is applied.
        QCoreApplication::processEvents();
    }
    // A skin archive in the skin folder under another name, made of the
    // files of a skin with its name in the descriptor changed.
    static void addSkin(const QString& name, const QHash<QString, QByteArray>& files,
                        const QString& was)
    {
        ZipArchive::Writer w(gl().glDataFolder + "/skin/" + name + ".zip");
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QByteArray data = it.value();
            if (it.key().compare("skin.xml", Qt::CaseInsensitive) == 0)
                data.replace("<NAME>" + was.toUtf8() + "</NAME>",
                             "<NAME>" + name.toUtf8() + "</NAME>");
            ASSERT_TRUE(w.add(it.key(), data, skinArchivePassword()));
        }
        ASSERT_TRUE(w.commit().ok);
    }
    // The files of the default skin as installed, by name.
    static QHash<QString, QByteArray> installedSkinFiles()
    {
        QHash<QString, QByteArray> files;
        for (const QFileInfo& fi :
             QDir(gl().glDataFolder + "/system/SKIN").entryInfoList(QDir::Files)) {
            QFile f(fi.filePath());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fi.filePath().toStdString();
            files.insert(fi.fileName(), f.readAll());
        }
        EXPECT_TRUE(files.contains("skin.xml"));
        return files;
    }
    // The descriptor of the repository's minimal skin, which gives the
    // widgets nothing.
    static QByteArray minimalSkinDescriptor()
    {
        QByteArray minimal;
        EXPECT_TRUE(ZipArchive::readEntry(sourceDir() + "/data/skin-minimal/DEFAULT.zip",
                                          "skin.xml", minimal)
                        .ok);
        return minimal;
    }
    // The skin chosen in the options window, the question answered Yes.
    void chooseSkin(const QString& skin)
    {
        SCOPED_TRACE(skin.toStdString());
        answer = MsgBox::IdYes; // "Are you sure you want to change the skin?"
        bool offered = false;
        whenModal<frmOpzioni>([&](frmOpzioni& w) {
            const int at = w.cmbSkin->findText(skin);
            offered = at >= 0;
            if (offered)
                w.cmbSkin->setCurrentIndex(at);
            w.cmdOK->click();
        });
        click("PopModifica", "mnuOpzioni");
        ASSERT_TRUE(offered) << "the options window offers no skin " << skin.toStdString();
        ASSERT_EQ(gl().glSkinDefault, skin);
    }

    QWidget* widgetOf(const char* array, int index) const
    {
        SheetControl* c = sheet()->Item(QLatin1String(array), index);
        return c ? c->widget() : nullptr;
    }
    // The pixel of the work area where a point in twips lies.
    static QPoint pixelOf(int xTwips, int yTwips) { return {xTwips / 15, yTwips / 15}; }
};
