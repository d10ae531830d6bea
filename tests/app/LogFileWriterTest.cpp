// The log file writer, as the activity log uses it.
#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/LogFileWriter.h"
#include "tests/common/TestEnv.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <memory>

namespace {

class LogFiles : public TestHome
{
protected:
    QStringList lines(const QString& file) const
    {
        return QString::fromUtf8(readFile(file)).split("\r\n", Qt::SkipEmptyParts);
    }
};

} // namespace

TEST_F(LogFiles, ActivityLogFloodTurnsOverAtTheSizeBoundKeepingTheNewestLines)
{
    startProgramCore();
    gl().glActivityLog = true;
    LogFileWriter& writer = activityLogWriter();
    const LogFileWriter::Limits before = writer.limits();
    LogFileWriter::Limits limits = before;
    limits.fileBytes = 20000;
    limits.keptFiles = 2;
    writer.setLimits(limits);
    const int total = 3000; // about 40 bytes each: six files' worth
    for (int i = 0; i < total; ++i)
        WriteActivityLog("SHUTTER STATUS", QString::number(i));
    writer.flush();
    writer.setLimits(before);

    const QString path = activityLogPath(QDateTime::currentDateTime());
    EXPECT_FALSE(QFileInfo::exists(path + ".3"));
    QStringList all;
    for (const QString& f : {path + ".2", path + ".1", path}) {
        ASSERT_TRUE(QFileInfo::exists(f)) << f.toStdString();
        EXPECT_LE(QFileInfo(f).size(), limits.fileBytes);
        all += lines(f);
    }
    ASSERT_FALSE(all.isEmpty());
    // P2, after the date, P1 and P3.
    const auto number = [](const QString& line) { return line.section('\t', 3, 3).toInt(); };
    EXPECT_GT(number(all.first()), 0);
    EXPECT_EQ(number(all.last()), total - 1);
    for (int i = 1; i < all.size(); ++i)
        ASSERT_EQ(number(all[i]), number(all[i - 1]) + 1) << all[i].toStdString();
    EXPECT_EQ(writer.droppedTotal(), 0);
}

TEST_F(LogFiles, EveryLineHandedOverReachesItsFileByTheWritersEnd)
{
    // Lines for two files in turn, as at a change of day, all through the
    // writer's thread; nothing waited for before the writer's end.
    const QString a = path("LOGS/A.LOG"), b = path("LOGS/B.LOG");
    auto writer = std::make_unique<LogFileWriter>([](qint64 n) { return QString::number(n); });
    LogFileWriter::Limits limits = writer->limits();
    limits.directLines = 0;
    writer->setLimits(limits);
    QStringList wantA, wantB;
    for (int i = 0; i < 5000; ++i) {
        const QString line = QStringLiteral("line %1").arg(i);
        writer->add(i % 3 ? a : b, line);
        (i % 3 ? wantA : wantB).append(line);
    }
    writer.reset();
    EXPECT_EQ(lines(a), wantA);
    EXPECT_EQ(lines(b), wantB);
}

TEST_F(LogFiles, ADayFileAlreadyThereCountsTowardsTheBound)
{
    // As when the program starts again the same day.
    const QString file = writeFile("LOGS/A.LOG", QByteArray(995, 'x') + "\r\n");
    LogFileWriter writer([](qint64 n) { return QString::number(n); });
    LogFileWriter::Limits limits = writer.limits();
    limits.fileBytes = 1000;
    limits.keptFiles = 1;
    writer.setLimits(limits);
    writer.add(file, "new");
    writer.flush();
    EXPECT_EQ(readFile(file + ".1"), QByteArray(995, 'x') + "\r\n");
    EXPECT_EQ(lines(file), QStringList{"new"});
}

TEST_F(LogFiles, LinesStillQueuedAtProgramExitReachTheirFile)
{
    // A writer nobody ends, as that of a window left to the process exit.
    // The child starts afresh, without the writer threads of earlier tests,
    // and writes where this test reads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* key = "CUSTOVAR_TEST_EXIT_LOG";
    if (!qEnvironmentVariableIsSet(key))
        qputenv(key, QFile::encodeName(path("LOGS/A.LOG")));
    const QString file = qEnvironmentVariable(key);
    EXPECT_EXIT(
        {
            auto* writer = new LogFileWriter([](qint64 n) { return QString::number(n); });
            LogFileWriter::Limits limits = writer->limits();
            limits.directLines = 0;
            writer->setLimits(limits);
            for (int i = 0; i < 5000; ++i)
                writer->add(file, QStringLiteral("line %1").arg(i));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    qunsetenv(key);
    const QStringList got = lines(file);
    ASSERT_EQ(got.size(), 5000);
    EXPECT_EQ(got.last(), "line 4999");
}
