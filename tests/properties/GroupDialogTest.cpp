// The group dialog: the ten fields from a stored list and back, the refusal
// of a group given twice, the limits and keys of a field.
#include "tests/properties/SheetsFixture.h"

#include "properties/frmGruppi.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Moves whole sets of field texts in and out of the dialog, so that a case can be written as
// lists.
class GroupDialogTest : public SheetsTest
{
protected:
    QStringList fields(const frmGruppi& d) const
    {
        QStringList out;
        for (const QLineEdit* f : d.txtGruppo)
            out << f->text();
        return out;
    }
    // Every field is written: those beyond the given texts get 0, so nothing from an earlier load
    // is left behind.
    void setFields(frmGruppi& d, const QStringList& texts)
    {
        for (int i = 0; i < frmGruppi::FieldCount; ++i)
            d.txtGruppo[size_t(i)]->setText(i < texts.size() ? texts[i] : QStringLiteral("0"));
    }
};

TEST_F(GroupDialogTest, OpensOnTheStoredListInItsOrder)
{
    struct Case
    {
        const char* stored;
        QStringList expected; // the first fields; the rest hold "0"
    };
    // A piece that is not a number becomes 0 but keeps its field, 007 loses its zeros, and the
    // eleventh group is dropped because there are only ten fields.
    const Case cases[] = {
        {"", {}},
        {"|12|3|", {"12", "3"}},
        {"|a|7|", {"0", "7"}},
        {"|007|", {"7"}},
        {"|1|2|3|4|5|6|7|8|9|10|11|", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    for (const Case& c : cases) {
        frmGruppi d;
        d.lcGRUPPI = QString::fromLatin1(c.stored);
        d.LoadConfig();
        QStringList expected = c.expected;
        while (expected.size() < frmGruppi::FieldCount)
            expected << QStringLiteral("0");
        EXPECT_EQ(fields(d), expected) << c.stored;
        EXPECT_FALSE(d.lcOK);
    }
}

TEST_F(GroupDialogTest, ConfirmWritesTheGroupsInFieldOrderWithoutGaps)
{
    struct Case
    {
        QStringList fields;
        const char* stored;
    };
    // Fields holding 0 or nothing are skipped: 4 in the second field and 9 in the seventh give
    // |4|9|. Numbers are written without leading zeros.
    const Case cases[] = {
        {{}, ""},
        {{"12", "3"}, "|12|3|"},
        {{"0", "4", "0", "0", "0", "0", "9"}, "|4|9|"},
        {{"007", "", "255"}, "|7|255|"},
    };
    for (const Case& c : cases) {
        frmGruppi d;
        // LoadConfig is not called, so this old list is there only to be replaced; 99 must not
        // turn up in the result.
        d.lcGRUPPI = QStringLiteral("|99|");
        setFields(d, c.fields);
        d.cmdOK->click();
        EXPECT_TRUE(d.lcOK);
        EXPECT_EQ(d.lcGRUPPI.toStdString(), c.stored);
        EXPECT_TRUE(shown.isEmpty());
    }

    // The reopened list lands in the first fields.
    frmGruppi again;
    again.lcGRUPPI = QStringLiteral("|4|9|");
    again.LoadConfig();
    EXPECT_EQ(fields(again).mid(0, 3), (QStringList{"4", "9", "0"}));
}

TEST_F(GroupDialogTest, AGroupGivenTwiceIsRefusedAndTheDialogStaysOpen)
{
    frmGruppi d;
    d.lcGRUPPI = QStringLiteral("|1|");
    d.LoadConfig();
    d.show();
    // 5 and 05 are the same group because fields are compared as numbers. The many fields at 0 do
    // not count as repeats.
    setFields(d, {"5", "0", "05"});
    d.cmdOK->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt,
              QStringLiteral("Cannot select the same group twice for selected object."));
    EXPECT_EQ(shown[0].title, QStringLiteral("Attention"));
    EXPECT_EQ(shown[0].style, 48);
    EXPECT_FALSE(d.lcOK);
    EXPECT_TRUE(d.isVisible());
    // The refused confirm has already emptied the list, so a caller has to look at lcOK before
    // using it.
    EXPECT_TRUE(d.lcGRUPPI.isEmpty());

    d.cmaCancel->click();
    EXPECT_FALSE(d.lcOK);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(GroupDialogTest, FieldsTakeDigitsUpTo255AndEnterGoesRoundTheFields)
{
    frmGruppi d;
    d.show();
    // Keyboard focus needs an active window; hasFocus() below depends on this.
    QApplication::setActiveWindow(&d);
    QLineEdit* first = d.txtGruppo[0];
    first->setFocus();
    first->clear();
    // The a and the minus are dropped, so the 6 would make 256, which is cut to 255.
    QTest::keyClicks(first, QStringLiteral("2a5-6"));
    EXPECT_EQ(first->text(), QStringLiteral("255")) << "letters dropped, 256 capped";
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(first->text(), QStringLiteral("25"));

    // Each pair of arrows drives the field with the same index, and it stops at 0 and at 255
    // instead of wrapping round.
    d.UpDown1[1]->stepBy(-1);
    EXPECT_EQ(d.txtGruppo[1]->text(), QStringLiteral("0"));
    d.txtGruppo[1]->setText(QStringLiteral("255"));
    d.UpDown1[1]->up->click();
    EXPECT_EQ(d.txtGruppo[1]->text(), QStringLiteral("255"));
    d.UpDown1[1]->down->click();
    EXPECT_EQ(d.txtGruppo[1]->text(), QStringLiteral("254"));

    // Index 9 is the last of the ten fields, so Enter goes on to the first.
    QLineEdit* last = d.txtGruppo[9];
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_TRUE(d.isVisible()) << "Enter does not confirm";
    EXPECT_FALSE(d.lcOK);
}

TEST_F(GroupDialogTest, ShowsItsLocalisedTexts)
{
    // The dialog is only constructed, neither loaded nor shown, so its texts are in place from the
    // constructor on.
    frmGruppi d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Groups configuration"));
    EXPECT_EQ(d.cmdOK->text(), QStringLiteral("Confirm"));
    EXPECT_EQ(d.cmaCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(d.lblPrompt->text(), QStringLiteral("Select belonging groups for selected object."));
}
