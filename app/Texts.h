#pragma once

#include <QString>
#include <functional>

// Text lookup by id: the text of the language pack in use, else the English
// pack's, else "NOSTRING" (see LoadLanguagePack in app/LanguagePack.h). With
// the /TEXTID switch every text carries its id and "-" in front. Placeholders
// "%1" and "%2" are left for the caller to replace.
QString GetResString(int id);

// Replaces the language packs behind GetResString (tests of other areas);
// an empty lookup gives the packs back.
using TextLookup = std::function<QString(int id)>;
void setTextLookup(TextLookup lookup);
