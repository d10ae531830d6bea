#include "app/frmNewName.h"

#include "app/Localize.h"
#include "platform/PlainText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {
class NameValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (QChar c : input)
            if (frmNewName::refusedCharacters().contains(c))
                return Invalid;
        return Acceptable;
    }
};
} // namespace

QString frmNewName::refusedCharacters() { return QStringLiteral("\"*/:<>?\\|"); }

frmNewName::frmNewName(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmNewName"));
    lblLabel = PlainText::label(new QLabel(this));
    lblLabel->setObjectName(QStringLiteral("lblLabel"));
    txtNewName = new QLineEdit(this);
    txtNewName->setObjectName(QStringLiteral("txtNewName"));
    txtNewName->setValidator(new NameValidator(txtNewName));
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    setTag(cmdOK, 1433);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    setTag(cmdCancel, 1451);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblLabel);
    layout->addWidget(txtNewName);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    setMinimumWidth(320);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        lcOK = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        lcOK = false;
        reject();
    });
    connect(this, &QDialog::rejected, this, [this] { lcOK = false; });
}

void frmNewName::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LocalizeForm(this);
    txtNewName->setFocus();
}
