// Temporary files carry the process that made them: a start removes those
// of programs that no longer run and keeps those of running ones.
#include "platform/TempFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString make(const QDir& dir, const QString& name, const QDateTime& written = {})
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write("x");
    f.flush();
    if (written.isValid())
        f.setFileTime(written, QFileDevice::FileModificationTime);
    f.close();
    return f.fileName();
}

} // namespace

TEST(TempFiles, OnlyTheFilesOfProgramsThatNoLongerRunAreRemoved)
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted(5000));
    const QString live = QString::number(running.processId());
    QString dead;
    {
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        ASSERT_TRUE(ended.waitForStarted(5000));
        dead = QString::number(ended.processId());
        ASSERT_TRUE(ended.waitForFinished(5000));
    }
    const QString own = TempFiles::ownerMark();
    ASSERT_EQ(own, QString::number(QCoreApplication::applicationPid()) + "_");
    const struct
    {
        QString name;
        QDateTime written;
        bool kept;
    } files[] = {
        {"~qv" + own + "1A2B.tmp", {}, true},
        {"~qvzip" + own + "abcdef.tmp", {}, true},
        {"~qv" + live + "_0001.tmp", {}, true},
        {"~QVZIP" + live + "_x.TMP", {}, true},
        {"~qv" + dead + "_0002.tmp", {}, false},
        {"~qvzip" + dead + "_x.tmp", {}, false},
        {"~qvunzip" + dead + "_x.tmp", {}, false},
        {"~qv00FF.tmp", {}, false}, // no owner named
        // The id of a running process that started after the file was
        // last written belonged to another program before.
        {"~qv" + live + "_0003.tmp", QDateTime::currentDateTime().addDays(-3), false},
        {"~qv" + dead + "_0004.txt", {}, true}, // not a temporary file of ours
        {"other.tmp", {}, true},
    };
    for (const auto& f : files)
        make(dir, f.name, f.written);
    QDir(tmp.path()).mkdir("~qv" + dead + "_folder.tmp");

    EXPECT_EQ(TempFiles::removeLeftBehind(tmp.path()), 5);
    for (const auto& f : files)
        EXPECT_EQ(QFile::exists(dir.filePath(f.name)), f.kept) << f.name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("~qv" + dead + "_folder.tmp")).isDir());
    EXPECT_EQ(TempFiles::removeLeftBehind(tmp.path() + "/missing"), 0);
    running.kill();
    running.waitForFinished();
}
