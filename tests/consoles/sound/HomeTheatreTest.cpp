// The home-theatre launcher: its process search on the proc file system,
// the argument list, and the button's clicks, holds and drags, with a stand-in
// program (home_theatre_stand_in) in the place of the home-theatre program.
#include "tests/consoles/sound/HomeTheatreEnv.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "consoles/sound/HomeTheatreProcess.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace HT = HomeTheatreProcess;

TEST_F(HomeTheatreEnv, ARunningProgramIsFoundByItsWholeExecutableName)
{
    QProcess outside;
    outside.start(standIn(), {});
    ASSERT_TRUE(outside.waitForStarted());
    const qint64 started = outside.processId();
    // The kernel's short name is cut to 15 characters; the file name is whole.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(started));
    ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
    EXPECT_EQ(comm.readAll().trimmed(), "home_theatre_st");
    EXPECT_TRUE(HT::ProcessExists(started));

    const QString name = QFileInfo(standIn()).fileName();
    EXPECT_EQ(HT::executableName(started), name);
    struct Case
    {
        QString name;
        bool found;
    } cases[] = {
        {name, true},
        {name.toUpper(), true},  // letter case ignored
        {name.chopped(1), true}, // the name begins with it
        {name + QStringLiteral("0"), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        qint64 pid = -1;
        const bool found = HT::FindProcessByName(c.name, pid);
        EXPECT_EQ(found, c.found) << c.name.toStdString();
        if (found && c.found) {
            EXPECT_EQ(pid, started) << c.name.toStdString();
        }
    }
    outside.kill();
    outside.waitForFinished();
}

TEST_F(HomeTheatreEnv, TheSearchReadsTheExecutableLinkThenTheCommandLine)
{
    // A proc tree of our own: the lowest identifier wins, a replaced program
    // keeps its name, a process whose link cannot be read is known by its
    // command line, and folders that are no process are passed over.
    const QString proc = path(QStringLiteral("proc"));
    for (const char* d : {"self", "40", "300", "77", "12"})
        QDir().mkpath(proc + QLatin1Char('/') + QLatin1String(d));
    QFile::link(QStringLiteral("/opt/cinema/HomeCinema.bin (deleted)"), proc + "/300/exe");
    QFile::link(QStringLiteral("/opt/cinema/HomeCinema.bin"), proc + "/40/exe");
    QFile::link(QStringLiteral("/usr/bin/HomeCinema"), proc + "/self/exe");
    writeFile(QStringLiteral("proc/77/cmdline"),
              QByteArray("/usr/local/bin/theatre-remote\0--x\0", 35));

    qint64 pid = 0;
    EXPECT_TRUE(HT::FindProcessByName(QStringLiteral("homecinema.bin"), pid, proc));
    EXPECT_EQ(pid, 40);
    EXPECT_EQ(HT::executableName(300, proc), QStringLiteral("HomeCinema.bin"));
    EXPECT_TRUE(HT::FindProcessByName(QStringLiteral("Theatre-Remote"), pid, proc));
    EXPECT_EQ(pid, 77);
    EXPECT_FALSE(HT::FindProcessByName(QStringLiteral("cmdline"), pid, proc));
    EXPECT_EQ(HT::executableName(12, proc), QString());

    EXPECT_TRUE(HT::ProcessExists(77, proc));
    writeFile(QStringLiteral("proc/40/stat"), "40 (odd) name) S 1 40");
    EXPECT_TRUE(HT::ProcessExists(40, proc));
    writeFile(QStringLiteral("proc/300/stat"), "300 (HomeCinema.bin) Z 1 300");
    EXPECT_FALSE(HT::ProcessExists(300, proc)) << "ended, waiting to be reaped";
    EXPECT_FALSE(HT::ProcessExists(78, proc));
    EXPECT_FALSE(HT::ProcessExists(0, proc));
}

TEST_F(HomeTheatreEnv, TheParameterTextIsSplitIntoArguments)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"", {}},
        {"   ", {}},
        {"-fullscreen", {"-fullscreen"}},
        {"--room \"Living room\" -v", {"--room", "Living room", "-v"}},
        {"a;rm -rf x", {"a;rm", "-rf", "x"}}, // no shell: just words
        {"$HOME `id` 'q'", {"$HOME", "`id`", "'q'"}},
        {"say \"\"\"hi\"\"\"", {"say", "\"hi\""}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(HT::arguments(QString::fromLatin1(text)), expected) << text;
}

