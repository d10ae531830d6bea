// The layer dialog: Apply and OK store the ticks into the layer table, Cancel
// leaves it alone.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "shell/frmLayer.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

TEST_F(ShellTest, LayerDialogStoresTheTicksOnApplyAndOkOnly)
{
    main = load();
    // A reference into the program's own state, so the checks below see what the dialog stores
    // while it is still open.
    auto& table = gl().valueLists.glLayerTable;
    for (auto& layer : table)
        layer.Visible = false;
    table[2].Visible = true;

    // The action is queued before the command runs, because runTool stays inside the modal dialog
    // until it closes. Each action must therefore end by pressing a button that closes it.
    auto run = [&](const std::function<void(frmLayer&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* w = qobject_cast<frmLayer*>(QApplication::activeModalWidget());
            ASSERT_TRUE(w);
            act(*w);
        });
        main->runTool("btLayer");
    };

    run([&](frmLayer& w) {
        ASSERT_EQ(w.LWLayer->count(), 7);
        EXPECT_EQ(w.LWLayer->item(2)->checkState(), Qt::Checked);
        EXPECT_EQ(w.LWLayer->item(0)->checkState(), Qt::Unchecked);
        EXPECT_TRUE(w.LWLayer->item(0)->text().contains(table[0].Label));
        w.LWLayer->item(0)->setCheckState(Qt::Checked);
        w.cmdApply->click();
        EXPECT_TRUE(table[0].Visible) << "Apply stores at once";
        // Unticked after Apply and then cancelled: row 2 must stay visible in the table, while row
        // 0, applied earlier, keeps its new value.
        w.LWLayer->item(2)->setCheckState(Qt::Unchecked);
        w.Command1->click();
    });
    EXPECT_TRUE(table[0].Visible);
    EXPECT_TRUE(table[2].Visible) << "Cancel keeps what was not applied";

    // Opened afresh, the dialog now changes rows 6 and 2 and stores both through OK alone, without
    // Apply.
    run([&](frmLayer& w) {
        w.LWLayer->item(6)->setCheckState(Qt::Checked);
        w.LWLayer->item(2)->setCheckState(Qt::Unchecked);
        w.cmdOK->click();
    });
    EXPECT_TRUE(table[6].Visible);
    EXPECT_FALSE(table[2].Visible);
}

TEST_F(ShellTest, LayerDialogShowsEveryCaptionWhole)
{
    main = load();
    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<frmLayer*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        QCoreApplication::processEvents();
        QListWidget* list = w->LWLayer;
        for (int k = 0; k < list->count(); ++k) {
            QListWidgetItem* item = list->item(k);
            const QRect shown = list->visualItemRect(item);
            // The caption fits when the row's left edge plus the width of its text stays within
            // the viewport. The row itself must also lie wholly inside it, so no scrolling is
            // needed.
            EXPECT_LE(shown.left() + list->fontMetrics().horizontalAdvance(item->text()),
                      list->viewport()->width())
                << item->text().toStdString();
            EXPECT_TRUE(list->viewport()->rect().contains(shown)) << item->text().toStdString();
        }
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            w->grab().save(QString::fromLocal8Bit(dir) + "/layer-dialog.png");
        // Ends the modal dialog so that runTool can return.
        w->reject();
    });
    main->runTool("btLayer");
}
