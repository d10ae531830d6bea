#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QProcess;
class QWidget;
class RunSheets;
class SMButton;

// The main window's side of alarm supervision. Its timer ticks every 1.5
// seconds from the main window's load on, in design mode as well (it then
// only hides the alarm icon). In run mode, while an alarm is active, it
// blinks the alarm icon and the alarm frames of the burglar-alarm units and
// sounds the alarm unless silenced; it shows the icon steadily for pending
// alarms in building projects, reports the loss of the log server once
// (text 444, the monitoring goes on without it) and blinks the gateway-state
// button while gateways are being updated.
class AlarmSupervisor : public QObject
{
    Q_OBJECT
public:
    static constexpr int IntervalMs = 1500;

    explicit AlarmSupervisor(const RunSheets& sheets, QObject* parent = nullptr);
    ~AlarmSupervisor() override;

    QTimer& tmrALL() { return m_timer; }
    // The alarm icon (imgAllarm) and the gateway-state button (function
    // button 91) of the main window; either may be missing.
    void setAlarmIcon(QWidget* icon);
    void setStateButton(SMButton* button);
    bool alarmIconShown() const { return m_iconShown; }

    // Plays an alarm sound file without waiting; an empty name is the
    // system beep. The default plays the file with the desktop's sound
    // player (paplay, else aplay, found on the path when the supervisor is
    // made; the beep when there is none or the file is missing), leaving a
    // sound still playing to finish.
    using SoundPlayer = std::function<void(const QString& file)>;
    void setSoundPlayer(SoundPlayer player) { m_player = std::move(player); }

    // One tick.
    void tmrALL_Timer();

    // Opens the viewer's alarm list, starting the viewer when it is not
    // running or no longer answers.
    static void LoadAllarmi();

private:
    void showIcon(bool shown);
    void flashAlarmUnits(bool shown);
    void serveStateButton();
    void playDefault(const QString& file);

    const RunSheets& m_sheets;
    QTimer m_timer;
    QPointer<QWidget> m_icon;
    QPointer<SMButton> m_button;
    bool m_iconShown = false;
    SoundPlayer m_player;
    QString m_playerProgram;
    QPointer<QProcess> m_sound;
};
