#include "tests/validation/ValidationFixture.h"

#include "platform/MsgBoxEx.h"
#include "validation/ProjectValidation.h"
#include "validation/frmDettagli.h"
#include "widgets/devices/ElettroDLNK.h"

#include <QTableWidget>

namespace {

QStringList column(const QTableWidget* grid, int c)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << grid->item(r, c)->text();
    return out;
}

} // namespace

class Report : public ValidationTest
{
protected:
    ProjectValidation validation{nullptr, [this]() -> const RunSheets& { return sheets; },
                                 [this] { return medium; }};
};

TEST_F(Report, AnswersAndQuestionsFollowTheWorstFinding)
{
    EXPECT_EQ(validation.ValidateClone(false), -1);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(validation.details(), nullptr);

    // Warnings only: two loads of one address with other labels.
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{"Etichetta", "a"}});
    sheets.place<ElettroDLNK>(1, "ElettroDLNK", {{"Etichetta", "b"}});
    answer = MsgBox::IdNo;
    EXPECT_EQ(validation.ValidateClone(false), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, GetResString(394) + '\r' + GetResString(395));
    EXPECT_EQ(shown[0].style, MsgBox::YesNo | MsgBox::Exclamation);
    EXPECT_EQ(validation.details(), nullptr); // No keeps the answer, shows nothing

    // An error as well: the error question, and Yes opens the report.
    sheets.place<ElettroDLNK>(2, "ElettroDLNK", {{"PwdOpen", "p"}});
    answer = MsgBox::IdYes;
    EXPECT_EQ(validation.ValidateClone(false), 0);
    EXPECT_EQ(shown.last().prompt, GetResString(392) + '\r' + GetResString(393));
    EXPECT_EQ(shown.last().style, MsgBox::YesNo | MsgBox::Critical);
    ASSERT_NE(validation.details(), nullptr);
    EXPECT_EQ(validation.details()->flex->rowCount(), 2);

    // Hidden questions open the report at once.
    validation.unloadDetails();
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
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), GetResString(147));
    EXPECT_EQ(column(grid, 0), (QStringList{"  ", "   ", "   "}));
    EXPECT_EQ(column(grid, 5).first(), "d2");
    EXPECT_EQ(grid->item(0, 3)->text(), "  12");
    EXPECT_TRUE(column(grid, 3).contains("    ")); // empty index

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
