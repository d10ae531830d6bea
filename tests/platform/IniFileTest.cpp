/*
 * Reads and rewrites ini text through files made in the test's own folder, and once from memory.
 * The lookups show that names match without regard to case, that the first match wins and that the
 * caller's default stands in for what is absent. The writes compare the whole file byte for byte,
 * so they also show which lines a change leaves alone.
 */
#include "platform/IniFile.h"
#include "platform/FileStamp.h"
#include "tests/common/TestEnv.h"

#include <QFile>

class IniFileTest : public TestHome
{
};

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseFirstMatchWins)
{
    const QString p = writeFile("a.ini", "; comment\r\n[GENERALE]\r\nRESCLASS = Custovar_0100ENG \r\n"
                                         "resclass=second\r\n[Generale]\r\nGridWidth=10\r\n");
    IniFile ini(p);
    // The value comes back without the blank before its line end, and the later resclass=second
    // line is passed over.
    EXPECT_EQ(ini.readString("generale", "ResClass"), "Custovar_0100ENG");
    // The first section of that name is the one read; a later twin is not merged.
    EXPECT_EQ(ini.readString("Generale", "GridWidth", "none"), "none");
    EXPECT_EQ(ini.readString("Missing", "x", "def"), "def");
}

TEST_F(IniFileTest, BufferKeepsAtMostNMinusOneCharacters)
{
    IniFile ini(writeFile("b.ini", "[s]\nk=abcdefghij\nq=\"quoted value\"\n"));
    // A size counts a closing terminator: 5 leaves room for "abcd" and 1 for nothing, while 0
    // means no limit.
    struct Case { int buf; const char* want; } cases[] = {
        {0, "abcdefghij"}, {5, "abcd"}, {1, ""}, {11, "abcdefghij"}, {100, "abcdefghij"}};
    for (const auto& c : cases)
        EXPECT_EQ(ini.readString("s", "k", {}, c.buf), c.want) << c.buf;
    EXPECT_EQ(ini.readString("s", "q"), "quoted value");
}

TEST_F(IniFileTest, WriteKeepsEveryOtherLine)
{
    const QByteArray before = "; top comment\r\n[A]\r\nx=1\r\n\r\n; about B\r\n[B]\r\ny=2\r\ngarbage line\r\n";
    const QString p = writeFile("c.ini", before);
    IniFile ini(p);
    // Replacing keeps the key as the file spells it: writing "X" gives x=5.
    ASSERT_TRUE(ini.writeString("a", "X", "5"));   // replace in place
    ASSERT_TRUE(ini.writeString("A", "new", "n")); // append inside the section
    ASSERT_TRUE(ini.writeString("C", "z", "3"));   // new section at the end
    EXPECT_EQ(readFile(p), QByteArray("; top comment\r\n[A]\r\nx=5\r\nnew=n\r\n\r\n; about B\r\n[B]\r\n"
                                      "y=2\r\ngarbage line\r\n\r\n[C]\r\nz=3\r\n"));
    // A value the file holds already is not written again.
    FileStamp stamp, again;
    // The stamp is taken before the repeated write and again after it, so a rewrite with equal
    // content would show as well.
    ASSERT_TRUE(FileStamp::of(p, stamp));
    ASSERT_TRUE(ini.writeString("A", "X", "5"));
    ASSERT_TRUE(FileStamp::of(p, again));
    EXPECT_EQ(again, stamp);
    ASSERT_TRUE(ini.deleteKey("b", "Y"));
    EXPECT_FALSE(ini.hasKey("B", "y"));
    EXPECT_TRUE(readFile(p).contains("garbage line"));
}

TEST_F(IniFileTest, BrokenLinesAndMissingFileReadAsAbsent)
{
    IniFile ini(writeFile("d.ini", "=novalue\n[unterminated\nk=v\n[ok]\n   \nnum=12abc\nneg=-7\nbad=x\n"));
    EXPECT_EQ(ini.readInt("ok", "num", 3), 12);
    EXPECT_EQ(ini.readInt("ok", "neg", 3), -7);
    // A key that is there but holds no number reads as 0; the default 3 is only for a missing key.
    EXPECT_EQ(ini.readInt("ok", "bad", 3), 0);
    EXPECT_EQ(ini.readInt("ok", "missing", 3), 3);
    IniFile none(path("nope/none.ini"));
    EXPECT_EQ(none.readString("a", "b", "d"), "d");
    EXPECT_FALSE(none.writeString("a", "b", "c")); // folder does not exist
}

TEST_F(IniFileTest, InMemoryText)
{
    IniFile ini = IniFile::fromText("[CUSTOMIZE]\nMAXSERVER=8\n");
    EXPECT_EQ(ini.readInt("customize", "maxserver"), 8);
    ini.writeString("CUSTOMIZE", "MAXSERVER", "9");
    EXPECT_EQ(ini.readInt("CUSTOMIZE", "MAXSERVER"), 9);
}
