#pragma once

#include "page/PageHost.h"

class MDIForm1;

// What the sheets ask of the main window: the dispatcher, the design band's
// tools, the active sheet, the paste counter, the property pane and its
// object lists.
class ShellPageHost : public IPageHost
{
public:
    explicit ShellPageHost(MDIForm1& main) : m_main(main) {}

    void ab_ToolClick(const QString& band, const QString& tool) override;
    bool isToolPressed(const QString& band, const QString& tool) const override;
    void setToolPressed(const QString& band, const QString& tool, bool pressed) override;
    void setToolEnabled(const QString& band, const QString& tool, bool enabled) override;
    frmWork* ActiveForm() const override;
    int VoltePaste() const override { return m_voltePaste; }
    void setVoltePaste(int v) override { m_voltePaste = v; }
    void ShowPropertyBand() override;

    void cmbItemClear() override;
    void cmbItemTextClear() override;
    int cmbItemAdd(const QString& entry) override;
    void cmbItemTextAdd(const QString& text) override;
    void cmbItemSetItemData(int position, int data) override;
    void cmbItemSetItemKind(int position, const ElementKind* kind) override;
    int cmbItemFind(const QString& entry) const override;
    void cmbItemRemove(int position) override;
    void cmbItemTextRemove(int position) override;
    QString cmbItemCurrentText() const override;
    int cmbItemCurrentData() const override;
    void cmbItem_Click() override;
    void cmbItemSetListIndex(int position) override;
    void cmbItemTextSetListIndex(int position) override;
    void SetCmbItemCaption(SheetControl* element) override;
    void ShowPropSelection(SheetControl* element) override;
    void SetPropItemValue(const QString& key, const QVariant& value) override;
    void SetSelectedPropValue(const QVariant& value) override;
    bool DropDraggedElements(const QString& path, double X, double Y, QString& error) override;

    // The X/Y readout and the other captions the sheets write on band tools.
    void setToolCaption(const QString& band, const QString& tool, const QString& caption) override;
    void RedrawBand(const QString& band) override;

private:
    MDIForm1& m_main;
    int m_voltePaste = 0;
};
