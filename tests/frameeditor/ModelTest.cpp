// The editor model's set-ups and the handlers that selections fire.
#include "app/Texts.h"
#include "tests/frameeditor/EditorTestEnv.h"

using Tab = FrameEditorModel::Tab;

namespace {

// Collects the codes in list order, so that a test can ask whether a code is absent without
// relying on the entry texts.
QList<qint32> codes(const ComboBox& list)
{
    QList<qint32> c;
    for (const ListEntry& e : list.items)
        c << e.code;
    return c;
}

} // namespace

// Form_Load's flag decides whether the scenario plus tab exists. With false the list has eight
// tabs, selectTab refuses the absent one, and the tabs behind it move up, so positions in the list
// are no stable identifiers.
TEST_F(EditorTest, LoadingSetsUpTheFirstTabAndTheFixedLists)
{
    EXPECT_EQ(m->currentTab(), Tab::Illuminazione);
    EXPECT_EQ(m->tabs.size(), 9);
    EXPECT_EQ(m->optTipoPuls.selected, 0);
    EXPECT_EQ(m->cmbInterf.items.size(), 15);
    EXPECT_EQ(m->cmbInterf.items.first().text, "Interface 01");
    EXPECT_EQ(m->cmbMin.items.size(), 5);
    EXPECT_EQ(m->cmbSec.items.size(), 60);
    EXPECT_EQ(m->cmbSec.items[7].text, "07");
    // Private riser: no interface.
    EXPECT_EQ(m->cmbLev.code(), 3);
    EXPECT_FALSE(m->cmbInterf.enabled);
    EXPECT_EQ(m->cmbInterf.listIndex, -1);
    // The single command with the point destination.
    EXPECT_EQ(m->cmbCmdDWN.code(), 1);
    EXPECT_EQ(m->cmbDest.code(), 3);
    EXPECT_EQ(m->cmbDestPar.items.size(), 175);
    // Point codes start at 1, so entry 15 holds code 16, which is 1*16+0 and reads as 1-0.
    EXPECT_EQ(m->cmbDestPar.items[15].text, "Light point 1-0");
    EXPECT_FALSE(m->command1Visible);

    reload(false);
    EXPECT_EQ(m->tabs.size(), 8);
    EXPECT_FALSE(m->hasTab(Tab::ScenariPlus));
    EXPECT_FALSE(m->selectTab(Tab::ScenariPlus));
    EXPECT_EQ(m->tabs[3], Tab::Videocontrollo);
}

// A set-up runs only when the tab really changes. Selecting the tab already shown still returns
// true, but must leave the type and the chosen command alone; coming back from another tab starts
// again at type 0 with a rebuilt command list.
TEST_F(EditorTest, TabChangesStartWithTypeZeroAndReselectingChangesNothing)
{
    open(Tab::Illuminazione, 2);
    pick(m->cmbCmdDWN, 7);
    ASSERT_TRUE(m->selectTab(Tab::Illuminazione)); // the tab shown: no set-up
    EXPECT_EQ(m->optTipoPuls.selected, 2);
    EXPECT_EQ(m->cmbCmdDWN.code(), 7);

    open(Tab::Automazione, 1);
    ASSERT_TRUE(m->selectTab(Tab::Illuminazione));
    EXPECT_EQ(m->optTipoPuls.selected, 0);
    EXPECT_EQ(m->cmbCmdDWN.items.size(), 13);

    // The video door entry types change nothing on screen.
    open(Tab::Videocontrollo, 0);
    pick(m->cmbDest, 4010);
    // The type change is accepted, yet the chosen address must survive it, unlike in tabs whose
    // types rebuild their lists.
    ASSERT_TRUE(m->setTipoPuls(2));
    EXPECT_EQ(m->cmbDest.code(), 4010);
    // Loads and thermoregulation offer the single type alone.
    open(Tab::Carichi);
    // setTipoPuls refuses a type whose option is hidden, so callers have to look at its result.
    EXPECT_FALSE(m->setTipoPuls(1));
    EXPECT_FALSE(m->optTipoPuls.options[1].visible);
}

