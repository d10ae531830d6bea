#include "app/RecentFilesMenu.h"

#include "app/AppState.h"
#include "app/Settings.h"
#include "platform/ShownText.h"

#include <QStringList>

QString compactPath(const QString& path, int maxChars)
{
    if (path.size() <= maxChars)
        return path;
    const QString ellipsis = QStringLiteral("...");
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = slash >= 0 ? path.mid(slash + 1) : path;
    if (name.size() + ellipsis.size() + 1 > maxChars)
        return ellipsis + path.right(qMax(0, maxChars - ellipsis.size()));
    // Keep the head up to the first folder, then as many trailing folders as fit.
    const int headEnd = path.indexOf(QLatin1Char('/'), path.startsWith(QLatin1Char('/')) ? 1 : 0);
    const QString head = headEnd > 0 ? path.left(headEnd + 1) : QString();
    QString tail = QLatin1Char('/') + name;
    const QStringList folders = path.left(qMax(0, slash)).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = folders.size() - 1; i >= 1; --i) {
        const QString longer = QLatin1Char('/') + folders[i] + tail;
        if (head.size() + ellipsis.size() + longer.size() > maxChars)
            break;
        tail = longer;
    }
    if (head.size() + ellipsis.size() + tail.size() > maxChars)
        return ellipsis + tail;
    return head + ellipsis + tail;
}

RecentFilesMenu LoadMenuFileCfg()
{
    AppState& st = gl();
    Settings::loadRecentFiles(st);
    RecentFilesMenu menu;
    for (int i = 1; i <= 4; ++i) {
        RecentFileEntry& e = menu.entries[size_t(i - 1)];
        e.number = i;
        e.path = st.glRecentFiles[size_t(i)];
        e.visible = !e.path.isEmpty();
        if (!e.visible)
            continue;
        // A "&" of the path is shown as such, not taken as the entry's mnemonic.
        QString shown = compactPath(ShownText::name(e.path));
        shown.replace(QLatin1Char('&'), QLatin1String("&&"));
        e.caption = QLatin1Char('&') + QString::number(i) + QLatin1Char(' ') + shown;
        menu.separatorVisible = true;
    }
    return menu;
}
