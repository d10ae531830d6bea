// The project's open and save windows start in the documents folder, then in
// the folder the user went to last; never in the folder the program was
// started from.
#include "tests/shell/StoredProject.h"
#include "tests/shell/UserSession.h"

#include "app/Texts.h"
#include "platform/MsgBoxEx.h"
#include "platform/ZipArchive.h"
#include "shell/frmConfigMon.h"
#include "tests/common/NamedPipe.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QTimer>

namespace {

// How many elements the project file holds, read back.
int elementsIn(const QString& file)
{
    int n = 0;
    for (const QString& key : storedIn(file).keys())
        n += key.contains('/');
    return n;
}

class FileDialogsSession : public UserSession
{
protected:
    // Every modal window answered while the test runs: a save window
    // cancelled, an open window given the file `toOpen`, the project
    // settings of a new project confirmed.
    QTimer* answerEveryWindow(const QString& toOpen)
    {
        auto* poll = new QTimer(main.get());
        QObject::connect(poll, &QTimer::timeout, poll, [toOpen] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QFileDialog*>(modal)) {
                if (d->acceptMode() == QFileDialog::AcceptSave)
                    d->reject();
                else
                    typeAndSave(*d, toOpen); // Open, as Save does
            } else if (auto* settings = qobject_cast<frmConfigMon*>(modal)) {
                settings->cmdOK->click();
            }
        });
        poll->setInterval(10);
        return poll;
    }
    // The recent-project entry of the File menu that names file.
    QByteArray recentEntryOf(const QString& file) const
    {
        for (int i = 1; i <= 4; ++i)
            if (gl().glRecentFiles[size_t(i)] == file)
                return "mnufilecfg" + QByteArray::number(i);
        return {};
    }
};

} // namespace

TEST_F(FileDialogsSession, OpenAndSaveStartInTheDocumentsFolderThenInTheLastOneUsed)
{
    startWithNewProject();
    ASSERT_NE(QDir::currentPath(), gl().glDocsFolder);
    QString started;
    whenModal<QFileDialog>([&started](QFileDialog& d) {
        started = d.directory().absolutePath();
        d.reject();
    });
    click("BandPrj", "btApri");
    EXPECT_EQ(started.toStdString(), QDir(gl().glDocsFolder).absolutePath().toStdString());

    // Saved in a folder of the user's: the next open starts there.
    const QString folder = path("projects");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/House.cvp";
    whenModal<QFileDialog>([&started, file](QFileDialog& d) {
        started = d.directory().absolutePath();
        typeAndSave(d, file);
    });
    main->runTool("mnuSaveAs");
    EXPECT_EQ(started.toStdString(), QDir(gl().glDocsFolder).absolutePath().toStdString());
    ASSERT_TRUE(QFile::exists(file));
    whenModal<QFileDialog>([&started](QFileDialog& d) {
        started = d.directory().absolutePath();
        d.reject();
    });
    click("BandPrj", "btApri");
    EXPECT_EQ(started.toStdString(), QDir(folder).absolutePath().toStdString());
}

// A project the user made read-only is not replaced by Save: the program says
// so and, asked, opens the save window for another name.
TEST_F(FileDialogsSession, SaveLeavesAReadOnlyProjectAndOffersAnotherName)
{
    startWithNewProject();
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
    const QString file = saveThrough("BandPrj", "btSalva", "projects/House.cvp");
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_TRUE(
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = readFile(file);
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {300, 80}));
    ASSERT_TRUE(gl().glModified);

    answer = MsgBox::IdNo;
    click("BandPrj", "btSalva");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].style, MsgBox::YesNo + MsgBox::Exclamation);
    EXPECT_EQ(shown[0].prompt, QDir::toNativeSeparators(file) + "\n" + GetResString(2710));
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(readFile(file), before);

    answer = MsgBox::IdYes;
    const QString copy = path("projects/House 2.cvp");
    whenModal<QFileDialog>([copy](QFileDialog& d) { typeAndSave(d, copy); });
    click("BandPrj", "btSalva");
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(gl().glProjectFile, copy);
    EXPECT_FALSE(gl().glModified);
    EXPECT_EQ(readFile(file), before);
}

// A save whose temporary archive is taken away while it is written (a user,
// another instance's clean-up) keeps the old project and says why.
TEST_F(FileDialogsSession, ASaveThatLosesItsTemporaryArchiveKeepsTheOldProjectAndSaysSo)
{
    startWithNewProject();
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
    const QString file = saveThrough("BandPrj", "btSalva", "projects/House.cvp");
    const QByteArray before = readFile(file);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {300, 80}));
    bool removed = false;
    ZipArchive::Writer::setWriteHook(
        [&removed](const QString& tmp) { removed = removed || QFile::remove(tmp); });
    click("BandPrj", "btSalva");
    ZipArchive::Writer::setWriteHook({});
    EXPECT_TRUE(removed);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
    EXPECT_TRUE(shown[0].prompt.startsWith(GetResString(2302) + "\n"));
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(QDir(path("projects")).entryList(QDir::Files), QStringList{"House.cvp"});
}

