/*
 * Checks how skin values, which arrive as text with a numeric type code, end up in object
 * properties, grid cells and pictures. Each test feeds the setters a small target and reads back
 * both the returned flag and the stored value. Together they pin down the difference between a
 * call that is refused, which returns false, and one that has nothing to change, which still
 * returns true. Picture files are written into the fixture's skin folders before they are looked
 * up.
 */
#include "skin/SkinSetters.h"
#include "platform/FlexGrid.h"
#include "skin/SkinXml.h"
#include "tests/skin/SkinTestEnv.h"

#include <QColor>
#include <QPixmap>

namespace {
// Exposes one property for each kind of value the setters convert. The numbers start at -1, a
// value no case expects, so a setter that writes nothing is noticed even where 0 is the right
// result.
class Target : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER caption)
    Q_PROPERTY(double Left MEMBER left)
    Q_PROPERTY(double Top MEMBER top)
    Q_PROPERTY(double Width MEMBER width)
    Q_PROPERTY(int Height MEMBER height)
    Q_PROPERTY(bool Visible MEMBER visible)
    Q_PROPERTY(double Value MEMBER value)
    Q_PROPERTY(int Count MEMBER count)
    Q_PROPERTY(QPixmap Picture READ pic WRITE setPic)
    Q_PROPERTY(QColor Colour MEMBER colour)
public:
    QString caption;
    double left = -1, top = -1, width = -1, value = -1;
    int height = -1, count = -1;
    bool visible = false;
    QPixmap pic() const { return picture; }
    void setPic(const QPixmap& p) { picture = p; }
    QPixmap picture;
    QColor colour;
};
} // namespace

class SkinSettersTest : public SkinTest
{
};

TEST_F(SkinSettersTest, EveryTypeCode)
{
    struct Case
    {
        int type;
        const char* name;
        const char* text;
        const char* member;
        QVariant expected;
    };
    // Type 2 multiplies Width and Height by 15 but leaves Left alone: 100 becomes 1500 for the one
    // and stays 100 for the other. Types 6 and 7 scale positions by the same 15, so 32 gives 480
    // and 2 gives 30. Type 3 accepts only the word "true", in any letter case; "1" and "-1" are
    // false. Type 4 reads whole numbers, &H hexadecimal included, while type 8 keeps decimals
    // after a comma or a point.
    const Case cases[] = {
        {1, "Caption", "Hello", "caption", "Hello"},
        {2, "Width", "100", "width", 1500.0},
        {2, "Left", "100", "left", 100.0},
        {2, "HEIGHT", "10", "height", 150},
        {3, "Visible", "True", "visible", true},
        {3, "Visible", "tRUE", "visible", true},
        {3, "Visible", "1", "visible", false},
        {3, "Visible", "-1", "visible", false},
        {3, "Visible", "yes", "visible", false},
        {3, "Visible", "", "visible", false},
        {4, "Value", "12,5", "value", 12.0},
        {4, "Value", " 1 2 ", "value", 12.0},
        {4, "Value", "&H1F", "value", 31.0},
        {8, "Value", "12,5", "value", 12.5},
        {8, "Value", "12.5", "value", 12.5},
        {8, "Value", " 1 2 , 5", "value", 12.5}, // blanks skipped wherever they stand
        {8, "Value", "1\t2\n.5", "value", 12.5},
        {6, "Left", "32", "left", 480.0},
        {6, "Left", "abc", "left", 0.0},
        {7, "Top", "2", "top", 30.0},
        {4, "Count", "2.5", "count", 2}, // whole numbers round, halves to even
        {4, "Count", "3.5", "count", 4},
    };
    for (const Case& c : cases) {
        // A fresh target for each case keeps an earlier result from passing for this one.
        Target t;
        EXPECT_TRUE(SetPropByType(&t, c.name, QString(c.text), c.type, skinFolder()))
            << c.type << " " << c.name;
        QVariant got;
        // The field is chosen by a separate label because the property name under test may differ
        // in letter case, as "HEIGHT" does.
        if (QString(c.member) == "caption")
            got = t.caption;
        else if (QString(c.member) == "width")
            got = t.width;
        else if (QString(c.member) == "left")
            got = t.left;
        else if (QString(c.member) == "top")
            got = t.top;
        else if (QString(c.member) == "height")
            got = t.height;
        else if (QString(c.member) == "visible")
            got = t.visible;
        else if (QString(c.member) == "value")
            got = t.value;
        else if (QString(c.member) == "count")
            got = t.count;
        EXPECT_EQ(got, c.expected) << c.type << " " << c.name << " '" << c.text << "'";
    }

    Target t;
    // Codes outside the known range are refused and leave the target untouched.
    for (int code : {0, 9, -1}) {
        EXPECT_FALSE(SetPropByType(&t, "Caption", QString("x"), code, skinFolder()));
        EXPECT_TRUE(t.caption.isEmpty());
    }
    // A member the target lacks: harmless, silent, and still true.
    EXPECT_TRUE(SetPropByType(&t, "NoSuchMember", QString("x"), 1, skinFolder()));
    // QObject::setProperty would add a dynamic property for an undeclared name; the empty list
    // shows that none was left behind.
    EXPECT_TRUE(t.dynamicPropertyNames().isEmpty());
    // Colours are numbers with red in the low byte.
    EXPECT_TRUE(SetPropByType(&t, "colour", QString("255"), 4, skinFolder()));
    EXPECT_EQ(t.colour, QColor(255, 0, 0));
}

