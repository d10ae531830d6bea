/*
 * Drives the start-up window, the wait window, the name dialog and the picture chooser the way a
 * user would, with real clicks and keys, and reads the outcome from widgets, signals and the
 * shared state behind gl(). The start-up tests fill the program and data folders, call startUp
 * with a callback that supplies the main window, and look at startupFinished, whose first argument
 * tells success. Message boxes are not answered by hand: they are read from the shown list. The
 * remaining tests load the English pack first, since the dialogs take their captions from it.
 */
#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/frmNewName.h"
#include "app/frmSelIMG.h"
#include "app/frmSplash.h"
#include "app/frmWait.h"
#include "platform/MsgBoxEx.h"
#include "platform/SpecialFolders.h"
#include "platform/TempFiles.h"
#include "skin/SkinArchive.h"
#include "tests/common/TestEnv.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Fixture that brings up the program core and the default skin hooks. The hooks are needed by the
// start-up tests, because installing the default files fails when no unpacker is set.
class CoreWindowsTest : public TestHome
{
protected:
    void SetUp() override
    {
        // The base comes up first and goes down last, so the core and the hooks live wholly within
        // its lifetime.
        TestHome::SetUp();
        startProgramCore();
        installDefaultSkinHooks();
    }
    void TearDown() override
    {
        // The hooks are set through a free function and belong to no fixture object, so they are
        // cleared here to keep them out of the next test.
        setDefaultSkinHooks({});
        TestHome::TearDown();
    }
};

TEST_F(CoreWindowsTest, SplashRunsTheStartUpInOrder)
{
    programFolderWith({"Custovar_0100ENG.so"});
    // One leftover lies in a subfolder and one directly in the temp folder, so the clean-up has to
    // remove folders as well as files before the temp folder counts as empty.
    writeFile("commondata/Custovar/Custovar10_0100/temp/old/leftover.tmp", "x");
    writeFile("commondata/Custovar/Custovar10_0100/temp/~IMG12.img", "x");
    QWidget main;
    bool loaded = false;
    bool defaultsBeforeMain = false;
    frmSplash splash;
    QSignalSpy finished(&splash, &frmSplash::startupFinished);
    QElapsedTimer t;
    t.start();
    splash.startUp([&]() -> QWidget* {
        loaded = true;
        // Sampled inside the callback, because only here can the order be seen: the skin must be
        // unpacked and the temp folder emptied before the main window is built. A check after the
        // start would pass in either order.
        defaultsBeforeMain = QFileInfo::exists(gl().glDataFolder + "/system/SKIN/skin.xml") &&
                             QDir(gl().glTempFolder).isEmpty();
        main.show();
        return &main;
    });
    // The language pack is there at once; the rest follows after one second.
    EXPECT_EQ(gl().glLanguageClass, "Custovar_0100ENG");
    // startUp has returned but no event loop has run yet, so the timer cannot have fired and the
    // callback must still be waiting.
    EXPECT_TRUE(splash.isVisible());
    EXPECT_FALSE(splash.isAbout());
    EXPECT_FALSE(loaded);
    EXPECT_EQ(splash.tmrStart->interval(), 1000);
    EXPECT_TRUE(splash.tmrStart->isActive());
    // Waiting runs the event loop, which the timer needs in order to fire. The 5000 ms are an
    // upper limit, not a delay.
    ASSERT_TRUE(finished.wait(5000));
    // Qt's coarse timers may fire up to 5 percent early, which is 950 ms for an interval of 1000,
    // so the bound stays a little below that.
    EXPECT_GE(t.elapsed(), 900);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(defaultsBeforeMain);
    EXPECT_EQ(finished.first().at(0).toBool(), true);
    EXPECT_EQ(gl().glMainWindow, &main);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(CoreWindowsTest, WithoutALanguagePackTheProgramStops)
{
    // The program folder exists but holds no library, so the chosen pack and the English fallback
    // are both absent.
    QDir().mkpath(path("program"));
    frmSplash splash;
    QSignalSpy finished(&splash, &frmSplash::startupFinished);
    bool loaded = false;
    splash.startUp([&]() -> QWidget* { loaded = true; return nullptr; });
    // No wait is needed: this failure is reported from within startUp itself, before the timer is
    // started. The size is asserted first because first() on an empty list is not allowed.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.first().at(0).toBool());
    EXPECT_EQ(finished.first().at(1).toInt(), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].prompt.startsWith("Application abnormal terminate\n")) << shown[0].prompt.toStdString();
    EXPECT_TRUE(shown[0].prompt.contains("Custovar_0100ENG"));
    EXPECT_EQ(shown[0].title, "Application STOP");
    // The mask keeps bits 4 to 6 of the style, so other flags in it do not disturb the comparison
    // with Critical.
    EXPECT_EQ(shown[0].style & 0x70, MsgBox::Critical);
    EXPECT_FALSE(splash.tmrStart->isActive());
    EXPECT_FALSE(loaded);
}

