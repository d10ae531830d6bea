// The event log: log server, viewer, discovery table and the hand-over of
// widget events.
#include "app/Texts.h"
#include "buslink/Evantor.h"
#include "buslink/EventLogDb.h"
#include "buslink/Pelidisc.h"
#include "buslink/Recolta.h"
#include "buslink/RunMode.h"
#include "tests/buslink/BusFixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Action 1 opens an alarm, 2 closes it and 0 is a single record. The level is 1 for an opening and
// 3 otherwise. Opening and closing belong together through the same id.
EventRecord record(const QString& id, int action, const QString& text = "Intrusion")
{
    EventRecord r;
    r.When = QDateTime::currentDateTime();
    r.Level = action == 1 ? 1 : 3;
    r.Action = action;
    r.EventId = id;
    r.Description = text;
    return r;
}

// A widget as the event hand-over reads it, by member name.
class FakeWidget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ServerIP MEMBER ServerIP)
    Q_PROPERTY(QString PwdOpen MEMBER PwdOpen)
    Q_PROPERTY(QString ID_EVENTO MEMBER ID_EVENTO)
    Q_PROPERTY(QString Etichetta MEMBER Etichetta)
    Q_PROPERTY(int Configuratore_A MEMBER A)
    Q_PROPERTY(int Configuratore_PL MEMBER PL)
public:
    // Server and password match the gateway that the tests register with PutServerPWD; changing
    // either makes the widget point to a gateway that does not exist.
    QString ServerIP = "10.0.0.1", PwdOpen = "1", ID_EVENTO = "{W1}", Etichetta = "Hall lamp";
    // Exposed under the Configuratore_ names above. The values 1 and 2 come back in the log as the
    // object address 12.
    int A = 1, PL = 2;
};

} // namespace

TEST_F(BusFixture, LogServerKeepsAlarmsAndCountsThem)
{
    Recolta log;
    ASSERT_TRUE(log.Init("{P1}", "Home", "ENG", EventLogDb::path()));
    // Set up before the first write so that no change is missed. Each signal carries a direction,
    // 1 for up and 2 for down, and the new number of active alarms.
    QSignalSpy changes(&log, &Recolta::ChangeNumAllarm);
    // A preset that no count can have, so that a 0 written by the call differs from a variable
    // left untouched.
    int n = -1;
    log.GetActiveAlarms(n);
    EXPECT_EQ(n, 0);

    EXPECT_TRUE(log.WriteEvent(record("{A}", 1)));
    EXPECT_TRUE(log.WriteEvent(record("{B}", 1, "It's \"quoted\"; DROP TABLE Events; --")));
    EXPECT_TRUE(log.WriteEvent(record("{A}", 1))); // the same alarm again: not a new one
    EXPECT_TRUE(log.WriteEvent(record("{C}", 0, "Insertion"))); // a single record
    log.GetActiveAlarms(n);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(log.WriteEvent(record("{A}", 2)));
    EXPECT_TRUE(log.WriteEvent(record("{A}", 2))); // closed already
    log.GetActiveAlarms(n);
    EXPECT_EQ(n, 1);
    // Six writes give three changes. Opening {A} and {B} counts up to 2 and closing {A} goes down
    // to 1; the repeated opening, the single record and the repeated closing emit nothing.
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes[0], (QVariantList{1, 1}));
    EXPECT_EQ(changes[1], (QVariantList{1, 2}));
    EXPECT_EQ(changes[2], (QVariantList{2, 1}));
    int pending = -1;
    log.GetPendingAlarms(pending);
    // Closing is not acknowledging: {A} is closed but still pending, together with {B}. The second
    // opening of {A} did not add a third.
    EXPECT_EQ(pending, 2);

    // Another project's alarms are not this project's.
    Recolta other;
    // Same database file, different project id: the count is kept apart by project, not by file.
    ASSERT_TRUE(other.Init("{P2}", "Office", "ENG", EventLogDb::path()));
    n = -1;
    other.GetActiveAlarms(n);
    EXPECT_EQ(n, 0);

    // Texts are stored as they came.
    {
        // The inner block makes the query and the database handle go away before removeDatabase(),
        // which Qt requires for a connection that is no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(EventLogDb::path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(
            "SELECT COUNT(*), MAX(ProjectName) FROM Events WHERE Description LIKE 'It''s%'"));
        ASSERT_TRUE(q.next());
        // One row whose text begins with the apostrophe word shows that the quotes and the SQL
        // inside the description were stored as data, and that the table is still there.
        EXPECT_EQ(q.value(0).toInt(), 1);
        EXPECT_EQ(q.value(1).toString(), "Home");
    }
    QSqlDatabase::removeDatabase("check");

    // A closed server cannot answer: the caller's preset stays.
    log.Close();
    n = -1;
    log.GetActiveAlarms(n);
    EXPECT_EQ(n, -1);
    EXPECT_FALSE(log.WriteEvent(record("{D}", 1)));
}

