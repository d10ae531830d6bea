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

// The sheet tree pane until the project navigator plugs in: the tree TWPrj
// with the project and its sheets.
class StandInNavigator : public ShellNavigator
{
public:
    ~StandInNavigator() override { delete m_window; }
    QWidget* frmPrj() override;
    void refresh() override;
    QTreeWidget* TWPrj() const { return m_tree; }

private:
    QPointer<QWidget> m_window;
    QTreeWidget* m_tree = nullptr;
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
