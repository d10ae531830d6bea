// The contact interface and the burglar-alarm unit on a sheet: their alarm
// events reach the sheet's event records.
#include "tests/page/PageTestEnv.h"

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/Connector.h"
#include "page/AlarmRecords.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "widgets/devices/CentraleAILNK.h"
#include "widgets/devices/PPTSTAT.h"

#include <memory>

namespace {

constexpr const char* kHost = "10.1.1.7";

// Keeps each logged event as one line of text, so that a test compares a whole sequence, order
// included, in a single check. Closings carry a word of their own in front and cannot be mistaken
// for ordinary events.
class Records : public IEventLog
{
public:
    bool LogObjEvent(const QDateTime&, const QObject*, const QString&, int Level, int Action,
                     const QString& Description, const QString&, const QString& Address,
                     const QString&) override
    {
        // Level 1, action 1, "Intrusion" and "Zone 3" give "1/1 Intrusion|Zone 3". The last two go
        // in through one arg() call, so a percent sign in the description is not taken for a place
        // marker.
        lines << QStringLiteral("%1/%2 %3|%4").arg(Level).arg(Action).arg(Description, Address);
        return true;
    }
    bool LogObjEventClosing(const QDateTime&, const QObject*, int Level, const QString& Description,
                            const QString&, const QString& Address) override
    {
        lines << QStringLiteral("closing %1 %2|%3").arg(Level).arg(Description, Address);
        return true;
    }
    // Swapping empties the stored list, so each check sees just the events since the previous
    // call.
    QStringList take()
    {
        QStringList out;
        out.swap(lines);
        return out;
    }
    QStringList lines;
};

} // namespace

class DevicesOnSheet : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // The log is handed over by address and belongs to the fixture, so TearDown has to take it
        // out before the fixture is destroyed.
        setEventLog(&records);
        holder = std::make_unique<Connector>();
        sheet = newSheet(1, "S");
    }
    void TearDown() override
    {
        setEventLog(nullptr);
        holder.reset();
        PageTest::TearDown();
    }
    // Gives null when the sheet loads no element or the element's widget is of another class,
    // hence the assertions in the tests.
    template <class W> W* load(const char* array)
    {
        SheetControl* e = sheet->Load(QString::fromLatin1(array), 1);
        auto* w = e ? qobject_cast<W*>(e->widget()) : nullptr;
        if (w) {
            w->setServerIp(kHost);
            // With -1 the widget reports alarms; with 0 or 1 a contact shows its state but raises
            // none.
            w->IsMasterAllarm = -1;
        }
        return w;
    }
    void receive(const QString& text)
    {
        emit holder->get()->RXOpenCmd("MON", kHost, "20000", QString(), text, QString());
    }

    Records records;
    std::unique_ptr<Connector> holder;
    frmWork* sheet = nullptr;
};

TEST_F(DevicesOnSheet, AContactAlarmOpensAndClosesItsRecord)
{
    auto* contact = load<PPTSTAT>("PPTSTATW");
    ASSERT_NE(contact, nullptr);
    contact->setNumContact(4);
    contact->setAllarmON(true);
    // A marked frame received offline would change the state without raising an alarm.
    emit holder->get()->Online(true);
    // Contact 4 is written 34 in the frame, and #1 marks it as an alarm.
    receive("*25*31#1*34##");
    EXPECT_EQ(records.take(), QStringList({"1/1 ON|"}));
    EXPECT_EQ(contact->ID_EVENTO().size(), 38);
    receive("*25*32#1*34##");
    EXPECT_EQ(records.take(), QStringList({"3/2 OFF|"}));
    EXPECT_TRUE(contact->ID_EVENTO().isEmpty());
}

TEST_F(DevicesOnSheet, TheUnitsEventsFollowItsIdentifiers)
{
    auto* unit = load<CentraleAILNK>("CentraleAILNK");
    ASSERT_NE(unit, nullptr);
    emit holder->get()->Online(false);
    emit holder->get()->Online(true);
    // Drops whatever the link going down and up has logged, so that the next check holds the
    // events of the frames alone.
    records.take();
    receive("*5*4##*5*15*#3##");
    EXPECT_EQ(records.take(), QStringList({"1/1 Battery flat|", "1/1 Intrusion|Zone 3"}));
    EXPECT_FALSE(unit->ID_EVENTO_BATTERIA.isEmpty());
    EXPECT_FALSE(unit->ID_EVENTO_ALLARME_INT.value(3).isEmpty());
    receive("*5*5##*5*1##*5*8##");
    EXPECT_EQ(records.take(), QStringList({"3/2 |", "3/0 Activation|", "3/2 Insertion|"}));
    EXPECT_TRUE(unit->ID_EVENTO_BATTERIA.isEmpty());
    // value() gives an empty string for an absent key too, so this holds whether the entry is
    // cleared or removed.
    EXPECT_TRUE(unit->ID_EVENTO_ALLARME_INT.value(3).isEmpty());
}
