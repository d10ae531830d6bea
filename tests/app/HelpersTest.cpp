/*
 * Exercises the small helper functions: address and group texts, time zone hours, gateway
 * comparison, temporary files and the activity log. The pure functions are run over tables of
 * inputs. The file helpers need startProgramCore first, since they work in the folders held by the
 * shared AppState, and the log is switched on and off through that same state.
 */
#include "app/AppState.h"
#include "app/Folders.h"
#include "app/Helpers.h"
#include "tests/common/TestEnv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

TEST(MakeWhereAPL, PointAddressTable)
{
    // Both numbers take one digit while both are below 10; as soon as one reaches 10, both take
    // two. So 3 and 4 give "34", but 3 and 12 give "0312".
    struct Case { int a, pl; const char* want; } cases[] = {
        {3, 4, "34"}, {0, 5, "05"}, {0, 12, "0012"}, {10, 5, "1005"}, {3, 12, "0312"},
        {10, 12, "1012"}, {1, 1, "11"}, {9, 9, "99"}, {0, 0, "00"}, {9, 15, "0915"}};
    for (const auto& c : cases)
        EXPECT_EQ(MakeWhereAPL(c.a, c.pl), c.want) << c.a << "," << c.pl;
}

TEST(Helpers, GuidAndGroupsAndTimeZone)
{
    const QString g = NewGuidString();
    // 32 hexadecimal digits, 4 hyphens and 2 braces.
    EXPECT_EQ(g.size(), 38);
    EXPECT_TRUE(g.startsWith('{') && g.endsWith('}'));
    EXPECT_EQ(g, g.toUpper());
    EXPECT_NE(g, NewGuidString());

    // Group numbers other than 0 replace the old text and are not added to it: 7 with "|3|" gives
    // "|7|". With three zeros the text stays and the result is false.
    struct Case { int g1, g2, g3; const char* before; const char* after; bool changed; } cases[] = {
        {1, 2, 0, "", "|1|2|", true}, {0, 0, 7, "|3|", "|7|", true}, {0, 0, 0, "|3|", "|3|", false},
        {12, 0, 200, "", "|12|200|", true}};
    for (const auto& c : cases) {
        int a = c.g1, b = c.g2, d = c.g3;
        QString gr = c.before;
        EXPECT_EQ(MergeOldGroups(a, b, d, gr), c.changed);
        EXPECT_EQ(gr, c.after);
        // The numbers are passed as variables because the call sets them to 0; the OR is 0 only
        // when all three are.
        EXPECT_EQ(a | b | d, 0);
    }

    // Part hours are cut towards zero: 19800 seconds are 5.5 hours and give 5, and -1800 gives 0,
    // where rounding down would give -1.
    for (auto [secs, hours] : {std::pair{3600, 1}, {-5 * 3600, -5}, {5 * 3600 + 1800, 5}, {-1800, 0}})
        EXPECT_EQ(timeZoneHoursFromSeconds(secs), hours);
}

namespace {
// Q_OBJECT in a .cpp file needs the generated .moc file included at the end of this file; without
// it the class does not link.
class Gateway : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ServerIp MEMBER ip)
    Q_PROPERTY(QString PwdOpen MEMBER pwd)
    Q_PROPERTY(int AddressMode MEMBER mode)
    Q_PROPERTY(int SystemAddress MEMBER sys)
public:
    Gateway(QString i, QString p, int m, int s) : ip(i), pwd(p), mode(m), sys(s) {}
    QString ip, pwd;
    int mode, sys;
};
} // namespace

