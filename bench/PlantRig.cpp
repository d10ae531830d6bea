/*
 * Builds a plant of lighting widgets, runs it against simulated gateways and measures how well the
 * window thread keeps up. ProgramHome prepares the program's state in a temporary folder,
 * GatewayProcesses starts the simulators and learns their ports, and PlantRig gives those
 * endpoints to its widgets and starts the run. Waits run the event loop in short slices, because
 * gateway output, widget changes and posted calls are handled there. The rig and the
 * responsiveness probe take their measuring window in nowNs() time, so the same bounds give
 * figures for the same stretch.
 */
#include "bench/PlantRig.h"

#include "app/AppState.h"
#include "app/Folders.h"
#include "app/Startup.h"
#include "buslink/ClassZBL.h"
#include "buslink/ImpiantoZBL20.h"
#include "buslink/RunMode.h"
#include "buslink/RunModeProcedures.h"
#include "buslink/RunSheets.h"
#include "buslink/WebServer.h"
#include "platform/MsgBoxEx.h"
#include "widgets/lighting/AttLuciZBL30.h"
#include "widgets/lighting/MovimentatoreZBL30.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>

// The sheets of the plant, as the page lists them to the run-mode procedures.
class BenchSheets : public RunSheets
{
public:
    int sheetSlots() const override { return bench::PlantRig::Sheets; }
    bool hasSheet(int slot) const override { return slot >= 1 && slot <= bench::PlantRig::Sheets; }
    QString sheetCaption(int slot) const override { return QStringLiteral("Sheet %1").arg(slot); }
    QVector<RunElement> controls(int slot) const override
    {
        return hasSheet(slot) ? m_sheets[slot - 1] : QVector<RunElement>();
    }
    // Index 0 is an array's hidden template: the elements count from 1.
    void add(int slot, const QString& array, QObject* w)
    {
        // Elements are numbered per array name within one sheet: after two AttLuciW and one
        // MovimentaW, the next AttLuciW gets index 3 and the next MovimentaW index 2.
        int index = 1;
        for (const RunElement& e : m_sheets[slot - 1])
            index += e.name == array ? 1 : 0;
        m_sheets[slot - 1].append(RunElement{array, index, nullptr, w});
    }

private:
    QVector<RunElement> m_sheets[bench::PlantRig::Sheets];
};

namespace bench {

namespace {

// The run start after the loading of a project with a design password: no
// question is asked. Everything else is the program's own procedures.
class AutomaticRunHost : public RunModeProcedures
{
public:
    using RunModeProcedures::RunModeProcedures;
    bool automaticStart() const override { return true; }
};

// Picks the number out of a line such as "VmRSS:   20480 kB": the key is cut off, the blanks are
// trimmed and the first word, 20480, is converted. An unreadable file or a missing key gives 0.
int readStatusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toInt();
    return 0;
}

} // namespace

// Waits by running a nested event loop, so timers, sockets and queued calls go on being served; a
// plain sleep would hold up the very work being measured.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The condition is tested before the first wait, so one that already holds returns at once. It is
// tested again at the end, so a change in the last slice still counts. It runs many times and must
// therefore have no side effects.
bool runUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        runFor(10);
    return done();
}

// --- program core ------------------------------------------------------------

ProgramHome::ProgramHome()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the program's home");
        return;
    }
    qputenv("CUSTOVAR_HOME", m_dir.path().toLocal8Bit());
    AppState::reset();
    AppState& st = gl();
    const QString config = QStringLiteral(CUSTOVAR_SOURCE_DIR "/data/config/Infosw.xml");
    QFile src(config);
    if (!src.open(QIODevice::ReadOnly) || !st.glAppConfig.loadXml(src.readAll())) {
        m_error = QStringLiteral("cannot read the product configuration ") + config;
        return;
    }
    QString error;
    if (!createProgramFolders(st.glAppConfig, st, error)) {
        m_error = QStringLiteral("cannot create the program folders: ") + error;
        return;
    }
    st.glVersionText = QStringLiteral(" (") + st.glAppConfig.version() + QLatin1Char(')');
    SetLimits();
    // The hook holds its own copy of the counter's pointer rather than this object. It answers Yes
    // to each box, so no question stops an unattended run, and the count tells how many were
    // raised.
    auto boxes = m_boxes;
    MsgBox::setHook([boxes](const MsgBox::Request&) {
        ++*boxes;
        return int(MsgBox::IdYes);
    });
}

