// The set-up of each tab of the frame command editor: captions, the frames in
// view with their places, and the lists with their default entries. Each
// run empties and refills the lists, so a set-up always starts its tab from
// the defaults.
#include "frameeditor/model/EditorModel.h"

#include "frameeditor/model/FrameText.h"

using Tab = FrameEditorModel::Tab;

namespace {

// Puts the lower frame's bottom edge on the type frame's. It reads lower's height, so callers set
// that first: with the type frame at top 100 and height 3000, a frame 1200 high lands at 1900.
void bottomAlign(Frame& lower, const Frame& typeFrame)
{
    lower.rect.top = typeFrame.rect.top + typeFrame.rect.height - lower.rect.height;
}

void hideChecks(CheckBox& a, CheckBox& b, CheckBox& c)
{
    a.visible = false;
    b.visible = false;
    c.visible = false;
}

// The panels that only some types show: speed, period, delays, device
// types, the numeric destination and the free text.
void hidePanels(FrameEditorModel& m)
{
    // fraSlider is not in this list; the set-ups that call this set its visibility themselves.
    for (Frame* f : {&m.pctVelocita, &m.pctTempo, &m.fraDelayInActionDWN, &m.fraDelayInActionUP,
                     &m.fraDeviceType, &m.pctDest, &m.fraOPENCustom})
        f->visible = false;
}

} // namespace

void FrameEditorModel::resetChecks()
{
    hideChecks(chkRegDWN, chkRegUP, chkCycle);
    // Hiding a box does not untick it, and tickedAndEnabled looks at the value and the enabled
    // flag, not at visibility. A box left ticked while hidden would still count as ticked for the
    // builder.
    setCheck(chkRegDWN, 0);
    setCheck(chkRegUP, 0);
    setCheck(chkCycle, 0);
}

void FrameEditorModel::setUpTab(Tab tab)
{
    // The controls that a handler locks follow the rules of the tab shown:
    // each set-up starts them enabled, as the form holds them, and the
    // set-up with the handlers it raises locks what its own rules lock. A
    // lock left by another tab ("Cycle source" locking the destination,
    // regulation locking the cyclic box) does not carry over.
    for (ComboBox* list : {&cmbDest, &cmbDestPar, &cmbCmdDWNPar})
        list->enabled = true;
    // The destination kind list is shown on every tab but the CEN plus
    // types, whose number box takes its place.
    cmbDest.visible = true;
    for (CheckBox* box : {&chkRegDWN, &chkRegUP, &chkCycle, &chkSegui})
        box->enabled = true;
    // There is no default branch: a tab added to the enum without a case here would run no set-up
    // and keep the lists of the tab shown before.
    switch (tab) {
    case Tab::Illuminazione:
        SetTabIlluminazione();
        break;
    case Tab::Automazione:
        SetTabAutomazione();
        break;
    case Tab::Scenari:
        SetTabScenari();
        break;
    case Tab::ScenariPlus:
        SetTabScenariPlus();
        break;
    case Tab::Videocontrollo:
        SetTabVideocontrollo();
        break;
    case Tab::Carichi:
        SetTabCarichi();
        break;
    case Tab::Termoregolazione:
        SetTabTermoregolazione();
        break;
    case Tab::Diffusione:
        SetTabDiffusione();
        break;
    case Tab::Custom:
        SetTabCustom();
        break;
    }
}

// -- lighting -------------------------------------------------------------------

