#pragma once

#include "shell/ShellServices.h"

#include <QPointer>

class QComboBox;
class QTreeWidget;

// The sheet tree pane until the project navigator plugs in: the tree TWPrj
// with the project and its sheets.
class StandInNavigator : public ShellNavigator
{
public:
    ~StandInNavigator() override { delete m_window; }
    QWidget* frmPrj() override;
    QTreeWidget* TWPrj() const { return m_tree; }

private:
    QPointer<QWidget> m_window;
    QTreeWidget* m_tree = nullptr;
};

// The property pane until the property window plugs in: the two object
// lists and an empty property grid.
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
