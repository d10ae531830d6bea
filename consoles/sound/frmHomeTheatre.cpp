#include "consoles/sound/frmHomeTheatre.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "consoles/sound/DesktopWindows.h"
#include "consoles/sound/HomeTheatreProcess.h"
#include "platform/IniFile.h"
#include "platform/MsgBoxEx.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"

#include <QCursor>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTimer>
#include <cmath>

namespace {

const QString kSection = QStringLiteral("HOMETHEATRE");
constexpr int kSide = 44; // pixels, the size of the three pictures
constexpr int kHoldMs = 600;

// The launcher's own pictures: a round button with a screen and a play
// mark; pressed it is darker and sunk; moving it shows four arrows.
QPixmap drawPicture(frmHomeTheatre::Picture which)
{
    QPixmap pm(kSide, kSide);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool down = which == frmHomeTheatre::Picture::Down;
    const bool moving = which == frmHomeTheatre::Picture::Move;
    QRadialGradient g(QPointF(kSide * 0.35, kSide * 0.3), kSide * 0.75);
    const QColor light = moving ? QColor(0xF0, 0xA0, 0x40) : QColor(0x5A, 0x8F, 0xD8);
    const QColor dark = moving ? QColor(0xA8, 0x5A, 0x10) : QColor(0x1C, 0x3A, 0x70);
    g.setColorAt(0, down ? dark.lighter(130) : light);
    g.setColorAt(1, down ? dark.darker(130) : dark);
    p.setPen(QPen(QColor(0x10, 0x20, 0x40), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, kSide - 2, kSide - 2));
    const QPointF c(kSide / 2.0 + (down ? 1 : 0), kSide / 2.0 + (down ? 1 : 0));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (moving) {
        for (int turn = 0; turn < 4; ++turn) {
            p.save();
            p.translate(c);
            p.rotate(90 * turn);
            p.drawLine(QPointF(0, -4), QPointF(0, -13));
            p.drawLine(QPointF(-4, -9), QPointF(0, -13));
            p.drawLine(QPointF(4, -9), QPointF(0, -13));
            p.restore();
        }
    } else {
        // A screen on its stand, with a play mark on it.
        const QRectF screen(c.x() - 12, c.y() - 10, 24, 16);
        p.drawRoundedRect(screen, 2, 2);
        p.drawLine(QPointF(c.x() - 6, c.y() + 10), QPointF(c.x() + 6, c.y() + 10));
        p.drawLine(QPointF(c.x(), c.y() + 6), QPointF(c.x(), c.y() + 10));
        QPainterPath play;
        play.moveTo(c.x() - 3, c.y() - 6);
        play.lineTo(c.x() + 5, c.y() - 2);
        play.lineTo(c.x() - 3, c.y() + 2);
        play.closeSubpath();
        p.fillPath(play, Qt::white);
    }
    return pm;
}

} // namespace

frmHomeTheatre::frmHomeTheatre(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("frmHomeTheatre"));
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    m_timer1->setInterval(kHoldMs);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &frmHomeTheatre::Timer1_Timer);
    for (Picture p : {Picture::Up, Picture::Down, Picture::Move})
        m_pictures[int(p)] = drawPicture(p);
    m_cursor = [] { return QCursor::pos(); };
}

QPixmap frmHomeTheatre::picture(Picture p) const
{
    return m_pictures[int(p)];
}

void frmHomeTheatre::Load()
{
    lcMoveState = 0;
    lcTargetPid = 0;
    setFixedSize(m_pictures[0].size());
    setMask(QRegion(rect(), QRegion::Ellipse));
    bringToFront(Picture::Up);

    // Without a stored place the launcher sits in the main window's
    // bottom-right corner. Stored places are used as they are.
    const QRect owner = parentWidget() ? parentWidget()->frameGeometry() : QRect();
    const IniFile ini(gl().glIniFile);
    auto coordinate = [&](const char* key, int fallbackPixels) {
        const QString v = ini.readString(kSection, QLatin1String(key));
        if (v.isEmpty())
            return fallbackPixels;
        return Twips::toPixels(TextNumber::leadingNumber(v));
    };
    const int left = coordinate("LEFT", owner.x() + owner.width() - width());
    const int top = coordinate("TOP", owner.y() + owner.height() - height());
    move(left, top);
}

void frmHomeTheatre::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_timer1->stop();
    IniFile ini(gl().glIniFile);
    ini.writeString(kSection, QStringLiteral("LEFT"), QString::number(Twips::fromPixels(x())));
    ini.writeString(kSection, QStringLiteral("TOP"), QString::number(Twips::fromPixels(y())));
    hide();
    emit unloaded();
}

quint64 frmHomeTheatre::InstanceToWnd(qint64 target_pid)
{
    return DesktopWindows::topLevelWindowOf(target_pid);
}