TEST_F(EditorTest, LightingTypesRebuildTheirCatalogues)
{
    // One row for each lighting type. The selected code is listed apart from the first because
    // they can differ: type 4 lists 18 first but starts on 17. Type 0 has 13 entries, the 11 of
    // type 1 plus 9999 and 9998.
    const struct
    {
        int type;
        int count;
        qint32 first;
        qint32 selected;
        int frameHeight;
        bool upFrame, slider, speed;
    } types[] = {{0, 13, 1, 1, 1200, false, false, false},
                 {1, 11, 1, 1, 1200, true, false, false},
                 {2, 9, 2, 2, 1600, false, true, false},
                 {3, 100, 101, 101, 1600, false, true, true},
                 {4, 9, 18, 17, 1000, false, false, false}};
    for (const auto& t : types) {
        open(Tab::Illuminazione, t.type);
        SCOPED_TRACE(t.type);
        EXPECT_EQ(m->cmbCmdDWN.items.size(), t.count);
        EXPECT_EQ(m->cmbCmdDWN.items.first().code, t.first);
        EXPECT_EQ(m->cmbCmdDWN.code(), t.selected);
        EXPECT_EQ(m->fraCmdDwn.rect.height, t.frameHeight);
        EXPECT_EQ(m->fraCmdUp.visible, t.upFrame);
        EXPECT_EQ(m->fraSlider.visible, t.slider);
        EXPECT_EQ(m->pctVelocita.visible, t.speed);
        EXPECT_EQ(m->cmbDest.code(), 3);
        EXPECT_EQ(m->cmbLev.code(), 3);
    }
    open(Tab::Illuminazione, 1);
    // The two special codes belong to the single command alone, so neither list of the double
    // command may offer them.
    EXPECT_FALSE(codes(m->cmbCmdDWN).contains(9999));
    EXPECT_FALSE(codes(m->cmbCmdUP).contains(9998));
    EXPECT_EQ(m->cmbCmdUP.code(), 0);
    EXPECT_EQ(m->fraCmdUp.rect.bottom(), m->fraTipoPuls.rect.bottom());
    open(Tab::Illuminazione, 3);
    // Entries count from zero and codes from 101, so entry 49 is code 150, level 50.
    EXPECT_EQ(m->cmbCmdDWN.items[49].text, "On at level 50");
    EXPECT_EQ(m->optVel.selected, 1);
    // With speed option 1 selected, the ramp's minute list is locked.
    EXPECT_FALSE(m->cmbMin.enabled);
    // The cyclic box of the single type lies below its frame's height.
    open(Tab::Illuminazione, 0);
    // The visible flag alone does not tell whether a control can be seen: one that lies outside
    // its frame's height is cut off. inView combines the flag with the position, and here the two
    // answers differ.
    EXPECT_TRUE(m->chkCycle.visible);
    EXPECT_FALSE(FrameEditorModel::inView(m->fraCmdDwn, m->chkCycle.visible, m->chkCycle.top,
                                          m->chkCycle.height));
    EXPECT_TRUE(FrameEditorModel::inView(m->fraCmdDwn, m->chkRegDWN.visible, m->chkRegDWN.top,
                                         m->chkRegDWN.height));
}

// Ticking regulation forces the cyclic box on and locks it. Unticking only unlocks it, so the
// cyclic tick stays until it is cleared on its own.
TEST_F(EditorTest, RegulationImpliesTheCyclicBox)
{
    open(Tab::Illuminazione, 2);
    m->setCheck(m->chkRegDWN, 1);
    EXPECT_EQ(m->chkCycle.value, 1);
    EXPECT_FALSE(m->chkCycle.enabled);
    m->setCheck(m->chkRegDWN, 0);
    EXPECT_EQ(m->chkCycle.value, 1); // unlocked, still ticked
    EXPECT_TRUE(m->chkCycle.enabled);
}

