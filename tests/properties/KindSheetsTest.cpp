// The sheets the builder holds itself: rows, order, categories, values read
// from the element, choices and the rows withdrawn by the address settings.
#include "tests/properties/SheetsFixture.h"

#include "page/SheetLinks.h"
#include "properties/KindSheets.h"

#include <QFont>
#include <QPixmap>

namespace {

QStringList keysOf(const QList<SheetRow>& rows)
{
    QStringList out;
    for (const SheetRow& r : rows)
        out << r.key;
    return out;
}

const SheetRow* find(const QList<SheetRow>& rows, const char* key)
{
    for (const SheetRow& r : rows)
        if (r.key == QLatin1String(key))
            return &r;
    return nullptr;
}

QList<int> valuesOf(const QList<SheetChoice>& choices)
{
    QList<int> out;
    for (const SheetChoice& c : choices)
        out << c.value.toInt();
    return out;
}

int countIn(const QList<SheetRow>& rows, SheetCategory c)
{
    return int(std::count_if(rows.begin(), rows.end(), [c](const SheetRow& r) { return r.category == c; }));
}

// A sheet tree in a given order.
class OrderedTree : public ISheetTree
{
public:
    QList<QPair<QString, QVariant>> nodes; // key, tag
    int nodeCount() const override { return int(nodes.size()); }
    QVariant nodeTag(int n) const override { return nodes.value(n - 1).second; }
    QString nodeKey(int n) const override { return nodes.value(n - 1).first; }
};

} // namespace

class KindSheetsTest : public SheetsTest
{
protected:
    void TearDown() override
    {
        setSheetTree(nullptr);
        SheetsTest::TearDown();
    }
};