void frmHomeTheatre::bringToFront(Picture p)
{
    if (m_front == p)
        return;
    m_front = p;
    update();
}

void frmHomeTheatre::reset()
{
    bringToFront(Picture::Up);
    m_timer1->stop();
    lcMoveState = 0;
    lcPressed = false;
}

bool frmHomeTheatre::inside(QPointF at) const
{
    return at.x() >= 0 && at.x() < width() && at.y() >= 0 && at.y() < height();
}

void frmHomeTheatre::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_pictures[int(m_front)]);
}

void frmHomeTheatre::mousePressEvent(QMouseEvent* e)
{
    // Presses reach only the idle picture; on the others they do nothing.
    m_pressOnUp = m_front == Picture::Up;
    if (!m_pressOnUp || e->button() != Qt::LeftButton)
        return;
    lcGrab = e->position();
    lcPressed = true;
    m_timer1->start();
    bringToFront(Picture::Down);
}

void frmHomeTheatre::Timer1_Timer()
{
    m_timer1->stop();
    const QPoint cursor = m_cursor();
    const QRect r = frameGeometry();
    // Bounds included on every side.
    const bool over = cursor.x() >= r.x() && cursor.x() <= r.x() + r.width() &&
                      cursor.y() >= r.y() && cursor.y() <= r.y() + r.height();
    if (over) {
        bringToFront(Picture::Move);
        lcMoveState = -1;
    } else {
        lcMoveState = 1;
    }
}

void frmHomeTheatre::mouseMoveEvent(QMouseEvent* e)
{
    // While a press on the idle picture lasts every move comes to it; moves
    // without a press reach the picture in front, and the pressed and moving
    // pictures answer them with a reset.
    const bool tracked = e->buttons() != Qt::NoButton && m_pressOnUp;
    if (tracked || (e->buttons() == Qt::NoButton && m_front == Picture::Up))
        upMove(e->position(), e->buttons());
    else
        reset();
}

void frmHomeTheatre::upMove(QPointF at, Qt::MouseButtons buttons)
{
    if (lcMoveState == -1) {
        // The grab point stays under the pointer.
        move(x() + qRound(at.x() - lcGrab.x()), y() + qRound(at.y() - lcGrab.y()));
        return;
    }
    if (inside(at)) {
        if (buttons == Qt::LeftButton) {
            const bool running = m_timer1->isActive();
            lcGrab = at;
            // Back inside with the button held: the hold starts again.
            if (lcPressed && !running) {
                m_timer1->start();
                bringToFront(Picture::Down);
            }
        } else {
            bringToFront(Picture::Up);
        }
    } else if (at.x() < 0 || at.x() > width() || at.y() < 0 || at.y() > height()) {
        bringToFront(Picture::Up);
        m_timer1->stop();
        lcMoveState = 0;
    }
}

void frmHomeTheatre::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_pressOnUp)
        return;
    m_pressOnUp = false;
    m_timer1->stop();
    bringToFront(Picture::Up);
    if (inside(e->position()) && lcPressed && lcMoveState == 0)
        RunHomeTheatre();
    lcPressed = false;
    lcMoveState = 0;
}

bool frmHomeTheatre::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate)
        reset();
    return QWidget::event(e);
}

void frmHomeTheatre::activateTarget()
{
    DesktopWindows::activate(lcTargetWnd);
}

void frmHomeTheatre::RunHomeTheatre()
{
    if (lcMoveState != 0)
        return;
    if (lcTargetPid != 0 && HomeTheatreProcess::ProcessExists(lcTargetPid)) {
        // A program started a moment ago had no window yet when it was
        // looked for: look again while the one kept is not its window.
        if (!DesktopWindows::belongsTo(lcTargetWnd, lcTargetPid))
            lcTargetWnd = InstanceToWnd(lcTargetPid);
        activateTarget();
        return;
    }
    if (!StartHomeTheatre())
        MsgBoxEx(GetResString(CannotActivate), MsgBox::Critical | MsgBox::OkOnly,
                 GetResString(Attention));
}

bool frmHomeTheatre::StartHomeTheatre()
{
    const QString path = gl().glHomeTheatreRun;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    qint64 pid = 0;
    if (HomeTheatreProcess::FindProcessByName(QFileInfo(path).fileName(), pid)) {
        lcTargetPid = pid;
        lcTargetWnd = InstanceToWnd(pid);
        activateTarget();
        return true;
    }
    // Started directly with its arguments apart: no shell reads the text.
    if (!QProcess::startDetached(path, HomeTheatreProcess::arguments(gl().glHomeTheatreRunParam),
                                 QString(), &pid))
        pid = 0;
    lcTargetPid = pid;
    if (lcTargetPid == 0)
        return false;
    lcTargetWnd = InstanceToWnd(lcTargetPid);
    activateTarget();
    return true;
}
