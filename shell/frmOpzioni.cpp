/*
 * Copies the settings held by gl() into the dialog's widgets once, in the constructor; nothing
 * goes back until SaveData is called, so Cancel leaves them as they were. The size list carries
 * the numbers 1 to 6 as item data, the same numbers that are stored as the area type. The
 * constructor and each new choice run sizeChosen, which keeps the two size boxes in step with the
 * list.
 */
#include "shell/frmOpzioni.h"

#include "app/AppState.h"
#include "app/Settings.h"
#include "app/Texts.h"
#include "skin/SkinArchive.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kGridSteps[] = {5, 10, 15, 20, 25, 30, 40, 50};
constexpr QSize kPresets[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}};
// Sheets smaller than the smallest preset are not offered; the upper bound
// keeps the work area within what a sheet can hold.
constexpr int kMinW = 640, kMinH = 480, kMaxSide = 10000;

} // namespace

// Choices count from 1 and the table from 0, so 3 gives kPresets[2], 1024 x 768. CustomSize and
// numbers out of range give an invalid QSize, not 0 x 0.
QSize frmOpzioni::presetSize(int choice)
{
    if (choice >= 1 && choice < CustomSize)
        return kPresets[choice - 1];
    return {};
}

frmOpzioni::frmOpzioni(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmOpzioni"));
    setWindowTitle(GetResString(344));
    setModal(true);
    const AppState& st = gl();

    chkGriglia = new QCheckBox(GetResString(2700), this);
    chkGriglia->setChecked(st.glShowGrid);
    cmbGriglia = new QComboBox(this);
    bool found = false;
    for (int step : kGridSteps) {
        cmbGriglia->addItem(QString::number(step), step);
        found = found || step == st.glGridStep;
    }
    if (!found) // a step written by hand into the INI file stays choosable
        cmbGriglia->addItem(QString::number(st.glGridStep), st.glGridStep);
    // Always finds an entry, since a step missing from the table was added just above.
    cmbGriglia->setCurrentIndex(cmbGriglia->findData(st.glGridStep));

    cmbArea = new QComboBox(this);
    for (int k = 1; k < CustomSize; ++k) {
        const QSize s = presetSize(k);
        cmbArea->addItem(QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()), k);
    }
    cmbArea->addItem(GetResString(2703), CustomSize);
    txtW = new QSpinBox(this);
    txtH = new QSpinBox(this);
    // The ranges come before the values because a spin box clamps to its current range, 0 to 99 by
    // default. A stored width of 300 shows as 640.
    txtW->setRange(kMinW, kMaxSide);
    txtH->setRange(kMinH, kMaxSide);
    txtW->setValue(st.glDefaultAreaW);
    txtH->setValue(st.glDefaultAreaH);
    int choice = cmbArea->findData(st.glDefaultAreaType);
    // An unknown stored type falls back to the last entry, the custom size.
    cmbArea->setCurrentIndex(choice < 0 ? cmbArea->count() - 1 : choice);
    connect(cmbArea, &QComboBox::currentIndexChanged, this, &frmOpzioni::sizeChosen);
    // The index was set before the signal was connected, so the first run is made by hand.
    sizeChosen();

    // The skins of the skin folder, the current one chosen.
    cmbSkin = new QComboBox(this);
    cmbSkin->addItems(AvailableSkins());
    int current = -1;
    for (int i = 0; i < cmbSkin->count(); ++i)
        if (cmbSkin->itemText(i).compare(st.glSkinDefault, Qt::CaseInsensitive) == 0)
            current = i;
    // A current skin that is not in the folder is still listed; otherwise the list would show no
    // choice.
    if (current < 0 && !st.glSkinDefault.isEmpty()) {
        cmbSkin->addItem(st.glSkinDefault);
        current = cmbSkin->count() - 1;
    }
    cmbSkin->setCurrentIndex(current);

    auto* form = new QFormLayout;
    form->addRow(chkGriglia);
    form->addRow(GetResString(2701), cmbGriglia);
    form->addRow(GetResString(2702), cmbArea);
    form->addRow(GetResString(2704), txtW);
    form->addRow(GetResString(2705), txtH);
    form->addRow(GetResString(3100), cmbSkin);
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QDialogButtonBox::Ok);
    cmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // Set before accept, so that whoever reacts to the dialog closing already sees it.
        lcOK = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        lcOK = false;
        reject();
    });
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);
}

void frmOpzioni::sizeChosen()
{
    const int choice = cmbArea->currentData().toInt();
    const bool own = choice == CustomSize;
    txtW->setEnabled(own);
    txtH->setEnabled(own);
    // The disabled boxes take the preset's size, so SaveData can read them whatever the choice.
    if (!own) {
        txtW->setValue(presetSize(choice).width());
        txtH->setValue(presetSize(choice).height());
    }
}

QString frmOpzioni::chosenSkin() const
{
    return cmbSkin->currentText();
}

// Compares with the live setting, so ask before glSkinDefault is updated.
bool frmOpzioni::skinChanged() const
{
    return !chosenSkin().isEmpty() &&
           chosenSkin().compare(gl().glSkinDefault, Qt::CaseInsensitive) != 0;
}

void frmOpzioni::SaveData()
{
    AppState& st = gl();
    st.glShowGrid = chkGriglia->isChecked();
    st.glGridStep = cmbGriglia->currentData().toInt();
    st.glDefaultAreaType = cmbArea->currentData().toInt();
    st.glDefaultAreaW = txtW->value();
    st.glDefaultAreaH = txtH->value();
    Settings::SaveGenerale(st);
}
