#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>

// Values of the design-time store that are not plain text: pictures are
// kept as base64 PNG (an empty text for no picture), fonts in Qt's font
// description.
namespace StoreValues {

QString pictureText(const QPixmap& picture);
// An empty or unreadable text gives no picture.
QPixmap pictureFromText(const QString& text);

QString fontText(const QFont& font);
// An empty or unreadable text gives `fallback`.
QFont fontFromText(const QString& text, const QFont& fallback);

} // namespace StoreValues
