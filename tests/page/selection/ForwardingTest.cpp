// The design-time forwarding of element events: every kind hands its own
// pointer events to the sheet's press, move and release and its clicks to
// the property window, in design mode only.

#include "app/AppState.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/SMButton.h"
#include "tests/page/selection/SelectionTestEnv.h"
#include "widgets/lighting/ComandoZBL30.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

const QStringList kDowns = {"MouseDown", "AttMouseDown", "CmdDownMouseDown", "CmdUpMouseDown", "SlideMouseDown"};
const QStringList kMoves = {"MouseMove", "AttMouseMove", "CmdDownMouseMove", "CmdUpMouseMove", "SlideMouseMove"};
const QStringList kUps = {"MouseUp", "AttMouseUP", "CmdDownMouseUP", "CmdUpMouseUP", "SlideMouseUP"};
const QStringList kClicks = {"Click", "ClickUp", "ClickDown", "DblClick"};

} // namespace

TEST_F(SelectionTest, EveryKindForwardsItsOwnEventsAndNoOthers)
{
    struct Kind
    {
        const char* array;
        QStringList down, move, up, clicks;
    };
    const QStringList dev[] = {{"MouseDown"}, {"MouseMove"}, {"MouseUp"}, {"Click"}};
    const QStringList att[] = {{"AttMouseDown"}, {"AttMouseMove"}, {"AttMouseUP"}, {"Click"}};
    const Kind kinds[] = {
        {"AttLuciW", att[0], att[1], att[2], att[3]},
        {"MovimentaW", att[0], att[1], att[2], att[3]},
        {"ComandoW",
         {"CmdDownMouseDown", "CmdUpMouseDown", "SlideMouseDown"},
         {"CmdDownMouseMove", "CmdUpMouseMove", "SlideMouseMove"},
         {"CmdDownMouseUP", "CmdUpMouseUP", "SlideMouseUP"},
         {"ClickUp", "ClickDown", "DblClick"}},
        {"SendOpenW", dev[0], dev[1], dev[2], {"ClickUp", "ClickDown"}},
        {"AmpliW", dev[0], dev[1], dev[2], dev[3]},
        {"PPTSTATW", dev[0], dev[1], dev[2], dev[3]},
        {"CentraleAILNK", dev[0], dev[1], dev[2], dev[3]},
        {"ElettroDLNK", dev[0], dev[1], dev[2], dev[3]},
        {"pctCameraW", dev[0], dev[1], dev[2], dev[3]},
        {"pctWsW", dev[0], dev[1], dev[2], dev[3]},
        {"CentraleTW", dev[0], dev[1], dev[2], dev[3]},
        {"SondaW", dev[0], dev[1], dev[2], dev[3]},
        {"SorgenteW", dev[0], dev[1], dev[2], dev[3]},
        {"OpenClockW", dev[0], dev[1], dev[2], dev[3]},
        {"LuxmetroW", dev[0], dev[1], dev[2], dev[3]},
        {"imageW", dev[0], dev[1], dev[2], dev[3]},
        {"LabelW", dev[0], dev[1], dev[2], dev[3]},
        {"ShapeW", dev[0], dev[1], dev[2], dev[3]},
    };

    for (const Kind& k : kinds) {
        WidgetControl* w = place(k.array, 1, QRect(1500, 1500, 900, 900));
        ASSERT_NE(w, nullptr) << k.array;
        QWidget* widget = w->widget();
        // A real widget may raise one of its events from another (the
        // lighting widgets raise AttMouseMove on MouseMove): only the
        // stand-ins tell which of their events the sheet ignores.
        const bool standIn = qobject_cast<SignalWidget*>(widget) != nullptr;
        auto tried = [&](const QStringList& forwarded, const QString& name) {
            return standIn || forwarded.contains(name);
        };
        auto fresh = [&] {
            s->SelectCtrlMulti(nullptr, false);
            gl().glCurrentCtrl = nullptr;
            w->setTag(QString());
            gl().glModified = false;
        };
        for (const QString& name : kDowns) {
            fresh();
            if (!tried(k.down, name) || !RaiseSignal(widget, name, 1, 0, 30, 30))
                continue;
            const bool forwarded = k.down.contains(name);
            EXPECT_EQ(gl().glCurrentCtrl == w, forwarded) << k.array << " " << name.toStdString();
            EXPECT_EQ(w->Tag() == "MOVE", forwarded) << k.array << " " << name.toStdString();
        }
        for (const QString& name : kMoves) {
            fresh();
            s->ControlDOWN(w, 1, 0, 0, 0);
            gl().glModified = false;
            if (!tried(k.move, name) || !RaiseSignal(widget, name, 1, 0, 300, 0))
                continue;
            // Only a drag the sheet saw marks the project modified.
            EXPECT_EQ(gl().glModified, k.move.contains(name)) << k.array << " " << name.toStdString();
        }
        for (const QString& name : kUps) {
            fresh();
            s->ControlDOWN(w, 1, 0, 0, 0);
            gl().glMoveInProgress = true;
            if (!tried(k.up, name) || !RaiseSignal(widget, name, 1, 0, 0, 0))
                continue;
            const bool forwarded = k.up.contains(name);
            EXPECT_EQ(w->Tag() == "", forwarded) << k.array << " " << name.toStdString();
            EXPECT_EQ(gl().glMoveInProgress, !forwarded) << k.array << " " << name.toStdString();
        }
        for (const QString& name : kClicks) {
            const int before = sh.propertyBand;
            if (!tried(k.clicks, name) || !RaiseSignal(widget, name))
                continue;
            EXPECT_EQ(sh.propertyBand - before, k.clicks.contains(name) ? 1 : 0)
                << k.array << " " << name.toStdString();
        }

        // In run mode nothing reaches the sheet; while monitoring is only
        // suspended the editing goes on but a click shows no properties.
        fresh();
        gl().glRunMode = true;
        RaiseSignal(widget, k.down.first(), 1, 0, 30, 30);
        RaiseSignal(widget, k.clicks.first());
        EXPECT_EQ(gl().glCurrentCtrl, nullptr) << k.array;
        gl().glRunMode = false;
        gl().glBackToDesign = false;
        const int before = sh.propertyBand;
        RaiseSignal(widget, k.down.first(), 1, 0, 30, 30);
        RaiseSignal(widget, k.up.first(), 1, 0, 30, 30);
        RaiseSignal(widget, k.clicks.first());
        EXPECT_EQ(gl().glCurrentCtrl, w) << k.array;
        EXPECT_EQ(sh.propertyBand, before) << k.array;
        gl().glBackToDesign = true;
        s->Unload(w);
    }
}