TEST_F(SkinSettersTest, PicturesComeFromTheSkinThenTheDefaultSkin)
{
    // The sizes tell the sources apart: 4 by 4 can only be the skin's own file and 5 by 5 the
    // default skin's.
    writePicture(skinFolder() + "/both.png", {4, 4}, qRgb(255, 0, 0));
    writePicture(defaultFolder() + "/both.png", {5, 5}, qRgb(0, 255, 0));
    // Stored in mixed case and asked for in lower case below, so the lookup has to ignore case in
    // file names as well.
    writePicture(defaultFolder() + "/Only_Default.PNG", {6, 6}, qRgb(0, 0, 255));
    // This file exists but holds no image, which must give the same null pixmap as a missing file.
    writeFile("commondata/x.wmf", "not a picture");
    EXPECT_EQ(LoadSkinPicture(skinFolder(), "both.png").size(), QSize(4, 4));
    EXPECT_EQ(LoadSkinPicture(skinFolder(), "only_default.png").size(), QSize(6, 6));
    EXPECT_EQ(LoadSkinPicture(skinFolder(), "..\\..\\both.png").size(),
              QSize(4, 4)); // last part only
    EXPECT_TRUE(LoadSkinPicture(skinFolder(), "missing.gif").isNull());
    EXPECT_TRUE(LoadSkinPicture(root() + "/commondata", "x.wmf").isNull());

    Target t;
    // Starting from a picture of another size proves that the first call replaces it and the
    // second one clears it.
    t.picture = QPixmap(2, 2);
    EXPECT_TRUE(SetPropByType(&t, "Picture", QString("only_default.png"), 5, skinFolder()));
    EXPECT_EQ(t.picture.size(), QSize(6, 6));
    // A missing file clears the picture and is no error.
    EXPECT_TRUE(SetPropByType(&t, "picture", QString("missing.gif"), 5, skinFolder()));
    EXPECT_TRUE(t.picture.isNull());
}

