#include "app/frmFirstOpen.h"

#include "app/Localize.h"
#include "app/RecentFilesMenu.h"
#include "app/Texts.h"
#include "platform/PlainText.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmFirstOpen::frmFirstOpen(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFirstOpen"));
    setTag(this, 2400);
    lblPrompt = PlainText::label(new QLabel(this));
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    setTag(lblPrompt, 2401);
    lblRecent = PlainText::label(new QLabel(this));
    lblRecent->setObjectName(QStringLiteral("lblRecent"));
    setTag(lblRecent, 2402);
    lstRecent = new QListWidget(this);
    lstRecent->setObjectName(QStringLiteral("lstRecent"));
    lblRecent->setBuddy(lstRecent);
    // Room for the four recent projects and a little more.
    lstRecent->setFixedHeight(lstRecent->fontMetrics().lineSpacing() * 6);
    cmdOpenRecent = new QPushButton(this);
    cmdOpenRecent->setObjectName(QStringLiteral("cmdOpenRecent"));
    setTag(cmdOpenRecent, 2403);
    cmdOpen = new QPushButton(this);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    setTag(cmdOpen, 2107);
    cmdNew = new QPushButton(this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    setTag(cmdNew, 2106);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addWidget(lblRecent);
    layout->addWidget(lstRecent);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOpenRecent);
    buttons->addStretch(1);
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdNew);
    layout->addLayout(buttons);
    setMinimumWidth(480);

    LocalizeForm(this);
    fillRecent();
    connect(lstRecent, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        cmdOpenRecent->setEnabled(item && (item->flags() & Qt::ItemIsEnabled));
    });
    connect(lstRecent, &QListWidget::itemActivated, this, &frmFirstOpen::chooseRecent);
    connect(cmdOpenRecent, &QPushButton::clicked, this,
            [this] { chooseRecent(lstRecent->currentItem()); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { choose(Choice::Open); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { choose(Choice::New); });
}

void frmFirstOpen::fillRecent()
{
    QListWidgetItem* first = nullptr;
    for (const RecentFileEntry& e : LoadMenuFileCfg().entries) {
        if (!e.visible)
            continue;
        auto* item = new QListWidgetItem(compactPath(e.path), lstRecent);
        item->setData(Qt::UserRole, e.number);
        if (QFileInfo(e.path).isFile()) {
            item->setToolTip(PlainText::shownToolTip(e.path));
            if (!first)
                first = item;
        } else {
            // Listed so that the user sees why it is not offered.
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            item->setToolTip(
                PlainText::shownToolTip(e.path + QLatin1Char('\n') + GetResString(436)));
        }
    }
    if (lstRecent->count() == 0) {
        auto* none = new QListWidgetItem(GetResString(2404), lstRecent);
        none->setFlags(Qt::NoItemFlags);
    }
    lstRecent->setCurrentItem(first);
    cmdOpenRecent->setEnabled(first != nullptr);
    // Enter opens the recent project chosen, else makes a new project.
    (first ? cmdOpenRecent : cmdNew)->setDefault(true);
}

void frmFirstOpen::chooseRecent(QListWidgetItem* item)
{
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    m_recent = item->data(Qt::UserRole).toInt();
    choose(Choice::Recent);
}

void frmFirstOpen::choose(Choice c)
{
    m_choice = c;
    accept();
}

void frmFirstOpen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    lstRecent->setFocus();
}
