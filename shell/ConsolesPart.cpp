#include "shell/ConsolesPart.h"

#include "app/AppState.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/RunStartClaims.h"
#include "consoles/ConsoleFrame.h"
#include "consoles/camera/frmCamera.h"
#include "consoles/frmCarichi.h"
#include "consoles/frmCentraleAI.h"
#include "consoles/sound/frmSorgenti.h"
#include "consoles/thermo/frmCentraleT.h"
#include "platform/MsgBoxEx.h"
#include "shell/Banner.h"
#include "shell/MDIForm1.h"
#include "widgets/thermo/CentraleT.h"

ConsolesPart::ConsolesPart(MDIForm1& main) : m_main(main)
{
    setConsoleRegistry(this);
    setWindowPlaces(this);
    // A question asked from a console opens beside it, as the console's own
    // windows do, instead of over the buttons the user just pressed.
    MsgBox::setPlacer([](QWidget* box, QWidget* owner) {
        QWidget* console = owner ? owner->window() : nullptr;
        if (!qobject_cast<ConsoleWindow*>(console) || !console->isVisible())
            return;
        box->setAttribute(Qt::WA_Moved, false);
        placeOpening(box, console->frameGeometry());
    });
}

ConsolesPart::~ConsolesPart()
{
    unloadAll();
    delete m_loads.data();
    delete m_alarms.data();
    delete m_gateways.data();
    delete m_status.data();
    delete m_clockSet.data();
    delete m_navigation.data();
    delete m_homeTheatre.data();
    if (&consoleRegistry() == this)
        setConsoleRegistry(nullptr);
    if (&windowPlaces() == this) {
        setWindowPlaces(nullptr);
        MsgBox::setPlacer({});
    }
}

template <class W> W* ConsolesPart::make(QPointer<W>& slot)
{
    if (!slot) {
        auto* w = new W(*this);
        slot = w;
        // An unloaded console is made anew on its next opening.
        QObject::connect(w, &GatewayConsole::unloaded, w, &QObject::deleteLater);
        w->Load();
    }
    return slot;
}

IGatewayConsole* ConsolesPart::console(Single which, bool create)
{
    auto pick = [create, this](auto& slot) -> IGatewayConsole* {
        if (slot && slot->isUnloaded())
            slot.clear();
        if (!slot && !create)
            return nullptr;
        return make(slot);
    };
    switch (which) {
    case Single::Loads:
        return pick(m_loads);
    case Single::AlarmUnit:
        return pick(m_alarms);
    case Single::Gateways:
        return pick(m_gateways);
    default:
        return nullptr;
    }
}

QVector<ICameraConsole*> ConsolesPart::cameraConsoles() const
{
    return m_camera.consoles();
}

void ConsolesPart::unloadCameraConsole(int slot)
{
    UnloadSlotConsole(m_camera.glCameraConsoles, slot);
}

QVector<ISoundConsole*> ConsolesPart::soundConsoles() const
{
    return m_sound.consoles();
}

void ConsolesPart::installBindings(RunStartClaims& claims)
{
    RunStartClaims::ConsoleBindings b;
    b.camera = [this](const RunElement& camera) {
        frmCamera::BindCameraConsole(*this, m_camera, camera);
    };
    b.thermo = [this](const RunElement& unit) {
        frmCentraleT::BindThermoConsole(*this, m_thermo, qobject_cast<CentraleT*>(unit.object));
    };
    b.sources = [this](const RunElement& source) {
        frmSorgenti::BindSourcesConsole(*this, m_sound, source.object);
    };
    claims.setBindings(std::move(b));
}

IClockSetDialog* ConsolesPart::clockSet(bool create)
{
    if (m_clockSet && m_clockSet->isUnloaded())
        m_clockSet.clear();
    if (!m_clockSet && create) {
        m_clockSet = new frmClockSet(*this, [this](const QDateTime& NewDate, int GMT) {
            if (m_main.ImpiantoZBL201)
                m_main.ImpiantoZBL201->SetDateTimaAllWS(NewDate, GMT);
        });
        // An unloaded window is made anew on its next opening.
        QObject::connect(m_clockSet, &frmClockSet::unloaded, m_clockSet, &QObject::deleteLater);
    }
    return m_clockSet;
}

void ConsolesPart::unloadClockSet()
{
    if (m_clockSet)
        m_clockSet->Unload();
}

