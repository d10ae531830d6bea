#include "shell/ShellPageHost.h"

#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "shell/MDIForm1.h"

void ShellPageHost::ab_ToolClick(const QString& band, const QString& tool)
{
    m_main.runTool(band, tool);
}

bool ShellPageHost::isToolPressed(const QString& band, const QString& tool) const
{
    const BandTool* t = m_main.bandTool(band, tool);
    return t && t->checked();
}

void ShellPageHost::setToolPressed(const QString& band, const QString& tool, bool pressed)
{
    if (BandTool* t = m_main.bandTool(band, tool))
        t->setChecked(pressed);
}

frmWork* ShellPageHost::ActiveForm() const
{
    return qobject_cast<frmWork*>(m_main.ActiveForm());
}

void ShellPageHost::ShowPropertyBand()
{
    if (BandTool* t = m_main.bandTool(QStringLiteral("BandProgettazione"), QStringLiteral("btToolProp")))
        (t->master() ? t->master() : t)->setChecked(true);
    if (Band* b = m_main.ab->Bands().item(QStringLiteral("BandToolProp")))
        b->setVisible(true);
    m_main.ab->RecalcLayout();
}

void ShellPageHost::cmbItemClear() { m_main.propertyWindow().cmbItemClear(); }
void ShellPageHost::cmbItemTextClear() { m_main.propertyWindow().cmbItemTextClear(); }
int ShellPageHost::cmbItemAdd(const QString& entry) { return m_main.propertyWindow().cmbItemAdd(entry); }
void ShellPageHost::cmbItemTextAdd(const QString& text) { m_main.propertyWindow().cmbItemTextAdd(text); }

void ShellPageHost::cmbItemSetItemData(int position, int data)
{
    m_main.propertyWindow().cmbItemSetItemData(position, data);
}

int ShellPageHost::cmbItemFind(const QString& entry) const
{
    return m_main.propertyWindow().cmbItemFind(entry);
}

void ShellPageHost::cmbItemSetListIndex(int position)
{
    m_main.propertyWindow().cmbItemSetListIndex(position);
}

void ShellPageHost::cmbItemTextSetListIndex(int position)
{
    m_main.propertyWindow().cmbItemTextSetListIndex(position);
}
