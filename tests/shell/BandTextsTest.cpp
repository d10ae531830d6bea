// Texts of the bands: the localisation pass over a layout with text ids, the
// band model's own strings, the radio group of the insert tools, and every
// text of the factory layout taken from the English pack.
#include "tests/shell/ShellFixture.h"

#include "app/Texts.h"
#include "platform/BandCustomizeDialog.h"
#include "platform/BandModel.h"
#include "shell/BandTexts.h"
#include "shell/InsertTools.h"

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace {

// A layout whose tools carry ids in every place a pass looks at. btTip
// carries a tag and a tooltip id; btMixed has ids that are no whole numbers
// above 0.
const char* const Layout = R"({
  "format": "custovar-bands", "version": 1,
  "tools": [
    { "id": 1, "name": "btTip", "caption": "raw", "tag": "1143", "tooltip": "1116", "category": "1102" },
    { "id": 2, "name": "btZero", "caption": "keep0", "tag": 0 },
    { "id": 3, "name": "btNeg", "caption": "keepNeg", "tag": "-5" },
    { "id": 4, "name": "btEmpty", "caption": "keepEmpty", "tag": "" },
    { "id": 5, "name": "btWord", "caption": "keepWord", "tag": "btAllTop", "tooltip": "free text" },
    { "id": 6, "name": "btSplit", "tag": "1196", "style": "split",
      "tools": [ { "id": 2, "tag": "1197" } ] }
  ],
  "bands": [
    { "name": "BandPrj", "kind": "toolbar", "tag": "1120",
      "tools": [ { "id": 1 }, { "id": 2 }, { "id": 3 }, { "id": 4 }, { "id": 5 }, { "id": 6 } ],
      "bands": [ { "name": "BandChild", "tag": 1121, "tools": [ { "id": 1 } ] } ] }
  ]
})";

// Each test gets a fresh fixture and so a freshly loaded model, which matters because localize
// changes the tools and bands in place. The lookup answers with T and the id, so an expected text
// shows which number it was taken from.
class BandTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setTextLookup([](int id) { return QStringLiteral("T%1").arg(id); });
        ASSERT_TRUE(ab.loadLayoutData(QByteArray(Layout), {}));
        prj = ab.Bands().item("BandPrj");
    }
    // The lookup is not part of the fixture and would outlive it, so an empty one is set for the
    // tests that follow.
    void TearDown() override { setTextLookup({}); }
    // A master stands in the model's own tool list, while inBand gives the tool of that name in
    // BandPrj. The two hold separate captions and tooltips, and the pass treats them differently,
    // so tests have to say which one they mean.
    BandTool* master(const char* name) { return ab.Tools().item(name); }
    BandTool* inBand(const char* name) { return prj->Tools().item(name); }

    BandModel ab;
    // Belongs to ab; set once the layout is loaded.
    Band* prj = nullptr;
};

} // namespace

// btTip has the tag 1143, the tooltip 1116 and the category 1102. As the three ids differ, each
// text below tells which field it came from.
TEST_F(BandTextsTest, MastersTakeTheirCaptionFromTheTooltipAndBandToolsFromTheTag)
{
    BandTexts::localize(ab);
    // The master ends with the tooltip's text as caption; its tooltip and
    // tag stay numbers, its category becomes text.
    EXPECT_EQ(master("btTip")->caption(), "T1116");
    EXPECT_EQ(master("btTip")->text(), "T1116");
    EXPECT_EQ(master("btTip")->toolTipText(), "1116");
    EXPECT_EQ(master("btTip")->tagVariant().toString(), "1143");
    EXPECT_EQ(master("btTip")->category(), "T1102");
    // The same tool inside a band: caption from the tag, tooltip as text.
    EXPECT_EQ(inBand("btTip")->caption(), "T1143");
    EXPECT_EQ(inBand("btTip")->text(), "T1143");
    EXPECT_EQ(inBand("btTip")->toolTipText(), "T1116");
    // Child bands are localised too.
    Band* child = prj->ChildBands().item("BandChild");
    // The child band's tag is a JSON number and that of BandPrj a string; both are read as ids.
    EXPECT_EQ(child->caption(), "T1121");
    EXPECT_EQ(child->Tools().item("btTip")->caption(), "T1143");
    EXPECT_EQ(prj->caption(), "T1120");
    EXPECT_EQ(prj->text(), "T1120");
    // The own tools of a split button.
    EXPECT_EQ(master("btSplit")->Tools().at(0)->caption(), "T1197");
}

