// The snapshot and movie window of a camera console: modes, the movie list
// from the folder, save names, deleting pictures and movies, renaming and
// playing.
#include "app/AppState.h"
#include "consoles/camera/MoviePlayer.h"
#include "consoles/camera/frmCamera.h"
#include "consoles/camera/frmSnapshot.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"
#include "tests/common/UserMouse.h"
#include "tests/consoles/camera/CameraTestEnv.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <deque>
#include <sys/resource.h>

namespace {

class SnapshotWindowTest : public CameraConsoleTest
{
protected:
    frmSnapshot* window()
    {
        camera(QStringLiteral("192.168.1.35"), QStringLiteral("1"), 5, 1);
        bindAll();
        frmCamera* c = open(5, 1);
        return c ? c->snapshotWindow() : nullptr;
    }
    static QPixmap colour(QColor c)
    {
        QPixmap p(32, 24);
        p.fill(c);
        return p;
    }
    static QColor colourOf(const QPixmap& p) { return p.toImage().pixelColor(5, 5); }
    static SMButton* button(frmSnapshot* w, int id)
    {
        return qobject_cast<SMButton*>(FindSkinControl(w, id, 0));
    }
    void selectMovieRow(frmSnapshot* w, int row)
    {
        w->movieGrid()->setCurrentCell(row, 0);
        w->gridClick(w->movieGrid(), row);
    }
    // A click as the operator gives it, through the window system, on the
    // middle of a skin button.
    static void userClick(frmSnapshot* w, int id)
    {
        QWidget* b = button(w, id);
        ASSERT_TRUE(b);
        QWidget* top = b->window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                          b->mapTo(top, b->rect().center()));
    }
    // Out from behind the console, so that its buttons lie in the open.
    static void slideOut(frmSnapshot* w)
    {
        if (!w->lcExpand)
            userClick(w, 23);
    }
};

// Answers the program's own save dialogs as the operator does: each one
// that opens takes the next name typed into its name box and confirmed, or
// is left when none is given.
class SaveDialogTyping : public QObject
{
public:
    explicit SaveDialogTyping(std::deque<QString> names) : m_names(std::move(names))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }
    int dialogs = 0;
    QStringList proposed;
    QStringList folders; // the folder each dialog opened in

private:
    void answer()
    {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || d == m_last)
            return;
        m_last = d;
        ++dialogs;
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        proposed << (edit ? edit->text() : QString());
        folders << d->directory().absolutePath();
        if (m_names.empty() || !edit) {
            d->reject();
            return;
        }
        edit->setText(m_names.front());
        m_names.pop_front();
        QTest::keyClick(edit, Qt::Key_Return);
    }
    std::deque<QString> m_names;
    QPointer<QFileDialog> m_last;
    QTimer m_timer;
};

class FakePlayer : public IMoviePlayer
{
public:
    explicit FakePlayer(QStringList& log) : m_log(log) {}
    int Play(QWidget*, const QString& file, int left, int top) override
    {
        m_log << QStringLiteral("%1 %2 %3").arg(QFileInfo(file).fileName()).arg(left).arg(top);
        return 0;
    }

private:
    QStringList& m_log;
};

} // namespace

