#pragma once

#include <functional>

class MDIForm1;

// The close request of the main window: whether the program may end now.
// Every way of closing (the close box, the exit command, the language change,
// the end of the session) passes here.
namespace CloseGate {

// Refuses while monitoring runs (texts 432 and 433). Otherwise asks text 434
// unless the language was just changed; on Yes with unsaved changes asks
// text 435 with Yes, No and Cancel: Yes runs save, and when the project is
// still modified afterwards (the save failed or its dialog was left) the
// program stays open with the project; Cancel stays open too. True when the
// window may close.
bool QueryUnload(const std::function<void()>& save);

// The first steps of the unload, once the close is granted: the cursor is
// given back, the clipboard window is unloaded, the tool windows and
// consoles may unload from now on and do (the camera consoles with their
// snapshot windows, then the other consoles), the window hides itself
// before the layout is saved, and the program's temporary files and the
// content of its temporary folder are removed.
void Unload(MDIForm1& w);

} // namespace CloseGate
