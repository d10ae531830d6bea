/*
 * The text generator is run as a separate process on small input files, and its exit code, error
 * output and generated C++ table are checked. Every test goes through generate(), which writes the
 * inputs, runs the tool and returns the three results together in a Run. The cases cover merging
 * and escaping, rejected lines, and a run without input.
 */
#include "tests/common/TestEnv.h"

#include <QFile>
#include <QProcess>

// The build-time tool that turns text files into a pack's table.
class TextTableTest : public TestHome
{
protected:
    struct Run
    {
        int exitCode = -1;
        QString errors;
        QString table;
    };
    // The output path is the tool's first argument and the input files follow in list order, so an
    // empty list passes the output path alone.
    Run generate(const QList<QPair<QString, QByteArray>>& files)
    {
        QStringList args{path("out/table.cpp")};
        for (const auto& [name, content] : files)
            args << writeFile("in/" + name, content);
        // Puts a file into out/ so that the folder is there before the tool writes its table.
        writeFile("out/.keep", "");
        QProcess p;
        p.start(QStringLiteral(CUSTOVAR_TEXTGEN), args);
        EXPECT_TRUE(p.waitForFinished(20000));
        Run r;
        r.exitCode = p.exitCode();
        r.errors = QString::fromUtf8(p.readAllStandardError());
        r.table = QString::fromUtf8(readFile(path("out/table.cpp")));
        return r;
    }
};

TEST_F(TextTableTest, FilesAreMergedAndTextsEscaped)
{
    // Id 102 stands in both files with the same text and is merged, which leaves 102, 451, 777 and
    // 2000, hence the count of 4. The third column "ours" does not reach the table, and the
    // unknown escape \q keeps its backslash.
    const Run r = generate({
        {"core.txt", "# comment\r\n102\tAttention\r\n\r\n451\tCannot \"find\" the file.\n"},
        {"other.txt", "102\tAttention\n2000\tLine\\nnext \\\\ back\\q\tours\n777\tCaf\xC3\xA9 ?\n"},
    });
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // Sorted by id; quotes, backslashes, non-ASCII bytes and '?' escaped.
    const int a = r.table.indexOf("{102, \"Attention\"}");
    const int b = r.table.indexOf("{451, \"Cannot \\\"find\\\" the file.\"}");
    const int c = r.table.indexOf("{777, \"Caf\\303\\251 \\077\"}");
    const int d = r.table.indexOf("{2000, \"Line\\012next \\\\ back\\\\q\"}");
    EXPECT_GE(a, 0);
    // indexOf gives -1 for a missing entry, so this chain of comparisons proves both that the
    // entries exist and that they are sorted.
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
    EXPECT_GT(d, c) << r.table.toStdString();
    EXPECT_TRUE(r.table.contains("kTextCount = 4;"));
    EXPECT_EQ(r.table.count("{102,"), 1);
}

TEST_F(TextTableTest, BadLinesStopTheBuildWithTheirPlace)
{
    struct Case { const char* content; const char* message; } cases[] = {
        {"102\tAttention\n102\tCareful\n", "text 102 \"Careful\" differs from the one at"},
        {"abc\tText\n", "\"abc\" is not a text id"},
        {"0\tText\n", "\"0\" is not a text id"},
        {"102 Attention\n", "expected \"id<TAB>text\""},
        {"102\tAttention\tmine\n", "the third column may only be \"ours\""},
        {"102\tBad \xC3\n", "text 102 is not UTF-8"},
    };
    for (const Case& c : cases) {
        // Clears any table left by an earlier run, so that the empty table expected below speaks
        // for this run alone.
        QFile::remove(path("out/table.cpp"));
        const Run r = generate({{"a.txt", c.content}});
        EXPECT_NE(r.exitCode, 0) << c.content;
        EXPECT_TRUE(r.errors.contains(c.message)) << r.errors.toStdString();
        EXPECT_TRUE(r.errors.contains("a.txt:")) << r.errors.toStdString();
        EXPECT_TRUE(r.table.isEmpty()) << c.content;
    }
}

TEST_F(TextTableTest, NoFilesGiveAnEmptyTable)
{
    const Run r = generate({});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_TRUE(r.table.contains("kTextCount = 0;"));
}