TEST_F(CoreWindowsTest, ADamagedDefaultSkinIsReplacedByTheCarriedCopyAndTheStartGoesOn)
{
    programFolderWith({"Custovar_0100ENG.so"});
    const QString installed =
        writeFile("commondata/Custovar/Custovar10_0100/system/DEFAULT.zip", "this is no zip archive");
    frmSplash splash;
    QSignalSpy finished(&splash, &frmSplash::startupFinished);
    bool loaded = false;
    // The callback may return no window; startupFinished is still emitted.
    splash.startUp([&]() -> QWidget* { loaded = true; return nullptr; });
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(shown.isEmpty());
    QFile carried(shippedDefaultSkin());
    ASSERT_TRUE(carried.open(QIODevice::ReadOnly));
    // The damaged archive is overwritten on disk, byte for byte, and not merely bypassed for this
    // one start.
    EXPECT_EQ(readFile(installed), carried.readAll());
    EXPECT_FALSE(gl().glDefaultSkinName.isEmpty());
}

TEST_F(CoreWindowsTest, ADefaultSkinThatCannotBeInstalledStopsTheProgramWithText234)
{
    programFolderWith({"Custovar_0100ENG.so"});
    writeFile("commondata/Custovar/Custovar10_0100/system/DEFAULT.zip", "this is no zip archive");
    // Neither the installed archive nor the one the program carries unpacks.
    setShippedDefaultSkin(writeFile("carried.zip", "no zip archive either"));
    frmSplash splash;
    QSignalSpy finished(&splash, &frmSplash::startupFinished);
    bool loaded = false;
    splash.startUp([&]() -> QWidget* { loaded = true; return nullptr; });
    // Unlike a missing language pack, this failure comes after the timer has fired, so the test
    // has to wait for the signal.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(finished.first().at(0).toBool());
    // The default files are installed before the callback is called, so a failure there means no
    // main window is ever built.
    EXPECT_FALSE(loaded);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].prompt.startsWith(
        "The default files of the program cannot be installed. The application will be closed.\n"))
        << shown[0].prompt.toStdString();
    EXPECT_TRUE(shown[0].prompt.contains("DEFAULT.zip"));
    EXPECT_EQ(shown[0].title, "Attention");
    EXPECT_EQ(shown[0].style & 0x70, MsgBox::Critical);
    EXPECT_TRUE(gl().glDefaultSkinName.isEmpty());
    // An empty path withdraws the override, so that later tests get the carried archive again.
    setShippedDefaultSkin({});
}

