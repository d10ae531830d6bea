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
// how they are kept on the screen: the one rule for every console, its side
// windows and the run-time dialogs. A window opens beside what opened it (the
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
// The installed one, else a default that keeps nothing clear. Without one
// installed (no main window) a window that opens without a place of its own
// keeps the one the window system gives it.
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
// take, relative to its top-left corner, largest first: the last but one
// what they take as they show when it opens, the last the window's own
// rectangle (one only for a window alone); opener: what opened it (null:
// nothing); centreOn: where it centres without an opener; keepClear: what it
// never covers when it can help it. For each reach that fits the area,
// largest first, these places are tried: beside the opener at its right, at
// its left, below it, above it, then centred; each pulled inside the area
// with that reach; then the same moved below the areas kept clear that they
// cover. A place is free where neither the reach nor what shows covers the
// opener or the areas kept clear. The first reach with a free place wins,
// at its first free place where what shows lies beside the opener, else
// where what the reach takes does, else its first free place; without a
// free place for any reach, the place that covers least.
QPoint openingPlace(const QList<QRect>& reaches, const QRect& area, const QRect& opener,
                    const QRect& centreOn, const QList<QRect>& keepClear);

// The move that keeps w and the windows that go with it on the screen:
// reaches as for openingPlace; the first of them that fits the screen is
// brought inside it by the least move.
QPoint insideMove(const QWidget* w, const QList<QRect>& reaches);
// The move that opens w with the windows that go with it (reaches as for
// openingPlace): without a place of its own (never moved) it goes where
// openingPlace puts it with the installed WindowPlaces (inside the screen
// with the largest reach that opens clear there); with a place of its own,
// or without WindowPlaces installed, it moves as insideMove moves it.
QPoint openingMove(const QWidget* w, const QList<QRect>& reaches, const QRect& opener);
// Whether an opening gives a window without a place of its own one of the
// program's (a WindowPlaces is installed): the window then keeps it as its
// own, and no window manager places it anew.
bool openingsPlaced();

// A single window's opening: moved by openingMove with its own rectangle as
// its reach.
void placeOpening(QWidget* w, const QRect& opener = {});
// Makes owner the owner of the top-level window w (with flags), which keeps
// its place and whether that place is its own.
void setOwnerKeepingPlace(QWidget* w, QWidget* owner, Qt::WindowFlags flags);
