#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

// Discovery of gateways reached by their system address.
class Pelidisc
{
public:
    virtual ~Pelidisc() = default;
    virtual bool Refresh() = 0;
    // The gateway's IP address for a system address in decimal text, or
    // "0.0.0.0" when it is not known. Returns at once.
    virtual QString GetIPFromSysAddress(const QString& sysAddress) = 0;
    virtual void Stop() = 0;
};

// Discovery from a table in the data folder: one "system-address address"
// pair a line (separated by blanks, a tab or "="), "#" or ";" starts a
// comment. The file is read again when it changes; only its first 64 KiB
// and well-formed IPv4 addresses count.
class PelidiscTable : public Pelidisc
{
public:
    static constexpr qint64 MaxBytes = 64 * 1024;
    explicit PelidiscTable(QString file);
    // glDataFolder/discovery.txt
    static QString defaultPath();

    bool Refresh() override;
    QString GetIPFromSysAddress(const QString& sysAddress) override;
    void Stop() override;
    int size() const { return int(m_table.size()); }

private:
    QString m_file;
    QHash<quint32, QString> m_table;
    QDateTime m_readTime;
    qint64 m_readSize = -1;
    bool m_stopped = false;
};