TEST_F(EditorTest, CommandChoiceEnablesRegulationAndTheTimePanel)
{
    open(Tab::Illuminazione, 0);
    m->setCheck(m->chkRegDWN, 1);
    // The tick set just before must be cleared as well as locked; otherwise a regulation the
    // command does not offer would stay set behind a greyed box.
    pick(m->cmbCmdDWN, 9998); // ON/OFF PUL: no regulation
    EXPECT_EQ(m->chkRegDWN.value, 0);
    EXPECT_FALSE(m->chkRegDWN.enabled);
    pick(m->cmbCmdDWN, 9999);
    EXPECT_TRUE(m->chkRegDWN.enabled);

    open(Tab::Illuminazione, 4);
    EXPECT_FALSE(m->pctTempo.visible);
    // Code 999 is the command that takes its period from the boxes, so the time panel follows it
    // in both directions.
    pick(m->cmbCmdDWN, 999);
    EXPECT_TRUE(m->pctTempo.visible);
    pick(m->cmbCmdDWN, 11);
    EXPECT_FALSE(m->pctTempo.visible);

    // Sound: the volume list only for "Set volume"; "Cycle source" greys the sources.
    open(Tab::Diffusione, 0);
    EXPECT_FALSE(m->cmbCmdDWNPar.enabled);
    pick(m->cmbCmdDWN, 1001);
    EXPECT_TRUE(m->cmbCmdDWNPar.enabled);
    open(Tab::Diffusione, 1);
    EXPECT_TRUE(m->cmbDest.enabled);
    pick(m->cmbCmdDWN, 23);
    EXPECT_FALSE(m->cmbDest.enabled);
}

TEST_F(EditorTest, DestinationKindsFillTheParameterList)
{
    const struct
    {
        // Count 0 marks a kind without a parameter; its list stays visible but empty and disabled.
        // The -1 in such a row is a filler, skipped by the check on the count below.
        Tab tab;
        int type;
        qint32 kind;
        int count;
        bool enabled;
        qint32 firstCode;
    } cases[] = {
        {Tab::Illuminazione, 0, 0, 0, false, -1}, {Tab::Illuminazione, 0, 1, 11, true, 0},
        {Tab::Illuminazione, 0, 2, 255, true, 1}, {Tab::Illuminazione, 0, 3, 175, true, 1},
        {Tab::ScenariPlus, 0, 3, 255, true, 1},   {Tab::ScenariPlus, 0, 0, 0, false, -1},
        {Tab::Diffusione, 0, 1, 10, true, 0},     {Tab::Diffusione, 0, 3, 90, true, 1},
    };
    for (const auto& c : cases) {
        open(c.tab, c.type);
        SCOPED_TRACE(FrameEditorModel::keyOf(c.tab) + QString::number(c.kind));
        pick(m->cmbDest, c.kind);
        EXPECT_TRUE(m->cmbDestPar.visible);
        EXPECT_EQ(m->cmbDestPar.items.size(), c.count);
        EXPECT_EQ(m->cmbDestPar.enabled, c.enabled);
        if (c.count) {
            EXPECT_EQ(m->cmbDestPar.code(), c.firstCode);
        }
    }
    open(Tab::Illuminazione, 0);
    pick(m->cmbDest, 1);
    // Room codes are not consecutive: entries 0 to 9 hold codes 0 to 9, but room 10 has code 100.
    // Code that used the position as the room code would go wrong at this entry.
    EXPECT_EQ(m->cmbDestPar.items[10].code, 100);
    EXPECT_EQ(m->cmbDestPar.items[10].text, "Room 10");
    open(Tab::Diffusione, 0);
    pick(m->cmbDest, 3);
    // Loudspeaker codes skip each multiple of ten, which leaves 90 of the numbers 1 to 99. Entry 8
    // is still 09, but from there on position and code drift apart.
    EXPECT_EQ(m->cmbDestPar.items[8].text, "Loudspeaker 09");
    EXPECT_FALSE(codes(m->cmbDestPar).contains(10));
    // With the CEN plus types a kind change does nothing.
    open(Tab::ScenariPlus, 1);
    const int before = int(m->cmbDestPar.items.size());
    // Calls the handler directly, since the point is that it returns without refilling the list
    // for this type.
    m->cmbDest_Click();
    EXPECT_EQ(m->cmbDestPar.items.size(), before);
    // The slider cannot follow a group.
    open(Tab::Illuminazione, 2);
    // Choosing a group both clears and locks the follow box; going back to a point unlocks it.
    m->setCheck(m->chkSegui, 1);
    pick(m->cmbDest, 2);
    EXPECT_EQ(m->chkSegui.value, 0);
    EXPECT_FALSE(m->chkSegui.enabled);
    pick(m->cmbDest, 3);
    EXPECT_TRUE(m->chkSegui.enabled);
}