void FrameEditorModel::SetTabIlluminazione()
{
    fraDelayInActionDWN.visible = false;
    fraDelayInActionUP.visible = false;
    fraDeviceType.visible = false;
    fraTipoPuls.captionId = 1372;
    // The position of a caption in this list is the type number tested below, so captions and
    // cases must stay in the same order.
    setOptions({1373, 1374, 1375, 1647, 1376});
    fillLev();
    cmbLev.visible = true;
    cmbInterf.visible = true;
    fraOPENCustom.visible = false;
    pctDest.visible = false;
    // Set early because the tops of pctVelocita and pctTempo are worked out from this one further
    // down.
    fraCmdDwn.rect.top = fraTipoPuls.rect.top;
    // All three boxes are hidden, then chkRegUP and chkCycle are shown again at once. chkRegDWN
    // waits for the branches of types 0 to 3, which show it; the branch of type 4 does not.
    hideChecks(chkRegDWN, chkRegUP, chkCycle);
    chkRegDWN.enabled = true;
    chkRegUP.visible = true;
    chkCycle.visible = true;
    setCheck(chkRegDWN, 0);
    setCheck(chkRegUP, 0);
    setCheck(chkCycle, 0);

    const int type = optTipoPuls.selected;
    // Without a selected type only the common part above has run, and the command lists keep what
    // they held.
    if (type < 0 || type > 4)
        return;
    fraCmdDwn.visible = true;
    fraDest.visible = true;
    fraCmdDwn.captionId = type == 1 ? 1377 : 1379;

    // The two special entries come third and fourth, so they shift what follows: code 2 sits at
    // index 4 with them and at index 2 without. Indexes 0 and 1, the ones selected below, hold
    // codes 1 and 0 either way.
    auto single = [this](ComboBox& list, bool specials) {
        list.items.clear();
        // Written directly and not through selectIndex, so the list's handler does not run on an
        // empty list. It runs once the entries are in and a default is selected.
        list.listIndex = -1;
        addEntryId(list, 1380, 1);
        addEntryId(list, 1381, 0);
        if (specials) {
            addEntryId(list, 1382, 9999);
            addEntryId(list, 1887, 9998);
        }
        // Nine captions, 1383 to 1391, paired in step with codes 2 to 10.
        for (int k = 0; k <= 8; ++k)
            addEntryId(list, 1383 + k, 2 + k);
    };

    switch (type) {
    case 0:
        single(cmbCmdDWN, true);
        // Selecting runs the list's handler, so the assignments after this line have the last word
        // on any control that both of them set.
        selectIndex(cmbCmdDWN, 0);
        pctVelocita.visible = false;
        pctTempo.visible = false;
        fraSlider.visible = false;
        cmbCmdDWN.visible = true;
        cmbCmdDWNPar.visible = false;
        // The height is more than layout: inView counts a child only when it lies inside the
        // frame, so a change here can bring a visible list or box into view or take it out.
        fraCmdDwn.rect.height = 1200;
        setCheck(chkRegDWN, 0);
        chkRegDWN.visible = true;
        fraCmdUp.visible = false;
        fillLightingDest();
        break;
    case 1:
        single(cmbCmdDWN, false);
        selectIndex(cmbCmdDWN, 0);
        fraCmdUp.captionId = 1396;
        single(cmbCmdUP, false);
        // The second list starts on its second entry, code 0, while the first starts on code 1, so
        // the pair begins with two different commands.
        selectIndex(cmbCmdUP, 1);
        cmbCmdDWN.visible = true;
        cmbCmdUP.visible = true;
        pctVelocita.visible = false;
        pctTempo.visible = false;
        fraSlider.visible = false;
        cmbCmdDWNPar.visible = false;
        cmbCmdUPPar.visible = false;
        fraCmdUp.rect.height = 1200;
        setCheck(chkRegUP, 0);
        chkRegUP.visible = true;
        fraCmdDwn.rect.height = 1200;
        setCheck(chkRegDWN, 0);
        chkRegDWN.visible = true;
        fraCmdUp.visible = true;
        bottomAlign(fraCmdUp, fraTipoPuls);
        fillLightingDest();
        break;
    case 2:
    case 3:
        cmbCmdDWN.items.clear();
        cmbCmdDWN.listIndex = -1;
        if (type == 2) {
            for (int k = 0; k <= 8; ++k)
                addEntryId(cmbCmdDWN, 1383 + k, 2 + k);
        } else {
            // The codes run 100 above the number shown: code 101 shows 1 and code 200 shows 100.
            for (int c = 101; c <= 200; ++c)
                addEntry(cmbCmdDWN,
                         text(1648).replace(QStringLiteral("%1"), QString::number(c - 100)), c);
        }
        selectIndex(cmbCmdDWN, 0);
        cmbCmdDWN.visible = true;
        cmbCmdDWNPar.visible = false;
        fraCmdDwn.rect.height = 1600;
        setCheck(chkRegDWN, 0);
        chkRegDWN.visible = true;
        chkCycle.visible = true;
        setCheck(chkCycle, 0);
        fraCmdUp.visible = false;
        if (type == 2) {
            pctVelocita.visible = false;
            pctTempo.visible = false;
        } else {
            // Running the handler by hand applies its settings even when option 1 was already the
            // selected one.
            setOption(optVel, 1);
            optVel_Click();
        }
        fraSlider.visible = true;
        fraSlider.rect.left = fraTipoPuls.rect.left;
        // The slider panel sits directly under the type frame.
        fraSlider.rect.top = fraTipoPuls.rect.top + fraTipoPuls.rect.height;
        fillLightingDest();
        if (type == 3) {
            pctVelocita.rect.left = fraCmdDwn.rect.left;
            // Uses the command frame's height set above: with its top at 120 and a height of 1600,
            // the speed panel starts at 1720.
            pctVelocita.rect.top = fraCmdDwn.rect.top + fraCmdDwn.rect.height;
            pctTempo.visible = false;
            pctVelocita.visible = true;
        }
        break;
    case 4:
        cmbCmdDWN.items.clear();
        cmbCmdDWN.listIndex = -1;
        addEntryId(cmbCmdDWN, 1397, 18);
        addEntryId(cmbCmdDWN, 1398, 17);
        for (int k = 0; k <= 5; ++k)
            addEntryId(cmbCmdDWN, 1399 + k, 11 + k);
        addEntryId(cmbCmdDWN, 1656, 999);
        // Index 1 is code 17, so the list does not open on its first entry.
        selectIndex(cmbCmdDWN, 1);
        fraSlider.visible = false;
        cmbCmdDWN.visible = true;
        cmbCmdDWNPar.visible = false;
        fraCmdDwn.rect.height = 1000;
        fraCmdUp.visible = false;
        pctVelocita.visible = false;
        // Only the place is set, from the height of 1000 given just above; this branch leaves the
        // panel's visibility as it finds it.
        pctTempo.rect.left = fraCmdDwn.rect.left;
        pctTempo.rect.top = fraCmdDwn.rect.top + fraCmdDwn.rect.height;
        fillLightingDest();
        break;
    }
}

