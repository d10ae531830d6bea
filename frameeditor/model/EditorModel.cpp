/*
 * Holds the state of the frame editor dialog without any widgets: tabs, option groups, lists,
 * boxes and frames, with click handlers that keep them consistent. Form_Load must run before a tab
 * can be selected, since it fills the tab list. Changes then go through selectTab, setTipoPuls,
 * selectIndex, setCheck and setBoxText, which store the value and run the matching handler where
 * there is one. Handlers cascade: a tab or type rebuilds its controls, a destination kind refills
 * cmbDestPar, and a level governs cmbInterf. Callers therefore work from the outside in: tab,
 * type, then kind before entry and level before interface.
 */
#include "frameeditor/model/EditorModel.h"

#include "frameeditor/model/FrameText.h"

using Tab = FrameEditorModel::Tab;

namespace {

// Design sizes of the dialog, in twips.
constexpr TwipRect kTipoPuls{120, 120, 2880, 2925};
constexpr TwipRect kCmdDwn{3120, 120, 2415, 1200};
constexpr TwipRect kCmdUp{3120, 1845, 2415, 1200};
constexpr TwipRect kDest{5655, 120, 2775, 2925};
constexpr TwipRect kVelocita{3120, 1720, 2415, 1305};
constexpr TwipRect kTempo{3120, 1120, 2415, 1395};
constexpr TwipRect kDelay{0, 0, 1575, 1005};
constexpr TwipRect kDeviceType{0, 0, 1785, 1155};
constexpr TwipRect kSlider{120, 3045, 2880, 1575};
constexpr TwipRect kCustom{3120, 120, 5310, 2925};
constexpr TwipRect kPctDest{120, 300, 2535, 705};

bool oneOf(Tab t, std::initializer_list<Tab> set)
{
    for (Tab s : set)
        if (s == t)
            return true;
    return false;
}

bool inRange(const std::optional<qint32>& c, qint32 lo, qint32 hi)
{
    // Both ends count as inside, and a list with no selection is never in range.
    return c && *c >= lo && *c <= hi;
}

} // namespace

std::optional<qint32> ComboBox::code() const
{
    // With nothing selected there is no code, so tests such as code == 999 are simply false and
    // the handlers need no separate check.
    if (listIndex < 0 || listIndex >= items.size())
        return std::nullopt;
    return items[listIndex].code;
}

int ComboBox::indexOf(qint32 c) const
{
    // The first entry with the code wins if two entries share it.
    for (int i = 0; i < items.size(); ++i)
        if (items[i].code == c)
            return i;
    return -1;
}

QString FrameEditorModel::keyOf(Tab tab)
{
    switch (tab) {
    case Tab::Illuminazione:
        return QStringLiteral("illuminazione");
    case Tab::Automazione:
        return QStringLiteral("automazione");
    case Tab::Scenari:
        return QStringLiteral("scenari");
    case Tab::ScenariPlus:
        return QStringLiteral("scenariplus");
    case Tab::Videocontrollo:
        return QStringLiteral("videocontrollo");
    case Tab::Carichi:
        return QStringLiteral("carichi");
    case Tab::Termoregolazione:
        return QStringLiteral("termoregolazione");
    case Tab::Diffusione:
        return QStringLiteral("diffusione");
    case Tab::Custom:
        return QStringLiteral("custom");
    }
    return {};
}

int FrameEditorModel::captionOf(Tab tab)
{
    switch (tab) {
    case Tab::Illuminazione:
        return 1367;
    case Tab::Automazione:
        return 1368;
    case Tab::Scenari:
        return 1369;
    case Tab::ScenariPlus:
        return 1895;
    case Tab::Videocontrollo:
        return 1547;
    case Tab::Carichi:
        return 1549;
    case Tab::Termoregolazione:
        return 1548;
    case Tab::Diffusione:
        return 1370;
    case Tab::Custom:
        return 1371;
    }
    return 0;
}

