/*
 * Shows the project's device widgets as a tree of gateways, sheets and widgets, and edits the
 * clicked node's values in a grid beside it. LoadData builds the tree from the loaded sheets and
 * ends in TW1_NodeClick, which fills the grid for a gateway or for one widget. A committed value
 * then goes one of two ways: with MyObj null it reaches the gateway's widgets through
 * ChangePropGeneral, otherwise it is applied to the element MyObj points to. Edits that can move a
 * widget to another gateway rebuild the tree, so rows and tree items do not survive them.
 */
#include "navigator/frmOBJs.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "page/PageHost.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/PropertyList.h"
#include "platform/ShownText.h"
#include "project/CameraDisplays.h"
#include "properties/PictureSlots.h"
#include "properties/PropButtons.h"
#include "properties/PropRows.h"
#include "properties/ShowSelection.h"
#include "skin/cSplitDDC.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>

namespace {

constexpr int kSplitWidth = 5;

// The rows whose values place a widget under one gateway or another. The comparison is
// case-sensitive, so callers pass the key in upper case.
bool isAddressKey(const QString& key)
{
    return key == QLatin1String("SERVERIP") || key == QLatin1String("SYSTEMADDRESS") ||
           key == QLatin1String("PWDOPEN") || key == QLatin1String("PWDOPENUPNP");
}

// The property window shows what the elements hold after an edit here: the
// element it shows may be the one edited, or one of a gateway's widgets.
void showPropertyWindowAgain()
{
    // Nothing is refilled unless the window exists and shows an element.
    if (frmProp* window = frmProp::existing(); window && window->MyObj)
        ShowPropSelection(window->MyObj.data(), *window->LwProp, nullptr);
}

} // namespace

// The reference lets ChangePropGeneral store the key and the next LoadData read it, without either
// holding the other's window.
QString& frmOBJs::lcNewNodeKey()
{
    static QString key;
    return key;
}

// The sheets are kept by reference, so they must outlive the window.
frmOBJs::frmOBJs(const RunSheets& sheets, QWidget* parent) : QDialog(parent), m_sheets(sheets)
{
    setObjectName(QStringLiteral("frmOBJs"));
    setWindowTitle(GetResString(952));
    TW1 = new QTreeWidget(this);
    TW1->setObjectName(QStringLiteral("TW1"));
    TW1->setHeaderHidden(true);
    TW1->resize(260, TW1->height());
    pctSplit = new QWidget(this);
    pctSplit->setObjectName(QStringLiteral("pctSplit"));
    pctSplit->resize(kSplitWidth, pctSplit->height());
    pctSplit->installEventFilter(this);
    LwProp = new PropertyList(this);
    LwProp->setObjectName(QStringLiteral("LwProp"));
    cmdEsc = new QPushButton(GetResString(953), this);
    cmdEsc->setObjectName(QStringLiteral("cmdEsc"));

    connect(TW1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { TW1_NodeClick(item); });
    connect(cmdEsc, &QPushButton::clicked, this, &frmOBJs::cmdEsc_Click);
    connect(LwProp, &PropertyList::ItemValueChanged, this, &frmOBJs::LwProp_ItemValueChanged);
    connect(LwProp, &PropertyList::ItemButtonClick, this, &frmOBJs::LwProp_ItemButtonClick);
    // The answer goes back through the accept pointer; without one there is nobody to tell.
    connect(LwProp, &PropertyList::ItemValidate, this,
            [this](PropertyItem* row, const QString&, const QVariant& value, bool* accept) {
                if (accept)
                    *accept = AcceptRowValue(*LwProp, row, value);
            });

    resize(720, 480);
    // Needs both the tree and the grid in place, since it ends by showing a node's rows.
    LoadData();
    splitter();
    LoadGridTexts(*LwProp);
    // Qt holds back the resize event of a hidden widget until it is shown, so the first layout is
    // done by hand.
    Form_Resize();
}

// Defined here because the unique_ptr needs the complete cSplitDDC to delete it, and the header
// only declares that class.
frmOBJs::~frmOBJs() = default;

