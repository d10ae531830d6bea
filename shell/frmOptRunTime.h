#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The run-time options: the sound file played on an alarm. OK stores it in
// the settings and section Generale of the program INI file.
class frmOptRunTime : public QDialog
{
    Q_OBJECT

public:
    explicit frmOptRunTime(QWidget* owner = nullptr);

    void SaveData();

    QLineEdit* txtWav = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
