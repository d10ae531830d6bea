/*
 * Passes the sheets' requests on to the main window: tool state to the band model, property values
 * to the property part, and object-list changes to the two combo boxes in the property window. The
 * combo boxes are looked up by name at each call and nothing is cached, so a missing window or
 * list turns the call into a no-op or gives -1 or empty text. Entries are added and removed with
 * signals blocked, while setting the list index is left unblocked and can run the choice handling.
 * Positions are zero-based.
 */
#include "shell/ShellPageHost.h"

#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "properties/frmProp.h"
#include "shell/MDIForm1.h"

#include <QComboBox>
#include <QSignalBlocker>

void ShellPageHost::ab_ToolClick(const QString& band, const QString& tool)
{
    m_main.runTool(band, tool);
}

bool ShellPageHost::isToolPressed(const QString& band, const QString& tool) const
{
    const BandTool* t = m_main.bandTool(band, tool);
    // A tool the layout lacks reads as not pressed.
    return t && t->checked();
}

void ShellPageHost::setToolPressed(const QString& band, const QString& tool, bool pressed)
{
    if (BandTool* t = m_main.bandTool(band, tool))
        t->setChecked(pressed);
}

void ShellPageHost::setToolEnabled(const QString& band, const QString& tool, bool enabled)
{
    if (BandTool* t = m_main.bandTool(band, tool))
        t->setEnabled(enabled);
}

void ShellPageHost::setToolCaption(const QString& band, const QString& tool, const QString& caption)
{
    if (BandTool* t = m_main.bandTool(band, tool))
        t->setCaption(caption);
}

void ShellPageHost::RedrawBand(const QString&)
{
    // Captions show at once; a changed width of a status tool needs a new layout.
    if (m_main.ab)
        m_main.ab->RecalcLayout();
}

frmWork* ShellPageHost::ActiveForm() const
{
    // The cast gives null when no window is active or the active one is not a sheet, so callers
    // must test the result.
    return qobject_cast<frmWork*>(m_main.ActiveForm());
}

void ShellPageHost::ShowPropertyBand()
{
    // Checks every copy of the switch, so toolbar and menu agree with the pane shown below.
    if (BandTool* t =
            m_main.bandTool(QStringLiteral("BandProgettazione"), QStringLiteral("btToolProp")))
        t->setCheckedEverywhere(true);
    if (Band* b = m_main.ab->Bands().item(QStringLiteral("BandToolProp")))
        b->setVisible(true);
    // The layout is recalculated after the band becomes visible, so that the pane has its place
    // before the grid is scrolled.
    m_main.ab->RecalcLayout();
    if (auto* w = qobject_cast<frmProp*>(m_main.propertyWindow().frmProp()))
        if (PropertyItem* first = w->LwProp->FindItem(1))
            first->BringIntoView();
}

namespace {

// The property window's object lists, found by name in its window.
QComboBox* list(MDIForm1& main, const char* name)
{
    // findChild searches the whole window by object name, so renaming either combo box there
    // breaks the lookup without a compile error.
    QWidget* w = main.propertyWindow().frmProp();
    return w ? w->findChild<QComboBox*>(QLatin1String(name)) : nullptr;
}

} // namespace

void ShellPageHost::cmbItemClear()
{
    if (QComboBox* c = list(m_main, "cmbItem"))
        c->clear();
}

void ShellPageHost::cmbItemTextClear()
{
    if (QComboBox* c = list(m_main, "cmbItemText"))
        c->clear();
}

namespace {

// Adding or removing entries chooses nothing: the selection stays, or is
// none when its entry goes, and no choice runs. (A list would otherwise
// choose its first entry by itself, or the neighbour of a removed one.)
void addEntry(QComboBox* c, const QString& text)
{
    const QSignalBlocker quiet(c);
    // In an empty list this is -1, and setting it back undoes the automatic choice of the first
    // entry.
    const int was = c->currentIndex();
    c->addItem(text);
    c->setCurrentIndex(was);
}

void removeEntry(QComboBox* c, int position)
{
    const QSignalBlocker quiet(c);
    const int was = c->currentIndex();
    c->removeItem(position);
    // Entries after the removed one move up by one. With entry 3 current, removing 1 makes it 2,
    // removing 3 leaves none (-1), and removing 5 keeps 3.
    c->setCurrentIndex(was == position ? -1 : was > position ? was - 1 : was);
}

} // namespace

