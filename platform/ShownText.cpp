/*
 * Makes one displayable line out of any text, treating Unicode line and paragraph separators like
 * control characters; a text without them comes back as it is.
 */
#include "platform/ShownText.h"

namespace ShownText {

namespace {

bool isControl(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

bool hasControlCharacters(const QString& text)
{
    for (QChar c : text)
        if (isControl(c))
            return true;
    return false;
}

QString name(const QString& text)
{
    if (!hasControlCharacters(text))
        return text;
    QString out;
    out.reserve(text.size());
    bool pendingBlank = false;
    for (QChar c : text) {
        if (isControl(c)) {
            // A run at the start leaves no blank because out is still empty, and one at the end is
            // never written because no character follows: "\ta\r\nb\n" becomes "a b".
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank)
            out += QLatin1Char(' ');
        pendingBlank = false;
        out += c;
    }
    return out;
}

} // namespace ShownText