QVector<IThermoConsole*> ConsolesPart::thermoConsoles() const
{
    QVector<IThermoConsole*> out;
    for (frmCentraleT* c : m_thermo.glThermoConsoles.windows(ThermoConsoleTables::limit()))
        out.append(c && !c->isUnloaded() ? c : nullptr);
    return out;
}

int ConsolesPart::TipoMedia() const
{
    return plantMedium().value_or(0);
}

std::optional<int> ConsolesPart::plantMedium() const
{
    if (!m_main.ImpiantoZBL201)
        return std::nullopt;
    return m_main.ImpiantoZBL201->TipoMedia();
}

QWidget* ConsolesPart::mainWindow() const
{
    return &m_main;
}

void ConsolesPart::LoadAllarmi()
{
    // Asked from the burglar-alarm console: the list opens beside it.
    m_main.LoadAllarmi(m_alarms && m_alarms->isVisible() ? m_alarms->frameGeometry() : QRect());
}

QList<QRect> ConsolesPart::keepClear() const
{
    // The banner's buttons and pictures stay clickable.
    const QWidget* banner = m_main.pctDummy;
    if (!banner || !banner->isVisible())
        return {};
    return {QRect(banner->mapToGlobal(QPoint(0, 0)), banner->size())};
}

void ConsolesPart::ab_ToolClick(const QString& tool)
{
    m_main.runTool(tool);
}

frmTelecomando* ConsolesPart::navigation() const
{
    return m_navigation && !m_navigation->isUnloaded() ? m_navigation.data() : nullptr;
}

QWidget* ConsolesPart::navigationConsole(QWidget*, const QRect& opener)
{
    // One at a time; an unloaded console is made anew.
    if (!navigation()) {
        auto* c = new frmTelecomando(*this);
        m_navigation = c;
        QObject::connect(c, &frmTelecomando::unloaded, c, &QObject::deleteLater);
        c->openFrom(opener);
        c->Load();
    }
    return m_navigation;
}

void ConsolesPart::showStatusWindow(QWidget*)
{
    // Whoever shows it, the window stays above the main window; shown again
    // while loaded it keeps its rows.
    if (!m_status) {
        m_status = new frmStatus(&m_main);
        m_status->Load();
    }
    m_status->show();
}

frmHomeTheatre* ConsolesPart::homeTheatre() const
{
    return m_homeTheatre && !m_homeTheatre->isUnloaded() ? m_homeTheatre.data() : nullptr;
}

void ConsolesPart::showRunWindows(QWidget* owner)
{
    // The launcher left open by an earlier stop is shown as it is.
    if (gl().glHomeTheatre != 0) {
        if (!homeTheatre()) {
            auto* l = new frmHomeTheatre(&m_main);
            m_homeTheatre = l;
            QObject::connect(l, &frmHomeTheatre::unloaded, l, &QObject::deleteLater);
            l->Load();
        }
        m_homeTheatre->show();
    }
    if (gl().glCommEnabled)
        showStatusWindow(owner);
}

void ConsolesPart::unloadAll()
{
    UnloadSlotConsoles(m_camera.glCameraConsoles);
    UnloadSlotConsoles(m_thermo.glThermoConsoles);
    m_sound.unloadAll();
    if (m_status)
        m_status->close();
    if (m_loads)
        m_loads->Unload();
    if (m_alarms)
        m_alarms->Unload();
    if (m_gateways)
        m_gateways->Unload();
    unloadClockSet();
}

void ConsolesPart::unloadRunWindows(bool backToDesign)
{
    unloadAll();
    // A suspended monitoring keeps the navigation console: its run button
    // starts monitoring again.
    if (backToDesign && m_navigation)
        m_navigation->Unload();
}

void ConsolesPart::unloadAtExit()
{
    unloadAll();
    // A movie still being built is finished before the program ends.
    frmCamera::waitForBuilds(60000);
    if (m_navigation)
        m_navigation->Unload();
    // It closes with the main window, keeping its place.
    if (m_homeTheatre)
        m_homeTheatre->Unload();
}

void ConsolesPart::reskin()
{
    // The state-update window has no skin of its own and stays.
    if (m_loads)
        m_loads->Unload();
    if (m_alarms)
        m_alarms->Unload();
    if (m_gateways)
        m_gateways->Unload();
}
