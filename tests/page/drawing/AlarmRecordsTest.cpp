/*
 * Checks how the alarm and state events of a sheet's widgets become event-log records that are
 * opened, closed or written singly. Test widgets emit the signals, the sheet they were loaded on
 * turns them into log calls, and RecordingLog keeps each call with the identifier the widget held
 * at that moment. The creators must be set before a test loads an element. Expectations mostly go
 * through take(), which also empties the list, so each one covers just the calls since the last
 * look.
 */
#include "page/AlarmRecords.h"
#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/MemberTable.h"
#include "tests/page/drawing/DrawingTestEnv.h"
#include "widgets/common/DeviceWidget.h"
#include "widgets/devices/ElettroDLNK.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"

#include <QDateTime>

namespace {

// A widget that raises the alarm events of the plain kinds and the state
// event of the load.
class AlarmDevice : public DeviceWidget
{
    Q_OBJECT
    Q_PROPERTY(QString ID_EVENTO MEMBER ID_EVENTO)
    Q_PROPERTY(int IsMasterAllarm MEMBER IsMasterAllarm)

public:
    AlarmDevice() : DeviceWidget(QStringLiteral("ServerIp"), OnlineEvent, nullptr) {}
    void InitProperties() override {}
    void ReadProperties(const PropertyBag&) override {}
    void WriteProperties(PropertyBag&) const override {}

    // Action -1 marks the start of an alarm. The widget's own address and password go along,
    // because events carrying another gateway's address are not recorded for it.
    void start(const QString& what)
    {
        emit RaiseAllarm(QDateTime::currentDateTime(), ServerIp(), PwdOpen(), -1, 1, 0, what);
    }
    // Action 0 marks the end; all else is as in start, so the action alone tells the two apart.
    void end(const QString& what)
    {
        emit RaiseAllarm(QDateTime::currentDateTime(), ServerIp(), PwdOpen(), 0, 1, 0, what);
    }

    // Empty while no record is open. It is a property so that it can be reached by name, as
    // RecordingLog::idOf does.
    QString ID_EVENTO;
    // With -1 the widget's events are recorded; the tests set 1 to see the load's state and the
    // panel's alarms left out.
    int IsMasterAllarm = -1;

signals:
    void RaiseAllarm(const QDateTime& DateALL, const QString& ServerIp, const QString& PwdOpen,
                     int Action, int CodeAllarm, const QVariant& ParamAll,
                     const QString& DescriAllarm);
    // State 1 opens a record, 2 and 4 close it, and 3 leaves it as it is.
    void ChangeStato(int STATUSIn);
};

// The burglar-alarm unit: its identifiers and lists.
class AlarmUnit : public DeviceWidget
{
    Q_OBJECT
    Q_PROPERTY(QString ID_EVENTO_BATTERIA MEMBER ID_EVENTO_BATTERIA)
    Q_PROPERTY(QString ID_EVENTO_RETE MEMBER ID_EVENTO_RETE)
    Q_PROPERTY(QStringList ID_EVENTO_ALLARME_INT MEMBER ID_EVENTO_ALLARME_INT)
    Q_PROPERTY(QStringList ID_EVENTO_ALLARME_24H MEMBER ID_EVENTO_ALLARME_24H)
    Q_PROPERTY(QStringList ID_EVENTO_ANTIPANIC MEMBER ID_EVENTO_ANTIPANIC)
    Q_PROPERTY(QStringList ID_EVENTO_AUX MEMBER ID_EVENTO_AUX)

public:
    AlarmUnit() : DeviceWidget(QStringLiteral("ServerIp"), OnlineEvent, nullptr) {}
    void InitProperties() override {}
    void ReadProperties(const PropertyBag&) override {}
    void WriteProperties(PropertyBag&) const override {}

    // The action is -1 whatever the code, so for this unit it is the code that decides between
    // opening, closing and a single record: 5 opens a zone's alarm and 73 closes it.
    void raise(int code, const QVariant& param, const QString& what, int marker)
    {
        emit RaiseAllarm(QDateTime::currentDateTime(), ServerIp(), PwdOpen(), -1, code, param, what,
                         marker);
    }