TEST_F(HomeTheatreEnv, AClickStartsTheProgramOnceWithItsArguments)
{
    configure(standIn(), QStringLiteral("--room \"Living room\" -v"));
    frmHomeTheatre& l = launcher();
    click(l);
    ASSERT_TRUE(waitForStarts(1));
    const QList<QByteArray> lines = starts();
    EXPECT_TRUE(lines[0].endsWith(" [--room] [Living room] [-v]")) << lines[0].constData();
    EXPECT_EQ(l.lcTargetPid, lines[0].split(' ').first().toLongLong());
    EXPECT_TRUE(shown.isEmpty());

    // While it runs a click brings it forward instead of starting another.
    click(l);
    QTest::qWait(400);
    EXPECT_EQ(starts().size(), 1);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(HomeTheatreEnv, AProgramStartedElsewhereIsActivatedNotStartedAgain)
{
    QProcess outside;
    outside.start(standIn(), {QStringLiteral("outside")});
    ASSERT_TRUE(outside.waitForStarted());
    ASSERT_TRUE(waitForStarts(1));
    configure(standIn(), QString());
    frmHomeTheatre& l = launcher();
    click(l);
    QTest::qWait(400);
    EXPECT_EQ(starts().size(), 1);
    EXPECT_EQ(l.lcTargetPid, outside.processId());
    EXPECT_TRUE(shown.isEmpty());
    outside.kill();
    outside.waitForFinished();
}

TEST_F(HomeTheatreEnv, AMissingOrUnstartableProgramGivesTheMessage)
{
    const QString notAProgram = writeFile(QStringLiteral("plain.txt"), "text");
    QFile::setPermissions(notAProgram, QFile::ReadOwner | QFile::WriteOwner);
    const QString cases[] = {QString(), path(QStringLiteral("nowhere/cinema")), root(),
                             notAProgram};
    for (const QString& program : cases) {
        configure(program, QStringLiteral("-x"));
        shown.clear();
        frmHomeTheatre& l = launcher();
        click(l);
        ASSERT_EQ(shown.size(), 1) << program.toStdString();
        EXPECT_EQ(shown[0].prompt, QStringLiteral("Unable to activate the Home Theater function"));
        EXPECT_EQ(shown[0].style, 16);
        EXPECT_EQ(shown[0].title, QStringLiteral("Attention"));
        EXPECT_EQ(l.lcTargetPid, 0);
        dropLauncher();
    }
}

TEST_F(HomeTheatreEnv, OnlyAShortLeftClickOnTheButtonStartsTheProgram)
{
    configure(standIn(), QString());
    frmHomeTheatre& l = launcher();
    // The right button does nothing.
    send(l, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(l.front(), frmHomeTheatre::Picture::Up);
    EXPECT_FALSE(l.Timer1()->isActive());
    send(l, QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton, Qt::NoButton);
    // Held until the timer ran out with the pointer elsewhere: nothing starts.
    send(l, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(l.front(), frmHomeTheatre::Picture::Down);
    EXPECT_EQ(l.Timer1()->interval(), 600);
    EXPECT_TRUE(l.Timer1()->isActive());
    l.setCursorSource([] { return QPoint(5000, 5000); });
    l.Timer1_Timer();
    EXPECT_EQ(l.lcMoveState, 1);
    EXPECT_EQ(l.front(), frmHomeTheatre::Picture::Down);
    send(l, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(l.front(), frmHomeTheatre::Picture::Up);
    // Released outside the picture: nothing either.
    send(l, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    send(l, QEvent::MouseButtonRelease, {l.width(), 10}, Qt::LeftButton, Qt::NoButton);
    QTest::qWait(300);
    EXPECT_TRUE(starts().isEmpty());
    EXPECT_EQ(l.lcTargetPid, 0);
}

TEST_F(HomeTheatreEnv, LeavingThePictureAndComingBackArmsTheHoldAgain)
{
    configure(standIn(), QString());
    frmHomeTheatre& l = launcher();
    send(l, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    send(l, QEvent::MouseMove, {-5, 10}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(l.front(), frmHomeTheatre::Picture::Up);
    EXPECT_FALSE(l.Timer1()->isActive());
    EXPECT_TRUE(l.lcPressed);
    // Exactly on the right edge counts as neither inside nor outside.
    send(l, QEvent::MouseMove, {l.width(), 10}, Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(l.Timer1()->isActive());
    send(l, QEvent::MouseMove, {12, 12}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(l.front(), frmHomeTheatre::Picture::Down);
    EXPECT_TRUE(l.Timer1()->isActive());
    send(l, QEvent::MouseButtonRelease, {12, 12}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(waitForStarts(1));
}

TEST_F(HomeTheatreEnv, AHoldOverTheButtonDragsItAndTheUnloadKeepsItsPlace)
{
    configure(standIn(), QString());
    frmHomeTheatre& l = launcher();
    l.move(300, 200);
    send(l, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    // The rectangle's far corner still counts as over the launcher.
    l.setCursorSource([&] { return l.frameGeometry().topLeft() + QPoint(l.width(), l.height()); });
    l.Timer1_Timer();
    EXPECT_EQ(l.lcMoveState, -1);
    EXPECT_EQ(l.front(), frmHomeTheatre::Picture::Move);
    send(l, QEvent::MouseMove, {30, 15}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(l.pos(), QPoint(320, 205));
    send(l, QEvent::MouseMove, {0, 0}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(l.pos(), QPoint(310, 195));
    send(l, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(l.front(), frmHomeTheatre::Picture::Up);
    EXPECT_EQ(l.lcMoveState, 0);
    EXPECT_EQ(l.pos(), QPoint(310, 195));
    QTest::qWait(300);
    EXPECT_TRUE(starts().isEmpty());

    l.Unload();
    const IniFile ini(gl().glIniFile);
    EXPECT_EQ(ini.readString("HOMETHEATRE", "LEFT"), QStringLiteral("4650"));
    EXPECT_EQ(ini.readString("HOMETHEATRE", "TOP"), QStringLiteral("2925"));
    dropLauncher();
    EXPECT_EQ(launcher().pos(), QPoint(310, 195));
}

TEST_F(HomeTheatreEnv, WithoutAStoredPlaceItSitsInTheMainWindowsCorner)
{
    frmHomeTheatre& l = launcher();
    EXPECT_EQ(l.size(), l.picture(frmHomeTheatre::Picture::Up).size());
    EXPECT_EQ(l.frameGeometry().bottomRight(), owner().frameGeometry().bottomRight());
    dropLauncher();
    // Stored places are taken as they are, also off the screen; a text
    // that is no number places it at 0.
    IniFile ini(gl().glIniFile);
    ini.writeString("HOMETHEATRE", "LEFT", "-3000");
    ini.writeString("HOMETHEATRE", "TOP", "abc");
    EXPECT_EQ(launcher().pos(), QPoint(-200, 0));
}

TEST_F(HomeTheatreEnv, AMoveWithoutAPressOverThePressedPictureResetsIt)
{
    frmHomeTheatre& l = launcher();
    send(l, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(l.front(), frmHomeTheatre::Picture::Down);
    // The press was lost (another window took the mouse): the next bare
    // move over the pressed picture puts everything back.
    send(l, QEvent::MouseMove, {11, 11}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(l.front(), frmHomeTheatre::Picture::Up);
    EXPECT_FALSE(l.Timer1()->isActive());
    EXPECT_FALSE(l.lcPressed);
}
