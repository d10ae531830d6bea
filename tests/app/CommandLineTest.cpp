/*
 * Runs CommandLine::parse over a table of argument lists and compares the three switches, the
 * level and the project path with the values each row expects.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, SwitchesAndProjectPath)
{
    // Switches match in either letter case and "/LEVELLOG=x" leaves the level at 1. Arguments that
    // are no known switch are joined by a space: "/tmp/a" and "b.cvp" give "/tmp/a b.cvp".
    struct Case { QStringList args; bool log, act, textId; int level; const char* project; } cases[] = {
        {{}, false, false, false, 1, ""},
        {{"/LOG"}, true, false, false, 1, ""},
        {{"/log", "/ActivityLog", "/TEXTID"}, true, true, true, 1, ""},
        {{"/LEVELLOG=3", "/home/u/My Plant.cvp"}, false, false, false, 3, "/home/u/My Plant.cvp"},
        {{"/MODE=2", "/VIEWALL", "\"/tmp/a b.cvp\""}, false, false, false, 1, "/tmp/a b.cvp"},
        {{"/tmp/a", "b.cvp", "/LOG"}, true, false, false, 1, "/tmp/a b.cvp"},
        {{"/LEVELLOG=x"}, false, false, false, 1, ""},
    };
    for (const auto& c : cases) {
        const CommandLine cl = CommandLine::parse(c.args);
        EXPECT_EQ(cl.log, c.log) << c.args.join(' ').toStdString();
        EXPECT_EQ(cl.activityLog, c.act);
        EXPECT_EQ(cl.textId, c.textId);
        EXPECT_EQ(cl.levelLog, c.level);
        EXPECT_EQ(cl.projectPath, c.project);
    }
}
