#pragma once

#include "navigator/PlantTree.h"
#include "properties/frmProp.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <memory>

class PropertyItem;
class PropertyList;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class cSplitDDC;

// The plant-composition window: every device widget of the project under
// the gateway it talks to and the sheet that holds it (tree TW1), and in
// the grid LwProp the rows of the clicked node: a gateway's address and
// password, changed for all of its widgets at once, or a widget's own
// property sheet. The bar pctSplit between them can be dragged.
class frmOBJs : public QDialog, public PropGridHost
{
    Q_OBJECT

public:
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int PictureRole = Qt::UserRole + 1;
    // A widget node's kind, sheet and index, as the tree was built.
    static constexpr int KindRole = Qt::UserRole + 2;
    static constexpr int SlotRole = Qt::UserRole + 3;
    static constexpr int IndexRole = Qt::UserRole + 4;

    explicit frmOBJs(const RunSheets& sheets, QWidget* parent = nullptr);
    ~frmOBJs() override;

    QTreeWidget* TW1 = nullptr;
    QWidget* pctSplit = nullptr;
    PropertyList* LwProp = nullptr;
    QPushButton* cmdEsc = nullptr;
    // The node pictures by key ("progetto", "server", "foglio", "Attuatore" ...).
    QHash<QString, QIcon> ImageList1;

    // The key of the node to select after a rebuild when the one selected is
    // gone; kept from one opening of the window to the next.
    static QString& lcNewNodeKey();

    // Rebuilds the tree from the sheets, selects the node that was selected
    // (else the node of the widget the grid shows, which an address change
    // may have moved to another gateway, else lcNewNodeKey's, else the
    // project node) and shows it.
    void LoadData();
    void TW1_NodeClick(QTreeWidgetItem* node);
    QTreeWidgetItem* findNode(const QString& key) const;
    QString selectedKey() const;
    // A value committed in the grid.
    void LwProp_ItemValueChanged(PropertyItem* row);
    // The "..." button of a row of the widget shown: its groups or one of
    // its pictures; the change reaches that widget alone.
    void LwProp_ItemButtonClick(PropertyItem* row);
    // Gives every widget of the gateway node Nin the new address or password
    // (PropName SERVERIP, PWDOPEN, SYSTEMADDRESS or PWDOPENUPNP); for a
    // password, ServerIp is the gateway's address.
    void ChangePropGeneral(const QString& PropName, const QVariant& PropValue,
                           QTreeWidgetItem* Nin, const QString& ServerIp = {});
    void cmdEsc_Click();
    // The bar's drag (tests drive it; the mouse on the bar does the same).
    cSplitDDC& splitter();
    void splitterMouseUp();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Resize();
    // The key the tree gives the widget the grid shows; empty for none.
    QString shownWidgetKey() const;

    const RunSheets& m_sheets;
    std::unique_ptr<cSplitDDC> m_split;
    bool m_busy = false;
};
