#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// One-line name dialog. The caller sets the window title, lblLabel's text
// and txtNewName's maximum length, shows it modally, then reads lcOK (true
// only after OK) and txtNewName's text. Characters that cannot stand in a
// file name (" * / : < > ? \ |) are refused as they are typed.
class frmNewName : public QDialog
{
    Q_OBJECT
public:
    explicit frmNewName(QWidget* owner = nullptr);

    static QString refusedCharacters();

    QLabel* lblLabel = nullptr;
    QLineEdit* txtNewName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    bool lcOK = false;

protected:
    void showEvent(QShowEvent* event) override;
};
