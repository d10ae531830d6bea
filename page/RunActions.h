#pragma once

#include "buslink/RunStartClaims.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QObject;
class SheetControl;
class frmWork;

// The run-time consoles that a click on a widget opens while monitoring, as
// the sheets see them. The console windows implement these; the registry
// hands them out.

// What every console opened from a sheet offers.
class IRunConsole
{
public:
    virtual ~IRunConsole() = default;
    // Shows the window modeless.
    virtual void Show() = 0;
    // Makes the main window the owner of the window, so that it stays above it.
    virtual void Own() = 0;
    // The screen rectangle of what opens the window (the widget clicked): a
    // window without a place of its own opens beside it.
    virtual void setOpener(const QRect& /*screenRect*/) {}
};

// The single consoles switched from gateway to gateway: the burglar-alarm
// unit's (frmCentraleAI), the loads' (frmCarichi) and the gateways'
// (frmWebServer).
class IGatewayConsole : public IRunConsole
{
public:
    virtual void ChageWS(const QString& ServerIp, const QString& PwdOpen) = 0;
    // False lets the console's refresh run.
    virtual void setLcStop(bool stop) = 0;
    virtual void ReposAll() = 0;
    // One refresh at once.
    virtual void tmrRefresh_Timer() = 0;
};

// A console of one gateway (a base shared virtually, so that the console
// frame can implement it once).
class IGatewayBound : public IRunConsole
{
public:
    using GatewayKey = RunStartClaims::GatewayKey;
    virtual QString ServerIp() const = 0;
    virtual QString PwdOpen() const = 0;
    // Whether it is the console of the gateway a widget names, as the run
    // start claims gateways: by host for a fixed address, by system address
    // otherwise (the host of such a widget changes when discovery finds it).
    virtual bool servesGateway(const GatewayKey& key) const
    {
        return key.mode == 0 && key.host == ServerIp() && key.password == PwdOpen();
    }
    // The host a widget of its gateway has now: a console of a gateway
    // reached by system address talks to the host discovery found.
    virtual void followHost(const QString& /*ServerIp*/) {}
    // Moves the window to its shown position.
    virtual void LoadSubForm() = 0;
};

// The thermoregulation console of a gateway (frmCentraleT).
class IThermoConsole : public virtual IGatewayBound
{
public:
    virtual void SetCentrale() = 0;
    virtual void LoadAllZone() = 0;
    virtual bool SetSingleZone(int ZAZB) = 0;
    virtual void tmrRefresh_Timer() = 0;
};

// The sound console of a gateway (frmSorgenti).
class ISoundConsole : public virtual IGatewayBound
{
public:
    virtual bool SetSingleS(QObject* Sin) = 0;
    virtual void tmrRefresh_Timer() = 0;
};

// The camera console of a gateway (frmCamera).
class ICameraConsole : public virtual IGatewayBound
{
public:
    virtual void setMyTipoWs(int modelCode) = 0;
    virtual bool SetSingleTLC(int Add, int Level) = 0;
};

// The dialog that sets a gateway clock (frmClockSet).
class IClockSetDialog : public IRunConsole
{
public:
    virtual void setMyObj(QObject* clock) = 0;
    virtual void LoadData() = 0;
};

// The consoles of the program. Until the console windows exist it holds
// none, and a click opens nothing.
class IConsoleRegistry
{
public:
    virtual ~IConsoleRegistry() = default;

    enum class Single
    {
        AlarmUnit,
        Loads,
        Gateways
    };
    // A single console; created on first use when create is true. None when
    // there is no such console.
    virtual IGatewayConsole* console(Single /*which*/, bool /*create*/) { return nullptr; }
    virtual IClockSetDialog* clockSet(bool /*create*/) { return nullptr; }
    // Closes and unloads the clock dialog when it is loaded.
    virtual void unloadClockSet() {}

    // The consoles of each gateway filled at run start, slot 1 first; an
    // empty slot is nullptr.
    virtual QVector<IThermoConsole*> thermoConsoles() const { return {}; }
    virtual QVector<ISoundConsole*> soundConsoles() const { return {}; }
    virtual QVector<ICameraConsole*> cameraConsoles() const { return {}; }
    // Unloads the camera console of the slot for good and empties its slot
    // and those of its side windows; an empty slot is passed over.
    virtual void unloadCameraConsole(int /*slot*/) {}

    // Lets the pending window messages run.
    virtual void DoEvents();
    // The link medium of the plant (2: the local network).
    virtual int TipoMedia() const;
};

IConsoleRegistry& consoleRegistry();
// Installs the registry (nullptr: back to the empty one). Not owned.
void setConsoleRegistry(IConsoleRegistry* registry);

// Starts an outside program with an argument list (never through a shell);
// false when it could not be started. The default starts it detached.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
void setProgramStarter(ProgramStarter starter);

// The zone a light sensor hands to the lighting-console program: area "."
// light point "," host ":20000" (the port is always 20000). Empty when the
// sensor is reached by system address that is not resolved yet, and when
// the host is not a dotted IPv4 address.
QString LightingConsoleZone(int AddressMode, bool UPNPResolved, int A, int PL,
                            const QString& ServerIp);
// The program's arguments: "/LCZONE:" with the zone, when there is one, and "/nosplash".
QStringList LightingConsoleArguments(const QString& zone);
// The zone of a thermoregulation probe: the digits of ZA followed by those of ZB, as a number.
int ProbeZone(int ZA, int ZB);

// The Click of an element of a widget kind whose row names a run action
// (ElementKind::runAction): while monitoring, opens the console of the
// widget or starts the lighting console; in design mode, shows the
// property band.
void RunModeClick(frmWork& sheet, SheetControl* element);
// Whether RunModeClick has a row for the array.
bool HasRunModeAction(const QString& array);