    QString ID_EVENTO_BATTERIA, ID_EVENTO_RETE;
    // Indexed by the number in the event: an intrusion in zone 3 keeps its identifier in entry 3.
    // A number with no entry in its list gives no record.
    QStringList ID_EVENTO_ALLARME_INT, ID_EVENTO_ALLARME_24H, ID_EVENTO_ANTIPANIC, ID_EVENTO_AUX;

signals:
    void RaiseAllarm(const QDateTime& DateALL, const QString& ServerIp, const QString& PwdOpen,
                     int Action, int CodeAllarm, const QVariant& ParamAll,
                     const QString& DescriAllarm, int MARKER);
};

// Every record as it reaches the log, with the widget's ID_EVENTO at that moment.
class RecordingLog : public IEventLog
{
public:
    struct Call
    {
        QString fn;
        int level, action;
        QString description, eventId, address, detail, idOnWidget;
    };

    // The result tells the caller whether the record was written; on false the widget must not
    // keep its new identifier.
    bool LogObjEvent(const QDateTime&, const QObject* Obj, const QString&, int Level, int Action,
                     const QString& Description, const QString& EventId, const QString& Address,
                     const QString& Detail) override
    {
        // The identifier is read now and not in the test afterwards, since it is set just before
        // an opening call and cleared just after a closing one.
        calls.push_back({"log", Level, Action, Description, EventId, Address, Detail, idOf(Obj)});
        return writes;
    }
    bool LogObjEventClosing(const QDateTime&, const QObject* Obj, int Level,
                            const QString& Description, const QString& EventId,
                            const QString& Address) override
    {
        // This call has no action or detail of its own. Action 2 is filled in so that it prints
        // like any other close, as in "closing 3/2 Fault||".
        calls.push_back({"closing", Level, 2, Description, EventId, Address, {}, idOf(Obj)});
        return true;
    }
    static QString idOf(const QObject* o)
    {
        QVariant v;
        // A dash means the object has no such member, as with AlarmUnit, which keeps several
        // identifiers under other names; an empty text means a member with no open record.
        return MemberTable::getMember(o, "ID_EVENTO", v) ? v.toString() : QStringLiteral("-");
    }
    // "level/action description id address detail" of each call since the last look.
    QStringList take(bool withIds = false)
    {
        QStringList out;
        // The texts go in through one arg call, so a percent sign inside a description is not
        // taken for a place marker. Fault at level 1, action 1, with no address or detail gives
        // "log 1/1 Fault||".
        for (const Call& c : calls)
            out << QStringLiteral("%1 %2/%3 %4|%5|%6%7")
                       .arg(c.fn)
                       .arg(c.level)
                       .arg(c.action)
                       .arg(c.description, c.address, c.detail,
                            withIds ? "|" + c.eventId : QString());
        calls.clear();
        return out;
    }

    std::vector<Call> calls;
    bool writes = true;
};

bool isGuid(const QString& s)
{
    // 32 hex digits, 4 hyphens and 2 braces make 38 characters. Only the length and the braces are
    // tested.
    return s.size() == 38 && s.startsWith('{') && s.endsWith('}');
}

} // namespace

class AlarmRecordsTest : public DrawingTest
{
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        setEventLog(&log);
        for (const char* a : {"AttLuciW", "MovimentaW", "PPTSTATW", "pctWsW", "ElettroDLNK"})
            setElementCreator(a, [](const ElementTemplate&) { return new AlarmDevice; });
        // The unit needs its own class: it keeps lists of identifiers, and its alarm signal has a
        // marker as an extra argument.
        setElementCreator("CentraleAILNK", [](const ElementTemplate&) { return new AlarmUnit; });
        s = sheet();
    }
    template <class W> W* load(const char* array, int index = 1)
    {
        SheetControl* e = s->Load(array, index);
        // Null when no element was made or its widget is not a W, so the class asked for must
        // match the creator set for that array.
        return e ? qobject_cast<W*>(e->widget()) : nullptr;
    }

    RecordingLog log;
    frmWork* s = nullptr;
};

