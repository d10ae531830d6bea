// The sheets of the zone probe and the thermoregulation central unit as the
// property window builds them: rows in order, categories, values, choices,
// limits, the address rule, and what an edit writes to the widget.
#include "tests/properties/SheetsFixture.h"

#include "properties/BuildPropList.h"
#include "properties/PropButtons.h"
#include "properties/frmProp.h"
#include "skin/SkinLabel.h"
#include "widgets/thermo/Sonda.h"

#include <QFont>

namespace {

// The numbers behind a row's choices, in their order and without the texts, for rows where only
// the range matters.
QList<int> valuesOf(const PropertyItem* row)
{
    QList<int> out;
    for (const auto& c : choicesOf(row))
        out << c.second;
    return out;
}

// These 8 rows open both sheets and the 9 of kTail close them. The probe adds 7 of its own (24
// keys, 23 after INDEX), the central unit 2 (19 keys, 18 after INDEX).
const QStringList kHead{"INDEX",   "WIDTH",    "HEIGHT",        "INVISIBLERUNTIME",
                        "PWDOPEN", "SERVERIP", "SYSTEMADDRESS", "ADDRESSMODE"};
const QStringList kTail{"LEFT",       "TOP",           "LAYER",   "PICTUREGUASTO", "PICTUREON",
                        "PICTUREOFF", "PICTUREUNKNOW", "TIPOIMM", "MASKCOLOR"};

} // namespace

// Works on the grid of a real property window, so the same fixture serves both for reading the
// rows and for committing edits that must reach the widget.
class ThermoSheetsTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        window = std::make_unique<frmProp>();
        ConnectSheetEditors(*window);
        gl().glGridStep = 5;
        gl().glWorkAreaW = 800;
        gl().glWorkAreaH = 600;
    }
    void TearDown() override
    {
        // The window is a fixture member and would otherwise live until the fixture is destroyed,
        // after the base class has torn down. Resetting it here ends it first, in the reverse
        // order of SetUp.
        window.reset();
        SheetsTest::TearDown();
    }
    PropertyList& grid() { return *window->LwProp; }
    // Makes the element current for the window and the global state, then builds its sheet. Both
    // are set first because a later commitValue on this grid must write to this element.
    void show(SheetControl* e)
    {
        window->MyObj = e;
        gl().glCurrentCtrl = e;
        BuildPropList(e, grid(), true, false);
    }
    QStringList keys()
    {
        return rowKeys(grid());
    }
    // Null when the sheet has no such row. Tests that only read use the result unchecked, so a
    // missing key has to be caught by the comparison of keys() before them.
    PropertyItem* row(const char* key) { return grid().FindItem(QLatin1String(key)); }
    QString shownChoice(const char* key)
    {
        return shownChoiceOf(row(key));
    }

    std::unique_ptr<frmProp> window;
};

