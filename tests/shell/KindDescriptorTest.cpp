// Every kind the element factory makes names each part the layers look up
// in its descriptor, and each part names only what exists: the members of
// the kind's element, the tools of the factory layout, the nodes of the
// default skin, the texts of the English pack.
#include "tests/shell/ChimeRows.h"
#include "tests/shell/KindGuard.h"
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/Texts.h"
#include "buslink/RunSheets.h"
#include "clipboard/ClassBlocks.h"
#include "kinds/ElementKinds.h"
#include "kinds/KindParts.h"
#include "navigator/PlantTree.h"
#include "page/ElementFactory.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/MemberTable.h"
#include "project/ProjectProperties.h"
#include "properties/DeviceSheets.h"
#include "properties/PictureSlots.h"
#include "properties/PropButtons.h"
#include "properties/PropertySheets.h"
#include "properties/frmProp.h"
#include "shell/CommandTable.h"
#include "shell/InsertTools.h"
#include "skin/ApplySkin.h"
#include "widgets/common/DeviceWidget.h"

#include <QFile>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

// Gives each test a project with one sheet to place elements on, plus the default skin parsed as
// XML. KindCheck takes its element from that sheet, its tool layout from the project's main window
// and its skin nodes from the parsed document.
class KindDescriptorTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // A fatal assertion inside a helper only returns from that helper, so the wrapper is what
        // stops SetUp here when the defaults fail to install.
        ASSERT_NO_FATAL_FAILURE(installShippedDefaults());
        main = load();
        sheet = addSheet(*main);
        ASSERT_TRUE(sheet);
        QFile skin(skinDescriptorPath());
        ASSERT_TRUE(skin.open(QIODevice::ReadOnly)) << skin.fileName().toStdString();
        const QByteArray xml = skin.readAll();
        // The parser works on its own copy of the buffer, so the document stays valid after the
        // byte array goes out of scope at the end of SetUp.
        ASSERT_TRUE(defaultSkin.load_buffer(xml.constData(), std::size_t(xml.size())));
    }
    void TearDown() override
    {
        setShippedDefaultSkin({});
        ShellTest::TearDown();
    }
    // Borrowed from the project that SetUp loads; the fixture never deletes it.
    frmWork* sheet = nullptr;
    // KindCheck keeps a reference to this document instead of a copy, so it has to outlive each
    // check.
    pugi::xml_document defaultSkin;
};

} // namespace

TEST_F(KindDescriptorTest, EveryKindTheFactoryMakesNamesEachPartAndEachPartNamesWhatExists)
{
    // Problems are gathered in one list and asserted once at the end, so a single run reports the
    // gaps of all kinds instead of stopping at the first.
    frmProp window;
    ConnectSheetEditors(window);
    // Every kind's registration was taken: none repeats another's.
    QStringList problems = kindRefusals();
    // This loop goes from the factory to the descriptors and the next one from the descriptors to
    // the factory. Together they catch an entry that stands on one side only.
    for (const QString& array : elementCreatorArrays())
        if (!kindByArray(array))
            problems << array + QStringLiteral(
                                    ": the element factory makes a kind without a descriptor");
    for (const ElementKind* kind : programKinds()) {
        const ElementKind& k = *kind;
        // Lines are data the work area paints; every other kind is made.
        if (k.family != ElementFamily::Line && !elementCreator(k.name())) {
            problems << QLatin1String(k.array) +
                            QStringLiteral(": the element factory cannot make it");
            // Without a creator there is no element to inspect, so the kind is left after its one
            // line and the loop goes on with the next.
            continue;
        }
        // The check reads the members of a real placed element, not of the row. A null result is
        // reported and skipped because KindCheck takes the element by reference.
        SheetControl* c = sheet->Load(k.name(), 1);
        if (!c) {
            problems << QLatin1String(k.array) + QStringLiteral(": cannot be placed");
            continue;
        }
        problems += KindCheck(k, *c, *main->ab, defaultSkin).problems();
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A door chime whose store keeps what the project does not.
class BrokenChime : public DeviceWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Chime MEMBER m_chime)

public:
    BrokenChime() : DeviceWidget(QStringLiteral("ServerIp"), OnlineEvent, nullptr) {}
    void InitProperties() override {}
    void ReadProperties(const PropertyBag& bag) override
    {
        m_chime = bag.readBool(QStringLiteral("Chime"), false);
    }
    void WriteProperties(PropertyBag& bag) const override
    {
        // The value written equals the default passed with it, false in both places, and the test
        // below still expects the key to be reported. The check therefore depends on which keys a
        // store writes, not on whether their values differ from the default.
        bag.writeBool(QStringLiteral("Chime"), m_chime, false);
    }

private:
    // Backs the "Chime" property, so the element does have that member; what is missing is the
    // project's record of it. "MELODY" in the rows below is the opposite case, a name with no
    // member behind it.
    bool m_chime = false;
};

