// The project settings window as a user meets it, opened by its tool in the
// real main window: the sheet size typed in its boxes and the home sheet
// chosen in it, what the sheets then take or show and what the project keeps
// once saved and opened again.
#include "tests/shell/ReopenSession.h"

#include "app/Texts.h"
#include "navigator/frmPrj.h"
#include "project/ProjectArchive.h"
#include "tests/common/UserMouse.h"
#include "tests/widgets/QtPrinters.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

class ProjectSettingsSession : public ReopenSession
{
protected:
    // The settings window opened by its tool; act runs in it, then OK is
    // clicked where a user clicks it.
    void inSettings(const std::function<void(frmConfigMon&)>& act,
                    const std::function<void(frmConfigMon&)>& afterOK = {})
    {
        bool ran = false;
        whenModal<frmConfigMon>([&](frmConfigMon& w) {
            w.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
            act(w);
            QTest::mouseClick(w.cmdOK, Qt::LeftButton);
            if (afterOK)
                afterOK(w);
            if (w.isVisible()) {
                ADD_FAILURE() << "OK leaves the window open";
                w.reject();
            }
            ran = true;
        });
        click(bandOf("btConfigPRJ").constData(), "btConfigPRJ");
        EXPECT_TRUE(ran) << "the tool opens the project settings";
    }
    // A number typed over what a box shows.
    static void typeInto(QSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static ProjectSettings storedSettings(const QString& file)
    {
        ProjectDocument doc;
        const ProjectArchive::LoadResult read = ProjectArchive::load(file, {}, doc);
        EXPECT_TRUE(read.ok) << file.toStdString() << ": " << read.detail.toStdString();
        return doc.settings;
    }
    QSize sheetSize() const
    {
        return QSize(sheet()->pctWork->Width(), sheet()->pctWork->Height()) / 15;
    }

    // The drop-down list the window labels with the text.
    static QComboBox* listLabelled(frmConfigMon& w, const QString& label)
    {
        for (QFormLayout* form : w.findChildren<QFormLayout*>())
            for (int r = 0; r < form->rowCount(); ++r) {
                auto* l = qobject_cast<QLabel*>(
                    form->itemAt(r, QFormLayout::LabelRole)
                        ? form->itemAt(r, QFormLayout::LabelRole)->widget()
                        : nullptr);
                QLayoutItem* field = form->itemAt(r, QFormLayout::FieldRole);
                if (l && l->text() == label && field)
                    if (auto* list = qobject_cast<QComboBox*>(field->widget()))
                        return list;
            }
        return nullptr;
    }
    static QStringList entriesOf(const QComboBox* list)
    {
        QStringList out;
        for (int i = 0; list && i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    // What the project settings offer as the home sheet and the entry they
    // show; the entry chosen (none: left as it is), then OK.
    struct HomeChoice
    {
        QStringList offered;
        QString current;
    };
    HomeChoice chooseHome(const QString& entry)
    {
        HomeChoice seen;
        inSettings([&](frmConfigMon& w) {
            QComboBox* home = listLabelled(w, GetResString(2135));
            ASSERT_TRUE(home) << "the window offers the home sheet";
            seen.offered = entriesOf(home);
            seen.current = home->currentText();
            if (!entry.isEmpty()) {
                EXPECT_TRUE(userChooseEntry(home, entry)) << entry.toStdString();
            }
        });
        return seen;
    }

    frmPrj* tree() const { return qobject_cast<frmPrj*>(main->navigator().frmPrj()); }
    // A click on the node of a sheet in the sheet tree.
    void clickSheetNode(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        frmPrj* t = tree();
        ASSERT_TRUE(t);
        QTreeWidgetItem* node = t->node(t->findKey(name));
        ASSERT_TRUE(node) << name.toStdString();
        QTest::mouseClick(t->TWPrj->viewport(), button, {}, t->TWPrj->visualItemRect(node).center());
    }
    // An entry of the sheet tree's popup menu, on the node of a sheet.
    void onSheetNode(const QString& name, QAction* entry)
    {
        ASSERT_NO_FATAL_FAILURE(clickSheetNode(name, Qt::RightButton));
        QMenu* menu = tree()->mnuFogli;
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }
    QString sheetShown() const { return sheet() ? sheet()->Caption() : QString(); }
    void clickHome()
    {
        click(bandOf("btHome").constData(), "btHome");
        QCoreApplication::processEvents();
    }
};

} // namespace

// A size typed in the boxes is the size the sheets take on OK, and the one a
// save keeps: the boxes never hold a size that OK would drop or that the
// project file cannot keep. The question says what the change does.
TEST_F(ProjectSettingsSession, ASheetSizeTypedIsTheSizeTheSheetsTakeAndKeep)
{
    struct Case
    {
        const char* name;
        const char* w;
        const char* h;
    };
    const Case cases[] = {
        {"below the smallest a sheet takes", "500", "400"},
        {"past the largest a project file keeps", "32500", "1024"},
    };
    startWithNewProject();
    if (HasFatalFailure())
        return;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (n > 0) {
            whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
            click("BandPrj", "btNew");
        }
        ASSERT_EQ(sheetSize(), QSize(1500, 1500)) << "a new project's sheets";
        shown.clear();
        answer = MsgBox::IdYes;
        QSize boxes;
        inSettings(
            [&](frmConfigMon& w) {
                w.cmbArea->setCurrentIndex(w.cmbArea->findData(frmOpzioni::CustomSize));
                typeInto(w.txtW, QLatin1String(c.w));
                typeInto(w.txtH, QLatin1String(c.h));
            },
            [&](frmConfigMon& w) { boxes = QSize(w.txtW->value(), w.txtH->value()); });

        EXPECT_EQ(shown.size(), 1) << "the size change is asked";
        EXPECT_EQ(shown.value(0).prompt.toStdString(),
                  "The dimensions of the work area have been changed.\n"
                  "All the objects of all the sheets will be repositioned.\n"
                  "Continue?");
        EXPECT_EQ(sheetSize(), boxes) << "the sheets take what the boxes showed";
        EXPECT_EQ(QSize(gl().glWorkAreaW, gl().glWorkAreaH), boxes);

        const QString file = saveThrough("PopFile", "mnuSaveAs",
                                         QStringLiteral("projects/size%1.cvp").arg(++n));
        const ProjectSettings stored = storedSettings(file);
        EXPECT_EQ(QSize(stored.workAreaW, stored.workAreaH), boxes);
        shown.clear();
        reopen();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(gl().glProjectFile, file);
        EXPECT_EQ(sheetSize(), boxes) << "opened again, the sheets keep their size";
    }
}

// The home sheet is chosen in the project settings among the project's sheets
// in their order, the home sheet shown as chosen; Home, a save and an opening
// of the project follow the choice. A deleted home sheet stays the home by its
// name: the window then shows no home until another is chosen.
TEST_F(ProjectSettingsSession, TheHomeSheetIsChosenInTheSettingsAndKeptBySaveAndOpen)
{
    startWithNewProject();
    if (HasFatalFailure())
        return;
    const QString s1 = GetResString(196) + "1", s2 = GetResString(196) + "2",
                  s3 = GetResString(196) + "3";
    ASSERT_TRUE(tree());
    for (int k = 0; k < 2; ++k) {
        ASSERT_NO_FATAL_FAILURE(onSheetNode(s1, tree()->mnuAddF));
    }
    ASSERT_EQ(sheetShown(), s3);

    gl().glModified = false;
    HomeChoice seen = chooseHome(s2);
    EXPECT_EQ(seen.offered, QStringList({s1, s2, s3}));
    EXPECT_EQ(seen.current, s1) << "a new project's home is its first sheet";
    EXPECT_TRUE(gl().glModified) << "another home is a change of the project";
    clickHome();
    EXPECT_EQ(sheetShown(), s2) << "Home shows the sheet chosen";

    const QString file = saveThrough("PopFile", "mnuSaveAs", QStringLiteral("projects/home.cvp"));
    EXPECT_EQ(storedSettings(file).homeSheet, s2);
    shown.clear();
    reopen();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(sheetShown(), s2) << "the project opens on its home";
    seen = chooseHome({});
    EXPECT_EQ(seen.current, s2);

    // The home sheet deleted: it stays the home by its name, and the window
    // shows none of the sheets left as the home.
    answer = MsgBox::IdYes;
    ASSERT_NO_FATAL_FAILURE(onSheetNode(s2, tree()->mnuDelF));
    ASSERT_EQ(tree()->findKey(s2), 0);
    seen = chooseHome({});
    EXPECT_EQ(seen.offered, QStringList({s1, s3}));
    EXPECT_EQ(seen.current, QString());
    EXPECT_EQ(gl().glHomeSheetKey, s2) << "OK without a choice keeps the home";
    clickSheetNode(s3);
    clickHome();
    EXPECT_EQ(sheetShown(), s3) << "Home finds no sheet and shows nothing else";

    seen = chooseHome(s1);
    clickHome();
    EXPECT_EQ(sheetShown(), s1);
    const QString again = saveInPlace();
    EXPECT_EQ(storedSettings(again).homeSheet, s1);
}