// The first interface is selected only when the riser changes to the local bus. Picking the same
// level again must keep interface 9, and returning to the private riser clears the selection to -1
// instead of leaving a stale interface behind.
TEST_F(EditorTest, LocalBusSelectsTheFirstInterfaceOnce)
{
    pick(m->cmbLev, 4);
    EXPECT_TRUE(m->cmbInterf.enabled);
    EXPECT_EQ(m->cmbInterf.code(), 1);
    pick(m->cmbInterf, 9);
    pick(m->cmbLev, 4);
    EXPECT_EQ(m->cmbInterf.code(), 9);
    pick(m->cmbLev, 3);
    EXPECT_FALSE(m->cmbInterf.enabled);
    EXPECT_EQ(m->cmbInterf.listIndex, -1);
}

// A code that is not in the list yields -1 and runs no change, so the return value is the one sign
// that nothing was selected. An empty list behaves the same way.
TEST_F(EditorTest, SelectByCodeLeavesTheSelectionWhenNoEntryHasTheCode)
{
    pick(m->cmbCmdDWN, 5);
    EXPECT_EQ(m->SelectComboByItemData(m->cmbCmdDWN, 4711), -1);
    EXPECT_EQ(m->cmbCmdDWN.code(), 5);
    ComboBox empty;
    EXPECT_EQ(m->SelectComboByItemData(empty, 0), -1);
    // Re-selecting the entry shown runs its handler again.
    open(Tab::Illuminazione, 0);
    pick(m->cmbDest, 2);
    pick(m->cmbDestPar, 40);
    // The kind is the same as before, but its handler refills the parameter list, which puts it
    // back from group 40 to the first group. Hence a kind has to be picked before its parameter.
    pick(m->cmbDest, 2);
    EXPECT_EQ(m->cmbDestPar.code(), 1);
}

// Each box has its own upper limit, and both sides of it are tried. A value above it becomes "0"
// and does not fall back to the earlier one: 2048 gives "0" although 2047 was accepted just
// before. An empty text is kept as typed.
TEST_F(EditorTest, NumericBoxesKeepOnlyValuesInRange)
{
    const struct
    {
        NumBox FrameEditorModel::*box;
        const char* typed;
        const char* kept;
    } cases[] = {{&FrameEditorModel::lblOra, "300", "0"},
                 {&FrameEditorModel::lblOra, "255", "255"},
                 {&FrameEditorModel::lblDelayinActionDWNMin, "6", "0"},
                 {&FrameEditorModel::lblDelayinActionDWNMin, "5", "5"},
                 {&FrameEditorModel::lblSec, "60", "0"},
                 {&FrameEditorModel::lblDest, "2047", "2047"},
                 {&FrameEditorModel::lblDest, "2048", "0"},
                 {&FrameEditorModel::lblMin, "", ""}};
    for (const auto& c : cases) {
        m->setBoxText((*m).*c.box, QLatin1String(c.typed));
        EXPECT_EQ(((*m).*c.box).text, QLatin1String(c.kept)) << c.typed;
    }
    // The builder writes each box back as its plain value.
    open(Tab::Illuminazione, 4);
    // Command 11 hides the time panel, yet the build still normalises the boxes, and an empty box
    // becomes "0".
    pick(m->cmbCmdDWN, 11);
    m->setBoxText(m->lblOra, "007");
    build();
    EXPECT_EQ(m->lblOra.text, "7");
    EXPECT_EQ(m->lblMin.text, "0");
}

