/*
 * Exercises the way from validation findings to an answer, a question and a report grid. The first
 * test drives ValidateClone over sheets filled with load widgets and compares its return value
 * with the questions recorded in shown and the report held by details(). The other two hand
 * findings straight to a frmDettagli and read the grid back through column and runs. The steps
 * inside a test build on each other: widgets stay placed, the answer stays set, and a header click
 * starts from the order the last one left.
 */
#include "tests/validation/ValidationFixture.h"

#include "platform/MsgBoxEx.h"
#include "validation/ProjectValidation.h"
#include "validation/frmDettagli.h"
#include "widgets/devices/ElettroDLNK.h"

#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace {

// Each cell read must hold an item: QTableWidget::item gives null for a cell without one, and it
// is dereferenced here.
QStringList column(const QTableWidget* grid, int c)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << grid->item(r, c)->text();
    return out;
}

// The heights of the merged cells of a column, top to bottom.
std::vector<int> runs(const QTableWidget* grid, int c)
{
    std::vector<int> out;
    // Jumps from the top of one merged cell to the top of the next: spans of 1, 2 and 1 over four
    // rows are read at rows 0, 1 and 3. The max keeps the loop moving by at least one row.
    for (int r = 0; r < grid->rowCount(); r += std::max(1, grid->rowSpan(r, c)))
        out.push_back(grid->rowSpan(r, c));
    return out;
}

// Every column merges each run of equal neighbouring cells into one, and
// only those.
void expectEqualNeighboursMerged(const QTableWidget* grid)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        // Top row of the run being looked at; it moves on by the run's height.
        int r = 0;
        for (int height : runs(grid, c)) {
            const QString text = grid->item(r, c)->text();
            // Rows hidden under a merged cell still keep their own items, so their texts can be
            // compared with the top one.
            for (int k = 1; k < height; ++k)
                EXPECT_EQ(grid->item(r + k, c)->text(), text) << "column " << c << " row " << r;
            r += height;
            // The last run of a column has no neighbour below it to differ from.
            if (r < grid->rowCount()) {
                EXPECT_NE(grid->item(r, c)->text(), text) << "column " << c << " row " << r;
            }
        }
    }
}

} // namespace

class Report : public ValidationTest
{
protected:
    // The lambdas hand out the fixture's sheets and medium at the time they are called, so widgets
    // placed later in a test are seen by the next check.
    ProjectValidation validation{nullptr, [this]() -> const RunSheets& { return sheets; },
                                 [this] { return medium; }};
};

TEST_F(Report, AnswersAndQuestionsFollowTheWorstFinding)
{
    // Nothing placed means nothing found: -1, no question and no report.
    EXPECT_EQ(validation.ValidateClone(false), -1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(validation.details(), nullptr);

    // Warnings only: two loads of one address with other labels.
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{"Etichetta", "a"}});
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{"Etichetta", "b"}});
    answer = MsgBox::IdNo;
    // Findings that are all warnings give 1, whichever button was pressed.
    EXPECT_EQ(validation.ValidateClone(false), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, GetResString(394) + '\r' + GetResString(395));
    EXPECT_EQ(shown[0].style, MsgBox::YesNo | MsgBox::Exclamation);
    EXPECT_EQ(validation.details(), nullptr); // No keeps the answer, shows nothing

    // An error as well: the error question, and Yes opens the report.
    sheets.place<ElettroDLNK>(2, "ElettroDLNK", {{"PwdOpen", "p"}});
    answer = MsgBox::IdYes;
    // One error outweighs the warnings still standing, so the result drops from 1 to 0.
    EXPECT_EQ(validation.ValidateClone(false), 0);
    EXPECT_EQ(shown.last().prompt, GetResString(392) + '\r' + GetResString(393));
    EXPECT_EQ(shown.last().style, MsgBox::YesNo | MsgBox::Critical);
    ASSERT_NE(validation.details(), nullptr);
    // The earlier warning is found again beside the new error, which makes two rows.
    EXPECT_EQ(validation.details()->flex->rowCount(), 2);

    // Hidden questions open the report at once.
    validation.unloadDetails();
    // Emptied so that a question asked by the next call could not be mistaken for an older one.
    shown.clear();
    EXPECT_EQ(validation.ValidateClone(true), 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_NE(validation.details(), nullptr);
}