TEST_F(BusFixture, EventDatabaseOfAnOlderLayoutIsUpgraded)
{
    const QString file = EventLogDb::path();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The first schema: events only, without the alarm table.
        ASSERT_TRUE(q.exec("CREATE TABLE Events (Id INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " EventTime TEXT NOT NULL, ProjectId TEXT, ProjectName TEXT, Source TEXT,"
                           " Level INTEGER, Action INTEGER, Description TEXT, EventId TEXT,"
                           " Address TEXT, Detail TEXT, GatewayLabel TEXT, GatewayHost TEXT,"
                           " GatewayPort INTEGER, Model TEXT, Firmware TEXT, ObjectAddress TEXT,"
                           " ObjectNumber INTEGER, ObjectText TEXT, Layer INTEGER,"
                           " Acknowledged INTEGER NOT NULL DEFAULT 0)"));
        ASSERT_TRUE(q.exec("INSERT INTO Events (EventTime, EventId) VALUES ('2020-01-01T00:00:00', '{OLD}')"));
        // user_version is an integer that SQLite keeps in the file for the application's own use;
        // here it marks the file as layout 1.
        ASSERT_TRUE(q.exec("PRAGMA user_version = 1"));
    }
    QSqlDatabase::removeDatabase("old");
    Recolta log;
    QString error;
    ASSERT_TRUE(log.Init("{P1}", "Home", "ENG", file, &error)) << error.toStdString();
    // The table above has neither an alarm table beside it nor an ObjectLabel column, which a log
    // created today does have, so this write relies on what Init() added.
    EXPECT_TRUE(log.WriteEvent(record("{A}", 1)));
    int n = -1;
    log.GetActiveAlarms(n);
    // Only the new alarm counts; the record carried over from the old layout opens none.
    EXPECT_EQ(n, 1);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
    db.setDatabaseName(file);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM Events WHERE EventId = '{OLD}'") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 1); // the old record survives the upgrade
}

TEST_F(BusFixture, ViewerListsAlarmsAndAcknowledges)
{
    Recolta log;
    ASSERT_TRUE(log.Init("{P1}", "Home", "ENG", EventLogDb::path()));
    log.WriteEvent(record("{A}", 1, "Intrusion"));
    log.WriteEvent(record("{B}", 1, "Tampering"));
    log.WriteEvent(record("{B}", 2, "Tampering"));

    Evantor viewer;
    ASSERT_TRUE(viewer.Init("{P1}", 0, "ENG", EventLogDb::path()));
    QSignalSpy silenced(&viewer, &Evantor::ACTStopAllarm);
    QSignalSpy counts(&viewer, &Evantor::ACTChangeNumAllarm);
    EXPECT_TRUE(viewer.ShowAlarms(1));
    EXPECT_TRUE(viewer.isVisible());
    // The closed alarm {B} is still listed, so there are two rows but only one active alarm.
    EXPECT_EQ(viewer.table()->rowCount(), 2);
    EXPECT_EQ(viewer.activeAlarms(), 1);

    // Either row will do: both alarms are unacknowledged, so the pending count drops from 2 to 1
    // whatever the sort order.
    viewer.table()->selectRow(0);
    viewer.AcknowledgeSelected();
    int pending = -1;
    log.GetPendingAlarms(pending);
    EXPECT_EQ(pending, 1);

    log.WriteEvent(record("{C}", 1, "Anti-panic"));
    viewer.Refresh();
    // Exactly one signal since the spy was set up: neither showing the list nor acknowledging
    // changes the active count. The new alarm {C} raises it from 1 to 2, hence the pair 1, 2.
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts[0], (QVariantList{1, 2}));
    // The button is found by its caption from the text table, so the test does not depend on where
    // the viewer places it.
    for (QPushButton* b : viewer.findChildren<QPushButton*>())
        if (b->text() == GetResString(1998))
            b->click();
    EXPECT_EQ(silenced.size(), 1);
}