FrameEditorModel::FrameEditorModel(TextLookup texts) : m_texts(std::move(texts))
{
    // The controls as the dialog's form holds them before it loads.
    optTipoPuls.options = {{1373, true}, {1374, true}, {1375, true}, {1376, true}, {1647, true}};
    // Written directly instead of through setOption, so that no click handler runs while the
    // controls are still being built.
    optTipoPuls.selected = 0;
    optVel.options = {{1650, true}, {1957, true}, {1958, true}};
    optVel.selected = 0;
    optPosSlider.options = {{1408, true}, {1409, true}};
    optPosSlider.selected = 0;

    fraTipoPuls = {true, 1372, kTipoPuls};
    fraCmdDwn = {true, 1377, kCmdDwn};
    fraCmdUp = {true, 1377, kCmdUp};
    fraDest = {true, 1378, kDest};
    pctVelocita = {true, 1649, kVelocita};
    pctTempo = {true, 1652, kTempo};
    fraDelayInActionDWN = {false, 1890, kDelay};
    fraDelayInActionUP = {false, 1890, kDelay};
    fraDeviceType = {false, 2950, kDeviceType};
    fraSlider = {true, 1405, kSlider};
    fraOPENCustom = {true, 1428, kCustom};
    pctDest = {true, 0, kPctDest};

    cmbCmdDWN.top = 420;
    cmbCmdDWNPar.top = 1080;
    cmbCmdUP.top = 420;
    cmbCmdUPPar.top = 1080;
    cmbDest.top = 420;
    cmbDestPar.top = 900;
    cmbLev.top = 1380;
    cmbInterf.top = 1860;
    cmbMin.top = 270;
    cmbSec.top = 270;
    chkRegDWN = {0, true, false, 870, 255};
    // The cyclic box ends at 1230 + 285 = 1515, below the 1200 height of kCmdDwn, so inView
    // reports it only when the frame has been made taller. The regulation box ends at 1125 and
    // fits.
    chkCycle = {0, true, false, 1230, 285};
    chkRegUP = {0, true, false, 870, 255};

    // Each box holds its text, the lowest and highest value setBoxText accepts, and the number of
    // digits of the highest value.
    lblOra = {QStringLiteral("0"), 0, 255, 3};
    lblMin = {QStringLiteral("0"), 0, 59, 2};
    lblSec = {QStringLiteral("0"), 0, 59, 2};
    lblDelayinActionDWNMin = {QStringLiteral("0"), 0, 5, 1};
    lblDelayinActionDWNSec = {QStringLiteral("0"), 0, 59, 2};
    lblDelayinActionUPMin = {QStringLiteral("0"), 0, 5, 1};
    lblDelayinActionUPSec = {QStringLiteral("0"), 0, 59, 2};
    lblDest = {QStringLiteral("0"), 0, 2047, 4};
}

QString FrameEditorModel::text(int id) const
{
    // Without a lookup the id itself becomes the text, so entries stay distinguishable.
    return m_texts ? m_texts(id) : QString::number(id);
}

bool FrameEditorModel::inView(const Frame& frame, bool childVisible, int childTop, int childHeight)
{
    // A child counts as in view only if its lower edge lies within the frame; an edge exactly at
    // the frame's height still counts.
    return frame.visible && childVisible && childTop + childHeight <= frame.rect.height;
}

void FrameEditorModel::addEntry(ComboBox& list, const QString& t, qint32 code)
{
    list.items.append({t, code});
}

void FrameEditorModel::addEntryId(ComboBox& list, int textId, qint32 code)
{
    addEntry(list, text(textId), code);
}

// -- loading ------------------------------------------------------------------

void FrameEditorModel::Form_Load(bool building, bool logSwitch)
{
    cmbLev.items.clear();
    cmbLev.listIndex = -1;
    addEntryId(cmbLev, 1544, 3);
    addEntryId(cmbLev, 1545, 4);
    // No tab index equals -1, so tbsTipo_Click below sets up the first tab even when the form is
    // loaded again with that tab selected.
    lcLastTab = -1;
    cmbMin.items.clear();
    cmbSec.items.clear();
    cmbInterf.items.clear();
    // One loop fills three lists: interfaces 1 to 15, minutes 0 to 4 and seconds 0 to 59. It
    // starts at 1, so the zero entries are put in during the first pass.
    for (int i = 1; i <= 99; ++i) {
        if (i <= 15)
            addEntry(cmbInterf, text(1546).replace(QStringLiteral("%1"), FrameText::digits(i, 2)),
                     i);
        if (i <= 4) {
            if (i == 1)
                addEntry(cmbMin, QStringLiteral("0"), 0);
            addEntry(cmbMin, QString::number(i), i);
        }
        if (i <= 59) {
            if (i == 1)
                addEntry(cmbSec, QStringLiteral("00"), 0);
            addEntry(cmbSec, FrameText::digits(i, 2), i);
        }
    }
    // Entry 0 is level 3, so cmbLev_Click leaves the interface list disabled and without a
    // selection.
    selectIndex(cmbLev, 0);
    selectIndex(cmbMin, 0);
    selectIndex(cmbSec, 0);

    tabs = {Tab::Illuminazione,    Tab::Automazione,    Tab::Scenari,
            Tab::ScenariPlus,      Tab::Videocontrollo, Tab::Carichi,
            Tab::Termoregolazione, Tab::Diffusione,     Tab::Custom};
    // Removing the tab shifts the later ones down, Videocontrollo from index 4 to 3, so a fixed
    // tab should be reached by selectTab and not by index.
    if (!building)
        tabs.removeAll(Tab::ScenariPlus);
    selectedTab = 0;
    tbsTipo_Click();
    command1Visible = logSwitch;
}

