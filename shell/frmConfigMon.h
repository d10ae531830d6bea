#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class frmWork;

// The settings of the open project: the size of its sheets (a preset or a
// width and height of one's own), its home sheet, full screen, the design
// password, whether it talks to the bus and which companion functions it
// uses. OK applies them itself: a new sheet size is asked for, then every
// sheet takes it and its elements are moved to the same places in proportion
// (their sizes stay). The design password is never shown: the fields stay
// empty, and left empty they keep the password there is.
class frmConfigMon : public QDialog
{
    Q_OBJECT

public:
    // activeSheet (may be null) is redrawn after a confirmation.
    explicit frmConfigMon(frmWork* activeSheet, QWidget* owner = nullptr);

    // The OK step: false when the user declined the new size or the password
    // fields do not agree (the window stays open and nothing changes).
    bool confirm();

    QComboBox* cmbArea = nullptr;
    QSpinBox* txtW = nullptr;
    QSpinBox* txtH = nullptr;
    QComboBox* cmbHome = nullptr;
    QCheckBox* chkFullScreen = nullptr;
    QCheckBox* chkPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtRepeat = nullptr;
    QCheckBox* chkComm = nullptr;
    QListWidget* lstFunctions = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void sizeChosen();
    // The password to store: unchanged (false), or a new one (true, empty
    // for none). Shows why and returns nullopt when the fields are wrong.
    std::optional<std::pair<bool, QString>> passwordChoice() const;
    frmWork* m_sheet;
    QSize m_shownSize; // what the size boxes showed when the window opened
};
