/*
 * Gathers small services for the rest of the program: point addresses, temporary files, the
 * activity log, gateway comparison and the single-instance lock. Files made by newTempFile go into
 * a shared list that DeleteTempFiles later works off, while images made by newTempImage are not
 * entered there. WriteActivityLog takes time and path from the per-thread cache of logClockNow,
 * lays out the line with activityLogLineAt and hands it to the one writer held by
 * activityLogWriter. Folders and the log switch are read from gl() at each call, so it must be
 * filled beforehand.
 */
#include "app/Helpers.h"

#include "app/AppState.h"
#include "app/LogFileWriter.h"
#include "platform/MemberTable.h"
#include "platform/PathUtil.h"
#include "platform/SpecialFolders.h"
#include "platform/TempFiles.h"
#include "platform/TextNumber.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUuid>
#include <functional>
#include <memory>

// Two small values give two characters; as soon as either number needs two digits, both are
// written with two. A=1, PL=5 gives "15", A=1, PL=12 gives "0112", A=0, PL=12 gives "0012" and
// A=10, PL=5 gives "1005".
QString MakeWhereAPL(int A, int PL)
{
    const QString a = QString::number(A), pl = QString::number(PL);
    if (A == 0)
        return PL > 9 ? QStringLiteral("00") + pl : QStringLiteral("0") + pl;
    if (A == 10)
        return PL > 9 ? QStringLiteral("10") + pl : QStringLiteral("100") + pl;
    return PL > 9 ? QStringLiteral("0") + a + pl : a + pl;
}

double ValDot(const QString& text) { return TextNumber::valDot(text); }

QString NewGuidString()
{
    const QUuid id = QUuid::createUuid();
    // A null id means generation failed; the caller then gets empty text instead of a GUID made of
    // zeros.
    if (id.isNull())
        return {};
    return id.toString(QUuid::WithBraces).toUpper();
}

namespace {
QStringList& createdTempFiles()
{
    static QStringList files;
    return files;
}

QString newTempFile()
{
    const QString folder = SpecialFolders::temp();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    // NewOnly makes the open fail when the name exists, so a taken name costs one attempt and no
    // existing file is touched. The random part is padded to four hex digits: 42 becomes "002A".
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            QStringLiteral("~qv%1%2.tmp")
                .arg(TempFiles::ownerMark())
                .arg(QString::number(QRandomGenerator::global()->bounded(0x10000), 16).toUpper(), 4,
                     QLatin1Char('0'));
        const QString path = PathUtil::join(folder, name);
        QFile f(path);
        if (f.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
            f.close();
            // Recorded only after this call has created the file, so DeleteTempFiles cannot remove
            // one that was there before.
            createdTempFiles() << path;
            return path;
        }
    }
    return {};
}
} // namespace

QString GetTmpFileName() { return newTempFile(); }
QString GetTmpFileName2() { return newTempFile(); }

void DeleteTempFiles()
{
    for (const QString& f : createdTempFiles())
        QFile::remove(f);
    createdTempFiles().clear();
}

namespace {

// A new "~IMG<n>.img" in the data folder's temporary folder, created empty
// and exclusively (never through a file or link already there), filled by
// fill; empty text on failure.
QString newTempImage(const std::function<bool(QFile&)>& fill)
{
    const QString folder = gl().glTempFolder.isEmpty()
                               ? PathUtil::join(gl().glDataFolder, QStringLiteral("temp"))
                               : gl().glTempFolder;
    if (!QDir().mkpath(folder))
        return {};
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The upper bound is exclusive, so n runs from 1 to 100000.
        const int n = QRandomGenerator::global()->bounded(1, 100001);
        const QString target = PathUtil::join(folder, QStringLiteral("~IMG%1.img").arg(n));
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        // The flush belongs to the test because buffered data may hit a full disk only here. A
        // failed fill is not retried under another name; the partial file is removed.
        if (fill(out) && out.flush()) {
            out.close();
            return target;
        }
        out.close();
        QFile::remove(target);
        return {};
    }
    return {};
}

} // namespace

