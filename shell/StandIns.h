#pragma once

#include "shell/ShellServices.h"

#include <QPointer>
#include <QWidget>

class MDIForm1;
class QComboBox;
class QTreeWidget;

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

// The property pane until the property window plugs in: the two object
// lists of the active sheet and an empty property grid.
class StandInPropertyWindow : public ShellPropertyWindow
{
public:
    ~StandInPropertyWindow() override { delete m_window; }
    QWidget* frmProp() override;
    void setEditing(bool on) override;

    QComboBox* cmbItem = nullptr;
    QComboBox* cmbItemText = nullptr;
    QTreeWidget* LwProp = nullptr;

private:
    QPointer<QWidget> m_window;
};
