#include "consoles/WindowPosition.h"

#include "app/AppState.h"
#include "platform/IniFile.h"
#include "platform/PathUtil.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The room left between a window and what it opens beside, and how far
// from it the window may lie to count as beside it.
constexpr int kGap = 8;
constexpr int kNear = 4 * kGap;

WindowPlaces*& installedPlaces()
{
    static WindowPlaces* places = nullptr;
    return places;
}

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect i = a & b;
    return i.isEmpty() ? 0 : qint64(i.width()) * i.height();
}

// How far apart two rectangles lie (0 when they touch or overlap).
int distance(const QRect& a, const QRect& b)
{
    const int dx = std::max({0, a.left() - b.right() - 1, b.left() - a.right() - 1});
    const int dy = std::max({0, a.top() - b.bottom() - 1, b.top() - a.bottom() - 1});
    return std::max(dx, dy);
}

int shiftAlong(int low, int size, int areaLow, int areaSize)
{
    int d = 0;
    if (low + size > areaLow + areaSize)
        d = areaLow + areaSize - (low + size);
    if (low + d < areaLow)
        d = areaLow - low;
    return d;
}

QRect areaOf(const QScreen* s)
{
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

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

WindowPlaces& windowPlaces()
{
    static WindowPlaces none;
    return installedPlaces() ? *installedPlaces() : none;
}

void setWindowPlaces(WindowPlaces* places)
{
    installedPlaces() = places;
}

namespace {

// The frame a decorated window not framed yet will get, as the main
// window's: how far its frame reaches past its inside at each side (none
// for a window framed already, a frameless one or without a main window).
QMargins frameMargins(const QWidget* w)
{
    const QWidget* main = windowPlaces().centreWindow();
    if (w->frameGeometry() != w->geometry() || w->windowFlags().testFlag(Qt::FramelessWindowHint) ||
        !main || main == w)
        return {};
    const QRect mf = main->frameGeometry(), mg = main->geometry();
    return {mg.left() - mf.left(), mg.top() - mf.top(), mf.right() - mg.right(),
            mf.bottom() - mg.bottom()};
}

} // namespace

QRect frameRect(const QWidget* w)
{
    return {QPoint(0, 0), w->frameGeometry().marginsAdded(frameMargins(w)).size()};
}

QRect screenArea(const QWidget* w, const QRect& opener)
{
    if (opener.isValid())
        if (const QScreen* s = QGuiApplication::screenAt(opener.center()))
            return areaOf(s);
    if (const QWidget* main = windowPlaces().centreWindow())
        return areaOf(main->screen());
    return areaOf(w ? w->screen() : nullptr);
}

QPoint shiftInside(const QRect& r, const QRect& area)
{
    return {shiftAlong(r.x(), r.width(), area.x(), area.width()),
            shiftAlong(r.y(), r.height(), area.y(), area.height())};
}

QRect fittingReach(const QList<QRect>& reaches, const QRect& area)
{
    for (const QRect& r : reaches)
        if (r.width() <= area.width() && r.height() <= area.height())
            return r;
    return reaches.isEmpty() ? QRect() : reaches.last();
}

QPoint openingPlace(const QList<QRect>& reaches, const QRect& area, const QRect& opener,
                    const QRect& centreOn, const QList<QRect>& keepClear)
{
    if (reaches.isEmpty())
        return area.topLeft();
    const QRect own = reaches.last();
    // What shows as it opens: it covers nothing, whatever the reach.
    const QRect shown = reaches.size() > 1 ? reaches[reaches.size() - 2] : own;
    QList<QRect> avoid = keepClear;
    if (opener.isValid())
        avoid << opener;
    // The largest reach that has a free place wins: there, the first free
    // place where what shows lies beside the opener, else the first where
    // what it takes (slid out too) reaches up to it, else its first free
    // place. A smaller reach beside the opener never wins over a larger one
    // away from it: a window slid out later would pass the screen's edge or
    // cover the opener. Without a free place, the one that covers least.
    QPoint least;
    qint64 leastCost = std::numeric_limits<qint64>::max();
    for (const QRect& reach : reaches) {
        if (reach != own && (reach.width() > area.width() || reach.height() > area.height()))
            continue;
        QList<QPoint> tries;
        if (opener.isValid())
            tries << QPoint(opener.right() + 1 + kGap - reach.left(), opener.top())
                  << QPoint(opener.left() - kGap - (reach.left() + reach.width()), opener.top())
                  << QPoint(opener.left(), opener.bottom() + 1 + kGap - reach.top())
                  << QPoint(opener.left(), opener.top() - kGap - (reach.top() + reach.height()));
        tries << (centreOn.isValid() ? centreOn : area).center() - own.center();
        auto inside = [&](QPoint at) { return at + shiftInside(reach.translated(at), area); };
        // Below the areas kept clear that it would cover.
        auto lowered = [&](QPoint at) {
            int below = std::numeric_limits<int>::min();
            for (const QRect& k : keepClear)
                if (overlap(reach.translated(at), k) > 0)
                    below = std::max(below, k.bottom() + 1 + kGap);
            return below == std::numeric_limits<int>::min()
                       ? at
                       : inside(QPoint(at.x(), below - reach.top()));
        };
        auto beside = [&](const QRect& r) {
            return !opener.isValid() || distance(r, opener) <= kNear;
        };
        std::optional<QPoint> reachBeside, free;
        for (bool lower : {false, true})
            for (const QPoint& t : tries) {
                const QPoint at = lower ? lowered(inside(t)) : inside(t);
                const QRect takes = (reach | shown).translated(at);
                qint64 cost = 0;
                for (const QRect& r : avoid)
                    cost += overlap(takes, r);
                if (cost == 0 && beside(shown.translated(at)))
                    return at;
                if (cost == 0 && !reachBeside && beside(takes))
                    reachBeside = at;
                if (cost == 0 && !free)
                    free = at;
                if (cost < leastCost) {
                    least = at;
                    leastCost = cost;
                }
            }
        if (reachBeside || free)
            return reachBeside ? *reachBeside : *free;
    }
    return least;
}

bool openingsPlaced()
{
    return installedPlaces() != nullptr;
}

QPoint insideMove(const QWidget* w, const QList<QRect>& reaches)
{
    const QRect frame = frameRect(w).translated(w->pos());
    const QScreen* s = QGuiApplication::screenAt(frame.center());
    const QRect area = s ? areaOf(s) : screenArea(w);
    return shiftInside(fittingReach(reaches, area).translated(w->pos()), area);
}

QPoint openingMove(const QWidget* w, const QList<QRect>& reaches, const QRect& opener)
{
    if (w->testAttribute(Qt::WA_Moved) || !openingsPlaced())
        return insideMove(w, reaches);
    // The place chosen lies inside the screen with the largest reach that
    // could open clear of what it must leave free.
    const WindowPlaces& places = windowPlaces();
    const QWidget* main = places.centreWindow();
    const QRect centreOn = main && main != w && main->isVisible() ? main->frameGeometry() : QRect();
    return openingPlace(reaches, screenArea(w, opener), opener, centreOn, places.keepClear()) -
           w->pos();
}

void placeOpening(QWidget* w, const QRect& opener)
{
    if (const QPoint d = openingMove(w, {frameRect(w)}, opener); !d.isNull()) {
        QPoint at = w->pos() + d;
        // A window made but not framed yet (placed as it shows) takes the
        // place for its inside, and a window manager puts its frame around
        // it: the inside goes where the frame's inside will be.
        if (w->testAttribute(Qt::WA_WState_Created))
            at += QPoint(frameMargins(w).left(), frameMargins(w).top());
        w->move(at);
    }
    if (openingsPlaced())
        w->setAttribute(Qt::WA_Moved);
}

void setOwnerKeepingPlace(QWidget* w, QWidget* owner, Qt::WindowFlags flags)
{
    const QPoint at = w->pos();
    const bool placed = w->testAttribute(Qt::WA_Moved);
    w->setParent(owner, flags);
    if (placed)
        w->move(at);
}
