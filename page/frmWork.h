#pragma once

#include "kinds/ElementKinds.h"
#include "page/ElementFactory.h"
#include "page/Layers.h"
#include "page/ScrollLayout.h"
#include "page/SheetControl.h"
#include "project/Controlli.h"
#include "skin/SkinCallback.h"
#include "skin/UnskinnedValues.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>
#include <array>
#include <map>

class BackgroundPicture;
class LabelEditBox;
class QPushButton;
class SheetSelection;
class QScrollBar;
class SheetDrawing;
class WorkArea;

// One control array of a sheet: its template (element 0) and its loaded
// elements by index.
struct ControlArray
{
    const ElementKind* kind = nullptr;
    ElementTemplate tmpl;
    std::map<int, SheetControl*> items; // index -> element, increasing index

    SheetControl* item(int index) const;
    bool isLoaded(int index) const { return items.count(index) != 0; }
};

// A sheet (page) of the project: a window with a scrollable work area on
// which every element of the page lives. It keeps the control arrays of its
// page (templates at index 0, elements from 1), its element registry in
// stacking order, the layers of its lines, its grid and the size of its work
// area in twips. In design mode a press on its work area acts with the
// current insert tool; in run mode the same window shows the live page.
class frmWork : public QWidget, public ISkinHostWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    explicit frmWork(QWidget* parent = nullptr);
    ~frmWork() override;

    // The sheet's slot in glSheets, as text; its caption is its name, which
    // the window's title shows without control characters.
    QString Tag() const { return m_tag; }
    void setTag(const QString& v) { m_tag = v; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& v);
    int sheetNumber() const { return m_tag.toInt(); }

    // -- public state that other parts of the program read and write --
    Controlli glCTRLS;                          // element registry, stacking order
    QString glDummyFile;                        // the side file of the registry's pictures
    QList<QPointer<SheetControl>> glCTRLSelect; // the multi-selection
    bool glMultiSElectInProcess = false;
    LayerLines lcLayerLines; // layer of each drawn line, by its index

    // Gesture state between a press, its moves and its release.
    bool lcInsertPending = false;
    int lcNewIndex = 0;
    float lcStartX = 0;
    float lcStartY = 0;

    WorkArea* pctWork = nullptr;
    BackgroundPicture* imgBack = nullptr;
    QScrollBar* HScroll = nullptr;
    QScrollBar* VScroll = nullptr;
    QPushButton* cmdHole = nullptr;
    // Drawing, gestures, element events and the label editor (txtLBL).
    SheetDrawing* drawing = nullptr;
    // The in-place label editor, made when a label of the sheet is first
    // edited (most sheets never are); nullptr until then.
    LabelEditBox* txtLBL = nullptr;
    LabelEditBox* labelEditor();

    // -- control arrays --
    ControlArray* array(const QString& name);
    const ControlArray* array(const QString& name) const;
    ControlArray& array(const ElementKind& kind);
    // Element 0 of an array.
    ElementTemplate* Template(const QString& name);
    // The element of an array at index; nullptr when it is not loaded.
    SheetControl* Item(const QString& name, int index) const;
    // Every loaded element in the order of its creation: the one order
    // that every walk over the sheet's elements uses.
    const QVector<SheetControl*>& Controls() const { return m_controls; }
    // The lowest free index of an array (1 to its maximum); 0 when full.
    int FirstFreeIndex(const QString& name) const;

    // Loads element index of an array as a copy of its template: hidden, with
    // the template's size, at the work area's origin, behind nothing in
    // particular (callers bring it to the front). nullptr when the index is
    // outside 1 to the maximum, already loaded, or the kind cannot be made.
    SheetControl* Load(const QString& name, int index);
    // The same around a widget made by the caller (the sheet takes it).
    WidgetControl* LoadWidget(const QString& name, int index, QWidget* widget);
    // Unloads an element: it leaves its array, the walk order, the selection
    // and the registry; its index is free again.
    void Unload(SheetControl* element);

    // Stacking order of elements: widgets among widgets; lines among lines,
    // always under the widgets.
    void BringToFront(SheetControl* element);
    void SendToBack(SheetControl* element);
    // The drawn lines in painting order (back first).
    const QVector<LineControl*>& paintedLines() const { return m_lineOrder; }

    // -- grid, size, scrolling --
    // Repaints the work area: grid dots when Action and the grid setting are
    // on, else blank; every other sheet is left blank without a persistent image.
    void MakeGrid(bool Action);
    // Lays out the scroll bars for the window's size and the work area's.
    void Form_Resize();
    void setWorkAreaSize(int widthTwips, int heightTwips);

    // -- the press on the work area --
    void pctWork_MouseDown(int Button, int Shift, float X, float Y);
    // Text 300 for a full kind; back to the pointer tool.
    void GestErrorInsert(int ObjRef);
    void ControlDBLCLICK();
    // The move and the release on the work area, and the colour capture.
    void pctWork_MouseMove(int Button, int Shift, float X, float Y);
    void pctWork_MouseUp(int Button, int Shift, float X, float Y);
    void CaptureColor();

    // The skin's call-back: sets a property of one of the sheet's objects
    // (its work area, a drawn element, a font) by name and type code.
    bool SetProp(QObject* Cin, const QString& NamePrp, int TypePrp,
                 const QVariant& ValuePrp) override;
    // The members among names of one of the sheet's objects set back to what
    // the object held before a skin first set them.
    void forgetSkin(const QObject* target, const QStringList& names)
    {
        m_unskinned.putBack(target, names);
    }

    // -- selection, moving and resizing (Selection.cpp, MoveElements.cpp,
    // ResizeHandles.cpp, RubberBandSelect.cpp) --
    // The selection marks and the state of the gestures on elements and handles.
    SheetSelection& selection() const { return *m_selection; }
    // Makes an element the current one with its handles and frame (a line:
    // its end handles and highlight); DeselectMulti unloads every marker.
    void SelectCtrl(SheetControl* CtrlIn, bool DeselectMulti = true);
    // Action: adds an element to the multi-selection with its marker; else
    // empties the multi-selection and unloads every marker.
    void SelectCtrlMulti(SheetControl* CtrlIn, bool Action);
    // Takes one element out of the selection and chooses the next current one.
    void DeselectControl(SheetControl* CtrlIn);
    // Whether a point lies on a shown drawn line, at grid resolution; the
    // line's index goes to LineIndex only on a hit.
    bool IsLineSelect(float X, float Y, int& LineIndex) const;
    // Rebuilds the multi-selection and its markers from the elements' marks
    // and selects the current element again.
    void DeselectAll();
    // Takes every mark off the work area: the handles, the frame, the line
    // highlight, the markers of the multi-selection and the two guides.
    // The elements' own selection marks (their tags) are the caller's.
    void HideMarks();
    // Takes every shown element lying wholly inside the band into the selection.
    void SelectControlsMulti(const QRect& Cin);
    // The end of a rubber band: the elements inside it become the selection.
    void EndRubberBand();
    // Press, move and release on an element in design mode; X and Y twips
    // relative to the element.
    void ControlDOWN(SheetControl* CW, int Button, int Shift, float X, float Y);
    void ControlMOVE(SheetControl* CW, int Button, int Shift, float X, float Y);
    void ControlUP(SheetControl* CW, int Button, int Shift, float X, float Y);
    // The guide lines and the X/Y readout through an element's corner plus
    // the snapped offsets.
    void SetRows(SheetControl* Cin, float X, float Y);

