/*
 * Turns the alarm and state signals of a sheet's widgets into start, end and single records in the
 * event log. attach gives each followed widget a relay, which hands its signals, with the element
 * they came from, to PlainAlarm, LoadState or UnitAlarm. An open record is held in two places that
 * must change together: its identifier in the widget's own properties, which decides whether a
 * start or end counts, and its text, address and closing level in m_open, needed when it is closed
 * without an end event. A link or gateway going down leads through followLink to closeFor, which
 * closes what is open and clears the identifiers.
 */
#include "page/AlarmRecords.h"

#include "app/Helpers.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "buslink/Connector.h"
#include "buslink/RunMode.h"
#include "page/Installable.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "widgets/common/DeviceWidget.h"

#include <QHash>
#include <QMetaMethod>
#include <QStringList>
#include <array>

// -- the event log ------------------------------------------------------------

bool IEventLog::LogObjEvent(const QDateTime& When, const QObject* Obj, const QString& Source,
                            int Level, int Action, const QString& Description,
                            const QString& EventId, const QString& Address, const QString& Detail)
{
    // The leading :: selects the free function; without it the call would find this member again
    // and recurse without end.
    return ::LogObjEvent(When, Obj, Source, Level, Action, Description, EventId, Address, Detail);
}

bool IEventLog::LogObjEventClosing(const QDateTime& When, const QObject* Obj, int Level,
                                   const QString& Description, const QString& EventId,
                                   const QString& Address)
{
    // The closing call has no source or detail parameter, so both go to the free function empty.
    return ::LogObjEventClosing(When, Obj, QString(), Level, Description, EventId, Address,
                                QString());
}

IEventLog& eventLog()
{
    return Installable<IEventLog>::get();
}

// The caller keeps ownership: the log has to stay alive until another one, or nullptr, is
// installed.
void setEventLog(IEventLog* log)
{
    Installable<IEventLog>::install(log);
}

// -- relays from the widgets' events ------------------------------------------

namespace {

// Property of a plain kind that holds the identifier of its one open record; empty means that none
// is open.
const QString kId = QStringLiteral("ID_EVENTO");
const QString kZero = QStringLiteral("0");

// What the sheet follows of an element's alarms: its kind's row says.
const KindAlarms& alarmsOf(const SheetControl* e)
{
    return e->kind().alarms;
}

// A member the element does not have reads as an empty string, which the handlers take as "no open
// record".
QString text(const SheetControl* e, const QString& name)
{
    QVariant v;
    return e->getMember(name, v) ? v.toString() : QString();
}

// The fallback covers a missing member: IsMasterAllarm is read with 0, so an element without it
// does not count as a master.
int number(const SheetControl* e, const char* name, int fallback)
{
    QVariant v;
    return e->getMember(QLatin1String(name), v) ? v.toInt() : fallback;
}

// The lists of the burglar-alarm unit: property, lowest and highest index.
struct UnitList
{
    // Both bounds are valid indexes and MARKER is used as the index unshifted. A list with low 1
    // still has an entry 0, which stays unused.
    const char* name;
    int low, high;
};
constexpr UnitList kIntrusion{"ID_EVENTO_ALLARME_INT", 0, 12};
constexpr UnitList kTamper{"ID_EVENTO_ALLARME_24H", 0, 12};
constexpr UnitList kPanic{"ID_EVENTO_ANTIPANIC", 1, 9};
constexpr UnitList kAux{"ID_EVENTO_AUX", 1, 9};
const char* const kBattery = "ID_EVENTO_BATTERIA";
const char* const kNetwork = "ID_EVENTO_RETE";

// Pads a short or missing list so that each index up to high can be used without a check: with
// high 9, an empty list comes back with 10 empty entries.
QStringList readList(const SheetControl* e, const UnitList& l)
{
    QVariant v;
    QStringList out = e->getMember(QLatin1String(l.name), v) ? v.toStringList() : QStringList();
    while (out.size() <= l.high)
        out << QString();
    return out;
}

void writeList(SheetControl* e, const UnitList& l, const QStringList& list)
{
    e->setMember(QLatin1String(l.name), list);
}

} // namespace

