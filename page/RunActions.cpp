#include "page/RunActions.h"

#include "app/AppState.h"
#include "buslink/ClassZBL.h"
#include "buslink/WebServer.h"
#include "kinds/ElementKinds.h"
#include "page/Installable.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "widgets/common/GatewayAddress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QWidget>

// -- the registry --------------------------------------------------------------

void IConsoleRegistry::DoEvents()
{
    QCoreApplication::processEvents();
}

int IConsoleRegistry::TipoMedia() const
{
    const auto& link = gl().glZblSession;
    return link ? link->TipoMedia() : 0;
}

namespace {

bool startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

ProgramStarter& starter()
{
    static ProgramStarter s = startDetached;
    return s;
}

} // namespace

IConsoleRegistry& consoleRegistry()
{
    return Installable<IConsoleRegistry>::get();
}

void setConsoleRegistry(IConsoleRegistry* registry)
{
    Installable<IConsoleRegistry>::install(registry);
}

void setProgramStarter(ProgramStarter s)
{
    starter() = s ? std::move(s) : ProgramStarter(startDetached);
}

// -- pure parts ------------------------------------------------------------------

QString LightingConsoleZone(int AddressMode, bool UPNPResolved, int A, int PL,
                            const QString& ServerIp)
{
    if (AddressMode != 0 && !UPNPResolved)
        return {};
    // Only a plain dotted address goes on a command line.
    if (!GatewayAddress::isConnectableIPv4(ServerIp))
        return {};
    return QString::number(A) + QLatin1Char('.') + QString::number(PL) + QLatin1Char(',') +
           ServerIp + QStringLiteral(":20000");
}

QStringList LightingConsoleArguments(const QString& zone)
{
    QStringList args;
    if (!zone.isEmpty())
        args << QStringLiteral("/LCZONE:") + zone;
    args << QStringLiteral("/nosplash");
    return args;
}

int ProbeZone(int ZA, int ZB)
{
    return (QString::number(ZA) + QString::number(ZB)).toInt();
}

// -- the click table -----------------------------------------------------------

namespace {

// What a click on an element of the array opens: its kind's row says.
using Row = RunAction;

Row rowOf(const QString& array)
{
    const ElementKind* k = kindByArray(array);
    return k ? k->runAction : Row::None;
}

QString text(const SheetControl* e, const char* name)
{
    QVariant v;
    return e && e->getMember(QLatin1String(name), v) ? v.toString() : QString();
}

int number(const SheetControl* e, const char* name, int fallback = 0)
{
    QVariant v;
    return e && e->getMember(QLatin1String(name), v) ? v.toInt() : fallback;
}

// The first console of the slots (up to bound) that passes the test; none
// when no console does.
template <class C, class Test> C* search(const QVector<C*>& table, int bound, const Test& test)
{
    const int n = std::min<int>(int(table.size()), bound);
    for (int i = 0; i < n; ++i)
        if (C* c = table[i]; c && test(*c))
            return c;
    return nullptr;
}

// The widget and the consoles may go while pending messages run: each is
// looked up again afterwards.
class Click
{
public:
    explicit Click(SheetControl* element)
        : m_element(element), m_ip(text(element, "ServerIp")), m_pwd(text(element, "PwdOpen")),
          m_gateway(IGatewayBound::GatewayKey::make(number(element, "AddressMode"), m_ip,
                                                    number(element, "SystemAddress"), m_pwd))
    {
    }

    bool alive() const { return !m_element.isNull(); }
    SheetControl* element() const { return m_element; }
    // Where the widget clicked lies on the screen: its console opens beside it.
    QRect opener() const
    {
        const QWidget* w = m_element ? m_element->widget() : nullptr;
        return w ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
    }
    const QString& ip() const { return m_ip; }

    void gatewayConsole(IConsoleRegistry::Single which, bool refreshFirst, bool refreshLast)
    {
        IConsoleRegistry& r = consoleRegistry();
        IGatewayConsole* c = r.console(which, true);
        if (!c)
            return;
        c->ChageWS(m_ip, m_pwd);
        c->setLcStop(false);
        c->setOpener(opener());
        if (refreshFirst)
            c->tmrRefresh_Timer();
        c->Show();
        c->Own();
        c->ReposAll();
        r.DoEvents();
        if (refreshLast)
            if (IGatewayConsole* again = r.console(which, false))
                again->tmrRefresh_Timer();
    }

    const IGatewayBound::GatewayKey& gateway() const { return m_gateway; }

    IThermoConsole* thermo() const
    {
        return console(consoleRegistry().thermoConsoles(), gl().limits.get(LimitKind::ThermoUnits));
    }
    ISoundConsole* sound() const
    {
        return console(consoleRegistry().soundConsoles(), gl().limits.get(LimitKind::Sources));
    }
    ICameraConsole* camera() const
    {
        return console(consoleRegistry().cameraConsoles(), gl().glMaxCameraConsoles);
    }

private:
    // The console of the widget's gateway as the run start claimed it: by
    // host for a fixed address, by system address otherwise, whatever host
    // discovery has given the widget since; the console takes that host.
    template <class C> C* console(const QVector<C*>& table, int bound) const
    {
        C* c = search(table, bound, [this](const C& c) { return c.servesGateway(m_gateway); });
        if (c)
            c->followHost(m_ip);
        return c;
    }

