#include "consoles/ConsoleFrame.h"

#include "consoles/WindowPosition.h"
#include "platform/FlexGrid.h"
#include "skin/ApplySkin.h"
#include "skin/ShapedWindow.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScreen>

namespace {
constexpr Qt::WindowFlags kConsoleFlags = Qt::Tool | Qt::FramelessWindowHint;
} // namespace

int mouseButtonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

void showScrollButtons(QWidget* window, FlexGrid* grid, int lastRow)
{
    bool arrows = false;
    if (grid && lastRow >= grid->Rows()) {
        arrows = true; // more entries than the grid has rows
    } else if (grid && lastRow >= 0) {
        // Measured on the grid's own height: a window not shown yet has no
        // laid-out viewport.
        int room = grid->height() - 2 * grid->frameWidth();
        if (!grid->horizontalHeader()->isHidden())
            room -= grid->horizontalHeader()->height();
        auto visible = [&](int r) {
            if (grid->isRowHidden(r))
                return false;
            const int y = grid->rowViewportPosition(r);
            return y >= 0 && y + grid->rowHeight(r) <= room;
        };
        arrows = !(visible(0) && visible(lastRow));
    }
    for (int id : {15, 16}) // the scroll buttons
        if (QWidget* b = FindSkinControl(window, id, 0))
            b->setVisible(arrows);
}

// -- the window -------------------------------------------------------------------

ConsoleWindow::ConsoleWindow(const QString& windowName, const QString& skinNode)
    : SkinWindow(nullptr, kConsoleFlags), m_skinNode(skinNode)
{
    setObjectName(windowName);
}

void ConsoleWindow::LoadSkin()
{
    ApplySkin(m_skinNode, this, picSkin(), lcTransparentColor, nullptr);
}

void ConsoleWindow::shape(bool magenta)
{
    int colour = magenta ? Magenta : lcTransparentColor;
    SetFormTrasparente(this, colour);
    if (!magenta)
        lcTransparentColor = colour;
}

void ConsoleWindow::setOwnerWindow(QWidget* owner)
{
    // An owned tool window stays above its owner.
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
}

void ConsoleWindow::connectSkinButtons()
{
    SkinControlArray* buttons = controlArray(QStringLiteral("smbutton"));
    if (!buttons)
        return;
    for (int i : buttons->indexes()) {
        auto* b = qobject_cast<QAbstractButton*>(buttons->element(i));
        if (!b || i == 0)
            continue;
        connect(b, &QAbstractButton::clicked, this, [this, b] { skinButtonClick(b); });
    }
}

void ConsoleWindow::skinButtonClick(QAbstractButton* b)
{
    button(skinObjectId(b));
}

QWidget* ConsoleWindow::control(int objectId, int element) const
{
    return FindSkinControl(const_cast<ConsoleWindow*>(this), objectId, element);
}

FlexGrid* ConsoleWindow::grid(int objectId) const
{
    return qobject_cast<FlexGrid*>(control(objectId));
}

// -- the console ------------------------------------------------------------------

void ConsoleFrame::Show()
{
    show();
    raise();
}

void ConsoleFrame::dragPress(int button, QPoint global)
{
    m_dragging = button == 1;
    m_dragLast = global;
}

void ConsoleFrame::dragMove(QPoint global)
{
    if (m_moving || !m_dragging)
        return;
    m_moving = true;
    const QPoint delta = global - m_dragLast;
    m_dragLast = global;
    move(pos() + delta);
    // Followers keep their offset, shown or not.
    for (QWidget* w : dragFollowers())
        if (w)
            w->move(w->pos() + delta);
    m_moving = false;
}

void ConsoleFrame::dragRelease()
{
    m_dragging = false;
}

void ConsoleFrame::readPosition(const QString& section)
{
    readWindowPosition(this, section);
}

void ConsoleFrame::writePosition(const QString& section, const QString& leftKey) const
{
    writeWindowPosition(this, section, leftKey);
}

void ConsoleFrame::placeBeside(QWidget* side, int topOffset) const
{
    if (!side)
        return;
    const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
    int left = x() + width();
    if (left + side->width() > screen.width())
        left = x() - side->width();
    side->move(left, y() + topOffset);
}

void ConsoleFrame::hookDragControls(bool grids)
{
    QStringList arrays{QStringLiteral("label")};
    if (grids)
        arrays << QStringLiteral("grid");
    for (const QString& array : arrays) {
        SkinControlArray* a = controlArray(array);
        if (!a)
            continue;
        for (int i : a->indexes()) {
            QWidget* w = a->element(i);
            if (!w || i == 0)
                continue;
            if (auto* g = qobject_cast<FlexGrid*>(w)) {
                g->setEditTriggers(QAbstractItemView::NoEditTriggers);
                g->viewport()->installEventFilter(this);
            } else {
                w->installEventFilter(this);
            }
        }
    }
}

void ConsoleFrame::activated()
{
    for (QWidget* w : dragFollowers())
        if (w && w->isVisible())
            w->raise();
}

bool ConsoleFrame::event(QEvent* e)
{
    // Activating the console brings its side windows along; a nested
    // activation while that runs does nothing. Nothing lets pending events
    // run here.
    if (e->type() == QEvent::WindowActivate && activationEnabled() && !m_activating) {
        m_activating = true;
        activated();
        raise();
        m_activating = false;
    }
    return ConsoleWindow::event(e);
}

void ConsoleFrame::mousePressEvent(QMouseEvent* e)
{
    dragPress(mouseButtonCode(e->button()), e->globalPosition().toPoint());
}

void ConsoleFrame::mouseMoveEvent(QMouseEvent* e)
{
    dragMove(e->globalPosition().toPoint());
}

void ConsoleFrame::mouseReleaseEvent(QMouseEvent*)
{
    dragRelease();
}

bool ConsoleFrame::eventFilter(QObject* watched, QEvent* e)
{
    auto* me = dynamic_cast<QMouseEvent*>(e);
    if (!me)
        return ConsoleWindow::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* g = qobject_cast<FlexGrid*>(watched->parent());
        if (g && gridPress(g, me))
            return false;
        dragPress(mouseButtonCode(me->button()), me->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove:
        dragMove(me->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        dragRelease();
        break;
    default:
        break;
    }
    return ConsoleWindow::eventFilter(watched, e);
}

// -- a side window ------------------------------------------------------------------

ConsoleSideWindow::ConsoleSideWindow(ConsoleFrame& console, const QString& windowName,
                                     const QString& skinNode)
    : ConsoleWindow(windowName, skinNode), m_console(console)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
}

bool ConsoleSideWindow::event(QEvent* e)
{
    // Activating a side window brings its console along.
    if (e->type() == QEvent::WindowActivate && !m_activating) {
        m_activating = true;
        m_console.Show();
        m_activating = false;
    }
    return ConsoleWindow::event(e);
}
