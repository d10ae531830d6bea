/*
 * Checks the tables and rules behind inserting elements, without any sheet or window: which tool
 * code leads to which action, which kind belongs to a code or array name, how many elements are
 * allowed, which index comes next, and which layer a line is on. The fixture resets the
 * application state and installs a small text lookup, because captions, limits and messages are
 * taken from these shared places while a test runs.
 */
#include "app/AppState.h"
#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "page/Layers.h"
#include "page/ToolCodes.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class KindsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppState::reset();
        // Ids not listed come back as "T" and their number, so a result such as "T1613" shows
        // which text was asked for. Text 300 takes the sheet, the maximum and the kind, in that
        // order.
        setTextLookup([](int id) {
            switch (id) {
            case 300: return QStringLiteral("In (%1) max %2 of (%3)");
            case 250: return QStringLiteral("Actuator");
            case 1626: return QStringLiteral("Sound source");
            case 1616: return QStringLiteral("Receiver");
            default: return QStringLiteral("T%1").arg(id);
            }
        });
    }
    void TearDown() override
    {
        // The lookup is shared by the whole program, so it is removed again before other tests
        // run.
        setTextLookup({});
        AppState::reset();
    }
};

} // namespace

TEST_F(KindsTest, ToolCodesAndWhatAPressDoes)
{
    struct Case { int code; ToolAction action; } cases[] = {
        {0, ToolAction::Pointer}, {1, ToolAction::Draw},    {4, ToolAction::Draw},   {5, ToolAction::Beep},
        {6, ToolAction::Beep},    {30, ToolAction::Beep},   {31, ToolAction::Insert}, {33, ToolAction::Insert},
        {34, ToolAction::Beep},   {35, ToolAction::Beep},   {37, ToolAction::Beep},  {38, ToolAction::Insert},
        {49, ToolAction::Insert}, {50, ToolAction::Beep},   {-1, ToolAction::Beep},
    };
    // Codes between the drawing and insert ranges only beep. So does 34, although it has a tool
    // and a kind name.
    for (const Case& c : cases)
        EXPECT_EQ(toolActionOf(c.code), c.action) << c.code;

    struct Tool { const char* name; int code, sub; } tools[] = {
        {"btPuntatore", 0, ToolCode::NoSubCode}, {"BTLINEA", 1, ToolCode::NoSubCode},
        {"btAttuatoreZBL", 31, ToolCode::NoSubCode}, {"btOpenScenari", 43, 0}, {"btOpenScenariPlus", 43, 25},
        {"btCustom", 43, 9999}, {"btDiffusione", 43, 16}, {"btPres", 49, 53}, {"btLuxPres", 49, 51},
        {"btclock", 48, ToolCode::NoSubCode}, {"receiver", 34, ToolCode::NoSubCode},
    };
    for (const Tool& t : tools) {
        // An unknown name gives a null pointer, hence the check before the entry is read.
        const ToolCodeEntry* e = toolCodeOf(t.name);
        ASSERT_NE(e, nullptr) << t.name;
        EXPECT_EQ(e->code, t.code) << t.name;
        EXPECT_EQ(e->subCode, t.sub) << t.name;
    }
    EXPECT_EQ(toolCodeOf("btOpen"), nullptr); // carries no code of its own
    // Every insert code but the frame button and the light sensor has one tool.
    for (const ElementKind& k : elementKinds())
        EXPECT_EQ(kindByToolCode(k.toolCode), &k) << k.array;
}