TEST_F(AlarmRecordsTest, AStartOpensARecordUnderANewIdentifierAndTheEndClosesIt)
{
    auto* light = load<AlarmDevice>("AttLuciW");
    ASSERT_NE(light, nullptr);
    light->start("Fault");
    ASSERT_EQ(log.calls.size(), 1u);
    const QString id = log.calls[0].idOnWidget; // stored before the record is written
    EXPECT_TRUE(isGuid(id)) << id.toStdString();
    // The plain kinds pass "0" here; their identifier is found on the widget itself.
    EXPECT_EQ(log.calls[0].eventId, "0");
    EXPECT_EQ(light->ID_EVENTO, id);
    light->end("Fault over");
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(log.calls[1].idOnWidget, id); // cleared only after the close
    // Opening is level 1 with action 1, closing is level 3 with action 2.
    EXPECT_EQ(log.take(), (QStringList{"log 1/1 Fault||", "log 3/2 Fault over||"}));
    EXPECT_TRUE(light->ID_EVENTO.isEmpty());

    // An end with nothing open writes nothing.
    light->end("Fault over");
    EXPECT_TRUE(log.calls.empty());

    // A start that is not written (not monitoring) keeps no identifier.
    log.writes = false;
    light->start("Fault");
    // An identifier left here would make the next end close a record that was never written.
    EXPECT_TRUE(light->ID_EVENTO.isEmpty());
}

TEST_F(AlarmRecordsTest, ASecondStartClosesTheRecordStillOpenBeforeOpeningTheNext)
{
    auto* shutter = load<AlarmDevice>("MovimentaW");
    shutter->start("Blocked");
    const QString first = shutter->ID_EVENTO;
    shutter->start("Blocked again");
    ASSERT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(log.calls[1].idOnWidget, first);
    EXPECT_NE(shutter->ID_EVENTO, first);
    // The closing record repeats the text of the start it belongs to, "Blocked", and not that of
    // the start that forced it.
    EXPECT_EQ(log.take(),
              (QStringList{"log 1/1 Blocked||", "log 3/2 Blocked||", "log 1/1 Blocked again||"}));
}

TEST_F(AlarmRecordsTest, TheLoadsRecordsAndTheGatewayPanelsMasterTest)
{
    auto* load1 = load<AlarmDevice>("ElettroDLNK");
    load1->start("Overload");
    load1->end("Overload");
    // The load's alarm closes with level 1.
    EXPECT_EQ(log.take(), (QStringList{"log 1/1 Overload||", "log 1/2 Overload||"}));

    // State 1 opens once; 3 changes nothing; 2 and 4 close.
    for (int state : {1, 1, 3, 2, 4, 1, 4})
        emit load1->ChangeStato(state);
    // The first 1 opens and the second finds the record open. After the 3, state 2 closes it as
    // activated, so the 4 that follows has nothing to close. The next 1 opens again and the last 4
    // closes it as forced.
    EXPECT_EQ(log.take(), (QStringList{"log 1/1 Load detached||", "log 3/2 Load activated||",
                                       "log 1/1 Load detached||", "log 3/2 Load forced||"}));
    // Only the load that reports for its address records its state.
    load1->IsMasterAllarm = 1;
    emit load1->ChangeStato(1);
    EXPECT_TRUE(log.calls.empty());

    auto* panel = load<AlarmDevice>("pctWsW");
    panel->IsMasterAllarm = 1;
    panel->start("Offline");
    // For the panel the value 1 holds back the alarm itself, not just a state record.
    EXPECT_TRUE(log.calls.empty());
    panel->IsMasterAllarm = -1;
    panel->start("Offline");
    EXPECT_EQ(log.take(), QStringList{"log 1/1 Offline||"});
}

