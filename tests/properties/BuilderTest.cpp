/*
 * Builds property lists with BuildPropList and checks which rows appear, in what order, under
 * which category and with which values. The four category rows come first, then INDEX for an
 * element placed on a sheet, then the rows of its kind and last those of its own sheet. Where a
 * test needs known rows it registers small builders through the replace functions, which hand back
 * the builder they displace. That registration is shared state, so the tests put the old builders
 * back at the end.
 */
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "properties/BuildPropList.h"
#include "properties/PropertySheets.h"
#include "tests/properties/PropTestEnv.h"

#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Keys of the category rows in the order in which the builder makes them. The captions shown to
// the user are different texts, such as "Coordinates" for Posizione.
const QStringList kCategories{QStringLiteral("Identificazione"), QStringLiteral("Posizione"),
                              QStringLiteral("Aspetto"), QStringLiteral("Configurazione")};

// The camera manager of a camera console, as the builder meets it.
class CameraManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QString Tag MEMBER Tag)
    Q_PROPERTY(int Index READ Index)

public:
    QString Name() const { return QStringLiteral("Camera1"); }
    int Index() const { return 0; }
    QString Tag;
};

void panelSheet(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    MakeRow(grid, QStringLiteral("ETICHETTA"), 524, ItemKindText,
            ReadPropOr(e, QStringLiteral("Etichetta")), cats.Aspetto, true);
}

// Finds the INDEX row that the builder has already made and sets it to 99, a value no element here
// has, so a test can see whether this sheet ran.
void labelSheet(QObject* e, PropertyList& grid, const PropCategories& cats)
{
    MakeRow(grid, QStringLiteral("CAPTION"), 524, ItemKindText,
            ReadPropOr(e, QStringLiteral("Caption")), cats.Aspetto);
    // A key the kind's rows made already is found, not made again.
    MakeRow(grid, QStringLiteral("INDEX"), 524, ItemKindNumber, 99, cats.Identificazione, true);
}

class BuilderTest : public PropTest
{
protected:
    PropertyList& grid() { return *window->LwProp; }
};

} // namespace

// Apart from the categories the surface has two rows, and no INDEX. The picture row shows a word
// for the state and not a file name: "(None)" without a picture and "Customized" with one.
TEST_F(BuilderTest, TheSheetBackgroundShowsItsColourAndPictureOnly)
{
    sheet->pctWork->setBackColor(0x123456);
    BuildPropList(sheet->pctWork, grid(), true, false);
    EXPECT_EQ(keysOf(grid()),
              (kCategories + QStringList{QStringLiteral("BACKCOLOR"), QStringLiteral("PICTURE")}));
    QStringList captions;
    for (PropertyItem* r : grid().ItemList())
        captions << r->Caption();
    EXPECT_EQ(captions, (QStringList{"Identification", "Coordinates", "Appearance", "Configuration",
                                     "Background colour", "File"}));
    PropertyItem* colour = grid().FindItem(QStringLiteral("BACKCOLOR"));
    EXPECT_EQ(colour->Value().toUInt(), 0x123456u);
    EXPECT_EQ(colour->Kind(), int(ItemKindColour));
    PropertyItem* picture = grid().FindItem(QStringLiteral("PICTURE"));
    EXPECT_EQ(picture->Value().toString(), QStringLiteral("(None)"));
    // A row refers to its category by that row's number in the list, not by its key.
    EXPECT_EQ(picture->categoryRow(), grid().FindItem(QStringLiteral("Aspetto"))->RowNumber());
    ASSERT_EQ(picture->ValueList().count(), 2);
    EXPECT_EQ(picture->ValueList().entries().at(1).text, QStringLiteral("(bitmap)"));
    // The third argument was true, so the builder closed the list update it had opened.
    EXPECT_FALSE(grid().inListUpdate());

    QPixmap p(4, 4);
    p.fill(Qt::red);
    sheet->imgBack->setPicture(p);
    // The list is a snapshot, so the new background picture shows after building again.
    BuildPropList(sheet->pctWork, grid(), true, false);
    EXPECT_EQ(grid().FindItem(QStringLiteral("PICTURE"))->Value().toString(),
              QStringLiteral("Customized"));
}

TEST_F(BuilderTest, EveryPlacedElementHasAReadOnlyIndexFirstUnderIdentification)
{
    const struct
    {
        const char* array;
        int index;
    } cases[] = {{"LineW", 2}, {"LabelW", 3}, {"AttLuciW", 1}, {"pctWsW", 4}, {"imageW", 1}};
    for (const auto& c : cases) {
        SheetControl* e = place(sheet, c.array, c.index);
        ASSERT_TRUE(e) << c.array;
        BuildPropList(e, grid(), true, false);
        ASSERT_GE(grid().count(), 5) << c.array;
        // Rows are numbered from 1, so with four categories in front the index row is the fifth.
        PropertyItem* index = grid().FindItem(5);
        EXPECT_EQ(index->Key(), QStringLiteral("INDEX")) << c.array;
        EXPECT_EQ(index->Caption(), QStringLiteral("Index"));
        EXPECT_EQ(index->Value().toInt(), c.index) << c.array;
        EXPECT_TRUE(index->ReadOnly());
        EXPECT_EQ(index->categoryRow(),
                  grid().FindItem(QStringLiteral("Identificazione"))->RowNumber());
    }
    // This object has an Index property, yet it gets no INDEX row, as it is not an element placed
    // on a sheet.
    CameraManager camera;
    BuildPropList(&camera, grid(), true, false);
    EXPECT_EQ(keysOf(grid()), kCategories);
}

