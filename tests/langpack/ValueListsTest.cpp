/*
 * The lists of choices, the layer table, the sheet names, the recent-files menu and the shortening
 * of paths are checked against fixed expectations. The lists, layers and page names live in
 * gl().valueLists, where the loading functions put them and the tests read them back. A test that
 * expects English texts loads the pack first and then calls the function that fills the lists. The
 * recent files come from the ini file instead, so their test writes keys there and loads the menu
 * again.
 */
#include "app/AppState.h"
#include "app/RecentFilesMenu.h"
#include "app/ValueLists.h"
#include "platform/IniFile.h"
#include "tests/common/TestEnv.h"

class ValueListsTest : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
    }
};

TEST_F(ValueListsTest, ListsHoldTheEnglishTextsAtTheirPositions)
{
    loadEnglishPack();
    // Fills the lists with texts from the loaded pack, so it has to come after loadEnglishPack.
    LoadresStringsGen();
    const ValueLists& v = gl().valueLists;
    // first and last are the bounds of the list, and position is the place whose text is compared.
    // A place can be inside the bounds and still empty, as 7 is in glActModeList, and a list need
    // not start at 0: glPictureSizeList runs from 1 to 4, so asking for 0 gives an empty text.
    struct Case { const char* name; const ValueList& list; int first, last, position; const char* text; } cases[] = {
        {"yes/no", v.glYesNoList, 0, 1, 1, "Yes"},
        {"align", v.glAlignList, 0, 2, 2, "To the centre"},
        {"picture choice", v.glPictureChoiceList, 0, 1, 1, "(bitmap)"},
        {"picture size", v.glPictureSizeList, 1, 4, 4, "Customized"},
        {"picture size 0", v.glPictureSizeList, 1, 4, 0, ""},
        {"area 9", v.glAreaList9, 0, 9, 9, "9"},
        {"digits", v.glDigitList, 0, 9, 0, "None"},
        {"area 10", v.glAreaList10, 0, 10, 10, "10"},
        {"ambient", v.glAmbientList, 0, 10, 10, "10"},
        {"point 11", v.glPointList15, 0, 15, 11, "11"},
        {"point 12", v.glLightPointList, 0, 15, 12, "12"},
        {"PL 15", v.glPLValueList, 0, 15, 15, "15"},
        {"act mode 15", v.glActModeList, 0, 15, 15, "PUL"},
        {"act mode 7", v.glActModeList, 0, 15, 7, ""},
        {"M 0", v.glMValueList, 0, 15, 0, "None"},
        {"G 0", v.glGValueList, 0, 255, 0, "None"},
        {"G 255", v.glGValueList, 0, 255, 255, "255"},
        {"cmd area 11", v.glCmdAreaList, 0, 15, 11, ""},
        {"cmd area 12", v.glCmdAreaList, 0, 15, 12, "GEN"},
        {"cmd area 15", v.glCmdAreaList, 0, 15, 15, "AUX"},
        {"cmd mode 8", v.glCmdModeList, 0, 15, 8, "8"},
        {"cmd mode 9", v.glCmdModeList, 0, 15, 9, "9 - O/I"},
        {"cmd mode 13", v.glCmdModeList, 0, 15, 13, "UPDOWN_M"},
        {"cmd aux 9", v.glCmdAuxList, 0, 9, 9, "9"},
        {"cmd spe 4", v.glCmdSpeList, 0, 4, 4, "4"},
        {"att mode 2", v.glAttModeList, 0, 2, 2, "Dimmer 100"},
        {"refresh 8", v.glRefreshList, 0, 8, 8, "60 minutes"},
        {"refresh period 0", v.glRefreshPeriodList, 0, 8, 0, "Never"},
        {"refresh value 4", v.glRefreshValueList, 0, 8, 4, "5 minutes"},
        {"delay 7", v.glDelayList, 0, 7, 7, "10 sec"},
        {"camera interval 0", v.glCameraIntervalList, 0, 7, 0, "100 ms"},
        {"appearance -1", v.glAppearanceList, -1, 7, -1, "Texture"},
        {"appearance 0", v.glAppearanceList, -1, 7, 0, "3D"},
        {"appearance 5", v.glAppearanceList, -1, 7, 5, ""},
        {"appearance 7", v.glAppearanceList, -1, 7, 7, "Office 2003 (blurred)"},
        {"caption effect 3", v.glCaptionEffectList, 0, 3, 3, "Flush mounted"},
        {"caption align 4", v.glCaptionAlignList, 0, 8, 4, "Centre to the centre"},
        {"position 8", v.glPositionList, 0, 8, 8, "Low to right"},
        {"slider", v.glSliderPosList, 0, 1, 1, "Below push button"},
        {"SLA 0", v.glSlaList, 0, 1, 0, "none "},
        {"probe mode 1", v.glProbeModeList, 0, 1, 1, "SLA"},
        {"zone 0", v.glZoneList8, 0, 8, 0, "none"},
        {"probe slave 8", v.glProbeSlaveList, 0, 8, 8, "8"},
        {"source 1", v.glSourceList, 1, 9, 1, "Source 1"},
        {"source 9", v.glSourceList, 1, 9, 9, "Source 9"},
        {"source kind 1", v.glSourceKindList, 1, 2, 1, "Radio"},
        {"source input 2", v.glSourceInputList, 1, 2, 2, "AUX input"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.list.first(), c.first) << c.name;
        EXPECT_EQ(c.list.last(), c.last) << c.name;
        EXPECT_EQ(c.list.at(c.position), c.text) << c.name;
    }
    // A choice offers the positions that hold a text, valued by position.
    const QList<QPair<QString, int>> styles = v.glAppearanceList.entries();
    // The bounds -1 to 7 span nine positions, but two of them, 5 among them, hold no text. The
    // value beside a text is its position and not its index in the result, so the last of the
    // seven entries carries 7.
    ASSERT_EQ(styles.size(), 7);
    EXPECT_EQ(styles.first(), qMakePair(QString("Texture"), -1));
    EXPECT_EQ(styles.last(), qMakePair(QString("Office 2003 (blurred)"), 7));
    // Sixteen positions from 0 to 15, two of them empty; 11 is one.
    EXPECT_EQ(v.glCmdAreaList.entries().size(), 14);
    // Positions past either end give an empty text, so a caller may pass a stored value without
    // checking its range first.
    EXPECT_EQ(v.glYesNoList.at(2), "");
    EXPECT_EQ(v.glYesNoList.at(-1), "");
}

