// Temporary files carry the process that made them: a start removes those
// of programs that no longer run, however young, and keeps those of running
// ones and those still held open.
#include "platform/TempFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <vector>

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
    // A save under way of an instance this machine cannot see (a shared
    // folder) holds its file by a lock: age tells nothing.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    const struct
    {
        QString name;
        QDateTime written;
        bool kept;
        bool held = false; // an open-file lock, as a live save holds its file
    } files[] = {
        {"~qv" + own + "1A2B.tmp", {}, true},
        {"~qvzip" + own + "abcdef.tmp", {}, true},
        {"~qv" + live + "_0001.tmp", {}, true},
        {"~QVZIP" + live + "_x.TMP", {}, true},
        {"~qv" + dead + "_0002.tmp", old, false},
        {"~qvzip" + dead + "_x.tmp", old, false},
        {"~qvunzip" + dead + "_x.tmp", old, false},
        {"~qv00FF.tmp", old, false}, // no owner named
        // The id of a running process that started after the file was
        // last written belonged to another program before.
        {"~qv" + live + "_0003.tmp", old, false},
        {"~qv" + dead + "_0004.txt", old, true}, // not a temporary file of ours
        {"other.tmp", old, true},
        {"~qvzip" + dead + "_young.tmp", QDateTime::currentDateTime().addSecs(-3600), false},
        {"~qv00FE.tmp", {}, false},
        {"~qvzip" + dead + "_held.tmp", old, true, true},
        {"~qvzip" + live + "_held.tmp", old, true, true},
    };
    std::vector<std::unique_ptr<QFile>> holders;
    for (const auto& f : files) {
        make(dir, f.name, f.written);
        if (!f.held)
            continue;
        auto& h = holders.emplace_back(std::make_unique<QFile>(dir.filePath(f.name)));
        ASSERT_TRUE(h->open(QIODevice::ReadWrite));
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(h->handle(), F_OFD_SETLK, &lock), 0);
    }
    QDir(tmp.path()).mkdir("~qv" + dead + "_folder.tmp");

    EXPECT_EQ(TempFiles::removeLeftBehind(tmp.path()), 7);
    for (const auto& f : files)
        EXPECT_EQ(QFile::exists(dir.filePath(f.name)), f.kept) << f.name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("~qv" + dead + "_folder.tmp")).isDir());
    EXPECT_EQ(TempFiles::removeLeftBehind(tmp.path() + "/missing"), 0);
    // Let go, the old held files are abandoned.
    holders.clear();
    EXPECT_EQ(TempFiles::removeLeftBehind(tmp.path()), 2);
    for (const auto& f : files)
        EXPECT_TRUE(!f.held || !QFile::exists(dir.filePath(f.name))) << f.name.toStdString();
    running.kill();
    running.waitForFinished();
}
