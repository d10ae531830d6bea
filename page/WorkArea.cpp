#include "page/WorkArea.h"

#include "app/AppState.h"
#include "page/Grid.h"
#include "page/PageHost.h"
#include "page/frmWork.h"
#include "platform/MouseCodes.h"
#include "platform/OleColor.h"
#include "platform/Twips.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

BackgroundPicture::BackgroundPicture(QWidget* workArea) : QObject(workArea), m_area(workArea)
{
    setObjectName(QStringLiteral("imgBack"));
}

void BackgroundPicture::setPicture(const QPixmap& p)
{
    m_picture = p;
    m_area->update();
}

void BackgroundPicture::setVisible(bool v)
{
    m_visible = v;
    m_area->update();
}

WorkArea::WorkArea(frmWork* sheet) : QWidget(sheet), m_sheet(sheet)
{
    setObjectName(QStringLiteral("pctWork"));
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(true);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WorkArea::applyGeometry() { setGeometry(Twips::toPixels(m_twips)); }

void WorkArea::setLeft(int v)
{
    m_twips.moveLeft(v);
    applyGeometry();
}

void WorkArea::setTop(int v)
{
    m_twips.moveTop(v);
    applyGeometry();
}

void WorkArea::setWidth(int v)
{
    m_twips.setWidth(std::max(0, v));
    applyGeometry();
}

void WorkArea::setHeight(int v)
{
    m_twips.setHeight(std::max(0, v));
    applyGeometry();
}

void WorkArea::setBackColor(quint32 v)
{
    m_backColor = v;
    update();
}

void WorkArea::setAutoRedraw(bool v)
{
    m_autoRedraw = v;
    if (!v)
        m_dots = false; // no persistent image, nothing of it kept
    update();
}

void WorkArea::setGridImage(bool dots)
{
    m_dots = dots;
    update();
}

void WorkArea::setSelectFrame(const QRect& twips, bool visible)
{
    const QRect before = Twips::toPixels(m_frame).adjusted(-1, -1, 2, 2);
    m_frame = twips;
    m_frameVisible = visible;
    update(before);
    update(Twips::toPixels(m_frame).adjusted(-1, -1, 2, 2));
}

void WorkArea::paintGrid(QPainter& p, const QRect& dirty)
{
    const int U = gl().glGridStep;
    const Grid::DotAxis xs = Grid::Dots(m_twips.width(), Grid::TwipsPerPixelX, U);
    const Grid::DotAxis ys = Grid::Dots(m_twips.height(), Grid::TwipsPerPixelY, U);
    if (xs.count == 0 || ys.count == 0)
        return;
    // Only the dots that fall into the part being painted.
    auto range = [](const Grid::DotAxis& a, int fromPx, int toPx, int tpp, int& first, int& last) {
        first = std::max(0, int(std::floor((fromPx * double(tpp) - tpp - a.first) / a.step)));
        last = std::min(a.count - 1, int(std::ceil(((toPx + 1) * double(tpp) + tpp - a.first) / a.step)));
    };
    int i0, i1, j0, j1;
    range(xs, dirty.left(), dirty.right(), Grid::TwipsPerPixelX, i0, i1);
    range(ys, dirty.top(), dirty.bottom(), Grid::TwipsPerPixelY, j0, j1);
    QPolygon dots;
    dots.reserve(std::max(0, (i1 - i0 + 1) * (j1 - j0 + 1)));
    for (int i = i0; i <= i1; ++i) {
        const int x = Twips::toPixels(xs.at(i));
        for (int j = j0; j <= j1; ++j)
            dots << QPoint(x, Twips::toPixels(ys.at(j)));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawPoints(dots);
}

void WorkArea::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QRect dirty = event->rect();
    p.fillRect(dirty, OleColor::toQColor(m_backColor, palette()));

    if (BackgroundPicture* back = m_sheet->imgBack; back && back->Visible() && !back->Picture().isNull())
        p.drawPixmap(0, 0, back->Picture());

    if (m_dots && m_autoRedraw)
        paintGrid(p, dirty);

    p.setRenderHint(QPainter::Antialiasing, false);
    for (const LineControl* line : m_sheet->paintedLines()) {
        if (!line->Visible())
            continue;
        QPen pen(OleColor::toQColor(line->BorderColor(), palette()), line->BorderWidth());
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(Twips::toPixels(line->X1()), Twips::toPixels(line->Y1()), Twips::toPixels(line->X2()),
                   Twips::toPixels(line->Y2()));
    }

    if (m_markPainter)
        m_markPainter(p);

    if (m_frameVisible) {
        QPen pen(QColor(255, 0, 0), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRect r = Twips::toPixels(m_frame);
        p.drawRect(r.adjusted(0, 0, -1, -1).normalized());
    }
}

namespace {
float twipsX(const QPointF& px) { return float(px.x() * Grid::TwipsPerPixelX); }
float twipsY(const QPointF& px) { return float(px.y() * Grid::TwipsPerPixelY); }
} // namespace

void WorkArea::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    emit MouseDown(MouseCodes::buttons(event->buttons()), MouseCodes::shift(event->modifiers()),
                   twipsX(event->position()), twipsY(event->position()));
}

void WorkArea::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(MouseCodes::buttons(event->buttons()), MouseCodes::shift(event->modifiers()),
                   twipsX(event->position()), twipsY(event->position()));
}

