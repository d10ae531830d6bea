// The row engine the kinds' sheets are tables of: reading under another
// name, caption suffixes, unavailable and read-only rows, computed values,
// the bus-level and address-mode rules, and the two ways a sheet meets a
// member its element lacks.
#include "tests/properties/SheetsFixture.h"

#include "app/Texts.h"
#include "properties/SheetRows.h"

#include <QObject>

namespace {

// Builds small sheets from SheetRow tables over a plain QObject and checks the rows that result.
// This class supplies the values as Qt properties, table() combines the special row flags, and
// Grid holds the property list with the category rows that BuildSheet sorts into. Property names
// are in mixed case while row keys are in capitals, so each successful read also relies on
// matching without regard to case. Tests change the members and build again to see another
// outcome.
class Element : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString OPENCMDdwn MEMBER m_frame)
    Q_PROPERTY(int LivelloZBL MEMBER m_level)
    Q_PROPERTY(int AddInterFaceZBL MEMBER m_interface)
    Q_PROPERTY(int AddressMode MEMBER m_mode)
    Q_PROPERTY(QString ServerIp MEMBER m_host)
    Q_PROPERTY(int SystemAddress MEMBER m_system)
    Q_PROPERTY(QString PwdOpen MEMBER m_pwd)
    Q_PROPERTY(bool IsCiclicoDWN MEMBER m_cyclic)
    Q_PROPERTY(int NumTlc MEMBER m_cameras)

public:
    QString m_frame = QStringLiteral("*1*1*11##");
    int m_level = 3, m_interface = 2, m_mode = 0, m_system = 7, m_cameras = 0;
    QString m_host = QStringLiteral("10.0.0.1"), m_pwd = QStringLiteral("12345");
    bool m_cyclic = true;
};

// Gets the value already read under the row's readAs name. "*1*1*11##" begins with "*1*" and gives
// Lighting; "*#4*#0##" does not and gives Custom.
QVariant frameFamily(const QVariant& read, const QObject*)
{
    return read.toString().startsWith(QLatin1String("*1*")) ? QStringLiteral("Lighting")
                                                            : QStringLiteral("Custom");
}

// A count of 0 gives text 604, "(default)", and any other count, such as 3, gives text 603,
// "Customized".
QVariant cameraList(const QVariant& read, const QObject*)
{
    return GetResString(read.toInt() != 0 ? 603 : 604);
}

// The category pointers in cats refer to rows owned by grid, so the two belong together, and a
// test that wants a clean start makes a new Grid.
struct Grid
{
    PropertyList grid;
    PropCategories cats;
    Grid()
    {
        // Holds the addresses of the pointers, so the loop can store each new row in cats itself.
        PropertyItem** all[] = {&cats.Identificazione, &cats.Posizione, &cats.Aspetto,
                                &cats.Configurazione};
        for (PropertyItem** c : all) {
            *c = grid.AddBlankItem();
            (*c)->setIsCategory(1);
        }
    }
    QStringList keys() const
    {
        QStringList out;
        for (const PropertyItem* r : grid.ItemList())
            if (!r->IsCategory())
                out << r->Key();
        return out;
    }
    PropertyItem* operator[](const char* key) const { return grid.FindItem(QLatin1String(key)); }
};