TEST_F(SkinSettersTest, AttributesAreFoundWhateverTheirLetterCase)
{
    pugi::xml_document doc;
    // Both elements carry the name twice in different case, in opposite orders. The first in
    // document order wins, so asking for "type" on b gives 3 even though an exact match follows
    // it.
    doc.load_string(R"(<r><a type="1" TYPE="2"/><b TYPE="3" type="4"/><c/>text</r>)");
    const pugi::xml_node r = doc.first_child();
    QVariant v("unchanged");
    EXPECT_TRUE(SkinXml::GetXmlAttribute(r.child("a"), "Type", v));
    EXPECT_EQ(v.toString(), "1");
    EXPECT_TRUE(SkinXml::GetXmlAttribute(r.child("b"), "type", v));
    EXPECT_EQ(v.toString(), "3");
    // A failed lookup must leave the output alone, so the marker is put back before the three
    // failing calls: an element without attributes, a text node and a null node.
    v = "unchanged";
    EXPECT_FALSE(SkinXml::GetXmlAttribute(r.child("c"), "TYPE", v));
    EXPECT_FALSE(SkinXml::GetXmlAttribute(r.last_child(), "TYPE", v)); // a text node
    EXPECT_FALSE(SkinXml::GetXmlAttribute(pugi::xml_node(), "TYPE", v));
    EXPECT_EQ(v.toString(), "unchanged");
}

TEST_F(SkinSettersTest, CellsAndStateVariables)
{
    FlexGrid g;
    g.setRows(4);
    g.setCols(4);
    EXPECT_TRUE(SetCellByType(&g, 1, 2, 1, 2, FlexGrid::CellText, QString("one"), 1, skinFolder()));
    // Counting the filled cells over the whole grid shows that the write reached its one cell and
    // no other.
    int set = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            set += g.TextMatrix(r, c).isEmpty() ? 0 : 1;
    EXPECT_EQ(set, 1);
    EXPECT_EQ(g.TextMatrix(1, 2), "one");
    // The range includes its last row and column, so cell 3, 3 is coloured too; 65280 is 0x00FF00.
    EXPECT_TRUE(
        SetCellByType(&g, 0, 0, 3, 3, FlexGrid::CellBackColor, QString("65280"), 4, skinFolder()));
    EXPECT_EQ(g.cell(FlexGrid::CellBackColor, 3, 3).toUInt(), 0x00FF00u);
    EXPECT_FALSE(SetCellByType(&g, 0, 0, 0, 0, FlexGrid::CellText, QString("x"), 9, skinFolder()));
    // An object that is no grid is ignored and still gives true, unlike the unknown type code
    // above.
    QObject notAGrid;
    EXPECT_TRUE(
        SetCellByType(&notAGrid, 0, 0, 0, 0, FlexGrid::CellText, QString("x"), 1, skinFolder()));

    // An empty set of variables has nothing to apply and is reported as false.
    Vars_Status none;
    EXPECT_FALSE(ApplyVarsStatus(&g, 0, 0, 0, 0, &none, skinFolder()));
    Vars_Status vars;
    // The first two variables write the same property, 255 and then 16711680, which is 0xFF0000.
    // They are applied in the order they were added, so the second colour remains.
    Var_Status* a = vars.Add("6");
    a->setPropertyIndex(FlexGrid::CellBackColor);
    a->setPropertyType(4);
    a->setValue(QString("255"));
    Var_Status* b = vars.Add("6b");
    b->setPropertyIndex(FlexGrid::CellBackColor);
    b->setPropertyType(4);
    b->setValue(QString("16711680"));
    Var_Status* c = vars.Add("0");
    c->setPropertyIndex(FlexGrid::CellText);
    c->setPropertyType(1);
    c->setValue(QString("ALARM"));
    EXPECT_TRUE(ApplyVarsStatus(&g, 2, 0, 2, 1, &vars, skinFolder()));
    EXPECT_EQ(g.cell(FlexGrid::CellBackColor, 2, 1).toUInt(), 0xFF0000u); // the later wins
    EXPECT_EQ(g.TextMatrix(2, 0), "ALARM");
    // Row 3 lies outside the range from 2, 0 to 2, 1 and must stay empty.
    EXPECT_EQ(g.TextMatrix(3, 0), "");
}

#include "SkinSettersTest.moc"
