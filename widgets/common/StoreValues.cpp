#include "widgets/common/StoreValues.h"

#include <QBuffer>
#include <QByteArray>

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
    QFont f;
    if (text.isEmpty() || !f.fromString(text))
        return fallback;
    return f;
}

} // namespace StoreValues