// The tags 0, -5, the empty one and btAllTop each fail as an id in another way. The caption then
// stays as the layout gave it, and text() stays empty because nothing was looked up.
TEST_F(BandTextsTest, ATagThatIsNoIdAboveZeroKeepsTheCaption)
{
    BandTexts::localize(ab);
    const struct
    {
        const char* tool;
        const char* caption;
    } cases[] = {{"btZero", "keep0"},
                 {"btNeg", "keepNeg"},
                 {"btEmpty", "keepEmpty"},
                 {"btWord", "keepWord"}};
    for (const auto& c : cases) {
        EXPECT_EQ(inBand(c.tool)->caption(), QLatin1String(c.caption)) << c.tool;
        EXPECT_TRUE(inBand(c.tool)->text().isEmpty()) << c.tool;
    }
    // Tooltips follow the same rule: free text is no number and is left as it is.
    EXPECT_EQ(inBand("btWord")->toolTipText(), "free text");
}

// The second lookup answers differently, so a text fetched anew begins with "second". After the
// first pass the band tool's tooltip is T1116, which is no number any more, so no id is left to
// look up. The tag still holds 1143 and yields a new caption each time.
TEST_F(BandTextsTest, ASecondPassLeavesTextualTooltipsAlone)
{
    BandTexts::localize(ab);
    setTextLookup([](int id) { return QStringLiteral("second%1").arg(id); });
    BandTexts::localize(ab);
    EXPECT_EQ(inBand("btTip")->toolTipText(), "T1116");
    EXPECT_EQ(master("btTip")->category(), "T1102");
    // Captions come again from the numbers kept in the tags.
    EXPECT_EQ(inBand("btTip")->caption(), "second1143");
}

// Strings 0 to 48 follow the rule id = 332 + index at the three places checked: 33 gives 365 and
// 48 gives 380. String 49 breaks it: its id is 331, not 381.
TEST_F(BandTextsTest, TheBandModelsOwnStringsComeFromTheirIds)
{
    BandTexts::LoadresStringsAB(ab);
    EXPECT_EQ(ab.interfaceString(0), "T332");
    EXPECT_EQ(ab.interfaceString(33), "T365");
    EXPECT_EQ(ab.interfaceString(48), "T380");
    EXPECT_EQ(ab.interfaceString(49), "T331");
}

// All tools start checked, so each one found unchecked was released by the call.
TEST(UncheckInsertTools, ReleasesTheRadioGroupOfTheDesignBandOnly)
{
    BandModel ab;
    ASSERT_TRUE(ab.loadLayoutData(R"({
      "format": "custovar-bands", "version": 1,
      "tools": [ { "id": 1, "name": "btLinea" }, { "id": 2, "name": "btAi" },
                 { "id": 3, "name": "btRun" }, { "id": 4, "name": "btQuadro" } ],
      "bands": [
        { "name": "BandProgettazione", "tools": [ { "id": 1, "checked": true }, { "id": 2, "checked": true },
                                                 { "id": 3, "checked": true } ] },
        { "name": "Other", "tools": [ { "id": 4, "checked": true } ] } ]
    })",
                                  {}));
    InsertTools::UncheckInsertTools(ab);
    Band* design = ab.Bands().item("BandProgettazione");
    EXPECT_FALSE(design->Tools().item("btLinea")->checked());
    EXPECT_FALSE(design->Tools().item("btAi")->checked());
    EXPECT_TRUE(design->Tools().item("btRun")->checked()); // not an insert tool
    // btQuadro is not in the design band, so it is not looked for elsewhere.
    EXPECT_TRUE(ab.Bands().item("Other")->Tools().item("btQuadro")->checked());
}

