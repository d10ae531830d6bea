// Two kinds added to the program by files of their own (AlphaKind.cpp and
// ZuluKind.cpp) whose arrays are the same, letter case ignored. Their
// registrations run at the start in the order the linker gives the files:
// this program is linked twice, once in each order (tests/shell/CMakeLists.txt).
// Whichever registers first, both are refused, each named by its array and
// its class, and neither is found nor has its parts.
#include "tests/shell/ChimeRows.h"

#include "page/ElementFactory.h"

#include <gtest/gtest.h>

TEST(KindOrder, BothKindsOfACollidingPairAreRefusedWhicheverRegistersFirst)
{
    // The program links the files in the order it was built for.
    EXPECT_EQ(kindFilesRun().join(' '), QStringLiteral(CUSTOVAR_KIND_FILES));
    EXPECT_EQ(kindRefusals().join('\n').toStdString(),
              "ChimeW (class AlphaChime) is refused: its array \"ChimeW\" is that of CHIMEW (class "
              "ZuluChime), which is refused too\n"
              "CHIMEW (class ZuluChime) is refused: its array \"CHIMEW\" is that of ChimeW (class "
              "AlphaChime), which is refused too");
    EXPECT_EQ(kindByArray("ChimeW"), nullptr);
    for (const char* name : {"AlphaChime", "ZuluChime"}) {
        EXPECT_EQ(kindByClass(name), nullptr) << name;
        EXPECT_EQ(kindByInsertTool(QStringLiteral("bt") + name), nullptr) << name;
    }
    for (int code : {70, 71})
        EXPECT_EQ(kindByToolCode(code), nullptr) << code;
    EXPECT_EQ(programKinds().size(), kElementKindCount);
    EXPECT_EQ(elementCreator("ChimeW"), nullptr);
}