ProgramHome::~ProgramHome()
{
    // The hook goes first, then the state; objects left to deleteLater are then destroyed while
    // CUSTOVAR_HOME still names the temporary folder.
    MsgBox::setHook({});
    AppState::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qunsetenv("CUSTOVAR_HOME");
}

// --- gateway processes ---------------------------------------------------------

GatewayProcesses::GatewayProcesses(int count, const QStringList& options, int timeoutMs,
                                   int firstHost)
{
    const QString program = QStringLiteral(CUSTOVAR_BIN_DIR "/gatewaysim");
    if (!QFileInfo(program).isExecutable()) {
        m_error =
            QStringLiteral("no gateway simulator at %1 (build the gatewaysim target)").arg(program);
        return;
    }
    for (int i = 0; i < count; ++i) {
        auto c = std::make_unique<Child>();
        c->process = std::make_unique<QProcess>();
        // The Child lives on the heap, so this pointer stays valid for the output handler when
        // m_children grows or the unique_ptr is moved into it.
        Child* child = c.get();
        QObject::connect(c->process.get(), &QProcess::readyReadStandardOutput,
                         [this, child] { readOutput(*child); });
        // Each simulator has its own loopback host: with firstHost 2, the third one is at
        // 127.0.0.4. The port stays empty until readOutput sees the line announcing it.
        m_endpoints.push_back({QStringLiteral("127.0.0.%1").arg(i + firstHost), QString()});
        c->process->start(
            program,
            QStringList{"--host", m_endpoints.back().host, "--port", "0", "--control"} + options);
        m_children.push_back(std::move(c));
    }
    // A process that has ended counts as settled too, so one that fails to start does not use up
    // the whole timeout. The loop below then tells the two cases apart.
    auto settled = [this] {
        return std::all_of(m_children.begin(), m_children.end(), [](const auto& c) {
            return c->listening || c->process->state() == QProcess::NotRunning;
        });
    };
    runUntil(settled, timeoutMs);
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        Child& c = *m_children[i];
        if (c.listening)
            continue;
        const QString why = QString::fromLocal8Bit(c.process->readAllStandardError()).trimmed();
        const QString what = c.process->state() == QProcess::NotRunning
                                 ? QStringLiteral("ended without listening (%1)")
                                       .arg(why.isEmpty() ? c.process->errorString() : why)
                                 : QStringLiteral("is not listening after %1 ms").arg(timeoutMs);
        m_error = QStringLiteral("gateway simulator %1 on %2 %3")
                      .arg(i + 1)
                      .arg(m_endpoints[i].host, what);
        return;
    }
}

GatewayProcesses::~GatewayProcesses()
{
    // The end of their input ends them; whatever is left is killed.
    for (auto& c : m_children)
        c->process->closeWriteChannel();
    // The inputs are all closed before this wait, so the processes end side by side and share the
    // 3 seconds.
    runUntil(
        [this] {
            return std::all_of(m_children.begin(), m_children.end(), [](const auto& c) {
                return c->process->state() == QProcess::NotRunning;
            });
        },
        3000);
    for (auto& c : m_children)
        if (c->process->state() != QProcess::NotRunning) {
            c->process->kill();
            c->process->waitForFinished(2000);
        }
}

void GatewayProcesses::readOutput(Child& c)
{
    static const QRegularExpression listening(QStringLiteral("^listening on [0-9.]+:(\\d+)$"));
    c.out += c.process->readAllStandardOutput();
    for (qsizetype end = c.out.indexOf('\n'); end >= 0; end = c.out.indexOf('\n')) {
        const QString line = QString::fromLatin1(c.out.left(end)).trimmed();
        c.out.remove(0, end + 1);
        const auto m = listening.match(line);
        if (!c.listening && m.hasMatch()) {
            // The child's position is found by its address, because m_children and m_endpoints are
            // filled in step and share their indexes.
            const auto at = std::find_if(m_children.begin(), m_children.end(),
                                         [&](const auto& x) { return x.get() == &c; });
            m_endpoints[std::size_t(at - m_children.begin())].port = m.captured(1);
            c.listening = true;
        } else {
            c.answers.append(line);
        }
    }
}