TEST_F(SnapshotWindowTest, TheMovieListComesFromTheFolderAndTheModeButtonsSwitchTheGrids)
{
    writeFile(QStringLiteral("movie/A.AVI"), "m");
    writeFile(QStringLiteral("movie/b.avi"), "m");
    writeFile(QStringLiteral("movie/c.mpg"), "m");
    frmSnapshot* w = window();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->movies().count(), 2);
    FlexGrid* movies = w->movieGrid();
    QStringList shownNames{movies->TextMatrix(0, 0), movies->TextMatrix(1, 0)};
    shownNames.sort();
    EXPECT_EQ(shownNames, (QStringList{"A", "b"}));
    EXPECT_FALSE(movies->isRowHidden(1));
    EXPECT_TRUE(movies->isRowHidden(2));
    // Opens in picture mode.
    EXPECT_TRUE(w->imageMode());
    EXPECT_TRUE(w->pictureGrid()->isVisibleTo(w));
    EXPECT_FALSE(movies->isVisibleTo(w));
    SMButton* image = button(w, 18);
    SMButton* video = button(w, 19);
    ASSERT_TRUE(image && video);
    image->click(); // the pressed one: nothing changes
    EXPECT_TRUE(image->isPressed());
    EXPECT_FALSE(video->isPressed());
    video->click();
    EXPECT_FALSE(image->isPressed());
    EXPECT_TRUE(video->isPressed());
    EXPECT_TRUE(movies->isVisibleTo(w));
    EXPECT_FALSE(w->pictureGrid()->isVisibleTo(w));
    QTest::mouseDClick(video, Qt::LeftButton);
    EXPECT_TRUE(video->isPressed());
    // As the operator gives it (a click, then the double click), on the
    // pressed mode button and on the released one: each ends pressed.
    userDoubleClick(video);
    EXPECT_TRUE(video->isPressed());
    EXPECT_FALSE(image->isPressed());
    userDoubleClick(image);
    EXPECT_TRUE(image->isPressed());
    EXPECT_FALSE(video->isPressed());
    EXPECT_TRUE(w->pictureGrid()->isVisibleTo(w));
    video->click();
    image->click();
    EXPECT_TRUE(w->imageMode());
    EXPECT_TRUE(w->pictureGrid()->isVisibleTo(w));
}

TEST_F(SnapshotWindowTest, SaveNamesCountConfirmedSavesAndDeletingMovesThePicturesUp)
{
    frmSnapshot* w = window();
    ASSERT_TRUE(w);
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i)
        w->takeSnapshot(colour(colours[i]), QStringLiteral("t%1").arg(i));
    FlexGrid* g = w->pictureGrid();
    g->setCurrentCell(0, 0);
    dialogs.saves = {std::nullopt, path("shots/shot"), QString(), path("shots/two.BMP")};
    QDir().mkpath(path("shots"));
    for (int i = 0; i < 4; ++i)
        button(w, 21)->click();
    ASSERT_EQ(dialogs.asked.size(), 4);
    EXPECT_EQ(dialogs.asked[0].d, QStringLiteral("Immagine_0000")); // cancelled
    EXPECT_EQ(dialogs.asked[1].d, QStringLiteral("Immagine_0000"));
    EXPECT_EQ(dialogs.asked[2].d, QStringLiteral("Immagine_0001")); // empty name
    EXPECT_EQ(dialogs.asked[3].d, QStringLiteral("Immagine_0001"));
    EXPECT_EQ(dialogs.asked[0].a, QStringLiteral("Save as"));
    EXPECT_TRUE(dialogs.asked[0].b.startsWith(QStringLiteral("Bitmap file")));
    EXPECT_EQ(QImage(path("shots/shot.bmp")).pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(QFileInfo::exists(path("shots/two.BMP")));
    EXPECT_EQ(gl().glLastFolder, path("shots"));
    EXPECT_EQ(w->lcSaveCounter, 2);

    button(w, 17)->click();
    ASSERT_EQ(dialogs.previews.size(), 1);
    EXPECT_EQ(colourOf(dialogs.previews[0]), QColor(Qt::red));

    g->setCurrentCell(1, 0);
    button(w, 22)->click();
    QList<QPixmap> p = w->pictures();
    EXPECT_EQ(colourOf(p[0]), QColor(Qt::red));
    EXPECT_EQ(colourOf(p[1]), QColor(Qt::blue));
    EXPECT_TRUE(p[2].isNull());
    EXPECT_TRUE(g->isRowHidden(2));
    EXPECT_FALSE(g->isRowHidden(1));
    g->setCurrentCell(0, 0);
    button(w, 22)->click();
    g->setCurrentCell(0, 0);
    button(w, 22)->click();
    EXPECT_TRUE(w->pictures()[0].isNull());
    EXPECT_TRUE(g->isRowHidden(0));
    EXPECT_TRUE(shown.isEmpty()); // no question for pictures

    // After the window is made again the counter starts again.
    w->Unload();
    EXPECT_EQ(w->lcSaveCounter, 0);
}