std::optional<Tab> FrameEditorModel::currentTab() const
{
    if (selectedTab < 0 || selectedTab >= tabs.size())
        return std::nullopt;
    return tabs[selectedTab];
}

bool FrameEditorModel::hasTab(Tab tab) const
{
    return tabs.contains(tab);
}

bool FrameEditorModel::selectTab(Tab tab)
{
    const int i = int(tabs.indexOf(tab));
    // An absent tab gives -1 and false, and the current tab stays selected.
    return i >= 0 && selectTabIndex(i);
}

bool FrameEditorModel::selectTabIndex(int index)
{
    if (index < 0 || index >= tabs.size())
        return false;
    selectedTab = index;
    tbsTipo_Click();
    return true;
}

// -- generic operations --------------------------------------------------------

bool FrameEditorModel::setTipoPuls(int n)
{
    // Only this method refuses hidden types; setOption checks the range alone.
    if (n < 0 || n >= optTipoPuls.options.size() || !optTipoPuls.options[n].visible)
        return false;
    return setOption(optTipoPuls, n);
}

bool FrameEditorModel::setOption(OptionGroup& group, int n)
{
    if (n < 0 || n >= group.options.size())
        return false;
    // Choosing the current option again runs no handler, so the lists of the tab are not rebuilt
    // and keep their selections.
    if (group.selected == n)
        return true;
    group.selected = n;
    if (&group == &optTipoPuls)
        optTipoPuls_Click();
    else if (&group == &optVel)
        optVel_Click();
    return true;
}

void FrameEditorModel::selectIndex(ComboBox& list, int index)
{
    // An index outside the list clears the selection. Unlike in setOption, the handler runs even
    // if the index is unchanged: selecting the same destination kind again refills cmbDestPar and
    // loses the entry chosen there.
    list.listIndex = (index >= 0 && index < list.items.size()) ? index : -1;
    if (&list == &cmbCmdDWN)
        cmbCmdDWN_Click();
    else if (&list == &cmbCmdUP)
        cmbCmdUP_Click();
    else if (&list == &cmbDest)
        cmbDest_Click();
    else if (&list == &cmbLev)
        cmbLev_Click();
}

int FrameEditorModel::SelectComboByItemData(ComboBox& list, qint32 code)
{
    const int i = list.indexOf(code);
    // An unknown code changes nothing and runs no handler; the caller sees it from the -1
    // returned.
    if (i >= 0)
        selectIndex(list, i);
    return i;
}

void FrameEditorModel::setCheck(CheckBox& box, int value)
{
    // Any non-zero value counts as ticked, including the -1 used by the pending regulation flags.
    const int v = value ? 1 : 0;
    if (box.value == v)
        return;
    box.value = v;
    if (&box == &chkRegDWN)
        chkRegDWN_Click();
}

void FrameEditorModel::setBoxText(NumBox& box, const QString& t)
{
    // A number outside the limits is replaced by "0", not by the nearest limit: 75 in a box that
    // ends at 59 becomes 0. Text within the limits is kept as given.
    box.text = t;
    const qint32 v = FrameText::leadingDigits(t);
    if (v < box.min || v > box.max)
        box.text = QStringLiteral("0");
}

qint32 FrameEditorModel::boxValue(const NumBox& box)
{
    return FrameText::leadingDigits(box.text);
}

// Shows the first types with the given captions and hides the rest. The options are indexed
// without a check, so at most five ids may be passed.
void FrameEditorModel::setOptions(std::initializer_list<int> captionIds)
{
    int i = 0;
    for (int id : captionIds) {
        optTipoPuls.options[i].captionId = id;
        optTipoPuls.options[i].visible = true;
        ++i;
    }
    for (; i < optTipoPuls.options.size(); ++i)
        optTipoPuls.options[i].visible = false;
}

