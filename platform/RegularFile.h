#pragma once

#include <QByteArray>
#include <QString>

// A file given by name and opened only for reading, and only when it is a
// regular file: opening a named pipe waits for a writer, a device may do
// anything on open, and neither holds a document. The kind is looked at
// before the open, and again on what was opened (the name may be swapped
// meanwhile); the open itself never waits.
class RegularFile
{
public:
    enum class Refusal
    {
        None,    // open
        Missing, // nothing of that name
        Folder,
        Pipe,   // a named pipe
        Device, // a character or block device
        Socket,
        Unreadable, // a regular file that cannot be opened or read: reason() says why
    };

    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The descriptor, open for reading; -1 when refused.
    int handle() const { return m_fd; }
    Refusal refusal() const { return m_refusal; }
    // The system's words for an Unreadable file ("Permission denied").
    const QString& reason() const { return m_reason; }
    // The size when it was opened.
    qint64 size() const { return m_size; }

    // Up to max bytes from offset, without moving the file's position; on a
    // failed read the file counts as Unreadable from then on.
    bool readAt(qint64 offset, qint64 max, QByteArray& out);

private:
    void unreadable(int error);
    int m_fd = -1;
    Refusal m_refusal = Refusal::None;
    QString m_reason;
    qint64 m_size = 0;
};