TEST_F(SnapshotWindowTest, SavingOverAFileAsksWithTheNameThatIsWritten)
{
    frmSnapshot* w = window();
    ASSERT_TRUE(w);
    w->takeSnapshot(colour(Qt::red), QStringLiteral("t0"));
    w->pictureGrid()->setCurrentCell(0, 0);
    const QString victim = writeFile(QStringLiteral("shots/victim.bmp"), "kept");
    gl().glLastFolder = path(QStringLiteral("shots"));
    slideOut(w);
    setSnapshotDialogs(nullptr); // the program's own save dialog

    // The dialog sees "victim", which does not exist; the file written
    // would be victim.bmp. No: the dialog comes back with the name typed,
    // and leaving it keeps the file.
    answer = 7;
    {
        SaveDialogTyping typing({path(QStringLiteral("shots/victim"))});
        userClick(w, 21);
        EXPECT_EQ(typing.dialogs, 2);
        ASSERT_EQ(typing.proposed.size(), 2);
        EXPECT_EQ(typing.proposed[0], QStringLiteral("Immagine_0000"));
        EXPECT_EQ(typing.proposed[1], QStringLiteral("victim"));
    }
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].prompt.contains(QDir::toNativeSeparators(victim)))
        << shown[0].prompt.toStdString();
    EXPECT_EQ(readFile(victim), QByteArray("kept"));
    EXPECT_EQ(w->lcSaveCounter, 0);

    // Yes replaces it; a name typed with its extension is asked about too.
    answer = 6;
    {
        SaveDialogTyping typing({path(QStringLiteral("shots/victim.bmp"))});
        userClick(w, 21);
        EXPECT_EQ(typing.dialogs, 1);
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].prompt.contains(QDir::toNativeSeparators(victim)));
    EXPECT_EQ(QImage(victim).pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(w->lcSaveCounter, 1);

    // A new file is written without a question.
    {
        SaveDialogTyping typing({path(QStringLiteral("shots/fresh"))});
        userClick(w, 21);
    }
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("shots/fresh.bmp"))));
    setSnapshotDialogs(&dialogs);
}

TEST_F(SnapshotWindowTest, TheSaveDialogStartsInTheFolderUsedLastElseInThePicturesOrDocumentsFolder)
{
    frmSnapshot* w = window();
    ASSERT_TRUE(w);
    w->takeSnapshot(colour(Qt::red), QStringLiteral("t0"));
    w->pictureGrid()->setCurrentCell(0, 0);
    slideOut(w);
    setSnapshotDialogs(nullptr); // the program's own save dialog
    const auto startFolder = [&](std::deque<QString> typed = {}) {
        SaveDialogTyping typing(std::move(typed));
        userClick(w, 21);
        EXPECT_EQ(typing.folders.size(), 1);
        return typing.folders.value(0);
    };
    // A fresh start, no folder used yet: the documents folder, not the
    // folder the program was started from.
    ASSERT_TRUE(gl().glLastFolder.isEmpty());
    ASSERT_NE(QDir::currentPath(), gl().glDocsFolder);
    EXPECT_EQ(startFolder(), gl().glDocsFolder);
    // The user's pictures folder where there is one.
    const QString pictures = path(QStringLiteral("pictures"));
    QDir().mkpath(pictures);
    EXPECT_EQ(startFolder(), pictures);
    // The folder of the last save, while it is there.
    QDir().mkpath(path(QStringLiteral("shots")));
    startFolder({path(QStringLiteral("shots/one"))});
    ASSERT_TRUE(QFileInfo::exists(path(QStringLiteral("shots/one.bmp"))));
    EXPECT_EQ(startFolder(), path(QStringLiteral("shots")));
    QDir(path(QStringLiteral("shots"))).removeRecursively();
    EXPECT_EQ(startFolder(), pictures);
    setSnapshotDialogs(&dialogs);
}

