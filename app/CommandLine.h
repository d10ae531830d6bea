#pragma once

#include <QString>
#include <QStringList>

// The switches of the command line; everything else is the project path.
struct CommandLine
{
    bool log = false;          // /LOG
    bool activityLog = false;  // /ACTIVITYLOG
    bool textId = false;       // /TEXTID
    int levelLog = 1;          // /LEVELLOG=n
    QString projectPath;

    // args without the program name.
    static CommandLine parse(const QStringList& args);
};