void GatewayProcesses::setTotalFlood(int framesPerSecond, int seconds)
{
    const int n = int(m_children.size());
    for (int i = 0; i < n; ++i) {
        // The remainder goes one frame each to the first gateways, so the shares add up to the
        // total: 50,000 over 32 gives 1,563 to the first 16 and 1,562 to the other 16.
        const int each = framesPerSecond / n + (i < framesPerSecond % n ? 1 : 0);
        QProcess& p = *m_children[std::size_t(i)]->process;
        p.write("flood " + QByteArray::number(each) + ' ' + QByteArray::number(seconds) + '\n');
        p.waitForBytesWritten(1000); // now, not when the event loop next gets to it
    }
}

// Old answers are cleared before asking, so a reply to an earlier request already read cannot pass
// for a new one. On a timeout the result is false and the sums cover only the gateways that
// answered.
bool GatewayProcesses::stats(Stats& out, int timeoutMs)
{
    for (auto& c : m_children) {
        c->answers.clear();
        c->process->write("stats\n");
    }
    static const QRegularExpression stat(
        QStringLiteral("^sent (\\d+) dropped (\\d+) monitors (\\d+)$"));
    auto answered = [](const Child& c) {
        return std::any_of(c.answers.begin(), c.answers.end(),
                           [](const QString& a) { return stat.match(a).hasMatch(); });
    };
    const bool all = runUntil(
        [&] {
            return std::all_of(m_children.begin(), m_children.end(),
                               [&](const auto& c) { return answered(*c); });
        },
        timeoutMs);
    out = Stats();
    for (const auto& c : m_children)
        for (const QString& a : c->answers)
            if (const auto m = stat.match(a); m.hasMatch()) {
                out.sent += m.captured(1).toLongLong();
                out.dropped += m.captured(2).toLongLong();
                out.monitors += m.captured(3).toInt();
                break;
            }
    return all;
}

// --- the plant ---------------------------------------------------------------

PlantRig::PlantRig(const std::vector<GatewayEndpoint>& gateways,
                   const std::vector<WidgetPlace>& places)
    : m_sheets(std::make_unique<BenchSheets>())
{
    m_plant = std::make_unique<ImpiantoZBL20>();
    QObject::connect(m_plant->ZBLConnection(), &ClassZBL::RXOpenCmd, &m_context,
                     [this](const QString& tipo, const QString&, const QString&, const QString&,
                            const QString& buffer, const QString&) {
                         if (tipo != QLatin1String("MON"))
                             return;
                         // One buffer may carry several frames, so their end marks are counted:
                         // "*1*1*11##*1*0*12##" adds 2. Only buffers of type MON count.
                         const qint64 n = buffer.count(QLatin1String("##"));
                         m_frames += n;
                         m_lastFrameNs = nowNs();
                         if (const qint64 now = nowNs(); now >= m_windowFrom && now < m_windowTo)
                             m_windowFrames += n;
                     });
    // One plain colour a state, as small state pictures of a skin.
    QStringList pictures;
    for (int state = 1; state <= 4; ++state) {
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(state * 70, 200, 220));
        pictures << m_pictures.filePath(QStringLiteral("state%1.png").arg(state));
        img.save(pictures.last());
    }
    for (int s = 0; s < Sheets; ++s) {
        auto sheet = std::make_unique<QWidget>();
        sheet->setWindowTitle(m_sheets->sheetCaption(s + 1));
        sheet->resize(1280, 800);
        m_sheetWindows.push_back(std::move(sheet));
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const WidgetPlace& p = places[i];
        // Widgets are dealt to the sheets in turn: with 30 sheets, widget 65 goes to slot 6 with k
        // = 2, the third place there.
        const int slot = 1 + int(i) % Sheets;
        const int k = int(i) / Sheets; // the element's place on its sheet
        QWidget* sheet = m_sheetWindows[std::size_t(slot - 1)].get();
        std::unique_ptr<LightingDevice> w;
        if (p.mover)
            w = std::make_unique<MovimentatoreZBL30>(sheet);
        else
            w = std::make_unique<AttLuciZBL30>(sheet);
        const GatewayEndpoint& g = gateways[std::size_t(p.gateway)];
        w->setServerIp(g.host);
        w->setPortIp(g.port);
        w->setConfiguratore_A(p.A);
        w->setConfiguratore_PL(p.PL);
        w->setLivelloZBL(p.level);
        w->setAddInterFaceZBL(p.iface);
        // The order matters: name n gets picture n, so each list needs four entries in step with
        // the pictures made above.
        const QStringList props =
            p.mover ? QStringList{"PictureSu", "PictureGiu", "PictureUnknow", "PictureStop"}
                    : QStringList{"PictureOn", "PictureOff", "PictureUnknow", "PictureGuasto"};
        for (int n = 0; n < 4; ++n)
            w->setMember(props[n], pictures[n]);
        // A grid of 24 columns, 52 pixels apart: k = 25 lands at (60, 60). The last column starts
        // at 1204, inside the sheet's width of 1280.
        w->move(8 + k % 24 * 52, 8 + k / 24 * 52);
        w->show();
        QObject::connect(w.get(), &LightingDevice::ChangeStato, &m_context, [this] {
            ++m_changes;
            if (const qint64 now = nowNs(); now >= m_windowFrom && now < m_windowTo)
                ++m_windowChanges;
        });
        m_sheets->add(slot, p.mover ? QStringLiteral("MovimentaW") : QStringLiteral("AttLuciW"),
                      w.get());
        m_widgets.push_back(std::move(w));
    }
    // Only the first sheet is shown. The show() calls on widgets of the others take effect only
    // once their sheet is shown.
    m_sheetWindows.front()->show();
}