QString CopyImageToTemp(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return {};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return newTempImage([&in](QFile& out) {
        char buf[65536];
        // read gives 0 at the end and -1 on failure, and both end the loop; the error state
        // checked afterwards tells a complete copy from a broken one.
        for (qint64 n; (n = in.read(buf, sizeof buf)) > 0;)
            if (out.write(buf, n) != n)
                return false;
        return in.error() == QFileDevice::NoError;
    });
}

QString WriteImageToTemp(const QByteArray& bytes)
{
    return newTempImage([&bytes](QFile& out) { return out.write(bytes) == bytes.size(); });
}

QString logDateTimeText(const QDateTime& when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

namespace {

// The current second, its local date and time as the logs write them and
// the activity log's file of its day: worked out once a second, not per line.
struct LogClock
{
    qint64 second = -1;
    QDate day;
    QString docs;
    QString text;
    QString activityPath;
};

// Each thread has its own cache, so no lock is needed. The reference stays valid, but its contents
// change when a later call on the same thread falls in another second.
const LogClock& logClockNow()
{
    // Never destroyed: lines may still be logged while the program's
    // objects are torn down at exit.
    thread_local LogClock& c = *new LogClock;
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    // The initial -1 forces the first fill. Comparing the folder as well keeps activityPath right
    // when glDocsFolder changes within the same second.
    if (second != c.second || c.docs != gl().glDocsFolder) {
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(second * 1000);
        c.second = second;
        c.day = when.date();
        c.docs = gl().glDocsFolder;
        c.text = logDateTimeText(when);
        c.activityPath = activityLogPath(when);
    }
    return c;
}

QString activityLogLineAt(const QString& timeText, const QStringList& p)
{
    static const int order[] = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9};
    QString line = timeText + QLatin1Char('\t');
    // Missing fields are written as empty ones, so a line has the time and ten fields, each with
    // its tab. For {a, b, c} the fields are a, c, b and seven empty ones.
    for (int i : order)
        line += (i < p.size() ? p[i] : QString()) + QLatin1Char('\t');
    return line;
}

} // namespace

QString logDateTimeNow()
{
    return logClockNow().text;
}

QDate logToday()
{
    return logClockNow().day;
}

QString activityLogLine(const QDateTime& when, const QStringList& p)
{
    return activityLogLineAt(logDateTimeText(when), p);
}

QString activityLogPath(const QDateTime& when)
{
    return PathUtil::join(gl().glDocsFolder,
                          QStringLiteral("LOGS/Activity_") + when.toString(QStringLiteral("ddMMyyyy")) +
                              QStringLiteral(".LOG"));
}

void WriteActivityLog(const QString& P1, const QString& P2, const QString& P3, const QString& P4,
                      const QString& P5, const QString& P6, const QString& P7, const QString& P8,
                      const QString& P9, const QString& P10)
{
    if (!gl().glActivityLog || gl().glDocsFolder.isEmpty())
        return;
    const LogClock& now = logClockNow();
    activityLogWriter().add(now.activityPath,
                            activityLogLineAt(now.text, {P1, P2, P3, P4, P5, P6, P7, P8, P9, P10}));
}

LogFileWriter& activityLogWriter()
{
    // The notice about dropped lines uses the normal layout with its text as the first field, so
    // it keeps the column count of other lines.
    static LogFileWriter writer([](qint64 dropped) {
        return activityLogLineAt(logDateTimeNow(),
                                 {QStringLiteral("... %1 lines dropped").arg(dropped)});
    });
    return writer;
}

// Integer division cuts towards zero: 19800 seconds (5.5 hours) gives 5, and -12600 gives -3.
int timeZoneHoursFromSeconds(int offsetSeconds) { return offsetSeconds / 3600; }