// -- automation -----------------------------------------------------------------

void FrameEditorModel::SetTabAutomazione()
{
    fraTipoPuls.captionId = 1372;
    // Type 0 uses one command frame and type 1 uses two, as positions 0 and 1 do on the lighting
    // tab, but there are no further types here.
    setOptions({1373, 1374});
    hidePanels(*this);
    fraCmdDwn.rect.top = fraTipoPuls.rect.top;
    resetChecks();
    fillLev();
    cmbLev.visible = true;
    cmbInterf.visible = true;

    // Codes 9997 and 9996 stand between the plain ones, so index 2 is code 2. The defaults below
    // count on this order: index 0 gives code 1 to the first list and index 2 gives code 2 to the
    // second.
    auto commands = [this](ComboBox& list) {
        list.items.clear();
        list.listIndex = -1;
        addEntryId(list, 1413, 1);
        addEntryId(list, 1888, 9997);
        addEntryId(list, 1414, 2);
        addEntryId(list, 1889, 9996);
        addEntryId(list, 1415, 0);
    };
    const int type = optTipoPuls.selected;
    if (type != 0 && type != 1)
        return;
    fraCmdDwn.visible = true;
    fraDest.visible = true;
    fraCmdDwn.captionId = type == 0 ? 1379 : 1377;
    commands(cmbCmdDWN);
    selectIndex(cmbCmdDWN, 0);
    if (type == 0) {
        fraSlider.visible = false;
        cmbCmdDWN.visible = true;
        cmbCmdDWNPar.visible = false;
        fraCmdDwn.rect.height = 1000;
        fraCmdUp.visible = false;
    } else {
        fraCmdUp.captionId = 1396;
        fraCmdUp.visible = true;
        commands(cmbCmdUP);
        selectIndex(cmbCmdUP, 2);
        cmbCmdDWN.visible = true;
        cmbCmdUP.visible = true;
        fraSlider.visible = false;
        cmbCmdDWNPar.visible = false;
        cmbCmdUPPar.visible = false;
        fraCmdUp.rect.height = 1000;
        fraCmdUp.visible = true;
        bottomAlign(fraCmdUp, fraTipoPuls);
    }
    // The same helper fills the destinations for the lighting tab, so a change to it reaches both
    // tabs.
    fillLightingDest();
}

