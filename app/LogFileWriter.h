#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Writes the lines of a log to their files on a thread of its own, so a
// flood of lines costs the caller a queue append and never a disk write.
//
// A quiet log is written at once, on the caller's thread: while nothing is
// waiting for the writer a handful of lines per tenth of a second go straight
// to the file, so a crash loses nothing and a reader sees each line as soon
// as it is logged. Beyond that the lines queue for the writer; when more than
// queueLines are waiting, new lines are dropped and, once there is room
// again, one line counting them takes their place.
//
// Each file has a size bound: when a line would take it past fileBytes it is
// renamed to <name>.1 (the older ones to .2 ... .keptFiles, the oldest
// removed) and a new file is started. Lines end with CR LF.
//
// Every line handed over before the writer is destroyed, or before the
// program exits, reaches its file.
class LogFileWriter
{
public:
    struct Limits
    {
        int queueLines = 20000;
        qint64 fileBytes = 10 * 1024 * 1024;
        int keptFiles = 2;
        // Lines written on the caller's thread per tenth of a second while
        // the writer has nothing to do.
        int directLines = 50;
    };
    // The text of the line that stands for `dropped` lost lines; called on
    // the thread that hands the lines over.
    using DropLine = std::function<QString(qint64 dropped)>;

    explicit LogFileWriter(DropLine dropLine);
    ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    void setLimits(const Limits& limits);
    Limits limits() const;

    // Hands over a line (without line end) for the file at `path`.
    void add(const QString& path, const QString& line);
    // Returns once every line handed over so far is in its file.
    void flush();
    // Lines dropped since the writer started.
    qint64 droppedTotal() const;

private:
    struct Entry
    {
        QString path;
        QString text;
    };
    // With m_mutex held.
    void startThread();
    void run();
    // With m_busy set by the caller.
    void writeEntry(const Entry& e, const Limits& limits);
    bool openFile(const QString& path);
    void rotate(const QString& path, int kept);
    void queueDropLine();

    DropLine m_dropLine;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<Entry> m_queue;
    Limits m_limits;
    bool m_busy = false; // the file is in use (writer or a direct write)
    bool m_stop = false;
    int m_flushing = 0; // callers waiting in flush()
    qint64 m_dropped = 0;
    qint64 m_droppedTotal = 0;
    QString m_droppedPath;
    QElapsedTimer m_directWindow;
    int m_directInWindow = 0;

    // Used only by the holder of m_busy.
    QFile m_file;
    QString m_openPath;
    qint64 m_size = 0;

    std::thread m_thread;
};
