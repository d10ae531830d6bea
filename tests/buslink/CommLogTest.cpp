// The communication log of the service window.
#include "tests/buslink/BusFixture.h"

#include "app/LogFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST_F(BusFixture, LogWritesOnlyWithSwitchBoxAndLevel)
{
    frmServer* s = zbl->server();
    struct Case
    {
        bool commLog, box;
        int levelLog, level; // level 0: InsLog without a level
        bool written;
    } cases[] = {
        {false, true, 1, 0, false}, {true, false, 1, 0, false}, {true, true, 1, 0, true},
        {true, true, 1, 1, true},   {true, true, 1, 2, false},  {true, true, 2, 2, true},
        {true, true, 3, 2, true},   {false, true, 3, 1, false}, {true, false, 3, 1, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        gl().glCommLog = c.commLog;
        gl().glLevelLog = c.levelLog;
        s->setLoggingBox(c.box);
        const int before = s->logListLines().size();
        const QString line = frmServer::logLine({"SYS", "", QStringLiteral("case %1").arg(i++)});
        if (c.level == 0)
            s->InsLog(line);
        else
            s->InsLogWithLevel(line, c.level);
        EXPECT_EQ(s->logListLines().size() - before, c.written ? 1 : 0) << "case " << i - 1;
    }
    // The day's file holds exactly the lines of the list, tab-separated.
    const QString file = frmServer::logFilePath(QDate::currentDate());
    EXPECT_TRUE(file.startsWith(gl().glDocsFolder + "/LOGS/" + gl().glAppConfig.AppName + "_"));
    EXPECT_TRUE(file.endsWith(QDate::currentDate().toString("ddMMyyyy") + ".LOG"));
    const QStringList fileLines =
        QString::fromUtf8(readFile(file)).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(fileLines, s->logListLines());
    ASSERT_FALSE(fileLines.isEmpty());
    EXPECT_EQ(fileLines[0].split('\t').size(), 4); // date, SYS, empty field, text
}

TEST_F(BusFixture, LogListKeepsTheLatestLines)
{
    gl().glCommLog = true;
    frmServer* s = zbl->server();
    for (int i = 0; i < frmServer::MaxLogLines + 20; ++i)
        s->InsLog(QStringLiteral("line %1").arg(i));
    const QStringList lines = s->logListLines();
    ASSERT_EQ(lines.size(), frmServer::MaxLogLines);
    EXPECT_EQ(lines.first(), "line 20");
    EXPECT_EQ(lines.last(), QStringLiteral("line %1").arg(frmServer::MaxLogLines + 19));
}

TEST_F(BusFixture, ServiceWindowHidesInsteadOfClosingUnlessExiting)
{
    frmServer* s = zbl->server();
    s->show();
    EXPECT_FALSE(s->close());
    EXPECT_FALSE(s->isVisible());
    gl().glExiting = true;
    s->show();
    EXPECT_TRUE(s->close());
}

namespace {

QStringList fileLines(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).split("\r\n", Qt::SkipEmptyParts);
}

// Lines as a flood writes them: "flood <n>".
int floodNumber(const QString& line)
{
    bool ok = false;
    const int n = line.mid(line.lastIndexOf(' ') + 1).toInt(&ok);
    return line.startsWith("flood ") && ok ? n : -1;
}

// "... N lines dropped" in the log's own layout, or -1.
qint64 droppedCount(const QString& line)
{
    static const QRegularExpression re(
        R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\t[^\t]*\tSYS\t\t\.\.\. (\d+) lines dropped$)");
    const auto m = re.match(line);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

TEST_F(BusFixture, LogFloodUpdatesTheListOnceAndKeepsTheNewestLines)
{
    gl().glCommLog = true;
    frmServer* s = zbl->server();
    auto* list = s->findChild<QListWidget*>("lstLog");
    ASSERT_NE(list, nullptr);
    const auto shown = [list] {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    };
    QStringList all;
    // Floods of more than the list holds, then fewer lines than it holds,
    // then fewer than it holds and more than a few.
    for (int n : {5000, 5000, 150, 40, 3}) {
        const QStringList before = shown();
        for (int i = 0; i < n; ++i) {
            all.append(QStringLiteral("flood %1").arg(all.size()));
            s->InsLog(all.last());
        }
        // The lines wait for the list's next refresh, not one update each.
        EXPECT_EQ(shown(), before) << n;
        const QStringList want = all.mid(std::max(0, int(all.size()) - frmServer::MaxLogLines));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown() == want; })) << n;
    }
    // Readers of the list see the lines at once.
    s->InsLog("last");
    EXPECT_EQ(s->logListLines().size(), frmServer::MaxLogLines);
    EXPECT_EQ(s->logListLines().last(), "last");
    EXPECT_EQ(s->logListLines().first(), all[int(all.size()) - frmServer::MaxLogLines + 1]);
}

TEST_F(BusFixture, LogFileGetsEveryLineWhileTheWriterKeepsUp)
{
    gl().glCommLog = true;
    frmServer* s = zbl->server();
    const int total = 15000; // beyond the lines written at once, within the queue's bound
    ASSERT_LT(total, s->logWriter().limits().queueLines);
    for (int i = 0; i < total; ++i)
        s->InsLog(QStringLiteral("flood %1").arg(i));
    s->logWriter().flush();
    const QStringList lines = fileLines(readFile(frmServer::logFilePath(QDate::currentDate())));
    ASSERT_EQ(lines.size(), total);
    for (int i = 0; i < total; ++i)
        ASSERT_EQ(lines[i], QStringLiteral("flood %1").arg(i));
    EXPECT_EQ(s->logWriter().droppedTotal(), 0);
}