PlantRig::~PlantRig()
{
    if (m_running) {
        // The run is stopped while its host, widgets and plant still exist.
        bool pause = false, noCancel = true;
        StopRunMode(pause, noCancel);
    }
    setRunModeHost(nullptr);
    m_host.reset();
    // The widgets are children of the sheets but owned here, so they must go first: a sheet
    // destroyed before them would delete them, and their unique_ptrs would delete them again.
    m_widgets.clear();
    m_sheetWindows.clear();
    m_plant.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* PlantRig::shownSheet() const
{
    return m_sheetWindows.front().get();
}

bool PlantRig::startRun(QString& error, int timeoutMs)
{
    m_host = std::make_unique<AutomaticRunHost>(*m_plant, *m_sheets);
    setRunModeHost(m_host.get());
    StartRunMode();
    if (!gl().glRunMode) {
        error = QStringLiteral("the run did not start");
        return false;
    }
    // Set before the wait, so that a run whose gateways do not all come online is still stopped by
    // the destructor.
    m_running = true;
    // The target is the number of servers the plant holds after the run start, not the number of
    // endpoints given to the constructor.
    const int gateways = m_plant->webServers().Count();
    if (!runUntil([&] { return gatewaysOnline() == gateways; }, timeoutMs)) {
        error = QStringLiteral("%1 of %2 gateways online after %3 s")
                    .arg(gatewaysOnline())
                    .arg(gateways)
                    .arg(timeoutMs / 1000);
        return false;
    }
    return true;
}

// The window takes in fromNs and leaves out toNs. Only the window counts are zeroed; the running
// totals go on, so framesDelivered() differences and settle() are not disturbed.
void PlantRig::setWindow(qint64 fromNs, qint64 toNs)
{
    m_windowFrom = fromNs;
    m_windowTo = toNs;
    m_windowFrames = m_windowChanges = 0;
}

// Waits for the same condition as startRun(); false means some gateway was still offline when the
// time ran out.
bool PlantRig::restartBusService(int timeoutMs)
{
    ClassZBL* zbl = m_plant->ZBLConnection();
    zbl->StopBusService();
    zbl->StartBusService();
    const int gateways = m_plant->webServers().Count();
    return runUntil([&] { return gatewaysOnline() == gateways; }, timeoutMs);
}

int PlantRig::gatewaysOnline() const
{
    int n = 0;
    for (const auto& w : m_plant->webServers())
        n += w->IsOnLine ? 1 : 0;
    return n;
}

// Returns once no widget has changed state for quietMs, or at timeoutMs without saying which. With
// quietMs 1000 and a last change at 400 ms, it ends at about 1,400 ms. Frames that change no state
// do not prolong it.
void PlantRig::settle(int quietMs, int timeoutMs)
{
    QElapsedTimer total, quiet;
    total.start();
    quiet.start();
    qint64 seen = m_changes;
    while (quiet.elapsed() < quietMs && total.elapsed() < timeoutMs) {
        runFor(50);
        if (m_changes != seen) {
            seen = m_changes;
            quiet.restart();
        }
    }
}

int PlantRig::widgetsKnown() const
{
    return int(std::count_if(m_widgets.begin(), m_widgets.end(), [](const auto& w) {
        return w->Status() != AttLuciZBL30::Unknown; // the same code for both kinds
    }));
}

// --- probes ------------------------------------------------------------------

Percentiles Percentiles::of(std::vector<double> samples)
{
    // The samples are taken by value, so sorting leaves the caller's order alone. With 500 of them
    // p50 is the one at index 250 and p99 at index 495; the min keeps the index inside the list.
    // No samples give a count of 0.
    Percentiles p;
    p.count = qint64(samples.size());
    if (samples.empty())
        return p;
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        return samples[std::min(samples.size() - 1, std::size_t(double(samples.size()) * q))];
    };
    p.p50 = at(0.50);
    p.p99 = at(0.99);
    p.max = samples.back();
    return p;
}

