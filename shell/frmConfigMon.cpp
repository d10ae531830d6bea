/*
 * Shows the project settings in a modal dialog and writes them back to gl() on OK. The constructor
 * fills the fields from the current state, and confirm() first settles whatever can still stop it,
 * the password and the resize question, before it stores anything. Values are stored one by one
 * while a flag collects whether something differs, and that flag marks the project as modified.
 * The sheets are resized near the end, followed by a redraw of the active one.
 */
#include "shell/frmConfigMon.h"

#include "app/AppState.h"
#include "app/Limits.h"
#include "app/Texts.h"
#include "page/SheetLinks.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"
#include "platform/ShownText.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFiles.h"
#include "shell/FullScreen.h"
#include "shell/MDIForm1.h"
#include "shell/frmLayer.h"
#include "shell/frmOpzioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Below this a sheet is not resized.
constexpr int kMinW = 640;
constexpr int kMinH = 480;
constexpr int kFunctionCount = 21;
} // namespace

frmConfigMon::frmConfigMon(frmWork* activeSheet, QWidget* owner) : QDialog(owner), m_sheet(activeSheet)
{
    setObjectName(QStringLiteral("frmConfigMon"));
    setWindowTitle(GetResString(2800));
    setModal(true);
    const AppState& st = gl();

    cmbArea = new QComboBox(this);
    // Presets are numbered from 1 up to just below CustomSize. The number travels as item data, so
    // the code reads the choice from there and not from the row index.
    for (int k = 1; k < frmOpzioni::CustomSize; ++k) {
        const QSize s = frmOpzioni::presetSize(k);
        cmbArea->addItem(QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()), k);
    }
    cmbArea->addItem(GetResString(2801), frmOpzioni::CustomSize);
    txtW = new QSpinBox(this);
    txtH = new QSpinBox(this);
    // The boxes hold only a size the sheets take and a project file keeps;
    // a number typed past either end becomes that end when the box is left.
    txtW->setRange(kMinW, ProjectSettings::MaxAreaSide);
    txtH->setRange(kMinH, ProjectSettings::MaxAreaSide);
    for (QSpinBox* box : {txtW, txtH})
        box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    txtW->setValue(st.glWorkAreaW);
    txtH->setValue(st.glWorkAreaH);
    // Taken from the boxes after their ranges have clamped the values. A stored 320 x 240 shows as
    // 640 x 480 and is remembered as 640 x 480, so untouched boxes do not count as a new size.
    m_shownSize = QSize(txtW->value(), txtH->value());
    const int choice = cmbArea->findData(st.glWorkAreaMode);
    // A mode without an entry falls back to the last one, the custom size.
    cmbArea->setCurrentIndex(choice < 0 ? cmbArea->count() - 1 : choice);
    txtW->setEnabled(cmbArea->currentData().toInt() == frmOpzioni::CustomSize);
    txtH->setEnabled(txtW->isEnabled());
    // Connected after the first selection, so that opening the window does not let a preset
    // overwrite the size just loaded.
    connect(cmbArea, &QComboBox::currentIndexChanged, this, &frmConfigMon::sizeChosen);

    // The sheets in the project's order, each by its name; the home sheet
    // is the one shown. A home sheet deleted since has no entry: none is
    // shown, and OK keeps its name as the home until another is chosen.
    cmbHome = new QComboBox(this);
    const ISheetTree& tree = sheetTree();
    // Starts at node 2 and includes nodeCount(): a tree of 4 nodes gives 3 entries. The item data
    // holds the raw key, since the shown name may differ from it and the home sheet is found and
    // stored by key.
    for (int node = 2; node <= tree.nodeCount(); ++node)
        cmbHome->addItem(ShownText::name(tree.nodeKey(node)), tree.nodeKey(node));
    cmbHome->setCurrentIndex(cmbHome->findData(st.glHomeSheetKey));

    chkFullScreen = new QCheckBox(GetResString(2808), this);
    chkFullScreen->setChecked(st.glProjectFullScreen);

    chkPassword = new QCheckBox(GetResString(2809), this);
    chkPassword->setChecked(ProjectFiles::hasDesignPassword());
    txtPassword = new QLineEdit(this);
    txtRepeat = new QLineEdit(this);
    txtPassword->setPlaceholderText(GetResString(2810));
    txtRepeat->setPlaceholderText(GetResString(2811));
    for (QLineEdit* e : {txtPassword, txtRepeat}) {
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(TextBounds::DesignPassword);
        e->setEnabled(chkPassword->isChecked());
        // Ticking or unticking the box switches both fields, matching the state set on the line
        // above.
        connect(chkPassword, &QCheckBox::toggled, e, &QWidget::setEnabled);
    }

    chkComm = new QCheckBox(GetResString(2804), this);
    chkComm->setChecked(st.glCommEnabled);

    // One row per companion function the product configuration names.
    lstFunctions = new QListWidget(this);
    for (int n = 0; n < kFunctionCount; ++n) {
        const QString name = st.glAppConfig.GetFunctionName(n);
        if (name.isEmpty())
            continue;
        auto* row = new QListWidgetItem(name, lstFunctions);
        // Unnamed functions get no row, so the row number can differ from the function number. If
        // function 0 has no name, row 0 carries 1, and confirm() writes to slot 1.
        row->setData(Qt::UserRole, n);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setCheckState(st.glMonitorFunctions[std::size_t(n)] != 0 ? Qt::Checked : Qt::Unchecked);
    }

    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QDialogButtonBox::Ok);
    cmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    // The window closes only when confirm() returns true; otherwise it stays open with the entries
    // as they were.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (confirm())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(GetResString(2802), cmbArea);
    form->addRow(GetResString(2803), txtW);
    form->addRow(QString(), txtH);
    form->addRow(GetResString(2135), cmbHome);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(chkFullScreen);
    column->addWidget(chkPassword);
    column->addWidget(txtPassword);
    column->addWidget(txtRepeat);
    column->addWidget(chkComm);
    column->addWidget(lstFunctions);
    column->addWidget(buttons);
}