TEST_F(ShellTest, EveryTextOfTheFactoryLayoutIsATextOfTheLanguagePack)
{
    main = load();
    QStringList missing;
    // Collects the faulty texts instead of failing at once, so one run names them all. A text that
    // is just a number above 0 is an id that was never replaced; toInt gives 0 for ordinary words,
    // which therefore pass. Empty texts pass too.
    auto check = [&](const QString& where, const QString& text) {
        if (text.contains("NOSTRING") || (!text.isEmpty() && text.trimmed().toInt() > 0))
            missing << where + ": " + text;
    };
    QList<Band*> bands(main->ab->Bands().items().begin(), main->ab->Bands().items().end());
    // Child bands are appended to the list during the walk, so it goes by index and asks for the
    // size again each round. In this way bands nested at any depth are reached, where iterators
    // could be left dangling by an append.
    for (int i = 0; i < bands.size(); ++i) {
        Band* b = bands[i];
        // The captions of popup and menu bands are not checked, but their tools are.
        if (b->kind() != Band::Popup && b->kind() != Band::MenuBar)
            check(b->name(), b->caption());
        for (BandTool* t : b->Tools()) {
            // Hidden recent-file entries and the position-0 language entry
            // have no text of their own.
            if (!t->visible() || t->style() == BandTool::Separator ||
                t->style() == BandTool::FormHost || t->style() == BandTool::Label)
                continue;
            check(b->name() + "/" + t->name(), t->caption());
            check(b->name() + "/" + t->name() + " tip", t->toolTipText());
            check(t->name() + " category", t->category());
            // check lets an empty text pass, so the caption, which these tools must have, is
            // tested on its own. Tooltip and category may be empty.
            EXPECT_FALSE(t->caption().isEmpty())
                << b->name().toStdString() << "/" << t->name().toStdString();
        }
        for (Band* c : b->ChildBands())
            bands.append(c);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join("\n").toStdString();
    // A few texts as the pack gives them.
    EXPECT_EQ(tool("PopupCMDOPEN", "btOpenIll")->caption(), "OPEN Lighting command");
    EXPECT_EQ(tool("PopupLux", "btLux")->caption(), "Light detector");
    EXPECT_EQ(tool("PopAllinea", "btAllSinistra")->caption(), "Align to the left");
    EXPECT_EQ(tool("BandProgettazione", "btAttuatoreZBL")->toolTipText(), "Actuator");
    EXPECT_EQ(band("BandPrj")->caption(), "Project");
}

// The dialog is modal, so runTool at the end returns only once it is closed. The checks are
// therefore queued beforehand and run inside the dialog's own event loop.
TEST_F(ShellTest, TheCustomiseDialogListsEveryCommandByItsCaptionWithItsPicture)
{
    main = load();
    QStringList names;
    for (BandTool* t : main->ab->Tools())
        names << t->name();
    // Capturing names by reference works because the lambda runs while runTool is still on the
    // stack. A failed ASSERT_TRUE leaves only the lambda, not the test.
    QTimer::singleShot(0, [&names] {
        auto* d = qobject_cast<BandCustomizeDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->pages()->setCurrentIndex(1);
        QListWidget* categories = d->categoryList();
        QStringList shown;
        for (int c = 0; c < categories->count(); ++c) {
            // Choosing a category fills commandList with its commands, so the list has to be read
            // anew for each row.
            categories->setCurrentRow(c);
            for (int i = 0; i < d->commandList()->count(); ++i) {
                QListWidgetItem* item = d->commandList()->item(i);
                shown << item->text();
                EXPECT_FALSE(names.contains(item->text()))
                    << "internal name shown: " << item->text().toStdString();
                // This tests the icon only if the entry turns up; the checks after the loop make
                // sure that both did.
                if (item->text() == "Link" || item->text() == "Panel") {
                    EXPECT_FALSE(item->icon().isNull()) << item->text().toStdString();
                }
            }
        }
        EXPECT_TRUE(shown.contains("Recent project 1"));
        EXPECT_TRUE(shown.contains("Link"));
        EXPECT_TRUE(shown.contains("Panel"));
        // Pictures are saved only when this variable names a folder; otherwise the block is
        // skipped.
        const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            // Falls back to the first row if no category contains "Insert", since taking element 0
            // of an empty result is not allowed.
            categories->setCurrentRow(
                int(categories->findItems("Insert", Qt::MatchContains).isEmpty()
                        ? 0
                        : categories->row(categories->findItems("Insert", Qt::MatchContains)[0])));
            d->grab().save(QString::fromLocal8Bit(dir) + "/customize-commands.png");
        }
        // Ends the modal loop, so that runTool can return.
        d->reject();
    });
    main->runTool("customize");
}