// -- scenarios and CEN ----------------------------------------------------------

void FrameEditorModel::SetTabScenari()
{
    fraTipoPuls.captionId = 1372;
    setOptions({1945, 1946, 1892, 1893});
    hidePanels(*this);
    fraCmdDwn.rect.top = fraTipoPuls.rect.top;
    fillLev();
    cmbLev.visible = true;
    cmbInterf.visible = true;
    resetChecks();
    // Written on each run because types 2 and 3 replace it below; otherwise going back to type 0
    // or 1 would keep their caption.
    fraDest.captionId = 1378;

    const int type = optTipoPuls.selected;
    if (type < 0 || type > 3)
        return;
    // The four types are two yes/no choices combined: types 2 and 3 take the long list with codes
    // 0 to 255, and types 1 and 3 use both command frames. Type 3 is therefore both.
    const bool cen = type >= 2;
    const bool twin = type == 1 || type == 3;
    auto fill = [this, cen](ComboBox& list) {
        list.items.clear();
        list.listIndex = -1;
        // The long list starts at code 0, so index and code agree. The short one starts at 1, so
        // index 0 holds code 1 and index 15 holds code 16.
        if (cen) {
            for (int i = 0; i <= 255; ++i)
                addEntry(list, text(1894).replace(QStringLiteral("%1"), QString::number(i)), i);
        } else {
            for (int i = 1; i <= 16; ++i)
                addEntry(list, text(1416) + QLatin1Char(' ') + QString::number(i), i);
        }
        selectIndex(list, 0);
    };
    if (cen)
        fraDest.captionId = 1929;
    fraCmdDwn.captionId = twin ? 1377 : 1379;
    fraCmdDwn.visible = true;
    fraDest.visible = true;
    cmbCmdDWN.visible = true;
    fraSlider.visible = false;
    cmbCmdDWNPar.visible = false;
    fill(cmbCmdDWN);
    if (twin) {
        fraCmdUp.visible = true;
        fraCmdUp.captionId = 1396;
        cmbCmdUP.visible = true;
        cmbCmdUPPar.visible = false;
        fill(cmbCmdUP);
    } else {
        fraCmdUp.visible = false;
    }

    if (!twin) {
        // A single command frame is stretched down to the bottom edge of the type frame.
        fraCmdDwn.rect.height = fraTipoPuls.rect.bottom() - fraCmdDwn.rect.top;
    } else if (type == 1) {
        // Room for the list, the delay panel and two gaps of 100, one above the panel and one
        // below. With a list at 360, 315 high, and a panel 900 high the frame is 1775 high; the
        // panel then runs from 775 to 1675 inside it.
        fraCmdDwn.rect.height =
            cmbCmdUP.top + cmbCmdUP.height + fraDelayInActionDWN.rect.height + 200;
        // Here the second frame follows directly under the first, so the first frame's height must
        // be final before this line.
        fraCmdUp.rect.top = fraCmdDwn.rect.top + fraCmdDwn.rect.height;
        fraCmdUp.rect.height = fraCmdDwn.rect.height;
    } else {
        fraCmdDwn.rect.height = 1000;
        fraCmdUp.rect.height = 1000;
        bottomAlign(fraCmdUp, fraTipoPuls);
    }
    // Centres the delay panel across the command frame and puts it 100 below the list. A list's
    // top counts from its frame, so the frame's top is added. A panel 3000 wide over a frame at
    // 100, 4000 wide, gets left 600. It reads the command frame's place, so it must run after the
    // layout above.
    auto placeDelay = [](Frame& delay, const Frame& command, const ComboBox& list) {
        delay.visible = true;
        delay.rect.left = command.rect.left + (command.rect.width - delay.rect.width) / 2;
        delay.rect.top = command.rect.top + list.top + list.height + 100;
    };
    // Types 0 and 1 have a delay for the first command; only type 1 has one for the second as
    // well.
    if (!cen)
        placeDelay(fraDelayInActionDWN, fraCmdDwn, cmbCmdDWN);
    if (type == 1)
        placeDelay(fraDelayInActionUP, fraCmdUp, cmbCmdUP);

    cmbDest.items.clear();
    cmbDest.listIndex = -1;
    // The only entry, code 3, so this tab offers no other destination kind.
    addEntryId(cmbDest, 1395, 3);
    selectIndex(cmbDest, 0);
}

