#include "app/LogFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <set>

namespace {

// The writers alive, so the lines still queued reach their files at program
// exit also when a writer's owner is left to the process exit.
struct LiveWriters
{
    std::mutex mutex;
    std::set<LogFileWriter*> writers;
    ~LiveWriters()
    {
        std::lock_guard lock(mutex);
        for (LogFileWriter* w : writers)
            w->flush();
    }
};

LiveWriters& live()
{
    static LiveWriters l;
    return l;
}

constexpr qint64 DirectWindowMs = 100;
constexpr std::chrono::milliseconds GatherTime{20};

} // namespace

LogFileWriter::LogFileWriter(DropLine dropLine) : m_dropLine(std::move(dropLine))
{
    m_directWindow.start();
    {
        LiveWriters& l = live();
        std::lock_guard lock(l.mutex);
        l.writers.insert(this);
    }
}

LogFileWriter::~LogFileWriter()
{
    {
        LiveWriters& l = live();
        std::lock_guard lock(l.mutex);
        l.writers.erase(this);
    }
    flush();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_file.close();
}

void LogFileWriter::setLimits(const Limits& limits)
{
    std::lock_guard lock(m_mutex);
    m_limits = limits;
    m_directWindow.restart();
    m_directInWindow = 0;
}

LogFileWriter::Limits LogFileWriter::limits() const
{
    std::lock_guard lock(m_mutex);
    return m_limits;
}

qint64 LogFileWriter::droppedTotal() const
{
    std::lock_guard lock(m_mutex);
    return m_droppedTotal;
}

void LogFileWriter::queueDropLine()
{
    if (m_dropped == 0)
        return;
    m_queue.push_back({m_droppedPath, m_dropLine ? m_dropLine(m_dropped) : QString()});
    m_dropped = 0;
}

void LogFileWriter::add(const QString& path, const QString& line)
{
    std::unique_lock lock(m_mutex);
    if (m_queue.empty() && !m_busy && m_dropped == 0) {
        if (m_directWindow.elapsed() >= DirectWindowMs) {
            m_directWindow.restart();
            m_directInWindow = 0;
        }
        if (m_directInWindow < m_limits.directLines) {
            ++m_directInWindow;
            m_busy = true;
            const Limits limits = m_limits;
            lock.unlock();
            writeEntry({path, line}, limits);
            m_file.flush();
            lock.lock();
            m_busy = false;
            lock.unlock();
            // A line another thread queued meanwhile waits for the file.
            m_wake.notify_one();
            m_idle.notify_all();
            return;
        }
    }
    if (qsizetype(m_queue.size()) >= m_limits.queueLines) {
        ++m_dropped;
        ++m_droppedTotal;
        m_droppedPath = path;
        return;
    }
    const bool wasEmpty = m_queue.empty();
    queueDropLine();
    m_queue.push_back({path, line});
    startThread();
    // The writer waits for a first line, then gathers the others a moment
    // unless they pile up.
    const bool pileUp = qsizetype(m_queue.size()) == std::max(1, m_limits.queueLines / 4);
    lock.unlock();
    if (wasEmpty || pileUp)
        m_wake.notify_one();
}

void LogFileWriter::flush()
{
    std::unique_lock lock(m_mutex);
    queueDropLine();
    if (!m_queue.empty())
        startThread();
    ++m_flushing;
    m_wake.notify_one();
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    --m_flushing;
}

void LogFileWriter::startThread()
{
    // The thread starts with the first line it is needed for: a log that
    // stays quiet never has one.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

void LogFileWriter::run()
{
    std::vector<Entry> batch;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return !m_busy && (m_stop || !m_queue.empty()); });
        if (m_queue.empty())
            return; // stopping, nothing left
        // A moment to gather the lines of a flood into one write, unless
        // they pile up or someone waits for them.
        m_wake.wait_for(lock, GatherTime, [this] {
            return m_stop || m_flushing > 0 ||
                   qsizetype(m_queue.size()) >= std::max(1, m_limits.queueLines / 4);
        });
        if (m_busy)
            continue;
        batch.swap(m_queue);
        m_busy = true;
        const Limits limits = m_limits;
        lock.unlock();
        for (const Entry& e : batch)
            writeEntry(e, limits);
        m_file.flush();
        batch.clear();
        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

bool LogFileWriter::openFile(const QString& path)
{
    m_file.close();
    m_openPath.clear();
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    m_openPath = path;
    m_size = m_file.size();
    return true;
}

void LogFileWriter::rotate(const QString& path, int kept)
{
    m_file.close();
    m_openPath.clear();
    const auto numbered = [&path](int i) { return path + QLatin1Char('.') + QString::number(i); };
    if (kept <= 0) {
        QFile::remove(path);
        return;
    }
    QFile::remove(numbered(kept));
    for (int i = kept - 1; i >= 1; --i)
        QFile::rename(numbered(i), numbered(i + 1));
    QFile::rename(path, numbered(1));
}

void LogFileWriter::writeEntry(const Entry& e, const Limits& limits)
{
    if (e.path.isEmpty())
        return;
    const QByteArray bytes = (e.text + QStringLiteral("\r\n")).toUtf8();
    if ((!m_file.isOpen() || m_openPath != e.path) && !openFile(e.path))
        return;
    if (m_size > 0 && m_size + bytes.size() > limits.fileBytes) {
        m_file.flush();
        rotate(e.path, limits.keptFiles);
        if (!openFile(e.path))
            return;
    }
    if (m_file.write(bytes) == bytes.size())
        m_size += bytes.size();
}