int GetTimeZoneHours()
{
    const QTimeZone tz = QTimeZone::systemTimeZone();
    if (!tz.isValid())
        return 0;
    // The current instant is passed because a zone's standard offset can change over the years.
    return timeZoneHoursFromSeconds(tz.standardTimeOffset(QDateTime::currentDateTimeUtc()));
}

// Replaces whatever gruppi held, but leaves it alone when all three numbers are zero. 3, 0, 7
// becomes "|3|7|"; since the numbers are then zeroed, a second call returns false and keeps that
// text.
bool MergeOldGroups(int& g1, int& g2, int& g3, QString& gruppi)
{
    if (g1 == 0 && g2 == 0 && g3 == 0)
        return false;
    QString out;
    for (int g : {g1, g2, g3}) {
        if (g == 0)
            continue;
        if (out.isEmpty())
            out = QStringLiteral("|");
        out += QString::number(g) + QLatin1Char('|');
    }
    gruppi = out;
    g1 = g2 = g3 = 0;
    return true;
}

namespace {
struct Gw
{
    QString ip, pwd;
    int mode = 0, sys = 0;
};
// A member that cannot be read keeps its default, so a widget without AddressMode is treated as
// mode 0.
Gw readGateway(const QObject* w)
{
    Gw g;
    QVariant v;
    if (MemberTable::getMember(w, QStringLiteral("ServerIp"), v))
        g.ip = v.toString();
    if (MemberTable::getMember(w, QStringLiteral("PwdOpen"), v))
        g.pwd = v.toString();
    if (MemberTable::getMember(w, QStringLiteral("AddressMode"), v))
        g.mode = v.toInt();
    if (MemberTable::getMember(w, QStringLiteral("SystemAddress"), v))
        g.sys = v.toInt();
    return g;
}
} // namespace

// In mode 0 the gateway is identified by its IP address and SystemAddress is ignored; in other
// modes it is the reverse. pwdDiffers is set only when the identity matches and the password alone
// does not, so the caller can tell a wrong password from an absent gateway.
bool IsOnWebServer(const GatewayGroup& e, const QObject* widget, bool& pwdDiffers)
{
    pwdDiffers = false;
    if (!widget)
        return false;
    const Gw w = readGateway(widget);
    if (w.mode == 0) {
        if (w.ip == e.ServerIp && w.pwd == e.PwdOpen && w.mode == e.AddressMode)
            return true;
        pwdDiffers = w.ip == e.ServerIp && w.mode == e.AddressMode;
        return false;
    }
    if (w.pwd == e.PwdOpen && w.mode == e.AddressMode && w.sys == e.SystemAddress)
        return true;
    pwdDiffers = w.mode == e.AddressMode && w.sys == e.SystemAddress;
    return false;
}

bool SameWebServer(const QObject* a, const QObject* b)
{
    if (!a || !b)
        return false;
    const Gw x = readGateway(a), y = readGateway(b);
    if (x.ip != y.ip || x.pwd != y.pwd || x.mode != y.mode)
        return false;
    // Unlike IsOnWebServer, the IP addresses had to agree in every mode; SystemAddress counts in
    // addition when the mode is not 0.
    return y.mode == 0 || x.sys == y.sys;
}

bool acquireSingleInstance(const QString& name)
{
    static std::unique_ptr<QLockFile> lock;
    const QString path = PathUtil::join(SpecialFolders::temp(), name + QStringLiteral(".lock"));
    auto l = std::make_unique<QLockFile>(path);
    // Zero switches off expiry by age, so the lock of an instance that has been running for a long
    // time is not taken for a leftover.
    l->setStaleLockTime(0);
    if (!l->tryLock(0))
        return false;
    // The static pointer holds the lock until the process ends; destroying the QLockFile on return
    // would release it and let a second instance start.
    lock = std::move(l);
    return true;
}