TEST_F(ThermoSheetsTest, TheProbeShowsItsTwentyThreeRowsInOrder)
{
    SheetControl* p = add("SondaW");
    ASSERT_TRUE(p);
    // 600 twips are 40 pixels at 15 twips each, the value expected in the WIDTH and HEIGHT rows.
    p->setMember("Width", 600);
    p->setMember("Height", 600);
    p->setMember("InvisibleRunTime", true);
    p->setMember("PictureOn", pictureFile("on.png"));
    // 8 and 9 are the highest choices of their rows: SLA ends at 8, ZA at 9. ZB and MOD are left
    // alone, and ZB shows what an unset configurator reads, "None".
    p->setMember("Configuratore_SLA", 8);
    p->setMember("Configuratore_ZA", 9);
    show(p);
    const QStringList own{"CONFIGURATORE_SLA", "CONFIGURATORE_MOD", "CONFIGURATORE_ZB",
                          "CONFIGURATORE_ZA",  "TAGSTRING",         "FONT",
                          "ETICHETTA"};
    EXPECT_EQ(keys(), kHead + own + kTail);
    EXPECT_EQ(row("WIDTH")->Value().toInt(), 40);
    EXPECT_EQ(row("HEIGHT")->Value().toInt(), 40);
    // The member is a bool, the row a choice with -1 for Yes, so true has to be converted on the
    // way into the grid.
    EXPECT_EQ(row("INVISIBLERUNTIME")->Value().toInt(), -1);
    EXPECT_EQ(shownChoice("INVISIBLERUNTIME"), "Yes");
    EXPECT_EQ(row("PICTUREON")->Value().toString(), "Customized");
    EXPECT_EQ(row("PICTUREGUASTO")->Value().toString(), "(default)");
    EXPECT_EQ(row("PICTUREGUASTO")->Caption(), "Picture faulty");
    EXPECT_EQ(choicesOf(row("PICTUREOFF")), (Choices{{"(None)", 0}, {"(bitmap)", 1}}));
    EXPECT_EQ(valuesOf(row("CONFIGURATORE_SLA")), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(shownChoice("CONFIGURATORE_SLA"), "8");
    // The text for 0 is matched exactly, with its small letter and the blank at its end, unlike
    // the "None" of the ZB row.
    EXPECT_EQ(choicesOf(row("CONFIGURATORE_MOD")), (Choices{{"none ", 0}, {"SLA", 1}}));
    EXPECT_EQ(valuesOf(row("CONFIGURATORE_ZB")), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(shownChoice("CONFIGURATORE_ZB"), "None");
    EXPECT_EQ(shownChoice("CONFIGURATORE_ZA"), "9");
    EXPECT_EQ(row("CONFIGURATORE_ZA")->Caption(), "Configurator ZA");
    EXPECT_EQ(valuesOf(row("TIPOIMM")), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(row("FONT")->Kind(), ItemKindFont);
    EXPECT_EQ(row("FONT")->FontFlag(), 0);
    // The control is unwrapped to its Sonda, whose Font() is the font of the label it draws; the
    // row must hold exactly that one.
    EXPECT_EQ(row("FONT")->Value().value<QFont>(),
              qobject_cast<Sonda*>(qobject_cast<WidgetControl*>(p)->widget())->Font())
        << "the label's font, not the widget's";
    EXPECT_EQ(row("TAGSTRING")->Maximum(), 30);
    EXPECT_EQ(row("ETICHETTA")->Maximum(), 1024);
    EXPECT_EQ(row("PWDOPEN")->Maximum(), 9);
    EXPECT_EQ(row("PWDOPEN")->AllowedChars(), "0123456789");
    EXPECT_EQ(row("SYSTEMADDRESS")->Kind(), ItemKindNumber);
    EXPECT_EQ(row("SYSTEMADDRESS")->Maximum(), 100000);
    EXPECT_EQ(row("CONFIGURATORE_ZA")->categoryRow(), row("Configurazione")->RowNumber());
    EXPECT_EQ(row("FONT")->categoryRow(), row("Aspetto")->RowNumber());
    EXPECT_EQ(row("LAYER")->categoryRow(), row("Identificazione")->RowNumber());
    EXPECT_EQ(row("LEFT")->categoryRow(), row("Posizione")->RowNumber());
    // AddressMode was not touched, so this is the pair a new probe shows: the IP address offered,
    // the system address held back.
    EXPECT_TRUE(row("SERVERIP")->Shown());
    EXPECT_FALSE(row("SYSTEMADDRESS")->Shown());
}

TEST_F(ThermoSheetsTest, TheCentralUnitShowsItsEighteenRowsAndNoThermoRow)
{
    SheetControl* u = add("CentraleTW");
    ASSERT_TRUE(u);
    // Mode 1 reads "Automatic" and turns the address rows round compared with the probe above,
    // which kept its initial mode.
    u->setMember("AddressMode", 1);
    u->setMember("PictureGuasto", pictureFile("d.png"));
    show(u);
    // Just the notes and the label: no configurator and no FONT row may appear between the common
    // ones.
    const QStringList own{"TAGSTRING", "ETICHETTA"};
    EXPECT_EQ(keys(), kHead + own + kTail);
    EXPECT_EQ(keys().size(), 19);
    EXPECT_FALSE(row("SERVERIP")->Shown());
    EXPECT_TRUE(row("SYSTEMADDRESS")->Shown());
    EXPECT_EQ(row("PICTUREGUASTO")->Value().toString(), "Customized");
    EXPECT_EQ(row("PICTUREON")->Value().toString(), "(default)");
    EXPECT_EQ(shownChoice("ADDRESSMODE"), "Automatic");
    EXPECT_EQ(shownChoice("TIPOIMM"), "Small");
}

TEST_F(ThermoSheetsTest, EditsOfTheRowsReachTheWidgetAndMarkTheProject)
{
    const struct
    {
        const char* array;
        const char* key;
        QVariant committed;
        const char* member;
        QVariant stored;
    } edits[] = {
        {"SondaW", "CONFIGURATORE_ZA", 1, "Configuratore_ZA", 1},
        {"SondaW", "CONFIGURATORE_ZB", 5, "Configuratore_ZB", 5},
        {"SondaW", "CONFIGURATORE_MOD", 1, "Configuratore_MOD", 1},
        {"SondaW", "CONFIGURATORE_SLA", 3, "Configuratore_SLA", 3},
        {"SondaW", "ETICHETTA", "Hall", "Etichetta", "Hall"},
        {"SondaW", "TIPOIMM", 2, "TipoIMM", 2},
        {"SondaW", "INVISIBLERUNTIME", -1, "InvisibleRunTime", true},
        {"SondaW", "ADDRESSMODE", 1, "AddressMode", 1},
        {"CentraleTW", "TAGSTRING", "boiler", "TagString", "boiler"},
        {"CentraleTW", "MASKCOLOR", 0x0000FF, "MaskColor", 0x0000FF},
        {"CentraleTW", "SERVERIP", "10.0.0.7", "ServerIp", "10.0.0.7"},
        {"CentraleTW", "PWDOPEN", "123", "PwdOpen", "123"},
    };
    // One count runs over both kinds, so the 12 edits use the indices 1 to 12; the probe for the
    // font test takes 20, clear of them.
    int index = 1;
    for (const auto& ed : edits) {
        SheetControl* e = add(QLatin1String(ed.array), index++);
        ASSERT_TRUE(e) << ed.array;
        show(e);
        PropertyItem* r = row(ed.key);
        ASSERT_TRUE(r) << ed.key;
        // Lowered after the sheet is built and just before the commit, so a project marked as
        // modified can only be the work of this edit, not of adding the element or filling the
        // grid.
        gl().glModified = false;
        grid().commitValue(r, ed.committed);
        EXPECT_EQ(ReadPropOr(e, QLatin1String(ed.member)).toString(), ed.stored.toString())
            << ed.key;
        EXPECT_TRUE(gl().glModified) << ed.key;
    }

    // The font row writes the label's font.
    SheetControl* p = add("SondaW", 20);
    show(p);
    QFont big(QStringLiteral("Serif"), 18);
    // The font passes through the row as a variant. Size 18 must then be found both in the probe's
    // Font() and on the temperature label itself, so storing it without applying it would not do.
    grid().commitValue(row("FONT"), big);
    auto* probe = qobject_cast<Sonda*>(qobject_cast<WidgetControl*>(p)->widget());
    EXPECT_EQ(probe->Font().pointSize(), 18);
    EXPECT_EQ(probe->temperatureLabel()->font().pointSize(), 18);
    // Changing the address type offers the other address row.
    grid().commitValue(row("ADDRESSMODE"), 1);
    // show() is not called after the commit: the edit of ADDRESSMODE itself has to hide one row
    // and show the other in the grid that is already built.
    EXPECT_FALSE(row("SERVERIP")->Shown());
    EXPECT_TRUE(row("SYSTEMADDRESS")->Shown());
}
