#pragma once

#include "navigator/frmPrj.h"
#include "tests/page/PageTestEnv.h"

#include <QStringList>
#include <memory>

// The sheet tree window over sheets made as a project makes them, with the
// recording page host (object lists, beeps) and the popup menu and the
// Qt drag replaced by recorders.
class NavigatorTest : public PageTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Sheets named names in slots 1, 2, ... and the tree over them in that
    // order; nothing shown yet.
    void makeProject(const QStringList& names);
    // The sheet names of the tree's nodes 2 onwards, and their slots.
    QStringList order() const;
    QList<int> slotOrder() const;
    // The middle of a node in the tree's viewport.
    QPoint at(int node) const;
    // The node of a sheet name.
    int nodeOf(const QString& name) const { return w->findKey(name); }
    // Shows a sheet as a click on its node does.
    void show(const QString& name) { w->TWPrj_NodeClick(nodeOf(name)); }

    std::unique_ptr<frmPrj> w;
    QList<QPoint> popups;
    int drags = 0;
};