TEST(Helpers, GatewayComparisons)
{
    const GatewayGroup e{"10.0.0.1", "12345", 0, 1};
    // In mode 0 the system address does not count, so 9 against 1 still matches. A differing
    // password is reported only when address and mode agree.
    struct Case { Gateway w; bool on; bool pwdDiffers; } cases[] = {
        {{"10.0.0.1", "12345", 0, 9}, true, false},
        {{"10.0.0.1", "999", 0, 1}, false, true},
        {{"10.0.0.2", "12345", 0, 1}, false, false},
        {{"10.0.0.1", "12345", 1, 1}, false, false},
    };
    for (auto& c : cases) {
        // Starts as true, so the rows that expect false also prove that the call writes the
        // output.
        bool differs = true;
        EXPECT_EQ(IsOnWebServer(e, &c.w, differs), c.on) << c.w.ip.toStdString();
        EXPECT_EQ(differs, c.pwdDiffers);
    }
    // In mode 1 the system address decides and the IP does not: "any" matches an empty one.
    const GatewayGroup sysEntry{"", "1", 1, 4};
    Gateway sys("any", "1", 1, 4), sysPwd("any", "2", 1, 4);
    bool differs = false;
    EXPECT_TRUE(IsOnWebServer(sysEntry, &sys, differs));
    EXPECT_FALSE(IsOnWebServer(sysEntry, &sysPwd, differs));
    EXPECT_TRUE(differs);

    Gateway a("h", "p", 0, 1), b("h", "p", 0, 2), c("h", "P", 0, 1), d("h", "p", 1, 2), e2("h", "p", 1, 3);
    EXPECT_TRUE(SameWebServer(&a, &b));
    EXPECT_FALSE(SameWebServer(&a, &c)); // exact compare, letter case included
    EXPECT_FALSE(SameWebServer(&d, &e2));
}

class TempFilesTest : public TestHome
{
};

TEST_F(TempFilesTest, TemporaryNamesAndCopies)
{
    startProgramCore();
    const QString t = GetTmpFileName2();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(QFileInfo(t).fileName().startsWith("~qv"));
    EXPECT_TRUE(QFileInfo::exists(t));
    DeleteTempFiles();
    EXPECT_FALSE(QFileInfo::exists(t));

    EXPECT_EQ(CopyImageToTemp(""), "");
    EXPECT_EQ(CopyImageToTemp(path("missing.gif")), "");
    const QString src = writeFile("pic.gif", "GIF89a");
    const QString copy = CopyImageToTemp(src);
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_TRUE(QFileInfo(copy).fileName().startsWith("~IMG"));
    EXPECT_TRUE(copy.endsWith(".img"));
    EXPECT_EQ(readFile(copy), "GIF89a");
    EXPECT_EQ(readFile(src), "GIF89a");

    writeFile("commondata/leftover/x.tmp", "x");
    // A subfolder, to see that emptying the folder removes folders as well as files.
    QDir().mkpath(gl().glTempFolder + "/sub");
    emptyTempFolder(gl().glTempFolder);
    EXPECT_TRUE(QDir(gl().glTempFolder).isEmpty());
}

TEST_F(TempFilesTest, ActivityLogLayoutAndSwitch)
{
    startProgramCore();
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    // The third value is written before the second; the other values keep their order.
    EXPECT_EQ(activityLogLine(when, {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"}),
              "04/03/2026 05:06:07\tP1\tP3\tP2\tP4\tP5\tP6\tP7\tP8\tP9\tP10\t");
    EXPECT_TRUE(activityLogPath(when).endsWith("/LOGS/Activity_04032026.LOG"));

    const QString today = activityLogPath(QDateTime::currentDateTime());
    WriteActivityLog("DIMMING", "x");
    // While the switch is off, a write does not even create the day's file.
    EXPECT_FALSE(QFileInfo::exists(today));
    gl().glActivityLog = true;
    WriteActivityLog("DIMMING", "b", "c");
    WriteActivityLog("SHUTTER STATUS");
    const QList<QByteArray> lines = readFile(today).split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("\tDIMMING\tc\tb\t"));
    // One tab after the date and one after each of the ten fields, also when a field is empty.
    EXPECT_EQ(lines[0].count('\t'), 11);
}

#include "HelpersTest.moc"