// A frame-button-like and a camera-manager-like table.
QList<SheetRow> table()
{
    // Starts as a picture row and is then turned into a computed text: the element has no
    // COMANDOOPEN property, so the value comes from OPENCMDDWN and passes through frameFamily.
    SheetRow family = Rows::picture("COMANDOOPEN", 1449);
    family.readAs = "OPENCMDDWN";
    family.value = RowValue::Computed;
    family.compute = frameFamily;
    family.choices = nullptr;
    family.category = RowCat::Configuration;

    SheetRow cyclic = Rows::choice("ISCICLICODWN", 1452, RowCat::Appearance, AddYesNoAbsChoices,
                                   RowValue::AbsBool);
    cyclic.captionSuffix = "DWN";
    // An unavailable row is still built and keeps its value; it is only not shown.
    cyclic.unavailable = true;

    // Reads the same property as the family row above, but shows the raw frame where that one
    // shows the computed name.
    SheetRow frame =
        Rows::text("OPENCMDDWN", 1436, RowCat::Configuration, kRowUnset, "0123456789#*");
    frame.readOnly = true;
    frame.unavailable = true;
    frame.findFirst = true;

    SheetRow cameras = Rows::picture("TELECAMERE", 541);
    cameras.readAs = "NUMTLC";
    cameras.value = RowValue::Computed;
    cameras.compute = cameraList;

    // The order of this list is the order of the grid rows, which the first test compares key by
    // key.
    return QList<SheetRow>{family, cyclic, frame, cameras} + Rows::busLevel() + Rows::gateway();
}

} // namespace

class SheetRowsTest : public SheetsTest
{
};

TEST_F(SheetRowsTest, RowsReadUnderTheirNameShowComputedValuesAndCarryTheirFlags)
{
    Element e;
    Grid g;
    // With OnFail::Stop an unreadable member would cut the sheet short, so the complete key list
    // below also proves that every row could be read.
    BuildSheet(table(), &e, g.grid, g.cats, OnFail::Stop);
    EXPECT_EQ(g.keys(), (QStringList{"COMANDOOPEN", "ISCICLICODWN", "OPENCMDDWN", "TELECAMERE",
                                     "ADDINTERFACEZBL", "LIVELLOZBL", "PWDOPEN", "SERVERIP",
                                     "SYSTEMADDRESS", "ADDRESSMODE"}));
    EXPECT_EQ(g["COMANDOOPEN"]->Value().toString(), QStringLiteral("Lighting"));
    // The picture row was moved to the configuration category by the table, and the grid must
    // follow.
    EXPECT_EQ(g["COMANDOOPEN"]->categoryRow(), g.cats.Configurazione->RowNumber());
    EXPECT_EQ(g["ISCICLICODWN"]->Caption(), GetResString(1452) + QStringLiteral("DWN"));
    EXPECT_EQ(g["ISCICLICODWN"]->Value().toInt(), 1) << "true shown by its absolute value";
    EXPECT_FALSE(g["ISCICLICODWN"]->Shown());
    EXPECT_FALSE(g["ISCICLICODWN"]->ListFlag());
    EXPECT_TRUE(g["OPENCMDDWN"]->ReadOnly());
    EXPECT_FALSE(g["OPENCMDDWN"]->Shown());
    EXPECT_FALSE(g["COMANDOOPEN"]->ReadOnly());
    EXPECT_EQ(g["OPENCMDDWN"]->AllowedChars(), QStringLiteral("0123456789#*"));
    EXPECT_EQ(g["TELECAMERE"]->Value().toString(), QStringLiteral("(default)"));
    EXPECT_EQ(g["SYSTEMADDRESS"]->Kind(), ItemKindNumber);
    EXPECT_EQ(g["LIVELLOZBL"]->Kind(), ItemKindChoice);

    e.m_cameras = 3;
    e.m_frame = QStringLiteral("*#4*#0##");
    // A new grid, so that the second values cannot be left over from the first build.
    Grid again;
    BuildSheet(table(), &e, again.grid, again.cats, OnFail::Stop);
    EXPECT_EQ(again["TELECAMERE"]->Value().toString(), QStringLiteral("Customized"));
    EXPECT_EQ(again["COMANDOOPEN"]->Value().toString(), QStringLiteral("Custom"));
}

