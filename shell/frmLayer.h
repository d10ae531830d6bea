#pragma once

#include "shell/ShellServices.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// The layer dialog: one ticked or unticked row per layer of the layer table
// (label and description). Apply stores the ticks into the layers' visible
// flags and shows or hides the elements of every sheet by them; OK does the
// same and closes; Cancel closes without changes.
class frmLayer : public QDialog
{
    Q_OBJECT

public:
    explicit frmLayer(QWidget* owner = nullptr);

    QListWidget* LWLayer = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void apply();
};

// The dialogs the shell shows itself until a part installs its own: the
// layer dialog, the project settings and the run-time options.
class ShellOwnDialogs : public ShellDialogs
{
public:
    void showLayers(QWidget* owner) override;
    void showProjectSettings(QWidget* owner) override;
    void showRunTimeOptions(QWidget* owner) override;
};
