#include "widgets/common/StoreValues.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>

namespace StoreValues {

QString pictureText(const QPixmap& picture)
{
    if (picture.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return {};
    return QString::fromLatin1(bytes.toBase64());
}

QPixmap pictureFromText(const QString& text)
{
    QPixmap p;
    if (!text.isEmpty())
        p.loadFromData(QByteArray::fromBase64(text.toLatin1()), "PNG");
    return p;
}

QString fontText(const QFont& font)
{
    return font.toString();
}

QFont fontFromText(const QString& text, const QFont& fallback)
{
    if (text.isEmpty())
        return fallback;
    // Every widget of a kind reads the same text from its store: the last
    // text read, over the same default font, gives the same font again.
    struct Last
    {
        QString text;
        QFont base, font;
        bool ok = false;
    };
    static Last last;
    static const bool forgetAtExit = [] {
        // Fonts go before the application does, not with the static objects.
        qAddPostRoutine([] { last = Last(); });
        return true;
    }();
    Q_UNUSED(forgetAtExit);
    const QFont base;
    if (text != last.text || !(base == last.base) || base.resolveMask() != last.base.resolveMask()) {
        QFont f = base;
        last.ok = f.fromString(text);
        last.text = text;
        last.base = base;
        last.font = f;
    }
    return last.ok ? last.font : fallback;
}

} // namespace StoreValues
