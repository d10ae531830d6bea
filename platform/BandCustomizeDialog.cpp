/*
 * Lets the user show, hide and reset the bands of a band model and look through its commands by
 * category. The constructor builds both pages, connects their signals and then fills the lists;
 * the model's structureChanged signal fills them again. A tick or a press on the reset button goes
 * to the model, and the tick is then set to what the band really shows. Band rows carry the band's
 * name as user data, the key back to the model, while categories are matched by their text.
 * m_filling marks check changes made by the code, so that they are not taken for the user's.
 */
#include "platform/BandCustomizeDialog.h"

#include "platform/BandModel.h"
#include "platform/PlainText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Indexes of the model's interface strings used here.
enum Str
{
    Title = 0,
    ToolBars = 1,
    Reset = 10,
    Commands = 11,
    Close = 22,
    Categories = 25,
    CommandList = 26
};

// Captions carry "&" to mark a mnemonic, which a list row would show as a plain character: "&New"
// becomes "New". The argument is a copy, so the model's caption keeps its mark.
QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}
} // namespace

BandCustomizeDialog::BandCustomizeDialog(BandModel* model, int mode, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setWindowTitle(model->interfaceString(Title));
    m_pages = new QTabWidget(this);

    auto* bandsPage = new QWidget(m_pages);
    auto* bandsLayout = new QHBoxLayout(bandsPage);
    m_bands = new QListWidget(bandsPage);
    bandsLayout->addWidget(m_bands, 1);
    auto* side = new QVBoxLayout;
    m_reset = new QPushButton(model->interfaceString(Reset), bandsPage);
    side->addWidget(m_reset);
    side->addStretch(1);
    bandsLayout->addLayout(side);
    m_pages->addTab(bandsPage, model->interfaceString(ToolBars));

    auto* commandsPage = new QWidget(m_pages);
    auto* commandsLayout = new QHBoxLayout(commandsPage);
    auto* left = new QVBoxLayout;
    left->addWidget(PlainText::label(new QLabel(model->interfaceString(Categories), commandsPage)));
    m_categories = new QListWidget(commandsPage);
    left->addWidget(m_categories, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(
        PlainText::label(new QLabel(model->interfaceString(CommandList), commandsPage)));
    m_commands = new QListWidget(commandsPage);
    right->addWidget(m_commands, 1);
    commandsLayout->addLayout(left, 1);
    commandsLayout->addLayout(right, 2);
    m_pages->addTab(commandsPage, model->interfaceString(Commands));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close =
        buttons->addButton(model->interfaceString(Close), QDialogButtonBox::RejectRole);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buttons);

    connect(m_bands, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // itemChanged also fires when code sets a check state, hence the flag; m_model turns null
        // when the model is deleted before the dialog.
        if (m_filling || !m_model)
            return;
        Band* b = m_model->Bands().item(item->data(Qt::UserRole).toString());
        if (!b)
            return;
        const bool on = item->checkState() == Qt::Checked;
        if (on)
            b->setVisible(true); // may be refused
        else if (b->visible())
            m_model->raiseBandClosed(b);
        // The box follows the band's state after the request, so a refused tick goes back. Setting
        // it emits itemChanged again, and without the flag this handler would call itself.
        m_filling = true;
        item->setCheckState(b->visible() ? Qt::Checked : Qt::Unchecked);
        m_filling = false;
    });
    connect(m_reset, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = m_bands->currentItem(); item && m_model)
            m_model->raiseBandReset(item->data(Qt::UserRole).toString());
    });
    connect(m_categories, &QListWidget::currentRowChanged, this, [this] { fillCommands(); });
    connect(model, &BandModel::structureChanged, this, [this] {
        fillBands();
        fillCategories();
    });

    fillBands();
    fillCategories();
    m_pages->setCurrentIndex(mode == 1 ? 1 : 0);
    resize(480, 360);
}

void BandCustomizeDialog::fillBands()
{
    if (!m_model)
        return;
    // clear() deletes the rows, so the current band is remembered by name and chosen again below.
    const QString current =
        m_bands->currentItem() ? m_bands->currentItem()->data(Qt::UserRole).toString() : QString();
    m_filling = true;
    m_bands->clear();
    for (const Band* b : m_model->Bands()) {
        if (b->kind() == Band::Popup || b->kind() == Band::MenuBar)
            continue;
        auto* item =
            new QListWidgetItem(plain(b->caption().isEmpty() ? b->name() : b->caption()), m_bands);
        item->setData(Qt::UserRole, b->name());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(b->visible() ? Qt::Checked : Qt::Unchecked);
        if (b->name() == current)
            m_bands->setCurrentItem(item);
    }
    m_filling = false;
}

void BandCustomizeDialog::fillCategories()
{
    if (!m_model)
        return;
    // Categories stand in the order in which the tools first name them; separators and tools
    // without a category add none.
    QStringList categories;
    for (const BandTool* t : m_model->Tools())
        if (!t->category().isEmpty() && !categories.contains(t->category()) &&
            t->style() != BandTool::Separator)
            categories.append(t->category());
    m_categories->clear();
    m_categories->addItems(categories);
    if (!categories.isEmpty())
        m_categories->setCurrentRow(0);
    // With no category left no row becomes current, and this call still empties the command list.
    fillCommands();
}

void BandCustomizeDialog::fillCommands()
{
    m_commands->clear();
    const QListWidgetItem* cat = m_categories->currentItem();
    if (!cat || !m_model)
        return;
    // The same separator test as in fillCategories, so a category is not listed for separators
    // alone.
    for (const BandTool* t : m_model->Tools())
        if (t->category() == cat->text() && t->style() != BandTool::Separator) {
            auto* item = new QListWidgetItem(
                plain(t->caption().isEmpty() ? t->name() : t->caption()), m_commands);
            item->setIcon(QIcon(t->picture(0)));
            item->setToolTip(PlainText::shownToolTip(t->toolTipText()));
        }
}
