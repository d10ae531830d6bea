/*
 * Builds two placeholder panes for the main window, a sheet tree and a property pane, the first
 * time they are asked for. Later calls return the same widget as long as it exists. The panes
 * start without a parent, and the QPointer members notice when a pane is destroyed elsewhere.
 */
#include "shell/StandInPanes.h"

#include "app/Localize.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

QWidget* StandInNavigator::frmPrj()
{
    // The QPointer turns null when the pane is deleted from outside, so the next call builds a new
    // pane and sets m_tree again.
    if (m_window)
        return m_window;
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("frmPrj"));
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(w);
    m_tree->setObjectName(QStringLiteral("TWPrj"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    layout->addWidget(m_tree);
    w->setMinimumWidth(200);
    m_window = w;
    return w;
}

QWidget* StandInPropertyWindow::frmProp()
{
    if (m_window)
        return m_window;
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("frmProp"));
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    cmbItem = new QComboBox(w);
    cmbItem->setObjectName(QStringLiteral("cmbItem"));
    cmbItem->hide(); // the fixed words behind the localised list
    cmbItemText = new QComboBox(w);
    cmbItemText->setObjectName(QStringLiteral("cmbItemText"));
    LwProp = new QTreeWidget(w);
    LwProp->setObjectName(QStringLiteral("LwProp"));
    LwProp->setColumnCount(2);
    LwProp->setHeaderLabels({QStringLiteral("2160"), QStringLiteral("1468")});
    LwProp->header()->setStretchLastSection(true);
    LwProp->setRootIsDecorated(false);
    LwProp->setAlternatingRowColors(true);
    layout->addWidget(cmbItem);
    layout->addWidget(cmbItemText);
    layout->addWidget(LwProp, 1);
    w->setMinimumWidth(220);
    // Runs last, once the child widgets and header labels it works on exist.
    LocalizeForm(w);
    m_window = w;
    return w;
}

void StandInPropertyWindow::setEditing(bool on)
{
    // Makes sure the pane exists, since the three pointers below are null until frmProp() has run.
    frmProp();
    LwProp->setEnabled(on);
    cmbItem->setEnabled(on);
    cmbItemText->setEnabled(on);
}