TEST_F(KindSheetsTest, TheLightActuatorSheetReadsItsWidget)
{
    SheetControl* a = add(QStringLiteral("AttLuciW"));
    const QList<QPair<const char*, QVariant>> set = {
        {"InvisibleRunTime", true}, {"AllarmON", true},     {"AllarmOFF", false},
        {"PictureOn", "/no/such/file.gif"}, {"PictureOff", ""}, {"Gruppi", "|3|12|"},
        {"TipoIMM", 4},             {"Configuratore_M", 7}, {"MonoDirezionale", true},
        {"TagString", "Hall"},
    };
    for (const auto& [name, value] : set)
        ASSERT_TRUE(a->setMember(QString::fromLatin1(name), value)) << name;

    const QList<SheetRow> rows = OwnSheetRows(a);
    EXPECT_EQ(keysOf(rows),
              QStringList({"INVISIBLERUNTIME", "TAGSTRING", "PICTUREGUASTO", "PICTUREON", "PICTUREOFF",
                           "PICTUREUNKNOW", "TIPOIMM", "MASKCOLOR", "ALLARMGUASTO", "ALLARMOFF", "ALLARMON",
                           "AZIONABILE", "ATTMODE", "MONODIREZIONALE", "ADDINTERFACEZBL", "LIVELLOZBL",
                           "PWDOPEN", "SERVERIP", "SYSTEMADDRESS", "ADDRESSMODE", "GRUPPI",
                           "CONFIGURATORE_M", "CONFIGURATORE_PL", "CONFIGURATORE_A"}));
    EXPECT_EQ(countIn(rows, SheetCategory::Aspetto), 8);
    EXPECT_EQ(countIn(rows, SheetCategory::Configurazione), 16);

    struct Expect
    {
        const char* key;
        QVariant value;
    };
    const Expect values[] = {
        {"INVISIBLERUNTIME", -1}, {"ALLARMON", 1},        {"ALLARMOFF", 0},
        {"PICTUREON", "Customized"}, {"PICTUREOFF", "(default)"}, {"GRUPPI", "3,12"},
        {"TIPOIMM", 4},           {"CONFIGURATORE_M", 7}, {"MONODIREZIONALE", 1},
        {"TAGSTRING", "Hall"},
    };
    for (const Expect& e : values)
        EXPECT_EQ(find(rows, e.key)->value.toString(), e.value.toString()) << e.key;

    const SheetRow* invisible = find(rows, "INVISIBLERUNTIME");
    EXPECT_TRUE(invisible->findFirst);
    EXPECT_EQ(invisible->addKind, 5);
    EXPECT_EQ(invisible->kind, 105);
    EXPECT_EQ(invisible->choices, (QList<SheetChoice>{{"No", 0}, {"Yes", -1}}));
    EXPECT_EQ(find(rows, "ALLARMON")->choices, (QList<SheetChoice>{{"No", 0}, {"Yes", 1}}));
    EXPECT_EQ(find(rows, "MONODIREZIONALE")->choices, (QList<SheetChoice>{{"Wire", 0}, {"Radio", 1}}));
    EXPECT_EQ(find(rows, "PICTUREON")->choices, (QList<SheetChoice>{{"(None)", 0}, {"(bitmap)", 1}}));
    EXPECT_EQ(valuesOf(find(rows, "TIPOIMM")->choices), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(find(rows, "TIPOIMM")->choices.last().text, QStringLiteral("Customized"));
    EXPECT_EQ(find(rows, "CONFIGURATORE_M")->choices, (QList<SheetChoice>{{"None", 0}, {"PUL", 15}}))
        << "position 7 is kept as value without a choice";
    EXPECT_EQ(valuesOf(find(rows, "CONFIGURATORE_PL")->choices).size(), 16);
    EXPECT_EQ(valuesOf(find(rows, "CONFIGURATORE_A")->choices).last(), 10);
    EXPECT_EQ(valuesOf(find(rows, "ATTMODE")->choices), (QList<int>{0, 1, 2}));

    const SheetRow* groups = find(rows, "GRUPPI");
    EXPECT_EQ(groups->kind, 0) << "the group row offers the \"...\" button";
    EXPECT_TRUE(groups->choices.isEmpty());
    const SheetRow* pwd = find(rows, "PWDOPEN");
    EXPECT_EQ(pwd->allowedChars, QStringLiteral("0123456789"));
    EXPECT_EQ(pwd->maximum, 9);
    EXPECT_EQ(find(rows, "TAGSTRING")->maximum, 30);
    const SheetRow* iface = find(rows, "ADDINTERFACEZBL");
    EXPECT_EQ(iface->kind, 5);
    EXPECT_EQ(iface->minimum, 0);
    EXPECT_EQ(iface->maximum, 15);
    EXPECT_EQ(iface->increment, 1);
    EXPECT_EQ(find(rows, "SYSTEMADDRESS")->minimum, 1);
    EXPECT_EQ(find(rows, "SYSTEMADDRESS")->maximum, 100000);
    EXPECT_EQ(find(rows, "PWDOPEN")->caption, QStringLiteral("OPEN password "));
}

TEST_F(KindSheetsTest, TheShutterMoverSheetHasItsStatePicturesAndAlarms)
{
    SheetControl* m = add(QStringLiteral("MovimentaW"));
    m->setMember(QStringLiteral("AllarmSU"), true);
    m->setMember(QStringLiteral("PictureACTStop"), QStringLiteral("x.gif"));
    m->setMember(QStringLiteral("Gruppi"), QString());
    const QList<SheetRow> rows = OwnSheetRows(m);
    EXPECT_EQ(keysOf(rows),
              QStringList({"INVISIBLERUNTIME", "TAGSTRING", "PICTUREGUASTO", "PICTURESTOP", "PICTURESU",
                           "PICTUREGIU", "PICTUREUNKNOW", "PICTUREACTSTOP", "TIPOIMM", "MASKCOLOR",
                           "ALLARMGUASTO", "ALLARMSTOP", "ALLARMSU", "ALLARMGIU", "AZIONABILE",
                           "MONODIREZIONALE", "ADDINTERFACEZBL", "LIVELLOZBL", "PWDOPEN", "SERVERIP",
                           "SYSTEMADDRESS", "ADDRESSMODE", "GRUPPI", "CONFIGURATORE_M",
                           "CONFIGURATORE_PL", "CONFIGURATORE_A"}));
    EXPECT_EQ(countIn(rows, SheetCategory::Aspetto), 10);
    EXPECT_EQ(find(rows, "ALLARMSU")->value.toInt(), 1);
    EXPECT_EQ(find(rows, "PICTUREACTSTOP")->value.toString(), QStringLiteral("Customized"));
    EXPECT_EQ(find(rows, "PICTURESTOP")->value.toString(), QStringLiteral("(default)"));
    EXPECT_EQ(find(rows, "PICTURESU")->caption, QStringLiteral("Picture UP "));
    EXPECT_TRUE(find(rows, "GRUPPI")->value.toString().isEmpty());
}

TEST_F(KindSheetsTest, TheCommandButtonSheetOffersItsWholeLists)
{
    SheetControl* b = add(QStringLiteral("ComandoW"));
    b->setMember(QStringLiteral("SeguiDimmer"), true);
    b->setMember(QStringLiteral("VediSlider"), false);
    b->setMember(QStringLiteral("PictureUp"), QStringLiteral("up.gif"));
    QFont font(QStringLiteral("Serif"), 13);
    b->setMember(QStringLiteral("Font"), font);
    const QList<SheetRow> rows = OwnSheetRows(b);
    EXPECT_EQ(keysOf(rows),
              QStringList({"INVISIBLERUNTIME", "SEGUIDIMMER", "VEDISLIDER", "ADDINTERFACEZBL",
                           "LIVELLOZBL", "PWDOPEN", "SERVERIP", "SYSTEMADDRESS", "ADDRESSMODE",
                           "NUMPULSANTE", "CONFIGURATORE_AUX", "CONFIGURATORE_SPE", "CONFIGURATORE_M",
                           "CONFIGURATORE_PL", "CONFIGURATORE_A", "TAGSTRING", "CAPTIONALIGN",
                           "PICTUREPOSITION", "PICTUREDOWN", "PICTUREUP", "FONT", "FORECOLOR",
                           "CAPTIONEFFECT", "CAPTIONDOWN", "CAPTIONUP", "MASKCOLOR", "BACKOVER",
                           "BACKCOLORDOWN", "BACKCOLORUP", "APPEARANCE"}));
    EXPECT_EQ(countIn(rows, SheetCategory::Aspetto), 17);
    EXPECT_EQ(countIn(rows, SheetCategory::Configurazione), 13);
    EXPECT_EQ(find(rows, "SEGUIDIMMER")->value.toInt(), 1);
    EXPECT_EQ(find(rows, "VEDISLIDER")->value.toInt(), 0);
    EXPECT_EQ(find(rows, "PICTUREUP")->value.toString(), QStringLiteral("Customized"));
    EXPECT_EQ(find(rows, "PICTUREDOWN")->value.toString(), QStringLiteral("(None)"));
    EXPECT_EQ(find(rows, "FONT")->value.value<QFont>().family(), font.family());
    EXPECT_TRUE(find(rows, "FONT")->fontFlagOff);
    EXPECT_EQ(find(rows, "CAPTIONUP")->maximum, 200);

    struct Lists
    {
        const char* key;
        QList<int> values;
    };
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
        EXPECT_EQ(valuesOf(find(rows, l.key)->choices), l.values) << l.key;
    EXPECT_EQ(valuesOf(find(rows, "CONFIGURATORE_M")->choices).size(), 16);
    EXPECT_EQ(find(rows, "APPEARANCE")->choices.first().text, QStringLiteral("3D"));
    EXPECT_EQ(find(rows, "APPEARANCE")->choices.last().text, QStringLiteral("Office 2003 (blurred)"));
    EXPECT_EQ(find(rows, "CONFIGURATORE_A")->choices.at(10).text, QStringLiteral("GEN"));
}

TEST_F(KindSheetsTest, BusLevelAndAddressModeWithdrawRowsOnEveryLightingWidget)
{
    struct Case
    {
        int level, mode;
        bool interfaceShown, ipShown, systemShown;
    };
    const Case cases[] = {
        {3, 0, false, true, false},
        {4, 0, true, true, false},
        {4, 1, true, false, true},
        {3, 2, false, false, true},
    };
    int index = 1;
    for (const char* array : {"AttLuciW", "MovimentaW", "ComandoW"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << array << " level " << c.level << " mode " << c.mode);
            SheetControl* w = add(QString::fromLatin1(array), index++);
            ASSERT_TRUE(w->setMember(QStringLiteral("LivelloZBL"), c.level));
            ASSERT_TRUE(w->setMember(QStringLiteral("AddressMode"), c.mode));
            const QList<SheetRow> rows = OwnSheetRows(w);
            EXPECT_EQ(find(rows, "ADDINTERFACEZBL")->shown.value_or(true), c.interfaceShown);
            EXPECT_EQ(find(rows, "SERVERIP")->shown, c.ipShown);
            EXPECT_EQ(find(rows, "SYSTEMADDRESS")->shown, c.systemShown);
        }
    }
}

