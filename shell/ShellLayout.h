#pragma once

class BandModel;

// The two layouts of the main window's bands. The run layout hides the menu
// bar, the toolbars, the status band and the docked panes and takes the
// design tools out of reach; the design layout sets a fixed list of flags
// back. What the run layout changes and the design layout does not name stays
// as the run layout left it (the colour-capture tool stays disabled), except
// the two docked panes: they are the user's arrangement, so the design layout
// shows them as they were when the run layout came in.
namespace ShellLayout {

// Which of the docked panes (the project navigator, the property window)
// were shown.
struct Panes
{
    bool navigator = false;
    bool properties = false;
};

// The tool flags of the run layout, then the bands hidden; the panes shown
// until then.
void applyRunTools(BandModel& ab);
Panes hideRunBands(BandModel& ab);
// The tool flags of the design layout, then the bands shown.
void applyDesignTools(BandModel& ab);
void showDesignBands(BandModel& ab);
// The panes shown or hidden as given, each switch checked to match.
void restorePanes(BandModel& ab, const Panes& panes);

} // namespace ShellLayout