// Building without keep mode starts the list afresh; if old rows stayed, the second pass would
// double them or change their order.
TEST_F(BuilderTest, ShowingTheSameElementTwiceGivesTheSameRowsWithCurrentValues)
{
    SheetControl* label = place(sheet, "LabelW", 1);
    BuildPropList(label, grid(), true, false);
    const QStringList first = keysOf(grid());
    BuildPropList(label, grid(), true, false);
    EXPECT_EQ(keysOf(grid()), first);
    EXPECT_EQ(grid().count(), first.size());
}

// With the third argument false the builder leaves the list update open, so that a caller can add
// more before the grid is redrawn. The caller then has to call EndListUpdate itself.
TEST_F(BuilderTest, WithoutFinishTheGridStaysInsideItsBracket)
{
    SheetControl* label = place(sheet, "LabelW", 1);
    BuildPropList(label, grid(), false, false);
    EXPECT_TRUE(grid().inListUpdate());
    grid().EndListUpdate();
    EXPECT_FALSE(grid().inListUpdate());
}

TEST_F(BuilderTest, KindSheetsAndOwnSheetsPlugInByClassAndName)
{
    // A kind sheet is registered under the class name of the kind, an own sheet under the
    // element's name in capitals: "LABELW" serves elements placed as "LabelW".
    PropSheetBuilder oldPanel = replaceKindSheet("WSData", panelSheet);
    PropSheetBuilder oldLabel = replaceOwnSheet("LABELW", labelSheet);

    SheetControl* panel = place(sheet, "pctWsW", 2);
    device(panel)->Etichetta = QStringLiteral("Gate");
    BuildPropList(panel, grid(), true, false);
    EXPECT_EQ(keysOf(grid()),
              (kCategories + QStringList{QStringLiteral("INDEX"), QStringLiteral("ETICHETTA")}));
    EXPECT_EQ(grid().FindItem(QStringLiteral("ETICHETTA"))->Value().toString(),
              QStringLiteral("Gate"));

    SheetControl* label = place(sheet, "LabelW", 1);
    BuildPropList(label, grid(), true, false);
    EXPECT_EQ(keysOf(grid()),
              (kCategories + QStringList{QStringLiteral("INDEX"), QStringLiteral("CAPTION")}));
    EXPECT_EQ(grid().FindItem(QStringLiteral("INDEX"))->Value().toInt(), 99);
    // Keep mode: the own sheets are left out, found rows take their values again.
    BuildPropList(label, grid(), true, true);
    // The 99 from labelSheet gives way to the element's real index, which shows both that the own
    // sheet did not run and that the row found was filled again.
    EXPECT_EQ(grid().FindItem(QStringLiteral("INDEX"))->Value().toInt(), 1);

    // Puts the old builders back and checks on the way that the ones displaced are those
    // registered above.
    EXPECT_EQ(replaceKindSheet("WSData", oldPanel), panelSheet);
    EXPECT_EQ(replaceOwnSheet("LABELW", oldLabel), labelSheet);
}

namespace {

void genericRows(QObject*, PropertyList& grid, const PropCategories& cats)
{
    MakeRow(grid, QStringLiteral("LEFT"), 531, ItemKindNumber, 1, cats.Posizione, true);
}

void lineRows(QObject*, PropertyList& grid, const PropCategories& cats)
{
    MakeRow(grid, QStringLiteral("X1"), 531, ItemKindNumber, 1, cats.Posizione);
}

void probeRows(QObject*, PropertyList& grid, const PropCategories& cats)
{
    MakeRow(grid, QStringLiteral("TAGSTRING"), 524, ItemKindText, "", cats.Configurazione);
}

} // namespace

// A line gets the line rows in place of the generic ones, and a kind with a builder of its own
// gets that builder's rows instead. A label and a shape take the generic rows, and the label's own
// sheet adds its row after them.
TEST_F(BuilderTest, TheKindDecidesBetweenItsBuilderTheGenericRowsAndTheLineRows)
{
    PropSheetBuilder oldGeneric = replaceGenericSheet(genericRows);
    PropSheetBuilder oldLine = replaceLineSheet(lineRows);
    PropSheetBuilder oldProbe = replaceKindSheet("Sonda", probeRows);
    PropSheetBuilder oldLabel = replaceOwnSheet("LABELW", labelSheet);
    const struct
    {
        const char* array;
        QStringList rows; // after the categories
    } cases[] = {
        {"LineW", {"INDEX", "X1"}},
        {"LabelW", {"INDEX", "LEFT", "CAPTION"}},
        {"ShapeW", {"INDEX", "LEFT"}},
        {"AttLuciW", {"INDEX", "LEFT"}},
        {"SondaW", {"INDEX", "TAGSTRING"}},
        {"AmpliW", {"INDEX"}}, // a kind whose sheet is not there yet gets no generic rows
    };
    for (const auto& c : cases) {
        SheetControl* e = place(sheet, c.array, 1);
        ASSERT_TRUE(e) << c.array;
        BuildPropList(e, grid(), true, false);
        EXPECT_EQ(keysOf(grid()), kCategories + c.rows) << c.array;
    }
    // The sheet surface goes to the generic builder too (the real one adds
    // nothing for it); it never gets the index row.
    BuildPropList(sheet->pctWork, grid(), true, false);
    EXPECT_EQ(keysOf(grid()), (kCategories + QStringList{"LEFT", "BACKCOLOR", "PICTURE"}));

    // The builders are shared with every other test in the program, so the stubs must not stay
    // registered.
    replaceGenericSheet(oldGeneric);
    replaceLineSheet(oldLine);
    replaceKindSheet("Sonda", oldProbe);
    replaceOwnSheet("LABELW", oldLabel);
}

#include "BuilderTest.moc"
