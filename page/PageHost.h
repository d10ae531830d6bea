#pragma once

#include <QString>
#include <QVariant>

class frmWork;
class SheetControl;
struct ElementKind;

// What the sheets need of the windows above them: the main window's tool
// dispatcher, design band and paste counter, the property window's two
// object lists, and the plant-data import. The shell implements it and
// installs it with setPageHost; until then a host that does nothing but
// return the tool code to the pointer stands in.
class IPageHost
{
public:
    virtual ~IPageHost() = default;

    // Main window.
    // Runs a tool of a band as a click on it would (ab_ToolClick).
    virtual void ab_ToolClick(const QString& band, const QString& tool);
    virtual bool isToolPressed(const QString& band, const QString& tool) const;
    virtual void setToolPressed(const QString& band, const QString& tool, bool pressed);
    // Makes a tool of a band available or not (the colour capture).
    virtual void setToolEnabled(const QString& /*band*/, const QString& /*tool*/, bool /*enabled*/) {}
    // The sheet shown (the active child window); none when no sheet is open.
    virtual frmWork* ActiveForm() const;
    // The number of pastes since the last copy, press on a sheet or scroll.
    virtual int VoltePaste() const { return 0; }
    virtual void setVoltePaste(int) {}
    // Presses the property tool and shows the property window's band.
    virtual void ShowPropertyBand() {}
    virtual void Beep();

    // The property window's object list (cmbItem, fixed words, each entry
    // with its item data) and its localised twin (cmbItemText), kept entry
    // for entry at the same positions. Positions count from 0; -1 is none.
    virtual void cmbItemClear() {}
    virtual void cmbItemTextClear() {}
    virtual int cmbItemAdd(const QString& /*entry*/) { return -1; }
    virtual void cmbItemTextAdd(const QString& /*text*/) {}
    virtual void cmbItemSetItemData(int /*position*/, int /*data*/) {}
    // The kind of an element's entry, kept with it (kObjectListKindRole).
    virtual void cmbItemSetItemKind(int /*position*/, const ElementKind* /*kind*/) {}
    virtual int cmbItemFind(const QString& /*entry*/) const { return -1; }
    virtual void cmbItemRemove(int /*position*/) {}
    virtual void cmbItemTextRemove(int /*position*/) {}
    // The entry shown by cmbItem and its item data (-1 for none).
    virtual QString cmbItemCurrentText() const { return {}; }
    virtual int cmbItemCurrentData() const { return -1; }
    // The property window's handling of the entry chosen in cmbItem.
    virtual void cmbItem_Click() {}
    // Selecting an entry of cmbItem runs the property window's handling of it.
    virtual void cmbItemSetListIndex(int /*position*/) {}
    virtual void cmbItemTextSetListIndex(int /*position*/) {}
    // Shows the element's entry in cmbItem and cmbItemText (SetCmbItemCaption).
    virtual void SetCmbItemCaption(SheetControl* /*element*/) {}

    // Selection and moving.
    // The caption of a tool of a band (the X= and Y= readout of Band13), and
    // the redraw of a band after its captions changed.
    virtual void setToolCaption(const QString& /*band*/, const QString& /*tool*/, const QString& /*caption*/) {}
    virtual void RedrawBand(const QString& /*band*/) {}
    // The property window shows the element's properties, or those common to
    // the whole multi-selection (ShowPropSelection into its property list).
    virtual void ShowPropSelection(SheetControl* /*element*/) {}

    // Plant-data import: creates the elements of a dropped document on the
    // active sheet at (X, Y) twips of its work area.
    virtual bool DropDraggedElements(const QString& path, double X, double Y, QString& error);

    // Colour capture and label editing.
    // The value of the property grid's item with this key ("CAPTION").
    virtual void SetPropItemValue(const QString& /*key*/, const QVariant& /*value*/) {}
    // The value of the item selected in the property grid (a colour number).
    virtual void SetSelectedPropValue(const QVariant& /*value*/) {}
    // The screen's mouse pointer back to the default one.
    virtual void SetDefaultMousePointer();
};

IPageHost& pageHost();
// Installs the host (nullptr: back to the stand-in). Not owned.
void setPageHost(IPageHost* host);

// The band of the design tools and its pointer tool.
inline const QString kDesignBand = QStringLiteral("BandProgettazione");
inline const QString kPointerTool = QStringLiteral("btPuntatore");
// The drawing band and its colour-capture tool.
inline const QString kDrawingBand = QStringLiteral("BandDisegno");
inline const QString kCaptureColourTool = QStringLiteral("btCaptureColor");
// The fixed key of the work area in the property window's object list.
inline const QString kWorkAreaEntry = QStringLiteral("Area di lavoro");
// The item-data role of cmbItem that holds an element entry's kind.
inline constexpr int kObjectListKindRole = Qt::UserRole + 1;

// The entries of an element in both object lists: the kind's fixed word
// and the index, the localised text, the index and the kind as item data.
void AddObjectListEntry(IPageHost& host, const ElementKind& kind, int index, const QString& text);
