#include "properties/frmProp.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "page/PageHost.h"
#include "page/frmWork.h"
#include "platform/PathUtil.h"
#include "properties/ObjectList.h"
#include "properties/PropRows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <algorithm>

namespace {

QPointer<frmProp>& theWindow()
{
    static QPointer<frmProp> w;
    return w;
}

} // namespace

PropGridHost* GridHostOf(const PropertyList& grid)
{
    for (QWidget* w = grid.parentWidget(); w; w = w->parentWidget())
        if (auto* host = dynamic_cast<PropGridHost*>(w))
            return host;
    return nullptr;
}

void LoadGridTexts(PropertyList& grid)
{
    // The grid's own texts: its file, then the captions of its colour chooser.
    PropertyTextTable& texts = grid.TextTable();
    texts.LoadTextFile(PathUtil::join(gl().glDataFolder, QStringLiteral("system/Qorv.lgd")));
    texts.SetText(35, GetResString(1199));
    texts.SetText(37, GetResString(1200));
    texts.SetText(39, GetResString(1201));
    texts.SetText(40, GetResString(1202));
    texts.SetText(41, GetResString(1203));
    // The names of the system colours, shown beside their swatches.
    for (int i = 0; i < PropertyTextTable::SystemColourCount; ++i)
        texts.SetText(PropertyTextTable::SystemColourNames + i, GetResString(3110 + i));
}

frmProp::frmProp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmProp"));
    if (!theWindow())
        theWindow() = this;
    cmbItem = new DropDownList(this);
    cmbItem->setObjectName(QStringLiteral("cmbItem"));
    cmbItem->hide(); // the fixed words behind the localised list
    cmbItemText = new DropDownList(this);
    cmbItemText->setObjectName(QStringLiteral("cmbItemText"));
    LwProp = new PropertyList(this);
    LwProp->setObjectName(QStringLiteral("LwProp"));
    setMinimumWidth(220);

    LoadGridTexts(*LwProp);

    connect(LwProp, &PropertyList::ItemValueChanged, this, &frmProp::LwProp_ItemValueChanged);
    connect(LwProp, &PropertyList::ItemSelected, this, &frmProp::LwProp_ItemSelected);
    connect(LwProp, &PropertyList::ItemClick, this, &frmProp::LwProp_ItemClick);
    // A value the grid submits is accepted unless it could never work.
    connect(LwProp, &PropertyList::ItemValidate, this,
            [this](PropertyItem* row, const QString&, const QVariant& value, bool* accept) {
                if (accept)
                    *accept = AcceptRowValue(*LwProp, row, value);
            });
    connectObjectLists();
    layoutControls();
}

frmProp::~frmProp() = default;

void frmProp::connectObjectLists()
{
    // A list's choice runs whether the user or the program moves it.
    connect(cmbItem, &QComboBox::currentIndexChanged, this, [this] { cmbItem_Click(); });
    connect(cmbItemText, &QComboBox::currentIndexChanged, this, [this] {
        m_textListChanged = true;
        LabelListChoice(*this);
    });
    // Choosing the entry already shown brings its element into view again.
    connect(cmbItemText, &QComboBox::activated, this, [this] {
        if (!m_textListChanged)
            LabelListChoice(*this);
        m_textListChanged = false;
    });
    // Before a list opens its camera managers are brought up to date and
    // the grid's first row becomes the current one.
    const auto firstRow = [this] {
        RefreshCameraManagerEntries(*this);
        if (PropertyItem* first = LwProp->FindItem(1))
            first->setSelected(true);
    };
    connect(static_cast<DropDownList*>(cmbItem), &DropDownList::DropDown, this, firstRow);
    connect(static_cast<DropDownList*>(cmbItemText), &DropDownList::DropDown, this, firstRow);
}

void frmProp::cmbItem_Click()
{
    ObjectListChoice(*this);
}

void frmProp::SetCmbItemCaption(SheetControl* element)
{
    ::SetCmbItemCaption(*this, element);
}

void frmProp::LwProp_ItemSelected(PropertyItem* row)
{
    if (!row)
        return;
    IPageHost& host = pageHost();
    if (row->Kind() == ItemKindColour) {
        // Never under the design lock, which keeps the tool off.
        if (!gl().glRunMode && !gl().glDesignLock)
            host.setToolEnabled(kDrawingBand, kCaptureColourTool, true);
        return;
    }
    host.setToolEnabled(kDrawingBand, kCaptureColourTool, false);
    host.SetDefaultMousePointer();
}

void frmProp::LwProp_ItemClick(PropertyItem* row)
{
    if (!row || row->Kind() != ItemKindText || row->IsCategory() != 0)
        return;
    row->setSelected(true);
    LwProp->EditSelectedItem();
}

frmProp& frmProp::instance()
{
    if (!theWindow())
        new frmProp;
    return *theWindow();
}

frmProp* frmProp::existing()
{
    return theWindow();
}

PropertyList* frmProp::LwPropIMG()
{
    if (!m_hidden) {
        m_hidden = new PropertyList(this);
        m_hidden->setObjectName(QStringLiteral("LwPropIMG"));
        m_hidden->hide();
    }
    return m_hidden;
}

QSize frmProp::sizeHint() const
{
    return {std::max(minimumWidth(), fontMetrics().averageCharWidth() * 62), 480};
}

void frmProp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void frmProp::layoutControls()
{
    // The two object lists at the top over the whole width, the grid below
    // them two pixels apart down to the bottom.
    const int w = width();
    const int h = cmbItem->sizeHint().height();
    cmbItem->setGeometry(0, 0, w, h);
    cmbItemText->setGeometry(0, 0, w, h);
    const int top = cmbItem->y() + h + 2;
    LwProp->setGeometry(0, top, w, std::max(0, height() - top));
}

void frmProp::closeEvent(QCloseEvent* event)
{
    if (gl().glExiting)
        event->accept();
    else
        event->ignore();
}

void frmProp::UpdateWSTimerRefresh(const QString& ServerIp, const QString& PwdOpen, int TimeIn)
{
    const AppState& st = gl();
    for (int slot = 1; slot <= st.glMaxSheets; ++slot) {
        frmWork* sheet = SheetAt(slot);
        if (!sheet)
            continue;
        for (SheetControl* c : sheet->Controls()) {
            if (c->Index() <= 0 || c->kind().run != RunKind::WSData)
                continue;
            if (ReadPropOr(c, QStringLiteral("ServerIp")).toString() == ServerIp &&
                ReadPropOr(c, QStringLiteral("PwdOpen")).toString() == PwdOpen)
                WriteProp(c, QStringLiteral("TimeRefresh"), TimeIn);
        }
    }
}
