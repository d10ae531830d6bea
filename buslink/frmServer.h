#pragma once

#include <QDate>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class GatewayDriver;
class LogFileWriter;
class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QTimer;
class WebServer;
class WebServers;

// The hidden service window of the bus link: one driver instance per
// gateway (host and password), the send operation with its reply filter,
// and the communication log (a list of the latest lines and a daily file).
// Docked into the main window only when the program runs with /LOG.
class frmServer : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxLogLines = 300;
    // Codes of the send and clean-up calls while the bus service is stopped.
    static constexpr int ServiceInactive = -100;
    static constexpr int CleanUpInactive = 156;

    // Makes the driver of each new instance; tests install a fake. An empty
    // factory restores the real driver.
    using DriverFactory = std::function<GatewayDriver*(QObject* parent)>;
    static void setDriverFactory(DriverFactory factory);

    explicit frmServer(std::shared_ptr<WebServers> registry, QWidget* parent = nullptr);
    ~frmServer() override;

    bool isServiceActive() const { return m_active; }
    void setServiceActive(bool active) { m_active = active; }

    // The send: -100 (message: text 222) while the service is stopped, else
    // 0 once the frames are with the instance of that host and password (a
    // new one when none matches). Queue 0 is queue 1, also for the caller.
    int SendOpenCommand(const QString& host, const QString& pwd, const QString& text, int& NumQueue,
                        const QString& tag, QString* message = nullptr);
    // Closes the command channel of the instance of that host and password:
    // 0, or 156 while the service is stopped.
    int CloseACTHost(const QString& RemoteHost, const QString& RemotePort, const QString& PwdOpen);

    // Finds or loads the instance of a record, configures and starts it.
    void startInstance(WebServer& record);
    // Restarts the instance of a record on its current address and password.
    void restartInstance(WebServer& record);
    // Stops and releases every instance.
    void closeAll();
    GatewayDriver* instanceFor(const QString& host, const QString& pwd) const;
    int instanceCount() const { return int(m_instances.size()); }

    // Communication log. The list shows the latest MaxLogLines lines, brought
    // up to date at most every ListRefreshMs; the file is written by a writer
    // thread (see LogFileWriter).
    static constexpr int ListRefreshMs = 100;
    // The list shows at most this many characters of a line.
    static constexpr int MaxShownChars = 250;
    void InsLog(const QString& StringaIn);
    void InsLogWithLevel(const QString& StringaIn, int LevelLog);
    // Date and time, then the fields, tab-separated.
    static QString logLine(const QStringList& fields);
    // glDocsFolder/LOGS/<AppName>_ddmmyyyy.LOG
    static QString logFilePath(const QDate& day);
    bool loggingBox() const;
    void setLoggingBox(bool on);
    // The list's lines, with those still waiting for the next refresh.
    QStringList logListLines() const;
    LogFileWriter& logWriter() { return *m_writer; }

signals:
    // A text for the holders of the bus link, after the reply filter.
    void Received(const QString& Tipo, const QString& RemoteHost, const QString& RemotePort,
                  const QString& PwdOpen, const QString& BufferIN, const QString& TAG);
    void DriverLinkState(const QString& host, const QString& pwd, int state);
    void DriverError(int code, const QString& detail, const QString& host, const QString& pwd);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    GatewayDriver* loadInstance(const QString& host, const QString& port, const QString& pwd);
    void configure(GatewayDriver* d, const QString& host, const QString& port, const QString& pwd);
    void release(GatewayDriver* d);
    QString portOf(const QString& host, const QString& pwd) const;
    void writeLogFile(const QString& line);
    void refreshLogList() const;
    void addListLines(const QStringList& lines) const;
    static QString lineOf(const QListWidgetItem* item);

    std::shared_ptr<WebServers> m_registry;
    QList<QPointer<GatewayDriver>> m_instances;
    bool m_active = false;
    QListWidget* m_list = nullptr;
    QCheckBox* m_box = nullptr;
    // Lines for the list since its last refresh (at most MaxLogLines).
    mutable QStringList m_pendingList;
    QTimer* m_listTimer = nullptr;
    std::unique_ptr<LogFileWriter> m_writer;
    QDate m_logDay;
    QString m_logDocs, m_logApp, m_logPath;
};
