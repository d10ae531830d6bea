#pragma once

#include "widgets/clock/ClockKeeping.h"
#include "widgets/common/DeviceWidget.h"
#include "widgets/common/WidgetClock.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QTime>
#include <functional>

class QLabel;
class QTimer;

// The clock on a sheet: a time above a date. A gateway clock (WhichData 1)
// shows its gateway's clock: in run mode, while it polls (Attivo), it asks
// the gateway for its time and date, shows the replies and advances the
// shown time itself between readings, asking again after ten minutes; it
// can also set the gateway's clock. Any other WhichData shows the
// computer's clock once a second in run mode. In design mode, and whenever
// there is nothing to show, it shows placeholders.
class OpenClock : public DeviceWidget
{
    Q_OBJECT
    Q_PROPERTY(int WhichData READ WhichData WRITE setWhichData)
    Q_PROPERTY(int FormatDate READ FormatDate WRITE setFormatDate)
    Q_PROPERTY(int FormatTime READ FormatTime WRITE setFormatTime)
    Q_PROPERTY(int PortIp READ PortIp WRITE setPortIp)
    Q_PROPERTY(bool Attivo READ Attivo WRITE setAttivo)
    Q_PROPERTY(QDate GetDate READ GetDate)
    Q_PROPERTY(QTime GetTime READ GetTime)
    Q_PROPERTY(int GetGMT READ GetGMT)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    // The kind's own stored flag; it never disables the clock.
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledFlag)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ Font WRITE setClockFont)

public:
    explicit OpenClock(QWidget* parent = nullptr);

    int WhichData() const { return m_whichData; }
    void setWhichData(int v);
    // Changing a format while not online shows the placeholders.
    int FormatDate() const { return m_formatDate; }
    void setFormatDate(int v);
    int FormatTime() const { return m_formatTime; }
    void setFormatTime(int v);
    int PortIp() const { return m_portIp; }
    void setPortIp(int v);
    bool Attivo() const { return m_attivo; }
    void setAttivo(bool v);
    // What is shown: the date, the time and its time zone in hours (a null
    // date or time: nothing).
    QDate GetDate() const { return m_getDate; }
    QTime GetTime() const { return m_getTime; }
    int GetGMT() const { return m_getGMT; }

    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 v);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int v);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int v);
    bool Enabled() const { return m_enabledFlag; }
    void setEnabledFlag(bool v);
    // The time label's colour; set on both labels.
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 v);
    QFont Font() const;
    void setClockFont(const QFont& f);
    // Also the tooltips of both labels.
    void setTagString(const QString& value) override;

    QString gatewayPort() const override { return QString::number(m_portIp); }

    // Sends the date and time (and the time zone in hours) to the clock's
    // gateway while online; the result is always false.
    Q_INVOKABLE bool SetDateTime(const QDateTime& NewDate, int GMT);
    Q_INVOKABLE void Refresh() {}

    // The tick of the clock's timer.
    void tmrRefresh_Timer();
    QTimer* refreshTimer() const { return m_tmrRefresh; }
    QLabel* timeLabel() const { return m_lblOra; }
    QLabel* dateLabel() const { return m_lblData; }
    // The gateway state: 0 reset by Online, 1 reported on line, 3 lost.
    int gatewayState() const { return m_keeper.gatewayState(); }

    // The clock the widget reads (local date-time and a millisecond tick
    // counter); the system's unless a test sets its own.
    using Clock = WidgetClock;
    void setClock(Clock c);

    // The texts when there is nothing to show.
    static QString datePlaceholder() { return QStringLiteral("--/--/----"); }
    static QString timePlaceholder() { return QStringLiteral("--,--,--"); }
    // The date and time as the format codes show them; empty for a code
    // that leaves the label alone.
    static QString dateText(const QDate& d, int FormatDate);
    static QString timeText(const QTime& t, int FormatTime);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

protected:
    void onOnline(bool Status) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A double click on the clock raises nothing.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Every text of the clock's gateway: only its first frame counts, even
    // when that is an acknowledgement.
    void receiveHostText(const HostText& text) override;
    FrameInterest frameInterest() const override { return FrameInterest::everyText(); }
    void readFirstFrame(const QString& BufferIN);
    bool isGatewayClock() const { return m_whichData == 1; }
    void advance();
    void ShowDataOra(const QDateTime& value, int zone);
    void ShowData(const QDate& d);
    void ShowOra(const QTime& t, int zone);
    void layoutLabels();
    void applyLabelColour();
    QFont ambientFont() const;

    QLabel* m_lblOra;
    QLabel* m_lblData;
    QTimer* m_tmrRefresh;
    Clock m_clock;

    int m_whichData = 0;
    int m_formatDate = 0, m_formatTime = 0;
    int m_portIp = 20000;
    bool m_attivo = false;
    quint32 m_backColor;
    int m_backStyle = 1, m_borderStyle = 0;
    bool m_enabledFlag = false;
    quint32 m_foreColor = 0;

    QDate m_getDate;
    QTime m_getTime;
    int m_getGMT = 0;

    // The gateway's values, the readings the advance runs from (they
    // outlive stops and starts of run mode) and the poll.
    ClockKeeping::Keeper m_keeper;
};
