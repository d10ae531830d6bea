#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QDate;
class QDateTime;

// WHERE of a point from its area A and light point PL.
QString MakeWhereAPL(int A, int PL);

double ValDot(const QString& text);

// A new GUID in registry form: 38 characters, braces, upper-case hex digits.
QString NewGuidString();

// A new empty file "~qv…" in the system temporary folder; empty text on
// failure. The file is deleted when the program ends.
QString GetTmpFileName();
// Same contract; callers that wrote "False" checks get an empty text instead.
QString GetTmpFileName2();
// Copies a picture to a new "~IMG<n>.img" in the data folder's temporary
// folder; empty text for an empty path or a failed copy.
QString CopyImageToTemp(const QString& file);
// The same for picture bytes (a picture taken out of a project archive).
QString WriteImageToTemp(const QByteArray& bytes);
// Deletes the "~qv" files this run created (at exit).
void DeleteTempFiles();

// One line of the day's activity log, only with /ACTIVITYLOG. The fields go
// out in the order P1, P3, P2, P4 … P10, each followed by a tab.
void WriteActivityLog(const QString& P1, const QString& P2 = {}, const QString& P3 = {},
                      const QString& P4 = {}, const QString& P5 = {}, const QString& P6 = {},
                      const QString& P7 = {}, const QString& P8 = {}, const QString& P9 = {},
                      const QString& P10 = {});
// The writer of the activity log (written off the window's thread, with a
// size bound per daily file).
class LogFileWriter;
LogFileWriter& activityLogWriter();
// The line without its date, for tests and the log itself.
QString activityLogLine(const QDateTime& when, const QStringList& p);
QString activityLogPath(const QDateTime& when);
// Date and time as the logs write them.
QString logDateTimeText(const QDateTime& when);
// The same for now, and today's date, worked out once a second.
QString logDateTimeNow();
QDate logToday();

// Offset of standard local time from UTC in whole hours (no daylight saving).
int GetTimeZoneHours();
int timeZoneHoursFromSeconds(int offsetSeconds);

// Old projects kept up to three group numbers; the stored group form is
// "|n|m|". Moves the non-zero numbers into gruppi and zeroes them; returns
// true when anything changed.
bool MergeOldGroups(int& g1, int& g2, int& g3, QString& gruppi);

// One gateway of the project check's gateway table.
struct GatewayGroup
{
    QString ServerIp;
    QString PwdOpen;
    int AddressMode = 0;
    int SystemAddress = 0;
};
// Both read the widget's ServerIp, PwdOpen, AddressMode and SystemAddress by name.
bool IsOnWebServer(const GatewayGroup& entry, const QObject* widget, bool& pwdDiffers);
bool SameWebServer(const QObject* a, const QObject* b);

// Single instance per user: true when this process is the first.
bool acquireSingleInstance(const QString& name);
