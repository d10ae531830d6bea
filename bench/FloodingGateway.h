#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <algorithm>

// One gatewaysim child process flooding every monitor session it serves, so
// that the gateway's work does not load the measured thread. Needs
// CUSTOVAR_BIN_DIR.
class FloodingGateway
{
public:
    explicit FloodingGateway(int framesPerSecond, const QStringList& more = {})
    {
        m_process.start(QStringLiteral(CUSTOVAR_BIN_DIR "/gatewaysim"),
                        QStringList{"--port", "0", "--flood", QString::number(framesPerSecond)} +
                            more);
        m_process.waitForStarted(5000);
        m_process.waitForReadyRead(5000);
        const auto m = QRegularExpression(QStringLiteral(":(\\d+)\\s*$"))
                           .match(QString::fromLatin1(m_process.readLine()));
        m_port = m.hasMatch() ? m.captured(1) : QString();
    }
    ~FloodingGateway()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QString port() const { return m_port; }

private:
    QProcess m_process;
    QString m_port;
};

// Lets the event loop run for ms milliseconds.
inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// How late a 10 ms timer of this thread fires while the event loop runs:
// the time widgets, clicks and painting wait at most.
struct TimerLateness
{
    double worst = 0, sum = 0; // milliseconds
    qint64 ticks = 0;

    // Runs the event loop for ms milliseconds; gives the seconds it took.
    double run(int ms)
    {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(10);
        QElapsedTimer since;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const double late = since.nsecsElapsed() / 1e6 - 10.0;
            since.restart();
            worst = std::max(worst, late);
            sum += std::max(0.0, late);
            ++ticks;
        });
        QElapsedTimer t;
        t.start();
        since.start();
        timer.start();
        runFor(ms);
        timer.stop();
        return t.nsecsElapsed() / 1e9;
    }
};