// The name of a named pipe typed into the open window: the project that was
// open stays, and the message says what the file is.
TEST_F(FileDialogsSession, APipeTypedIntoTheOpenWindowIsNotOpenedAndTheProjectStays)
{
    startWithNewProject();
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
    const QString file = saveThrough("BandPrj", "btSalva", "projects/House.cvp");
    ASSERT_FALSE(gl().glModified);
    const NamedPipe pipe(path("projects/pipe.cvp"));
    ASSERT_TRUE(pipe.made());
    whenModal<QFileDialog>([&pipe](QFileDialog& d) {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(pipe.path());
        static_cast<QDialog&>(d).accept(); // what Open does
    });
    bool waited = false;
    {
        const NamedPipe::Guard guard(pipe);
        click("BandPrj", "btApri");
        waited = guard.released();
    }
    EXPECT_FALSE(waited);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt.toStdString(), (GetResString(306) + "\nThe file " + pipe.path() +
                                              " is not a project file: it is a named pipe.")
                                                 .toStdString());
    EXPECT_EQ(gl().glProjectFile, file);
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheet()->Controls().size(), 1);
}

// "Save the editings?" answered Yes before an Open or a New, and the save
// did not happen (the save window cancelled, a read-only file not replaced,
// a save that failed): the Open or New is called off, the project stays
// open with its changes.
TEST_F(FileDialogsSession, AnOpenOrNewWhoseSaveDidNotHappenIsCalledOff)
{
    startWithNewProject();
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
    const QString other = saveThrough("BandPrj", "btSalva", "projects/Other.cvp");
    enum Failure
    {
        SaveWindowCancelled,
        ReadOnly,
        SaveFails
    };
    const struct
    {
        const char* name;
        Failure failure;
    } failures[] = {
        {"the save window cancelled", SaveWindowCancelled},
        {"a read-only file not replaced", ReadOnly},
        {"a save that fails", SaveFails},
    };
    MsgBox::setHook([this](const MsgBox::Request& r) {
        shown << Shown{r.prompt, r.style, r.title};
        if (r.prompt == GetResString(301) || r.prompt == GetResString(323))
            return int(MsgBox::IdYes); // save the editings
        if (r.prompt.endsWith(GetResString(2710)))
            return int(MsgBox::IdNo); // not under another name
        return int(MsgBox::IdOk);
    });
    QTimer* answering = answerEveryWindow(other);
    int n = 0;
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
        click("BandPrj", "btNew");
        ASSERT_FALSE(gl().glModified);
        ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
        QString mine;
        if (f.failure != SaveWindowCancelled) {
            mine = path(QStringLiteral("projects/Mine %1.cvp").arg(++n));
            whenModal<QFileDialog>([mine](QFileDialog& d) { typeAndSave(d, mine); });
            main->runTool("mnuSaveAs");
            ASSERT_EQ(gl().glProjectFile.toStdString(), mine.toStdString());
        }
        ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {300, 80}));
        ASSERT_TRUE(gl().glModified);
        if (f.failure == ReadOnly) {
            ASSERT_TRUE(QFile::setPermissions(mine, QFile::ReadOwner | QFile::ReadGroup));
        }
        if (f.failure == SaveFails)
            ZipArchive::Writer::setWriteHook([](const QString& tmp) { QFile::remove(tmp); });
        const QByteArray stored = mine.isEmpty() ? QByteArray() : readFile(mine);
        const struct
        {
            const char* name;
            const char* band;
            QByteArray tool;
        } commands[] = {
            {"Open on the toolbar", "BandPrj", "btApri"},
            {"Open in the File menu", "PopFile", "btApri"},
            {"the recent project", "PopFile", recentEntryOf(other)},
            {"New", "BandPrj", "btNew"},
        };
        answering->start();
        for (const auto& c : commands) {
            SCOPED_TRACE(c.name);
            ASSERT_FALSE(c.tool.isEmpty());
            click(c.band, c.tool.constData());
            EXPECT_EQ(gl().glProjectFile.toStdString(), mine.toStdString());
            EXPECT_TRUE(gl().glModified);
            ASSERT_TRUE(sheet());
            EXPECT_EQ(sheet()->Controls().size(), 2);
            if (!mine.isEmpty()) {
                EXPECT_EQ(readFile(mine), stored);
            }
        }
        answering->stop();
        ZipArchive::Writer::setWriteHook({});
        if (!mine.isEmpty())
            QFile::setPermissions(mine, QFile::ReadOwner | QFile::WriteOwner);
        gl().glModified = false; // the next failure starts from a new project
    }
}

