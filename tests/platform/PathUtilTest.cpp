/*
 * Checks path handling for names written with backslashes or in another case than on disk, the
 * tests for plain names and containment, and the following of symbolic links. The tests that need
 * real files build them below the fixture's root.
 */
#include "platform/PathUtil.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>

class PathUtilTest : public TestHome
{
};

TEST_F(PathUtilTest, JoinAndResolveOldStylePaths)
{
    writeFile("data/system/SKIN/Skin.XML", "x");
    // Joining only turns the separators and avoids a double one; the case on disk is left to
    // resolve.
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
    // A shared text prefix is not enough: "/tmp/ab" starts with "/tmp/a" but is a sibling. The
    // next path cleans to "/tmp/b", so dots are worked out before comparing.
    EXPECT_FALSE(PathUtil::isInside("/tmp/a", "/tmp/ab"));
    EXPECT_FALSE(PathUtil::isInside("/tmp/a", "/tmp/a/../b"));
}

TEST_F(PathUtilTest, LinksAreFollowedToWhatTheyName)
{
    const QString file = writeFile("store/p.cvp", "x");
    QDir().mkpath(path("docs"));
    // A relative target counts from the folder of the link, here docs, not from the working
    // directory.
    ASSERT_TRUE(QFile::link("../store/p.cvp", path("docs/rel.cvp")));
    ASSERT_TRUE(QFile::link(path("docs/rel.cvp"), path("docs/twice.cvp")));
    ASSERT_TRUE(QFile::link("none.cvp", path("docs/dangling.cvp")));
    ASSERT_TRUE(QFile::link("b.cvp", path("docs/a.cvp")));
    ASSERT_TRUE(QFile::link("a.cvp", path("docs/b.cvp")));
    EXPECT_EQ(PathUtil::linkChain(file), QStringList{file});
    EXPECT_EQ(PathUtil::linkChain(path("docs/twice.cvp")),
              QStringList({path("docs/twice.cvp"), path("docs/rel.cvp"), file}));
    // The chain ends with the name a link points to even when no such file exists.
    EXPECT_EQ(PathUtil::linkChain(path("docs/dangling.cvp")),
              QStringList({path("docs/dangling.cvp"), path("docs/none.cvp")}));
    EXPECT_TRUE(PathUtil::linkChain(path("docs/a.cvp")).isEmpty()); // round in a loop
}
