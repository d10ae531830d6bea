/*
 * Builds the sheet the selection tests run on and turns real mouse input into the signals and
 * positions they check. SetUp puts in the recording host, the element creators and the sheet, then
 * connects three lambdas to the work area; these log what is handed to them and draw or end the
 * rubber band according to the global state. Kinds without a creator become SignalWidget objects,
 * which pick their signal names once from the array name and raise them through the meta-object.
 * Qt positions are pixels, and a factor of 15 makes them twips.
 */
#include "tests/page/selection/SelectionTestEnv.h"

#include "app/AppState.h"
#include "page/Grid.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/MouseCodes.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

void SelectionHost::setToolCaption(const QString& band, const QString& tool, const QString& caption)
{
    toolCaptions[band + QLatin1Char('/') + tool] = caption;
}

void SelectionHost::ShowPropSelection(SheetControl* element)
{
    propsShown << (element ? element->Name() + QString::number(element->Index()) : QStringLiteral("-"));
}

void SelectionHost::SetCmbItemCaption(SheetControl* element)
{
    // The base host does its part first, so the callback finds it done. An empty std::function
    // throws when called, hence the check.
    FakePageHost::SetCmbItemCaption(element);
    if (onCaption)
        onCaption();
}

// -- SignalWidget -------------------------------------------------------------------

SignalWidget::SignalWidget(const QString& array)
{
    // Without tracking, Qt sends moves only while a button is held, and hovering would raise no
    // signal.
    setMouseTracking(true);
    const QString a = array.toLower();
    const bool att = a == QLatin1String("attluciw") || a == QLatin1String("movimentaw");
    m_down = att ? QStringLiteral("AttMouseDown") : QStringLiteral("MouseDown");
    m_move = att ? QStringLiteral("AttMouseMove") : QStringLiteral("MouseMove");
    // The odd capitals must stay: RaiseSignal compares names exactly, and the signal is declared
    // as AttMouseUP.
    m_up = att ? QStringLiteral("AttMouseUP") : QStringLiteral("MouseUp");
    m_click = a == QLatin1String("sendopenw") ? QStringLiteral("ClickDown") : QStringLiteral("Click");
}

bool RaiseSignal(QObject* o, const QString& name, int Button, int Shift, float X, float Y)
{
    const QMetaObject* meta = o->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        // The scan goes on past a signal of the right name whose parameter count is neither 0 nor
        // 4.
        if (m.methodType() != QMetaMethod::Signal || QString::fromLatin1(m.name()) != name)
            continue;
        if (m.parameterCount() == 0)
            return m.invoke(o, Qt::DirectConnection);
        // A direct connection runs the slots before invoke returns. The Q_ARG types have to match
        // the signal's int, int, float, float, or the call fails and returns false.
        if (m.parameterCount() == 4)
            return m.invoke(o, Qt::DirectConnection, Q_ARG(int, Button), Q_ARG(int, Shift), Q_ARG(float, X),
                            Q_ARG(float, Y));
    }
    return false;
}

void SignalWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(200, 200, 230));
}

void SignalWidget::mousePressEvent(QMouseEvent* e)
{
    m_pressed = true;
    raise(m_down, MouseCodes::buttons(e->button()), MouseCodes::shift(e->modifiers()), float(e->position().x() * 15),
          float(e->position().y() * 15));
}

void SignalWidget::mouseMoveEvent(QMouseEvent* e)
{
    // A move has no button of its own, so the held buttons are reported; pixel 10 arrives as 150
    // twips.
    raise(m_move, MouseCodes::buttons(e->buttons()), MouseCodes::shift(e->modifiers()), float(e->position().x() * 15),
          float(e->position().y() * 15));
}

void SignalWidget::mouseReleaseEvent(QMouseEvent* e)
{
    raise(m_up, MouseCodes::buttons(e->button()), MouseCodes::shift(e->modifiers()), float(e->position().x() * 15),
          float(e->position().y() * 15));
    // A click needs its press on this widget and its release inside it, and comes after the up
    // signal. A release at pixel (-1, 5) raises the up signal alone.
    if (m_pressed && rect().contains(e->position().toPoint()))
        raise(m_click);
    m_pressed = false;
}

// -- the fixture ------------------------------------------------------------------------