// The operator picks an alarm in the list, the list refreshes itself as it
// does every two seconds, and the operator presses Acknowledge: the alarm is
// acknowledged and its row shows it.
TEST_F(BusFixture, AcknowledgeActsOnTheRowTheOperatorPickedAndTheRowShowsIt)
{
    Recolta log;
    ASSERT_TRUE(log.Init("{P1}", "Home", "ENG", EventLogDb::path()));
    log.WriteEvent(record("{A}", 1, "Intrusion"));
    log.WriteEvent(record("{B}", 1, "Tampering"));
    Evantor viewer;
    ASSERT_TRUE(viewer.Init("{P1}", 0, "ENG", EventLogDb::path()));
    ASSERT_TRUE(viewer.ShowAlarms(1));
    // The clicks and the picture comparison below need a window that is really on screen with its
    // rows laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTableWidget* t = viewer.table();
    ASSERT_EQ(t->rowCount(), 2);
    // Rows are looked up by the description in column 2 each time, because a refresh may fill the
    // table anew. The result is -1 if no row has that text.
    auto rowOf = [t](const char* description) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 2)->text() == QLatin1String(description))
                return r;
        return -1;
    };
    // Grabs the pixels of the whole row by joining the rectangles of its cells, so the test checks
    // what the operator sees and not a stored flag.
    auto picture = [t](int row) {
        QRect r;
        for (int c = 0; c < t->columnCount(); ++c)
            r |= t->visualItemRect(t->item(row, c));
        return t->viewport()->grab(r).toImage();
    };
    // Taken before the click, while the row is neither selected nor acknowledged.
    const QImage pendingLooks = picture(rowOf("Intrusion"));
    // A real click on the viewport, where item views receive the mouse, so the selection comes
    // about as it does for an operator and then has to survive the refresh.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                      t->visualItemRect(t->item(rowOf("Intrusion"), 2)).center());
    viewer.Refresh(); // the list's own refresh
    for (QPushButton* b : viewer.findChildren<QPushButton*>())
        if (b->text() == GetResString(1999))
            QTest::mouseClick(b, Qt::LeftButton);
    int pending = -1;
    log.GetPendingAlarms(pending);
    EXPECT_EQ(pending, 1) << "one of the two acknowledged";
    // Without this the selection highlight alone would make the two pictures differ.
    t->clearSelection();
    EXPECT_NE(picture(rowOf("Intrusion")), pendingLooks) << "the acknowledged row";
}

// Works on the global state without a fixture, so it resets that state itself before and after.
TEST(AlarmCount, HandlerRule)
{
    AppState::reset();
    struct Case
    {
        int direction, num;
        // Expected flag: -1 while any alarm is active, 0 once the count reaches 0.
        int active;
        bool silenced;
    } cases[] = {{1, 1, -1, false}, {2, 3, -1, false}, {2, 0, 0, true}, {1, 2, -1, false}};
    // State carries over from case to case, so their order matters. A new alarm ends the silence
    // set here, a count of 0 sets it again in the third case, and the last case ends it once more.
    gl().glAlarmSilenced = true;
    for (const Case& c : cases) {
        AlarmCountChanged(c.direction, c.num);
        EXPECT_EQ(gl().glAlarmActive, c.active);
        EXPECT_EQ(gl().glAlarmSilenced, c.silenced);
    }
    AppState::reset();
}

TEST_F(BusFixture, DiscoveryTable)
{
    // Space, tab and equals sign all separate the two fields, and text after # or ; is ignored.
    // Lines with an invalid address or a key that is not a number are skipped.
    const QString file = writeFile("discovery.txt", "# system address, IP\n"
                                                    "7 10.0.0.7\n"
                                                    "8=10.0.0.8 ; comment\n"
                                                    "9\t999.1.1.1\n"
                                                    "x 10.0.0.10\n"
                                                    "7 10.0.0.70\n"
                                                    "garbage line with words\n");
    PelidiscTable d(file);
    EXPECT_TRUE(d.Refresh());
    EXPECT_EQ(d.GetIPFromSysAddress("7"), "10.0.0.7"); // the first line wins
    EXPECT_EQ(d.GetIPFromSysAddress("8"), "10.0.0.8");
    EXPECT_EQ(d.GetIPFromSysAddress("9"), "0.0.0.0");
    EXPECT_EQ(d.GetIPFromSysAddress("abc"), "0.0.0.0");
    EXPECT_EQ(d.size(), 2);
    // Only the beginning of a huge file is read.
    QByteArray big;
    for (int i = 0; big.size() < 4 * PelidiscTable::MaxBytes; ++i)
        big += QByteArray::number(i) + " 10.1." + QByteArray::number(i / 250 % 250) + '.' +
               QByteArray::number(i % 250) + '\n';
    writeFile("discovery.txt", big);
    d.Refresh();
    // Loose bounds, since the number of entries depends on how many lines fit into the part that
    // is read.
    EXPECT_GT(d.size(), 1000);
    EXPECT_LT(d.size(), 8000);
    d.Stop();
    // Key 1 was among the first lines read, so the miss comes from Stop() and not from the size
    // limit.
    EXPECT_EQ(d.GetIPFromSysAddress("1"), "0.0.0.0");
    PelidiscTable missing(path("none.txt"));
    EXPECT_FALSE(missing.Refresh());
    EXPECT_EQ(missing.GetIPFromSysAddress("7"), "0.0.0.0");
}