signals:
    // The press took the colour under the pointer (colour capture armed).
    void ColourCaptureRequested();
    // An element was loaded into one of the arrays.
    void ElementLoaded(SheetControl* element);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createSheet();
    void onScroll();
    void onKeyDown(int KeyCode, int Shift);
    void onClick();
    // The tail of a press: starts the rubber band or not.
    void pressTail(int Shift, bool lineHit, float sx, float sy);
    bool pointerPress(int Shift, float sx, float sy);
    bool drawingStart(int code, float sx, float sy);
    bool insertWidget(int code, int subCode, float sx, float sy);
    void deselectAll();
    void registerLoaded(SheetControl* element);
    void returnToPointer();

    QString m_tag;
    QString m_caption;
    std::array<ControlArray, kElementKindCount> m_arrays;
    // The arrays of the kinds beyond the first ones (added or a test's), made on first use.
    std::map<const ElementKind*, ControlArray> m_addedArrays;
    QVector<SheetControl*> m_controls;
    QVector<LineControl*> m_lineOrder;
    bool m_layingOut = false;
    SheetSelection* m_selection = nullptr;
    UnskinnedValues m_unskinned; // what skins found in the sheet's objects
};

// -- the sheets of the project (glSheets) --
// The sheet in a slot; nullptr for an empty slot or a slot outside the table.
frmWork* SheetAt(int slot);
// Puts a sheet into a slot (growing the table to glMaxSheets) and gives it
// the slot number as its Tag; false for a slot outside 1 to glMaxSheets.
bool SetSheet(int slot, frmWork* sheet);
// The first empty slot; 0 when every slot is taken.
int FirstFreeSheetSlot();
// The window a sheet shows in: its window in the main window's work area,
// or the sheet itself when it stands alone.
QWidget* SheetWindow(frmWork* sheet);
// Whether the sheet of the slot is the current sheet and shown as the work
// area shows sheets: its window open and maximized (a sheet that stands
// alone: open and not minimized). A current sheet whose window was closed,
// minimized or restored is not: showing it brings it back so.
bool SheetInView(int slot);

// Registers an element in its sheet's registry under its name and index, at
// the front (First) or the end; an element already registered moves there
// with its pictures. The background stays behind every element.
void RegisterCtrl(SheetControl* element, bool First, frmWork* sheet);
// Rebuilds the selection marks of the active sheet (its DeselectAll).
void RefreshSelection();
// Shows or hides every element of every sheet by its layer's flag, then, in
// design mode, returns the active sheet to the pointer tool.
void RefreshLayers();
// Back in design after a run, the device widgets of every sheet look as the
// project opened shows them, not as the run left them: shown by their layer
// (the run hid those hidden in run mode and showed those of hidden layers),
// at the gateway address they had before discovery, with the look of design.
void ShowSheetsAsDesigned();
// Resizes every sheet from OldW × OldH to NewW × NewH pixels and moves every
// element in proportion, onto the grid.
void ResizePrj(int OldW, int NewW, int OldH, int NewH);
// The path of a text dropped on a work area: two parts split at the comma,
// the second naming an existing file; empty otherwise.
QString DroppedPath(const QString& text);
