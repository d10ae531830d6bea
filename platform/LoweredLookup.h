#pragma once

#include <QString>

// Finds a text in a hash keyed by lower-case texts, as find(text.toLower())
// would. A short ASCII text is lowered on the stack, which is what toLower()
// gives it: names are looked up by the thousand while a project opens, and
// each toLower() of a name with a capital is a new string.
template <class Hash> typename Hash::const_iterator findLowered(const Hash& hash, const QString& text)
{
    constexpr qsizetype kShort = 64;
    if (text.size() <= kShort) {
        char16_t lowered[kShort];
        bool ascii = true;
        for (qsizetype i = 0; i < text.size() && ascii; ++i) {
            const char16_t c = text[i].unicode();
            ascii = c < 0x80;
            lowered[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        }
        if (ascii)
            return hash.constFind(
                QString::fromRawData(reinterpret_cast<const QChar*>(lowered), text.size()));
    }
    return hash.constFind(text.toLower());
}
