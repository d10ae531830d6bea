// The sheets of the frame button, the clock and the light sensor.
#include "tests/properties/SheetsFixture.h"
#include "app/Limits.h"

#include "properties/BuildPropList.h"
#include "properties/DeviceSheets.h"
#include "properties/FrameClockSensorSheets.h"
#include "properties/KindSheets.h"

#include <QFont>

namespace {

using Choices = QList<QPair<QString, int>>;

// Sets up the sheets under test; a case then sets members on one control, builds its sheet with
// show and reads the rows from the grid. The rows are compared after a fresh show, so a case that
// changes a member calls show again before it looks.
class FrameClockSensorSheetsTest : public SheetGridTest
{
protected:
    void SetUp() override
    {
        // The base set-up is called by name because this override replaces it and GoogleTest calls
        // only the override.
        SheetGridTest::SetUp();
        InstallOwnSheets();
        InstallDeviceSheets();
        InstallFrameClockSensorSheets();
        // Set before each case, so that the cases here run with the same step and work area.
        gl().glGridStep = 5;
        gl().glWorkAreaW = 800;
        gl().glWorkAreaH = 600;
    }
    void show(QObject* e) { BuildPropList(e, grid, true, false); }
    // Gives the entries as text and number pairs in list order, so a case can compare a whole list
    // at once. A key without a row gives an empty list, the same as a row without choices, so a
    // comparison fails instead of following a null pointer.
    Choices choicesOf(const char* key) const
    {
        Choices out;
        if (const PropertyItem* r = row(key))
            for (const PropertyValueList::Entry& e : r->ValueList().entries())
                out << qMakePair(e.text, e.value.toInt());
        return out;
    }
};

// These four keys stand together and in this order in the three sheets tested here; the expected
// lists splice them in after a different row each time.
const QStringList kGateway{"PWDOPEN", "SERVERIP", "SYSTEMADDRESS", "ADDRESSMODE"};

} // namespace

TEST_F(FrameClockSensorSheetsTest, TheFrameButtonsSheetShowsTheEditorsSettingsWithoutOfferingThem)
{
    SheetControl* e = add("SendOpenW");
    ASSERT_TRUE(e);
    e->setMember("VediSlider", true);
    e->setMember("IsCiclicoUP", true);
    // Only the lower frame is given; the family checked in COMANDOOPEN below comes out of it while
    // the upper frame is left alone.
    e->setMember("OPENCMDdwn", "*1*1*21##");
    e->setMember("PictureUp", pictureFile("up.png"));
    show(e);
    const QStringList expected =
        QStringList{"INDEX",       "WIDTH",       "HEIGHT",     "INVISIBLERUNTIME",
                    "VEDISLIDER",  "SEGUIDIMMER", "CMD_DOPPIO", "ISCICLICODWN",
                    "ISCICLICOUP", "SLIDERPOS",   "COMANDOOPEN"} +
        kGateway +
        QStringList{"OPENCMDDWN",  "OPENCMDUP", "TAGSTRING",     "CAPTIONDOWN",  "CAPTIONUP",
                    "LEFT",        "TOP",       "LAYER",         "CAPTIONALIGN", "PICTUREPOSITION",
                    "PICTUREDOWN", "PICTUREUP", "FONT",          "FORECOLOR",    "CAPTIONEFFECT",
                    "MASKCOLOR",   "BACKOVER",  "BACKCOLORDOWN", "BACKCOLORUP",  "APPEARANCE"};
    // keys() lists hidden rows as well: VEDISLIDER is expected here although Shown() is false for
    // it further down. The comparison covers order and count, so a row added to the sheet or moved
    // within it has to be changed here too.
    EXPECT_EQ(keys(), expected);
    // The editor's settings are shown and never edited here.
    EXPECT_EQ(value("VEDISLIDER").toInt(), 1);
    EXPECT_EQ(shownChoice("VEDISLIDER"), "Yes");
    EXPECT_EQ(shownChoice("ISCICLICODWN"), "No");
    EXPECT_EQ(shownChoice("ISCICLICOUP"), "Yes");
    EXPECT_EQ(row("ISCICLICODWN")->Caption(), "Cylical commandDWN");
    EXPECT_EQ(choicesOf("SLIDERPOS"),
              (Choices{{"Above push button", 0}, {"Below push button", 1}}));
    for (const char* k : {"VEDISLIDER", "SEGUIDIMMER", "CMD_DOPPIO", "ISCICLICODWN", "ISCICLICOUP",
                          "SLIDERPOS", "OPENCMDDWN", "OPENCMDUP"})
        EXPECT_FALSE(row(k)->Shown()) << k;
    EXPECT_TRUE(row("OPENCMDDWN")->ReadOnly());
    EXPECT_EQ(row("OPENCMDDWN")->AllowedChars(), "0123456789#*");
    EXPECT_EQ(row("OPENCMDDWN")->Maximum(), TextBounds::Frames);
    EXPECT_EQ(value("OPENCMDDWN").toString(), "*1*1*21##");
    // The frame configuration row names the family and opens the editor.
    EXPECT_EQ(row("COMANDOOPEN")->Kind(), ItemKindPicture);
    EXPECT_EQ(value("COMANDOOPEN").toString(), "Lighting");
    // A picture row shows a word instead of the file: the picture set above reads Customized, the
    // one left unset reads (None).
    EXPECT_EQ(value("PICTUREUP").toString(), "Customized");
    EXPECT_EQ(value("PICTUREDOWN").toString(), "(None)");
    EXPECT_EQ(row("CAPTIONDOWN")->Maximum(), 1024);
    EXPECT_EQ(choicesOf("CAPTIONEFFECT").size(), 4);
    EXPECT_EQ(choicesOf("PICTUREPOSITION").size(), 9);
    // Nine entries with the last at 8 fit values that count from 0.
    EXPECT_EQ(choicesOf("PICTUREPOSITION").last(), qMakePair(QString("Low to right"), 8));
    // The styles carry the codes projects store; the texture is never offered.
    EXPECT_EQ(choicesOf("APPEARANCE"), (Choices{{"3D", 0},
                                                {"Flat", 1},
                                                {"XP Standard", 2},
                                                {"XP Office", 3},
                                                {"MAC", 4},
                                                {"Office 2003 (blurred)", 7}}));
    // The value selects the entry, not its position: 1 gives Flat, while the sixth entry carries
    // 7. The sheet is built again so that the row takes the new value.
    e->setMember("Appearance", 1);
    show(e);
    EXPECT_EQ(shownChoice("APPEARANCE"), "Flat");
    EXPECT_EQ(shownChoice("INVISIBLERUNTIME"), "No");
}

