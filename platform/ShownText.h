#pragma once

#include <QString>

// Texts that come from files and gateways as windows show them.
namespace ShownText {

// A name as a window shows it (a title, a list entry, a tooltip): each run of
// control characters (line breaks and tabs among them) between other
// characters becomes one blank, and a run at either end goes, so no name can
// break a title into lines, ring a bell or hide what follows.
QString name(const QString& text);

// Whether a text holds a control character that name() would take out.
bool hasControlCharacters(const QString& text);

} // namespace ShownText