cSplitDDC& frmOBJs::splitter()
{
    // Built on first use, which the constructor brings about; later calls return the same object
    // with its borders already set.
    if (!m_split) {
        m_split = std::make_unique<cSplitDDC>();
        m_split->setSplitObject(pctSplit);
        m_split->setOrientation(cSplitDDC::Vertical);
        m_split->setBorder(cSplitDDC::BorderLeft, 32);
        m_split->setBorder(cSplitDDC::BorderRight, 32);
        m_split->setBorder(cSplitDDC::BorderBottom, 1);
    }
    return *m_split;
}

QTreeWidgetItem* frmOBJs::findNode(const QString& key) const
{
    // An item without key data reads as an empty string, so an empty key must not be searched for.
    if (key.isEmpty())
        return nullptr;
    for (QTreeWidgetItemIterator it(TW1); *it; ++it)
        if ((*it)->data(0, KeyRole).toString() == key)
            return *it;
    return nullptr;
}

QString frmOBJs::selectedKey() const
{
    QTreeWidgetItem* item = TW1->currentItem();
    return item ? item->data(0, KeyRole).toString() : QString();
}

void frmOBJs::LoadData()
{
    // Read before clear(), which deletes the items and with them the current one.
    const QString remembered = selectedKey();
    TW1->clear();
    // Parents come before their children: a hash keeps the lookup cheap
    // for projects with thousands of widgets.
    QHash<QString, QTreeWidgetItem*> made;
    for (const Plant::Node& n : Plant::BuildTree(m_sheets, GetResString(171))) {
        // A parent key not met yet gives null, and the node then lands at the top level. This is
        // why the order of BuildTree matters.
        QTreeWidgetItem* parent = made.value(n.parentKey);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TW1);
        item->setText(0, ShownText::name(n.text));
        item->setData(0, KeyRole, n.key);
        item->setData(0, PictureRole, n.picture);
        if (n.kind) {
            // The pointer is stored as an integer and cast back in TW1_NodeClick, so the kind must
            // live as long as the tree item.
            item->setData(0, KindRole, QVariant::fromValue(quintptr(n.kind)));
            item->setData(0, SlotRole, n.slot);
            item->setData(0, IndexRole, n.index);
        }
        // The picture is looked up once, here; icons put into ImageList1 later show after the next
        // LoadData.
        item->setIcon(0, ImageList1.value(n.picture));
        made.insert(n.key, item);
        // A sheet node is shown: its gateway and the project are open.
        if (n.picture == QLatin1String("foglio") && parent) {
            parent->setExpanded(true);
            if (parent->parent())
                parent->parent()->setExpanded(true);
        }
    }
    gl().glColourCapture = false;
    pageHost().SetDefaultMousePointer();

    QTreeWidgetItem* node = made.value(remembered);
    // A widget whose address changed stands under another gateway now: the
    // grid keeps showing it there.
    if (!node)
        node = made.value(shownWidgetKey());
    if (!node)
        node = made.value(lcNewNodeKey());
    if (!node)
        node = TW1->topLevelItem(0);
    // setCurrentItem does not emit itemClicked, so the grid is filled by calling the handler
    // directly. A null node, from an empty tree, makes it return early.
    TW1_NodeClick(node);
    TW1->setCurrentItem(node);
}

QString frmOBJs::shownWidgetKey() const
{
    if (!MyObj)
        return {};
    // The element is found by identity, and its key is made from the address it holds now. After
    // an edit from gateway A to B this gives the key under B, where the rebuilt tree has it.
    for (int slot : m_sheets.loadedSlots())
        for (const RunElement& e : m_sheets.controls(slot))
            if (e.index > 0 && (e.container ? e.container : e.object) == MyObj.data())
                return Plant::WidgetKey(Plant::SheetKey(Plant::GatewayKey(e), slot), e);
    return {};
}