TEST_F(CoreWindowsTest, TheSplashIsAlsoTheAboutWindow)
{
    loadEnglishPack();
    QWidget main;
    main.show();
    // Passing a parent window is what turns the splash into the about window; the start-up tests
    // construct it without one.
    frmSplash about(&main);
    EXPECT_TRUE(about.isAbout());
    // The dialog has not been shown yet, so isVisible would be false for every child. isVisibleTo
    // tells whether the bar would appear once the dialog does.
    EXPECT_FALSE(about.pbrProgress->isVisibleTo(&about));
    EXPECT_TRUE(about.lblStatus->text().contains("Language: English")) << about.lblStatus->text().toStdString();
    about.show();
    QTest::mouseClick(&about, Qt::LeftButton);
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(CoreWindowsTest, WaitWindowHoldsTheMainWindowAndRaisesCancel)
{
    loadEnglishPack();
    QWidget main;
    main.show();
    // The first wait window is built without a parent and finds the window it has to disable here.
    gl().glMainWindow = &main;
    {
        // Construction alone disables the main window and sets the busy cursor, before show is
        // called. The inner block ends the object's life, so the checks after it cover the release
        // by the destructor.
        frmWait wait;
        EXPECT_FALSE(main.isEnabled());
        EXPECT_TRUE(wait.isEnabled());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(wait.lblMain->text().isEmpty());
        EXPECT_TRUE(wait.lblAction->text().isEmpty());
        EXPECT_EQ(wait.cmdCancel->text(), "Cancel");
        EXPECT_EQ(wait.windowTitle(), "Please wait");
        wait.lblMain->setText("Copy in progress . . .");
        wait.show();
        EXPECT_TRUE(wait.cmdCancel->isVisible());
        // Cleared first, so that the flag found set afterwards can only come from the click.
        gl().glCancel = false;
        QTest::mouseClick(wait.cmdCancel, Qt::LeftButton);
        EXPECT_TRUE(gl().glCancel);
    } // unloaded
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // While a skin is being applied the wait window offers no Cancel button.
    gl().glSkinApplying = true;
    frmWait wait(&main);
    wait.show();
    EXPECT_FALSE(wait.cmdCancel->isVisible());
    // Closing is enough to release the main window and the cursor; the object itself is still
    // alive during the checks below.
    wait.close();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CoreWindowsTest, NewNameRefusesCharactersOfNoFileName)
{
    loadEnglishPack();
    frmNewName dlg;
    dlg.setWindowTitle("Rename");
    dlg.lblLabel->setText("New name:");
    dlg.txtNewName->setMaxLength(15);
    dlg.show();
    EXPECT_FALSE(dlg.lcOK);
    EXPECT_EQ(dlg.cmdOK->text(), "Confirm");
    EXPECT_EQ(dlg.lblLabel->text(), "New name:"); // the caller's texts stay
    EXPECT_EQ(dlg.windowTitle(), "Rename");
    // Nine refused characters stand between the ten letters and are dropped as they are typed,
    // while the blank is kept. That leaves 12 characters.
    QTest::keyClicks(dlg.txtNewName, "a\"b*c/d:e<f>g?h\\i|j k");
    EXPECT_EQ(dlg.txtNewName->text(), "abcdefghij k");
    // The 12 characters already there leave room for three of the ten digits, so the text stops at
    // the maximum of 15.
    QTest::keyClicks(dlg.txtNewName, "0123456789");
    EXPECT_EQ(dlg.txtNewName->text().size(), 15);
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(dlg.lcOK);
    EXPECT_FALSE(dlg.isVisible());

    // The dialog is used a second time with lcOK still true from the first round, so Cancel has to
    // set it back to false.
    dlg.show();
    QTest::mouseClick(dlg.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(dlg.lcOK);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(CoreWindowsTest, PictureChooserOffersPicturesAndThreeWaysOut)
{
    loadEnglishPack();
    QDir().mkpath(path("pics"));
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The upper-case extension checks that the file filter ignores letter case.
    ASSERT_TRUE(red.save(path("pics/House.JPG"), "JPG"));
    ASSERT_TRUE(red.save(path("pics/lamp.bmp"), "BMP"));
    writeFile("pics/notes.txt", "no picture");
    writeFile("pics/plan.png", "not offered");
    // Only the six bytes of a GIF signature and no image behind them: the file is listed all the
    // same, so the list goes by name and not by content.
    writeFile("pics/logo.gif", "GIF89a");

    frmSelIMG dlg;
    EXPECT_EQ(dlg.windowTitle(), "Choose a picture");
    EXPECT_EQ(dlg.cmdNone->text(), "No picture");
    dlg.Dir1->setPath(path("pics"));
    EXPECT_EQ(dlg.Dir1->Path(), path("pics"));
    QStringList listed;
    for (int i = 0; i < dlg.File1->count(); ++i)
        listed << dlg.File1->item(i)->text();
    EXPECT_EQ(listed, (QStringList{"House.JPG", "lamp.bmp", "logo.gif"}));
    // A folder that does not exist is refused and the previous one stays selected.
    dlg.Dir1->setPath(path("no such folder"));
    EXPECT_EQ(dlg.Dir1->Path(), path("pics"));

    // Confirm without a file beeps and stays.
    dlg.show();
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.lcOK);

    // visualItemRect gives viewport coordinates, and item views take their mouse events on the
    // viewport, so the click is sent there and not to the list widget.
    const QRect first = dlg.File1->visualItemRect(dlg.File1->item(0));
    QTest::mouseClick(dlg.File1->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(dlg.FileSel, path("pics/House.JPG"));
    EXPECT_FALSE(dlg.imgPreview->picture().isNull());
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(dlg.lcOK);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.FileSel, path("pics/House.JPG"));

    // "No picture" counts as a confirmed choice: lcOK is true and FileSel is empty. Callers must
    // read both values, since Cancel leaves FileSel empty too but with lcOK false.
    dlg.show();
    QTest::mouseClick(dlg.cmdNone, Qt::LeftButton);
    EXPECT_TRUE(dlg.lcOK);
    EXPECT_TRUE(dlg.FileSel.isEmpty());

    dlg.show();
    // A file is selected before Cancel, so the empty FileSel below shows that cancelling drops a
    // selection already made.
    dlg.chooseFile("lamp.bmp");
    QTest::mouseClick(dlg.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(dlg.lcOK);
    EXPECT_TRUE(dlg.FileSel.isEmpty());
}

TEST_F(CoreWindowsTest, TheStartRemovesTemporaryFilesOfProgramsThatWereKilled)
{
    programFolderWith({"Custovar_0100ENG.so"});
    QProcess ended;
    ended.start("true", {});
    ASSERT_TRUE(ended.waitForFinished(5000));
    const QString dead = QString::number(ended.processId());
    const QString temp = SpecialFolders::temp();
    const QString docs = gl().glDocsFolder;
    const QStringList leftBehind = {temp + "/~qv" + dead + "_1234.tmp",
                                    docs + "/~qvzip" + dead + "_AbCdEf.tmp"};
    // These must survive: a file bearing TempFiles::ownerMark(), a file whose name does not follow
    // the program's pattern, and a document lying next to the leftovers.
    const QStringList kept = {temp + "/~qv" + TempFiles::ownerMark() + "5678.tmp",
                              temp + "/someone-else.tmp", docs + "/Home.cvp"};
    // Left just now, as by a save killed a moment before the start.
    for (const QString& f : leftBehind + kept) {
        QFile out(f);
        // Creation is asserted because a file that never existed would later pass as removed.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << f.toStdString();
    }
    frmSplash splash;
    QSignalSpy finished(&splash, &frmSplash::startupFinished);
    splash.startUp([]() -> QWidget* { return nullptr; });
    ASSERT_TRUE(finished.wait(5000));
    for (const QString& f : leftBehind)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    for (const QString& f : kept)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
}