TEST_F(SnapshotWindowTest, AFailedSaveSaysWhyAndLeavesTheFileItWouldReplace)
{
    frmSnapshot* w = window();
    ASSERT_TRUE(w);
    QPixmap picture(320, 240);
    picture.fill(Qt::red);
    w->takeSnapshot(picture, QStringLiteral("t0"));
    w->pictureGrid()->setCurrentCell(0, 0);
    writeFile(QStringLiteral("plain"), "a file, not a folder");
    const QString kept = writeFile(QStringLiteral("shots/kept.bmp"), "kept");
    // A file that may grow no larger than 1 KB stands for a full disk.
    const auto fullDisk = [](bool on) {
        static rlimit before{};
        if (on) {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit small = before;
            small.rlim_cur = 1024;
            setrlimit(RLIMIT_FSIZE, &small);
        } else {
            setrlimit(RLIMIT_FSIZE, &before);
        }
    };
    const struct
    {
        const char* typed;
        const char* written;
        bool full;
    } cases[] = {
        {"gone/shot", "gone/shot.bmp", false},   // the folder is not there
        {"plain/shot", "plain/shot.bmp", false}, // a file where the folder should be
        {"shots/fresh", "shots/fresh.bmp", true},
        {"shots/kept", "shots/kept.bmp", true}, // replacing a file, asked and confirmed
    };
    answer = MsgBox::IdYes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        shown.clear();
        dialogs.saves = {path(QLatin1String(c.typed))};
        if (c.full)
            fullDisk(true);
        button(w, 21)->click();
        if (c.full)
            fullDisk(false);
        EXPECT_FALSE(shown.isEmpty()) << "the failed write is said";
        if (shown.isEmpty())
            continue;
        const QString file = QDir::toNativeSeparators(path(QLatin1String(c.written)));
        const QString& said = shown.last().prompt;
        EXPECT_TRUE(said.startsWith(QStringLiteral("The picture could not be saved")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(file)) << said.toStdString();
        // The reason follows the file's name.
        EXPECT_GT(said.size(), said.indexOf(file) + file.size() + 3) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("Unknown error"))) << said.toStdString();
        EXPECT_EQ(shown.last().style & MsgBox::Exclamation, MsgBox::Exclamation);
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("shots/fresh.bmp"))));
    EXPECT_EQ(readFile(kept), QByteArray("kept")) << "the file it was to replace is as it was";
    EXPECT_EQ(QDir(path(QStringLiteral("shots"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.bmp")})
        << "no half-written file is left";

    // Once the disk has room the same save is written without a word.
    shown.clear();
    dialogs.saves = {path(QStringLiteral("shots/fresh"))};
    button(w, 21)->click();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(QImage(path(QStringLiteral("shots/fresh.bmp"))).pixelColor(3, 3), QColor(Qt::red));
}

TEST_F(SnapshotWindowTest, DeletingAMovieAsksAndSelectsTheEntryBefore)
{
    for (const char* n : {"m1", "m2", "m3"})
        writeFile(QStringLiteral("movie/%1.avi").arg(QLatin1String(n)), "m");
    frmSnapshot* w = window();
    ASSERT_EQ(w->movies().count(), 3);
    button(w, 19)->click();
    selectMovieRow(w, 2);
    const QString third = w->movies().at(3).file;
    answer = 7; // No
    button(w, 22)->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, QStringLiteral("Are you sure you want to erase the selected film?"));
    EXPECT_EQ(w->movies().count(), 3);
    answer = 6; // Yes
    button(w, 22)->click();
    EXPECT_FALSE(QFileInfo::exists(path("movie/") + third));
    EXPECT_EQ(w->movies().count(), 2);
    EXPECT_EQ(w->movies().selected(), 2);
    EXPECT_TRUE(w->movieGrid()->isRowHidden(2));
    selectMovieRow(w, 0);
    button(w, 22)->click();
    EXPECT_EQ(w->movies().selected(), 1);
    button(w, 22)->click();
    EXPECT_EQ(w->movies().count(), 0);
    EXPECT_EQ(w->movies().selected(), 0);
    EXPECT_TRUE(w->movieGrid()->isRowHidden(0));
    // A new movie after the deletions takes a key no entry has.
    w->movies().add(QStringLiteral("x"), QStringLiteral("x.avi"));
    w->movies().add(QStringLiteral("y"), QStringLiteral("y.avi"));
    EXPECT_NE(w->movies().at(1).key, w->movies().at(2).key);
}

TEST_F(SnapshotWindowTest, RenamingKeepsTheKeyAndRefusesAnotherMoviesName)
{
    writeFile(QStringLiteral("movie/Filmato0000001.AVI"), "one");
    writeFile(QStringLiteral("movie/Taken.avi"), "two");
    frmSnapshot* w = window();
    button(w, 19)->click();
    int row = w->movieGrid()->TextMatrix(0, 0) == QLatin1String("Filmato0000001") ? 0 : 1;
    selectMovieRow(w, row);
    const QString key = w->movies().at(w->movies().selected()).key;
    dialogs.names = {std::nullopt, QStringLiteral("Taken"), QStringLiteral("Front door")};
    button(w, 20)->click(); // cancelled
    EXPECT_TRUE(QFileInfo::exists(path("movie/Filmato0000001.AVI")));
    button(w, 20)->click(); // the name of another movie
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, QStringLiteral("The video cannot be renamed"));
    EXPECT_EQ(QFile(path("movie/Taken.avi")).size(), 3); // untouched
    button(w, 20)->click();
    EXPECT_EQ(dialogs.asked[0].a, QStringLiteral("Rename video"));
    EXPECT_EQ(dialogs.asked[0].b, QStringLiteral("New name"));
    EXPECT_EQ(dialogs.asked[0].c, QStringLiteral("15"));
    EXPECT_TRUE(QFileInfo::exists(path("movie/Front door.avi")));
    EXPECT_FALSE(QFileInfo::exists(path("movie/Filmato0000001.AVI")));
    EXPECT_EQ(w->movieGrid()->TextMatrix(row, 0), QStringLiteral("Front door"));
    EXPECT_EQ(w->movies().at(w->movies().selected()).key, key);
    EXPECT_EQ(w->movies().at(w->movies().selected()).file, QStringLiteral("Front door.avi"));
}

TEST_F(SnapshotWindowTest, ANameThatWouldHideTheMovieIsRefusedAndTheOldNameKept)
{
    writeFile(QStringLiteral("movie/Garden.avi"), "one");
    frmSnapshot* w = window();
    slideOut(w);
    userClick(w, 19);
    selectMovieRow(w, 0);
    // Empty, dots, blanks or a zero-width mark only, a control character, a
    // path.
    const QStringList refused{QString(),
                              QStringLiteral("."),
                              QStringLiteral(".."),
                              QStringLiteral(".hidden"),
                              QStringLiteral("   "),
                              QString(QChar(0x200B)),
                              QStringLiteral("a\tb"),
                              QStringLiteral("../up")};
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        shown.clear();
        dialogs.names = {name};
        userClick(w, 20);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].prompt.startsWith(QStringLiteral("The video cannot be renamed")));
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("movie/Garden.avi"))));
        EXPECT_EQ(w->movieGrid()->TextMatrix(0, 0), QStringLiteral("Garden"));
        EXPECT_EQ(w->movies().at(1).file, QStringLiteral("Garden.avi"));
    }
    EXPECT_EQ(QDir(path(QStringLiteral("movie"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Garden.avi")});
    // The movie is still listed after the window is made again.
    w->movies().scan(gl().glMovieFolder);
    EXPECT_EQ(w->movies().count(), 1);
}

TEST_F(SnapshotWindowTest, PlayingAMovieOpensThePlayerBesideTheWindowOrSaysItIsMissing)
{
    writeFile(QStringLiteral("movie/m1.avi"), "m");
    frmSnapshot* w = window();
    button(w, 19)->click();
    selectMovieRow(w, 0);
    QStringList plays;
    setMoviePlayerMaker([&plays]() -> IMoviePlayer* { return new FakePlayer(plays); });
    w->camera().move(600, 400);
    w->camera().LoadSubForm();
    button(w, 17)->click();
    ASSERT_EQ(plays.size(), 1);
    // Left of the snapshot window, which is more than 330 pixels from the edge.
    EXPECT_EQ(plays[0], QStringLiteral("m1.avi %1 %2")
                            .arg(w->frameGeometry().left() - 330)
                            .arg(w->frameGeometry().top()));
    w->gridDoubleClick(w->movieGrid(), 0);
    EXPECT_EQ(plays.size(), 2);

    setMoviePlayerMaker([]() -> IMoviePlayer* { return nullptr; });
    button(w, 17)->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, QStringLiteral("Cannot find the film displayer."));
    setMoviePlayerMaker({});
}
