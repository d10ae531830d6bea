/*
 * Lets the user type or browse for the alarm sound file and keeps it on OK. The path stays in the
 * text field until SaveData() copies it to gl() and has the settings written, so Cancel leaves
 * both as they were.
 */
#include "shell/frmOptRunTime.h"

#include "app/AppState.h"
#include "app/Settings.h"
#include "app/Texts.h"
#include "platform/PlainText.h"
#include "shell/frmLayer.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmOptRunTime::frmOptRunTime(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmOptRunTime"));
    setWindowTitle(GetResString(2805));
    setModal(true);
    txtWav = new QLineEdit(gl().glAlarmWav, this);
    cmdBrowse = new QPushButton(QStringLiteral("..."), this);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        // The dialog starts from the path now in the field, and leaving it returns an empty
        // string, which must not wipe that path.
        const QString path = QFileDialog::getOpenFileName(this, GetResString(2806), txtWav->text(),
                                                          GetResString(2807) + QStringLiteral(" (*.wav)"));
        if (!path.isEmpty())
            txtWav->setText(path);
    });
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QDialogButtonBox::Ok);
    cmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // Saves before the dialog closes with the accepted result.
        SaveData();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(txtWav);
    row->addWidget(cmdBrowse);
    auto* column = new QVBoxLayout(this);
    column->addWidget(PlainText::label(new QLabel(GetResString(2806), this)));
    column->addLayout(row);
    column->addWidget(buttons);
}

void frmOptRunTime::SaveData()
{
    // Stored first, because SaveGenerale() is handed the whole state and takes the path from
    // there. Spaces around the path are dropped, and an empty field is stored as empty.
    gl().glAlarmWav = txtWav->text().trimmed();
    Settings::SaveGenerale(gl());
}

void ShellOwnDialogs::showRunTimeOptions(QWidget* owner)
{
    frmOptRunTime options(owner);
    options.exec();
}
