#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The messages Qt writes while it lives (warnings of the views among them),
// kept instead of printed.
class CaughtMessages
{
public:
    CaughtMessages() : m_outer(seen())
    {
        seen() = &messages;
        m_before = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { seen()->append(m); });
    }
    ~CaughtMessages()
    {
        qInstallMessageHandler(m_before);
        seen() = m_outer;
    }
    CaughtMessages(const CaughtMessages&) = delete;
    CaughtMessages& operator=(const CaughtMessages&) = delete;
    QStringList messages;

private:
    static QStringList*& seen()
    {
        static QStringList* list = nullptr;
        return list;
    }
    QStringList* m_outer;
    QtMessageHandler m_before;
};