// -- scenario plus and CEN plus -------------------------------------------------

void FrameEditorModel::SetTabScenariPlus()
{
    fraTipoPuls.captionId = 1372;
    setOptions({1896, 1897, 1898});
    hidePanels(*this);
    fraCmdDwn.rect.top = fraTipoPuls.rect.top;
    fillLev();
    cmbLev.visible = true;
    cmbInterf.visible = true;
    resetChecks();

    // The number box takes the place of the destination lists it lies over.
    auto numberBox = [this] {
        pctDest.visible = true;
        cmbDest.visible = false;
        cmbDestPar.visible = false;
        // Goes through setBoxText so that the box's range check runs on the new text.
        setBoxText(lblDest, QStringLiteral("0"));
    };
    auto pushButtons = [this](ComboBox& list) {
        list.items.clear();
        list.listIndex = -1;
        // The numbers start at 0, so index and code are the same from 0 to 31.
        for (int n = 0; n <= 31; ++n)
            addEntry(list, text(1908).replace(QStringLiteral("%1"), QString::number(n)), n);
    };
    const int type = optTipoPuls.selected;
    if (type < 0 || type > 2)
        return;
    fraCmdDwn.visible = true;
    fraDest.visible = true;
    if (type == 0) {
        fraCmdDwn.captionId = 1379;
        cmbCmdDWN.items.clear();
        cmbCmdDWN.listIndex = -1;
        // Code 0 has a caption of its own; the numbered entries 1 to 100 follow, which keeps index
        // and code equal.
        addEntryId(cmbCmdDWN, 1905, 0);
        for (int n = 1; n <= 100; ++n)
            addEntry(cmbCmdDWN, text(1906) + QLatin1Char(' ') + QString::number(n), n);
        selectIndex(cmbCmdDWN, 0);
        fraSlider.visible = false;
        cmbCmdDWN.visible = true;
        fraCmdUp.visible = false;
        cmbCmdDWNPar.items.clear();
        cmbCmdDWNPar.listIndex = -1;
        // The code is the position in this table plus one, not the number shown. The two agree up
        // to 6; after that code 7 shows 8 and code 8 shows 10.
        static const int steps[8] = {1, 2, 3, 4, 5, 6, 8, 10};
        for (int i = 0; i < 8; ++i)
            addEntry(cmbCmdDWNPar,
                     text(1900).replace(QStringLiteral("%1"), QString::number(steps[i])), i + 1);
        // From here on each place is worked out from the one before: the device panel from the
        // command list, cmbCmdDWNPar from the panel, the delay panel from cmbCmdDWNPar, and the
        // frame's height from the delay panel. Moving a step ahead of its source would make it use
        // an old value.
        fraDeviceType.rect.left =
            fraCmdDwn.rect.left + (fraCmdDwn.rect.width - fraDeviceType.rect.width) / 2;
        fraDeviceType.rect.top = fraCmdDwn.rect.top + cmbCmdDWN.top + cmbCmdDWN.height + 100;
        fraDeviceType.visible = true;
        cmbCmdDWNPar.top = fraDeviceType.rect.top + fraDeviceType.rect.height;
        cmbCmdDWNPar.enabled = true;
        cmbCmdDWNPar.visible = true;
        selectIndex(cmbCmdDWNPar, 0);
        cmbDest.items.clear();
        cmbDest.listIndex = -1;
        addEntryId(cmbDest, 1392, 0);
        addEntryId(cmbDest, 1395, 3);
        selectIndex(cmbDest, 0);
        fraDelayInActionDWN.rect.left =
            fraCmdDwn.rect.left + (fraCmdDwn.rect.width - fraDelayInActionDWN.rect.width) / 2;
        fraDelayInActionDWN.rect.top =
            fraCmdDwn.rect.top + cmbCmdDWNPar.top + cmbCmdDWNPar.height + 100;
        fraDelayInActionDWN.visible = true;
        fraCmdDwn.rect.height = fraDelayInActionDWN.rect.top + fraDelayInActionDWN.rect.height;
    } else if (type == 1) {
        fraCmdDwn.captionId = 1379;
        pushButtons(cmbCmdDWN);
        selectIndex(cmbCmdDWN, 0);
        fraSlider.visible = false;
        cmbCmdDWN.visible = true;
        fraCmdUp.visible = false;
        cmbCmdDWNPar.visible = false;
        fraCmdDwn.rect.height = 1000;
        numberBox();
    } else {
        fraCmdDwn.captionId = 1377;
        fraCmdUp.captionId = 1396;
        pushButtons(cmbCmdDWN);
        pushButtons(cmbCmdUP);
        // Both lists start on code 0, unlike the lighting and automation pairs, whose two defaults
        // differ.
        selectIndex(cmbCmdDWN, 0);
        selectIndex(cmbCmdUP, 0);
        fraSlider.visible = false;
        cmbCmdDWN.visible = true;
        fraCmdUp.visible = true;
        cmbCmdDWNPar.visible = false;
        fraCmdDwn.rect.height = 1000;
        fraCmdUp.rect.height = 1000;
        bottomAlign(fraCmdUp, fraTipoPuls);
        numberBox();
    }
    // Reached only with a type of 0 to 2; when none is selected, the early return leaves both
    // lists visible as set at the top.
    cmbLev.visible = false;
    cmbInterf.visible = false;
}

