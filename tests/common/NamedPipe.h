#pragma once

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe made for a test. Opening a pipe to read waits for a writer:
// while a Guard lives, a reader that still waits after a generous while is
// let go by a writer that opens the pipe and writes a byte, and released()
// tells that this was needed. A test thus fails, instead of hanging, when
// the program waits on the pipe.
class NamedPipe
{
public:
    explicit NamedPipe(QString path) : m_path(std::move(path))
    {
        m_made = ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
    }
    ~NamedPipe() { ::unlink(QFile::encodeName(m_path).constData()); }
    bool made() const { return m_made; }
    const QString& path() const { return m_path; }

    class Guard
    {
    public:
        explicit Guard(const NamedPipe& pipe,
                       std::chrono::seconds patience = std::chrono::seconds(30))
            : m_thread([this, name = QFile::encodeName(pipe.path()), patience] {
                  std::unique_lock lock(m_mutex);
                  if (m_done.wait_for(lock, patience, [this] { return m_finished; }))
                      return;
                  // Still not done: whoever reads the pipe waits for a writer.
                  while (!m_finished) {
                      const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                      if (fd >= 0) {
                          m_released = true;
                          (void)::write(fd, "x", 1);
                          ::close(fd);
                      }
                      m_done.wait_for(lock, std::chrono::milliseconds(100),
                                      [this] { return m_finished; });
                  }
              })
        {
        }
        ~Guard()
        {
            {
                std::lock_guard lock(m_mutex);
                m_finished = true;
            }
            m_done.notify_all();
            m_thread.join();
        }
        bool released() const { return m_released; }

    private:
        std::mutex m_mutex;
        std::condition_variable m_done;
        bool m_finished = false;
        std::atomic<bool> m_released{false};
        std::thread m_thread;
    };

private:
    QString m_path;
    bool m_made = false;
};
