#pragma once

#include <QString>
#include <QStringList>

// The ten fields of an activity-log line of a lighting device: what happened,
// its gateway, its address, the value and the word that names the value.
inline QStringList lightingActivityLine(const QString& what, const QString& ServerIp, int A, int PL,
                                        int AddInterFaceZBL, const QString& value,
                                        const QString& word)
{
    return {what,
            ServerIp,
            QString(),
            QString(),
            QString::number(A),
            QString::number(PL),
            QString::number(AddInterFaceZBL),
            value,
            QString(),
            word};
}