TEST_F(KindsTest, ArraysInWalkOrderWithTheirNamesAndLimits)
{
    const auto& kinds = elementKinds();
    EXPECT_STREQ(kinds.front().array, "AttLuciW");
    EXPECT_STREQ(kinds[14].array, "LuxmetroW");
    EXPECT_STREQ(kinds.back().array, "imageW");
    std::set<int> codes;
    for (const ElementKind& k : kinds)
        codes.insert(k.toolCode);
    // A set drops duplicates, so equal sizes prove that no two kinds share a tool code; a lookup
    // by code could otherwise return the wrong kind.
    EXPECT_EQ(codes.size(), kinds.size());
    // Upper and lower case do not matter, and the result points into the table itself, so
    // addresses can be compared.
    EXPECT_EQ(kindByArray("attluciw"), &kinds.front());
    EXPECT_EQ(kindByArray("imgBack"), nullptr);

    const ElementKind& actuator = *kindByArray("AttLuciW");
    // The entry uses the kind's fixed name, while listText takes its word from the text lookup.
    EXPECT_EQ(actuator.listEntry(3), "Attuatore (3)");
    EXPECT_EQ(actuator.listText(3), "Actuator -3-");
    EXPECT_EQ(kindByArray("CentraleAILNK")->listEntry(12), "Centrale Antifurto (12)");

    gl().limits.setDefaults(true);
    EXPECT_EQ(kindByArray("SorgenteW")->maximum(), 4);
    EXPECT_EQ(kindByArray("PPTSTATW")->maximum(), 30);
    // maximum() follows the limits in force at the call: the same kind goes from 4 to 100.
    gl().limits.setDefaults(false);
    EXPECT_EQ(kindByArray("SorgenteW")->maximum(), 100);
    EXPECT_EQ(kindByArray("pctCameraW")->maximum(), 32);
}

TEST_F(KindsTest, LowestFreeIndexIsReused)
{
    std::set<int> loaded;
    // Captures the set by reference, so each later change to it is seen by the next call.
    auto isLoaded = [&](int i) { return loaded.count(i) != 0; };
    EXPECT_EQ(FirstFreeIndex(4, isLoaded), 1);
    loaded = {1, 2, 3};
    EXPECT_EQ(FirstFreeIndex(4, isLoaded), 4);
    loaded.erase(2);
    // The gap at 2 wins over the free index 4.
    EXPECT_EQ(FirstFreeIndex(4, isLoaded), 2);
    loaded = {1, 2, 3, 4};
    EXPECT_EQ(FirstFreeIndex(4, isLoaded), 0); // index 5 is never handed out
    // Indices start at 1, which leaves 0 free to mean that none is available.
    EXPECT_EQ(FirstFreeIndex(0, isLoaded), 0);
}

TEST_F(KindsTest, LimitTextNamesSheetMaximumAndKind)
{
    gl().limits.setDefaults(true);
    EXPECT_EQ(InsertLimitText(46, "Sheet1"), "In (Sheet1) max 4 of (Sound source)");
    EXPECT_EQ(InsertLimitText(34, "S"), "In (S) max 30 of (Receiver)");
    // A code without a kind leaves %2 and %3; a caption is never read as a placeholder.
    EXPECT_EQ(InsertLimitText(7, "S"), "In (S) max %2 of (%3)");
    // The three values must go in together. Chained arg() calls would also fill the %2 inside the
    // caption, giving "a 30 b".
    EXPECT_EQ(InsertLimitText(31, "a %2 b"), "In (a %2 b) max 30 of (T1613)");
}

TEST_F(KindsTest, LineLayersAndVisibility)
{
    LayerLines lines;
    EXPECT_EQ(lines.Item("1"), nullptr);
    EXPECT_EQ(lines.Item(1), nullptr);
    EXPECT_FALSE(lines.Remove("1"));
    LayerLine* a = lines.Add("1");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->LayerNumber, 0);
    // A duplicate key gives null and leaves the existing entry alone; it does not return that
    // entry.
    EXPECT_EQ(lines.Add("1"), nullptr); // a key already present
    EXPECT_NE(lines.Add(""), nullptr);  // no key
    EXPECT_EQ(lines.Count(), 2);
    lines.setLayer(7, 4);
    lines.setLayer(1, 2);
    EXPECT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.layerOf(7), 4);
    EXPECT_EQ(lines.layerOf(1), 2);
    EXPECT_EQ(lines.layerOf(2), 0); // no entry: layer 0
    EXPECT_TRUE(lines.Remove("7"));
    EXPECT_EQ(lines.layerOf(7), 0);

    LayerTable table{};
    table[0].Visible = true;
    EXPECT_TRUE(LayerShown(table, 0));
    EXPECT_FALSE(LayerShown(table, 4));
    // No entry was made visible for 9 or -1, yet both count as shown; a number outside the table
    // must never be used to index it.
    EXPECT_TRUE(LayerShown(table, 9));
    EXPECT_TRUE(LayerShown(table, -1));
}
