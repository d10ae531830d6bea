#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

class QWidget;

// Console windows keep their top-left corner per project, in twips, in the
// project's file of the cache folder, one section per window.

// The position file of the current project; empty without a project file.
QString projectPositionFile();
// Restores the stored TOP and LEFT of the section, each pulled into the
// screen; a missing or empty value keeps the window where it is.
void readWindowPosition(QWidget* w, const QString& section);
// Stores the window's TOP and then its left coordinate under leftKey, as
// decimal text.
void writeWindowPosition(const QWidget* w, const QString& section,
                         const QString& leftKey = QStringLiteral("LEFT"));

// Where the run-time windows open when they have no place of their own, and
// how they are kept on the screen. A window opens beside what opened it (the
// widget clicked, the banner's button), else centred on the main window;
// either way clear of the areas the main window keeps clear (its banner) and
// of what opened it, and inside the screen's free area.
class WindowPlaces
{
public:
    virtual ~WindowPlaces() = default;
    // The window a window centres on when nothing opened it; null: the screen.
    virtual QWidget* centreWindow() const { return nullptr; }
    // Screen rectangles that no window opens over.
    virtual QList<QRect> keepClear() const { return {}; }
};
// The installed one, else one that keeps nothing clear and centres on the
// screen.
WindowPlaces& windowPlaces();
// nullptr: back to the default. Not owned.
void setWindowPlaces(WindowPlaces* places);

// The rectangle, relative to the window's top-left corner, that the window
// takes on the screen with its frame (a frame not known yet is taken as
// large as the main window's).
QRect frameRect(const QWidget* w);
// The free area of the screen a window opens on: that of what opened it,
// else that of the window it centres on, else its own.
QRect screenArea(const QWidget* w, const QRect& opener = {});

// The move that brings r inside area: along each axis, r's far edge onto the
// area's when it passes it, then its near edge when it passes that (a
// rectangle larger than the area keeps its near edge on the area's).
QPoint shiftInside(const QRect& r, const QRect& area);
// The first of reaches (largest first) that fits inside area, else the last.
QRect fittingReach(const QList<QRect>& reaches, const QRect& area);

// Where the top-left corner of a window goes that opens without a place of
// its own. reaches: what the window and the windows that go with it can
// take, relative to its top-left corner, largest first, the window's own
// rectangle last; opener: what opened it (null: nothing); centreOn: where it
// centres without an opener; keepClear: what it never covers when it can
// help it. For each reach that fits the area, largest first, these places
// are tried: beside the opener at its right, at its left, below it, above
// it, then centred; each pulled inside the area; then the same moved below
// the areas kept clear that they cover. The first that covers neither the
// opener nor the areas kept clear and leaves the window itself beside the
// opener wins; else the first that covers neither; else the one that
// covers least.
QPoint openingPlace(const QList<QRect>& reaches, const QRect& area, const QRect& opener,
                    const QRect& centreOn, const QList<QRect>& keepClear);

// The move that opens w without a place of its own (openingPlace with the
// installed WindowPlaces and w's screen); reaches relative to w's top-left
// corner, largest first, the window's own rectangle last.
QPoint openingMove(const QWidget* w, const QList<QRect>& reaches, const QRect& opener);
// The move that brings the first of reaches that fits the screen inside it.
QPoint insideMove(const QWidget* w, const QList<QRect>& reaches);

// A window's opening: without a place of its own it goes where openingMove
// puts it (its own rectangle as its reach), then it is pulled inside the
// screen.
void placeOpening(QWidget* w, const QRect& opener = {});
// Makes owner the owner of the top-level window w (with flags), which keeps
// its place and whether that place is its own.
void setOwnerKeepingPlace(QWidget* w, QWidget* owner, Qt::WindowFlags flags);

// A window attached beside another (anchor): along each axis of mirror where
// it passes the area's edge, it goes to the anchor's other side (above it
// for one below it, at its left for one at its right) when it lies inside
// the area there.
QRect mirroredToFit(const QRect& side, const QRect& anchor, const QRect& area,
                    Qt::Orientations mirror);
