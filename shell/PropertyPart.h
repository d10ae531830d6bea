/*
 * Declares the property pane's part of the shell, which holds the window by a pointer filled on
 * demand.
 */
#pragma once

#include "shell/ShellServices.h"

#include <QPointer>

class frmProp;

// The property window plugged into the main window (properties/frmProp),
// docked in BandToolProp.
class PropertyPart : public ShellPropertyWindow
{
public:
    ~PropertyPart() override;

    QWidget* frmProp() override;
    void setEditing(bool on) override;
    void cmbItem_Click() override;
    int LwPropState() const override;
    void commitEdit() override;
    void ShowPropSelection(QObject* element) override;
    void SetPropItemValue(const QString& key, const QVariant& value) override;
    void SetSelectedPropValue(const QVariant& value) override;
    void showNoSheet() override;

private:
    ::frmProp& window();
    // Null until window() first runs and again once the frmProp is destroyed, so test it before
    // direct use.
    QPointer<::frmProp> m_window;
};
