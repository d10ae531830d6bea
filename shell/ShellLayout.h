#pragma once

class BandModel;

// The two layouts of the main window's bands. The run layout hides the menu
// bar, the toolbars, the status band and the docked panes and takes the
// design tools out of reach; the design layout sets a fixed list of flags
// back. Neither keeps a copy of the other: what the run layout changes and
// the design layout does not name stays as the run layout left it (the panes
// stay hidden, the colour-capture tool stays disabled).
namespace ShellLayout {

// The tool flags of the run layout, then the bands hidden.
void applyRunTools(BandModel& ab);
void hideRunBands(BandModel& ab);
// The tool flags of the design layout, then the bands shown.
void applyDesignTools(BandModel& ab);
void showDesignBands(BandModel& ab);

} // namespace ShellLayout