void FrameEditorModel::fillLev()
{
    cmbLev.items.clear();
    cmbLev.listIndex = -1;
    addEntryId(cmbLev, 1544, 3);
    addEntryId(cmbLev, 1545, 4);
    // Returns to level 3, and through cmbLev_Click also drops any interface selected before.
    selectIndex(cmbLev, 0);
}

void FrameEditorModel::fillLightingDest()
{
    cmbDest.items.clear();
    cmbDest.listIndex = -1;
    addEntryId(cmbDest, 1392, 0);
    addEntryId(cmbDest, 1393, 1);
    addEntryId(cmbDest, 1394, 2);
    addEntryId(cmbDest, 1395, 3);
    // Starts on kind 3, a single point; selecting it runs cmbDest_Click, which fills cmbDestPar
    // for the current tab.
    selectIndex(cmbDest, 3);
}

// -- handlers ---------------------------------------------------------------------

void FrameEditorModel::tbsTipo_Click()
{
    const std::optional<Tab> tab = currentTab();
    // Clicking the tab already shown must not rebuild it, or the settings entered there would be
    // lost.
    if (!tab || selectedTab == lcLastTab)
        return;
    fraDest.captionId = 1378;
    // While this flag is set optTipoPuls_Click does nothing. Otherwise resetting the type to 0
    // could set up the tab once there and again in the next line.
    lcInSetup = true;
    setOption(optTipoPuls, 0);
    setUpTab(*tab);
    lcInSetup = false;
    // The tabs named here have a parameter list that depends on the destination kind; for the
    // others cmbDest_Click does nothing.
    if (oneOf(*tab, {Tab::Illuminazione, Tab::Automazione, Tab::Scenari, Tab::ScenariPlus,
                     Tab::Diffusione}))
        cmbDest_Click();
    lcLastTab = selectedTab;
}

void FrameEditorModel::optTipoPuls_Click()
{
    if (lcInSetup)
        return;
    const std::optional<Tab> tab = currentTab();
    // In the tabs not named here a change of type only moves the selected option and leaves the
    // controls as they are.
    if (tab && oneOf(*tab, {Tab::Illuminazione, Tab::Automazione, Tab::Scenari, Tab::Diffusione,
                            Tab::Custom, Tab::ScenariPlus}))
        setUpTab(*tab);
}

void FrameEditorModel::optVel_Click()
{
    // The minute and second lists apply only to option 0. The lighting decoder uses it for speeds
    // other than 0 and 255, so 75 becomes 1 minute and 15 seconds.
    const bool own = optVel.selected == 0;
    cmbMin.enabled = own;
    cmbSec.enabled = own;
}

void FrameEditorModel::chkRegDWN_Click()
{
    // Where the cyclic box is visible, regulation forces it on and locks it. Unticking regulation
    // unlocks the box but leaves its tick in place.
    if (!chkCycle.visible)
        return;
    if (chkRegDWN.value) {
        chkCycle.value = 1;
        chkCycle.enabled = false;
    } else {
        chkCycle.enabled = true;
    }
}

void FrameEditorModel::cmbCmdDWN_Click()
{
    const std::optional<Tab> tab = currentTab();
    if (!tab)
        return;
    const std::optional<qint32> code = cmbCmdDWN.code();
    const int type = optTipoPuls.selected;
    if (*tab == Tab::Diffusione) {
        // For this command in type 0 only the parameter list is enabled; cmbDest keeps whatever
        // state it had.
        if (code == 1001 && type == 0) {
            cmbCmdDWNPar.enabled = true;
        } else if (type == 3) {
            cmbDest.enabled = true;
        } else {
            cmbCmdDWNPar.enabled = false;
            cmbDest.enabled = code == 6001 || code == 13 || code == 3;
        }
    } else if (*tab == Tab::Illuminazione) {
        // Type 3 matches neither branch, so the visibility of pctTempo is left alone there.
        if (type == 4 && code == 999)
            pctTempo.visible = true;
        else if (type != 3)
            pctTempo.visible = false;
        if (type == 0 || type == 1) {
            // Regulation is offered for codes 0 to 10, and in type 0 also for 9999, the entry the
            // lighting decoder selects for a cyclic command. Any other code unticks the box, so
            // the command has to be selected before regulation is ticked.
            const bool regulated = inRange(code, 0, 10) || (type == 0 && code == 9999);
            if (regulated) {
                chkRegDWN.enabled = true;
            } else {
                // Goes through setCheck so that chkRegDWN_Click also unlocks the cyclic box.
                setCheck(chkRegDWN, 0);
                chkRegDWN.enabled = false;
            }
        }
    }
}

