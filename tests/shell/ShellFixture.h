#pragma once

#include "shell/Banner.h"
#include "shell/MDIForm1.h"
#include "tests/common/TestEnv.h"

#include <QMdiArea>
#include <memory>

class Band;
class BandTool;

// A main window as the start-up makes it: program folders, the English
// pack, and the window loaded with the factory layout.
class ShellTest : public TestHome
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new main window, loaded (MDIForm_Load).
    std::unique_ptr<MDIForm1> load();
    // A stand-in sheet in the window's work area, so that the selection
    // reset has an active sheet to act on.
    QWidget* addSheet(MDIForm1& w);

    BandTool* tool(const char* band, const char* name) const;
    Band* band(const char* name) const;

    std::unique_ptr<MDIForm1> main;
};