// One relay per element, because the widgets' signals do not say which element raised them. It is
// a child of the widget and goes with it; the guarded pointers cover records or an element
// destroyed earlier. The slots are found at run time by the signature texts in attach, so a
// changed name or parameter type here must be changed there too, or the slot is not found.
class AlarmRelay : public QObject
{
    Q_OBJECT

public:
    AlarmRelay(AlarmRecords* records, SheetControl* element, QObject* parent)
        : QObject(parent), m_records(records), m_element(element)
    {
    }

public slots:
    void plain(const QDateTime& DateALL, const QString&, const QString&, int Action, int,
               const QVariant&, const QString& DescriAllarm)
    {
        if (m_records && m_element)
            m_records->PlainAlarm(m_element, DateALL, Action, DescriAllarm);
    }
    void state(int STATUSIn)
    {
        if (m_records && m_element)
            m_records->LoadState(m_element, STATUSIn);
    }
    void unit(const QDateTime& DateALL, const QString& ServerIp, const QString& PwdOpen, int,
              int CodeAllarm, const QVariant& ParamAll, const QString& DescriAllarm, int MARKER)
    {
        if (m_records && m_element)
            m_records->UnitAlarm(m_element, DateALL, ServerIp, PwdOpen, CodeAllarm, ParamAll,
                                 DescriAllarm, MARKER);
    }

private:
    QPointer<AlarmRecords> m_records;
    QPointer<SheetControl> m_element;
};

// -- the records ----------------------------------------------------------------

AlarmRecords::AlarmRecords(frmWork* sheet)
    : QObject(sheet), m_sheet(sheet), m_connector(std::make_unique<Connector>())
{
    // Heard before any widget of the sheet: a widget that forgets its
    // identifier when its link goes down does so after its record is closed.
    followLink(m_connector->get());
}

// Defined here and not in the header, where Connector is only declared: the unique_ptr needs the
// complete type to delete it.
AlarmRecords::~AlarmRecords() = default;

// To be called once per element: a second call would add a second relay, and each alarm would then
// be handled twice.
void AlarmRecords::attach(SheetControl* element)
{
    const KindAlarms::Follow f = element ? alarmsOf(element).follow : KindAlarms::None;
    QWidget* w = element ? element->widget() : nullptr;
    if (f == KindAlarms::None || !w)
        return;
    const QMetaObject* meta = w->metaObject();
    auto* relay = new AlarmRelay(this, element, w);
    // By index, with the signatures in their normal form: connecting by
    // text would normalise and compare them again for every element. The
    // slots take exactly the arguments of the signals they are given.
    // The classes are fixed while the program runs: each signature is looked
    // up once a class, by the literal that names it.
    auto relayTo = [meta, w, relay](const char* signal, const char* slot) {
        // Shared by all calls and keyed by the address of the signature, not its text, so callers
        // must pass string literals and not temporary buffers. A signature that is not found is
        // kept as -1 and not searched again.
        static QHash<QPair<const QMetaObject*, const char*>, int> indexes;
        auto indexOf = [](const QMetaObject* m, const char* signature, bool isSignal) {
            auto it = indexes.constFind({m, signature});
            if (it == indexes.constEnd())
                it = indexes.insert({m, signature}, isSignal ? m->indexOfSignal(signature)
                                                             : m->indexOfSlot(signature));
            return *it;
        };
        const int s = indexOf(meta, signal, true);
        // A class without the signal is left unconnected. Connecting by index does not compare the
        // argument types, so each pair of texts below has to match exactly.
        if (s >= 0)
            QMetaObject::connect(w, s, relay, indexOf(relay->metaObject(), slot, false));
    };
    if (f == KindAlarms::Plain) {
        relayTo("RaiseAllarm(QDateTime,QString,QString,int,int,QVariant,QString)",
                "plain(QDateTime,QString,QString,int,int,QVariant,QString)");
        if (alarmsOf(element).stateChanges)
            relayTo("ChangeStato(int)", "state(int)");
    } else {
        relayTo("RaiseAllarm(QDateTime,QString,QString,int,int,QVariant,QString,int)",
                "unit(QDateTime,QString,QString,int,int,QVariant,QString,int)");
    }
    // A device widget brings its own link, which may differ from the sheet's; followLink drops one
    // it already knows.
    if (auto* device = qobject_cast<DeviceWidget*>(w))
        followLink(device->ZBLConnection());
}

