/*
 * Turns the objects of a read document into widgets on a sheet and leaves them selected. Each
 * object is loaded, configured with every value read back, registered, given its insertion
 * settings and then placed, in that order. A refusal comes before registration, so it costs one
 * widget and adds a problem line while the loop goes on. A drop from a file runs through the same
 * path, with the reader's problems put ahead of the placement's. Selection and the modified mark
 * go through the shared state behind gl() and pageHost().
 */
#include "import/PlaceObjects.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "import/PlantKinds.h"
#include "page/Grid.h"
#include "page/InsertDefaults.h"
#include "page/PageHost.h"
#include "page/Selection.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"

#include <QSet>
#include <algorithm>

namespace PlantImport {

namespace {

// A member written and read back: false when the element has no such member
// or its setter did not take the value as given.
bool setChecked(WidgetControl& w, const QString& name, const QVariant& value)
{
    QVariant back;
    // The comparison is made on the text forms, so a number and a string with the same digits
    // count as equal. A setter that reports success but stores something else, say 15 for a given
    // 20, is caught here.
    return w.setMember(name, value) && w.getMember(name, back) &&
           back.toString() == value.toString();
}

bool hasMember(const WidgetControl& w, const QString& name)
{
    QVariant v;
    return w.getMember(name, v);
}

// The gateway and the address; false when a setter refused one of them.
bool configure(WidgetControl& w, const PlantDocument& doc, const PlantObject& o)
{
    // Once one member is refused, the && chains skip the setters that follow. The widget is then
    // half configured, which does no harm because PlaceObjects unloads it.
    bool ok = true;
    // An index outside the list, such as a negative one, leaves the widget's gateway members as
    // they are.
    if (o.gateway >= 0 && o.gateway < doc.gateways.size()) {
        const Gateway& g = doc.gateways[o.gateway];
        if (g.bySystemAddress()) {
            ok = setChecked(w, QStringLiteral("AddressMode"), 1) &&
                 setChecked(w, QStringLiteral("SystemAddress"), g.systemAddress);
        } else {
            ok = setChecked(w, QStringLiteral("AddressMode"), 0) &&
                 setChecked(w, QStringLiteral("ServerIp"), g.host);
        }
        ok = ok && setChecked(w, QStringLiteral("PwdOpen"), g.password);
        // The port is optional on both sides: a widget without this member is still accepted, but
        // one that has it must take the value.
        if (ok && !g.port.isEmpty() && hasMember(w, QStringLiteral("PortIp")))
            ok = setChecked(w, QStringLiteral("PortIp"), g.port);
    }
    switch (o.kind->address) {
    case AddressForm::Point:
        ok = ok && setChecked(w, QStringLiteral("Configuratore_A"), o.a) &&
             setChecked(w, QStringLiteral("Configuratore_PL"), o.pl);
        break;
    case AddressForm::Number:
        ok = ok && setChecked(w, QLatin1String(o.kind->numberMember), o.number);
        break;
    case AddressForm::Zone:
        // The zone number is split into tens and units: 37 gives ZA 3 and ZB 7. A slave of 0 means
        // none and gives MOD 0; a slave of 4 gives MOD 1 and SLA 4.
        ok = ok && setChecked(w, QStringLiteral("Configuratore_ZA"), o.number / 10) &&
             setChecked(w, QStringLiteral("Configuratore_ZB"), o.number % 10) &&
             setChecked(w, QStringLiteral("Configuratore_MOD"), o.slave ? 1 : 0) &&
             setChecked(w, QStringLiteral("Configuratore_SLA"), o.slave);
        break;
    case AddressForm::Frame:
        ok = ok && setChecked(w, QStringLiteral("OPENCMDdwn"), o.address);
        break;
    case AddressForm::None:
        break;
    }
    return ok;
}

// What the insertion does not give: the label, the actuator's type and the
// kind's presets; a frame button's frames again, as its insertion empties them.
void finish(WidgetControl& w, const PlantObject& o)
{
    // Results are ignored from here on: unlike in configure, a member that does not take its value
    // does not cost the widget its place.
    if (!o.label.isEmpty())
        for (const QString& member : o.kind->labelMembers)
            w.setMember(member, o.label);
    if (o.kind->attMode >= 0)
        w.setMember(QStringLiteral("AttMode"), o.kind->attMode);
    for (const Preset& p : o.kind->presets)
        w.setMember(QLatin1String(p.member), p.value);
    if (o.kind->address == AddressForm::Frame)
        w.setMember(QStringLiteral("OPENCMDdwn"), o.address);
}

// Rows of widgets from an origin on the grid, two grid steps apart, a new row when the
// next one would pass the work area's right edge.
class Flow
{
public:
    // m_origin is declared before m_at, so it is already snapped when m_at copies it. The gap is
    // in twips, like the positions.
    Flow(const frmWork& sheet, QPoint origin)
        : m_origin(int(Grid::SnapX(origin.x())), int(Grid::SnapY(origin.y()))), m_at(m_origin),
          m_areaWidth(sheet.pctWork->Width()),
          m_gap(2 * Grid::TwipsPerPixelX * Grid::usableUnit(gl().glGridStep))
    {
    }
    QPoint next(const QSize& size)
    {
        // The first widget of a row is not wrapped, so one wider than the work area still gets a
        // place instead of leaving an empty row behind. With origin 0, area 9000, gap 200 and
        // widgets 4000 wide, the first two go to 0 and 4200; the third would end at 12400 and
        // starts a new row.
        if (m_at.x() > m_origin.x() && m_at.x() + size.width() > m_areaWidth) {
            m_at = QPoint(m_origin.x(), m_at.y() + m_rowHeight + m_gap);
            m_rowHeight = 0;
        }
        const QPoint p = m_at;
        m_at.rx() += size.width() + m_gap;
        // The tallest widget sets the row height, so the next row clears all of this one.
        m_rowHeight = std::max(m_rowHeight, size.height());
        return p;
    }

private:
    QPoint m_origin, m_at;
    int m_areaWidth;
    int m_gap;
    int m_rowHeight = 0;
};

// On the grid, and moved back inside the work area when it would stick out.
void place(const frmWork& sheet, WidgetControl& w, QPoint at)
{
    const auto snapX = [](double v) { return int(Grid::SnapX(v)); };
    const auto snapY = [](double v) { return int(Grid::SnapY(v)); };
    int left = snapX(std::max(0, at.x()));
    int top = snapY(std::max(0, at.y()));
    const int areaW = sheet.pctWork->Width(), areaH = sheet.pctWork->Height();
    // The edge test uses the snapped position, as snapping can move a widget. One larger than the
    // area is pulled back to 0, not to a negative place.
    if (left + w.Width() > areaW)
        left = snapX(std::max(0, areaW - w.Width()));
    if (top + w.Height() > areaH)
        top = snapY(std::max(0, areaH - w.Height()));
    w.setLeft(left);
    w.setTop(top);
}

// The new widgets become the selection: one as the current element with its
// handles, several as a multi-selection with the first as the current one.
void select(frmWork& sheet, const QVector<SheetControl*>& created)
{
    SheetSelection& sel = sheet.selection();
    IPageHost& host = pageHost();
    sel.ClearOtherMarks(nullptr);
    // The list must not be empty, which PlaceObjects checks before it calls this.
    SheetControl* first = created.first();
    gl().glCurrentCtrl = first;
    // The object list's choice selects its element alone: the marks come after it.
    host.SetCmbItemCaption(first);
    if (created.size() == 1) {
        sheet.SelectCtrlMulti(nullptr, false);
        sheet.SelectCtrl(first, true);
    } else {
        for (SheetControl* c : created)
            c->setTag(QStringLiteral("ALIGN"));
        sheet.DeselectAll();
        sel.marks().HideHandles();
    }
    host.ShowPropSelection(first);
}

} // namespace

PlaceResult PlaceObjects(frmWork& sheet, const PlantDocument& document,
                         const QVector<PlantObject>& objects, QPoint baseTwips, QPoint originTwips)
{
    PlaceResult r;
    IPageHost& host = pageHost();
    // Kinds found to be full on this sheet; further objects of such a kind are skipped without
    // repeating the message.
    QSet<const ElementKind*> full;
    Flow flow(sheet, originTwips);
    for (const PlantObject& o : objects) {
        const ElementKind* k = o.kind ? sheetKind(*o.kind) : nullptr;
        if (!k || full.contains(k))
            continue;
        const QString array = k->name();
        const int i = sheet.FirstFreeIndex(array);
        if (i == 0) {
            full.insert(k);
            r.problems << InsertLimitText(k->toolCode, sheet.Caption());
            continue;
        }
        auto* w = qobject_cast<WidgetControl*>(sheet.Load(array, i));
        // Configured before it is registered or listed, so a refused widget can be unloaded with
        // no entries to take back.
        if (w && !configure(*w, document, o)) {
            sheet.Unload(w);
            w = nullptr;
        }
        if (!w) {
            r.problems << GetResString(2911).arg(describe(o));
            continue;
        }
        sheet.BringToFront(w);
        RegisterCtrl(w, true, &sheet);
        AddObjectListEntry(host, *k, i, k->listText(i));
        ApplyInsertSettings(*w, *k, o.kind->subCode, sheet.sheetNumber(), i, false);
        w->setVisible(true);
        ApplyInsertSettings(*w, *k, o.kind->subCode, sheet.sheetNumber(), i, true);
        // Must follow both ApplyInsertSettings calls, or the insertion would overwrite what is set
        // here.
        finish(*w, o);
        // Measured after settings and presets, so that the rows are laid out with the size the
        // widget ends up with.
        const QSize size(w->Width(), w->Height());
        // A document position is in pixels and is converted to twips here. The flow is asked only
        // for objects without a position, so positioned ones take up no room in its rows.
        place(sheet, *w,
              o.positioned
                  ? baseTwips + QPoint(o.x * Grid::TwipsPerPixelX, o.y * Grid::TwipsPerPixelY)
                  : flow.next(size));
        r.created.append(w);
    }
    // When nothing was created, the selection and the modified mark stay as they were.
    if (!r.created.isEmpty()) {
        gl().glModified = true;
        select(sheet, r.created);
    }
    return r;
}

bool DropDraggedElements(const QString& path, double X, double Y, QString& error)
{
    error.clear();
    frmWork* sheet = pageHost().ActiveForm();
    if (!sheet) {
        error = GetResString(2917);
        return false;
    }
    const ReadResult read = ReadDocument(DocumentType::Dragged, path);
    if (!read.ok) {
        error = read.error;
        return false;
    }
    const PlantDocument& doc = read.document;
    if (doc.objects.isEmpty()) {
        // A document can be empty because each of its objects was refused; the reasons are then
        // more use than the plain message.
        error = doc.problems.isEmpty() ? GetResString(2918) : reportText(doc.problems);
        return false;
    }
    // Clamped while still a double, because converting a value outside the range of int is
    // undefined; 1e9 fits.
    const QPoint at(int(std::clamp(X, 0.0, 1e9)), int(std::clamp(Y, 0.0, 1e9)));
    const PlaceResult placed = PlaceObjects(*sheet, doc, doc.objects, at, at);
    const QStringList problems = doc.problems + placed.problems;
    if (!problems.isEmpty())
        error = reportText(problems);
    // True can come together with a filled error, when some objects were placed and others left
    // out.
    return !placed.created.isEmpty();
}

void ShowImportOutcome(bool ok, const QString& error)
{
    if (error.isEmpty())
        return;
    // ok chooses just the icon; whether a box appears depends on the text alone.
    MsgBoxEx(error, ok ? MsgBox::Exclamation : MsgBox::Critical, GetResString(102));
}

} // namespace PlantImport