TEST_F(BusFixture, WidgetEventsReachTheLogOnlyWhileMonitoredAndOnline)
{
    ASSERT_TRUE(plant->PutServerPWD("10.0.0.1", "20000", "1", "Ground floor", {}, {}, 0, 0));
    FakeWidget widget;
    const QDateTime now = QDateTime::currentDateTime();
    // Captures the widget by reference, so the later change of ServerIP takes effect in the next
    // call. The conditions are then met one at a time, and each refusal is down to the next one
    // still open.
    auto hand = [&] { return LogObjEvent(now, &widget, "", 1, 1, "Fault", "0", "", ""); };

    EXPECT_FALSE(hand()); // not monitoring
    ASSERT_TRUE(zbl->StartBusService());
    gl().glRunMode = true;
    EXPECT_FALSE(hand()); // no log server
    gl().glMyLog = std::make_shared<Recolta>();
    ASSERT_TRUE(gl().glMyLog->Init("{P1}", "Home", "ENG", EventLogDb::path()));
    EXPECT_FALSE(hand()); // gateway offline
    // The last condition: with the link up, the same call that was just refused goes through.
    fakes->find("10.0.0.1", "1")->setLink(1);
    EXPECT_TRUE(hand());
    widget.ServerIP = "10.0.0.2";
    EXPECT_FALSE(hand()); // no such gateway

    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(EventLogDb::path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(
            "SELECT EventId, GatewayLabel, GatewayHost, ObjectAddress, ObjectLabel FROM Events"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "{W1}"); // the widget's own identifier, not the argument
        EXPECT_EQ(q.value(1).toString(), "Ground floor");
        EXPECT_EQ(q.value(2).toString(), "10.0.0.1");
        EXPECT_EQ(q.value(3).toString(), "12");
        EXPECT_EQ(q.value(4).toString(), "Hall lamp");
        // One row only: the refused calls left nothing behind, not even a partial record.
        EXPECT_FALSE(q.next());
    }
    QSqlDatabase::removeDatabase("check");
}

TEST_F(BusFixture, TheCloseOfARecordLeftOpenIsWrittenAfterTheLinkWentDown)
{
    ASSERT_TRUE(plant->PutServerPWD("10.0.0.1", "20000", "1", "Ground floor", {}, {}, 0, 0));
    FakeWidget widget;
    const QDateTime now = QDateTime::currentDateTime();
    // Takes a level but no action, unlike LogObjEvent(), because a closing can only be action 2.
    auto close = [&] { return LogObjEventClosing(now, &widget, "", 3, "Fault", "0", "", ""); };

    EXPECT_FALSE(close()); // no log server
    gl().glMyLog = std::make_shared<Recolta>();
    ASSERT_TRUE(gl().glMyLog->Init("{P1}", "Home", "ENG", EventLogDb::path()));
    // Not monitoring any more and the gateway offline: still written.
    EXPECT_FALSE(LogObjEvent(now, &widget, "", 3, 2, "Fault", "0", "", ""));
    // Succeeds where the ordinary hand-over just failed: a log server and a known gateway are
    // enough. Otherwise an alarm opened before the link was lost would stay active in the log.
    EXPECT_TRUE(close());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(EventLogDb::path());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT EventId, Action, Level, GatewayHost FROM Events"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "{W1}");
        // The action comes from the closing function itself, while the level 3 is the one passed
        // in.
        EXPECT_EQ(q.value(1).toInt(), 2);
        EXPECT_EQ(q.value(2).toInt(), 3);
        // The host is filled in although the link was never up in this test, so it does not depend
        // on the gateway being online.
        EXPECT_EQ(q.value(3).toString(), "10.0.0.1");
        EXPECT_FALSE(q.next());
    }
    QSqlDatabase::removeDatabase("check");
}

#include "EventLogTest.moc"