void AlarmRecords::followLink(ClassZBL* link)
{
    // Several widgets can share a link. Connecting it again would run the closing pass once more
    // for each of them on every drop.
    if (!link || m_links.contains(link))
        return;
    m_links.insert(link);
    // Only the pointer's value is used here, as the object is already being destroyed. Taking it
    // out lets a later link at the same address be followed again.
    connect(link, &QObject::destroyed, this, [this, link] { m_links.remove(link); });
    // A link that goes offline closes the records of all followed widgets of the sheet; a gateway
    // reported with status 0 closes just those that belong to it.
    connect(link, &ClassZBL::Online, this, [this](bool Status) {
        if (!Status)
            closeOpenRecords();
    });
    connect(link, &ClassZBL::UpdWSStato, this,
            [this](int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                   int StatusOnLine) {
                if (StatusOnLine == 0)
                    closeOpenRecords(SystemAddress, RemoteHost, PwdOpen);
            });
}

void AlarmRecords::opened(QObject* widget, const QString& id, const QString& description,
                          const QString& address, int closeLevel)
{
    m_open.insert(id, OpenRecord{widget, description, address, closeLevel});
}

// Leaves the identifier in the widget, so the caller must replace or clear it afterwards. The
// description and level kept at the start win over the arguments, which serve only when m_open
// does not know the identifier.
void AlarmRecords::closeNow(SheetControl* element, const QString& id, const QDateTime& when,
                            const QString& description, int level, bool linkDown)
{
    const auto it = m_open.constFind(id);
    const QString desc = it != m_open.constEnd() ? it->description : description;
    if (it != m_open.constEnd())
        level = it->closeLevel;
    if (QWidget* w = element->widget()) {
        if (linkDown)
            eventLog().LogObjEventClosing(when, w, level, desc, kZero, QString());
        else
            eventLog().LogObjEvent(when, w, QString(), level, 2, desc, kZero, QString(), QString());
    }
    // Last, since the iterator into m_open and the level read through it are needed up to here.
    closed(id);
}

// Action -1 is a start and any other value an end. An end with no identifier in the widget is
// ignored, so no close is written without a start.
void AlarmRecords::PlainAlarm(SheetControl* element, const QDateTime& DateALL, int Action,
                              const QString& DescriAllarm)
{
    QWidget* w = element ? element->widget() : nullptr;
    if (!w)
        return;
    // Kinds marked masterOnly are recorded just for the element whose IsMasterAllarm is -1.
    if (alarmsOf(element).masterOnly && number(element, "IsMasterAllarm", 0) != -1)
        return;
    const int closeLevel = alarmsOf(element).closeLevel;
    const QString current = text(element, kId);
    // Example: a start "A" at 10:00 and a start "B" at 10:05 with no end between them give an open
    // "A", a close "A" stamped 10:05, then an open "B" under a new identifier.
    if (Action == -1) {
        // A record still open under the identifier is closed before the next opens.
        if (!current.isEmpty())
            closeNow(element, current, DateALL, DescriAllarm, closeLevel, false);
        const QString id = NewGuidString();
        element->setMember(kId, id);
        // When the log writes nothing the identifier is taken back, so the later end finds none
        // and writes no close for a start that was not logged.
        if (eventLog().LogObjEvent(DateALL, w, QString(), 1, 1, DescriAllarm, kZero, QString(),
                                   QString()))
            opened(w, id, DescriAllarm, QString(), closeLevel);
        else
            element->setMember(kId, QString());
        return;
    }
    if (current.isEmpty())
        return;
    // A regular end is written with its own description, not the one kept from the start.
    eventLog().LogObjEvent(DateALL, w, QString(), closeLevel, 2, DescriAllarm, kZero, QString(),
                           QString());
    element->setMember(kId, QString());
    closed(current);
}

// 1 opens a record, 2 and 4 close it with different texts, other values do nothing. The identifier
// property is the one PlainAlarm uses, so an element has one open record for both handlers, and an
// end seen by either closes it.
void AlarmRecords::LoadState(SheetControl* element, int STATUSIn)
{
    QWidget* w = element ? element->widget() : nullptr;
    if (!w || number(element, "IsMasterAllarm", 0) != -1)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QString current = text(element, kId);
    if (STATUSIn == 1) {
        // Unlike a second start in PlainAlarm, a repeated 1 keeps the open record and writes
        // nothing.
        if (!current.isEmpty())
            return;
        const QString description = GetResString(241);
        const QString id = NewGuidString();
        element->setMember(kId, id);
        if (eventLog().LogObjEvent(now, w, QString(), 1, 1, description, kZero, QString(),
                                   QString()))
            opened(w, id, description, QString(), 3);
        else
            element->setMember(kId, QString());
        return;
    }
    if (STATUSIn != 2 && STATUSIn != 4)
        return;
    if (current.isEmpty())
        return;
    eventLog().LogObjEvent(now, w, QString(), 3, 2, GetResString(STATUSIn == 2 ? 243 : 242), kZero,
                           QString(), QString());
    element->setMember(kId, QString());
    closed(current);
}

