// A kind added to the program by a file of its own, as "Adding a widget
// kind" says, whose array is, letter case ignored, that of the kind of
// AlphaKind.cpp (tests/shell/KindOrderTest.cpp).
#include "tests/shell/ChimeRows.h"

#include "page/ElementFactory.h"

#include <QWidget>

namespace {

const ElementKind kZulu = chimeRow("CHIMEW", "ZuluChime", 71, "btZuluChime");

void registerParts()
{
    registerElementCreator(kZulu, [](const ElementTemplate&) { return new QWidget; });
}

const KindRegistration kRegistration = [] {
    kindFilesRun() << QStringLiteral("Zulu");
    return KindRegistration(kZulu, registerParts);
}();

} // namespace