// -- video door entry, loads, thermoregulation --------------------------------

void FrameEditorModel::SetTabVideocontrollo()
{
    fraDelayInActionDWN.visible = false;
    fraDelayInActionUP.visible = false;
    fraTipoPuls.captionId = 1372;
    // The selected option is not looked at in this set-up: all three get the same lists and the
    // same layout.
    setOptions({1550, 1551, 1552});
    pctVelocita.visible = false;
    fraDeviceType.visible = false;
    pctTempo.visible = false;
    pctDest.visible = false;
    fraCmdDwn.rect.top = fraTipoPuls.rect.top;
    fraOPENCustom.visible = false;
    cmbLev.visible = true;
    resetChecks();
    fraCmdDwn.visible = true;
    fraDest.visible = true;
    fraCmdDwn.captionId = 1379;
    cmbCmdDWN.items.clear();
    cmbCmdDWN.listIndex = -1;
    addEntryId(cmbCmdDWN, 1553, 1);
    selectIndex(cmbCmdDWN, 0);
    fraSlider.visible = false;
    cmbCmdDWN.visible = true;
    cmbCmdDWNPar.visible = false;
    fraCmdDwn.rect.height = 1000;
    fraCmdUp.visible = false;
    cmbDest.items.clear();
    cmbDest.listIndex = -1;
    // The code is 4000 plus the number shown, which has two digits: code 4007 shows 07.
    for (int i = 0; i <= 95; ++i)
        addEntry(cmbDest, text(1554).replace(QStringLiteral("%1"), FrameText::digits(i, 2)),
                 4000 + i);
    selectIndex(cmbDest, 0);
    // This tab puts two entries of its own, codes 2 and 0, into the shared list. The other set-ups
    // that show cmbLev call fillLev first, so these entries do not stay behind there.
    cmbLev.items.clear();
    cmbLev.listIndex = -1;
    addEntryId(cmbLev, 1555, 2);
    addEntryId(cmbLev, 1556, 0);
    selectIndex(cmbLev, 1);
    // Hidden after the last selection, so nothing a list handler does above can leave these two in
    // view.
    cmbInterf.visible = false;
    cmbDestPar.visible = false;
}

