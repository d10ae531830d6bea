/*
 * A repeating timer polls the log server and turns its answer into a blinking icon, flashing alarm
 * units and a sound. The same tick drives the state button, so icon, units and button change in
 * step. The icon's phase is kept apart from the widget and serves as the blink state for the units
 * too. Opening the alarm list is separate from the timer and works through the log query object in
 * the shared application state.
 */
#include "buslink/AlarmSupervisor.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/Evantor.h"
#include "buslink/Recolta.h"
#include "buslink/RunMode.h"
#include "buslink/RunSheets.h"
#include "platform/MsgBoxEx.h"
#include "platform/SMButton.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

AlarmSupervisor::AlarmSupervisor(const RunSheets& sheets, QObject* parent)
    : QObject(parent), m_sheets(sheets)
{
    m_timer.setObjectName(QStringLiteral("tmrALL"));
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &AlarmSupervisor::tmrALL_Timer);
    m_player = [this](const QString& file) { playDefault(file); };
    // The first program found wins, so aplay is looked up only without paplay; with neither, the
    // path stays empty and playDefault beeps.
    for (const char* p : {"paplay", "aplay"}) {
        m_playerProgram = QStandardPaths::findExecutable(QLatin1String(p));
        if (!m_playerProgram.isEmpty())
            break;
    }
    m_timer.start();
}

AlarmSupervisor::~AlarmSupervisor()
{
    // The sound ends with the supervisor; the player is reaped here, after
    // its kill, so no process is left behind.
    if (m_sound && m_sound->state() != QProcess::NotRunning) {
        m_sound->kill();
        m_sound->waitForFinished(1000);
    }
}

void AlarmSupervisor::setAlarmIcon(QWidget* icon)
{
    m_icon = icon;
    // An icon handed over in mid-alarm takes the current blink phase at once.
    if (m_icon)
        m_icon->setVisible(m_iconShown);
}

void AlarmSupervisor::setStateButton(SMButton* button)
{
    m_button = button;
}

void AlarmSupervisor::showIcon(bool shown)
{
    m_iconShown = shown;
    if (m_icon)
        m_icon->setVisible(shown);
}

void AlarmSupervisor::tmrALL_Timer()
{
    // Stopped while the tick works, so a message box left open cannot let further ticks in; every
    // way out must start it again.
    m_timer.stop();
    AppState& st = gl();
    if (!st.glRunMode || !st.glMyLog) {
        showIcon(false);
        m_timer.start();
        return;
    }
    // A log server that no longer answers is dropped for the rest of the
    // monitoring; the monitoring itself goes on.
    int active = -1;
    // The -1 set beforehand survives a call that writes nothing, and so counts as no answer.
    st.glMyLog->GetActiveAlarms(active);
    if (active == -1) {
        MsgBoxEx(GetResString(444), MsgBox::Critical, GetResString(102));
        st.glMyLog.reset();
    }
    if (st.glAlarmActive != 0) {
        // Each tick inverts the phase: hidden gives true for icon and units, the next tick false.
        const bool shown = !m_iconShown;
        showIcon(shown);
        flashAlarmUnits(shown);
        if (st.glBeepOnAlarm != 0 && !st.glAlarmSilenced && m_player)
            m_player(st.glAlarmWav);
    } else {
        // Stays 0 once the log server has been dropped, which hides the icon.
        int pending = 0;
        if (st.glMyLog)
            st.glMyLog->GetPendingAlarms(pending);
        showIcon(pending > 0 && st.glProjectType == 1);
    }
    serveStateButton();
    m_timer.start();
}

void AlarmSupervisor::flashAlarmUnits(bool shown)
{
    // The burglar-alarm units: the kinds whose alarms are a unit's.
    for (int slot : m_sheets.loadedSlots())
        for (const ElementKind* k : allKinds()) {
            if (k->alarms.follow != KindAlarms::Unit)
                continue;
            for (const RunElement& e : m_sheets.arrayElements(slot, k->name())) {
                if (e.index <= 0 || !RunMember::flag(e, "IsAllarmed"))
                    continue;
                bool action = shown;
                RunMember::call(e, "Flash", {action});
            }
        }
}

void AlarmSupervisor::serveStateButton()
{
    if (!m_button)
        return;
    // During an update each tick exchanges the normal and disabled pictures, so two ticks restore
    // them. Afterwards the down picture is set once, the cache keys then being equal.
    if (gl().glGatewaysUpdating) {
        const QPixmap normal = m_button->picture();
        m_button->setPicture(m_button->disabledPicture());
        m_button->setDisabledPicture(normal);
    } else if (m_button->picture().cacheKey() != m_button->downPicture().cacheKey()) {
        m_button->setPicture(m_button->downPicture());
    }
}

void AlarmSupervisor::playDefault(const QString& file)
{
    if (file.isEmpty() || m_playerProgram.isEmpty() || !QFileInfo(file).isFile()) {
        QApplication::beep();
        return;
    }
    // A sound still playing is left to finish: the next tick after it ends
    // starts it again. Nothing here waits for the player.
    if (m_sound && m_sound->state() != QProcess::NotRunning)
        return;
    if (!m_sound) {
        m_sound = new QProcess(this);
        m_sound->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    m_sound->start(m_playerProgram, {file});
}

// Without a query object, LVQUERY is started first. With one, a failed ShowAlarms leads to one
// restart and one more try.
void AlarmSupervisor::LoadAllarmi()
{
    AppState& st = gl();
    if (!st.glMyQryLog) {
        if (RunLVQUERY() && st.glMyQryLog)
            st.glMyQryLog->ShowAlarms(1);
        return;
    }
    if (!st.glMyQryLog->ShowAlarms(1) && RunLVQUERY() && st.glMyQryLog)
        st.glMyQryLog->ShowAlarms(1);
}
