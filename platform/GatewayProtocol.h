#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

// Pieces of the gateway session protocol shared by the bus driver and the
// gateway simulator: the fixed frames, the password answer and the receive
// buffer that cuts a byte stream into frames.
namespace GatewayProtocol {

inline constexpr QByteArrayView Ack = "*#*1##";
inline constexpr QByteArrayView Nack = "*#*0##";
inline constexpr QByteArrayView CommandSession = "*99*0##";
inline constexpr QByteArrayView MonitorSession = "*99*1##";
inline constexpr int DefaultPort = 20000;
// A byte run without "##" longer than this is garbage.
inline constexpr qsizetype GarbageLimit = 1024;

// The answer to a nonce: the password as an unsigned 32-bit number, mixed
// digit by digit with the nonce. Every character of the nonce must be a digit.
std::uint32_t passwordAnswer(std::uint32_t password, QByteArrayView nonce);
// The password text as the number the algorithm takes: digits only, at most
// ten of them and not above 2^32-1; nothing otherwise.
std::optional<std::uint32_t> passwordNumber(QByteArrayView text);

// The name of a gateway model as its model code (WHO 13, dimension 15)
// gives it; empty for a code without a name.
QString modelName(int code);

// "*#DIGITS##" -> DIGITS; nothing when the frame is not a nonce.
std::optional<QByteArray> nonceOf(QByteArrayView frame);
// True for a frame of a state or dimension request ("*#...").
inline bool isRequest(QByteArrayView frame)
{
    return frame.startsWith("*#");
}

// Splits a text of frames at "##"; each returned frame keeps its "##". A
// trailing piece without "##" is left out.
QList<QByteArray> splitFrames(QByteArrayView text);

// Receive buffer of one session. Bytes are appended as they arrive and cut
// at every "##". Bytes in front of a frame's leading "*", pieces holding
// control or non-ASCII bytes, and a run of more than GarbageLimit bytes with
// no "##" are dropped and counted, so the buffer never grows without bound.
class FrameBuffer
{
public:
    // Appends the bytes and calls onFrame(QByteArrayView frame) for every
    // complete frame, "##" included, in order. The view is valid only during
    // the call.
    template <typename F> void feed(QByteArrayView data, F&& onFrame)
    {
        // Work on a buffer of our own: a callback may clear() or feed again.
        QByteArray work = std::move(m_pending);
        m_pending = QByteArray();
        work.append(data.data(), data.size());
        const quint64 epoch = m_epoch;
        qsizetype start = 0;
        for (;;) {
            const qsizetype end = work.indexOf(QByteArrayView("##"), start);
            if (end < 0)
                break;
            const QByteArrayView piece(work.constData() + start, end + 2 - start);
            start = end + 2;
            const QByteArrayView frame = clean(piece);
            if (!frame.isEmpty())
                onFrame(frame);
            if (epoch != m_epoch)
                return; // cleared meanwhile: the rest belongs to a closed session
        }
        work.remove(0, start);
        work.append(m_pending); // bytes fed from inside a callback
        m_pending = std::move(work);
        trimTail();
    }
    QList<QByteArray> feed(QByteArrayView data);

    // Bytes dropped since the last call.
    qsizetype takeDiscarded()
    {
        const qsizetype n = m_discarded;
        m_discarded = 0;
        return n;
    }
    qsizetype pendingSize() const { return m_pending.size(); }
    void clear()
    {
        m_pending.clear();
        m_discarded = 0;
        ++m_epoch;
    }

private:
    QByteArrayView clean(QByteArrayView piece);
    void trimTail();

    QByteArray m_pending;
    qsizetype m_discarded = 0;
    quint64 m_epoch = 0;
};

} // namespace GatewayProtocol
