// The sheets the builder holds itself: rows, order, categories, values read
// from the element, choices and the rows withdrawn by the address settings.
#include "tests/properties/SheetsFixture.h"

#include "page/SheetLinks.h"
#include "properties/BuildPropList.h"
#include "properties/KindSheets.h"
#include "properties/PropertySheets.h"

#include <QFont>
#include <QPixmap>
#include <memory>

namespace {


// A sheet built alone into a grid of its own, under the four categories.
struct Built
{
    // The grid sits on the heap, so the row pointers in cats and those a test holds stay valid
    // when build returns the struct by value. It also makes Built movable but not copyable.
    std::unique_ptr<PropertyList> grid = std::make_unique<PropertyList>();
    PropCategories cats;

    // Leaves out the category rows, so the key lists and sizes compared below cover property rows
    // only, in the order of the grid's ItemList.
    QList<PropertyItem*> rows() const
    {
        QList<PropertyItem*> out;
        for (PropertyItem* r : grid->ItemList())
            if (!r->IsCategory())
                out << r;
        return out;
    }
    QStringList keys() const
    {
        QStringList out;
        for (const PropertyItem* r : rows())
            out << r->Key();
        return out;
    }
    int size() const { return int(rows().size()); }
    // A key without a row gives a null pointer, which the old-platform test relies on. Other tests
    // dereference the result at once, so use it that way only for keys the sheet is known to hold.
    PropertyItem* operator[](const char* key) const
    {
        return grid->FindItem(QString::fromLatin1(key));
    }
    // Membership goes by row number: a row counts when its categoryRow equals the number of the
    // category's own row. The category must come from the same grid, since row numbers of two
    // grids can coincide.
    int countIn(const PropertyItem* category) const
    {
        const QList<PropertyItem*> all = rows();
        return int(std::count_if(all.begin(), all.end(), [category](const PropertyItem* r) {
            return r->categoryRow() == category->RowNumber();
        }));
    }
};

// Runs one sheet builder outside the property window. The category rows are made first because the
// builder takes them as an argument. The element is read as it stands at this moment, so members a
// test wants to see in the rows must be set before the call.
Built build(PropSheetBuilder builder, QObject* element)
{
    Built b;
    // Holds the addresses of the four members, so that one loop can fill them in. Their order here
    // is the order in which the category rows enter the grid.
    PropertyItem** cats[] = {&b.cats.Identificazione, &b.cats.Posizione, &b.cats.Aspetto,
                             &b.cats.Configurazione};
    for (PropertyItem** c : cats) {
        *c = b.grid->AddBlankItem();
        (*c)->setIsCategory(1);
    }
    // The builder adds its rows between the Begin and End calls, which belong together as a pair.
    // The tests read the rows only after the update has ended.
    b.grid->BeginListUpdate();
    builder(element, *b.grid, b.cats);
    b.grid->EndListUpdate();
    return b;
}

// Keeps the stored number of each choice and drops its caption, for checks where the values and
// their order matter but the wording does not.
QList<int> valuesOf(const PropertyItem* row)
{
    QList<int> out;
    for (const auto& c : choicesOf(row))
        out << c.second;
    return out;
}

// A sheet tree in a given order.
class OrderedTree : public ISheetTree
{
public:
    QList<QPair<QString, QVariant>> nodes; // key, tag
    int nodeCount() const override { return int(nodes.size()); }
    // Node numbers start at 1, so node 1 is nodes[0]. A number outside the list gives QList's
    // default value: an invalid tag here, an empty key from nodeKey.
    QVariant nodeTag(int n) const override { return nodes.value(n - 1).second; }
    QString nodeKey(int n) const override { return nodes.value(n - 1).first; }
};

} // namespace

class KindSheetsTest : public SheetsTest
{
protected:
    void TearDown() override
    {
        // The tree is a local of the test body and is gone by now, so the pointer to it is dropped
        // before the base class runs its own teardown.
        setSheetTree(nullptr);
        SheetsTest::TearDown();
    }
};