TEST_F(ValueListsTest, LayerTableHasSevenHiddenLayers)
{
    loadEnglishPack();
    LoadresStringsGen();
    const auto& t = gl().valueLists.glLayerTable;
    // The keys keep these words although the English pack is loaded; the labels and descriptions
    // are what follows the language.
    const char* keys[] = {"Comune", "Automazione", "Antifurto", "Videocontrollo", "Carichi", "Termoregolazione",
                          "DiffusioneSonora"};
    const char* labels[] = {"Common", "Automation", "Burglar alarm", "CCTV", "Load Contr.", "Temp. regulation",
                            "Sound system"};
    const char* descriptions[] = {"Objects not belonging to a system", "Lights-rolling shutter automation",
                                  "Burglar alarm", "Remote CCTV", "Load Control", "ZBL temper. regulation",
                                  "Sound system"};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(t[i].Key, keys[i]);
        EXPECT_EQ(t[i].Label, labels[i]);
        EXPECT_EQ(t[i].Description, descriptions[i]);
        EXPECT_FALSE(t[i].Visible);
    }
}

TEST_F(ValueListsTest, PageNamesBySheetSlot)
{
    loadEnglishPack();
    // Each pair is a sheet name and its slot as text. The highest usable slot is 5, so the result
    // has six places: slots 3 and 4 stay empty, and place 0 holds "none" whatever names claim slot
    // 0. A slot that is no number, or is far too large, is skipped and does not stretch the list.
    LoadPageNames({{"root", "0"}, {"Ground floor", "2"}, {"Garden", "1"}, {"Attic", "5"},
                   {"Zero", "0"}, {"Junk", "abc"}, {"Huge", "99999999"}});
    EXPECT_EQ(gl().valueLists.glPageNames, (QStringList{"none", "Garden", "Ground floor", "", "", "Attic"}));
    // Loading replaces the earlier names instead of adding to them; the entry for no page remains.
    LoadPageNames({});
    EXPECT_EQ(gl().valueLists.glPageNames, QStringList{"none"});
}

TEST_F(ValueListsTest, RecentFilesMenuEntries)
{
    IniFile ini(gl().glIniFile);
    // Nothing has been written to the ini file yet, so neither the entries nor the separator may
    // show.
    RecentFilesMenu m = LoadMenuFileCfg();
    EXPECT_FALSE(m.separatorVisible);
    for (const RecentFileEntry& e : m.entries)
        EXPECT_FALSE(e.visible);

    ini.writeString("FileCfg", "File1", "/home/me/house.cvp");
    // File2 is left out on purpose: the third entry must keep its number and its place and not
    // move up into the gap. The ampersand tests the caption, where Qt takes a single & as the mark
    // of a shortcut key, so a literal one has to be doubled.
    ini.writeString("FileCfg", "File3", "/home/me/R&D.cvp");
    m = LoadMenuFileCfg();
    EXPECT_TRUE(m.separatorVisible);
    struct Case { int number; bool visible; const char* caption; } cases[] = {
        {1, true, "&1 /home/me/house.cvp"},
        {2, false, ""},
        {3, true, "&3 /home/me/R&&D.cvp"},
        {4, false, ""},
    };
    for (const Case& c : cases) {
        // The entries count from 0 while the numbers shown count from 1, so number 3 is at index
        // 2.
        const RecentFileEntry& e = m.entries[size_t(c.number - 1)];
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.visible, c.visible) << c.number;
        EXPECT_EQ(e.caption, c.caption) << c.number;
    }
    // This array is indexed by the file number itself, and it holds the path as written, without
    // the doubled ampersand of the caption.
    EXPECT_EQ(gl().glRecentFiles[3], "/home/me/R&D.cvp");
}

TEST_F(ValueListsTest, LongPathsAreShortenedInTheMiddle)
{
    // Folders are dropped from the middle, and as many as fit stay before the file name. In the
    // second case the result has 34 characters; keeping "/customers" as well would make 44, over
    // the limit of 40. In the third the file name alone has 36 characters, so it loses its front:
    // three dots and its last 27 characters make exactly 30.
    struct Case { const char* path; int max; const char* shown; } cases[] = {
        {"/home/me/house.cvp", 60, "/home/me/house.cvp"},
        {"/home/me/projects/2026/customers/north/building/house.cvp", 40, "/home/.../north/building/house.cvp"},
        {"/home/me/projects/averyveryveryverylongprojectname.cvp", 30, "...veryverylongprojectname.cvp"},
        {"relative/folder/one/two/three/file.cvp", 30, "relative/.../three/file.cvp"},
    };
    for (const Case& c : cases) {
        const QString s = compactPath(c.path, c.max);
        EXPECT_EQ(s, c.shown) << c.path;
        // The limit counts the dots too.
        EXPECT_LE(s.size(), c.max) << c.path;
    }
}