// The sheet entry holds this function and not the list, so rows are fetched when the check asks
// for them. The row sets no other name to read, so its key "MELODY" is also the member looked for.
const QList<SheetRow>& brokenChimeRows()
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const QList<SheetRow> rows{Rows::text("MELODY", 530, RowCat::Appearance, 30)};
    return rows;
}

} // namespace

// Runs the check on one deliberately incomplete kind and looks for six exact lines. Other lines
// may be present too and do not fail the test, for instance those for parts this kind never
// registers.
TEST_F(KindDescriptorTest, EachPartAKindLacksHasItsOwnMessage)
{
    // Its tool bears another command's name; it states no resize rule, no
    // state request and no project-check row; its project keeps no "Chime";
    // its sheet has a row of a member it lacks.
    static const ElementKind chime{.array = "BrokenChimeW",
                                   .className = "BrokenChime",
                                   .family = ElementFamily::Widget,
                                   .toolCode = 60,
                                   .limit = LimitKind::Count,
                                   .listWord = "BrokenChime",
                                   .listTextId = 1612,
                                   .kindTextId = 1612,
                                   .templateWidth = 600,
                                   .templateHeight = 600,
                                   .insertTool = "btLayer",
                                   .ownMaximum = 4};
    // Registered by address, so it is static and not a temporary in the call.
    static const KindSheetEntry sheetEntry{RunKind::None, nullptr, brokenChimeRows};
    // An empty list means the kind was taken. The assertion stops the test if it was refused,
    // since the lookups by kind that follow would then have nothing to find.
    ASSERT_EQ(addTestOnlyKind(chime), QStringList());
    setElementCreator(chime.name(), [](const ElementTemplate&) { return new BrokenChime; });
    // Kind, creator and sheet are all registered before the element is loaded and checked, because
    // the check looks the parts up while it runs.
    RegisterKindSheet(chime, &sheetEntry);
    SheetControl* c = sheet->Load(chime.name(), 1);
    ASSERT_TRUE(c);
    // The lines are copied out here, while the kind and its sheet are still registered; the
    // expectations further down need only the copy.
    const QStringList problems = KindCheck(chime, *c, *main->ab, defaultSkin).problems();
    // Registering null takes the sheet entry back, and the kind itself goes next, so later tests
    // in the same process do not meet either of them.
    RegisterKindSheet(chime, nullptr);
    removeTestOnlyKinds();
    const char* const messages[] = {
        "BrokenChimeW: its store writes \"Chime\", which the project does not keep",
        "BrokenChimeW: insert tool \"btLayer\" has no insert command (it runs \"btLayer\")",
        "BrokenChimeW: no resize rule",
        "BrokenChimeW: no state request form",
        "BrokenChimeW: no project-check row",
        "BrokenChimeW: sheet row MELODY names \"MELODY\", which the element lacks",
    };
    // The count compares whole lines, so a value of 1 demands the exact text and also rules out
    // the same problem being reported twice.
    for (const char* m : messages)
        EXPECT_EQ(problems.count(QLatin1String(m)), 1) << m << "\n"
                                                       << problems.join('\n').toStdString();
}

