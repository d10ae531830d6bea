#include "platform/GatewayProtocol.h"

namespace GatewayProtocol {

std::uint32_t passwordAnswer(std::uint32_t password, QByteArrayView nonce)
{
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    bool started = false;
    for (const char c : nonce) {
        if (c != '0' && !started) {
            b = password;
            started = true;
        }
        switch (c) {
        case '1':
            a = (b & 0xFFFFFF80u) >> 7;
            b = b << 25;
            break;
        case '2':
            a = (b & 0xFFFFFFF0u) >> 4;
            b = b << 28;
            break;
        case '3':
            a = (b & 0xFFFFFFF8u) >> 3;
            b = b << 29;
            break;
        case '4':
            a = b << 1;
            b = b >> 31;
            break;
        case '5':
            a = b << 5;
            b = b >> 27;
            break;
        case '6':
            a = b << 12;
            b = b >> 20;
            break;
        case '7':
            a = (b & 0x0000FF00u) | ((b & 0x000000FFu) << 24) | ((b & 0x00FF0000u) >> 16);
            b = (b & 0xFF000000u) >> 8;
            break;
        case '8':
            a = ((b & 0x0000FFFFu) << 16) | (b >> 24);
            b = (b & 0x00FF0000u) >> 8;
            break;
        case '9':
            a = ~b;
            break;
        default: // '0'
            a = b;
            break;
        }
        if (c != '0' && c != '9')
            a |= b;
        b = a;
    }
    return a;
}

std::optional<std::uint32_t> passwordNumber(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    std::uint64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + std::uint64_t(c - '0');
    }
    if (v > 0xFFFFFFFFull)
        return std::nullopt;
    return std::uint32_t(v);
}

QString modelName(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("K720");
    case 1:
        return QStringLiteral("K720W");
    case 2:
        return QStringLiteral("NODEHUB");
    case 3:
        return QStringLiteral("CELLNODE");
    case 4:
        return QStringLiteral("SC300");
    case 6:
        return QStringLiteral("K730");
    case 7:
        return QStringLiteral("K730W");
    case 11:
        return QStringLiteral("NODEHUB2");
    case 12:
        return QStringLiteral("K740AW");
    case 18:
        return QStringLiteral("07712");
    case 19:
        return QStringLiteral("07716");
    default:
        return {};
    }
}

std::optional<QByteArray> nonceOf(QByteArrayView frame)
{
    if (!frame.startsWith("*#") || !frame.endsWith("##") || frame.size() <= 4)
        return std::nullopt;
    const QByteArrayView digits = frame.sliced(2, frame.size() - 4);
    for (const char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    return digits.toByteArray();
}

QList<QByteArray> splitFrames(QByteArrayView text)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(QByteArrayView("##"), start);
        if (end < 0)
            break;
        if (end > start)
            out.append(text.sliced(start, end + 2 - start).toByteArray());
        start = end + 2;
    }
    return out;
}

QList<QByteArray> FrameBuffer::feed(QByteArrayView data)
{
    QList<QByteArray> out;
    feed(data, [&out](QByteArrayView f) { out.append(f.toByteArray()); });
    return out;
}

QByteArrayView FrameBuffer::clean(QByteArrayView piece)
{
    if (piece.size() == 2) // a lone "##"
        return {};
    const qsizetype star = piece.indexOf('*');
    if (star < 0) {
        m_discarded += piece.size();
        return {};
    }
    m_discarded += star;
    const QByteArrayView frame = piece.sliced(star);
    for (const char c : frame) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7E) {
            m_discarded += frame.size();
            return {};
        }
    }
    return frame;
}

void FrameBuffer::trimTail()
{
    if (m_pending.size() <= GarbageLimit)
        return;
    // Keep a final '#': it may be the first half of the next "##".
    const bool keepHash = m_pending.endsWith('#');
    const qsizetype drop = m_pending.size() - (keepHash ? 1 : 0);
    m_discarded += drop;
    m_pending.remove(0, drop);
}

} // namespace GatewayProtocol
