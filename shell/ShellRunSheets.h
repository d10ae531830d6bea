#pragma once

#include "buslink/RunSheets.h"

// The project's sheets as the run-mode procedures walk them: the sheets of
// glSheets with their elements, each element reached through the sheet's
// container (name, index, tag, visibility, geometry) and then its widget.
class ShellRunSheets : public RunSheets
{
public:
    bool hasSheet(int slot) const override;
    QString sheetCaption(int slot) const override;
    QVector<RunElement> controls(int slot) const override;
};