namespace {

// The day's log file as a pipe nobody reads yet: the writer stalls on it as
// on a disk that does not answer.
class StalledLogFile : public BusFixture
{
protected:
    void SetUp() override
    {
        BusFixture::SetUp();
        path = frmServer::logFilePath(QDate::currentDate());
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    void TearDown() override
    {
        BusFixture::TearDown(); // the writer closes the pipe
        if (reader >= 0)
            ::close(reader);
    }
    // Opens the reading end (the writer's open goes through) and reads what
    // the pipe holds.
    void startReading()
    {
        reader = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        ASSERT_GE(reader, 0);
    }
    QByteArray readAvailable() const
    {
        ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) | O_NONBLOCK);
        QByteArray out;
        char buf[4096];
        for (ssize_t n; (n = ::read(reader, buf, sizeof buf)) > 0;)
            out.append(buf, n);
        return out;
    }
    QString path;
    int reader = -1;
};

} // namespace

TEST_F(StalledLogFile, AWriterThatFallsBehindDropsLinesAndCountsThem)
{
    gl().glCommLog = true;
    frmServer* s = zbl->server();
    LogFileWriter::Limits limits = s->logWriter().limits();
    limits.queueLines = 10;
    limits.directLines = 0;
    s->logWriter().setLimits(limits);
    const int total = 2000;
    for (int i = 0; i < total; ++i)
        s->InsLog(QStringLiteral("flood %1").arg(i));
    EXPECT_EQ(s->logListLines().last(), QStringLiteral("flood %1").arg(total - 1));
    EXPECT_GT(s->logWriter().droppedTotal(), 0);

    startReading();
    s->logWriter().flush();
    s->InsLog("after");
    s->logWriter().flush();
    const QStringList lines = fileLines(readAvailable());
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.last(), "after");
    // The lines kept, in order, and a count in place of each run of those
    // dropped.
    int next = 0;
    qint64 kept = 0, dropped = 0, countLines = 0;
    for (const QString& line : lines.mid(0, lines.size() - 1)) {
        if (const qint64 n = droppedCount(line); n > 0) {
            dropped += n;
            next += int(n);
            ++countLines;
            continue;
        }
        ASSERT_EQ(floodNumber(line), next) << line.toStdString();
        ++next;
        ++kept;
    }
    EXPECT_GE(countLines, 1);
    EXPECT_EQ(next, total);
    EXPECT_EQ(dropped, s->logWriter().droppedTotal());
    // At most the bound and what the writer held when it stalled.
    EXPECT_LE(kept, 2 * limits.queueLines + 1);
}

TEST_F(BusFixture, LogFileTurnsOverAtItsSizeBound)
{
    gl().glCommLog = true;
    frmServer* s = zbl->server();
    LogFileWriter::Limits limits = s->logWriter().limits();
    limits.fileBytes = 1000;
    limits.keptFiles = 2;
    s->logWriter().setLimits(limits);
    const QString path = frmServer::logFilePath(QDate::currentDate());
    const int total = 300; // "flood nnn" and CR LF: about 11 bytes, 90 a file
    for (int i = 0; i < total; ++i)
        s->InsLog(QStringLiteral("flood %1").arg(i));
    s->logWriter().flush();

    EXPECT_FALSE(QFileInfo::exists(path + ".3"));
    QStringList lines;
    for (const QString& f : {path + ".2", path + ".1", path}) {
        ASSERT_TRUE(QFileInfo::exists(f)) << f.toStdString();
        EXPECT_LE(QFileInfo(f).size(), limits.fileBytes) << f.toStdString();
        if (f != path) { // full up to the last line that fitted
            EXPECT_GT(QFileInfo(f).size(), limits.fileBytes - 20) << f.toStdString();
        }
        lines += fileLines(readFile(f));
    }
    // The newest lines, in order, the oldest gone with the oldest file.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("flood %1").arg(total - 1));
    const int first = floodNumber(lines.first());
    ASSERT_GT(first, 0);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], QStringLiteral("flood %1").arg(first + i));
}

TEST_F(BusFixture, AVeryLongLineIsShownByItsStartAndKeptWhole)
{
    gl().glCommLog = true;
    frmServer* s = zbl->server();
    // A traced read of a flooding gateway.
    QString read = "RX ";
    for (int i = 0; read.size() < 70000; ++i)
        read += QStringLiteral("*1*1*%1##").arg(i % 100);
    const QString line = frmServer::logLine({"MON", "127.0.0.1", "20000", read});
    s->InsLog(line);
    s->InsLog("short");
    EXPECT_EQ(s->logListLines(), (QStringList{line, "short"}));
    auto* list = s->findChild<QListWidget*>("lstLog");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().size(), frmServer::MaxShownChars + 1);
    EXPECT_TRUE(line.startsWith(list->item(0)->text().chopped(1)));
    EXPECT_EQ(list->item(1)->text(), "short");
    s->logWriter().flush();
    EXPECT_EQ(fileLines(readFile(frmServer::logFilePath(QDate::currentDate()))),
              (QStringList{line, "short"}));
}
