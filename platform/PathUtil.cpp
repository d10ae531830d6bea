/*
 * Brings path strings to one form, with forward slashes and no redundant parts, and answers
 * questions about where they lead. Joining, resolving, the inside-a-folder test and the link
 * functions all start from that form. Resolving and following links ask the file system on each
 * call and keep nothing, so the answer holds for the disc as it was then.
 */
#include "platform/PathUtil.h"

#include <QDir>
#include <QFileInfo>

namespace PathUtil {

// Besides the separators, cleanPath removes doubled and trailing slashes and works out "." and
// "..": "a\b\..\c\" gives "a/c".
QString normalize(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return p;
    p = QDir::cleanPath(p);
    return p;
}

QString join(const QString& base, const QString& relative)
{
    QString r = relative;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading separators are dropped so that a path written as absolute lands below base: "/data"
    // and "\sys\a" give "/data/sys/a".
    while (r.startsWith(QLatin1Char('/')))
        r.remove(0, 1);
    if (base.isEmpty())
        return normalize(r);
    if (r.isEmpty())
        return normalize(base);
    return normalize(normalize(base) + QLatin1Char('/') + r);
}

QString resolve(const QString& path)
{
    const QString p = normalize(path);
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString cur = absolute ? QStringLiteral("/") : QString();
    // Once a component is missing nothing below it can exist, so the remaining ones are appended
    // as written without listing folders.
    bool found = true;
    for (const QString& part : parts) {
        QString next = cur.isEmpty() ? part
                       : (cur.endsWith(QLatin1Char('/')) ? cur + part : cur + QLatin1Char('/') + part);
        if (found && !QFileInfo::exists(next)) {
            const QDir dir(cur.isEmpty() ? QStringLiteral(".") : cur);
            QString match;
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                      QDir::NoDotAndDotDot);
            // When several entries differ only in letter case, the first one listed is taken.
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    match = e;
                    break;
                }
            }
            if (!match.isEmpty())
                next = cur.isEmpty() ? match
                       : (cur.endsWith(QLatin1Char('/')) ? cur + match : cur + QLatin1Char('/') + match);
            else
                found = false;
        }
        cur = next;
    }
    return cur;
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    return true;
}

QString fileName(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int slash = p.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? p : p.mid(slash + 1);
}

bool isInside(const QString& folder, const QString& child)
{
    const QString f = QDir::cleanPath(QFileInfo(normalize(folder)).absoluteFilePath());
    const QString c = QDir::cleanPath(QFileInfo(normalize(child)).absoluteFilePath());
    // The slash added to the folder keeps "/a/bc" from counting as inside "/a/b"; the root already
    // ends in one. Links are not followed here.
    return c == f || c.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

QStringList linkChain(const QString& path)
{
    constexpr int MaxLinks = 40; // as the system follows them
    QStringList chain{QFileInfo(normalize(path)).absoluteFilePath()};
    for (QFileInfo fi(chain.last()); fi.isSymLink(); fi.setFile(chain.last())) {
        // The chain starts with the path itself, so 41 entries mean 40 links followed; one more
        // gives the empty list.
        if (chain.size() > MaxLinks)
            return {};
        chain << fi.symLinkTarget();
    }
    return chain;
}

QString reachedPath(const QString& path)
{
    QString at = QDir::cleanPath(QFileInfo(normalize(path)).absoluteFilePath());
    QStringList rest;
    for (;;) {
        const QFileInfo fi(at);
        if (fi.exists())
            break;
        // A link that leads nowhere: where a folder made through it would
        // go is not known here.
        if (fi.isSymLink())
            return {};
        const QString parent = fi.absolutePath();
        // The root is its own parent, which ends the climb. For "/a/b/c" with only "/a" present,
        // rest becomes "b", "c" and they are put back behind the real path of "/a".
        if (parent == at)
            return {};
        rest.prepend(fi.fileName());
        at = parent;
    }
    const QString real = QFileInfo(at).canonicalFilePath();
    if (real.isEmpty())
        return {};
    return rest.isEmpty() ? real
                          : QDir::cleanPath(real + QLatin1Char('/') + rest.join(QLatin1Char('/')));
}

} // namespace PathUtil