void WorkArea::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    emit MouseUp(MouseCodes::buttons(event->button()), MouseCodes::shift(event->modifiers()),
                 twipsX(event->position()), twipsY(event->position()));
    if (click)
        emit Click();
}

void WorkArea::keyPressEvent(QKeyEvent* event)
{
    const int code = event->key() == Qt::Key_Escape ? 27 : (event->key() < 256 ? event->key() : 0);
    emit KeyDown(code, MouseCodes::shift(event->modifiers()));
}

namespace {

bool dropsAllowed() { return !gl().glRunMode && !gl().glColourCapture; }

// The dropped-elements document a drag brings when the sheet takes it: in
// design mode without the colour capture, a text of a word, a comma and the
// path of an existing file, offered for copying. The sheet makes its
// elements from the document and leaves the source its original, so what it
// takes it takes as a copy; anything else (a file list, a picture, any other
// text, a drag offered for moving only) is refused, and the source keeps
// what it dragged.
bool copyOffered(const QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    return dropsAllowed() && data && data->hasFormat(QStringLiteral("text/plain")) &&
           (event->possibleActions() & Qt::CopyAction);
}

// The document a drag's text names, whatever the mode and the actions.
QString namedDocument(const QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    return data && data->hasFormat(QStringLiteral("text/plain")) ? DroppedPath(data->text())
                                                                  : QString();
}

// Answers a drag: taken as a copy when path names the document, or refused
// (empty). Returns path when taken.
QString answerDrag(QDropEvent* event, const QString& path)
{
    if (path.isEmpty()) {
        event->ignore();
        return {};
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return path;
}

} // namespace

void WorkArea::dragEnterEvent(QDragEnterEvent* event)
{
    // The text of a drag stays as it entered: its file is looked for once
    // here, not at every move of the pointer.
    m_draggedDocument = namedDocument(event);
    answerDrag(event, copyOffered(event) ? m_draggedDocument : QString());
}

void WorkArea::dragMoveEvent(QDragMoveEvent* event)
{
    // The offered actions follow the keys held, the mode may change.
    answerDrag(event, copyOffered(event) ? m_draggedDocument : QString());
}

void WorkArea::dropEvent(QDropEvent* event)
{
    m_draggedDocument.clear();
    const QString path = answerDrag(event, copyOffered(event) ? namedDocument(event) : QString());
    if (path.isEmpty())
        return;
    QString error;
    pageHost().DropDraggedElements(path, twipsX(event->position()), twipsY(event->position()), error);
}