// Works in two steps: the switch finds or creates the identifier and updates the widget, then the
// code after it writes the record. Code 73 writes its closes inside the switch, as it can end many
// records at once.
void AlarmRecords::UnitAlarm(SheetControl* element, const QDateTime& DateALL,
                             const QString& ServerIp, const QString& PwdOpen, int CodeAllarm,
                             const QVariant& ParamAll, const QString& DescriAllarm, int MARKER)
{
    QWidget* w = element ? element->widget() : nullptr;
    // The event must carry the same server and password as the element; one meant for another unit
    // is dropped.
    if (!w || ServerIp != text(element, QStringLiteral("ServerIp")) ||
        PwdOpen != text(element, QStringLiteral("PwdOpen")))
        return;

    // wanted: a start or end is to be written after the switch. opening tells which of the two.
    // recorded: something was handled as a record, which matters for code 73 below.
    bool wanted = true;
    bool opening = false;
    bool recorded = false;
    QString id;
    QString address;
    const QString param = ParamAll.toString();

    // Battery and network: one identifier each.
    auto single = [&](const char* name, bool open) {
        const QString key = QLatin1String(name);
        id = text(element, key);
        opening = open;
        if (open) {
            // A start while an identifier is present, or an end without one, clears wanted: the
            // first record stays open and repeats add nothing.
            if (id.isEmpty()) {
                id = NewGuidString();
                element->setMember(key, id);
            } else {
                wanted = false;
            }
        } else {
            if (id.isEmpty())
                wanted = false;
            element->setMember(key, QString());
        }
    };
    // Zones, inputs and auxiliaries: one entry of a list, by MARKER. A
    // MARKER outside the list records nothing.
    auto entry = [&](const UnitList& l, bool open, int textId) {
        opening = open;
        // Example: code 5 with parameter "7" gives text 239, a blank and "7" as the address.
        address = GetResString(textId) + QLatin1Char(' ') + param;
        // Checked before the list is indexed. MARKER 0 is valid for kIntrusion (0 to 12) but not
        // for kPanic (1 to 9).
        if (MARKER < l.low || MARKER > l.high) {
            wanted = false;
            return;
        }
        QStringList list = readList(element, l);
        id = list[MARKER];
        if (open) {
            if (id.isEmpty())
                list[MARKER] = id = NewGuidString();
            else
                wanted = false;
        } else {
            if (id.isEmpty())
                wanted = false;
            list[MARKER].clear();
        }
        writeList(element, l, list);
    };

    switch (CodeAllarm) {
    case 3:
        single(kBattery, true);
        break;
    case 4:
        single(kBattery, false);
        break;
    case 71:
        single(kNetwork, true);
        break;
    case 72:
        single(kNetwork, false);
        break;
    // Codes 5, 6 and 7 only open entries; their ends come with code 73 or when the link goes down.
    case 5:
        entry(kIntrusion, true, 239);
        break;
    case 6:
        entry(kTamper, true, 239);
        break;
    case 7:
        entry(kPanic, true, 240);
        break;
    case 73:
        // Ends every open entry of the three lists, each under its own identifier. kAux is not
        // included: its entries end by codes 31 to 39.
        for (const UnitList* l : {&kIntrusion, &kTamper, &kPanic}) {
            QStringList list = readList(element, *l);
            for (int i = l->low; i <= l->high; ++i) {
                if (list[i].isEmpty())
                    continue;
                eventLog().LogObjEvent(DateALL, w, QString(), 3, 2, DescriAllarm, list[i],
                                       QString(), QString());
                closed(list[i]);
                list[i].clear();
                // Written back after each entry, so the widget does not keep an identifier whose
                // record has been closed.
                writeList(element, *l, list);
                recorded = true;
            }
        }
        wanted = false;
        break;
    default:
        // The code selects just opening or closing; the entry of the list comes from MARKER.
        if (CodeAllarm >= 21 && CodeAllarm <= 29)
            entry(kAux, true, 240);
        else if (CodeAllarm >= 31 && CodeAllarm <= 39)
            entry(kAux, false, 240);
        else
            wanted = false;
        break;
    }

    if (wanted) {
        if (opening) {
            if (eventLog().LogObjEvent(DateALL, w, QString(), 1, 1, DescriAllarm, id, address,
                                       QString()))
                opened(w, id, DescriAllarm, address, 3);
            recorded = true;
        } else if (!id.isEmpty()) {
            eventLog().LogObjEvent(DateALL, w, QString(), 3, 2, DescriAllarm, id, address,
                                   QString());
            closed(id);
            recorded = true;
        }
    }

    // Codes 66 to 70 give one record with action 0 that is not kept in m_open, as nothing will
    // close it. Code 73 does so only when no entry was open: with two open entries it writes two
    // closes and no single record.
    const bool singleRecord = (CodeAllarm >= 66 && CodeAllarm <= 70) || CodeAllarm == 73;
    if (singleRecord && !recorded)
        eventLog().LogObjEvent(DateALL, w, QString(), 3, 0, DescriAllarm, NewGuidString(),
                               QString(), CodeAllarm == 66 ? param : QString());
}

