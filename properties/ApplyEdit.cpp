// Applying a value committed in the property grid: to the element shown,
// then to every element of the active sheet's selection, as the table row
// the grid row was built from says.

#include "app/AppState.h"
#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "page/CameraManagers.h"
#include "page/DrawnElements.h"
#include "page/PageHost.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"
#include "properties/PictureSlots.h"
#include "properties/PropRows.h"
#include "properties/PropertySheets.h"
#include "properties/ShowSelection.h"
#include "properties/frmProp.h"
#include "widgets/common/GatewayAddress.h"

#include <QStringList>
#include <QTimer>
#include <cmath>

namespace {

// The address typed for a gateway cannot be used.
constexpr int kBadAddressText = 2370;

// The sheet entry of a kind whose emptied label takes a default label; nullptr
// for the others.
const KindSheetEntry* labelledKind(const QObject* element)
{
    const KindSheetEntry* e = KindSheetEntryFor(element);
    return e && e->defaultLabel >= 0 ? e : nullptr;
}

// The tooltip members that follow the tag text of a kind.
QStringList tooltipsOf(const QObject* element)
{
    const ElementKind* k = ElementKindOf(element);
    return k ? k->notesTooltipMembers() : QStringList();
}

// The rows that name a widget's gateway (host and password).
bool IsGatewayKey(const QString& key)
{
    return key.compare(QLatin1String("SERVERIP"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("PWDOPEN"), Qt::CaseInsensitive) == 0;
}

// One edit: the row, its key, the table row it was built from and the
// element shown.
class Edit
{
public:
    Edit(PropertyItem* row, QObject* shown, EditFrom from = EditFrom::PropertyWindow)
        : m_row(row), m_key(row->Key().toUpper()), m_kind(row->Kind()), m_tableRow(SheetRowOf(row)),
          m_shown(shown), m_committed(row->Value()), m_from(from)
    {
    }

    void firstPass();
    void secondPass(QObject* e);
    // The value the row shows once the passes are done.
    QVariant shownValue() const { return v(); }
    // Refreshes the layers or the address rows, and the selection marks.
    // Refreshing the layers presses the work area, which fills the grid
    // anew: nothing after this step reads the row.
    void finalSteps(PropertyList& grid);
    const QString& key() const { return m_key; }
    int kind() const { return m_kind; }
    const QVariant& committed() const { return m_committed; }
    // The camera manager's cameras row: nothing to write.
    bool cameraList() const { return IsCameraListRow(m_key, m_kind); }
    // The picture row's own choice the user made, if the row is one.
    PictureChoice pictureChoice() const { return PictureChoiceOf(m_key, m_kind, m_committed); }

    PropertyList* m_grid = nullptr;

private:
    // What each way of writing does: to the element shown, and to each
    // element of the selection.
    struct Writer
    {
        RowWrite write;
        void (Edit::*shown)(QObject* e) const;
        void (Edit::*selected)(QObject* e) const;
    };
    static const Writer kWriters[];

    RowWrite rowWrite() const { return m_tableRow ? m_tableRow->write : RowWrite::Member; }
    RowRule rowRule() const { return m_tableRow ? m_tableRow->rule : RowRule::None; }
    const Writer& writer() const;

    void member(QObject* e) const { writeRead(e, m_key); }
    void memberOf(QObject* e) const { writeRead(e, m_key); }
    void placement(QObject* e) const
    {
        if (acceptable(v()))
            writeTwips(e, v());
        readPixels(e);
    }
    // Only a committed value that passed the test reaches the selection (the
    // row may hold the shown element's value read back by now), and the row
    // keeps showing the element shown.
    void placementOf(QObject* e) const
    {
        if (acceptable(m_committed))
            writeTwips(e, m_committed);
    }
    void font(QObject* e) const { writeRead(e, QStringLiteral("Font")); }
    void fontOf(QObject* e) const { write(e, QStringLiteral("Font")); }
    void layer(QObject* e) const { setLayer(e); }
    void layerOf(QObject* e) const { setLayer(e); }
    void backColour(QObject* e) const;
    void backColourOf(QObject* e) const;
    void label(QObject* e) const;
    void labelOf(QObject* e) const;
    void refreshTime(QObject* e) const;
    void orientation(QObject* e) const;
    void orientationOf(QObject* e) const;
    void caption(QObject* e) const;
    void captionOf(QObject* e) const;
    // A sheet link is written only while a label or rectangle (a picture)
    // is shown; the selection's elements take it as far as they have one.
    void labelLink(QObject* e) const
    {
        writeReadWhen(IsLabelControl(e), e, QStringLiteral("LinkItem"));
    }
    void labelLinkOf(QObject* e) const
    {
        writeReadWhen(IsLabelControl(m_shown), e, QStringLiteral("LinkItem"));
    }
    void pictureLink(QObject* e) const
    {
        writeReadWhen(IsImageControl(e), e, QStringLiteral("DataMember"));
    }
    void pictureLinkOf(QObject* e) const
    {
        writeReadWhen(IsImageControl(m_shown), e, QStringLiteral("DataMember"));
    }
    // Each element's tooltips follow the notes by its own kind.
    void notes(QObject* e) const { notesOf(e); }
    void notesOf(QObject* e) const
    {
        writeTooltips(e);
        writeRead(e, QStringLiteral("TagString"));
    }
    void appearance(QObject* e) const;
    void pictureSize(QObject* e) const;
    void stretch(QObject* e) const { stretchOf(e); }
    void stretchOf(QObject* e) const
    {
        writeRead(e, QStringLiteral("Stretch"));
        keepWithinSheet(e);
    }
    // The bus level switches the interface row of the grid.
    void busLevelRule() const;

    QVariant v() const { return m_row ? m_row->Value() : QVariant(); }
    // The twips of a pixel across or down, as the row shows its pixels.
    double factor() const
    {
        return m_tableRow && m_tableRow->value == RowValue::PixelsX ? TwipsPerPixelX()
                                                                    : TwipsPerPixelY();
    }
    bool write(QObject* e, const QString& name) const { return WriteProp(e, name, v()); }
    void readBack(QObject* e, const QString& name) const
    {
        QVariant r;
        if (m_row && ReadProp(e, name, r))
            m_row->setValue(r.typeId() == QMetaType::Bool ? shownBool(r.toBool()) : r);
    }
    // A Boolean read back in the form the row offers: true as -1 where its
    // "Yes" is -1, else as 1.
    QVariant shownBool(bool b) const
    {
        if (!b)
            return 0;
        return m_row->ValueList().MatchingEntry(-1) ? -1 : 1;
    }
    void writeRead(QObject* e, const QString& name) const
    {
        write(e, name);
        readBack(e, name);
    }
    void writeReadWhen(bool when, QObject* e, const QString& name) const
    {
        if (when)
            writeRead(e, name);
    }
    // Within the row's limits and, for a line end, on the grid.
    bool acceptable(const QVariant& value) const;
    void writeTwips(QObject* e, const QVariant& value) const
    {
        WriteProp(e, m_key, int(std::lround(value.toDouble() * factor())));
    }
    void readPixels(QObject* e) const
    {
        QVariant r;
        if (m_row && ReadProp(e, m_key, r))
            m_row->setValue(r.toDouble() / factor());
    }
    void setRow(const char* key, const QVariant& value) const
    {
        if (PropertyItem* r = m_grid ? m_grid->FindItem(QLatin1String(key)) : nullptr)
            r->setValue(value);
    }
    // "(None)" removes the element's own picture of the row; "(bitmap)" is
    // the chooser's, opened by the window once the edit is over.
    void applyPictureChoice(QObject* e) const
    {
        if (pictureChoice() == PictureChoice::None)
            SetPropBitmap(e, QString(), m_key);
    }
    void setLayer(QObject* e) const;
    void keepWithinSheet(QObject* e) const;
    void writeTooltips(QObject* e) const
    {
        for (const QString& name : tooltipsOf(e))
            write(e, name);
    }
    QString defaultLabel(const KindSheetEntry& kind) const;

    QPointer<PropertyItem> m_row;
    QString m_key;
    int m_kind;
    const SheetRow* m_tableRow;
    QObject* m_shown;
    // The value as the user committed it, before any read-back.
    QVariant m_committed;
    EditFrom m_from;
};

const Edit::Writer Edit::kWriters[] = {
    {RowWrite::Member, &Edit::member, &Edit::memberOf},
    {RowWrite::Placement, &Edit::placement, &Edit::placementOf},
    {RowWrite::LineEnd, &Edit::placement, &Edit::placementOf},
    {RowWrite::Font, &Edit::font, &Edit::fontOf},
    {RowWrite::Layer, &Edit::layer, &Edit::layerOf},
    {RowWrite::BackColour, &Edit::backColour, &Edit::backColourOf},
    {RowWrite::Label, &Edit::label, &Edit::labelOf},
    {RowWrite::RefreshTime, &Edit::refreshTime, &Edit::memberOf},
    {RowWrite::Orientation, &Edit::orientation, &Edit::orientationOf},
    {RowWrite::Caption, &Edit::caption, &Edit::captionOf},
    {RowWrite::LabelLink, &Edit::labelLink, &Edit::labelLinkOf},
    {RowWrite::PictureLink, &Edit::pictureLink, &Edit::pictureLinkOf},
    {RowWrite::Notes, &Edit::notes, &Edit::notesOf},
    {RowWrite::Appearance, &Edit::appearance, &Edit::memberOf},
    {RowWrite::PictureSize, &Edit::pictureSize, &Edit::memberOf},
    {RowWrite::Stretch, &Edit::stretch, &Edit::stretchOf},
};

const Edit::Writer& Edit::writer() const
{
    for (const Writer& w : kWriters)
        if (w.write == rowWrite())
            return w;
    return kWriters[0];
}

bool Edit::acceptable(const QVariant& value) const
{
    const double x = value.toDouble();
    if (x < m_row->Minimum() || x > m_row->Maximum())
        return false;
    if (rowWrite() == RowWrite::LineEnd) {
        const int step = gl().glGridStep;
        return step > 0 && std::fmod(x, double(step)) == 0;
    }
    return true;
}

void Edit::setLayer(QObject* e) const
{
    if (auto* line = qobject_cast<LineControl*>(e)) {
        if (frmWork* sheet = line->Parent())
            if (LayerLine* entry = sheet->lcLayerLines.Item(QString::number(line->Index())))
                entry->LayerNumber = v().toInt();
        return;
    }
    WriteProp(e, QStringLiteral("WhatsThisHelpID"), v());
    readBack(e, QStringLiteral("WhatsThisHelpID"));
}

void Edit::keepWithinSheet(QObject* e) const
{
    const AppState& st = gl();
    const double w = st.glWorkAreaW * TwipsPerPixelX();
    const double h = st.glWorkAreaH * TwipsPerPixelY();
    if (ReadPropOr(e, QStringLiteral("Width"), 0).toDouble() > w)
        WriteProp(e, QStringLiteral("Width"), int(w));
    if (ReadPropOr(e, QStringLiteral("Height"), 0).toDouble() > h)
        WriteProp(e, QStringLiteral("Height"), int(h));
}

QString Edit::defaultLabel(const KindSheetEntry& kind) const
{
    // Each window has its own texts: "Web Server", "Camera", "Control unit"
    // and "Load".
    const int first = m_from == EditFrom::PlantWindow ? 182 : 216;
    const int id = first + kind.defaultLabel;
    if (!kind.numberedLabel)
        return GetResString(id);
    QString sheetTag;
    if (auto* c = qobject_cast<SheetControl*>(m_shown); c && c->Parent())
        sheetTag = c->Parent()->Tag();
    return GetResString(id) + QLatin1Char(' ') + sheetTag + QLatin1Char('-') +
           ReadPropOr(m_shown, QStringLiteral("Index")).toString();
}

// The sheet background's colour draws the grid again.
void Edit::backColour(QObject* e) const
{
    writeRead(e, m_key);
    if (IsSheetSurface(e))
        if (frmWork* sheet = pageHost().ActiveForm())
            sheet->MakeGrid(true);
}

void Edit::backColourOf(QObject* e) const
{
    writeRead(e, m_key);
    if (IsSheetSurface(m_shown))
        if (frmWork* sheet = pageHost().ActiveForm())
            sheet->MakeGrid(true);
}

void Edit::label(QObject* e) const
{
    const KindSheetEntry* kind = labelledKind(e);
    if (!kind) {
        writeRead(e, m_key);
        return;
    }
    if (v().toString().isEmpty())
        m_row->setValue(defaultLabel(*kind));
    writeRead(e, QStringLiteral("Etichetta"));
    write(e, QStringLiteral("ToolTipText"));
}

// Tooltips follow only when the element shown has a label of its own kind.
void Edit::labelOf(QObject* e) const
{
    writeRead(e, QStringLiteral("Etichetta"));
    if (labelledKind(m_shown))
        write(e, QStringLiteral("ToolTipText"));
}

// The panels of the same gateway take the new refresh time.
void Edit::refreshTime(QObject* e) const
{
    if (!IsOfKind(e, RunKind::WSData))
        return;
    writeRead(e, QStringLiteral("TimeRefresh"));
    if (frmProp* w = frmProp::existing())
        w->UpdateWSTimerRefresh(ReadPropOr(e, QStringLiteral("ServerIp")).toString(),
                                ReadPropOr(e, QStringLiteral("PwdOpen")).toString(), v().toInt());
}

void Edit::orientation(QObject* e) const
{
    if (!IsLabelControl(e))
        return;
    writeRead(e, QStringLiteral("DataFIELD"));
    SetLabelOrientation(qobject_cast<SheetControl*>(e));
}

void Edit::orientationOf(QObject* e) const
{
    if (!IsLabelControl(m_shown))
        return;
    writeRead(e, QStringLiteral("DataFIELD"));
    SetLabelOrientation(qobject_cast<SheetControl*>(e));
}

void Edit::caption(QObject* e) const
{
    if (!IsLabelControl(e) && !IsOfKind(e, RunKind::SendOpen))
        return;
    writeRead(e, QStringLiteral("Caption"));
    if (IsLabelControl(e))
        SetLabelOrientation(qobject_cast<SheetControl*>(e));
}

// A label's caption reaches every element selected with it; a frame
// button's only the other frame buttons.
void Edit::captionOf(QObject* e) const
{
    if (IsLabelControl(m_shown)) {
        writeRead(e, QStringLiteral("Caption"));
        SetLabelOrientation(qobject_cast<SheetControl*>(e));
    } else if (IsOfKind(m_shown, RunKind::SendOpen) && IsOfKind(e, RunKind::SendOpen)) {
        writeRead(e, QStringLiteral("Caption"));
    }
}

// The rows of the colours and the caption effect that a style sets.
void Edit::appearance(QObject* e) const
{
    writeRead(e, QStringLiteral("Appearance"));
    setRow("BACKCOLORUP", ReadPropOr(e, QStringLiteral("BackColorUp")));
    setRow("BACKCOLORDOWN", ReadPropOr(e, QStringLiteral("BackColorDown")));
    setRow("BACKOVER", ReadPropOr(e, QStringLiteral("Backover")));
    setRow("BACKCOLOR", ReadPropOr(e, QStringLiteral("BackColor")));
    setRow("CAPTIONEFFECT", ReadPropOr(e, QStringLiteral("CaptionEffect")));
}

void Edit::pictureSize(QObject* e) const
{
    writeRead(e, QStringLiteral("TipoIMM"));
    setRow("WIDTH", ReadPropOr(e, QStringLiteral("Width"), 0).toDouble() / TwipsPerPixelX());
    setRow("HEIGHT", ReadPropOr(e, QStringLiteral("Height"), 0).toDouble() / TwipsPerPixelY());
}

// No interface on the private riser.
void Edit::busLevelRule() const
{
    if (PropertyItem* r = m_grid ? m_grid->FindItem(QStringLiteral("ADDINTERFACEZBL")) : nullptr) {
        if (m_from == EditFrom::PlantWindow)
            SetRowEnabled(r, v().toInt() != 3);
        else
            r->setShown(v().toInt() != 3);
    }
}

void Edit::firstPass()
{
    QObject* e = m_shown;
    if (!e || cameraList())
        return;
    if (pictureChoice() != PictureChoice::NotAChoice) {
        applyPictureChoice(e);
        return;
    }
    (this->*writer().shown)(e);
    if (rowRule() == RowRule::BusLevel)
        busLevelRule();
}

void Edit::secondPass(QObject* e)
{
    if (!e || !m_row || cameraList())
        return;
    if (pictureChoice() != PictureChoice::NotAChoice)
        applyPictureChoice(e);
    else
        (this->*writer().selected)(e);
}

void Edit::finalSteps(PropertyList& grid)
{
    if (rowWrite() == RowWrite::Layer) {
        RefreshLayers();
    } else if (rowRule() == RowRule::AddressMode && m_from == EditFrom::PropertyWindow) {
        grid.BeginListUpdate();
        OfferAddressRows(grid, m_row ? m_row->Value() : QVariant(1));
        grid.EndListUpdate();
    }
    RefreshSelection();
    gl().glColourCapture = false;
    pageHost().SetDefaultMousePointer();
}

} // namespace

QVariant ApplyEditToElement(PropertyItem* row, QObject* element, PropertyList& grid, EditFrom from)
{
    if (!row || !element)
        return {};
    CameraGatewayWatch cameras;
    if (IsGatewayKey(row->Key()))
        cameras.note(element);
    Edit edit(row, element, from);
    edit.m_grid = &grid;
    edit.firstPass();
    cameras.finish();
    const QVariant kept = edit.shownValue();
    edit.finalSteps(grid);
    return kept;
}

bool AcceptRowValue(PropertyList& grid, const PropertyItem* row, const QVariant& value)
{
    if (!row || row->Key().compare(QLatin1String("SERVERIP"), Qt::CaseInsensitive) != 0)
        return true;
    const QString address = value.toString();
    if (GatewayAddress::isConnectableIPv4(address))
        return true;
    // A message box over the open editor would take its focus and commit
    // the value a second time.
    QTimer::singleShot(0, &grid, [address] {
        MsgBoxEx(GetResString(kBadAddressText).replace(QLatin1String("%1"), address),
                 MsgBox::Exclamation, GetResString(102));
    });
    return false;
}

bool AfterPictureChoice(PropertyList& grid, const QString& key, const QVariant& value, int kind,
                        const std::function<void()>& refill)
{
    PictureChoice choice = PictureChoiceOf(key, kind, value);
    // The cameras row's "List" opens the list as "(bitmap)" opens the chooser.
    if (IsCameraListRow(key, kind))
        choice = value.toInt() == 1 ? PictureChoice::Bitmap : PictureChoice::None;
    if (choice == PictureChoice::NotAChoice)
        return false;
    // Once the editor is closed: the row shows the element's picture again,
    // and "(bitmap)" goes on as the "..." button.
    QTimer::singleShot(0, &grid, [grid = QPointer<PropertyList>(&grid), key, choice, refill] {
        if (refill)
            refill();
        if (grid && choice == PictureChoice::Bitmap)
            grid->pressButton(grid->FindItem(key));
    });
    return true;
}

void frmProp::LwProp_ItemValueChanged(PropertyItem* row)
{
    if (m_busy || gl().glPropFilling || !row)
        return;
    m_busy = true;
    // Cameras that change gateway take its console's settings along.
    CameraGatewayWatch cameras;
    const bool gateway = IsGatewayKey(row->Key());
    if (gateway) {
        cameras.note(MyObj);
        if (frmWork* sheet = pageHost().ActiveForm())
            for (const QPointer<SheetControl>& e : sheet->glCTRLSelect)
                if (e && e.data() != MyObj.data())
                    cameras.note(e);
    }
    Edit edit(row, MyObj);
    edit.m_grid = LwProp;
    edit.firstPass();
    if (frmWork* sheet = pageHost().ActiveForm()) {
        // A copy: an element unloaded by a write leaves the walk safely.
        const QList<QPointer<SheetControl>> selection = sheet->glCTRLSelect;
        for (const QPointer<SheetControl>& e : selection)
            if (e)
                edit.secondPass(e);
    }
    if (gateway)
        cameras.finish();
    edit.finalSteps(*LwProp);
    // An edited project asks to be saved before it is closed; "(bitmap)"
    // changes nothing until a picture is chosen, a choice on the cameras
    // row nothing at all.
    if (edit.pictureChoice() != PictureChoice::Bitmap && !edit.cameraList())
        gl().glModified = true;
    // A picture row's own choice is not read back: the value committed is
    // the one the row held.
    AfterPictureChoice(*LwProp, edit.key(), edit.committed(), edit.kind(),
                       [this] { ShowPropSelection(gl().glCurrentCtrl.data(), *LwProp, nullptr); });
    m_busy = false;
}