int ShellPageHost::cmbItemAdd(const QString& entry)
{
    QComboBox* c = list(m_main, "cmbItem");
    if (!c)
        return -1;
    addEntry(c, entry);
    // addItem appends, so the new entry is the last: the third one added gets position 2. The
    // caller can use this position to attach data and kind.
    return c->count() - 1;
}

void ShellPageHost::cmbItemTextAdd(const QString& text)
{
    if (QComboBox* c = list(m_main, "cmbItemText"))
        addEntry(c, text);
}

void ShellPageHost::cmbItemSetItemData(int position, int data)
{
    if (QComboBox* c = list(m_main, "cmbItem"); c && position >= 0 && position < c->count())
        c->setItemData(position, data);
}

void ShellPageHost::cmbItemSetItemKind(int position, const ElementKind* kind)
{
    // The kind's address is stored as an integer under its own role, beside the number kept by
    // cmbItemSetItemData, so neither overwrites the other. The kind must outlive the entry.
    if (QComboBox* c = list(m_main, "cmbItem"); c && position >= 0 && position < c->count())
        c->setItemData(position, QVariant::fromValue(quintptr(kind)), kObjectListKindRole);
}

int ShellPageHost::cmbItemFind(const QString& entry) const
{
    QComboBox* c = list(m_main, "cmbItem");
    // Matches the whole text, case-sensitively, and returns the first hit; among equal entries the
    // later ones are not found this way.
    return c ? c->findText(entry) : -1;
}

void ShellPageHost::cmbItemRemove(int position)
{
    if (QComboBox* c = list(m_main, "cmbItem"); c && position >= 0 && position < c->count())
        removeEntry(c, position);
}

void ShellPageHost::cmbItemTextRemove(int position)
{
    if (QComboBox* c = list(m_main, "cmbItemText"); c && position >= 0 && position < c->count())
        removeEntry(c, position);
}

QString ShellPageHost::cmbItemCurrentText() const
{
    QComboBox* c = list(m_main, "cmbItem");
    return c ? c->currentText() : QString();
}

int ShellPageHost::cmbItemCurrentData() const
{
    QComboBox* c = list(m_main, "cmbItem");
    const QVariant data = c ? c->currentData() : QVariant();
    // No list, no current entry and an entry without data all give -1, so -1 should not be used as
    // real item data.
    return data.isValid() ? data.toInt() : -1;
}

void ShellPageHost::cmbItem_Click()
{
    m_main.propertyWindow().cmbItem_Click();
}

void ShellPageHost::cmbItemSetListIndex(int position)
{
    // A position past the end clears the selection: with three entries, 3 gives -1. Signals are
    // not blocked, so a changed index reaches whatever is connected to the list.
    if (QComboBox* c = list(m_main, "cmbItem"))
        c->setCurrentIndex(position < c->count() ? position : -1);
}

void ShellPageHost::cmbItemTextSetListIndex(int position)
{
    if (QComboBox* c = list(m_main, "cmbItemText"))
        c->setCurrentIndex(position < c->count() ? position : -1);
}

void ShellPageHost::SetCmbItemCaption(SheetControl* element)
{
    // Goes straight to the window because the part's interface has no call for this; a pane of
    // another type is passed over.
    if (auto* w = qobject_cast<frmProp*>(m_main.propertyWindow().frmProp()))
        w->SetCmbItemCaption(element);
}

void ShellPageHost::ShowPropSelection(SheetControl* element)
{
    m_main.propertyWindow().ShowPropSelection(element);
}

void ShellPageHost::SetPropItemValue(const QString& key, const QVariant& value)
{
    m_main.propertyWindow().SetPropItemValue(key, value);
}

void ShellPageHost::SetSelectedPropValue(const QVariant& value)
{
    m_main.propertyWindow().SetSelectedPropValue(value);
}

bool ShellPageHost::DropDraggedElements(const QString& path, double X, double Y, QString& error)
{
    return m_main.plantImport().DropDraggedElements(path, X, Y, error);
}
