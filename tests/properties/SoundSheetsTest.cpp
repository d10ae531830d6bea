// The property sheets of the amplifier and the sound source: their rows in
// order, what each row shows and offers, and edits reaching the widget.
#include "tests/properties/SheetsFixture.h"

#include "properties/BuildPropList.h"
#include "properties/DeviceSheets.h"
#include "properties/KindSheets.h"
#include "properties/SoundSheets.h"
#include "properties/frmProp.h"

namespace {

// Builds the sheets straight into the fixture's grid, without a property window, for every test
// but the one on edits, which needs a real frmProp to write values back.
class SoundSheetsTest : public SheetGridTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        InstallOwnSheets();
        InstallDeviceSheets();
        InstallSoundSheets();
        // The size limits come from these numbers: WIDTH and HEIGHT are expected to go up to 800
        // and 600, and WIDTH not below 5.
        gl().glGridStep = 5;
        gl().glWorkAreaW = 800;
        gl().glWorkAreaH = 600;
    }
    // Rows show the members as they were when the sheet was built, so a test that changes a member
    // calls this again before reading its row.
    void show(QObject* e) { BuildPropList(e, grid, true, false); }
    // Gives the row number of the category the row belongs to, to be compared with category(), the
    // number of the category's own row. The key must be on the sheet, since the row is used
    // without a check.
    int categoryOf(const char* key) const { return row(key)->categoryRow(); }
    int category(const char* name) const { return row(name)->RowNumber(); }
    // Adds an element under a fresh index and gives it a known place and size in twips. Returns
    // null when the element could not be added, which callers may assert on.
    SheetControl* placed(const char* array)
    {
        SheetControl* c = add(QLatin1String(array), ++m_lastIndex);
        // Freely sized, so the widget keeps the size given here.
        if (c)
            c->setMember(QStringLiteral("TipoIMM"), 4);
        // At 15 twips to a pixel, these are 66 (1000 / 15 = 66.67, cut), 100, 100 and 80 pixels.
        // TipoIMM has to be set first: with a fixed picture size, the widget lays itself out to
        // its own measure.
        if (c)
            for (const auto& [name, v] :
                 {std::pair{"Left", 1000}, {"Top", 1500}, {"Width", 1500}, {"Height", 1200}})
                c->setMember(QLatin1String(name), v);
        return c;
    }

    // Raised before use, so the first element of a test has index 11. Googletest makes a new
    // fixture object for each test, so the count starts over there.
    int m_lastIndex = 10;
};

// Rows common to both kinds: these 8 open the sheet and the 6 of kTail close it. With the 7 rows
// of each kind's own between them, that makes 21 keys, INDEX included.
const QStringList kHead{"INDEX",   "WIDTH",    "HEIGHT",        "INVISIBLERUNTIME",
                        "PWDOPEN", "SERVERIP", "SYSTEMADDRESS", "ADDRESSMODE"};
const QStringList kTail{"PICTUREGUASTO", "PICTUREON", "PICTUREOFF",
                        "PICTUREUNKNOW", "TIPOIMM",   "MASKCOLOR"};

} // namespace

