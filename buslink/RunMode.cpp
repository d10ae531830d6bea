#include "buslink/RunMode.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "buslink/Evantor.h"
#include "buslink/EventLogDb.h"
#include "buslink/Pelidisc.h"
#include "buslink/Recolta.h"
#include "buslink/WebServer.h"
#include "kinds/ElementKinds.h"
#include "platform/MemberTable.h"
#include "platform/MsgBoxEx.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

namespace {

RunModeHost*& hostSlot()
{
    static RunModeHost* h = nullptr;
    return h;
}

int ask(int textId, const QString& prefix = {})
{
    const QString prompt =
        prefix.isEmpty() ? GetResString(textId) : prefix + QLatin1Char('\n') + GetResString(textId);
    return MsgBoxEx(prompt, MsgBox::YesNo + MsgBox::Question, GetResString(102));
}

// Windows of the program must not outlive the application object.
template <typename T> std::shared_ptr<T> makeWindow()
{
    return std::shared_ptr<T>(new T, [](T* w) {
        if (QCoreApplication::instance())
            w->deleteLater();
    });
}

QString textMember(const QObject* o, const char* name)
{
    QVariant v;
    return MemberTable::getMember(o, QLatin1String(name), v) ? v.toString() : QString();
}

bool hasMember(const QObject* o, const char* name)
{
    return MemberTable::of(o).has(QLatin1String(name));
}

} // namespace

std::shared_ptr<Pelidisc> RunModeHost::createPelidisc()
{
    return std::make_shared<PelidiscTable>(PelidiscTable::defaultPath());
}

void setRunModeHost(RunModeHost* host)
{
    hostSlot() = host;
}

RunModeHost& runModeHost()
{
    static RunModeHost none;
    return hostSlot() ? *hostSlot() : none;
}

void AlarmCountChanged(int Direction, int NumAllarm)
{
    AppState& st = gl();
    if (Direction == 1) {
        st.glAlarmActive = -1;
        st.glAlarmSilenced = false;
    } else if (NumAllarm == 0) {
        st.glAlarmActive = 0;
        st.glAlarmSilenced = true;
    }
}

bool RunLVQUERY()
{
    AppState& st = gl();
    auto viewer = makeWindow<Evantor>();
    QString error;
    if (!viewer->Init(runModeHost().projectId(), st.glProjectType, st.glLanguageClass,
                      EventLogDb::path(), &error)) {
        st.glMyQryLog.reset();
        MsgBoxEx(GetResString(319) + QLatin1Char('\n') + error, MsgBox::Critical,
                 GetResString(102));
        return false;
    }
    QObject::connect(viewer.get(), &Evantor::ACTChangeNumAllarm, viewer.get(), &AlarmCountChanged);
    QObject::connect(viewer.get(), &Evantor::ACTStopAllarm, viewer.get(),
                     [] { gl().glAlarmSilenced = true; });
    st.glMyQryLog = viewer;
    return true;
}

namespace {

// Starts the log server, the viewer and the discovery for this run.
void startLoggingPrograms(RunModeHost& h)
{
    AppState& st = gl();
    auto log = std::make_shared<Recolta>();
    if (log->Init(h.projectId(), st.glProjectName, st.glLanguageClass, EventLogDb::path())) {
        QObject::connect(log.get(), &Recolta::ChangeNumAllarm, log.get(), &AlarmCountChanged);
        st.glMyLog = log;
    } else {
        st.glMyLog.reset();
    }
    RunLVQUERY();
    st.myPelidisc = h.createPelidisc();
    if (st.myPelidisc)
        st.myPelidisc->Refresh();
    if (st.glMyLog) {
        int active = 0;
        st.glMyLog->GetActiveAlarms(active);
        if (active > 0) {
            st.glAlarmActive = -1;
            st.glAlarmSilenced = false;
        }
    }
}

} // namespace

void StartRunMode()
{
    RunModeHost& h = runModeHost();
    AppState& st = gl();
    const bool automatic = h.automaticStart();
    // Where a start that does not begin goes back to: the design the user
    // started from, or the locked shell of an automatic start (a project
    // with a design password) or of a suspended monitoring.
    const StopCause notBegun = !automatic && st.glDesignMode ? StopCause::StartNotBegunInDesign
                                                               : StopCause::StartNotBegunLocked;
    if (st.glCommEnabled && !automatic) {
        QString findings;
        if (!h.ValidatePrjZBL(findings) && ask(309, findings) == MsgBox::IdNo)
            return;
    }
    if (!automatic && ask(310) != MsgBox::IdYes)
        return;

    h.lockShellForRun();
    st.glAlarmActive = 0;
    st.glAlarmCheck = false;
    st.glCancel = false;
    h.showWait(GetResString(311), GetResString(312));

    const std::shared_ptr<ClassZBL> zbl = st.glZblSession;
    bool ok = zbl != nullptr && h.BuildServerZBL();
    bool cancelled = st.glCancel;
    if (ok && !cancelled && st.glCommEnabled && zbl->TipoMedia() == ClassZBL::MediumLan) {
        const int check = h.ValidateClone(false);
        cancelled = check == 0 || (check == 1 && ask(313) != MsgBox::IdYes);
        if (!cancelled)
            h.unloadValidationDetails();
    }
    if (ok && !cancelled)
        ok = zbl->StartBusService();
    cancelled = cancelled || st.glCancel;
    if (ok && !cancelled) {
        st.glRunMode = true;
        startLoggingPrograms(h);
        h.startCompanionMonitoring();
        h.LoadFrmClip();
        if (st.glCommEnabled && st.glWebServers) {
            for (auto& w : *st.glWebServers) {
                w->StepUPDInprocess = 0;
                w->FORCE_UPD = true;
                w->Tipo = -1;
            }
            h.armStateUpdate(50);
        }
        h.showRunWindows();
    }
    h.hideWait();
    h.setRunButtons(true);
    if (ok && !cancelled) {
        h.dispatchTool(QStringLiteral("btHome"));
        return;
    }
    // Widgets go back to their neutral look.
    st.glRunMode = false;
    if (zbl)
        zbl->StopBusService();
    if (!ok)
        MsgBoxEx(GetResString(314), MsgBox::Critical, GetResString(102));
    // The stop command takes the shell back to where the start came from.
    h.dispatchStop(notBegun);
}

