#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QTimer;

// The home-theatre launcher: a small borderless picture button that floats
// above the main window while monitoring (when the setting HOMETHEATRE is
// on). A short click starts the home-theatre program of the settings
// (HOMETHEATRERUN, with the arguments of HOMETHEATRERUNPARAM), or brings the
// instance that runs already to the front. Held for 600 ms over the button
// it turns into a handle that follows the mouse until the release. Its place
// is kept in section HOMETHEATRE of the program's settings file, written
// when it unloads; the stop of monitoring leaves it open.
class frmHomeTheatre : public QWidget
{
    Q_OBJECT
public:
    // owner: the main window, which the launcher stays above.
    explicit frmHomeTheatre(QWidget* owner);

    void Load();
    // Stores the place, closes the window and emits unloaded().
    void Unload();
    bool isUnloaded() const { return m_unloaded; }

    // The first top-level window of the process; 0 when none can be found.
    static quint64 InstanceToWnd(qint64 target_pid);

    // The picture in front.
    enum class Picture
    {
        Up,   // idle
        Down, // pressed
        Move  // being dragged
    };
    Picture front() const { return m_front; }
    QPixmap picture(Picture p) const;

    // The hold timer (600 ms, once per arming) and its tick.
    QTimer* Timer1() const { return m_timer1; }
    void Timer1_Timer();

    // Where the mouse pointer is on the screen, in pixels (tests place it).
    void setCursorSource(std::function<QPoint()> source) { m_cursor = std::move(source); }

    qint64 lcTargetPid = 0;  // the program last started or found; 0 none
    quint64 lcTargetWnd = 0; // its top-level window; 0 none found
    int lcMoveState = 0;     // 0 idle or pressed, -1 moving, 1 the hold ran out elsewhere
    bool lcPressed = false;  // a left press on the idle picture is under way
    QPointF lcGrab;          // where in the picture the press (or the last move) was

    // Skin-free texts of the launcher.
    enum : int
    {
        CannotActivate = 1817,
        Attention = 102,
    };

signals:
    void unloaded();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void bringToFront(Picture p);
    // Idle picture, no timer, no press, no move.
    void reset();
    void upMove(QPointF at, Qt::MouseButtons buttons);
    bool inside(QPointF at) const;
    void RunHomeTheatre();
    bool StartHomeTheatre();
    void activateTarget();

    QTimer* m_timer1;
    Picture m_front = Picture::Up;
    QPixmap m_pictures[3];
    std::function<QPoint()> m_cursor;
    bool m_pressOnUp = false;
    bool m_unloaded = false;
};