TEST_F(Report, RowsSortWarningsFirstAndHeaderClicksToggleTheOrder)
{
    frmDettagli report;
    QVector<ValidationFinding> findings{
        {2, "S", "Load", "3", "", "d1", "e"},
        {1, "S", "Load", "12", "S-1", "d2", ""},
        {0, "", "", "", "", "", ""},
        {2, "", "Project", "", "", "d3", ""},
    };
    report.ShowValidationDetails(findings);
    QTableWidget* grid = report.flex;
    EXPECT_EQ(report.windowTitle(), GetResString(933));
    // Four findings give three rows: the blank one at level 0 is left out.
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), GetResString(147));
    // The level is written as blanks, two for level 1 and three for level 2, so that sorting by
    // text puts warnings first.
    EXPECT_EQ(column(grid, 0), (QStringList{"  ", "   ", "   "}));
    EXPECT_EQ(column(grid, 5).first(), "d2");
    // The index is padded to four places. As plain text "12" would sort before "3", but "   3"
    // comes before "  12".
    EXPECT_EQ(grid->item(0, 3)->text(), "  12");
    EXPECT_TRUE(column(grid, 3).contains("    ")); // empty index

    // The first click sorts downwards, the second upwards; the empty index counts as the smallest.
    report.flex_HeaderClick(3);
    EXPECT_EQ(column(grid, 3), (QStringList{"  12", "   3", "    "}));
    report.flex_HeaderClick(3);
    EXPECT_EQ(column(grid, 3), (QStringList{"    ", "   3", "  12"}));

    // A refill starts again with warnings first.
    report.ShowValidationDetails(findings);
    EXPECT_EQ(column(grid, 5).first(), "d2");
    report.flex_HeaderClick(5);
    EXPECT_EQ(column(grid, 5).first(), "d3");
}

TEST_F(Report, EqualNeighbouringCellsOfAColumnAreMergedAfterEverySort)
{
    frmDettagli report;
    const QVector<ValidationFinding> findings{
        {1, "S1", "Load", "3", "S1-3", "d1", "e1"},
        {1, "S1", "Load", "4", "S1-4", "d1", "e1"},
        {2, "S1", "Camera", "4", "", "d2", "e2"},
        {2, "S2", "Camera", "5", "", "d2", "e2"},
    };
    report.ShowValidationDetails(findings);
    const QTableWidget* grid = report.flex;
    ASSERT_EQ(grid->rowCount(), 4);
    // One entry per column. The indexes 3, 4, 4, 5 give {1, 2, 1}, so a merge may join rows of
    // different levels, and the two empty references merge like any other equal texts.
    const std::vector<int> expected[] = {{2, 2},    {3, 1}, {2, 2}, {1, 2, 1},
                                         {1, 1, 2}, {2, 2}, {2, 2}};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(runs(grid, c), expected[c]) << "column " << c;

    // A sort on any column merges again what now stands side by side.
    for (int column : {1, 3, 3, 4, 6}) {
        SCOPED_TRACE(column);
        report.flex_HeaderClick(column);
        expectEqualNeighboursMerged(grid);
    }
    // A refill starts from its own rows.
    report.ShowValidationDetails(findings.mid(2));
    // The last two findings share level 2 but lie on S1 and S2. A span left over from the four-row
    // fill would show up here.
    EXPECT_EQ(runs(grid, 0), std::vector<int>{2});
    EXPECT_EQ(runs(grid, 1), (std::vector<int>{1, 1}));
}
