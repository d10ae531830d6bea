#include "platform/PathUtil.h"
#include "tests/common/TestEnv.h"

class PathUtilTest : public TestHome
{
};

TEST_F(PathUtilTest, JoinAndResolveOldStylePaths)
{
    writeFile("data/system/SKIN/Skin.XML", "x");
    EXPECT_EQ(PathUtil::join(root() + "/data", "\\system\\skin\\skin.xml"), root() + "/data/system/skin/skin.xml");
    EXPECT_EQ(PathUtil::resolve(root() + "/data/System/skin/skin.xml"), root() + "/data/system/SKIN/Skin.XML");
    // Missing parts stay as written.
    EXPECT_EQ(PathUtil::resolve(root() + "/data/system/skin/none/x.png"),
              root() + "/data/system/SKIN/none/x.png");
}

TEST(PathUtil, PlainFileNamesAndContainment)
{
    for (const char* bad : {"", ".", "..", "../x", "/etc/x", "a\\b", "c:x"})
        EXPECT_FALSE(PathUtil::isPlainFileName(bad)) << bad;
    EXPECT_TRUE(PathUtil::isPlainFileName("btn_on_S.gif"));
    EXPECT_EQ(PathUtil::fileName("pictures\\a/b.png"), "b.png");
    EXPECT_TRUE(PathUtil::isInside("/tmp/a", "/tmp/a/b/c"));
    EXPECT_FALSE(PathUtil::isInside("/tmp/a", "/tmp/ab"));
    EXPECT_FALSE(PathUtil::isInside("/tmp/a", "/tmp/a/../b"));
}