TEST_F(SelectionTest, TheCommandButtonsHalvesAndTheActuatorDragAlike)
{
    WidgetControl* cmd = place("ComandoW", 1, QRect(1500, 1500, 1050, 675));
    auto* button = qobject_cast<ComandoZBL30*>(cmd->widget());
    ASSERT_NE(button, nullptr);
    button->setConfiguratore_M(9); // a command with both halves

    // Each half: a press selects the button, a drag moves it two steps.
    for (SMButton* half : {button->cmdDown(), button->cmdUp()}) {
        ASSERT_TRUE(half->isVisible());
        const QPoint inHalf = half->mapTo(s->pctWork, QPoint(5, 5));
        const QPoint start = cmd->geometry().topLeft();
        press(inHalf);
        EXPECT_EQ(gl().glCurrentCtrl, cmd);
        move(inHalf + QPoint(10, 0));
        release(inHalf + QPoint(10, 0));
        EXPECT_EQ(cmd->geometry().topLeft(), start + QPoint(150, 0));
    }
    // The slider's events go the same way.
    cmd->setGeometry(QRect(1500, 1500, 1050, 675));
    s->SelectCtrlMulti(nullptr, false);
    cmd->setTag("");
    RaiseSignal(button, "SlideMouseDown", 1, 0, 30, 30);
    RaiseSignal(button, "SlideMouseMove", 1, 0, 330, 30);
    RaiseSignal(button, "SlideMouseUP", 1, 0, 330, 30);
    EXPECT_EQ(cmd->geometry().topLeft(), QPoint(1800, 1500));

    // A click on a half shows the property window; after every release the
    // work area has the keyboard and no group move is armed.
    const int before = sh.propertyBand;
    click(button->cmdDown()->mapTo(s->pctWork, QPoint(5, 5)));
    EXPECT_EQ(sh.propertyBand, before + 1);
    EXPECT_FALSE(gl().glMoveInProgress);

    // The light actuator, by its own events.
    WidgetControl* att = place("AttLuciW", 1, QRect(4500, 1500, 600, 600));
    ASSERT_TRUE(att->widget()->isVisible());
    const QPoint in = att->widget()->mapTo(s->pctWork, QPoint(11, 11));
    const QRect start = att->geometry();
    drag(in, in + QPoint(5, 5));
    EXPECT_EQ(gl().glCurrentCtrl, att);
    EXPECT_EQ(att->geometry(), start.translated(75, 75));
    const int clicks = sh.propertyBand;
    click(in + QPoint(5, 5));
    EXPECT_EQ(sh.propertyBand, clicks + 1);

    // In run mode a move over an actuator that cannot be commanded shows
    // the no-drop pointer; over one that can, the pointer stays.
    gl().glRunMode = true;
    att->setMember("Azionabile", true);
    att->setMember("MousePointer", 0);
    move(in + QPoint(6, 6));
    QVariant pointer;
    att->getMember("MousePointer", pointer);
    EXPECT_EQ(pointer.toInt(), 0);
    att->setMember("Azionabile", false);
    move(in + QPoint(7, 7));
    att->getMember("MousePointer", pointer);
    EXPECT_EQ(pointer.toInt(), 12);
    gl().glRunMode = false;
}

TEST_F(SelectionTest, TheCornerFillerShowsThePointerAgain)
{
    gl().glCursorHidden = true;
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s->cmdHole, &e);
    EXPECT_FALSE(gl().glCursorHidden);
}

TEST_F(SelectionTest, ASheetBeingDestroyedNoLongerAnswersItsChildrensEvents)
{
    // The children of a sheet go after the sheet's own destructor: the events
    // their going sends (and any other) must no longer reach the selection,
    // which would read a sheet that is no longer one.
    frmWork* closing = newSheet(2, "Sheet2");
    host.active = s;
    QPushButton* hole = closing->cmdHole;
    bool reached = false;
    QObject::connect(closing, &QObject::destroyed, [&] {
        gl().glCursorHidden = true;
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(hole, &e);
        reached = !gl().glCursorHidden;
        gl().glCursorHidden = false;
    });
    delete closing;
    EXPECT_FALSE(reached);
}
