#include "app/Texts.h"

#include "app/LanguagePack.h"

namespace {
TextLookup& lookup()
{
    static TextLookup l;
    return l;
}
} // namespace

void setTextLookup(TextLookup l) { lookup() = std::move(l); }

QString GetResString(int id)
{
    if (lookup())
        return lookup()(id);
    return languagePackText(id);
}