void FrameEditorModel::SetTabCarichi()
{
    // The whole thermoregulation set-up runs first and supplies the frames and their visibility;
    // only the command and destination lists are then replaced. A layout change there shows on
    // this tab too, and the list handlers run for the thermoregulation defaults before they run
    // for the ones below.
    SetTabTermoregolazione();
    cmbCmdDWN.items.clear();
    cmbCmdDWN.listIndex = -1;
    addEntryId(cmbCmdDWN, 1562, 2);
    selectIndex(cmbCmdDWN, 0);
    cmbDest.items.clear();
    cmbDest.listIndex = -1;
    // Codes 1 to 8, shown with two digits. There is no entry for code 0, so index 0 holds code 1.
    for (int n = 1; n <= 8; ++n)
        addEntry(cmbDest, text(1563).replace(QStringLiteral("%1"), FrameText::digits(n, 2)), n);
    selectIndex(cmbDest, 0);
}

void FrameEditorModel::SetTabTermoregolazione()
{
    fraTipoPuls.captionId = 1372;
    setOptions({1373});
    hidePanels(*this);
    cmbLev.visible = false;
    cmbInterf.visible = false;
    fraCmdDwn.rect.top = fraTipoPuls.rect.top;
    resetChecks();
    fraCmdDwn.visible = true;
    fraDest.visible = true;
    fraCmdDwn.captionId = 1379;
    cmbCmdDWN.items.clear();
    cmbCmdDWN.listIndex = -1;
    // The first entry is the default, so reordering these lines changes the code the tab starts
    // with, now 303.
    addEntryId(cmbCmdDWN, 1557, 303);
    addEntryId(cmbCmdDWN, 1558, 102);
    addEntryId(cmbCmdDWN, 1559, 202);
    selectIndex(cmbCmdDWN, 0);
    fraSlider.visible = false;
    cmbCmdDWN.visible = true;
    cmbCmdDWNPar.visible = false;
    fraCmdDwn.rect.height = 1000;
    fraCmdUp.visible = false;
    cmbDest.items.clear();
    cmbDest.listIndex = -1;
    // Code 0 has its own caption and comes first, so that index and code agree up to 99.
    addEntryId(cmbDest, 1560, 0);
    for (int n = 1; n <= 99; ++n)
        addEntry(cmbDest, text(1561).replace(QStringLiteral("%1"), FrameText::digits(n, 2)), n);
    selectIndex(cmbDest, 0);
    cmbDestPar.visible = false;
}

// -- sound diffusion ----------------------------------------------------------------