    QPointer<SheetControl> m_element;
    QString m_ip, m_pwd;
    IGatewayBound::GatewayKey m_gateway;
};

// The thermoregulation console of the widget's gateway: the central unit's
// view for a unit, the probe's zone for a probe.
void thermo(Click& k, bool probe)
{
    IThermoConsole* c = k.thermo();
    if (!c)
        return;
    c->setOpener(k.opener());
    c->LoadSubForm();
    if (probe) {
        const int zone = ProbeZone(number(k.element(), "Configuratore_ZA"),
                                   number(k.element(), "Configuratore_ZB"));
        c->LoadAllZone();
        c->SetSingleZone(zone);
    } else {
        c->SetCentrale();
        c->LoadAllZone();
    }
    c->Show();
    c->Own();
    consoleRegistry().DoEvents();
    if ((c = k.thermo()))
        c->tmrRefresh_Timer();
}

void source(Click& k)
{
    ISoundConsole* c = k.sound();
    if (!c)
        return;
    c->setOpener(k.opener());
    c->Show();
    c->Own();
    c->SetSingleS(k.element()->widget());
    c->LoadSubForm();
    consoleRegistry().DoEvents();
    if ((c = k.sound()))
        c->tmrRefresh_Timer();
}

void camera(Click& k)
{
    if (consoleRegistry().TipoMedia() != ClassZBL::MediumLan)
        return;
    ICameraConsole* c = k.camera();
    if (!c)
        return;
    if (const auto& gateways = gl().glWebServers)
        for (const auto& g : *gateways)
            if (g && IGatewayBound::GatewayKey::make(g->AddressMode, g->IP, g->SystemAddress,
                                                     g->PwdOpen) == k.gateway()) {
                c->setMyTipoWs(g->Tipo); // the gateway's own record
                break;
            }
    c->setOpener(k.opener());
    c->Own();
    c->SetSingleTLC(number(k.element(), "ADDTelecamera"), number(k.element(), "LevelTelecamera"));
    c->LoadSubForm();
    c->Show();
    consoleRegistry().DoEvents();
}

void clock(Click& k)
{
    IConsoleRegistry& r = consoleRegistry();
    if (number(k.element(), "WhichData") != 1) {
        r.unloadClockSet();
        return;
    }
    IClockSetDialog* d = r.clockSet(true);
    if (!d)
        return;
    d->setMyObj(k.element()->widget());
    d->setOpener(k.opener());
    d->LoadData();
    d->Show();
    d->Own();
    r.DoEvents();
}

void lightSensor(Click& k)
{
    const SheetControl* e = k.element();
    if (number(e, "SensorMode", 1) != 1)
        return;
    if (gl().glMonitorFunctions[1] == 0)
        return;
    const QString path = gl().glAppConfig.GetFunctionPath(1);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QVariant resolved;
    const bool upnp = e->getMember(QStringLiteral("UPNPResolved"), resolved) && resolved.toBool();
    const QString zone =
        LightingConsoleZone(number(e, "AddressMode"), upnp, number(e, "Configuratore_A"),
                            number(e, "Configuratore_PL"), k.ip());
    starter()(path, LightingConsoleArguments(zone));
}

} // namespace

bool HasRunModeAction(const QString& array)
{
    return rowOf(array) != Row::None;
}

void RunModeClick(frmWork& sheet, SheetControl* element)
{
    if (!element || element->Parent() != &sheet)
        return;
    const Row row = rowOf(element->Name());
    QPointer<frmWork> alive(&sheet);
    Click k(element);
    const bool monitoring = gl().glRunMode;
    switch (row) {
    case Row::AlarmUnit:
        if (monitoring)
            k.gatewayConsole(IConsoleRegistry::Single::AlarmUnit, false, true);
        break;
    case Row::Load:
        if (monitoring)
            k.gatewayConsole(IConsoleRegistry::Single::Loads, true, false);
        break;
    case Row::GatewayPanel:
        if (monitoring && consoleRegistry().TipoMedia() == ClassZBL::MediumLan)
            k.gatewayConsole(IConsoleRegistry::Single::Gateways, false, true);
        break;
    case Row::ThermoUnit:
    case Row::Probe:
        if (monitoring)
            thermo(k, row == Row::Probe);
        break;
    case Row::Source:
        if (monitoring)
            source(k);
        break;
    case Row::Camera:
        camera(k); // no test of the mode: the camera consoles exist only while monitoring
        break;
    case Row::Clock:
        if (monitoring)
            clock(k);
        break;
    case Row::LightSensor:
        if (monitoring)
            lightSensor(k);
        break;
    case Row::None:
        break;
    }
    if (alive && !gl().glRunMode)
        sheet.ControlDBLCLICK();
}