namespace {

// The offscreen platform keeps grabs inside the program and says so at
// every grab; the grab itself works.
QtMessageHandler previousHandler = nullptr;
void quietGrabNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support grabbing the mouse"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void SelectionTest::SetUp()
{
    PageTest::SetUp();
    previousHandler = qInstallMessageHandler(quietGrabNotice);
    setPageHost(&sh);
    // The kinds the program makes are the real widgets.
    resetElementCreators();
    // The reset above has to come first, because a missing creator is what marks a kind for a
    // SignalWidget here. Lines are left out and stay LineControl.
    for (const ElementKind& k : elementKinds())
        if (k.family != ElementFamily::Line && !elementCreator(k.name())) {
            const QString array = k.name();
            setElementCreator(array, [array](const ElementTemplate&) { return new SignalWidget(array); });
        }
    // At 15 twips to the pixel the grid step is 75 twips, and 600 × 400 pixels are the 9000 × 6000
    // twips given to the sheet below.
    gl().glGridStep = 5;
    gl().glWorkAreaW = 600;
    gl().glWorkAreaH = 400;
    s = new frmWork;
    s->setCaption(QStringLiteral("Sheet1"));
    SetSheet(1, s);
    sh.active = s;
    s->setWorkAreaSize(9000, 6000);
    s->show();
    QObject::connect(s->pctWork, &WorkArea::MouseDown, s, [this](int, int, float X, float Y) {
        handedDowns << QStringLiteral("%1,%2").arg(X).arg(Y);
    });
    // What the work area's own move and release do with a rubber band.
    QObject::connect(s->pctWork, &WorkArea::MouseMove, s, [this](int, int, float X, float Y) {
        // Recorded before the band is looked at, so moves without a band are in the list too.
        handedMoves << QStringLiteral("%1,%2").arg(X).arg(Y);
        if (!gl().glRubberBand)
            return;
        // The band runs from the stored pointer position to the snapped one, in either direction.
        // From (1500, 900) back to (750, 1200) it is x 750, y 900, 750 wide and 300 high.
        const int x = int(Grid::SnapX(X)), y = int(Grid::SnapY(Y));
        const int x0 = int(gl().glPointerX), y0 = int(gl().glPointerY);
        s->pctWork->setSelectFrame(QRect(std::min(x, x0), std::min(y, y0), std::abs(x - x0), std::abs(y - y0)),
                                   true);
    });
    QObject::connect(s->pctWork, &WorkArea::MouseUp, s, [this](int, int, float X, float Y) {
        handedUps << QStringLiteral("%1,%2").arg(X).arg(Y);
        // Static, so the flag holds across nested calls: a MouseUp raised while EndRubberBand runs
        // is recorded but does not end the band again.
        static bool running = false;
        if (running || !gl().glRubberBand)
            return;
        running = true;
        s->EndRubberBand();
        running = false;
    });
}

void SelectionTest::TearDown()
{
    // A test that stops between press and release can leave a widget holding the mouse, which
    // would then take the next test's events.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    setPageHost(&host);
    qInstallMessageHandler(previousHandler);
    PageTest::TearDown();
}

WidgetControl* SelectionTest::place(const QString& array, int index, const QRect& twips)
{
    auto* w = qobject_cast<WidgetControl*>(s->Load(array, index));
    if (!w)
        return nullptr;
    w->setGeometry(twips);
    w->setVisible(true);
    RegisterCtrl(w, true, s);
    return w;
}

LineControl* SelectionTest::line(int index, int x1, int y1, int x2, int y2, quint32 colour)
{
    auto* l = qobject_cast<LineControl*>(s->Load(QStringLiteral("LineW"), index));
    if (!l)
        return nullptr;
    l->setX1(x1);
    l->setY1(y1);
    l->setX2(x2);
    l->setY2(y2);
    l->setBorderColor(colour);
    l->setVisible(true);
    RegisterCtrl(l, true, s);
    return l;
}

SelectionMarks& SelectionTest::marks() const { return s->selection().marks(); }

QString SelectionTest::currentName() const
{
    // The cast gives null for no current element as well as for an object of another type; both
    // read as "-".
    auto* c = qobject_cast<SheetControl*>(gl().glCurrentCtrl.data());
    return c ? MarkerTag(c->Name(), c->Index()) : QStringLiteral("-");
}

QStringList SelectionTest::members() const
{
    QStringList out;
    // A null entry is kept as "?", so the list has as many entries as the collection.
    for (const auto& c : s->glCTRLSelect)
        out << (c ? MarkerTag(c->Name(), c->Index()) : QStringLiteral("?"));
    return out;
}

QStringList SelectionTest::markerTags() const
{
    QStringList out;
    // Frames come before lines, whatever the order of selecting: a shape, a line and a label give
    // shape, label, line.
    for (const auto& [i, f] : marks().shpMulti())
        out << f.Tag;
    for (const auto& [i, l] : marks().lnMultiSelect())
        out << l.Tag;
    return out;
}

void SelectionTest::press(QPoint p, Qt::KeyboardModifiers m, Qt::MouseButton b) { QTest::mousePress(s->pctWork, b, m, p); }

void SelectionTest::move(QPoint p, Qt::KeyboardModifiers m)
{
    // QTest::mouseMove takes no modifiers, so the event is sent through mouseEvent.
    QTest::mouseEvent(QTest::MouseMove, s->pctWork, Qt::NoButton, m, p);
}

void SelectionTest::release(QPoint p, Qt::KeyboardModifiers m, Qt::MouseButton b)
{
    QTest::mouseRelease(s->pctWork, b, m, p);
}

void SelectionTest::click(QPoint p, Qt::KeyboardModifiers m)
{
    press(p, m);
    release(p, m);
}

void SelectionTest::drag(QPoint from, QPoint to, Qt::KeyboardModifiers m)
{
    // One single move, straight to the end point, with no positions in between.
    press(from, m);
    move(to, m);
    release(to, m);
}
