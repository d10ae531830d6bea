#pragma once

#include <QString>
#include <QVariant>

// How the project document writes values: Booleans "1"/"0" (read back from
// -1, 1, true too), colours and other unsigned numbers as unsigned decimals,
// numbers with "." whatever the locale, twips as whole numbers, texts as
// they are (line breaks included).
namespace ProjectValues {

QString boolText(bool v);
bool parseBool(const QString& text, bool def);
QString numberText(double v);
// Whole numbers, read with "." as decimal separator and rounded; def when
// the text holds no number.
int parseInt(const QString& text, int def);
quint32 parseUInt(const QString& text, quint32 def);

// The text form of a member's value; false for a type the document does not
// carry (pictures and fonts are carried their own way).
bool toText(const QVariant& value, QString& out);

} // namespace ProjectValues