// Shared by both closeOpenRecords; affected picks the elements. All records closed in one pass get
// the same time.
void AlarmRecords::closeFor(const std::function<bool(SheetControl*)>& affected)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Copies: a record write may run the event loop of nothing, but the
    // elements stay those of this moment.
    const QVector<SheetControl*> elements = m_sheet->Controls();
    for (SheetControl* e : elements) {
        const KindAlarms::Follow f = alarmsOf(e).follow;
        QWidget* w = e->widget();
        if (f == KindAlarms::None || !w || !affected(e))
            continue;
        // A plain kind is closed by the identifier still in its widget, which is why the sheet
        // must hear of the drop before the widget clears it.
        if (f == KindAlarms::Plain) {
            const QString id = text(e, kId);
            if (id.isEmpty())
                continue;
            // The description passed is empty because no event brings one; closeNow takes the text
            // kept at the start.
            closeNow(e, id, now, QString(), alarmsOf(e).closeLevel, true);
            e->setMember(kId, QString());
            continue;
        }
        // The unit: every record this sheet opened for it, whatever the
        // unit has already forgotten of them, then its identifiers.
        for (auto it = m_open.begin(); it != m_open.end();) {
            if (it->widget != w) {
                ++it;
                continue;
            }
            eventLog().LogObjEventClosing(now, w, it->closeLevel, it->description, it.key(),
                                          it->address);
            // erase returns the next position, so the loop advances by itself only over records of
            // other widgets.
            it = m_open.erase(it);
        }
        e->setMember(QLatin1String(kBattery), QString());
        e->setMember(QLatin1String(kNetwork), QString());
        // Replaces each list at full length, entry 0 included: 13 empty strings for kIntrusion, 10
        // for kPanic.
        for (const UnitList* l : {&kIntrusion, &kTamper, &kPanic, &kAux})
            writeList(e, *l, QStringList(l->high + 1, QString()));
    }
    // Records of widgets that are gone cannot be written any more.
    for (auto it = m_open.begin(); it != m_open.end();)
        it = it->widget ? std::next(it) : m_open.erase(it);
}

void AlarmRecords::closeOpenRecords()
{
    closeFor([](SheetControl*) { return true; });
}

void AlarmRecords::closeOpenRecords(int SystemAddress, const QString& RemoteHost,
                                    const QString& PwdOpen)
{
    // A device widget decides by itself whether the gateway is its own. For other widgets the
    // server and password are compared, as in UnitAlarm, and SystemAddress plays no part.
    closeFor([&](SheetControl* e) {
        if (auto* device = qobject_cast<DeviceWidget*>(e->widget()))
            return device->isOwnGateway(SystemAddress, RemoteHost, PwdOpen);
        return text(e, QStringLiteral("ServerIp")) == RemoteHost &&
               text(e, QStringLiteral("PwdOpen")) == PwdOpen;
    });
}

#include "AlarmRecords.moc"