TEST_F(KindSheetsTest, TheLightActuatorSheetReadsItsWidget)
{
    SheetControl* a = add(QStringLiteral("AttLuciW"));
    // These are the widget's own member names with raw values. Some change on their way into the
    // grid: the group list "|3|12|" is shown as "3,12", and a picture path becomes "Customized"
    // even though the file does not exist. The row goes by the member, not by the disk.
    const QList<QPair<const char*, QVariant>> set = {
        {"InvisibleRunTime", true},
        {"AllarmON", true},
        {"AllarmOFF", false},
        {"PictureOn", "/no/such/file.gif"},
        {"PictureOff", ""},
        {"Gruppi", "|3|12|"},
        {"TipoIMM", 4},
        {"Configuratore_M", 7},
        {"MonoDirezionale", true},
        {"TagString", "Hall"},
    };
    for (const auto& [name, value] : set)
        ASSERT_TRUE(a->setMember(QString::fromLatin1(name), value)) << name;

    const Built rows = build(BuildOwnSheet, a);
    // The lists are compared in order, so an added row, a lost row or a moved row fails here.
    EXPECT_EQ(rows.keys(),
              QStringList(
                  {"INVISIBLERUNTIME", "TAGSTRING",       "PICTUREGUASTO",    "PICTUREON",
                   "PICTUREOFF",       "PICTUREUNKNOW",   "TIPOIMM",          "MASKCOLOR",
                   "ALLARMGUASTO",     "ALLARMOFF",       "ALLARMON",         "AZIONABILE",
                   "ATTMODE",          "MONODIREZIONALE", "ADDINTERFACEZBL",  "LIVELLOZBL",
                   "PWDOPEN",          "SERVERIP",        "SYSTEMADDRESS",    "ADDRESSMODE",
                   "GRUPPI",           "CONFIGURATORE_M", "CONFIGURATORE_PL", "CONFIGURATORE_A"}));
    // The 8 rows here and the 16 below add up to the 24 keys above, so this sheet puts nothing
    // under Identificazione or Posizione.
    EXPECT_EQ(rows.countIn(rows.cats.Aspetto), 8);
    EXPECT_EQ(rows.countIn(rows.cats.Configurazione), 16);

    struct Expect
    {
        const char* key;
        QVariant value;
    };
    // A true flag does not become the same number in each row: INVISIBLERUNTIME turns it into -1,
    // ALLARMON and MONODIREZIONALE into 1. The number has to agree with the choice list of the
    // same row, checked further down, or the value would match no choice.
    const Expect values[] = {
        {"INVISIBLERUNTIME", -1},
        {"ALLARMON", 1},
        {"ALLARMOFF", 0},
        {"PICTUREON", "Customized"},
        {"PICTUREOFF", "(default)"},
        {"GRUPPI", "3,12"},
        {"TIPOIMM", 4},
        {"CONFIGURATORE_M", 7},
        {"MONODIREZIONALE", 1},
        {"TAGSTRING", "Hall"},
    };
    // Both sides are compared as text, so an int 4 and a "4" count as equal and the type inside
    // the variant is left open.
    for (const Expect& e : values)
        EXPECT_EQ(rows[e.key]->Value().toString(), e.value.toString()) << e.key;

    EXPECT_EQ(rows["INVISIBLERUNTIME"]->Kind(), ItemKindChoice);
    EXPECT_EQ(choicesOf(rows["INVISIBLERUNTIME"]), (Choices{{"No", 0}, {"Yes", -1}}));
    EXPECT_EQ(choicesOf(rows["ALLARMON"]), (Choices{{"No", 0}, {"Yes", 1}}));
    EXPECT_EQ(choicesOf(rows["MONODIREZIONALE"]), (Choices{{"Wire", 0}, {"Radio", 1}}));
    // The row's value is a text such as "Customized", which is neither of these two captions.
    EXPECT_EQ(choicesOf(rows["PICTUREON"]), (Choices{{"(None)", 0}, {"(bitmap)", 1}}));
    EXPECT_EQ(valuesOf(rows["TIPOIMM"]), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(choicesOf(rows["TIPOIMM"]).last().first, QStringLiteral("Customized"));
    // The actuator offers only 0 and 15 here, while the command button offers 16 values under the
    // same key. A choice list therefore belongs to the kind as well as to the key.
    EXPECT_EQ(choicesOf(rows["CONFIGURATORE_M"]), (Choices{{"None", 0}, {"PUL", 15}}))
        << "position 7 is kept as value without a choice";
    EXPECT_EQ(valuesOf(rows["CONFIGURATORE_PL"]).size(), 16);
    EXPECT_EQ(valuesOf(rows["CONFIGURATORE_A"]).last(), 10);
    EXPECT_EQ(valuesOf(rows["ATTMODE"]), (QList<int>{0, 1, 2}));

    const PropertyItem* groups = rows["GRUPPI"];
    EXPECT_EQ(groups->Kind(), ItemKindPicture) << "the group row offers the \"...\" button";
    EXPECT_EQ(groups->ValueList().count(), 0);
    const PropertyItem* pwd = rows["PWDOPEN"];
    EXPECT_EQ(pwd->AllowedChars(), QStringLiteral("0123456789"));
    EXPECT_EQ(pwd->Maximum(), 9);
    // The caption ends in a space, and the comparison includes it.
    EXPECT_EQ(pwd->Caption(), QStringLiteral("OPEN password "));
    EXPECT_EQ(rows["TAGSTRING"]->Maximum(), 30);
    const PropertyItem* iface = rows["ADDINTERFACEZBL"];
    EXPECT_EQ(iface->Kind(), ItemKindNumber);
    EXPECT_EQ(iface->Minimum(), 0);
    EXPECT_EQ(iface->Maximum(), 15);
    EXPECT_EQ(iface->Increment(), 1);
    EXPECT_EQ(rows["SYSTEMADDRESS"]->Minimum(), 1);
    EXPECT_EQ(rows["SYSTEMADDRESS"]->Maximum(), 100000);
    EXPECT_EQ(rows["TIPOIMM"]->Kind(), ItemKindChoice);
    EXPECT_EQ(rows["MASKCOLOR"]->Kind(), ItemKindColour);
}

TEST_F(KindSheetsTest, TheShutterMoverSheetHasItsStatePicturesAndAlarms)
{
    SheetControl* m = add(QStringLiteral("MovimentaW"));
    m->setMember(QStringLiteral("AllarmSU"), true);
    // A bare name is enough: the row says "Customized" for any text tried here, while PICTURESTOP,
    // which is left unset, says "(default)".
    m->setMember(QStringLiteral("PictureACTStop"), QStringLiteral("x.gif"));
    // A null group text has to give an empty row, with no leftover separator.
    m->setMember(QStringLiteral("Gruppi"), QString());
    const Built rows = build(BuildOwnSheet, m);
    EXPECT_EQ(rows.keys(),
              QStringList({"INVISIBLERUNTIME", "TAGSTRING",      "PICTUREGUASTO", "PICTURESTOP",
                           "PICTURESU",        "PICTUREGIU",     "PICTUREUNKNOW", "PICTUREACTSTOP",
                           "TIPOIMM",          "MASKCOLOR",      "ALLARMGUASTO",  "ALLARMSTOP",
                           "ALLARMSU",         "ALLARMGIU",      "AZIONABILE",    "MONODIREZIONALE",
                           "ADDINTERFACEZBL",  "LIVELLOZBL",     "PWDOPEN",       "SERVERIP",
                           "SYSTEMADDRESS",    "ADDRESSMODE",    "GRUPPI",        "CONFIGURATORE_M",
                           "CONFIGURATORE_PL", "CONFIGURATORE_A"}));
    // Two more than on the light actuator, which has four picture rows where the mover has six.
    EXPECT_EQ(rows.countIn(rows.cats.Aspetto), 10);
    EXPECT_EQ(rows["ALLARMSU"]->Value().toInt(), 1);
    EXPECT_EQ(rows["PICTUREACTSTOP"]->Value().toString(), QStringLiteral("Customized"));
    EXPECT_EQ(rows["PICTURESTOP"]->Value().toString(), QStringLiteral("(default)"));
    EXPECT_EQ(rows["PICTURESU"]->Caption(), QStringLiteral("Picture UP "));
    EXPECT_TRUE(rows["GRUPPI"]->Value().toString().isEmpty());
}

TEST_F(KindSheetsTest, TheCommandButtonSheetOffersItsWholeLists)
{
    SheetControl* b = add(QStringLiteral("ComandoW"));
    b->setMember(QStringLiteral("SeguiDimmer"), true);
    b->setMember(QStringLiteral("VediSlider"), false);
    b->setMember(QStringLiteral("PictureUp"), QStringLiteral("up.gif"));
    QFont font(QStringLiteral("Serif"), 13);
    b->setMember(QStringLiteral("Font"), font);
    const Built rows = build(BuildOwnSheet, b);
    EXPECT_EQ(rows.keys(),
              QStringList({"INVISIBLERUNTIME", "SEGUIDIMMER",       "VEDISLIDER",
                           "ADDINTERFACEZBL",  "LIVELLOZBL",        "PWDOPEN",
                           "SERVERIP",         "SYSTEMADDRESS",     "ADDRESSMODE",
                           "NUMPULSANTE",      "CONFIGURATORE_AUX", "CONFIGURATORE_SPE",
                           "CONFIGURATORE_M",  "CONFIGURATORE_PL",  "CONFIGURATORE_A",
                           "TAGSTRING",        "CAPTIONALIGN",      "PICTUREPOSITION",
                           "PICTUREDOWN",      "PICTUREUP",         "FONT",
                           "FORECOLOR",        "CAPTIONEFFECT",     "CAPTIONDOWN",
                           "CAPTIONUP",        "MASKCOLOR",         "BACKOVER",
                           "BACKCOLORDOWN",    "BACKCOLORUP",       "APPEARANCE"}));
    // 17 and 13 make up the 30 keys above, so here too the other two categories stay empty.
    EXPECT_EQ(rows.countIn(rows.cats.Aspetto), 17);
    EXPECT_EQ(rows.countIn(rows.cats.Configurazione), 13);
    EXPECT_EQ(rows["SEGUIDIMMER"]->Value().toInt(), 1);
    EXPECT_EQ(rows["VEDISLIDER"]->Value().toInt(), 0);
    EXPECT_EQ(rows["PICTUREUP"]->Value().toString(), QStringLiteral("Customized"));
    // An unset button picture reads "(None)", not "(default)" as on the actuator and the mover. A
    // button has no skin picture to fall back to, as the GetPictureFile checks in PictureSlotsTest
    // show.
    EXPECT_EQ(rows["PICTUREDOWN"]->Value().toString(), QStringLiteral("(None)"));
    EXPECT_EQ(rows["FONT"]->Value().value<QFont>().family(), font.family());
    EXPECT_EQ(rows["FONT"]->FontFlag(), 0);
    EXPECT_EQ(rows["FONT"]->Kind(), ItemKindFont);
    EXPECT_EQ(rows["CAPTIONUP"]->Maximum(), 200);

    struct Lists
    {
        const char* key;
        QList<int> values;
    };
    // These lists are spelled out because some have gaps: CONFIGURATORE_A goes from 9 to 12 and
    // APPEARANCE from 4 to 7. They cannot be replaced by a plain range.
    const Lists lists[] = {
        {"NUMPULSANTE", {1, 2, 3, 4, 5, 6}},
        {"CONFIGURATORE_AUX", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"CONFIGURATORE_SPE", {0, 1, 2, 3, 4}},
        {"CONFIGURATORE_A", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15}},
        {"APPEARANCE", {0, 1, 2, 3, 4, 7}},
        {"CAPTIONEFFECT", {0, 1, 2, 3}},
        {"CAPTIONALIGN", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"PICTUREPOSITION", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Lists& l : lists)
        EXPECT_EQ(valuesOf(rows[l.key]), l.values) << l.key;
    EXPECT_EQ(valuesOf(rows["CONFIGURATORE_M"]).size(), 16);
    EXPECT_EQ(choicesOf(rows["APPEARANCE"]).first().first, QStringLiteral("3D"));
    EXPECT_EQ(choicesOf(rows["APPEARANCE"]).last().first, QStringLiteral("Office 2003 (blurred)"));
    // Position and value part ways after the first ten choices: position 10 holds the value 12,
    // because 10 and 11 are not offered.
    EXPECT_EQ(choicesOf(rows["CONFIGURATORE_A"]).at(10).first, QStringLiteral("GEN"));
}

TEST_F(KindSheetsTest, BusLevelAndAddressModeWithdrawRowsOnEveryLightingWidget)
{
    struct Case
    {
        int level, mode;
        bool interfaceShown, ipShown, systemShown;
    };
    // The level alone decides the interface row, shown at 4 and hidden at 3. The mode alone picks
    // the address row: 0 shows SERVERIP, 1 and 2 show SYSTEMADDRESS. Level 4 with mode 1 thus
    // shows the interface and the system address but no IP row.
    const Case cases[] = {
        {3, 0, false, true, false},
        {4, 0, true, true, false},
        {4, 1, true, false, true},
        {3, 2, false, false, true},
    };
    const QList<QPair<const char*, PropSheetBuilder>> kinds = {
        {"AttLuciW", BuildOwnSheet}, {"MovimentaW", BuildOwnSheet}, {"ComandoW", BuildOwnSheet}};
    // The index keeps rising across the kinds, 1 to 4 for the actuators, 5 to 8 for the movers and
    // 9 to 12 for the buttons, so no case meets an element that an earlier one has set up.
    int index = 1;
    for (const auto& [array, builder] : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << array << " level " << c.level << " mode " << c.mode);
            SheetControl* w = add(QString::fromLatin1(array), index++);
            ASSERT_TRUE(w->setMember(QStringLiteral("LivelloZBL"), c.level));
            ASSERT_TRUE(w->setMember(QStringLiteral("AddressMode"), c.mode));
            const Built rows = build(builder, w);
            // A withdrawn row stays in the grid with Shown false. It can still be found by its
            // key, and rows() and keys() still include it.
            EXPECT_EQ(rows["ADDINTERFACEZBL"]->Shown(), c.interfaceShown);
            EXPECT_EQ(rows["SERVERIP"]->Shown(), c.ipShown);
            EXPECT_EQ(rows["SYSTEMADDRESS"]->Shown(), c.systemShown);
        }
    }
}

