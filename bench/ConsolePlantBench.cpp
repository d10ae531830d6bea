// The run start of a plant whose gateways each bring consoles
// (bench_console_runstart).
//
// BM_ConsoleRunStart/1: the program's main window with a project of 32
//   gateways (gatewaysim processes on 127.0.0.2 to 127.0.0.33), each with a
//   light, a thermoregulation central unit with a probe, an amplifier, a
//   sound source and a camera, on four sheets: the run start makes a
//   thermoregulation, a sound and a camera console (with their side windows)
//   for every gateway. Each iteration clicks Run, answers the confirmation
//   Yes and takes, from the click, the time until every gateway's state
//   update is closed; then it goes back to design.
// BM_ConsoleRunStart/0: the same project with the run start's console
//   bindings taken away, so that no console is made.
//
// Run from the build folder: ./bin/bench_console_runstart
#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/ValueLists.h"
#include "bench/MainWindowRig.h"
#include "bench/PlantRig.h"
#include "buslink/RunStartClaims.h"
#include "buslink/WebServer.h"
#include "page/ProjectSheets.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "project/ProjectArchive.h"
#include "project/ProjectFiles.h"
#include "shell/MDIForm1.h"
#include "shell/ShellRunHost.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

using namespace bench;

namespace {

constexpr int Gateways = 32;
constexpr int GatewaysPerSheet = 8;

// Writes the project: per gateway a column of its widgets.
bool writeProject(const QString& file, const std::vector<GatewayEndpoint>& gateways, QString& error)
{
    AppState& st = gl();
    setProjectSheets(&pageProjectSheets());
    st.glProjectName = QStringLiteral("Consoles");
    st.glProjectId = NewGuidString();
    st.glWorkAreaW = 900;
    st.glWorkAreaH = 600;
    IProjectSheets& sheets = pageProjectSheets();
    for (LayerRecord& l : st.valueLists.glLayerTable)
        l.Visible = true;
    const int sheetCount = Gateways / GatewaysPerSheet;
    for (int s = 1; s <= sheetCount; ++s)
        if (!sheets.createSheet(s, QStringLiteral("Floor %1").arg(s))) {
            error = QStringLiteral("cannot make a sheet");
            return false;
        }
    st.glHomeSheetKey = QStringLiteral("Floor 1");
    struct Kind
    {
        const char* array;
        std::initializer_list<std::pair<const char*, QVariant>> members;
    };
    const Kind kinds[] = {
        {"AttLuciW", {{"Configuratore_A", 1}, {"Configuratore_PL", 1}}},
        {"CentraleTW", {{"Etichetta", QStringLiteral("Heating")}}},
        {"SondaW", {{"Configuratore_ZB", 1}, {"Etichetta", QStringLiteral("Living room")}}},
        {"AmpliW", {{"Configuratore_A", 1}, {"Configuratore_PF", 1}}},
        {"SorgenteW", {{"TipoSorgente", 1}, {"Canale", 1}}},
        {"pctCameraW", {{"ADDTelecamera", 1}}},
    };
    for (int g = 0; g < Gateways; ++g) {
        frmWork* sheet = SheetAt(1 + g / GatewaysPerSheet);
        const int column = g % GatewaysPerSheet;
        int row = 0;
        for (const Kind& k : kinds) {
            const int index = 1 + g;
            SheetControl* c = sheet->Load(QString::fromLatin1(k.array), index);
            if (!c) {
                error = QStringLiteral("cannot make %1 %2").arg(k.array).arg(index);
                return false;
            }
            RegisterCtrl(c, true, sheet);
            c->setMember(QStringLiteral("ServerIp"), gateways[std::size_t(g)].host);
            c->setMember(QStringLiteral("PortIp"), gateways[std::size_t(g)].port);
            c->setMember(QStringLiteral("PwdOpen"), QStringLiteral("12345"));
            c->setMember(QStringLiteral("Left"), 300 + column * 1500);
            c->setMember(QStringLiteral("Top"), 300 + row++ * 1200);
            for (const auto& m : k.members)
                if (!c->setMember(QString::fromLatin1(m.first), m.second)) {
                    error = QStringLiteral("%1 has no member %2").arg(k.array, m.first);
                    return false;
                }
        }
    }
    ProjectFiles::LeftOut leftOut;
    const ProjectDocument doc = ProjectFiles::CaptureProject(&leftOut);
    const ProjectArchive::SaveResult r = ProjectArchive::save(file, doc, st.glAppConfig.version());
    sheets.clearSheets();
    DeleteTempFiles();
    if (!r.ok || !leftOut.isEmpty()) {
        error = QStringLiteral("cannot save the project: ") + r.detail;
        return false;
    }
    return true;
}

// The project in the main window, as a start from the command line opens it.
struct Plant
{
    Plant()
    {
        if (!home.ok()) {
            error = home.error();
            return;
        }
        if (!installProgramFiles(error))
            return;
        sim = std::make_unique<GatewayProcesses>(
            Gateways, QStringList{QStringLiteral("--password"), QStringLiteral("12345")});
        if (!sim->ok()) {
            error = sim->error();
            return;
        }
        const QString project = QDir(dir.path()).filePath(QStringLiteral("Consoles.cvp"));
        if (!writeProject(project, sim->endpoints(), error))
            return;
        main = openInMainWindow(project, error);
    }
    ~Plant()
    {
        main.reset();
        ShellRunHost::setLeaveAnswerHook({});
    }

    ProgramHome home;
    QTemporaryDir dir;
    QString error;
    std::unique_ptr<GatewayProcesses> sim;
    std::unique_ptr<MDIForm1> main;
};

bool updatesClosed()
{
    const WebServers& ws = *gl().glWebServers;
    if (ws.Count() != Gateways)
        return false;
    for (const auto& w : ws)
        if (!w->IsOnLine || w->Tipo < 0 || w->FORCE_UPD)
            return false;
    return true;
}

void BM_ConsoleRunStart(benchmark::State& state)
{
    const bool consoles = state.range(0) != 0;
    Plant plant;
    if (!plant.error.isEmpty()) {
        state.SkipWithError(qPrintable(plant.error));
        return;
    }
    if (!consoles)
        plant.main->runHost().claims().setBindings({});
    runFor(500); // the windows laid out and painted
    double returned = 0, closed = 0, runs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        plant.main->runTool(QStringLiteral("BandInterazione"), QStringLiteral("btRun"));
        if (!gl().glRunMode) {
            state.SkipWithError("the monitoring did not start");
            return;
        }
        const double tReturned = double(t.nsecsElapsed()) / 1e6;
        double tClosed = -1;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (tClosed < 0 && updatesClosed())
                tClosed = double(t.nsecsElapsed()) / 1e6;
        });
        probe.start(1);
        if (!runUntil([&] { return tClosed >= 0; }, 60000)) {
            state.SkipWithError("the state update did not close within 60 s");
            return;
        }
        probe.stop();
        state.SetIterationTime(tClosed / 1000);
        returned += tReturned;
        closed += tClosed;
        ++runs;
        backToDesign(*plant.main);
    }
    state.counters["run_start_returned_ms"] = returned / runs;
    state.counters["update_closed_ms"] = closed / runs;
}
BENCHMARK(BM_ConsoleRunStart)
    ->ArgName("consoles")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
