/*
 * Cuts a text at each "##" and each piece at "*" in one forward pass.
 */
#include "buslink/BusFrame.h"

namespace BusFrames {

QVector<BusFrame> split(const QString& text)
{
    static const QString kEnd = QStringLiteral("##");
    QVector<BusFrame> frames;
    qsizetype from = 0;
    for (;;) {
        const qsizetype end = text.indexOf(kEnd, from);
        if (end < 0)
            break; // no more closed frames; an unclosed rest is dropped
        const QStringView piece = QStringView(text).mid(from, end - from).trimmed();
        from = end + kEnd.size();
        if (piece.isEmpty())
            continue;
        BusFrame f;
        for (QStringView part : piece.split(QLatin1Char('*')))
            f.fields << part.toString();
        // "*1*1*23##" gives "", "1", "1" and "23", four fields, and is kept; "*1*1##" gives three
        // and is passed over.
        if (f.fields.size() >= 4)
            frames << std::move(f);
    }
    return frames;
}

} // namespace BusFrames
