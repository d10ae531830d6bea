#include "widgets/common/BusFrame.h"

namespace BusFrames {

namespace {

const QString kEnd = QStringLiteral("##");

QVector<BusFrame> splitUncached(const QString& text)
{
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
        if (f.fields.size() >= 4)
            frames << std::move(f);
    }
    return frames;
}

} // namespace

QVector<BusFrame> split(const QString& text)
{
    // One entry is enough: the bus link hands the same text to every holder
    // before it takes the next one.
    static QString lastText;
    static QVector<BusFrame> lastFrames;
    static bool filled = false;
    if (filled && text.size() == lastText.size() &&
        (text.constData() == lastText.constData() || text == lastText))
        return lastFrames;
    lastFrames = splitUncached(text);
    lastText = text;
    filled = true;
    return lastFrames;
}

} // namespace BusFrames
