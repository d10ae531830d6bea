/*
 * Declares the adapter that owns the project checker together with the run sheets it reads.
 */
#pragma once

#include "shell/ShellRunSheets.h"
#include "shell/ShellServices.h"

#include <memory>

class MDIForm1;
class ProjectValidation;

// The project check plugged into the main window (validation/).
class ValidationPart : public ShellValidation
{
public:
    explicit ValidationPart(MDIForm1& main);
    ~ValidationPart() override;

    int ValidateClone(bool HideMSGBOX) override;
    void unloadDetails() override;
    ProjectValidation& check() const { return *m_check; }

private:
    // Must stay above m_check: members are destroyed in reverse order, so the sheets outlive the
    // checker that refers to them.
    ShellRunSheets m_sheets;
    std::unique_ptr<ProjectValidation> m_check;
};
