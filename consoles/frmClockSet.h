#pragma once

#include "consoles/HeldRepeat.h"
#include "page/RunActions.h"
#include "skin/SkinWindow.h"
#include "widgets/clock/OpenClock.h"

#include <QDateTime>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class ConsoleHost;
class SMButton;

// The run-time window in which the operator sets the clock of a gateway:
// it shows the gateway, the date, time and time zone the clock shows (the
// computer's when it shows none), steps them with plus and minus buttons
// that repeat while held, and applies them to the clock's gateway or to
// every gateway of the plant, or applies the computer's own date, time and
// zone. Its look comes from the skin node "//synoptic/set_clock/main"; it
// can be dragged and keeps its position per project. One window serves
// every gateway clock: a click on another refills it.
class frmClockSet : public SkinWindow, public IClockSetDialog
{
    Q_OBJECT
public:
    // Object ids of the skin's controls.
    enum : int
    {
        CloseButton = 1,
        ApplyButton = 57,
        DayLabel = 123,
        MonthLabel = 124,
        YearLabel = 125,
        HourLabel = 126,
        MinuteLabel = 127,
        TitleLabel = 140,
        DateCaption = 141,
        AllSwitch = 152,
        HourCaption = 153,
        ZoneLabel = 154,
        AllCaption = 155,
        ComputerSwitch = 156,
        ComputerCaption = 157,
    };

    // setAllGateways: the plant control's setting of every gateway's clock.
    using AllGateways = std::function<void(const QDateTime& NewDate, int GMT)>;
    frmClockSet(ConsoleHost& host, AllGateways setAllGateways);
    ~frmClockSet() override;

    // IClockSetDialog
    void setMyObj(QObject* clock) override;
    void LoadData() override;
    void Show() override;
    void Own() override;
    void setOpener(const QRect& screenRect) override { m_opener = screenRect; }

    OpenClock* MyObj() const { return m_clock; }
    void ReadPos();
    void LoadSkin();
    // Saves the position and closes; emits unloaded(), the owner deletes.
    void Unload();
    bool isUnloaded() const { return m_unloaded; }

    // The press of a button by its array index, the repeat tick and the
    // release, as the buttons' mouse events run them.
    void buttonDown(int index);
    void tmrRepeat_Timer();
    void buttonUp();
    // The click of a button by its object id.
    void buttonClick(int objectId);
    QTimer& tmrRepeat() { return m_repeat.timer(); }

    // The date and time the labels give, with the zone; none when the date
    // does not exist or a value lies outside its range.
    struct Entered
    {
        QDateTime dateTime;
        int gmt = 0;
    };
    std::optional<Entered> ReadDataOra() const;

    // The caption of a time-zone offset ("GMT", "GMT+1", "GMT-5").
    static QString gmtText(int offset);
    // One step of a value inside its range, wrapping at either end.
    static int stepValue(int value, bool plus, int low, int high);

    // The controls, for the tests.
    QWidget* control(int objectId) const;
    QString caption(int objectId) const;
    int zone() const { return m_gmt; }

signals:
    void unloaded();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Without a place of its own it opens beside the clock clicked; it is
    // kept on the screen.
    void showEvent(QShowEvent* e) override;

private:
    void hookControls();
    // The step of a plus or minus button by its array index; nothing for
    // another button.
    void step(int index);
    void setCaption(int objectId, const QString& text);
    void ShowGMT(int offset);
    bool switchOn(int objectId) const;
    void apply();

    ConsoleHost& m_host;
    AllGateways m_setAll;
    QPointer<OpenClock> m_clock;
    HeldRepeat m_repeat;
    int m_gmt = 0;
    bool m_dragging = false;
    QPoint m_dragLast;
    QRect m_opener;
    bool m_moving = false;
    bool m_unloaded = false;
};