TEST_F(KindSheetsTest, TheOldPlatformLeavesOutTheActuatorAndMoverMaskRowsOnly)
{
    gl().glNT4Host = true;
    const QList<SheetRow> actuator = OwnSheetRows(add(QStringLiteral("AttLuciW")));
    const QList<SheetRow> mover = OwnSheetRows(add(QStringLiteral("MovimentaW")));
    const QList<SheetRow> button = OwnSheetRows(add(QStringLiteral("ComandoW")));
    EXPECT_EQ(actuator.size(), 23);
    EXPECT_EQ(mover.size(), 25);
    EXPECT_EQ(button.size(), 30);
    EXPECT_FALSE(find(actuator, "MASKCOLOR"));
    EXPECT_FALSE(find(mover, "MASKCOLOR"));
    EXPECT_TRUE(find(button, "MASKCOLOR"));
}

TEST_F(KindSheetsTest, LabelsShapesAndPicturesGetTheirOwnRows)
{
    SheetControl* label = add(QStringLiteral("LabelW"));
    SheetControl* shape = add(QStringLiteral("ShapeW"));
    SheetControl* image = add(QStringLiteral("imageW"));
    EXPECT_EQ(keysOf(OwnSheetRows(label)),
              QStringList({"LINKITEM", "DATAFIELD", "BACKSTYLE", "CAPTION", "BACKCOLOR", "FORECOLOR",
                           "FONT", "BORDERSTYLE", "AUTOSIZE", "ALIGNMENT", "WORDWRAP"}));
    EXPECT_EQ(keysOf(OwnSheetRows(shape)), QStringList({"BACKCOLOR", "BORDERSTYLE", "LINKITEM"}));
    EXPECT_EQ(keysOf(OwnSheetRows(image)), QStringList({"PICTURE", "BORDERSTYLE", "STRETCH", "DATAMEMBER"}));
    EXPECT_EQ(find(OwnSheetRows(shape), "LINKITEM")->category, SheetCategory::Configurazione);

    // Vertical captions show without their line breaks; Booleans as 1.
    label->setMember(QStringLiteral("Caption"), QStringLiteral("A\r\nB\r\nC"));
    label->setMember(QStringLiteral("AutoSize"), true);
    label->setMember(QStringLiteral("DataFIELD"), QStringLiteral("1"));
    QList<SheetRow> rows = OwnSheetRows(label);
    EXPECT_EQ(find(rows, "CAPTION")->value.toString(), QStringLiteral("ABC"));
    EXPECT_EQ(find(rows, "CAPTION")->maximum, 1024);
    EXPECT_EQ(find(rows, "AUTOSIZE")->value.toInt(), 1);
    EXPECT_EQ(valuesOf(find(rows, "ALIGNMENT")->choices), (QList<int>{0, 1, 2}));
    label->setMember(QStringLiteral("DataFIELD"), QStringLiteral("0"));
    label->setMember(QStringLiteral("Caption"), QStringLiteral("A\r\nB"));
    EXPECT_EQ(find(OwnSheetRows(label), "CAPTION")->value.toString(), QStringLiteral("A\r\nB"));

    EXPECT_EQ(find(OwnSheetRows(image), "PICTURE")->value.toString(), QStringLiteral("(None)"));
    QPixmap picture(4, 4);
    picture.fill(Qt::blue);
    image->setMember(QStringLiteral("Picture"), picture);
    EXPECT_EQ(find(OwnSheetRows(image), "PICTURE")->value.toString(), QStringLiteral("Customized"));

    // Widgets of other kinds, lines and the sheet surface get none of these rows.
    EXPECT_TRUE(OwnSheetRows(add(QStringLiteral("LineW"))).isEmpty());
    EXPECT_TRUE(OwnSheetRows(add(QStringLiteral("SondaW"))).isEmpty());
    EXPECT_TRUE(OwnSheetRows(sheet->pctWork).isEmpty());
}