void FrameEditorModel::cmbCmdUP_Click()
{
    if (currentTab() != Tab::Illuminazione || optTipoPuls.selected != 1)
        return;
    if (inRange(cmbCmdUP.code(), 0, 10)) {
        chkRegUP.enabled = true;
    } else {
        // A direct write is enough, since setCheck runs no handler for this box.
        chkRegUP.value = 0;
        chkRegUP.enabled = false;
    }
}

void FrameEditorModel::cmbDest_Click()
{
    const std::optional<Tab> tab = currentTab();
    if (!tab)
        return;
    const std::optional<qint32> kind = cmbDest.code();
    ComboBox& par = cmbDestPar;
    // Empties the list and its selection before a refill; without this the entries of the previous
    // kind would remain.
    auto restart = [&par] {
        par.visible = true;
        par.items.clear();
        par.listIndex = -1;
    };
    auto addPoints = [this, &par] {
        // The code is the running number and the label splits it by 16: 27 reads 1-11 and 175, the
        // last, reads 10-15.
        for (int i = 1; i <= 175; ++i)
            addEntry(par,
                     text(1412) + QLatin1Char(' ') + QString::number(i / 16) + QLatin1Char('-') +
                         QString::number(i % 16),
                     i);
    };
    switch (*tab) {
    case Tab::Illuminazione:
    case Tab::Automazione:
        restart();
        if (kind == 0) {
            par.enabled = false;
        } else if (kind == 1) {
            par.enabled = true;
            // Entry 10 carries code 100, which is what lets lightingWhere find the room "100".
            for (int n = 0; n <= 10; ++n)
                addEntry(par, text(1410) + QLatin1Char(' ') + QString::number(n),
                         n == 10 ? 100 : n);
            selectIndex(par, 0);
        } else if (kind == 2) {
            par.enabled = true;
            for (int n = 1; n <= 255; ++n)
                addEntry(par, text(1411) + QLatin1Char(' ') + QString::number(n), n);
            selectIndex(par, 0);
        } else if (kind == 3) {
            par.enabled = true;
            addPoints();
            selectIndex(par, 0);
        }
        // Only a single point can keep chkSegui; kinds 0 to 2 clear and lock it. That is why the
        // dimmer decoders read the destination before they call slider.
        if (chkSegui.visible && kind) {
            if (*kind == 3) {
                chkSegui.enabled = true;
            } else if (*kind >= 0 && *kind <= 2) {
                chkSegui.value = 0;
                chkSegui.enabled = false;
            }
        }
        break;
    case Tab::Scenari:
        // This tab has points whatever the kind, so kind is not consulted.
        restart();
        par.enabled = true;
        addPoints();
        selectIndex(par, 0);
        break;
    case Tab::ScenariPlus:
        // The other types leave the parameter list untouched; their decoder puts the address in
        // lblDest instead.
        if (optTipoPuls.selected != 0)
            break;
        restart();
        if (kind == 0) {
            par.enabled = false;
        } else if (kind == 3) {
            par.enabled = true;
            for (int n = 1; n <= 255; ++n)
                addEntry(par, QString::number(n), n);
            selectIndex(par, 0);
        }
        break;
    case Tab::Diffusione:
        if (optTipoPuls.selected == 0 || optTipoPuls.selected == 2) {
            restart();
            if (kind == 0) {
                par.enabled = false;
            } else if (kind == 1) {
                par.enabled = true;
                for (int n = 0; n <= 9; ++n)
                    addEntry(par, text(1410) + QLatin1Char(' ') + QString::number(n), n);
                selectIndex(par, 0);
            } else if (kind == 3) {
                par.enabled = true;
                // Multiples of ten are left out, which gives 90 entries. Position and code drift
                // apart: code 11 is at index 9, so entries must be found by code.
                for (int n = 1; n <= 99; ++n)
                    if (n % 10 != 0)
                        addEntry(par, text(1424) + QLatin1Char(' ') + FrameText::digits(n, 2), n);
                selectIndex(par, 0);
            }
        } else {
            par.visible = false;
        }
        break;
    default:
        break;
    }
}

void FrameEditorModel::cmbLev_Click()
{
    // Level 4 needs an interface, so the first is selected unless one is already chosen. Any other
    // level clears it, and an interface set before the level would be lost.
    if (cmbLev.code() == 4) {
        cmbInterf.enabled = true;
        if (cmbInterf.listIndex < 0)
            selectIndex(cmbInterf, 0);
    } else {
        cmbInterf.enabled = false;
        cmbInterf.listIndex = -1;
    }
}