TEST_F(SoundSheetsTest, EachKindShowsItsTwentyRowsInOrder)
{
    // For each kind, the rows between the common ones and one row expected under Configurazione,
    // as that row is not the same on both sheets.
    const struct
    {
        const char* array;
        QStringList own;
        const char* configRow;
    } kinds[] = {
        {"AmpliW",
         {"CONFIGURATORE_PF", "CONFIGURATORE_A", "TAGSTRING", "LEFT", "TOP", "LAYER",
          "COMANDABILE"},
         "COMANDABILE"},
        {"SorgenteW",
         {"TIPOSORGENTE", "CANALE", "TAGSTRING", "ETICHETTA", "LEFT", "TOP", "LAYER"},
         "CANALE"},
    };
    for (const auto& k : kinds) {
        SheetControl* e = placed(k.array);
        ASSERT_TRUE(e) << k.array;
        show(e);
        EXPECT_EQ(keys(), kHead + k.own + kTail) << k.array;
        EXPECT_EQ(keys().size(), 21) << "twenty rows after the index";
        // Twips shown as pixels; positions bounded by 2000, sizes by the work area.
        EXPECT_EQ(value("WIDTH").toInt(), 100);
        EXPECT_EQ(value("HEIGHT").toInt(), 80);
        // 1000 twips are 66.67 pixels: the fraction is cut, not rounded to 67.
        EXPECT_EQ(value("LEFT").toInt(), 66);
        EXPECT_EQ(value("TOP").toInt(), 100);
        EXPECT_EQ(row("WIDTH")->Maximum(), 800);
        EXPECT_EQ(row("HEIGHT")->Maximum(), 600);
        EXPECT_EQ(row("WIDTH")->Minimum(), 5);
        EXPECT_EQ(row("LEFT")->Maximum(), 2000);
        EXPECT_EQ(row("TOP")->Maximum(), 2000);
        EXPECT_EQ(categoryOf("LAYER"), category("Identificazione"));
        EXPECT_EQ(categoryOf("LEFT"), category("Posizione"));
        EXPECT_EQ(categoryOf(k.configRow), category("Configurazione"));
        EXPECT_EQ(categoryOf("TAGSTRING"), category("Aspetto"));
        EXPECT_EQ(categoryOf("MASKCOLOR"), category("Aspetto"));
        EXPECT_EQ(row("MASKCOLOR")->Kind(), ItemKindColour);
        EXPECT_EQ(row("PWDOPEN")->AllowedChars(), "0123456789");
        EXPECT_EQ(row("PWDOPEN")->Maximum(), 9);
        EXPECT_EQ(row("TAGSTRING")->Maximum(), 30);
        EXPECT_EQ(row("SYSTEMADDRESS")->Kind(), ItemKindNumber);
        EXPECT_EQ(row("SYSTEMADDRESS")->Maximum(), 100000);
        EXPECT_EQ(choicesOf(row("TIPOIMM")),
                  (Choices{{"Small", 1}, {"Medium", 2}, {"Large", 3}, {"Customized", 4}}));
        EXPECT_EQ(choicesOf(row("LAYER")).size(), 7);
        // Yes is -1 here, while the amplifier's COMANDABILE row has 1 for it; the two lists must
        // not be exchanged.
        EXPECT_EQ(choicesOf(row("INVISIBLERUNTIME")), (Choices{{"No", 0}, {"Yes", -1}}));
        for (const char* p : {"PICTUREGUASTO", "PICTUREON", "PICTUREOFF", "PICTUREUNKNOW"}) {
            EXPECT_EQ(row(p)->Kind(), ItemKindPicture) << p;
            // "(default)" is shown for a picture that was not set. It is not one of the row's two
            // choices, so the text cannot be looked up among them.
            EXPECT_EQ(value(p).toString(), "(default)") << p;
            EXPECT_EQ(choicesOf(row(p)), (Choices{{"(None)", 0}, {"(bitmap)", 1}})) << p;
        }
        EXPECT_EQ(row("PICTUREGUASTO")->Caption(), "Picture faulty");
    }
}

TEST_F(SoundSheetsTest, TheAmplifiersOwnRows)
{
    SheetControl* e = placed("AmpliW");
    // None stands for 0 and the digits for themselves, ten choices in all, the same for both
    // configurators.
    Choices digits{{"None", 0}};
    for (int i = 1; i <= 9; ++i)
        digits << qMakePair(QString::number(i), i);
    // The two configurators get v and 9 - v, which are never equal for a whole v: with v = 3 they
    // hold 3 and 6. Rows reading each other's member would therefore fail in every round.
    for (int v = 0; v <= 9; ++v) {
        e->setMember(QStringLiteral("Configuratore_PF"), v);
        e->setMember(QStringLiteral("Configuratore_A"), 9 - v);
        e->setMember(QStringLiteral("Comandabile"), v % 2);
        show(e);
        EXPECT_EQ(choicesOf(row("CONFIGURATORE_PF")), digits);
        EXPECT_EQ(choicesOf(row("CONFIGURATORE_A")), digits);
        EXPECT_EQ(value("CONFIGURATORE_PF").toInt(), v);
        EXPECT_EQ(value("CONFIGURATORE_A").toInt(), 9 - v);
        EXPECT_EQ(shownChoice("CONFIGURATORE_PF"), v == 0 ? "None" : QString::number(v));
        // "Controllable" offers Yes as 1, not -1.
        EXPECT_EQ(choicesOf(row("COMANDABILE")), (Choices{{"No", 0}, {"Yes", 1}}));
        EXPECT_EQ(shownChoice("COMANDABILE"), v % 2 ? "Yes" : "No");
    }
    EXPECT_EQ(row("CONFIGURATORE_PF")->Caption(), "Configurator PF");
    EXPECT_EQ(row("CONFIGURATORE_A")->Caption(), "Configurator A");
    EXPECT_EQ(row("COMANDABILE")->Caption(), "Controllable");
    // A key that is not on the sheet gives a null row, which is what these two checks rely on.
    EXPECT_FALSE(row("ETICHETTA")) << "the amplifier's label is not on its sheet";
    EXPECT_FALSE(row("FONT"));
}