TEST_F(KindSheetsTest, TheOldPlatformLeavesOutTheActuatorAndMoverMaskRowsOnly)
{
    // The flag has to be set before the three builds, since it decides which rows are added and
    // not which are shown.
    gl().glNT4Host = true;
    const Built actuator = build(BuildOwnSheet, add(QStringLiteral("AttLuciW")));
    const Built mover = build(BuildOwnSheet, add(QStringLiteral("MovimentaW")));
    const Built button = build(BuildOwnSheet, add(QStringLiteral("ComandoW")));
    // One row less than the 24 and the 26 listed for these kinds above, while the button keeps all
    // of its 30.
    EXPECT_EQ(actuator.size(), 23);
    EXPECT_EQ(mover.size(), 25);
    EXPECT_EQ(button.size(), 30);
    EXPECT_FALSE(actuator["MASKCOLOR"]);
    EXPECT_FALSE(mover["MASKCOLOR"]);
    EXPECT_TRUE(button["MASKCOLOR"]);
}

TEST_F(KindSheetsTest, LabelsShapesAndPicturesGetTheirOwnRows)
{
    SheetControl* label = add(QStringLiteral("LabelW"));
    SheetControl* shape = add(QStringLiteral("ShapeW"));
    SheetControl* image = add(QStringLiteral("imageW"));
    // keys() copies the strings out, so the temporary grid may go at the end of the statement.
    // Where rows are looked at longer, as for the shape, the result of build is kept in a
    // variable.
    EXPECT_EQ(
        build(BuildOwnSheet, label).keys(),
        QStringList({"LINKITEM", "DATAFIELD", "BACKSTYLE", "CAPTION", "BACKCOLOR", "FORECOLOR",
                     "FONT", "BORDERSTYLE", "AUTOSIZE", "ALIGNMENT", "WORDWRAP"}));
    const Built shapeRows = build(BuildOwnSheet, shape);
    EXPECT_EQ(shapeRows.keys(), QStringList({"BACKCOLOR", "BORDERSTYLE", "LINKITEM"}));
    EXPECT_EQ(shapeRows["LINKITEM"]->categoryRow(), shapeRows.cats.Configurazione->RowNumber());
    EXPECT_EQ(build(BuildOwnSheet, image).keys(),
              QStringList({"PICTURE", "BORDERSTYLE", "STRETCH", "DATAMEMBER"}));

    // Vertical captions show without their line breaks; Booleans as 1.
    label->setMember(QStringLiteral("Caption"), QStringLiteral("A\r\nB\r\nC"));
    label->setMember(QStringLiteral("AutoSize"), true);
    // On a label this member holds the direction of the text, "1" being vertical as in the choices
    // checked below. An image uses the same member for the path of its picture file.
    label->setMember(QStringLiteral("DataFIELD"), QStringLiteral("1"));
    const Built rows = build(BuildOwnSheet, label);
    EXPECT_EQ(rows["CAPTION"]->Value().toString(), QStringLiteral("ABC"));
    EXPECT_EQ(rows["CAPTION"]->Maximum(), 1024);
    EXPECT_EQ(rows["AUTOSIZE"]->Value().toInt(), 1);
    EXPECT_EQ(valuesOf(rows["ALIGNMENT"]), (QList<int>{0, 1, 2}));
    EXPECT_EQ(choicesOf(rows["DATAFIELD"]), (Choices{{"Horizontal", 0}, {"Vertical", 1}}));
    // Back to horizontal, the caption keeps its \r\n, so dropping the breaks depends on the
    // direction and not on the text.
    label->setMember(QStringLiteral("DataFIELD"), QStringLiteral("0"));
    label->setMember(QStringLiteral("Caption"), QStringLiteral("A\r\nB"));
    EXPECT_EQ(build(BuildOwnSheet, label)["CAPTION"]->Value().toString(), QStringLiteral("A\r\nB"));

    EXPECT_EQ(build(BuildOwnSheet, image)["PICTURE"]->Value().toString(), QStringLiteral("(None)"));
    // DataFIELD stays unset here: a Picture that is not null is enough for the row to say
    // "Customized".
    QPixmap picture(4, 4);
    picture.fill(Qt::blue);
    image->setMember(QStringLiteral("Picture"), picture);
    EXPECT_EQ(build(BuildOwnSheet, image)["PICTURE"]->Value().toString(),
              QStringLiteral("Customized"));
}

