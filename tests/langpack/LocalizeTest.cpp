/*
 * LocalizeForm is run over a form holding many kinds of widget, and the captions it leaves are
 * compared with the English texts. A widget names its text by a number, held either in its tag or
 * in the caption or tooltip itself. The second test pins down what textIdOf accepts as such a
 * number. Both tests rely on the fixture, which starts the program core and then loads the English
 * pack the expected strings come from.
 */
#include "app/AppState.h"
#include "app/LanguagePack.h"
#include "app/Localize.h"
#include "app/Texts.h"
#include "tests/common/TestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

class LocalizeTest : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
        loadEnglishPack();
    }
};

TEST_F(LocalizeTest, NumericTagsCaptionsAndTooltipsTakeTheirTexts)
{
    QDialog form;
    setTag(&form, 102);
    auto* layout = new QVBoxLayout(&form);
    auto* label = new QLabel("design caption", &form);
    // The tag is a string here and an int on the form; both kinds lead to a text, and the text
    // replaces the design caption.
    setTag(label, "451");
    auto* plain = new QLabel("kept", &form);
    auto* notNumeric = new QLabel("kept too", &form);
    setTag(notNumeric, "lblInfo");
    auto* button = new QPushButton(&form);
    setTag(button, 1433);
    button->setToolTip("1451");
    auto* box = new QCheckBox(&form);
    setTag(box, " 641 ");
    auto* group = new QGroupBox(&form);
    setTag(group, 773);
    auto* edit = new QLineEdit("typed", &form);
    setTag(edit, 640);
    edit->setToolTip("a tip of its own");
    auto* tabs = new QTabWidget(&form);
    tabs->addTab(new QWidget, "x");
    tabs->addTab(new QWidget, "y");
    // A tab has no tag of its own, so its id travels as tab data, while the tooltip's id is the
    // tooltip string itself. Tab 1 has neither and keeps "y".
    tabs->tabBar()->setTabData(0, 774);
    tabs->tabBar()->setTabToolTip(0, "775");
    auto* tree = new QTreeWidget(&form);
    tree->setHeaderLabels({"787", "Name"});
    auto* menuBar = new QMenuBar(&form);
    QMenu* menu = menuBar->addMenu("2011");
    QAction* exitAction = menu->addAction("2012");
    QAction* literal = menu->addAction("Recent &1");
    QAction* numbered = menu->addAction("Entry");
    setTag(numbered, 3); // an owner's own number, not a text id
    for (QWidget* w : std::initializer_list<QWidget*>{label, plain, notNumeric, button, box, group, edit, tabs, tree})
        layout->addWidget(w);

    LocalizeForm(&form);

    EXPECT_EQ(form.windowTitle(), "Attention");
    EXPECT_EQ(label->text(), "Cannot find the file.");
    EXPECT_EQ(plain->text(), "kept");
    EXPECT_EQ(notNumeric->text(), "kept too");
    EXPECT_EQ(button->text(), "Confirm");
    EXPECT_EQ(button->toolTip(), "Cancel");
    EXPECT_EQ(box->text(), "Yes");
    EXPECT_EQ(group->title(), "Common");
    EXPECT_EQ(edit->text(), "typed"); // a text box has no caption to take
    EXPECT_EQ(edit->toolTip(), "a tip of its own");
    EXPECT_EQ(tabs->tabText(0), "Automation");
    EXPECT_EQ(tabs->tabToolTip(0), "Burglar alarm");
    EXPECT_EQ(tabs->tabText(1), "y");
    EXPECT_EQ(tree->headerItem()->text(0), "Objects not belonging to a system");
    EXPECT_EQ(tree->headerItem()->text(1), "Name");
    EXPECT_EQ(menu->title(), "&File");
    EXPECT_EQ(exitAction->text(), "E&xit");
    EXPECT_EQ(literal->text(), "Recent &1");
    EXPECT_EQ(numbered->text(), "Entry");

    // A second pass, e.g. with the ids shown, finds the ids again.
    gl().glTextId = true;
    // By now the captions no longer show the ids: the menu that began as "2011" reads "&File". The
    // pass can print "2011-&File" only if the first one kept the id somewhere other than the
    // caption.
    gl().glLanguagePack->setMakeLang(true);
    LocalizeForm(&form);
    EXPECT_EQ(form.windowTitle(), "102-Attention");
    EXPECT_EQ(exitAction->text(), "2012-E&xit");
    EXPECT_EQ(menu->title(), "2011-&File");
    EXPECT_EQ(label->text(), "451-Cannot find the file.");
}

TEST_F(LocalizeTest, TextIdsAreWholeNumbersAboveZero)
{
    // Surrounding blanks are allowed, so " 7 " gives 7, but trailing letters, fractions, zero,
    // negatives, an empty string and an invalid QVariant are refused. For refused values the
    // number left in id is not checked.
    struct Case { QVariant value; bool id; int expected; } cases[] = {
        {102, true, 102}, {"102", true, 102}, {" 7 ", true, 7}, {"0", false, 0}, {-3, false, 0},
        {"12abc", false, 0}, {"1.5", false, 0}, {"", false, 0}, {QVariant(), false, 0},
    };
    for (const Case& c : cases) {
        int id = 0;
        EXPECT_EQ(textIdOf(c.value, id), c.id) << c.value.toString().toStdString();
        if (c.id) {
            EXPECT_EQ(id, c.expected);
        }
    }
}
