/*
 * Carries out the shell's property-pane calls on one frmProp window. Calls that show or change
 * something go through window(), which fetches the window on first need. LwPropState, commitEdit
 * and showNoSheet test the pointer instead, so asking about an edit or clearing the pane doesn't
 * bring the window into being.
 */
#include "shell/PropertyPart.h"

#include "properties/PropButtons.h"
#include "properties/ShowSelection.h"
#include "properties/frmProp.h"

#include <QComboBox>
#include <QSignalBlocker>

PropertyPart::~PropertyPart()
{
    // The QPointer is null if the window was never fetched or is already destroyed, and deleting
    // null does nothing.
    delete m_window.data();
}

::frmProp& PropertyPart::window()
{
    if (!m_window) {
        m_window = &::frmProp::instance();
        // Runs once per window fetched, since a second connection would run each editor's handler
        // twice.
        ConnectSheetEditors(*m_window);
    }
    return *m_window;
}

QWidget* PropertyPart::frmProp()
{
    return &window();
}

void PropertyPart::setEditing(bool on)
{
    ::frmProp& w = window();
    w.LwProp->setEnabled(on);
    w.cmbItem->setEnabled(on);
    w.cmbItemText->setEnabled(on);
}

void PropertyPart::cmbItem_Click()
{
    window().cmbItem_Click();
}

int PropertyPart::LwPropState() const
{
    return m_window && m_window->LwProp->isEditing() ? 1 : 0;
}

void PropertyPart::commitEdit()
{
    if (m_window)
        m_window->LwProp->CommitEdit();
}

void PropertyPart::ShowPropSelection(QObject* element)
{
    ::ShowPropSelection(element, *window().LwProp, nullptr);
}

void PropertyPart::SetPropItemValue(const QString& key, const QVariant& value)
{
    if (PropertyItem* row = window().LwProp->FindItem(key))
        row->setValue(value);
}

void PropertyPart::showNoSheet()
{
    if (!m_window)
        return;
    ::frmProp& w = *m_window;
    for (QComboBox* list : {w.cmbItem, w.cmbItemText}) {
        // Emptying a list changes its current index, and unblocked that would run the handling of
        // a chosen entry.
        const QSignalBlocker quiet(list);
        list->clear();
    }
    w.LwProp->ClearItems();
    w.MyObj = nullptr;
}

void PropertyPart::SetSelectedPropValue(const QVariant& value)
{
    // As if the user had chosen the value in the current row.
    PropertyList& grid = *window().LwProp;
    if (PropertyItem* row = grid.SelectedItem())
        grid.commitValue(row, value);
}