TEST_F(KindSheetsTest, SheetLinksOfferTheSheetsInTreeOrderAndShowALostLinkAsNone)
{
    OrderedTree tree;
    // The root has an empty tag and "Odd" a text one, and neither is offered as a choice. The tags
    // 1, 3, 2 do not rise, so a list sorted by number would fail.
    tree.nodes = {{"root", {}}, {"Hall", 1}, {"Garden", 3}, {"Attic", 2}, {"Odd", "x"}};
    setSheetTree(&tree);
    SheetControl* label = add(QStringLiteral("LabelW"));
    SheetControl* image = add(QStringLiteral("imageW"));

    struct Case
    {
        const char* link;
        const char* shown;
    };
    // A link counts only while a sheet carries its number. "3" finds Garden; "7" finds no sheet
    // and the empty text names none, so both show 0, the "none" choice.
    const Case cases[] = {{"3", "3"}, {"0", "0"}, {"7", "0"}, {"", "0"}};
    for (const Case& c : cases) {
        label->setMember(QStringLiteral("LinkItem"), QString::fromLatin1(c.link));
        // The label keeps its link in LinkItem and the image in DataMember; the loop below holds
        // both rows to the same result.
        image->setMember(QStringLiteral("DataMember"), QString::fromLatin1(c.link));
        const Built labelRows = build(BuildOwnSheet, label);
        const Built imageRows = build(BuildOwnSheet, image);
        for (const PropertyItem* row : {labelRows["LINKITEM"], imageRows["DATAMEMBER"]}) {
            EXPECT_EQ(row->Value().toString(), QString::fromLatin1(c.shown)) << c.link;
            EXPECT_EQ(choicesOf(row),
                      (Choices{{"none", 0}, {"Hall", 1}, {"Garden", 3}, {"Attic", 2}}));
        }
    }

    // The tree is changed in place with no second call of setSheetTree, so the next build has to
    // read the nodes afresh. "none" is offered even when no sheet is left.
    tree.nodes = {{"root", {}}};
    EXPECT_EQ(choicesOf(build(BuildOwnSheet, add(QStringLiteral("ShapeW")))["LINKITEM"]),
              (Choices{{"none", 0}}));
}