TEST_F(KindSheetsTest, SheetLinksOfferTheSheetsInTreeOrderAndShowALostLinkAsNone)
{
    OrderedTree tree;
    tree.nodes = {{"root", {}}, {"Hall", 1}, {"Garden", 3}, {"Attic", 2}, {"Odd", "x"}};
    setSheetTree(&tree);
    SheetControl* label = add(QStringLiteral("LabelW"));
    SheetControl* image = add(QStringLiteral("imageW"));

    struct Case
    {
        const char* link;
        QVariant shown;
    };
    const Case cases[] = {{"3", "3"}, {"0", "0"}, {"7", 0}, {"", 0}};
    for (const Case& c : cases) {
        label->setMember(QStringLiteral("LinkItem"), QString::fromLatin1(c.link));
        image->setMember(QStringLiteral("DataMember"), QString::fromLatin1(c.link));
        for (const SheetRow* row : {find(OwnSheetRows(label), "LINKITEM"), find(OwnSheetRows(image), "DATAMEMBER")}) {
            EXPECT_EQ(row->value.toString(), c.shown.toString()) << c.link;
            EXPECT_EQ(row->choices,
                      (QList<SheetChoice>{{"none", 0}, {"Hall", 1}, {"Garden", 3}, {"Attic", 2}}));
        }
    }

    tree.nodes = {{"root", {}}};
    EXPECT_EQ(SheetLinkChoices(), (QList<SheetChoice>{{"none", 0}}));
}