// Each case below changes one thing of a chime (chimeRow) that repeats
// nothing of another kind.
TEST_F(KindDescriptorTest, AKindThatRepeatsAnothersArrayClassToolCodeOrInsertToolIsRefused)
{
    // A split button whose second entry is the probe's tool.
    static const std::initializer_list<KindToolEntry> entries = {
        {"btChimeLoud", 1921, 0, "contact", 1}, {"BTSONDA", 1921, 0, "contact", 2}};
    // Built in a lambda so that the drop-down and its entries can be set on a copy of the plain
    // row before the kind becomes const. The main tool "btChime" is free; only the second entry,
    // "BTSONDA", collides, which shows that entries are compared as well as the main tool.
    static const ElementKind withEntry = [] {
        ElementKind k = chimeRow("ChimeW", "Chime", 61, "btChime");
        k.dropDown = "PopupChime";
        k.tools = entries;
        return k;
    }();
    // The arguments are array, class, tool code and insert tool; 61 and the Chime names are free.
    // Names repeated in another case, such as "pptstatW" for "PPTSTATW", must collide too. The
    // last row repeats all four values at once and must yield four lines.
    static const ElementKind sameCode = chimeRow("ChimeW", "Chime", 42, "btChime"),
                             sameArray = chimeRow("pptstatW", "Chime", 61, "btChime"),
                             sameClass = chimeRow("ChimeW", "ppTSTAT", 61, "btChime"),
                             sameTool = chimeRow("ChimeW", "Chime", 61, "btpptstat"),
                             sameEntry = chimeRow("ChimeW", "Chime", 61, "btLux"),
                             plainToolCode = chimeRow("ChimeW", "Chime", 37, "btChime"),
                             plainToolName = chimeRow("ChimeW", "Chime", 61, "btPuntatore"),
                             contactTwin = chimeRow("PPTSTATW", "PPTSTAT", 42, "btPPTSTAT");
    const struct
    {
        const ElementKind* kind;
        // Expected lines in the order they are reported: array, class, tool code, insert tool, as
        // the four lines of the last case show.
        QStringList refusals;
    } cases[] = {
        {&sameCode,
         {"ChimeW (class Chime) is refused: its tool code 42 is that of PPTSTATW (class PPTSTAT), "
          "a kind of the first release"}},
        {&sameArray,
         {"pptstatW (class Chime) is refused: its array \"pptstatW\" is that of PPTSTATW (class "
          "PPTSTAT), a kind of the first release"}},
        {&sameClass,
         {"ChimeW (class ppTSTAT) is refused: its class \"ppTSTAT\" is that of PPTSTATW (class "
          "PPTSTAT), a kind of the first release"}},
        {&sameTool,
         {"ChimeW (class Chime) is refused: its insert tool \"btpptstat\" is that of PPTSTATW "
          "(class PPTSTAT), a kind of the first release"}},
        {&sameEntry,
         {"ChimeW (class Chime) is refused: its insert tool \"btLux\" is that of LuxmetroW (class "
          "Luxmetro), a kind of the first release"}},
        {&withEntry,
         {"ChimeW (class Chime) is refused: its insert tool \"BTSONDA\" is that of SondaW (class "
          "Sonda), a kind of the first release"}},
        {&plainToolCode,
         {"ChimeW (class Chime) is refused: its tool code 37 is that of the tool \"btCentrAI\", "
          "which makes no kind"}},
        {&plainToolName,
         {"ChimeW (class Chime) is refused: its insert tool \"btPuntatore\" is that of the tool "
          "\"btPuntatore\", which makes no kind"}},
        {&contactTwin,
         {"PPTSTATW (class PPTSTAT) is refused: its array \"PPTSTATW\" is that of PPTSTATW (class "
          "PPTSTAT), a kind of the first release",
          "PPTSTATW (class PPTSTAT) is refused: its class \"PPTSTAT\" is that of PPTSTATW (class "
          "PPTSTAT), a kind of the first release",
          "PPTSTATW (class PPTSTAT) is refused: its tool code 42 is that of PPTSTATW (class "
          "PPTSTAT), a kind of the first release",
          "PPTSTATW (class PPTSTAT) is refused: its insert tool \"btPPTSTAT\" is that of PPTSTATW "
          "(class PPTSTAT), a kind of the first release"}},
    };
    const ElementKind& contact = kindOf(RunKind::PPTSTAT);
    // Taken before the first attempt, so the later comparisons also notice a kind that was added,
    // dropped or moved.
    const QVector<const ElementKind*> before = programKinds();
    // Neither the kind refused nor its tools are found; the kinds it
    // repeats are found as before.
    auto untouched = [&] {
        EXPECT_EQ(programKinds(), before);
        // Equal to the program's own list only while no test kind is in, so a refused kind left
        // behind would show here.
        EXPECT_EQ(allKinds(), before);
        EXPECT_EQ(kindByToolCode(42), &contact);
        EXPECT_EQ(kindByArray("PPTSTATW"), &contact);
        EXPECT_EQ(kindByClass("PPTSTAT"), &contact);
        EXPECT_EQ(kindByInsertTool("btPPTSTAT"), &contact);
        EXPECT_EQ(kindByInsertTool("btLux"), &kindOf(RunKind::Luxmetro));
        EXPECT_EQ(kindByInsertTool("btSonda"), &kindOf(RunKind::Sonda));
        // Code 37 belongs to a tool that makes no kind, so looking it up must give null even
        // though the code is in use.
        EXPECT_EQ(kindByToolCode(37), nullptr);
        EXPECT_EQ(kindByToolCode(61), nullptr);
        EXPECT_EQ(kindByArray("ChimeW"), nullptr);
        for (const char* tool : {"btChime", "btChimeLoud"}) {
            EXPECT_EQ(kindByInsertTool(tool), nullptr) << tool;
            // A tool that is not known has the code -1.
            EXPECT_EQ(InsertTools::codeOf(tool), -1) << tool;
        }
    };
    for (const auto& c : cases) {
        // value(0) gives an empty string for an empty list, so the trace needs no guard.
        SCOPED_TRACE(c.refusals.value(0).toStdString());
        // As a kind added to the program and as a test's own.
        const ResolvedKinds resolved = resolveKinds({c.kind});
        // Both routes must refuse with the same lines: resolving a list, and adding a single test
        // kind. Since nothing is taken in either, the cases need no cleanup between them.
        EXPECT_TRUE(resolved.taken.isEmpty());
        EXPECT_EQ(resolved.refusals.join('\n').toStdString(), c.refusals.join('\n').toStdString());
        EXPECT_EQ(addTestOnlyKind(*c.kind).join('\n').toStdString(),
                  c.refusals.join('\n').toStdString());
        untouched();
    }

    // A test's own kinds are held to each other as well.
    static const ElementKind chime = chimeRow("ChimeW", "Chime", 61, "btChime"),
                             second = chimeRow("SecondChimeW", "SecondChime", 61, "btChime2");
    ASSERT_EQ(addTestOnlyKind(chime), QStringList());
    // The lookup returns the address of the object that was added, so a test's kind has to live
    // until it is removed; hence the statics.
    EXPECT_EQ(kindByToolCode(61), &chime);
    // Only code 61 is shared here. The kind added first stays and the later one is refused, unlike
    // kinds resolved together in one list, where both are refused.
    EXPECT_EQ(addTestOnlyKind(second).join('\n').toStdString(),
              "SecondChimeW (class SecondChime) is refused: its tool code 61 is that of ChimeW "
              "(class Chime), a test's own kind");
    EXPECT_EQ(kindByArray("SecondChimeW"), nullptr);
    removeTestOnlyKinds();
}

