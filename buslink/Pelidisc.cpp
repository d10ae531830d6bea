#include "buslink/Pelidisc.h"

#include "app/AppState.h"
#include "platform/PathUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRegularExpression>

PelidiscTable::PelidiscTable(QString file) : m_file(std::move(file)) {}

QString PelidiscTable::defaultPath()
{
    return PathUtil::join(gl().glDataFolder, QStringLiteral("discovery.txt"));
}

bool PelidiscTable::Refresh()
{
    m_stopped = false;
    m_table.clear();
    const QFileInfo info(m_file);
    m_readTime = info.lastModified();
    m_readSize = info.exists() ? info.size() : -1;
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.read(MaxBytes);
    static const QRegularExpression sep(QStringLiteral("[\\s=]+"));
    static const QRegularExpression commentStart(QStringLiteral("[#;]"));
    for (QString line : QString::fromLatin1(data).split(QLatin1Char('\n'))) {
        const int comment = line.indexOf(commentStart);
        if (comment >= 0)
            line.truncate(comment);
        const QStringList parts = line.trimmed().split(sep, Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        bool ok = false;
        const quint32 sys = parts[0].toUInt(&ok);
        const QHostAddress ip(parts[1]);
        if (!ok || ip.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        if (!m_table.contains(sys))
            m_table.insert(sys, ip.toString());
    }
    return true;
}

QString PelidiscTable::GetIPFromSysAddress(const QString& sysAddress)
{
    static const QString unknown = QStringLiteral("0.0.0.0");
    if (m_stopped)
        return unknown;
    const QFileInfo info(m_file);
    if (info.lastModified() != m_readTime || (info.exists() ? info.size() : -1) != m_readSize)
        Refresh();
    bool ok = false;
    const quint32 sys = sysAddress.trimmed().toUInt(&ok);
    return ok ? m_table.value(sys, unknown) : unknown;
}

void PelidiscTable::Stop()
{
    m_stopped = true;
    m_table.clear();
}