TEST_F(FrameClockSensorSheetsTest, TheFrameConfigurationRowNamesTheLowerFramesFamily)
{
    // The number after the first star picks the family, with or without a hash before it: *1 and
    // *#1 both give Lighting, and 0 and 15 both give Scenarios. A known number is not enough,
    // though: two frames in one text, an empty text, *#4*#0## and a frame ending in three hashes
    // give Custom.
    struct Case
    {
        const char* frames;
        const char* family;
    } cases[] = {
        {"*1*1*1##", "Lighting"},
        {"*#1*21*#1*150*0##", "Lighting"},
        {"*0*1*11##", "Scenarios"},
        {"*15*3*12##", "Scenarios"},
        {"*2*0*0##", "Automation"},
        {"*#16*0*1##", "Sound system"},
        {"*4*102*#0##", "Temperature control"},
        {"*3*2*#1##", "Load control"},
        {"*6*9##", "CCTV"},
        {"*25*11#0*10##", "Scenarios Plus"},
        {"*1*1*1##*1*0*0##", "Custom"},
        {"", "Custom"},
        {"*#4*#0##", "Custom"},
        {"*1*1###", "Custom"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameFamilyText(c.frames), c.family) << c.frames;
}

TEST_F(FrameClockSensorSheetsTest, TheClocksSheetHasNineteenRowsAndNoPortRow)
{
    SheetControl* e = add("OpenClockW");
    ASSERT_TRUE(e);
    show(e);
    const QStringList expected =
        QStringList{"INDEX",     "WIDTH",      "HEIGHT",     "INVISIBLERUNTIME",
                    "TAGSTRING", "FORMATDATE", "FORMATTIME", "BACKSTYLE",
                    "BACKCOLOR", "FORECOLOR",  "FONT",       "BORDERSTYLE"} +
        kGateway + QStringList{"WHICHDATA", "LEFT", "TOP", "LAYER"};
    EXPECT_EQ(keys(), expected);
    // Nothing was set on this control before show, so these three are its starting values.
    EXPECT_EQ(shownChoice("FORMATDATE"), "Short");
    EXPECT_EQ(shownChoice("FORMATTIME"), "Short");
    EXPECT_EQ(shownChoice("WHICHDATA"), "PC time");
    EXPECT_EQ(choicesOf("BACKSTYLE"), (Choices{{"Clear", 0}, {"Matt", 1}}));
    EXPECT_EQ(choicesOf("BORDERSTYLE"), (Choices{{"Absent", 0}, {"Present", 1}}));
    // The row holds a real font object, not a description of it as text.
    EXPECT_EQ(value("FONT").metaType().id(), QMetaType::QFont);
    // Address mode 0: the IP address is offered, the univocal code is not.
    EXPECT_TRUE(row("SERVERIP")->Shown());
    EXPECT_FALSE(row("SYSTEMADDRESS")->Shown());

    e->setMember("WhichData", 1);
    e->setMember("FormatDate", 1);
    e->setMember("AddressMode", 1);
    show(e);
    EXPECT_EQ(shownChoice("WHICHDATA"), "Installation time");
    EXPECT_EQ(shownChoice("FORMATDATE"), "Extended");
    // Mode 1 swaps the pair. Both rows are present in either mode and only Shown() changes, which
    // is why both keys stay in the expected list.
    EXPECT_FALSE(row("SERVERIP")->Shown());
    EXPECT_TRUE(row("SYSTEMADDRESS")->Shown());
}

TEST_F(FrameClockSensorSheetsTest, TheLightSensorsSheetShowsItsAddressGroupsAndPictures)
{
    SheetControl* e = add("LuxmetroW");
    ASSERT_TRUE(e);
    e->setMember("Gruppi", "|3|12|");
    // Level 3 keeps the interface row hidden; the second half of the case sets level 4, which
    // shows it.
    e->setMember("LivelloZBL", 3);
    e->setMember("PictureOn", pictureFile("on.png"));
    show(e);
    const QStringList expected =
        QStringList{"INDEX",           "WIDTH",     "HEIGHT", "INVISIBLERUNTIME",
                    "ADDINTERFACEZBL", "LIVELLOZBL"} +
        kGateway +
        QStringList{"GRUPPI",
                    "CONFIGURATORE_PL",
                    "CONFIGURATORE_A",
                    "TAGSTRING",
                    "FONT",
                    "LEFT",
                    "TOP",
                    "LAYER",
                    "PICTUREGUASTO",
                    "PICTUREON",
                    "PICTUREOFF",
                    "PICTUREUNKNOW",
                    "TIPOIMM",
                    "MASKCOLOR"};
    EXPECT_EQ(keys(), expected);
    EXPECT_EQ(value("GRUPPI").toString(), "3,12");
    EXPECT_FALSE(row("ADDINTERFACEZBL")->Shown()); // the private riser has no interface
    EXPECT_EQ(value("PICTUREON").toString(), "Customized");
    // An unset picture reads (default) in this sheet, where the frame button's reads (None).
    EXPECT_EQ(value("PICTUREGUASTO").toString(), "(default)");
    EXPECT_EQ(row("PICTUREGUASTO")->Caption(), "Picture faulty");
    // These values start at 1, so a value here is not the entry's index in the list.
    EXPECT_EQ(choicesOf("TIPOIMM"),
              (Choices{{"Small", 1}, {"Medium", 2}, {"Large", 3}, {"Customized", 4}}));
    const Choices points = choicesOf("CONFIGURATORE_PL");
    // ASSERT ends the case on a wrong size, because first() and last() need a list that is not
    // empty.
    ASSERT_EQ(points.size(), 16);
    EXPECT_EQ(points.first(), qMakePair(QString("None"), 0));
    EXPECT_EQ(points.last(), qMakePair(QString("15"), 15));
    const Choices ambients = choicesOf("CONFIGURATORE_A");
    ASSERT_EQ(ambients.size(), 11);
    EXPECT_EQ(ambients.last(), qMakePair(QString("10"), 10));
    // No rows for the mode, the displays, the label or the old configurators.
    for (const char* k : {"SENSORMODE", "SHOWLUX", "SHOWPRESENCE", "ETICHETTA", "CONFIGURATORE_G1"})
        EXPECT_EQ(row(k), nullptr) << k;

    // Two bars with nothing between them hold no group, so the row shows an empty text rather than
    // a stray comma.
    e->setMember("Gruppi", "||");
    e->setMember("LivelloZBL", 4);
    show(e);
    EXPECT_EQ(value("GRUPPI").toString(), "");
    EXPECT_TRUE(row("ADDINTERFACEZBL")->Shown());
}