void frmOBJs::TW1_NodeClick(QTreeWidgetItem* node)
{
    gl().glColourCapture = false;
    pageHost().SetDefaultMousePointer();
    if (!node)
        return;
    // The row's key is remembered, not the row, because refilling the grid replaces the rows.
    PropertyItem* before = LwProp->SelectedItem();
    const QString rememberedRow = before ? before->Key() : QString();

    const QString key = node->data(0, KeyRole).toString();
    const bool parentIsRoot =
        node->parent() && node->parent()->data(0, KeyRole).toString() == QLatin1String(Plant::RootKey);
    // A widget node holds its kind, sheet and index; the others are told
    // apart by their keys.
    const auto* kind =
        reinterpret_cast<const ElementKind*>(node->data(0, KindRole).value<quintptr>());
    const Plant::Target target =
        kind ? Plant::Target{Plant::Target::Widget, kind->name(), node->data(0, SlotRole).toInt(),
                             node->data(0, IndexRole).toInt()}
             : Plant::TargetOf(key, parentIsRoot);
    switch (target.what) {
    case Plant::Target::Clear: LwProp->ClearItems(); break;
    case Plant::Target::Gateway:
        LwProp->BeginListUpdate();
        LwProp->ClearItems();
        Plant::FillGatewayRows(*LwProp, Plant::ParseGatewayKey(key));
        // A null MyObj is what tells LwProp_ItemValueChanged that a gateway is being edited.
        MyObj = nullptr;
        LwProp->EndListUpdate();
        break;
    case Plant::Target::Widget:
        // The node holds slot, array and index, and the element is looked up anew at each click.
        // If it is gone, the grid stays as it was.
        if (m_sheets.hasSheet(target.slot)) {
            for (const RunElement& e : m_sheets.arrayElements(target.slot, target.array)) {
                if (e.index != target.index)
                    continue;
                // Showing a widget here leaves the sheets as they are.
                if (QObject* element = e.container ? e.container : e.object)
                    ShowPropSelection(element, *LwProp, this);
                break;
            }
        }
        break;
    }
    // The same row is selected again if the new node has one with that key, so moving between
    // similar widgets keeps the place in the grid.
    if (PropertyItem* row = rememberedRow.isEmpty() ? nullptr : LwProp->FindItem(rememberedRow))
        row->setSelected(true);
    TW1->viewport()->update();
}

void frmOBJs::LwProp_ItemValueChanged(PropertyItem* row)
{
    AppState& st = gl();
    // Filling the grid or rebuilding the tree can raise this signal again; m_busy and
    // glPropFilling keep such calls from being taken for edits.
    if (m_busy || st.glPropFilling || !row)
        return;
    m_busy = true;
    const QString key = row->Key().toUpper();
    if (!MyObj) {
        // A gateway node: the change reaches every widget of the gateway.
        QString address;
        if (key == QLatin1String("PWDOPEN") || key == QLatin1String("PWDOPENUPNP")) {
            // A password alone does not identify a gateway: A and B may both use the password x.
            // The address row of the same addressing mode is sent along to tell them apart.
            const char* addressRow = key == QLatin1String("PWDOPEN") ? "SERVERIP" : "SYSTEMADDRESS";
            if (PropertyItem* a = LwProp->FindItem(QLatin1String(addressRow)))
                address = a->Value().toString();
        }
        if (isAddressKey(key)) {
            ChangePropGeneral(key, row->Value(), TW1->currentItem(), address);
            // The old key no longer exists once the widgets have moved, and MyObj is null here, so
            // LoadData finds the gateway by the key ChangePropGeneral left in lcNewNodeKey.
            LoadData();
            st.glModified = true;
        }
    } else {
        // Taken now because AfterPictureChoice needs it after the row may have been replaced.
        const int kind = row->Kind();
        const QVariant value = ApplyEditToElement(row, MyObj, *LwProp, EditFrom::PlantWindow);
        // The row is not read from here on: a rebuild of the tree fills the
        // grid anew.
        if (isAddressKey(key) || key == QLatin1String("ADDRESSMODE"))
            LoadData();
        // Comes after LoadData, which refills the grid and would undo the enabling of the rows.
        if (key == QLatin1String("ADDRESSMODE")) {
            LwProp->BeginListUpdate();
            EnableAddressRows(*LwProp, value);
            LwProp->EndListUpdate();
        }
        // A QPointer turns null when its object is destroyed, so the callback can tell whether the
        // widget is still there.
        const QPointer<QObject> shown = MyObj;
        const bool picture = AfterPictureChoice(*LwProp, key, value, kind, [this, shown] {
            if (shown)
                ShowPropSelection(shown, *LwProp, this);
        });
        // "(bitmap)" changes nothing until a picture is chosen.
        if (!picture || PictureChoiceOf(key, kind, value) != PictureChoice::Bitmap)
            st.glModified = true;
    }
    // Still under m_busy, so a change signalled during this refill is not handled as an edit.
    showPropertyWindowAgain();
    m_busy = false;
}