TEST_F(SheetRowsTest, BusLevelAndAddressModeDecideWhichRowsAreOffered)
{
    // Level and mode act independently: level 4 offers the interface row and level 3 hides it,
    // while mode 0 offers the IP and modes 1 and 5 the system address. Level 4 with mode 1
    // therefore shows interface and system address but no IP.
    const struct
    {
        int level, mode;
        bool interfaceShown, ipShown, systemShown;
    } cases[] = {
        {3, 0, false, true, false},
        {4, 0, true, true, false},
        {4, 1, true, false, true},
        {3, 5, false, false, true},
    };
    for (const auto& c : cases) {
        Element e;
        e.m_level = c.level;
        e.m_mode = c.mode;
        Grid g;
        BuildSheet(Rows::busLevel() + Rows::gateway(), &e, g.grid, g.cats, OnFail::Skip);
        SCOPED_TRACE(testing::Message() << "level " << c.level << " mode " << c.mode);
        EXPECT_EQ(g["ADDINTERFACEZBL"]->Shown(), c.interfaceShown);
        EXPECT_EQ(g["SERVERIP"]->Shown(), c.ipShown);
        EXPECT_EQ(g["SYSTEMADDRESS"]->Shown(), c.systemShown);
    }
}

TEST_F(SheetRowsTest, AMemberTheElementLacksEndsOrIsSkippedWithoutAValue)
{
    // The element has the address mode and the system address, then lacks
    // TipoIMM, then has the password again.
    const QList<SheetRow> rows{
        Rows::choice("ADDRESSMODE", 1931, RowCat::Configuration, AddAddressModeChoices),
        Rows::number("SYSTEMADDRESS", 1934, RowCat::Configuration, 1, 100000),
        Rows::pictureSize(),
        Rows::layer(),
        Rows::text("PWDOPEN", 525, RowCat::Configuration, 9, "0123456789"),
    };
    Element e;
    Grid stop;
    BuildSheet(rows, &e, stop.grid, stop.cats, OnFail::Stop);
    // The failing row is not added either, and PWDOPEN is never reached although the element has
    // it.
    EXPECT_EQ(stop.keys(), (QStringList{"ADDRESSMODE", "SYSTEMADDRESS"}));

    Grid skip;
    BuildSheet(rows, &e, skip.grid, skip.cats, OnFail::Skip);
    EXPECT_EQ(skip.keys(),
              (QStringList{"ADDRESSMODE", "SYSTEMADDRESS", "TIPOIMM", "LAYER", "PWDOPEN"}));
    // The row exists but holds an invalid QVariant, which differs from a 0 or an empty text read
    // from the element.
    EXPECT_FALSE(skip["TIPOIMM"]->Value().isValid())
        << "not the system address read by the row before";
    EXPECT_FALSE(skip["LAYER"]->Value().isValid());
    EXPECT_EQ(skip["TIPOIMM"]->ValueList().count(), 4) << "its choices are still offered";
    EXPECT_EQ(skip["PWDOPEN"]->Value().toString(), QStringLiteral("12345"));
}

TEST_F(SheetRowsTest, ARowFoundAgainGetsItsValueAndChoicesOnce)
{
    Element e;
    Grid g;
    QList<SheetRow> rows{Rows::invisible(), Rows::layer()};
    // The element has no layer property, so the row borrows the address mode.
    rows[1].readAs = "ADDRESSMODE"; // any number does for a layer here
    BuildSheet(rows, &e, g.grid, g.cats, OnFail::Skip);
    // Changed from 0 between the builds, so the 4 found below can only come from the second read.
    e.m_mode = 4;
    BuildSheet(rows, &e, g.grid, g.cats, OnFail::Skip);
    // Building twice into one grid must give two rows, not four, and the layer's 7 choices must
    // not grow to 14.
    EXPECT_EQ(g.keys(), (QStringList{"INVISIBLERUNTIME", "LAYER"}));
    EXPECT_EQ(g["LAYER"]->Value().toInt(), 4);
    EXPECT_EQ(g["LAYER"]->ValueList().count(), 7);
}

#include "SheetRowsTest.moc"
