#pragma once

#include <QString>
#include <functional>

// Text lookup by id. The language-pack loader installs the lookup of the
// chosen pack; until then every id reads "NOSTRING".
using TextLookup = std::function<QString(int id)>;
void setTextLookup(TextLookup lookup);

QString GetResString(int id);
