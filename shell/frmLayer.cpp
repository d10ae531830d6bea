/*
 * Lists the layers with a tick each and copies the ticks back into the shared layer table on Apply
 * or OK. Rows and table entries are matched by position alone, so the list must keep the order of
 * the table.
 */
#include "shell/frmLayer.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "page/frmWork.h"
#include "shell/ShellServices.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmLayer::frmLayer(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLayer"));
    setWindowTitle(GetResString(2706));
    setModal(true);
    LWLayer = new QListWidget(this);
    for (const LayerRecord& layer : gl().valueLists.glLayerTable) {
        auto* row =
            new QListWidgetItem(layer.Label + QStringLiteral(" - ") + layer.Description, LWLayer);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setCheckState(layer.Visible ? Qt::Checked : Qt::Unchecked);
    }
    // Every caption whole and every layer in sight.
    const int frame = 2 * LWLayer->frameWidth();
    // Room for the widest caption, the frame, a vertical scroll bar and 8 pixels to spare.
    LWLayer->setMinimumWidth(LWLayer->sizeHintForColumn(0) + frame +
                             LWLayer->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    // With 3 rows of 18 pixels and a frame of 1 pixel per side this gives 54 + 2 + 4 = 60. An
    // empty list has no row to measure and is skipped.
    if (LWLayer->count() > 0)
        LWLayer->setMinimumHeight(LWLayer->sizeHintForRow(0) * LWLayer->count() + frame + 4);
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QDialogButtonBox::Ok);
    cmdApply = buttons->addButton(QDialogButtonBox::Apply);
    Command1 = buttons->addButton(QDialogButtonBox::Cancel);
    connect(cmdApply, &QPushButton::clicked, this, &frmLayer::apply);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        apply();
        accept();
    });
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(LWLayer);
    column->addWidget(buttons);
}

void frmLayer::apply()
{
    auto& table = gl().valueLists.glLayerTable;
    // Stops at the shorter of list and table, so a table that has shrunk is not written past its
    // end.
    for (int k = 0; k < LWLayer->count() && k < int(table.size()); ++k)
        table[size_t(k)].Visible = LWLayer->item(k)->checkState() == Qt::Checked;
    // Comes after the loop, so the refresh sees the complete set of new flags.
    RefreshLayers();
}

void ShellOwnDialogs::showLayers(QWidget* owner)
{
    frmLayer layers(owner);
    layers.exec();
}