void frmOBJs::LwProp_ItemButtonClick(PropertyItem* row)
{
    const QPointer<QObject> shown = MyObj;
    // With a gateway shown MyObj is null, so the buttons act on widgets only.
    if (!row || !shown)
        return;
    const QString key = row->Key().toUpper();
    // Only this widget changes: the sheet's selection is not passed on.
    if (key == QLatin1String("GRUPPI")) {
        if (GroupButtonClick(row->Value().toString(), shown, {}))
            gl().glModified = true;
        // Pending events may delete the widget, hence the second check of shown before the grid is
        // refilled.
        QCoreApplication::processEvents();
    } else if (IsPictureRowKey(key)) {
        // When no picture change is reported, the selection and both grids stay untouched.
        if (!PictureButtonClick(shown, key, {}))
            return;
        gl().glModified = true;
    } else if (key == QLatin1String("COMANDOOPEN")) {
        FrameCommandButtonClick(shown, {}, this);
    } else {
        return;
    }
    if (frmWork* sheet = pageHost().ActiveForm())
        sheet->DeselectAll();
    LwProp->BeginListUpdate();
    if (shown)
        ShowPropSelection(shown, *LwProp, this);
    // The property window follows the current control of the sheet, which need not be the widget
    // shown here.
    if (frmProp* window = frmProp::existing())
        ShowPropSelection(gl().glCurrentCtrl.data(), *window->LwProp, nullptr);
    LwProp->EndListUpdate();
}

void frmOBJs::ChangePropGeneral(const QString& PropName, const QVariant& PropValue,
                                QTreeWidgetItem* Nin, const QString& ServerIp)
{
    if (!Nin)
        return;
    // The node's key holds the address and password the gateway had before the edit; widgets are
    // recognised by these old values.
    const QString nodeKey = Nin->data(0, KeyRole).toString();
    const Plant::Gateway gw = Plant::ParseGatewayKey(nodeKey);
    const QString name = PropName.toUpper();
    bool password = false;
    bool bySystemAddress = false;
    QByteArray prop = name.toLatin1();
    if (name == QLatin1String("PWDOPEN")) {
        password = true;
    } else if (name == QLatin1String("SYSTEMADDRESS")) {
        bySystemAddress = true;
    } else if (name == QLatin1String("PWDOPENUPNP")) {
        password = true;
        bySystemAddress = true;
        // PWDOPENUPNP is a name for the grid row only; in both addressing modes the widget keeps
        // its password in PWDOPEN.
        prop = "PWDOPEN";
    } else if (name != QLatin1String("SERVERIP")) {
        return;
    }
    const QString compared = password ? gw.password : gw.address;

    // The gateways the cameras leave and join: their console's settings go along.
    CameraDisplays::GatewayMoves cameraMoves;
    auto isCamera = [](const RunElement& e) { return runKindOf(e.name) == RunKind::CameraLNK; };
    for (int slot : m_sheets.loadedSlots()) {
        for (const RunElement& e : m_sheets.controls(slot)) {
            if (e.index <= 0 || !isDeviceArray(e.name))
                continue;
            QVariant current;
            if (!RunMember::get(e, QString::fromLatin1(prop), current) ||
                current.toString() != compared)
                continue;
            // A widget belongs to one addressing mode at a time: zero goes with the server
            // address, any other value with the system address. One in the other mode is passed
            // over even if its text matches.
            QVariant mode;
            if (!RunMember::get(e, QStringLiteral("AddressMode"), mode) ||
                (mode.toInt() != 0) != bySystemAddress)
                continue;
            if (password) {
                QVariant address;
                if (!RunMember::get(e, bySystemAddress ? QStringLiteral("SYSTEMADDRESS")
                                                       : QStringLiteral("SERVERIP"),
                                    address) ||
                    address.toString() != ServerIp)
                    continue;
            }
            // The old pair must be read before the set below overwrites half of it; cameraMoves
            // needs both the gateway left and the one joined.
            const QString host = RunMember::text(e, "ServerIp");
            const QString pwd = RunMember::text(e, "PwdOpen");
            RunMember::set(e, prop.constData(), PropValue);
            if (isCamera(e))
                cameraMoves.add(host, pwd, RunMember::text(e, "ServerIp"),
                                RunMember::text(e, "PwdOpen"));
            // The gateway's new key: only the changed field differs, and it
            // holds what the widget kept (its setter may correct the value).
            QVariant kept = PropValue;
            RunMember::get(e, QString::fromLatin1(prop), kept);
            const QString head = bySystemAddress ? QStringLiteral("systemaddress|")
                                                 : QStringLiteral("server|");
            // From "server|A|x", a new address B gives "server|B|x" and a new password y gives
            // "server|A|y". Each matching widget writes the key, so the last one stands.
            lcNewNodeKey() = head + (password ? gw.address : kept.toString()) + QLatin1Char('|') +
                             (password ? kept.toString() : gw.password);
        }
    }
    // Runs after the loop, when the widgets hold their new values. The callback answers whether
    // some camera still uses the given host and password.
    cameraMoves.apply([&](const QString& host, const QString& pwd) {
        for (int slot : m_sheets.loadedSlots())
            for (const RunElement& e : m_sheets.controls(slot))
                if (e.index > 0 && isCamera(e) && RunMember::text(e, "ServerIp") == host &&
                    RunMember::text(e, "PwdOpen") == pwd)
                    return true;
        return false;
    });
}