// Switching types and back shows what a set-up resets and what it leaves. List selections return
// to their defaults, while device ticks and delay texts carry over, so a caller that needs them
// cleared must do it itself.
TEST_F(EditorTest, EverySetUpRestoresItsDefaults)
{
    open(Tab::ScenariPlus, 0);
    m->setCheck(m->chkTypeDevice[1], 1);
    m->setBoxText(m->lblDelayinActionDWNSec, "30");
    // Neither 40 nor kind 3 is a default, so their later return to 0 proves that the set-up ran.
    pick(m->cmbCmdDWN, 40);
    pick(m->cmbDest, 3);
    ASSERT_TRUE(m->setTipoPuls(1));
    EXPECT_TRUE(m->pctDest.visible);
    EXPECT_EQ(m->cmbCmdDWN.items.size(), 32);
    ASSERT_TRUE(m->setTipoPuls(0));
    EXPECT_EQ(m->cmbCmdDWN.code(), 0);
    EXPECT_EQ(m->cmbCmdDWNPar.code(), 1);
    EXPECT_EQ(m->cmbDest.code(), 0);
    EXPECT_EQ(m->chkTypeDevice[1].value, 1); // kept
    EXPECT_EQ(m->lblDelayinActionDWNSec.text, "30");
    // The design places of the scenario plus frames.
    EXPECT_EQ(m->fraDeviceType.rect.left, 3435);
    EXPECT_EQ(m->fraDeviceType.rect.top, 955);
    EXPECT_EQ(m->cmbCmdDWNPar.top, 2110);
    EXPECT_EQ(m->fraDelayInActionDWN.rect.left, 3540);
    EXPECT_EQ(m->fraDelayInActionDWN.rect.top, 2645);
    EXPECT_EQ(m->fraCmdDwn.rect.height, 3650);

    open(Tab::Scenari, 3);
    // The double CEN type changes the frame's caption and type 0 has to set it back, as the frame
    // object is shared by the types.
    EXPECT_EQ(m->fraDest.captionId, 1929);
    ASSERT_TRUE(m->setTipoPuls(0));
    EXPECT_EQ(m->fraDest.captionId, 1378);
    EXPECT_TRUE(m->fraDelayInActionDWN.visible);
    EXPECT_FALSE(m->fraDelayInActionUP.visible);

    open(Tab::Custom);
    EXPECT_TRUE(m->fraOPENCustom.visible);
    EXPECT_FALSE(m->fraDest.visible);
    EXPECT_FALSE(m->fraCmdDwn.visible);
}

// Samples entries where position, code and printed number could be confused. Push buttons,
// addresses and zones print their position, while regulation steps and loads start from 1: entry 6
// has code 7, and entry 7 reads "Load 08".
TEST_F(EditorTest, CatalogueTexts)
{
    open(Tab::Diffusione, 0);
    const char* soundTypes[] = {"Amplifier control Single command", "Source control Single command",
                                "Amplifier control Double command",
                                "Source control Double command"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(GetResString(m->optTipoPuls.options[i].captionId).toStdString(), soundTypes[i]);
    ASSERT_EQ(m->cmbCmdDWNPar.items.size(), 32);
    // A percentage is appended to some levels only, so plain levels such as 16 and 18 are checked
    // next to 19 with its 60%.
    EXPECT_EQ(m->cmbCmdDWNPar.items[0].text, "Level 0 (0%)");
    EXPECT_EQ(m->cmbCmdDWNPar.items[16].text, "Level 16");
    EXPECT_EQ(m->cmbCmdDWNPar.items[18].text, "Level 18");
    EXPECT_EQ(m->cmbCmdDWNPar.items[19].text, "Level 19 (60%)");
    EXPECT_EQ(m->cmbCmdDWNPar.items[31].text, "Level 31 (100%)");
    open(Tab::ScenariPlus, 0);
    EXPECT_EQ(m->cmbCmdDWNPar.items[6].text, "Regulation step 8%");
    EXPECT_EQ(m->cmbCmdDWNPar.items[6].code, 7);
    EXPECT_EQ(m->cmbCmdDWN.items[100].text, "Level 100");
    open(Tab::Scenari, 2);
    EXPECT_EQ(m->cmbCmdDWN.items[5].text, "Push button number 5");
    open(Tab::Videocontrollo);
    EXPECT_EQ(m->cmbDest.items[95].text, "Address 95");
    EXPECT_EQ(m->cmbLev.code(), 0);
    open(Tab::Termoregolazione);
    EXPECT_EQ(m->cmbDest.items[5].text, "Zone 05");
    open(Tab::Carichi);
    EXPECT_EQ(m->cmbDest.items[7].text, "Load 08");
}