TEST_F(AlarmRecordsTest, TheBurglarAlarmUnitsRecordsFollowItsCodes)
{
    auto* unit = load<AlarmUnit>("CentraleAILNK");
    struct Step
    {
        int code;
        QVariant param;
        const char* what;
        int marker;
        QStringList records;
    };
    // The rows are one running sequence and cannot be reordered: what a row leaves open decides
    // what the next one writes. Code 24 opens auxiliary 4, the first 34 closes it, and the second
    // 34 finds nothing open. The marker repeats the zone or auxiliary number and is 12 where there
    // is none.
    const Step steps[] = {
        {5, 3, "Intrusion", 3, {"log 1/1 Intrusion|Zone 3|"}},
        {5, 3, "Intrusion", 3, {}},                        // the zone is already in alarm
        {73, 0, "Insertion", 12, {"log 3/2 Insertion||"}}, // closes it, no record of its own
        {73, 0, "Insertion", 12, {"log 3/0 Insertion||"}}, // nothing open: one single record
        {24, 4, "ON Auxiliary", 4, {"log 1/1 ON Auxiliary|Auxiliary 4|"}},
        {34, 4, "OFF Auxiliary", 4, {"log 3/2 OFF Auxiliary|Auxiliary 4|"}},
        {34, 4, "OFF Auxiliary", 4, {}},
        {3, 0, "Battery flat", 12, {"log 1/1 Battery flat||"}},
        {3, 0, "Battery flat", 12, {}},
        {4, 0, "", 12, {"log 3/2 ||"}},
        {4, 0, "", 12, {}},
        {66, "PIPI", "Division", 12, {"log 3/0 Division||PIPI"}},
        {69, 0, "Activation", 12, {"log 3/0 Activation||"}},
        {0, 0, "", 12, {}},
        {1, 0, "", 12, {}},
        {2, 0, "No communication", 12, {}},
        {5, 13, "Intrusion", 13, {}}, // a zone the list has no entry for
        {7, 2, "Anti-panic", 2, {"log 1/1 Anti-panic|Auxiliary 2|"}},
    };
    for (const Step& st : steps) {
        unit->raise(st.code, st.param, st.what, st.marker);
        EXPECT_EQ(log.take(), st.records) << "code " << st.code;
    }
    // Closed by the first code 73. The anti-panic alarm came after both of those and is still
    // open, which the next steps rely on.
    EXPECT_TRUE(unit->ID_EVENTO_ALLARME_INT.value(3).isEmpty());
    EXPECT_TRUE(isGuid(unit->ID_EVENTO_ANTIPANIC.value(2)));
    // Ten entries, so numbers 0 to 9 have a place.
    EXPECT_EQ(unit->ID_EVENTO_ANTIPANIC.size(), 10);

    // The open and the close of one record carry the same identifier.
    unit->raise(6, 1, "Tampering", 1);
    unit->raise(73, 0, "Insertion", 12);
    ASSERT_EQ(log.calls.size(), 3u); // tamper open; the insertion closes it, then anti-panic 2
    // Unlike the plain kinds, the unit passes its identifier in the call. Calls 0 and 1 are the
    // tampering record's open and close; call 2 closes the anti-panic record under an identifier
    // of its own.
    EXPECT_EQ(log.calls[0].eventId, log.calls[1].eventId);
    EXPECT_NE(log.calls[1].eventId, log.calls[2].eventId);
    log.calls.clear();

    // Events of another gateway are not the unit's.
    emit unit->RaiseAllarm(QDateTime::currentDateTime(), "10.9.9.9", unit->PwdOpen(), -1, 5, 1,
                           "Intrusion", 1);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(AlarmRecordsTest, RecordsStillOpenAreClosedWhenTheLinkGoesDown)
{
    auto* light = load<AlarmDevice>("AttLuciW");
    auto* unit = load<AlarmUnit>("CentraleAILNK");
    light->start("Fault");
    unit->raise(5, 3, "Intrusion", 3);
    unit->raise(3, 0, "Battery flat", 12);
    // Both identifiers are copied first, because they are gone from the widgets once the link is
    // down.
    const QString lightId = light->ID_EVENTO;
    const QString zoneId = unit->ID_EVENTO_ALLARME_INT.value(3);
    log.calls.clear();

    // The unit forgets its lists when the link goes offline, perhaps before
    // the sheet hears of it: the records are closed all the same.
    unit->ID_EVENTO_ALLARME_INT.clear();
    ClassZBL* link = light->ZBLConnection();
    ASSERT_NE(link, nullptr);
    emit link->Online(false);
    // One each for the light's fault, zone 3 and the battery.
    ASSERT_EQ(log.calls.size(), 3u);
    bool lightClosed = false;
    // The order of the closings is left open, so the light's is searched for. Its widget must
    // still hold the identifier when the call is made.
    for (const auto& c : log.calls)
        lightClosed = lightClosed || (c.description == "Fault" && c.idOnWidget == lightId);
    EXPECT_TRUE(lightClosed);
    const QStringList got = log.take(true);
    // The fourth field is the event id: "0" for the light, and for zone 3 the identifier the
    // unit's list has already lost.
    const QStringList want{"closing 3/2 Fault|||0", "closing 3/2 Intrusion|Zone 3||" + zoneId};
    EXPECT_TRUE(got.contains(want[0])) << got.join("\n").toStdString();
    EXPECT_TRUE(got.contains(want[1])) << got.join("\n").toStdString();
    EXPECT_TRUE(light->ID_EVENTO.isEmpty());
    EXPECT_TRUE(unit->ID_EVENTO_BATTERIA.isEmpty());
    // Nothing is left to close.
    emit link->Online(false);
    // A record closed by the link must be forgotten, or each further offline signal would close it
    // again.
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(AlarmRecordsTest, AGatewayGoingOfflineClosesTheRecordsOfItsWidgetsOnly)
{
    auto* here = load<AlarmDevice>("AttLuciW", 1);
    auto* there = load<AlarmDevice>("AttLuciW", 2);
    here->setServerIp("192.168.1.10");
    there->setServerIp("192.168.1.20");
    here->start("Fault");
    there->start("Fault");
    log.calls.clear();
    // The signal leaves through the first widget's link but names the second one's address, and it
    // is the address that picks the records to close. The last argument is 0 for offline and 1 for
    // online.
    emit here->ZBLConnection()->UpdWSStato(0, "192.168.1.20", there->PwdOpen(), 0);
    EXPECT_EQ(log.take(), QStringList{"closing 3/2 Fault||"});
    EXPECT_FALSE(here->ID_EVENTO.isEmpty());
    EXPECT_TRUE(there->ID_EVENTO.isEmpty());
    // A gateway coming online closes nothing.
    emit here->ZBLConnection()->UpdWSStato(0, "192.168.1.10", here->PwdOpen(), 1);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(AlarmRecordsTest, TheSheetRecordsTheAlarmsOfTheRealLightingKinds)
{
    resetElementCreators(); // the program's own light actuator and shutter mover
    for (const char* array : {"AttLuciW", "MovimentaW"}) {
        SheetControl* e = s->Load(array, 1);
        auto* w = qobject_cast<LightingDevice*>(e ? e->widget() : nullptr);
        ASSERT_NE(w, nullptr) << array;
        // Start and end carry the same code 52, so the record opens and closes by the action
        // alone.
        emit w->RaiseAllarm(QDateTime::currentDateTime(), w->ServerIp(), w->PwdOpen(), -1, 52, 0,
                            "Fault");
        EXPECT_TRUE(isGuid(w->ID_EVENTO())) << array;
        emit w->RaiseAllarm(QDateTime::currentDateTime(), w->ServerIp(), w->PwdOpen(), 0, 52, 0,
                            "Fault");
        EXPECT_TRUE(w->ID_EVENTO().isEmpty());
        EXPECT_EQ(log.take(), (QStringList{"log 1/1 Fault||", "log 3/2 Fault||"})) << array;
    }
}

TEST_F(AlarmRecordsTest, TheRecordOfASheetsFirstWidgetClosesWhenTheLinkGoesDown)
{
    resetElementCreators(); // the program's own controlled load
    // The load forgets its identifier when the link goes down; as the first
    // widget of its sheet it is the first to hear of it.
    frmWork* own = sheet(2, "Loads");
    SheetControl* e = own->Load("ElettroDLNK", 1);
    ASSERT_NE(e, nullptr);
    auto* load = qobject_cast<ElettroDLNK*>(e->widget());
    ASSERT_NE(load, nullptr);
    // The state is recorded only with this value, and without an open record the link would have
    // nothing to close.
    ASSERT_TRUE(e->setMember("IsMasterAllarm", -1));
    emit load->ChangeStato(1);
    ASSERT_EQ(log.take(), QStringList{"log 1/1 Load detached||"});
    ASSERT_FALSE(load->ID_EVENTO.isEmpty());

    emit load->ZBLConnection()->Online(false);
    // The record is closed with its text although the load drops its identifier on the same
    // signal, so closing cannot depend on what the widget still holds.
    EXPECT_EQ(log.take(), QStringList{"closing 3/2 Load detached||"});
    EXPECT_TRUE(load->ID_EVENTO.isEmpty());
}

#include "AlarmRecordsTest.moc"
