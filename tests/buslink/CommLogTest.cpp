// The communication log of the service window.
#include "tests/buslink/BusFixture.h"

#include <QFile>
#include <gtest/gtest.h>

TEST_F(BusFixture, LogWritesOnlyWithSwitchBoxAndLevel)
{
    frmServer* s = zbl->server();
    struct Case
    {
        bool commLog, box;
        int levelLog, level; // level 0: InsLog without a level
        bool written;
    } cases[] = {
        {false, true, 1, 0, false}, {true, false, 1, 0, false}, {true, true, 1, 0, true},
        {true, true, 1, 1, true},   {true, true, 1, 2, false},  {true, true, 2, 2, true},
        {true, true, 3, 2, true},   {false, true, 3, 1, false}, {true, false, 3, 1, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        gl().glCommLog = c.commLog;
        gl().glLevelLog = c.levelLog;
        s->setLoggingBox(c.box);
        const int before = s->logListLines().size();
        const QString line = frmServer::logLine({"SYS", "", QStringLiteral("case %1").arg(i++)});
        if (c.level == 0)
            s->InsLog(line);
        else
            s->InsLogWithLevel(line, c.level);
        EXPECT_EQ(s->logListLines().size() - before, c.written ? 1 : 0) << "case " << i - 1;
    }
    // The day's file holds exactly the lines of the list, tab-separated.
    const QString file = frmServer::logFilePath(QDate::currentDate());
    EXPECT_TRUE(file.startsWith(gl().glDocsFolder + "/LOGS/" + gl().glAppConfig.AppName + "_"));
    EXPECT_TRUE(file.endsWith(QDate::currentDate().toString("ddMMyyyy") + ".LOG"));
    const QStringList fileLines =
        QString::fromUtf8(readFile(file)).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(fileLines, s->logListLines());
    ASSERT_FALSE(fileLines.isEmpty());
    EXPECT_EQ(fileLines[0].split('\t').size(), 4); // date, SYS, empty field, text
}

TEST_F(BusFixture, LogListKeepsTheLatestLines)
{
    gl().glCommLog = true;
    frmServer* s = zbl->server();
    for (int i = 0; i < frmServer::MaxLogLines + 20; ++i)
        s->InsLog(QStringLiteral("line %1").arg(i));
    const QStringList lines = s->logListLines();
    ASSERT_EQ(lines.size(), frmServer::MaxLogLines);
    EXPECT_EQ(lines.first(), "line 20");
    EXPECT_EQ(lines.last(), QStringLiteral("line %1").arg(frmServer::MaxLogLines + 19));
}

TEST_F(BusFixture, ServiceWindowHidesInsteadOfClosingUnlessExiting)
{
    frmServer* s = zbl->server();
    s->show();
    EXPECT_FALSE(s->close());
    EXPECT_FALSE(s->isVisible());
    gl().glExiting = true;
    s->show();
    EXPECT_TRUE(s->close());
}
