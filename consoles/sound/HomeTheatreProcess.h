#pragma once

#include <QString>
#include <QStringList>

// The process side of the home-theatre launcher: finding a running instance
// of the home-theatre program, telling whether a process still runs, and
// the argument list it is started with. Processes are read from the proc
// file system (procRoot, "/proc" but in tests).
namespace HomeTheatreProcess {

// The executable's file name of a process: the name of the file its "exe"
// link points at, else the file name of the first word of its command line
// (a process of another user hides its link). Not the process's short name,
// which the kernel cuts to 15 characters. Empty when the process is gone.
QString executableName(qint64 pid, const QString& procRoot = QStringLiteral("/proc"));

// The first process of the current user whose executable name, upper-cased,
// begins with fileName upper-cased; false when there is none (or fileName
// is empty).
bool FindProcessByName(const QString& fileName, qint64& pid,
                       const QString& procRoot = QStringLiteral("/proc"));

// Whether a process of that identifier runs (one that has ended and waits
// to be reaped does not).
bool ProcessExists(qint64 pid, const QString& procRoot = QStringLiteral("/proc"));

// The program's arguments from the setting's text, split as a command line
// would be (blanks apart, double quotes group, a tripled quote is a quote);
// no shell sees them.
QStringList arguments(const QString& parameterText);

} // namespace HomeTheatreProcess
