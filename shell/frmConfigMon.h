#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class frmWork;

// The settings of the open project: the size of its sheets (a preset or a
// width and height of one's own), whether it talks to the bus and which
// companion functions it uses. OK applies them itself: a new sheet size is
// asked for, then every sheet is resized with its elements in proportion.
class frmConfigMon : public QDialog
{
    Q_OBJECT

public:
    // activeSheet (may be null) is redrawn after a confirmation.
    explicit frmConfigMon(frmWork* activeSheet, QWidget* owner = nullptr);

    // The OK step: false when the user declined the new size (the window
    // stays open and nothing changes).
    bool confirm();

    QComboBox* cmbArea = nullptr;
    QSpinBox* txtW = nullptr;
    QSpinBox* txtH = nullptr;
    QCheckBox* chkComm = nullptr;
    QListWidget* lstFunctions = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void sizeChosen();
    frmWork* m_sheet;
};
