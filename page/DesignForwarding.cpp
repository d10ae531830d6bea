#include "page/DesignForwarding.h"

#include "kinds/ElementKinds.h"
#include "page/LabelEdit.h"

#include "app/AppState.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/LoweredLookup.h"

#include <QHash>
#include <QMetaMethod>

namespace {

// Receives the events of one element and hands them on.
class DesignForwarder : public QObject
{
    Q_OBJECT

public:
    DesignForwarder(frmWork* sheet, SheetControl* element, bool noDrop, QObject* parent)
        : QObject(parent), m_sheet(sheet), m_element(element), m_noDrop(noDrop)
    {
    }

public slots:
    void down(int Button, int Shift, float X, float Y) { ForwardDown(m_sheet, m_element, Button, Shift, X, Y); }
    void move(int Button, int Shift, float X, float Y)
    {
        ForwardMove(m_sheet, m_element, Button, Shift, X, Y, m_noDrop);
    }
    void up(int Button, int Shift, float X, float Y) { ForwardUp(m_sheet, m_element, Button, Shift, X, Y); }
    void click() { ForwardClick(m_sheet); }

private:
    QPointer<frmWork> m_sheet;
    QPointer<SheetControl> m_element;
    bool m_noDrop;
};

// The index of the object's signal of that name that the forwarder's slot
// can take (the given number of arguments, of types the slot accepts); -1
// when it has none. The classes are fixed while the program runs: each is
// looked up once a class, and the connection is then made by index, without
// comparing signatures each time.
int signalFor(const QObject* o, const QString& name, int arguments, const QMetaMethod& slot)
{
    const QMetaObject* meta = o->metaObject();
    using Key = QPair<QPair<const QMetaObject*, int>, QString>;
    static QHash<Key, int> found;
    const Key key({meta, slot.methodIndex()}, name);
    auto it = found.constFind(key);
    if (it == found.constEnd()) {
        int index = -1;
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod m = meta->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.parameterCount() == arguments &&
                QString::fromLatin1(m.name()) == name) {
                if (QMetaObject::checkConnectArgs(m, slot))
                    index = i;
                break; // the first signal of the name decides, as a connection by method did
            }
        }
        it = found.insert(key, index);
    }
    return *it;
}

void connectRole(QObject* widget, const QStringList& signalNames, DesignForwarder* f, const char* slot,
                 int arguments)
{
    const QMetaObject* fm = f->metaObject();
    static QHash<const char*, int> slotIndexes; // the four slots, by their literal
    auto known = slotIndexes.constFind(slot);
    if (known == slotIndexes.constEnd())
        known = slotIndexes.insert(slot, fm->indexOfSlot(slot));
    const int target = *known;
    const QMetaMethod method = fm->method(target);
    for (const QString& n : signalNames) {
        const int s = signalFor(widget, n, arguments, method);
        if (s >= 0)
            QMetaObject::connect(widget, s, f, target);
    }
}

} // namespace

namespace {

QStringList eventsOr(const char* events, const char* usual)
{
    return kindWords(events ? events : usual);
}

// The events of a kind as its row names them; a name no kind has gets the
// usual ones.
ForwardedEvents forwardedEventsOfLowered(const QString& a)
{
    ForwardedEvents e;
    const ElementKind* k = kindByArray(a);
    // Lines have no events: the work area finds them under the pointer.
    if (k && k->family == ElementFamily::Line)
        return e;
    e.down = eventsOr(k ? k->downEvents : nullptr, "MouseDown");
    e.move = eventsOr(k ? k->moveEvents : nullptr, "MouseMove");
    e.up = eventsOr(k ? k->upEvents : nullptr, "MouseUp");
    e.click = eventsOr(k ? k->clickEvents : nullptr, "Click");
    e.noDropPointer = k && k->noDropPointer;
    return e;
}

} // namespace

ForwardedEvents ForwardedEventsOf(const QString& array)
{
    // A handful of kinds, each asked for by every element of its kind.
    static QHash<QString, ForwardedEvents> known;
    if (const auto it = findLowered(known, array); it != known.constEnd())
        return *it;
    const QString a = array.toLower();
    const ForwardedEvents e = forwardedEventsOfLowered(a);
    if (known.size() < 256) // names are few; a bound all the same
        known.insert(a, e);
    return e;
}

void AttachDesignForwarding(frmWork* sheet, SheetControl* element)
{
    QWidget* widget = element ? element->widget() : nullptr;
    if (!sheet || !widget)
        return;
    // Moves without a button count too: the guides follow the pointer over
    // the elements.
    widget->setMouseTracking(true);
    const ForwardedEvents e = ForwardedEventsOf(element->Name());
    auto* f = new DesignForwarder(sheet, element, e.noDropPointer, widget);
    connectRole(widget, e.down, f, "down(int,int,float,float)", 4);
    connectRole(widget, e.move, f, "move(int,int,float,float)", 4);
    connectRole(widget, e.up, f, "up(int,int,float,float)", 4);
    connectRole(widget, e.click, f, "click()", 0);
}

void ForwardDown(frmWork* sheet, SheetControl* element, int Button, int Shift, float X, float Y)
{
    if (gl().glRunMode || !sheet || !element)
        return;
    sheet->ControlDOWN(element, Button, Shift, X, Y);
}

void ForwardMove(frmWork* sheet, SheetControl* element, int Button, int Shift, float X, float Y, bool noDropPointer)
{
    if (!sheet || !element)
        return;
    if (!gl().glRunMode) {
        sheet->ControlMOVE(element, Button, Shift, X, Y);
        return;
    }
    QVariant operable;
    if (noDropPointer && element->getMember(QStringLiteral("Azionabile"), operable) && !operable.toBool())
        element->setMember(QStringLiteral("MousePointer"), 12);
}

void ForwardUp(frmWork* sheet, SheetControl* element, int Button, int Shift, float X, float Y)
{
    if (gl().glRunMode || !sheet)
        return;
    if (element)
        sheet->ControlUP(element, Button, Shift, X, Y);
    gl().glMoveInProgress = false;
    // The release that ends a double click on a label comes after the double
    // click opened the label's editor: the keys stay with the editor.
    if (element && sheet->txtLBL && sheet->txtLBL->isVisible() && sheet->txtLBL->label() == element)
        return;
    sheet->pctWork->setFocus();
}

void ForwardClick(frmWork* sheet)
{
    if (!gl().glRunMode && sheet)
        sheet->ControlDBLCLICK();
}

#include "DesignForwarding.moc"
