#pragma once

#include "validation/ProjectCheck.h"

#include <functional>
#include <memory>

class QWidget;
class frmDettagli;

// The project check as the main window runs it: the wait window while it
// runs, the question whether to see the details, and the report window,
// which outlives the check until it is closed or unloaded.
class ProjectValidation
{
public:
    ProjectValidation(QWidget* mainWindow, std::function<const RunSheets&()> sheets,
                      std::function<int()> medium);
    ~ProjectValidation();

    // -1 nothing found, 0 errors, 1 warnings only. With HideMSGBOX the
    // report opens without a question whenever there is a finding.
    int ValidateClone(bool HideMSGBOX);
    void unloadDetails();
    // The report window while it is loaded.
    frmDettagli* details() const { return m_details.get(); }

private:
    QWidget* m_main;
    std::function<const RunSheets&()> m_sheets;
    std::function<int()> m_medium;
    std::unique_ptr<frmDettagli> m_details;
    bool m_running = false;
};
