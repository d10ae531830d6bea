#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
struct AppState;

// The program options: whether the grid is shown and its step, the size new
// sheets get (a preset or a width and height of one's own) and the skin. The
// window shows the program's settings; SaveData stores what it shows into
// the settings and section Generale of the program INI file. A change of
// skin is the caller's (chosenSkin, skinChanged): it asks first and unpacks.
class frmOpzioni : public QDialog
{
    Q_OBJECT

public:
    explicit frmOpzioni(QWidget* owner = nullptr);

    // True once the window was closed with OK.
    bool lcOK = false;
    void SaveData();

    // The size choices: 1 to 5 the presets, 6 a size of one's own.
    static constexpr int CustomSize = 6;
    static QSize presetSize(int choice);

    // The skin chosen in the list, and whether it is another than the current one.
    QString chosenSkin() const;
    bool skinChanged() const;

    QCheckBox* chkGriglia = nullptr;
    QComboBox* cmbGriglia = nullptr;
    QComboBox* cmbArea = nullptr;
    QSpinBox* txtW = nullptr;
    QSpinBox* txtH = nullptr;
    QComboBox* cmbSkin = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void sizeChosen();
};