void frmOBJs::cmdEsc_Click()
{
    AppState& st = gl();
    if (st.glCurrentCtrl) {
        if (frmProp* p = frmProp::existing()) {
            // A combo box signals an index change made by code just like one made by the user; the
            // flag marks these two as synchronisation.
            st.glComboSync = true;
            p->cmbItem->setCurrentIndex(-1);
            p->cmbItemText->setCurrentIndex(p->cmbItem->currentIndex());
            st.glComboSync = false;
            if (auto* c = qobject_cast<SheetControl*>(st.glCurrentCtrl.data()))
                p->SetCmbItemCaption(c);
        }
    }
    // Edits were applied as they were committed, so closing has nothing left to store.
    accept();
}

// Lays out from the bottom up: the button sets the height of the rest, and the tree's own width
// places the bar and the grid. At 720 by 480 with an 80 by 24 button, the button stands at 614,
// 446 and the tree is 436 high; a tree 260 wide puts the bar at 260 and the grid at 265, 455 wide.
void frmOBJs::Form_Resize()
{
    const int bw = cmdEsc->sizeHint().width();
    const int bh = cmdEsc->sizeHint().height();
    cmdEsc->setGeometry(int(width() - 10 - 1.2 * bw), height() - 10 - bh, bw, bh);
    const int treeHeight = std::max(0, cmdEsc->y() - 10);
    TW1->setGeometry(0, 0, TW1->width(), treeHeight);
    pctSplit->setGeometry(TW1->x() + TW1->width(), 0, pctSplit->width(), treeHeight);
    const int gridLeft = pctSplit->x() + pctSplit->width();
    LwProp->setGeometry(gridLeft, 0, std::max(0, width() - gridLeft), treeHeight);
}

void frmOBJs::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmOBJs::splitterMouseUp()
{
    if (!splitter().SplitterFormMouseUp())
        return;
    // The bar's place becomes the tree's right edge. The width must be set before Form_Resize,
    // which reads it and would otherwise put the bar back.
    TW1->resize(std::max(0, pctSplit->x() - TW1->x()), TW1->height());
    Form_Resize();
}

bool frmOBJs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pctSplit) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // The lower limit is in screen coordinates, so it is taken again at each press in case
            // the window has moved.
            splitter().setBotton(TW1->mapToGlobal(QPoint(0, TW1->height())).y());
            splitter().SplitterMouseDown(this);
            return true;
        // The bar has no mouse tracking, so moves arrive only while a button is held.
        case QEvent::MouseMove: splitter().SplitterFormMouseMove(); return true;
        case QEvent::MouseButtonRelease: splitterMouseUp(); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
