#pragma once

// A user's plant in run mode, for the benchmarks that load it from the
// sockets: the program core set up as a start does (in a temporary home),
// light actuators and shutter movers on 30 sheets of which the first is a
// window on the screen, the run start of the program (gateway collection,
// bus service with the real drivers, state update), and the probes of the
// window thread's responsiveness. The gateways are gatewaysim child
// processes (GatewayProcesses) or anything else listening on a host and
// port.
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class ImpiantoZBL20;
class LightingDevice;
class QWidget;
class RunModeProcedures;
class BenchSheets;

namespace bench {

// Nanoseconds of the steady clock, comparable between threads.
inline qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Lets the event loop run for ms milliseconds.
void runFor(int ms);
// Runs the event loop until done() or ms milliseconds passed; done() then.
bool runUntil(const std::function<bool()>& done, int ms);

// The program core as a start sets it up: product configuration, folders
// under a temporary CUSTOVAR_HOME, limits. Message boxes are counted and
// answered Yes instead of shown (a benchmark has nobody to click them).
class ProgramHome
{
public:
    ProgramHome();
    ~ProgramHome();
    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    int messageBoxes() const { return *m_boxes; }

private:
    QTemporaryDir m_dir;
    QString m_error;
    std::shared_ptr<int> m_boxes = std::make_shared<int>(0);
};

// One gateway the plant's widgets talk to.
struct GatewayEndpoint
{
    QString host;
    QString port;
};

// gatewaysim child processes on 127.0.0.2, 127.0.0.3 ... (or from another
// first address), one a gateway,
// under the control of this program (--control): the end of this program
// ends them too.
class GatewayProcesses
{
public:
    // Starts them all at once and waits up to timeoutMs for every one to
    // listen; failed() tells why not. The first listens on 127.0.0.firstHost.
    GatewayProcesses(int count, const QStringList& options, int timeoutMs = 15000,
                     int firstHost = 2);
    ~GatewayProcesses();
    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    const std::vector<GatewayEndpoint>& endpoints() const { return m_endpoints; }

    // Sets the flood of all of them to framesPerSecond in total; with
    // seconds above 0 they stop by themselves after that long (so a program
    // that cannot keep up is not flooded on while it catches up).
    void setTotalFlood(int framesPerSecond, int seconds = 0);
    // The flood frames all of them wrote and dropped (for readers that are
    // too slow) so far, and their open monitor sessions; false when not
    // every one answered within timeoutMs.
    struct Stats
    {
        qint64 sent = 0, dropped = 0;
        int monitors = 0;
    };
    bool stats(Stats& out, int timeoutMs = 10000);

private:
    struct Child
    {
        std::unique_ptr<QProcess> process;
        QByteArray out;
        QStringList answers;
        bool listening = false;
    };
    void readOutput(Child& c);

    std::vector<std::unique_ptr<Child>> m_children;
    std::vector<GatewayEndpoint> m_endpoints;
    QString m_error;
};

// Where each widget of the plant is: its gateway, kind and address.
struct WidgetPlace
{
    int gateway = 0;
    bool mover = false;
    int A = 1, PL = 1;
    int level = 3, iface = 0; // bus level 4 with an interface, or the main bus
};

// The plant: widgets of both kinds spread over 30 sheets (element i on sheet
// 1 + i % 30), sheet 1 shown as a window of its own.
class PlantRig
{
public:
    static constexpr int Sheets = 30;

    PlantRig(const std::vector<GatewayEndpoint>& gateways, const std::vector<WidgetPlace>& places);
    ~PlantRig();

    // The run start of the program with the widgets' gateways; false with
    // the reason when not every gateway came online within timeoutMs.
    bool startRun(QString& error, int timeoutMs = 30000);
    int gatewaysOnline() const;
    // Waits until no widget changed its state for quietMs (the state update
    // of the run start is over), at most timeoutMs.
    void settle(int quietMs, int timeoutMs);

    LightingDevice* widget(int i) const { return m_widgets[std::size_t(i)].get(); }
    int widgetCount() const { return int(m_widgets.size()); }
    QWidget* shownSheet() const;
    // Monitor frames that reached the bus link, and state changes of the
    // widgets, since the start.
    qint64 framesDelivered() const { return m_frames; }
    qint64 stateChanges() const { return m_changes; }
    // When the latest monitor frame reached the bus link (nowNs).
    qint64 lastFrameNs() const { return m_lastFrameNs; }
    // The same, counting only while the steady clock (nowNs) is in
    // [fromNs, toNs).
    void setWindow(qint64 fromNs, qint64 toNs);
    qint64 windowFrames() const { return m_windowFrames; }
    qint64 windowChanges() const { return m_windowChanges; }
    // Stops and starts the bus service again (the drivers' sessions close,
    // with whatever they had not read yet); false when not every gateway
    // came online again within timeoutMs.
    bool restartBusService(int timeoutMs = 30000);
    // Widgets whose state is known (no longer the unknown state).
    int widgetsKnown() const;

private:
    std::unique_ptr<ImpiantoZBL20> m_plant;
    std::unique_ptr<BenchSheets> m_sheets;
    std::unique_ptr<RunModeProcedures> m_host;
    std::vector<std::unique_ptr<QWidget>> m_sheetWindows;
    std::vector<std::unique_ptr<LightingDevice>> m_widgets;
    QTemporaryDir m_pictures;
    QObject m_context; // of the connections to the bus link and the widgets
    qint64 m_frames = 0;
    qint64 m_changes = 0;
    qint64 m_lastFrameNs = 0;
    qint64 m_windowFrom = 0, m_windowTo = 0;
    qint64 m_windowFrames = 0, m_windowChanges = 0;
    bool m_running = false;
};

// p50, p99 and maximum of samples in milliseconds.
struct Percentiles
{
    double p50 = 0, p99 = 0, max = 0;
    qint64 count = 0;
    static Percentiles of(std::vector<double> samples);
};

// How the window thread answers while the event loop runs: the lateness of
// a periodic 10 ms timer on it (each tick's interval minus 10 ms), and the
// wait of a call posted to it from another thread every 5 ms until it runs.
// Only ticks due and calls posted in the window [fromNs, toNs) of the steady
// clock count, however late the window thread comes back to the caller.
class ResponsivenessProbe
{
public:
    ResponsivenessProbe();
    ~ResponsivenessProbe();
    void start(qint64 fromNs, qint64 toNs);
    // Waits (up to timeoutMs) for the timer's next tick and for the calls
    // still queued, so that a tick or call held up past the window counts
    // with its whole delay, then stops.
    void stop(int timeoutMs = 120000);
    Percentiles timerLateness() const { return Percentiles::of(m_late); }
    Percentiles postedWait() const { return Percentiles::of(m_shared->waits); }

private:
    struct Shared
    {
        std::vector<double> waits;
        std::atomic<qint64> posted{0};
        qint64 ran = 0;
    };
    QObject m_receiver;
    QTimer m_timer;
    qint64 m_lastTick = 0, m_from = 0, m_to = 0, m_ticks = 0;
    std::vector<double> m_late;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::atomic<bool> m_posting{false};
    std::thread m_poster;
};

// The resident memory of this process in MB: now, and the peak since the
// last resetPeakMemory() (or the start, where the peak cannot be reset).
double memoryNowMb();
double memoryPeakMb();
void resetPeakMemory();

} // namespace bench