ResponsivenessProbe::ResponsivenessProbe()
{
    // Qt's default coarse timer may shift its ticks by about 5 percent, which would show up as
    // lateness.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, &m_receiver, [this] {
        // A tick is due 10 ms after the one before really fired, so one delay is not carried into
        // the next: a gap of 37 ms counts as 27 ms late. The due time, not the firing, decides
        // whether it belongs to the window.
        const qint64 now = nowNs(), due = m_lastTick + 10'000'000;
        if (due >= m_from && due < m_to)
            m_late.push_back(double(now - due) / 1e6);
        m_lastTick = now;
        ++m_ticks;
    });
}

// A std::thread destroyed while still joinable ends the program, so the poster is joined here too
// when stop() was not called.
ResponsivenessProbe::~ResponsivenessProbe()
{
    m_posting = false;
    if (m_poster.joinable())
        m_poster.join();
}

void ResponsivenessProbe::start(qint64 fromNs, qint64 toNs)
{
    m_late.clear();
    // Each start has its own Shared, kept alive by the queued calls, so calls left from an earlier
    // round cannot add to the new figures.
    m_shared = std::make_shared<Shared>();
    m_from = fromNs;
    m_to = toNs;
    m_lastTick = nowNs();
    m_timer.start();
    // Must be true before the thread starts, or its loop could end at once.
    m_posting = true;
    m_poster = std::thread([this, shared = m_shared, fromNs, toNs] {
        while (m_posting && nowNs() < toNs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const qint64 posted = nowNs();
            if (posted < fromNs)
                continue;
            // Tested again after the sleep, during which the window may have closed.
            if (posted >= toNs)
                break;
            // Counted before the call is queued, so ran cannot overtake posted and end the wait in
            // stop() early.
            ++shared->posted;
            QMetaObject::invokeMethod(
                &m_receiver,
                [shared, posted] {
                    shared->waits.push_back(double(nowNs() - posted) / 1e6);
                    ++shared->ran;
                },
                Qt::QueuedConnection);
        }
    });
}

void ResponsivenessProbe::stop(int timeoutMs)
{
    const qint64 ticks = m_ticks;
    // One more tick is awaited before the timer stops: when the window thread was held up across
    // the end of the window, that delay is recorded only once the late tick fires.
    runUntil([&] { return m_ticks > ticks; }, timeoutMs);
    m_timer.stop();
    m_posting = false;
    if (m_poster.joinable())
        m_poster.join();
    const auto shared = m_shared;
    // With the poster joined, posted no longer grows, so this waits for the calls still queued;
    // the longest waits may be among them.
    runUntil([&] { return shared->ran >= shared->posted; }, timeoutMs);
}

double memoryNowMb()
{
    return readStatusKb("VmRSS:") / 1024.0;
}

double memoryPeakMb()
{
    return readStatusKb("VmHWM:") / 1024.0;
}

void resetPeakMemory()
{
    // "5" resets the peak resident size on Linux; without it the peak is
    // the process's own since its start.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace bench
