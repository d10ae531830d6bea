#pragma once

#include <QString>
#include <QStringList>

class QVCRYPT;

// The first steps of every start, before any window: configuration, folders,
// command line, limits and settings. A failure has a fixed English message.
struct StartupResult
{
    bool ok = false;
    bool secondInstance = false;
    QString message;
};

StartupResult startCore(const QStringList& args, const QVCRYPT* module);
// Reads custom.dat of the data folder and publishes the limits.
void SetLimits();
