#include "consoles/WindowPosition.h"

#include "app/AppState.h"
#include "platform/IniFile.h"
#include "platform/PathUtil.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>

namespace {

// A stored coordinate pulled into the screen: below 0 becomes 0, a window
// that would stick out past the far edge meets it.
int clampToScreen(int value, int size, int screenSize)
{
    if (value < 0)
        return 0;
    if (value + size > screenSize)
        return screenSize - size;
    return value;
}

} // namespace

QString projectPositionFile()
{
    const QString base = QFileInfo(gl().glProjectFile).completeBaseName();
    // A project not saved yet has no file of its own.
    if (base.isEmpty())
        return {};
    return PathUtil::join(gl().glCacheFolder, base + QStringLiteral(".ini"));
}

void readWindowPosition(QWidget* w, const QString& section)
{
    const QString path = projectPositionFile();
    if (path.isEmpty())
        return;
    const IniFile ini(path);
    const QRect screenPx = w->screen() ? w->screen()->geometry() : QRect(0, 0, 1024, 768);
    const QRect screenTw = Twips::fromPixels(screenPx);
    const QString top = ini.readString(section, QStringLiteral("TOP"));
    if (!top.isEmpty()) {
        const int t = clampToScreen(TextNumber::leadingInt(top), Twips::fromPixels(w->height()),
                                    screenTw.height());
        w->move(w->x(), Twips::toPixels(t));
    }
    const QString left = ini.readString(section, QStringLiteral("LEFT"));
    if (!left.isEmpty()) {
        const int l = clampToScreen(TextNumber::leadingInt(left), Twips::fromPixels(w->width()),
                                    screenTw.width());
        w->move(Twips::toPixels(l), w->y());
    }
}

void writeWindowPosition(const QWidget* w, const QString& section, const QString& leftKey)
{
    const QString path = projectPositionFile();
    if (path.isEmpty())
        return;
    QDir().mkpath(gl().glCacheFolder);
    IniFile ini(path);
    ini.writeString(section, QStringLiteral("TOP"), QString::number(Twips::fromPixels(w->y())));
    ini.writeString(section, leftKey, QString::number(Twips::fromPixels(w->x())));
}
