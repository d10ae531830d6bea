/*
 * Gives each test a program state and a folder tree of its own, and records message boxes instead
 * of showing them. SetUp points the environment at the temporary root before it resets the state;
 * startProgramCore then loads the configuration and creates the folders from it, and
 * loadEnglishPack builds on that. The remaining helpers write and read files under the root or run
 * the clean-up in a second process.
 */
#include "tests/common/TestEnv.h"

#include "app/AppState.h"
#include "app/Folders.h"
#include "app/LanguagePack.h"
#include "app/ProductConfig.h"
#include "platform/MsgBoxEx.h"
#include "platform/QVCRYPT.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

void TestHome::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    qputenv("CUSTOVAR_HOME", m_dir.path().toUtf8());
    qunsetenv("CUSTOVAR_QVCRYPT_KEY");
    AppState::reset();
    shown.clear();
    MsgBox::setHook([this](const MsgBox::Request& r) {
        shown.append({r.prompt, r.style, r.title});
        return answer;
    });
}

void TestHome::TearDown()
{
    // The hook captures this, so it must go before the test object does.
    MsgBox::setHook({});
    qunsetenv("CUSTOVAR_HOME");
    AppState::reset();
}

QString TestHome::writeFile(const QString& rel, const QByteArray& content) const
{
    const QString p = path(rel);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    // A failed open is not reported here; the path is returned all the same.
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return p;
}

QByteArray TestHome::readFile(const QString& p) const
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int TestHome::cleanUpAsAnotherInstance(const QString& folder, const QStringList& seenOld)
{
    for (const QString& f : seenOld) {
        QFile file(f);
        // Setting a file time needs an open file, and Append opens it for writing without emptying
        // it.
        EXPECT_TRUE(file.open(QIODevice::Append) &&
                    file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                     QFileDevice::FileModificationTime))
            << f.toStdString();
    }
    QProcess p;
    p.start(binDir() + QStringLiteral("/cleanup_instance"), {folder});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    bool ok = false;
    const int removed = p.readAllStandardOutput().trimmed().toInt(&ok);
    EXPECT_TRUE(ok);
    return removed;
}

QString TestHome::binDir() { return QStringLiteral(CUSTOVAR_TEST_BIN_DIR); }
QString TestHome::sourceDir() { return QStringLiteral(CUSTOVAR_TEST_SOURCE_DIR); }

void TestHome::startProgramCore()
{
    AppState& st = gl();
    QFile src(sourceDir() + QStringLiteral("/data/config/Infosw.xml"));
    ASSERT_TRUE(src.open(QIODevice::ReadOnly));
    ASSERT_TRUE(st.glAppConfig.loadXml(src.readAll()));
    QString err;
    ASSERT_TRUE(createProgramFolders(st.glAppConfig, st, err)) << err.toStdString();
    st.glVersionText = QStringLiteral(" (") + st.glAppConfig.version() + QLatin1Char(')');
}

QString TestHome::programFolderWith(const QStringList& packFiles)
{
    const QString folder = path(QStringLiteral("program"));
    QDir().mkpath(folder);
    for (const QString& f : packFiles) {
        QString from = binDir() + QLatin1Char('/') + f;
        // The bin folder comes first; testpacks beside it is the fallback.
        if (!QFileInfo::exists(from))
            from = binDir() + QStringLiteral("/../testpacks/") + f;
        // QFile::copy does not overwrite, so a pack left by an earlier call would make it fail.
        QFile::remove(folder + QLatin1Char('/') + f);
        EXPECT_TRUE(QFile::copy(from, folder + QLatin1Char('/') + f)) << f.toStdString();
    }
    return folder;
}

void TestHome::loadEnglishPack()
{
    programFolderWith({QStringLiteral("Custovar_0100ENG.so")});
    QString reason;
    ASSERT_TRUE(LoadLanguagePack(reason)) << reason.toStdString();
}
