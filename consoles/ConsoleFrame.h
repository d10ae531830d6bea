#pragma once

#include "skin/SkinWindow.h"

#include <QList>
#include <QPoint>
#include <QString>

class FlexGrid;
class QAbstractButton;
class QMouseEvent;

// The frame that every run-time console window shares, the consoles and
// their side windows alike. What a window adds of its own goes into its own
// class; what more than one console needs belongs here.
//
// ConsoleWindow: a borderless tool window that takes its picture, outline,
// buttons, labels and grids from one skin node (LoadSkin, then shape); the
// clicks of its skin buttons reach skinButtonClick() and, by default,
// button() with the button's skin object id; setOwnerWindow() keeps it above
// the main window.
//
// ConsoleFrame (a console): dragging by its background and its labels (and
// its grids when it hooks them), the windows that follow a drag
// (dragFollowers), the side windows brought up with it on activation
// (activated, guarded against nested activations), its position per project
// (readPosition/writePosition in a section of the project's position file)
// and the placing of a side window beside it (placeBeside).
//
// ConsoleSideWindow: a side window of one console; activating it brings its
// console up, which brings the console's side windows along.
class ConsoleWindow : public SkinWindow
{
    Q_OBJECT
public:
    // windowName: the window's name (also its position section where it has
    // one); skinNode: the XPath of its skin node.
    ConsoleWindow(const QString& windowName, const QString& skinNode);

    const QString& skinNode() const { return m_skinNode; }

    // Applies the skin node: picture into picSkin, the node's transparent
    // colour into lcTransparentColor, the buttons, labels and grids made.
    void LoadSkin();
    // Gives the window its picture and cuts its outline out of it: every
    // pixel but the shape colour (magenta, or lcTransparentColor; a colour
    // below 1 stands for the picture's top-left pixel, stored back).
    void shape(bool magenta = false);
    // The window stays above owner (nullptr: a window of its own).
    void setOwnerWindow(QWidget* owner);
    // Connects the clicks of every skin button (elements 1 and up of the
    // smbutton array) to skinButtonClick(). Run once after LoadSkin.
    void connectSkinButtons();

    // A skin control by object id and element number; null when the skin
    // has none.
    QWidget* control(int objectId, int element = 0) const;
    FlexGrid* grid(int objectId) const;

    // The skin node's transparent colour.
    int lcTransparentColor = 0;

    // The shape colour of the windows that cut their outline on magenta.
    static constexpr int Magenta = 0xFF00FF;

protected:
    // A click on a skin button; the default passes its object id to button().
    virtual void skinButtonClick(QAbstractButton* b);
    virtual void button(int /*objectId*/) {}

private:
    QString m_skinNode;
};

class ConsoleFrame : public ConsoleWindow
{
    Q_OBJECT
public:
    using ConsoleWindow::ConsoleWindow;

    // Shows the console and brings it to the front; its activation brings
    // its side windows along.
    virtual void Show();

    // The drag steps, with screen positions: a press with the left button
    // (code 1) starts a drag, any other press or a release ends it; each move
    // of a drag moves the console and its followers by the pointer's
    // movement since the previous one.
    void dragPress(int button, QPoint global);
    void dragMove(QPoint global);
    void dragRelease();

    // The position section's TOP and LEFT, each pulled into the screen; a
    // missing or empty key keeps that coordinate. Nothing without a project
    // file.
    void readPosition(const QString& section);
    // Writes TOP and then the left coordinate under leftKey (keys compare
    // without regard to letter case: "left" and "LEFT" are one key).
    void writePosition(const QString& section,
                       const QString& leftKey = QStringLiteral("LEFT")) const;
    // Places a side window at the console's right, or at its left when it
    // would pass the screen's right edge, topOffset pixels below the
    // console's top.
    void placeBeside(QWidget* side, int topOffset) const;

protected:
    // Presses on the skin labels, and on the grids when grids is true, drag
    // the console as presses on its background do. Run once after LoadSkin.
    void hookDragControls(bool grids);
    // The windows that move with the console in a drag, in order.
    virtual QList<QWidget*> dragFollowers() const { return {}; }
    // Whether activation brings the side windows along now.
    virtual bool activationEnabled() const { return true; }
    // The activation's own steps: by default the visible followers are
    // raised. The console raises itself afterwards.
    virtual void activated();
    // A mouse press on a hooked grid; true when the console took it.
    virtual bool gridPress(FlexGrid* /*grid*/, QMouseEvent* /*e*/) { return false; }

    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool m_dragging = false;
    bool m_moving = false;
    bool m_activating = false;
    QPoint m_dragLast;
};

class ConsoleSideWindow : public ConsoleWindow
{
    Q_OBJECT
public:
    ConsoleSideWindow(ConsoleFrame& console, const QString& windowName, const QString& skinNode);

    ConsoleFrame& console() const { return m_console; }

protected:
    bool event(QEvent* e) override;

private:
    ConsoleFrame& m_console;
    bool m_activating = false;
};

// The mouse button code of the old platform: 1 left, 2 right, 4 middle.
int mouseButtonCode(Qt::MouseButton b);

// Scroll buttons 15 and 16 of a window are shown when not every row from
// the first to lastRow is visible (lastRow past the grid's rows: more
// entries than rows); with no rows they are hidden.
void showScrollButtons(QWidget* window, FlexGrid* grid, int lastRow);
