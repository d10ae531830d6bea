/*
 * Keeps the registry of the plant's gateways and exchanges frames with them through the ClassZBL
 * connector. PutServerPWD() fills the registry, and later calls and replies find their record
 * again by host and password. Replies arrive in ZBLConnection_RXOpenCmd(), which stores the
 * identified type and, for a record under forced update, the progress written in the TAG that
 * VerStatoSystemSingle() built. The methods that send frames do nothing unless the medium is the
 * LAN.
 */
#include "buslink/ImpiantoZBL20.h"

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/GatewayValues.h"
#include "buslink/WebServer.h"
#include "buslink/frmServer.h"
#include "platform/TextNumber.h"

#include <QCoreApplication>

namespace {

QString portText(const QString& port)
{
    // Reduces a port to its plain number, so " 020000" and "20000" give the same text;
    // PutServerPWD() compares and stores ports in this form.
    const double v = TextNumber::leadingNumber(port.trimmed());
    if (v == double(qint64(v)))
        return QString::number(qint64(v));
    return QString::number(v);
}

// Ambient of a presence list as the lighting request writes it.
QString ambientWhere(const QString& key)
{
    // The extension from the first "#" is split off, so that only the ambient itself is rewritten:
    // "10#4#07" becomes "100#4#07" and "0" becomes "00", while "5" stays as it is.
    const int hash = key.indexOf(QLatin1Char('#'));
    const QString base = hash < 0 ? key : key.left(hash);
    const QString ext = hash < 0 ? QString() : key.mid(hash);
    if (base == QLatin1String("0"))
        return QStringLiteral("00") + ext;
    if (base == QLatin1String("10"))
        return QStringLiteral("100") + ext;
    return key;
}

QString two(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

} // namespace

ImpiantoZBL20::ImpiantoZBL20(QObject* parent) : QObject(parent)
{
    ClassZBL* zbl = m_connector.get();
    // The main window keeps program-wide references to both.
    AppState& st = gl();
    // Only empty slots are filled, so a session or registry already published stays in place.
    if (!st.glZblSession)
        st.glZblSession = m_connector.ClassZBL();
    if (!st.glWebServers)
        st.glWebServers = zbl->webServers();
    connect(zbl, &ClassZBL::RXOpenCmd, this, &ImpiantoZBL20::ZBLConnection_RXOpenCmd);
    connect(zbl, &ClassZBL::GatewayLinkChanged, this, &ImpiantoZBL20::onGatewayLinkChanged);
}

ImpiantoZBL20::~ImpiantoZBL20() = default;

int ImpiantoZBL20::TipoMedia() const
{
    return m_connector.get()->TipoMedia();
}
void ImpiantoZBL20::setTipoMedia(int medium)
{
    m_connector.get()->setTipoMedia(medium);
}

WebServers& ImpiantoZBL20::webServers() const
{
    return *m_connector.get()->webServers();
}

bool ImpiantoZBL20::DeleteServer()
{
    // The records are not cleared under a running service. False also means that there was nothing
    // to clear.
    if (m_connector.get()->isServiceActive())
        return false;
    WebServers& ws = webServers();
    if (ws.isEmpty())
        return false;
    ws.Clear();
    return true;
}

bool ImpiantoZBL20::PutServerPWD(const QString& IP, const QString& Port, const QString& Password,
                                 const QString& Etichetta, const QStringList& PresA_CHI_1,
                                 const QStringList& PresA_CHI_2, int AddressMode, int SystemAddress)
{
    WebServers& ws = webServers();
    // The limit is tested before the search for a match, so a full registry refuses an entry it
    // already holds too.
    if (ws.Count() >= gl().glMaxServer)
        return false;
    if (AddressMode == 0) {
        // A gateway reached by IP address needs a host. One reached by system address must come
        // without a host and with a number of 0 or more; both need a port.
        if (IP.isEmpty() || Port.isEmpty())
            return false;
    } else if (!IP.isEmpty() || Port.isEmpty() || SystemAddress < 0) {
        return false;
    }
    // Ports compare by their numeric value, so "020000" and "20000" are one
    // gateway, as they are one port.
    const QString port = portText(Port);
    WebServer* found = nullptr;
    for (auto& w : ws) {
        if (portText(w->Port) != port || w->PwdOpen != Password)
            continue;
        // Records of the two address modes do not match each other, even with equal port and
        // password.
        if (AddressMode != 0 ? (w->AddressMode != 0 && w->SystemAddress == SystemAddress)
                             : (w->AddressMode == 0 && w->IP == IP)) {
            found = w.get();
            break;
        }
    }
    WebServer& w = found ? *found : ws.Add();
    // A matched record keeps its host and port, which are equal to the new ones by the test above;
    // the remaining fields are written in both cases.
    if (!found) {
        w.IP = AddressMode == 0 ? IP : QString();
        w.Port = port;
    }
    w.PwdOpen = Password;
    if (!Etichetta.isEmpty())
        w.Etichetta = Etichetta;
    else
        w.Etichetta = AddressMode == 0 ? w.IP : QString::number(SystemAddress);
    w.AddressMode = AddressMode == 0 ? 0 : 1;
    w.SystemAddress = AddressMode == 0 ? 0 : SystemAddress;
    // New or matched, the record starts again as not connected.
    w.Driver = nullptr;
    w.Connected = 0;
    w.IsOnLine = false;
    w.PresA_CHI_1 = PresA_CHI_1;
    w.PresA_CHI_2 = PresA_CHI_2;
    return true;
}

void ImpiantoZBL20::VerifyTipoWSSingle(const QString& ServerIp, const QString& PwdOpen)
{
    ClassZBL* zbl = m_connector.get();
    if (zbl->TipoMedia() != ClassZBL::MediumLan)
        return;
    // The log names the port the gateway is reached on.
    const WebServer* w = webServers().find(ServerIp, PwdOpen);
    const QString port = w ? w->Port : QStringLiteral("20000");
    if (zbl->server())
        zbl->server()->InsLog(
            frmServer::logLine({gl().glVersionText, QStringLiteral("ACT"), ServerIp, port,
                                QStringLiteral("Richiesta identificazione oggetto")}));
    int queue = 3;
    // The answer comes back through ZBLConnection_RXOpenCmd(), which puts the type into the
    // record.
    zbl->SendOpenCmd(ServerIp, port, PwdOpen, QStringLiteral("*#13**15##"), queue);
}

void ImpiantoZBL20::ActivateSingleWS(WebServer& WS)
{
    ClassZBL* zbl = m_connector.get();
    if (zbl->TipoMedia() != ClassZBL::MediumLan || !zbl->server())
        return;
    zbl->server()->restartInstance(WS);
}

void ImpiantoZBL20::VerStatoSystemSingle(int whichsystem, const QString& ServerIp,
                                         const QString& PwdOpen, int& CounterStep, int* CounterOBJ)
{
    ClassZBL* zbl = m_connector.get();
    if (zbl->TipoMedia() != ClassZBL::MediumLan)
        return;
    // CounterOBJ may be null; counting then starts at 0 and the total is not handed back.
    int objects = CounterOBJ ? *CounterOBJ : 0;
    // Each send raises the caller's CounterStep at once and writes both counters into the tag, as
    // in "ILL,3,2" for step 3 and object 2. ZBLConnection_RXOpenCmd() splits the tag at the
    // commas, so a key must not hold one.
    auto send = [&](const QString& key, const QString& frame) {
        ++CounterStep;
        int queue = 3;
        const QString tag = key + QLatin1Char(',') + QString::number(CounterStep) +
                            QLatin1Char(',') + QString::number(objects);
        zbl->SendOpenCmdTAG(ServerIp, QStringLiteral("20000"), PwdOpen, frame, queue, tag);
    };
    switch (whichsystem) {
    case 1: {
        WebServer* w = webServers().find(ServerIp, PwdOpen);
        if (!w)
            break;
        // Copies: a send may run code that touches the record.
        const QStringList lists[] = {w->PresA_CHI_1, w->PresA_CHI_2};
        for (const QStringList& list : lists)
            for (const QString& ambient : list) {
                // The lists of a GatewayEntry begin with an empty text, which stands for no
                // ambient. With both counters at 0, a list of "", "5" and "10" sends *#1*5##
                // tagged "ILL,1,1" and *#1*100## tagged "ILL,2,2".
                if (ambient.isEmpty())
                    continue;
                ++objects;
                send(QStringLiteral("ILL"),
                     QStringLiteral("*#1*") + ambientWhere(ambient) + QStringLiteral("##"));
            }
        break;
    }
    case 3:
        send(QStringLiteral("LOAD"), QStringLiteral("*#3##"));
        break;
    case 5:
        send(QStringLiteral("AI"), QStringLiteral("*#5##"));
        break;
    case 16:
        send(QStringLiteral("DIFF"), QStringLiteral("*#16*0*5##"));
        send(QStringLiteral("DIFF"), QStringLiteral("*#16*0*1##"));
        send(QStringLiteral("DIFF"), QStringLiteral("*#16*100*5##"));
        break;
    default:
        break;
    }
    if (CounterOBJ)
        *CounterOBJ = objects;
}

QString ImpiantoZBL20::dateFrame(const QDate& d)
{
    if (!GatewayValues::isDate(d))
        return {};
    // Qt numbers the days from Monday as 1 to Sunday as 7; the remainder by 7 turns Sunday into 0,
    // written "00".
    return QStringLiteral("*#13**#1*") + two(d.dayOfWeek() % 7) + QLatin1Char('*') + two(d.day()) +
           QLatin1Char('*') + two(d.month()) + QLatin1Char('*') +
           QString::number(d.year()).rightJustified(4, QLatin1Char('0')) + QStringLiteral("##");
}

QString ImpiantoZBL20::timeFrame(const QTime& t, int GMT)
{
    if (!t.isValid() || !GatewayValues::isZone(GMT))
        return {};
    // The reverse of GatewayValues::zoneOfCode(): -5 is written as 105 and 1 as 001.
    const int zone = GMT < 0 ? 100 + std::abs(GMT) : GMT;
    return QStringLiteral("*#13**#0*") + two(t.hour()) + QLatin1Char('*') + two(t.minute()) +
           QLatin1Char('*') + two(t.second()) + QLatin1Char('*') +
           QString::number(zone).rightJustified(3, QLatin1Char('0')) + QStringLiteral("##");
}

void ImpiantoZBL20::SetDateTimaAllWS(const QDateTime& NewDate, int GMT)
{
    ClassZBL* zbl = m_connector.get();
    // processEvents() below can bring a second call in while the loop runs; the flag turns it
    // away.
    if (zbl->TipoMedia() != ClassZBL::MediumLan || m_settingClocks)
        return;
    // A value outside its range is sent to no gateway.
    const QString date = dateFrame(NewDate.date());
    // Both frames are tried before the first send, so a bad time or zone does not leave gateways
    // with just a new date.
    if (date.isEmpty() || timeFrame(NewDate.time(), GMT).isEmpty())
        return;
    m_settingClocks = true;
    QPointer<ImpiantoZBL20> self(this);
    int mark = QTime(0, 0).secsTo(QTime::currentTime());
    WebServers& ws = webServers();
    // The count is read again on every turn, as events handled in the loop may change the
    // registry.
    for (int i = 0; i < ws.Count(); ++i) {
        int now = QTime(0, 0).secsTo(QTime::currentTime());
        if (now < mark) // past midnight
            mark = now;
        // NewDate is the time at the start of the call, so later gateways get the seconds spent
        // since then added: a send 4 seconds into the loop carries a time 4 seconds later.
        const QDateTime at = NewDate.addSecs(now - mark);
        const WebServer& w = ws.at(i);
        const QString host = w.IP, port = w.Port, pwd = w.PwdOpen;
        int queue = 1;
        zbl->SendOpenCmd(host, port, pwd, date, queue);
        // Set again so that the second send starts from 1, whatever the first left in the
        // variable.
        queue = 1;
        zbl->SendOpenCmd(host, port, pwd, timeFrame(at.time(), GMT), queue);
        // Keeps the window alive while many gateways are set; clicks wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The handled events may have destroyed this object; no member, m_settingClocks included,
        // may be touched after that.
        if (!self)
            return;
    }
    m_settingClocks = false;
}

void ImpiantoZBL20::ZBLConnection_RXOpenCmd(const QString& /*Tipo*/, const QString& RemoteHost,
                                            const QString& RemotePort, const QString& PwdOpen,
                                            const QString& BufferIN, const QString& TAG)
{
    const int end = BufferIN.indexOf(QLatin1String("##"));
    // Only a text whose first frame is of WHO #13 is looked into: the plant
    // hears every text before the widgets do.
    const qsizetype star = BufferIN.indexOf(QLatin1Char('*'));
    if (end > 0 && star >= 0 && star + 5 <= end &&
        QStringView(BufferIN).mid(star + 1).startsWith(QLatin1String("#13*"))) {
        // "*#13**15*4##" splits into "", "#13", "", "15" and "4", so the type is field 4. Without
        // a number there the text is not taken as an identification.
        const QStringList f = BufferIN.left(end).split(QLatin1Char('*'));
        bool isNumber = false;
        const int n = f.size() > 4 ? f[4].toInt(&isNumber) : 0;
        if (f.size() > 4 && f[1] == QLatin1String("#13") && f[3] == QLatin1String("15") &&
            isNumber) {
            if (WebServer* w = webServers().find(RemoteHost, PwdOpen)) {
                w->Tipo = n;
                if (ClassZBL* zbl = m_connector.get(); zbl->server())
                    zbl->server()->InsLog(frmServer::logLine(
                        {gl().glVersionText, QStringLiteral("ACT"), RemoteHost, RemotePort,
                         QStringLiteral("Oggetto identificato come Tipo ") + QString::number(n)}));
                if (w->FORCE_UPD)
                    emit ForcedUpdateReply(RemoteHost, PwdOpen);
            }
        }
    }
    if (TAG.isEmpty())
        return;
    // The record is looked up afresh, since slots of the signal emitted above may have changed the
    // registry.
    WebServer* w = webServers().find(RemoteHost, PwdOpen);
    if (!w || !w->FORCE_UPD)
        return;
    const QStringList parts = TAG.split(QLatin1Char(','));
    w->SetSysStr(parts[0]);
    // A tag of another shape sets the system text alone, leaving the step counters as they were
    // and sending no signal.
    if (parts.size() == 3) {
        w->FrameStepUPD = parts[1].toInt();
        w->CurObjStep = parts[2].toInt();
        emit ForcedUpdateReply(RemoteHost, PwdOpen);
    }
}

void ImpiantoZBL20::onGatewayLinkChanged(WebServer* record, bool wasOnline)
{
    if (record->IsOnLine) {
        // Only the change from offline to online counts. The counters are reset before the signal,
        // so its receivers find them cleared.
        if (wasOnline)
            return;
        record->ResetCounterUPD();
        emit WSStatusOnLine(record->IP, record->PwdOpen, true);
    } else if (record->AddressMode != 0) {
        record->ResetCounterUPD();
    }
}