void frmConfigMon::sizeChosen()
{
    const int choice = cmbArea->currentData().toInt();
    const bool own = choice == frmOpzioni::CustomSize;
    txtW->setEnabled(own);
    txtH->setEnabled(own);
    // A custom choice keeps the numbers in the boxes as a starting point; a preset writes its own
    // into the disabled boxes.
    if (!own) {
        txtW->setValue(frmOpzioni::presetSize(choice).width());
        txtH->setValue(frmOpzioni::presetSize(choice).height());
    }
}

std::optional<std::pair<bool, QString>> frmConfigMon::passwordChoice() const
{
    // Four outcomes: box unticked gives (true, empty) if a password exists, which removes it, and
    // (false, empty) if none does. Ticked with both fields empty keeps an existing password.
    // Ticked with equal text gives (true, text). The remaining cases show a message and return
    // nullopt.
    const bool had = ProjectFiles::hasDesignPassword();
    if (!chkPassword->isChecked())
        return std::make_pair(had, QString());
    const QString typed = txtPassword->text();
    // Both fields must be empty to mean "keep". Text in just one of them goes on to the comparison
    // below and is refused there.
    if (typed.isEmpty() && txtRepeat->text().isEmpty()) {
        if (had)
            return std::make_pair(false, QString());
        MsgBoxEx(GetResString(2813), MsgBox::Exclamation, GetResString(102));
        return std::nullopt;
    }
    if (typed != txtRepeat->text()) {
        MsgBoxEx(GetResString(2812), MsgBox::Exclamation, GetResString(102));
        return std::nullopt;
    }
    return std::make_pair(true, typed);
}

bool frmConfigMon::confirm()
{
    AppState& st = gl();
    // The password fields first: a mistake there must not leave the sheets
    // resized and the rest of the window unapplied.
    const auto password = passwordChoice();
    if (!password)
        return false;
    const int newW = txtW->value();
    const int newH = txtH->value();
    const int mode = cmbArea->currentData().toInt();
    // A size the boxes could not show (a project file may hold one below
    // the smallest) stays as it is while the user leaves the boxes alone.
    const bool resize = newW >= kMinW && newH >= kMinH &&
                        (QSize(newW, newH) != m_shownSize || mode != st.glWorkAreaMode) &&
                        cmdCancel->isEnabled();
    // Picking another entry in cmbArea counts as a resize even when the numbers stay equal,
    // because the mode is compared too. While cmdCancel is disabled, no resize takes place.
    if (resize) {
        const QString question = GetResString(117) + QLatin1Char('\n') + GetResString(118) + QLatin1Char('\n') +
                                 GetResString(119);
        // The last point where confirm() can stop. Nothing has been stored so far, so answering No
        // leaves the project untouched.
        if (MsgBoxEx(question, MsgBox::Question | MsgBox::YesNo, GetResString(102)) != MsgBox::IdYes)
            return false;
    }

    // A changed setting is a change of the project, to be saved with it.
    bool changed = st.glCommEnabled != chkComm->isChecked() ||
                   st.glProjectFullScreen != chkFullScreen->isChecked() || password->first;
    // The index is -1 when the home sheet has no entry; the stored key is then kept.
    if (cmbHome->currentIndex() >= 0) {
        const QString home = cmbHome->currentData().toString();
        changed = changed || home != st.glHomeSheetKey;
        st.glHomeSheetKey = home;
    }
    // An empty second value removes the password, so the call depends on the flag and not on the
    // text.
    if (password->first)
        ProjectFiles::setDesignPassword(password->second);
    st.glProjectFullScreen = chkFullScreen->isChecked();
    // Full screen applies to the top-level window of the owner; without an owner only the setting
    // is stored.
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        SetFullScreen(*main, st.glProjectFullScreen);
    st.glCommEnabled = chkComm->isChecked();
    for (int k = 0; k < lstFunctions->count(); ++k) {
        const QListWidgetItem* row = lstFunctions->item(k);
        const int on = row->checkState() == Qt::Checked ? 1 : 0;
        int& slot = st.glMonitorFunctions[std::size_t(row->data(Qt::UserRole).toInt())];
        // Compared before the slot is overwritten. Slots end up as 0 or 1, so one that held 2
        // shows as ticked, is rewritten to 1 and counts as a change.
        changed = changed || slot != on;
        slot = on;
    }

    if (resize) {
        st.glWorkAreaMode = mode;
        // Needs the old and new sizes together, so it must run before the two assignments below.
        // Going from 800 x 600 to 1600 x 1200 passes 800, 1600, 600, 1200; with the assignments
        // first, old and new would be equal.
        ResizePrj(st.glWorkAreaW, newW, st.glWorkAreaH, newH);
        st.glWorkAreaH = newH;
        st.glWorkAreaW = newW;
        if (m_sheet)
            m_sheet->MakeGrid(true);
        changed = true;
    }
    // Sets the flag but never clears it, so earlier unsaved changes stay marked.
    if (changed)
        st.glModified = true;
    if (m_sheet)
        m_sheet->Form_Resize();
    return true;
}

void ShellOwnDialogs::showProjectSettings(QWidget* owner)
{
    auto* main = qobject_cast<MDIForm1*>(owner);
    // An owner that is not the main window, or an active form that is not a sheet, gives a null
    // sheet; confirm() then skips the redraw.
    frmConfigMon settings(main ? qobject_cast<frmWork*>(main->ActiveForm()) : nullptr, owner);
    settings.exec();
}
