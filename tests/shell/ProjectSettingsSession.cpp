// The project settings window as a user meets it, opened by its tool in the
// real main window: the sheet size typed in its boxes, what the sheets then
// take and what the project keeps once saved and opened again.
#include "tests/shell/ReopenSession.h"

#include "app/Texts.h"
#include "project/ProjectArchive.h"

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