bool StopRunMode(bool& pauseFlag, bool& noCancelFlag, StopCause cause)
{
    RunModeHost& h = runModeHost();
    AppState& st = gl();
    if (st.glRecordingBusy)
        return false;
    st.glBackToDesign = false;
    // A start that never began its monitoring has none to leave: it goes
    // back to design. One the user gave in the design asks nothing more
    // (the user was there); any other asks the design password on the way.
    const bool neverBegan = cause != StopCause::Command;
    int answer = neverBegan ? 1 : pauseFlag ? 2 : h.askLeaveMonitoring(noCancelFlag);
    if (answer != 1 && answer != 2)
        return false;
    if (answer == 1 && cause != StopCause::StartNotBegunInDesign && h.hasDesignPassword() &&
        !st.glExiting) {
        const int password = h.askDesignPassword();
        if (password == 0)
            MsgBoxEx(GetResString(320), MsgBox::Critical, GetResString(102));
        if (password != 1 && !neverBegan) {
            if (password < 0)
                h.relockShell();
            return false; // the monitoring goes on
        }
        // Without the password a start that never began leaves the shell
        // locked, as a suspended monitoring: its run starts again.
        if (password != 1)
            answer = 2;
    }
    const bool backToDesign = answer == 1;
    st.glRunMode = false;
    st.glDesignActive = false;
    if (st.glZblSession)
        st.glZblSession->StopBusService();
    if (st.glMyLog) {
        st.glMyLog->Close(10000);
        st.glMyLog.reset();
    }
    if (st.myPelidisc) {
        st.myPelidisc->Stop();
        st.myPelidisc.reset();
    }
    h.unloadRunWindows(backToDesign);
    h.unlockShellAfterRun(!backToDesign);
    st.glDesignMode = backToDesign;
    if (backToDesign) {
        st.glBackToDesign = true;
        st.glDesignActive = true;
    }
    h.setRunButtons(false);
    h.afterMonitoringStopped();
    return true;
}

namespace {

// live: only while monitoring and, on the local network, with the widget's
// gateway known and online.
bool writeObjEvent(bool live, const QDateTime& When, const QObject* Obj, const QString& Source,
                   int Level, int Action, const QString& Description, const QString& EventId,
                   const QString& Address, const QString& Detail)
{
    AppState& st = gl();
    if ((live && !st.glRunMode) || !st.glMyLog || !st.glMyLog->isReady() || !Obj)
        return false;
    const QString host = textMember(Obj, "ServerIp");
    const QString pwd = textMember(Obj, "PwdOpen");
    const WebServer* gateway = st.glWebServers ? st.glWebServers->find(host, pwd) : nullptr;
    if (live && st.glZblSession && st.glZblSession->TipoMedia() == ClassZBL::MediumLan &&
        (!gateway || !gateway->IsOnLine))
        return false;
    EventRecord r;
    r.When = When;
    r.Source = Source;
    r.Level = Level;
    r.Action = Action;
    r.Description = Description;
    r.Detail = Detail;
    // The burglar-alarm unit keeps the identifiers and addresses of its records.
    const ElementKind* kind = kindByClass(QLatin1String(Obj->metaObject()->className()));
    const bool alarmUnit = kind && kind->alarms.follow == KindAlarms::Unit;
    r.EventId = alarmUnit ? EventId : textMember(Obj, "ID_EVENTO");
    r.Address = alarmUnit ? Address : QString();
    if (gateway) {
        r.GatewayLabel = gateway->Etichetta;
        r.GatewayHost = gateway->IP;
        r.GatewayPort = gateway->Port;
        r.GatewayModel = QString::number(gateway->Tipo);
        r.Firmware = gateway->VERS_FRW;
    }
    if (hasMember(Obj, "Configuratore_A") && hasMember(Obj, "Configuratore_PL"))
        r.ObjectAddress = MakeWhereAPL(textMember(Obj, "Configuratore_A").toInt(),
                                       textMember(Obj, "Configuratore_PL").toInt());
    for (const char* n : {"NumContact", "ADDCarico"})
        if (hasMember(Obj, n))
            r.ObjectNumber = textMember(Obj, n);
    for (const char* n : {"ToolTipText", "toolTip", "Etichetta"}) {
        r.ObjectLabel = textMember(Obj, n);
        if (!r.ObjectLabel.isEmpty())
            break;
    }
    r.Layer = textMember(Obj, "Layer").toInt();
    return st.glMyLog->WriteEvent(r);
}

} // namespace

bool LogObjEvent(const QDateTime& When, const QObject* Obj, const QString& Source, int Level,
                 int Action, const QString& Description, const QString& EventId,
                 const QString& Address, const QString& Detail)
{
    return writeObjEvent(true, When, Obj, Source, Level, Action, Description, EventId, Address,
                         Detail);
}

bool LogObjEventClosing(const QDateTime& When, const QObject* Obj, const QString& Source, int Level,
                        const QString& Description, const QString& EventId, const QString& Address,
                        const QString& Detail)
{
    return writeObjEvent(false, When, Obj, Source, Level, 2, Description, EventId, Address, Detail);
}
