#include "clipboard/ElementCopy.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/Texts.h"
#include "clipboard/ClassBlocks.h"
#include "clipboard/ClipboardCommands.h"
#include "clipboard/frmClip.h"
#include "page/Grid.h"
#include "page/PageHost.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "project/PictureStore.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QScrollBar>

namespace Clipboard {

namespace {

int snapX(double v) { return int(Grid::SnapX(v)); }
int snapY(double v) { return int(Grid::SnapY(v)); }

int barValue(const QScrollBar* bar) { return bar && !bar->isHidden() ? bar->value() : 0; }

int intOf(const SheetControl& c, const char* name)
{
    QVariant v;
    return c.getMember(QLatin1String(name), v) ? v.toInt() : 0;
}

// -- copy ---------------------------------------------------------------------------

void copyStoredBytes(const SheetControl& element, ClipCopy& copy)
{
    frmWork* sheet = element.Parent();
    QByteArray bytes;
    if (const Controllo* rec = sheet->glCTRLS.Item(Controlli::keyOf(element.Name(), element.Index())))
        PictureStore::ExportBinData(sheet->glDummyFile, *rec, bytes);
    // Each copy keeps its own bytes, so that every pasted picture gets those
    // of its own source, whatever else is on the clipboard.
    const QString file = GetTmpFileName2();
    if (file.isEmpty())
        return;
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(bytes);
    copy.storedPictureFile = file;
    Clip().glClipPicFile = file;
}

void copyStep(const Step& s, const SheetControl& element, ClipCopy& copy)
{
    const QString name = QLatin1String(s.name);
    switch (s.op) {
    case Op::Property: {
        QVariant v;
        if (element.getMember(name, v))
            copy.set(name, v);
        break;
    }
    case Op::SetTrue:
        copy.set(name, true);
        break;
    case Op::LineLayer: {
        LayerLines& clipLayers = Clip().lcLayerLines;
        LayerLine* item = clipLayers.Item(copy.Name());
        if (!item)
            item = clipLayers.Add(copy.Name());
        item->LayerNumber = element.Parent()->lcLayerLines.layerOf(element.Index());
        break;
    }
    case Op::StoredBytes:
        copyStoredBytes(element, copy);
        break;
    case Op::ClearPicFile:
        // Only the name goes: the picture copies keep their own bytes.
        Clip().glClipPicFile.clear();
        break;
    default:
        break;
    }
}

// The element leaves the sheet with its registry record and object-list
// entries; an element without entries still goes.
void cutRemoval(QPointer<SheetControl>& element)
{
    frmWork* sheet = element->Parent();
    sheet->glCTRLS.Remove(Controlli::keyOf(element->Name().toUpper(), element->Index()));
    IPageHost& host = pageHost();
    int k = DeleteItemFromComboItem(element);
    if (k >= 0)
        host.cmbItemTextRemove(k);
    k = DeleteItemFromComboItem(element);
    if (k >= 0)
        host.cmbItemRemove(k);
    AppState& st = gl();
    st.glComboSync = true;
    host.cmbItemSetListIndex(-1);
    host.cmbItemTextSetListIndex(-1);
    st.glComboSync = false;
    sheet->Unload(element);
    element = nullptr;
    host.cmbItem_Click();
}

// -- paste ----------------------------------------------------------------------------

struct PasteContext
{
    frmWork& sheet;
    SheetControl& element;
    const ClipCopy& copy;
    int x, y; // the insertion point on entry
};

void placePosition(PasteContext& c)
{
    if (c.x > 0 || c.y > 0) {
        c.element.setMember(QStringLiteral("Top"), c.y);
        c.element.setMember(QStringLiteral("Left"), c.x);
    } else {
        c.element.setMember(QStringLiteral("Top"), ScrollOriginY(c.sheet));
        c.element.setMember(QStringLiteral("Left"), ScrollOriginX(c.sheet));
    }
}

void keepOnSurface(PasteContext& c)
{
    const int areaW = c.sheet.pctWork->Width();
    const int areaH = c.sheet.pctWork->Height();
    const int w = intOf(c.element, "Width");
    const int h = intOf(c.element, "Height");
    if (intOf(c.element, "Left") + w > areaW)
        c.element.setMember(QStringLiteral("Left"), snapX(areaW - w));
    if (intOf(c.element, "Top") + h > areaH)
        c.element.setMember(QStringLiteral("Top"), snapY(areaH - h));
}

// One axis of a pasted line: the segment keeps its shape, its box starts at
// the insertion point (or at the snapped visible origin), and it is moved
// back inside the work area's extent without snapping.
void lineAxis(int& e1, int& e2, int at, bool fromPoint, int origin, int extent)
{
    const int a = e1, b = e2;
    if (fromPoint) {
        if (b < a) {
            e2 = at + (a - b);
            e1 = at;
        } else {
            e1 = at + (b - a);
            e2 = at;
        }
    } else if (b > a) {
        e1 = origin;
        e2 = e1 + b - a;
    } else {
        e2 = origin;
        e1 = e2 + a - b;
    }
    if (e2 > e1 && e2 > extent) {
        const int w = e2 - e1;
        e2 = extent;
        e1 = e2 - w;
    } else if (e2 <= e1 && e1 > extent) {
        const int w = e1 - e2;
        e1 = extent;
        e2 = e1 - w;
    }
}

void pasteLineEnds(PasteContext& c)
{
    auto* line = qobject_cast<LineControl*>(&c.element);
    if (!line)
        return;
    int x1 = c.copy.value(QStringLiteral("X1")).toInt(), x2 = c.copy.value(QStringLiteral("X2")).toInt();
    int y1 = c.copy.value(QStringLiteral("Y1")).toInt(), y2 = c.copy.value(QStringLiteral("Y2")).toInt();
    const bool fromPoint = c.x > 0 || c.y > 0;
    lineAxis(x1, x2, c.x, fromPoint, ScrollOriginX(c.sheet), c.sheet.pctWork->Width());
    lineAxis(y1, y2, c.y, fromPoint, ScrollOriginY(c.sheet), c.sheet.pctWork->Height());
    line->setX1(x1);
    line->setX2(x2);
    line->setY1(y1);
    line->setY2(y2);
}

void pastePictureFile(PasteContext& c)
{
    const QString s = CopyImageToTemp(c.copy.value(QStringLiteral("DataFIELD")).toString());
    const QPixmap picture = s.isEmpty() ? QPixmap() : QPixmap(s);
    c.element.setMember(QStringLiteral("Picture"), picture);
    c.element.setMember(QStringLiteral("DataFIELD"), s);
    // A failed export left no bytes: the record then keeps none either.
    if (picture.isNull() || QFileInfo(c.copy.storedPictureFile).size() <= 0)
        return;
    if (Controllo* rec = c.sheet.glCTRLS.Item(Controlli::keyOf(c.element.Name(), c.element.Index())))
        PictureStore::ImportBinData(c.copy.storedPictureFile, c.sheet.glDummyFile, *rec, c.sheet.glCTRLS);
}

void pasteStep(const Step& s, PasteContext& c)
{
    const QString name = QLatin1String(s.name);
    QVariant v;
    switch (s.op) {
    case Op::Property:
        if (c.copy.get(s.from ? QLatin1String(s.from) : name, v))
            c.element.setMember(name, v);
        break;
    case Op::SetTrue:
        c.element.setMember(name, true);
        break;
    case Op::PictureName:
        if (c.copy.get(name, v))
            c.element.setMember(name, CopyImageToTemp(v.toString()));
        break;
    case Op::ColourFromTag: {
        // A selected line shows the selection colour and keeps its own in TAG.
        const QString tag = c.copy.value(QStringLiteral("TAG")).toString();
        if (!tag.isEmpty())
            c.element.setMember(QStringLiteral("BorderColor"), tag.toUInt());
        else if (c.copy.get(QStringLiteral("BorderColor"), v))
            c.element.setMember(QStringLiteral("BorderColor"), v);
        break;
    }
    case Op::LineEnds:
        pasteLineEnds(c);
        break;
    case Op::LineLayer: {
        const LayerLine* item = Clip().lcLayerLines.Item(c.copy.Name());
        c.sheet.lcLayerLines.setLayer(c.element.Index(), item ? item->LayerNumber : 0);
        break;
    }
    case Op::PictureFile:
        pastePictureFile(c);
        break;
    case Op::Position:
        placePosition(c);
        break;
    case Op::KeepOnSurface:
        keepOnSurface(c);
        break;
    case Op::StoredBytes:
    case Op::ClearPicFile:
        break;
    }
}

} // namespace

int ScrollOriginX(const frmWork& sheet) { return snapX(barValue(sheet.HScroll)); }
int ScrollOriginY(const frmWork& sheet) { return snapY(barValue(sheet.VScroll)); }

void CopyControl(const QString& Button_Key, QPointer<SheetControl>& WctrlIn, int ID)
{
    static bool busy = false;
    if (busy)
        return;
    if (!WctrlIn)
        return;
    busy = true;
    AppState& st = gl();
    st.glPointerX = 0;
    st.glPointerY = 0;
    pageHost().setVoltePaste(0);

    if (const ClassBlock* block = blockForArray(WctrlIn->Name())) {
        ClipCopy* copy = Clip().Add(QLatin1String(block->className()),
                                    WctrlIn->Name() + QLatin1Char('_') + QString::number(ID));
        for (const Step& s : ordered(block->copy))
            copyStep(s, *WctrlIn, *copy);
        if (Button_Key.compare(QLatin1String("cut"), Qt::CaseInsensitive) == 0)
            cutRemoval(WctrlIn);
    }
    busy = false;
}

bool PasteControl(const ClipCopy* ClipCtrlIn)
{
    AppState& st = gl();
    const int x = int(st.glPointerX);
    const int y = int(st.glPointerY);
    if (!ClipCtrlIn)
        return false;
    frmWork* sheet = pageHost().ActiveForm();
    const ClassBlock* block = blockForClass(ClipCtrlIn->className());
    const PasteTarget* target = block ? targetFor(*block, ClipCtrlIn->Name()) : nullptr;
    const ElementKind* kind = target ? target->kind : nullptr;
    if (!sheet || !kind)
        return false;

    const QString array = kind->name();
    const int i = sheet->FirstFreeIndex(array);
    if (i == 0) {
        sheet->GestErrorInsert(target->limitCode ? target->limitCode : kind->toolCode);
        return false;
    }
    SheetControl* element = sheet->Load(array, i);
    if (!element)
        return false;
    PasteContext c{*sheet, *element, *ClipCtrlIn, x, y};
    // A line's layer is known before it is drawn.
    const std::vector<Step> steps = ordered(target->paste);
    auto it = steps.begin();
    for (; it != steps.end() && it->op == Op::LineLayer; ++it)
        pasteStep(*it, c);
    sheet->BringToFront(element);
    RegisterCtrl(element, true, sheet);
    IPageHost& host = pageHost();
    AddObjectListEntry(host, *kind, i,
                       GetResString(target->listTextId) + QStringLiteral(" -") +
                           QString::number(i) + QLatin1Char('-'));
    for (; it != steps.end(); ++it)
        pasteStep(*it, c);
    return true;
}

} // namespace Clipboard