void FrameEditorModel::SetTabDiffusione()
{
    fraTipoPuls.captionId = 1372;
    setOptions({1910, 1911, 1912, 1913});
    hidePanels(*this);
    fraCmdDwn.rect.top = fraTipoPuls.rect.top;
    cmbLev.visible = false;
    cmbInterf.visible = false;
    resetChecks();
    fraOPENCustom.visible = false;

    const int type = optTipoPuls.selected;
    if (type < 0 || type > 3)
        return;
    fraCmdDwn.visible = true;
    fraDest.visible = true;
    // Types 0 and 1 have one command frame, types 2 and 3 a pair.
    fraCmdDwn.captionId = type <= 1 ? 1379 : 1377;
    fraSlider.visible = false;
    cmbCmdDWN.visible = true;
    auto reset = [](ComboBox& list) {
        list.items.clear();
        list.listIndex = -1;
    };
    auto amplifiers = [this, &reset] {
        reset(cmbDest);
        addEntryId(cmbDest, 1392, 0);
        addEntryId(cmbDest, 1393, 1);
        addEntryId(cmbDest, 1395, 3);
        // Index 2 is code 3: the default is the last of the three entries, not the first.
        selectIndex(cmbDest, 2);
    };
    auto sources = [this, &reset] {
        reset(cmbDest);
        // The loop counts from 0, but both the number shown and the code are k + 1, so they run
        // from 1 to 9.
        for (int k = 0; k < 9; ++k)
            addEntry(cmbDest, text(1427) + QLatin1Char(' ') + QString::number(k + 1), k + 1);
        selectIndex(cmbDest, 0);
    };
    // Makes the command frame end level with the type frame. Both tops were set equal above, so
    // this comes to the type frame's height.
    const int fullHeight = fraTipoPuls.rect.top + fraTipoPuls.rect.height - fraCmdDwn.rect.top;
    switch (type) {
    case 0:
        reset(cmbCmdDWN);
        addEntryId(cmbCmdDWN, 1419, 3);
        addEntryId(cmbCmdDWN, 1420, 13);
        addEntryId(cmbCmdDWN, 1423, 1001);
        selectIndex(cmbCmdDWN, 0);
        // Set again on each run because the scenario plus set-up moves this same list to another
        // place.
        cmbCmdDWNPar.top = 1080;
        cmbCmdDWNPar.visible = true;
        reset(cmbCmdDWNPar);
        for (int i = 0; i <= 31; ++i) {
            // Eleven of the 32 steps carry a percentage, 0 to 100 in tens. Up to 16 they are the
            // multiples of 3: 0, 3, 6, 9, 12 and 15. Above 16 they lie one higher: 19, 22, 25, 28
            // and 31.
            const bool marked = (i <= 16 && i % 3 == 0) || (i > 16 && i % 3 == 1);
            QString t =
                text(marked ? 1941 : 1940).replace(QStringLiteral("%1"), QString::number(i));
            if (marked) {
                // Taking off 1 above 16 undoes that shift: 15 gives 50, 19 gives 18 / 3 * 10 = 60
                // and 31 gives 100.
                const double pct = i <= 16 ? i / 3.0 * 10 : (i - 1) / 3.0 * 10;
                t.replace(QStringLiteral("%2"), QString::number(pct));
            }
            addEntry(cmbCmdDWNPar, t, i);
        }
        selectIndex(cmbCmdDWNPar, 0);
        fraCmdDwn.rect.height = fullHeight;
        fraCmdUp.visible = false;
        amplifiers();
        break;
    case 1:
        reset(cmbCmdDWN);
        addEntryId(cmbCmdDWN, 1425, 23);
        addEntryId(cmbCmdDWN, 1434, 3);
        addEntryId(cmbCmdDWN, 1930, 6001);
        // Starts on the second entry, code 3, while the other lists of this tab's commands start
        // on their first.
        selectIndex(cmbCmdDWN, 1);
        cmbCmdDWNPar.visible = false;
        fraCmdDwn.rect.height = fullHeight;
        fraCmdUp.visible = false;
        sources();
        break;
    case 2:
    case 3:
        reset(cmbCmdDWN);
        // In the paired types each list has a single entry, so the type alone fixes both commands:
        // type 2 pairs codes 3 and 13 from the list of type 0, type 3 pairs 23 and 6001 from the
        // list of type 1.
        if (type == 2)
            addEntryId(cmbCmdDWN, 1419, 3);
        else
            addEntryId(cmbCmdDWN, 1425, 23);
        selectIndex(cmbCmdDWN, 0);
        fraCmdUp.visible = true;
        fraCmdUp.captionId = 1396;
        reset(cmbCmdUP);
        if (type == 2)
            addEntryId(cmbCmdUP, 1420, 13);
        else
            addEntryId(cmbCmdUP, 1930, 6001);
        selectIndex(cmbCmdUP, 0);
        fraCmdDwn.rect.height = 1000;
        fraCmdUp.rect.height = 1000;
        cmbCmdDWNPar.visible = false;
        cmbCmdUPPar.visible = false;
        bottomAlign(fraCmdUp, fraTipoPuls);
        // The destinations must match the command family: type 2 takes the same ones as type 0,
        // type 3 the same as type 1.
        if (type == 2)
            amplifiers();
        else
            sources();
        break;
    }
}

// -- custom -------------------------------------------------------------------------

void FrameEditorModel::SetTabCustom()
{
    fraTipoPuls.captionId = 1372;
    setOptions({1431});
    pctVelocita.visible = false;
    pctDest.visible = false;
    fraDelayInActionDWN.visible = false;
    fraDelayInActionUP.visible = false;
    fraDeviceType.visible = false;
    pctTempo.visible = false;
    fraSlider.visible = false;
    fraOPENCustom.visible = false;
    cmbLev.visible = false;
    cmbInterf.visible = false;
    resetChecks();
    // Without the one option selected the text panel stays hidden and the text typed so far is
    // kept.
    if (optTipoPuls.selected != 0)
        return;
    fraOPENCustom.visible = true;
    fraCmdDwn.visible = false;
    fraCmdUp.visible = false;
    // Each full run empties the text, so a stored text has to be put into txtOPEN after the
    // set-up, not before it.
    txtOPEN.clear();
    fraDest.visible = false;
}
