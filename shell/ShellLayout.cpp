/*
 * Switches the band model between the run and design layouts by walking fixed lists of band and
 * tool names and setting visible, enabled and checked flags. The element kinds' insert tools are
 * not in those lists but are picked by each kind's runTool rule. Going into run, hideRunBands
 * returns the panes' state, which the caller keeps and later hands to restorePanes; nothing is
 * stored here. A new tool that run mode changes needs its counterpart in applyDesignTools, or it
 * stays as run mode left it.
 */
#include "shell/ShellLayout.h"

#include "kinds/ElementKinds.h"
#include "platform/BandModel.h"
#include "shell/InsertTools.h"

#include <QWidget>

#include <initializer_list>
#include <utility>

namespace ShellLayout {
namespace {

using Names = std::initializer_list<const char*>;

const Names projectTools = {"btNew", "btApri",   "btVerbatrix", "btSalva",
                            "btDel", "btTaglia", "btCopia",     "btPaste"};
// The insert tools without a kind of their own that run mode hides and
// disables; the kinds' tools do as their rows say (ElementKind::runTool).
const Names insertTools = {"btPuntatore", "btLink", "btQuadro", "btCentrAI"};
const Names configTools = {"btConfigPRJ", "btconfigZBL"};
const Names drawingTools = {"btInFront", "btBotton", "btAllinea",
                            "btBlocca",  "btCentra", "btRidimensiona"};
const Names runTools = {"btBack", "btNext", "btLogZBL"};
// The alarm tool of the run band; the dispatcher knows it by both spellings.
const char* const alarmTool = "btAllarme";
const Names runBands = {"BandPrj",         "BandProgettazione", "BandDisegno",
                        "BandInterazione", "bandMenu",          "Band13"};
const Names paneBands = {"BandToolProp", "BandToolPrj"};

// Applies f to each named tool found in one band. Names are matched as written, so a misspelt one
// is skipped silently.
template <class F> void each(BandModel& ab, const char* band, const Names& tools, F&& f)
{
    for (const char* name : tools) {
        // A band or tool the layout lacks is passed over.
        Band* b = ab.Bands().item(QLatin1String(band));
        if (BandTool* t = b ? b->Tools().item(QLatin1String(name)) : nullptr)
            f(*t);
    }
}

// The kinds' insert tools of the design band that run mode treats so.
template <class F> void kindTools(BandModel& ab, RunTool rule, F&& f)
{
    for (const ElementKind* k : allKinds()) {
        // A kind with an empty insertTool name has no button to treat. The name is dereferenced
        // here, so it must not be null.
        if (k->runTool != rule || !*k->insertTool)
            continue;
        Band* b = ab.Bands().item(QStringLiteral("BandProgettazione"));
        if (BandTool* t = b ? b->Tools().item(QLatin1String(k->insertTool)) : nullptr)
            f(*t);
    }
}

// Takes the tools from the band itself, so entries added to a popup later are covered without a
// name list.
template <class F> void everyTool(BandModel& ab, const char* band, F&& f)
{
    if (Band* b = ab.Bands().item(QLatin1String(band)))
        for (BandTool* t : b->Tools())
            f(*t);
}

void setBands(BandModel& ab, const Names& bands, bool visible)
{
    for (const char* name : bands)
        if (Band* b = ab.Bands().item(QLatin1String(name)))
            b->setVisible(visible);
}

void setUpdateTool(BandModel& ab, bool enabled)
{
    // Looked up in the model's own tool collection, not in a band as the other tools are.
    if (BandTool* t = ab.Tools().item(QStringLiteral("btUpdZBL")))
        t->setEnabled(enabled);
}

bool bandShown(BandModel& ab, const char* name)
{
    const Band* b = ab.Bands().item(QLatin1String(name));
    // A band the layout lacks counts as not shown.
    return b && b->visible();
}

} // namespace

void applyRunTools(BandModel& ab)
{
    each(ab, "BandPrj", projectTools, [](BandTool& t) { t.setEnabled(false); });
    // Hidden and disabled are separate flags, and applyDesignTools has to set both back.
    const auto hide = [](BandTool& t) {
        t.setVisible(false);
        t.setEnabled(false);
    };
    each(ab, "BandProgettazione", insertTools, hide);
    kindTools(ab, RunTool::HiddenDisabled, hide);
    // These kinds lose only their visibility; the enabled flag is left alone, so the design layout
    // restores visibility alone too.
    kindTools(ab, RunTool::Hidden, [](BandTool& t) { t.setVisible(false); });
    // The property switch is unchecked because its pane goes away in run mode; restorePanes checks
    // it again if the pane had been shown.
    each(ab, "BandProgettazione", {"btToolProp"}, [](BandTool& t) {
        t.setCheckedEverywhere(false);
        t.setEnabled(false);
    });
    each(ab, "BandProgettazione", configTools, [](BandTool& t) { t.setEnabled(false); });
    each(ab, "BandDisegno", drawingTools, [](BandTool& t) { t.setEnabled(false); });
    each(ab, "BandDisegno", {"btCaptureColor"}, [](BandTool& t) { t.setEnabled(false); });
    each(ab, "BandInterazione", runTools, [](BandTool& t) { t.setEnabled(true); });
    // The alarm tool is both shown and enabled for the run, and both flags are taken back in
    // design, unlike the other run tools, which are only enabled and disabled.
    each(ab, "BandInterazione", {alarmTool}, [](BandTool& t) {
        t.setEnabled(true);
        t.setVisible(true);
    });
    setUpdateTool(ab, true);
    everyTool(ab, "PopModifica", [](BandTool& t) { t.setEnabled(false); });
    everyTool(ab, "PopFile", [](BandTool& t) { t.setEnabled(false); });
}

Panes hideRunBands(BandModel& ab)
{
    // Read before anything is hidden. A second call without restorePanes in between finds both
    // panes hidden and returns false for both, so the caller must keep the first result.
    const Panes before{bandShown(ab, "BandToolPrj"), bandShown(ab, "BandToolProp")};
    setBands(ab, runBands, false);
    setBands(ab, paneBands, false);
    return before;
}

void applyDesignTools(BandModel& ab)
{
    each(ab, "BandPrj", projectTools, [](BandTool& t) { t.setEnabled(true); });
    // Every tool the run layout hid comes back (the command button's too:
    // nothing else would show it again).
    const auto show = [](BandTool& t) {
        t.setVisible(true);
        t.setEnabled(true);
    };
    each(ab, "BandProgettazione", insertTools, show);
    kindTools(ab, RunTool::HiddenDisabled, show);
    // Mirrors the run layout, which changed only the visibility of these kinds.
    kindTools(ab, RunTool::Hidden, [](BandTool& t) { t.setVisible(true); });
    each(ab, "BandProgettazione", {"btToolProp", "btToolPrj"},
         [](BandTool& t) { t.setEnabled(true); });
    each(ab, "BandProgettazione", configTools, [](BandTool& t) { t.setEnabled(true); });
    each(ab, "BandDisegno", drawingTools, [](BandTool& t) { t.setEnabled(true); });
    each(ab, "BandInterazione", runTools, [](BandTool& t) { t.setEnabled(false); });
    each(ab, "BandInterazione", {alarmTool}, [](BandTool& t) {
        t.setEnabled(false);
        t.setVisible(false);
    });
    setUpdateTool(ab, false);
    everyTool(ab, "PopModifica", [](BandTool& t) { t.setEnabled(true); });
    everyTool(ab, "PopFile", [](BandTool& t) { t.setEnabled(true); });
    // Comes last because the steps above show the insert tools without asking which are offered,
    // and would undo a withdrawal made earlier.
    InsertTools::withdrawUnoffered(ab);
}

void showDesignBands(BandModel& ab)
{
    // Leaves out the two docked panes, which restorePanes sets from the saved state.
    setBands(ab, runBands, true);
}

void restorePanes(BandModel& ab, const Panes& panes)
{
    // Pairs each pane band with its saved flag. With navigator true and properties false,
    // BandToolPrj is shown, BandToolProp is hidden, and the two switches end up checked and
    // unchecked in the same way.
    const std::pair<const char*, bool> bands[] = {{"BandToolPrj", panes.navigator},
                                                  {"BandToolProp", panes.properties}};
    for (const auto& [name, shown] : bands)
        if (Band* b = ab.Bands().item(QLatin1String(name)))
            b->setVisible(shown);
    // A switch stands for its pane being shown, in the toolbar and the menu alike.
    each(ab, "BandProgettazione", {"btToolPrj"},
         [&](BandTool& t) { t.setCheckedEverywhere(panes.navigator); });
    each(ab, "BandProgettazione", {"btToolProp"},
         [&](BandTool& t) { t.setCheckedEverywhere(panes.properties); });
}

} // namespace ShellLayout