TEST_F(SoundSheetsTest, TheSourcesOwnRows)
{
    SheetControl* e = placed("SorgenteW");
    // placed() sets only the picture size, the place and the size, so the values read next are
    // those a new source has by itself.
    show(e);
    // A new source: an auxiliary input, source 1.
    EXPECT_EQ(shownChoice("TIPOSORGENTE"), "AUX input");
    EXPECT_EQ(shownChoice("CANALE"), "Source 1");
    EXPECT_EQ(choicesOf(row("TIPOSORGENTE")), (Choices{{"Radio", 1}, {"AUX input", 2}}));
    EXPECT_EQ(choicesOf(row("CANALE")).size(), 9);
    EXPECT_EQ(choicesOf(row("CANALE")).last(), qMakePair(QStringLiteral("Source 9"), 9));
    EXPECT_EQ(row("TIPOSORGENTE")->Caption(), "Source type");
    EXPECT_EQ(row("CANALE")->Caption(), "Channel No.");
    EXPECT_EQ(row("ETICHETTA")->Maximum(), 1024);
    EXPECT_EQ(value("ETICHETTA").toString(), "Sonda");
    e->setMember(QStringLiteral("PictureOn"), pictureFile("on.png"));
    // The LAYER row reads this member: 6 set here comes back as the row's value, and its text is
    // entry 6 of the layer table.
    e->setMember(QStringLiteral("WhatsThisHelpID"), 6);
    show(e);
    EXPECT_EQ(value("PICTUREON").toString(), "Customized");
    // Only PictureOn was given a file, so the row for the off picture must not change with it.
    EXPECT_EQ(value("PICTUREOFF").toString(), "(default)");
    EXPECT_EQ(value("LAYER").toInt(), 6);
    EXPECT_EQ(shownChoice("LAYER"), gl().valueLists.glLayerTable[6].Description);
}

// Mode 0 shows SERVERIP, modes 1 and 2 show SYSTEMADDRESS, never both or neither. The other row
// stays in the grid and is merely not shown, which is why both keys appear in kHead.
TEST_F(SoundSheetsTest, TheAddressModeOffersEitherTheIpAddressOrTheSystemAddress)
{
    for (const char* array : {"AmpliW", "SorgenteW"})
        for (const auto& [mode, ip] : {std::pair{0, true}, {1, false}, {2, false}}) {
            SheetControl* e = placed(array);
            ASSERT_TRUE(e->setMember(QStringLiteral("AddressMode"), mode));
            show(e);
            EXPECT_EQ(row("SERVERIP")->Shown(), ip) << array << " mode " << mode;
            EXPECT_EQ(row("SYSTEMADDRESS")->Shown(), !ip) << array << " mode " << mode;
        }
}

TEST_F(SoundSheetsTest, EditsReachTheWidget)
{
    frmProp window;
    // What the grid commits and what the member must then hold. They mostly agree, but
    // INVISIBLERUNTIME commits -1 for Yes and the member reads back as true.
    const struct
    {
        const char* array;
        const char* key;
        QVariant committed;
        const char* member;
        QVariant stored;
    } edits[] = {
        {"AmpliW", "CONFIGURATORE_PF", 5, "Configuratore_PF", 5},
        {"AmpliW", "CONFIGURATORE_A", 1, "Configuratore_A", 1},
        {"AmpliW", "COMANDABILE", 0, "Comandabile", 0},
        {"AmpliW", "TIPOIMM", 2, "TipoIMM", 2},
        {"AmpliW", "INVISIBLERUNTIME", -1, "InvisibleRunTime", true},
        {"SorgenteW", "TIPOSORGENTE", 1, "TipoSorgente", 1},
        {"SorgenteW", "CANALE", 4, "Canale", 4},
        {"SorgenteW", "ETICHETTA", "Tuner", "Etichetta", "Tuner"},
        {"SorgenteW", "MASKCOLOR", 0x00FF00, "MaskColor", 0x00FF00},
        {"SorgenteW", "PWDOPEN", "123", "PwdOpen", "123"},
    };
    // Each edit gets an element of its own, so nothing an earlier edit wrote can make a later
    // check pass.
    for (const auto& ed : edits) {
        SheetControl* e = placed(ed.array);
        // Window and global state have to point to the element before its sheet is built and
        // edited, so that the commit below lands on it and not on the one from the previous round.
        window.MyObj = e;
        gl().glCurrentCtrl = e;
        BuildPropList(e, *window.LwProp, true, false);
        PropertyItem* r = window.LwProp->FindItem(QLatin1String(ed.key));
        ASSERT_TRUE(r) << ed.key;
        window.LwProp->commitValue(r, ed.committed);
        // Both sides are compared as text, so a number and its string count as equal; a true
        // member gives "true" and not "-1".
        EXPECT_EQ(ReadPropOr(e, QLatin1String(ed.member)).toString(), ed.stored.toString())
            << ed.key;
    }
    // The amplifier's picture size lays it out again: buttons and bar around it.
    SheetControl* amp = placed("AmpliW");
    // Set on the widget and not through the grid. placed() had left the amplifier 1500 twips wide;
    // with picture size 3 it must be 160 pixels, 160 * 15 = 2400 twips.
    amp->setMember(QStringLiteral("TipoIMM"), 3);
    EXPECT_EQ(get(amp, "Width").toInt(), 160 * 15);
}