// Two kinds added to the program that share an array, a class, a tool code
// or an insert tool are both refused, in whatever order they registered
// (the order the linker gives their files); a third that shares nothing
// with them is taken. The lines are the same for every order.
TEST_F(KindDescriptorTest, BothKindsAddedThatCollideAreRefusedWhicheverRegistersFirst)
{
    // Each of the four middle rows shares exactly one value with the first and is free in the
    // other three, so a refusal can have only one cause. Array, class and insert tool differ in
    // case only: "BellW" and "BELLW" collide.
    static const ElementKind bell = chimeRow("BellW", "Bell", 62, "btBell"),
                             sameArray = chimeRow("BELLW", "Gong", 63, "btGong"),
                             sameClass = chimeRow("GongW", "bell", 63, "btGong"),
                             sameCode = chimeRow("GongW", "Gong", 62, "btGong"),
                             sameTool = chimeRow("GongW", "Gong", 63, "btbell"),
                             apart = chimeRow("ApartW", "Apart", 64, "btApart");
    const struct
    {
        const ElementKind* other;
        const char* what; // the value shared, as each of the two names it
        const char* itsWhat;
    } cases[] = {
        {&sameArray, "array \"BellW\"", "array \"BELLW\""},
        {&sameClass, "class \"Bell\"", "class \"bell\""},
        {&sameCode, "tool code 62", "tool code 62"},
        {&sameTool, "insert tool \"btBell\"", "insert tool \"btbell\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString bellName = QStringLiteral("BellW (class Bell)");
        const QString otherName = QStringLiteral("%1 (class %2)")
                                      .arg(QLatin1String(c.other->array),
                                           QLatin1String(c.other->className));
        // Each line quotes the shared value as its own kind spells it, so the first says "BellW"
        // and the second "BELLW". The first kind's line leads in every case and for every order.
        const QStringList both{
            QStringLiteral("%1 is refused: its %2 is that of %3, which is refused too")
                .arg(bellName, QLatin1String(c.what), otherName),
            QStringLiteral("%1 is refused: its %2 is that of %3, which is refused too")
                .arg(otherName, QLatin1String(c.itsWhat), bellName)};
        // Each of the colliding two comes before the other at least once, and the unrelated kind
        // stands last, in the middle and first.
        for (const QVector<const ElementKind*>& order :
             {QVector<const ElementKind*>{&bell, c.other, &apart},
              QVector<const ElementKind*>{c.other, &apart, &bell},
              QVector<const ElementKind*>{&apart, c.other, &bell}}) {
            const ResolvedKinds resolved = resolveKinds(order);
            // Neither of the two wins by coming first, and their refusal does not touch the kind
            // that shares nothing.
            EXPECT_EQ(resolved.taken, QVector<const ElementKind*>{&apart});
            EXPECT_EQ(resolved.refusals.join('\n').toStdString(), both.join('\n').toStdString());
        }
    }
    // Those taken come by array, whatever order they registered in.
    static const ElementKind zulu = chimeRow("ZuluW", "Zulu", 65, "btZulu");
    // Given as Zulu, Apart, Bell and returned as ApartW, BellW, ZuluW. The bell is taken here
    // although the loop above saw it refused, so one resolution leaves nothing behind for the
    // next.
    EXPECT_EQ(resolveKinds({&zulu, &apart, &bell}).taken,
              (QVector<const ElementKind*>{&apart, &bell, &zulu}));
}

#include "KindDescriptorTest.moc"
