#pragma once

#include "shell/ShellServices.h"

class MDIForm1;

// A new project until the project files plug in: the sheets of the project
// closed, and one new empty sheet shown in the work area.
class StandInProjectFiles : public ShellProjectFiles
{
public:
    explicit StandInProjectFiles(MDIForm1& main) : m_main(main) {}
    void NewProject() override;

private:
    MDIForm1& m_main;
};