// A name typed without the project extension where the project file of
// that name is there: the question to replace it is asked for that file,
// whether the save window asks it (a name without any extension) or the
// program after it (a name whose last dot the window takes for one), for
// Save As, for the Save of a project without a file and for the save before
// a New. Answered No the file stays as it was; Yes replaces it.
TEST_F(FileDialogsSession, ANameTypedWithoutItsExtensionAsksBeforeTheFileOfThatNameIsReplaced)
{
    startWithNewProject();
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
    const QByteArray kept = readFile(saveThrough("BandPrj", "btSalva", "projects/Kept.cvp"));
    ASSERT_EQ(elementsIn(path("projects/Kept.cvp")), 1);
    const struct
    {
        const char* name;
        const char* tool;
    } commands[] = {
        {"Save As", "mnuSaveAs"},
        {"Save of a project without a file", "btSalva"},
        {"the save before a New", "btNew"},
    };
    const char* typedNames[] = {"other", "House v1.2"};
    bool replace = false;
    MsgBox::setHook([this, &replace](const MsgBox::Request& r) {
        shown << Shown{r.prompt, r.style, r.title};
        // Replace the file? As decided; save the editings first? Yes.
        return (r.style & 0xF) == MsgBox::YesNo && !replace ? MsgBox::IdNo
                                                                               : MsgBox::IdYes;
    });
    int n = 0;
    for (const auto& c : commands)
        for (const char* typed : typedNames) {
            SCOPED_TRACE(std::string(c.name) + ", " + typed);
            const QString target = path(QStringLiteral("projects/%1.cvp").arg(typed));
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(path("projects/Kept.cvp"), target));
            whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
            click("BandPrj", "btNew");
            ASSERT_FALSE(gl().glModified);
            ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
            if (QByteArray(c.tool) == "mnuSaveAs")
                saveThrough("BandPrj", "btSalva", QStringLiteral("projects/Mine %1.cvp").arg(++n));
            ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {300, 80}));
            const QString before = gl().glProjectFile;
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(yes ? "replaced" : "kept");
                replace = yes;
                const QString typedPath = path(QStringLiteral("projects/%1").arg(typed));
                whenModal<QFileDialog>(
                    [typedPath, yes](QFileDialog& d) { typeAndSave(d, typedPath, yes); });
                whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
                click("PopFile", c.tool);
                if (!yes) {
                    EXPECT_TRUE(readFile(target) == kept) << "the file stays as it was";
                    EXPECT_EQ(gl().glProjectFile.toStdString(), before.toStdString());
                    EXPECT_TRUE(gl().glModified);
                    EXPECT_EQ(sheet()->Controls().size(), 2);
                } else {
                    EXPECT_EQ(elementsIn(target), 2);
                }
            }
        }
}

// The same project file open in two places (another program, another
// computer on a shared folder): a save finds the file changed since this
// program opened or last saved it and asks before replacing it. Answered No
// the other's file stays as it is and the project stays open, modified; Yes
// replaces it. A file only touched, its bytes the same, is saved without a
// question.
TEST_F(FileDialogsSession, ASaveAsksBeforeReplacingAFileChangedSinceItWasOpenedOrSaved)
{
    startWithNewProject();
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 80}));
    const QByteArray theirs = readFile(saveThrough("BandPrj", "btSalva", "projects/Theirs.cvp"));
    ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {90, 200}));
    const QString file = saveThrough("PopFile", "mnuSaveAs", "projects/Shared.cvp");
    ASSERT_EQ(gl().glProjectFile, file);
    enum Change
    {
        SavedOver, // written beside and renamed over it, as a save of ours
        RewrittenInPlace,
        Touched // the same bytes, a later time
    };
    const struct
    {
        const char* name;
        Change change;
    } changes[] = {
        {"another's save over it", SavedOver},
        {"rewritten in place", RewrittenInPlace},
        {"only touched", Touched},
    };
    int x = 90;
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after its open" : "after its save");
        if (reopened) {
            whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
            click("BandPrj", "btNew");
            click("PopFile", "mnufilecfg1");
            ASSERT_EQ(gl().glProjectFile, file);
        }
        for (const auto& c : changes) {
            SCOPED_TRACE(c.name);
            x += 60;
            ASSERT_TRUE(place("BandProgettazione", "btAttuatoreZBL", {x, 320}));
            const int ours = int(sheet()->Controls().size());
            if (c.change == SavedOver) {
                QSaveFile other(file);
                ASSERT_TRUE(other.open(QIODevice::WriteOnly));
                other.write(theirs);
                ASSERT_TRUE(other.commit());
            } else if (c.change == RewrittenInPlace) {
                QFile other(file);
                ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
                other.write(theirs);
            } else {
                QFile other(file);
                ASSERT_TRUE(other.open(QIODevice::ReadWrite));
                ASSERT_TRUE(other.setFileTime(QDateTime::currentDateTime().addSecs(90),
                                              QFileDevice::FileModificationTime));
            }
            const QByteArray before = readFile(file);
            answer = MsgBox::IdNo; // keep the other's file
            click("BandPrj", "btSalva");
            if (c.change != Touched) {
                EXPECT_TRUE(readFile(file) == before) << "the other's file stays as it is";
                EXPECT_TRUE(gl().glModified);
                EXPECT_EQ(gl().glProjectFile, file);
                EXPECT_EQ(int(sheet()->Controls().size()), ours);
                answer = MsgBox::IdYes; // replace it
                click("BandPrj", "btSalva");
            }
            EXPECT_FALSE(gl().glModified);
            EXPECT_EQ(elementsIn(file), ours);
        }
    }
}
