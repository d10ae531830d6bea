// A kind added to the program by a file of its own, as "Adding a widget
// kind" says, whose array is, letter case ignored, that of the kind of
// ZuluKind.cpp (tests/shell/KindOrderTest.cpp).
#include "tests/shell/ChimeRows.h"

#include "page/ElementFactory.h"

#include <QWidget>

namespace {

const ElementKind kAlpha = chimeRow("ChimeW", "AlphaChime", 70, "btAlphaChime");

void registerParts()
{
    registerElementCreator(kAlpha, [](const ElementTemplate&) { return new QWidget; });
}

const KindRegistration kRegistration = [] {
    kindFilesRun() << QStringLiteral("Alpha");
    return KindRegistration(kAlpha, registerParts);
}();

} // namespace
