#include "properties/frmGruppi.h"

#include "app/Localize.h"
#include "app/Texts.h"
#include "platform/MsgBoxEx.h"
#include "platform/PlainText.h"
#include "platform/TextNumber.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kTitleText = 1839;
constexpr int kPromptText = 1850;
constexpr int kFirstFieldLabel = 1840;
constexpr int kConfirmText = 1433;
constexpr int kCancelText = 1451;
constexpr int kDuplicateText = 1851;
constexpr int kAttentionText = 102;

int fieldValue(const QString& text)
{
    return TextNumber::leadingInt(text);
}

} // namespace

GroupUpDown::GroupUpDown(QLineEdit* buddy, QWidget* parent) : QWidget(parent), m_buddy(buddy)
{
    up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(up);
    column->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void GroupUpDown::stepBy(int delta)
{
    const int v = std::clamp(fieldValue(m_buddy->text()) + delta, 0, frmGruppi::MaxGroup);
    m_buddy->setText(QString::number(v));
}

frmGruppi::frmGruppi(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmGruppi"));
    setModal(true);
    setTag(this, kTitleText);

    lblPrompt = PlainText::label(new QLabel(this));
    setTag(lblPrompt, kPromptText);
    lblPrompt->setWordWrap(true);

    auto* grid = new QGridLayout;
    const auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    for (int i = 0; i < FieldCount; ++i) {
        auto* label = PlainText::label(new QLabel(this));
        setTag(label, kFirstFieldLabel + i);
        auto* field = new QLineEdit(QStringLiteral("0"), this);
        field->setObjectName(QStringLiteral("txtGruppo%1").arg(i));
        field->setValidator(digits);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, [this, i] { fieldChanged(i); });
        txtGruppo[size_t(i)] = field;
        UpDown1[size_t(i)] = new GroupUpDown(field, this);

        // Fields 1 to 5 on the left, 6 to 10 on the right.
        const int row = i % 5;
        const int col = (i / 5) * 3;
        label->setBuddy(field);
        grid->addWidget(label, row, col);
        grid->addWidget(field, row, col + 1);
        grid->addWidget(UpDown1[size_t(i)], row, col + 2);
    }

    cmdOK = new QPushButton(this);
    setTag(cmdOK, kConfirmText);
    cmaCancel = new QPushButton(this);
    setTag(cmaCancel, kCancelText);
    // Enter moves between the fields; it never confirms by itself.
    for (QPushButton* b : {cmdOK, cmaCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmGruppi::cmdOK_Click);
    connect(cmaCancel, &QPushButton::clicked, this, &frmGruppi::cmaCancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmaCancel);

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblPrompt);
    column->addLayout(grid);
    column->addLayout(buttons);

    LocalizeForm(this);
    lcOK = false;
}

void frmGruppi::LoadConfig()
{
    if (lcGRUPPI.isEmpty())
        return;
    const QStringList pieces = lcGRUPPI.split(QLatin1Char('|'));
    for (int n = 0; n < pieces.size(); ++n) {
        if (pieces[n].isEmpty())
            continue;
        const int field = n - 1;
        if (field < 0 || field >= FieldCount)
            continue;
        txtGruppo[size_t(field)]->setText(QString::number(fieldValue(pieces[n])));
    }
}

bool frmGruppi::GroupsOfFields(const QStringList& fields, QString& stored, int& dup)
{
    stored.clear();
    QString result;
    QList<int> values;
    for (const QString& f : fields)
        values << fieldValue(f);
    for (int i = 0; i < values.size(); ++i) {
        const int v = values[i];
        if (v == 0)
            continue;
        if (result.isEmpty())
            result = QStringLiteral("|");
        result += QString::number(v) + QLatin1Char('|');
        for (int j = 0; j < values.size(); ++j) {
            if (j != i && values[j] == v) {
                dup = v;
                return false;
            }
        }
    }
    stored = result;
    return true;
}

void frmGruppi::cmdOK_Click()
{
    QStringList fields;
    for (const QLineEdit* f : txtGruppo)
        fields << f->text();
    QString stored;
    int dup = 0;
    lcGRUPPI.clear();
    if (!GroupsOfFields(fields, stored, dup)) {
        MsgBoxEx(GetResString(kDuplicateText), MsgBox::Exclamation, GetResString(kAttentionText));
        return;
    }
    lcGRUPPI = stored;
    lcOK = true;
    accept();
}

void frmGruppi::cmaCancel_Click()
{
    lcOK = false;
    reject();
}

void frmGruppi::fieldChanged(int index)
{
    QLineEdit* field = txtGruppo[size_t(index)];
    if (field && fieldValue(field->text()) > MaxGroup)
        field->setText(QString::number(MaxGroup));
}

bool frmGruppi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int index =
        int(std::find(txtGruppo.begin(), txtGruppo.end(), watched) - txtGruppo.begin());
    if (index >= FieldCount)
        return QDialog::eventFilter(watched, event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        QLineEdit* next = txtGruppo[size_t((index + 1) % FieldCount)];
        next->setFocus(Qt::TabFocusReason);
        next->selectAll();
        return true;
    }
    const QString text = key->text();
    if (key->key() == Qt::Key_Backspace || text.isEmpty() || !text.at(0).isPrint())
        return QDialog::eventFilter(watched, event);
    // Only digits may be typed.
    return !(text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'));
}

void frmGruppi::closeEvent(QCloseEvent* event)
{
    lcOK = false;
    QDialog::closeEvent(event);
}