TEST_F(KindSheetsTest, TheBuilderEndsWithTheSheetOfTheElementsKind)
{
    // Has to come before BuildPropList, whose result is expected to include the own sheets.
    InstallOwnSheets();
    struct Case
    {
        const char* array;
        const char* ownKey; // a key of the kind's own sheet; nullptr: none
    };
    const Case cases[] = {
        {"AttLuciW", "ATTMODE"},     {"MovimentaW", "PICTUREACTSTOP"},
        {"ComandoW", "NUMPULSANTE"}, {"LabelW", "WORDWRAP"},
        {"ShapeW", "LINKITEM"},      {"imageW", "DATAMEMBER"},
        {"LineW", nullptr},          {"SondaW", nullptr},
    };
    const QStringList ownKeys = {"ATTMODE",  "PICTUREACTSTOP", "NUMPULSANTE",
                                 "WORDWRAP", "LINKITEM",       "DATAMEMBER"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.array);
        PropertyList grid;
        BuildPropList(add(QString::fromLatin1(c.array)), grid, true, false);
        if (c.ownKey) {
            EXPECT_TRUE(grid.FindItem(QString::fromLatin1(c.ownKey)));
        } else {
            // A kind without a sheet of its own is tried against the keys of all the others, so a
            // sheet attached to the wrong kind shows up.
            for (const QString& key : ownKeys)
                EXPECT_FALSE(grid.FindItem(key)) << key.toStdString();
        }
        // Showing the same element again gives each row once.
        const int rows = grid.count();
        // This is a second element of the same kind, built into the grid that still holds the
        // first one's rows. The count stays equal only if those rows are not simply added to.
        BuildPropList(add(QString::fromLatin1(c.array), 2), grid, true, false);
        EXPECT_EQ(grid.count(), rows);
    }
}
