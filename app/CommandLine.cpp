/*
 * Sorts the arguments into switches, matched without regard to case, and a remainder that becomes
 * the project path.
 */
#include "app/CommandLine.h"

#include "platform/TextNumber.h"

CommandLine CommandLine::parse(const QStringList& args)
{
    CommandLine c;
    QStringList rest;
    for (const QString& raw : args) {
        const QString a = raw.trimmed();
        if (a.isEmpty())
            continue;
        if (a.compare(QLatin1String("/LOG"), Qt::CaseInsensitive) == 0)
            c.log = true;
        else if (a.compare(QLatin1String("/ACTIVITYLOG"), Qt::CaseInsensitive) == 0)
            c.activityLog = true;
        else if (a.compare(QLatin1String("/TEXTID"), Qt::CaseInsensitive) == 0)
            c.textId = true;
        else if (a.startsWith(QLatin1String("/LEVELLOG="), Qt::CaseInsensitive))
            c.levelLog = TextNumber::leadingInt(a.mid(10), 1);
        else if (a.startsWith(QLatin1String("/MODE="), Qt::CaseInsensitive) ||
                 a.compare(QLatin1String("/VIEWALL"), Qt::CaseInsensitive) == 0)
            ; // accepted and ignored
        else
            rest << raw;
    }
    // An unquoted path with blanks arrives in pieces and is joined again with one blank between
    // them: "My" and "Plant" become "My Plant". An unknown switch is not rejected but ends up in
    // this path as well.
    QString path = rest.join(QLatin1Char(' ')).trimmed();
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    c.projectPath = path;
    return c;
}
