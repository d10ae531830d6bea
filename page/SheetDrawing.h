#pragma once

#include <QObject>
#include <QPointer>

class AlarmRecords;
class LineControl;
struct ElementKind;
class SheetControl;
class frmWork;

// What a sheet does with the moves and the release of a gesture on its work
// area, and with the events of its elements:
//  - the move: the snapped pointer, the crosshair guides and the readout;
//    drawing a line, shape, label or picture from the press point; the
//    rubber band with the scrolling of the view; the drag of the marks of
//    the selection begun on a line;
//  - the release: ends every gesture, selects what was drawn or inserted,
//    moves the dragged elements to their marks, returns to the pointer tool;
//  - the clicks of labels, rectangles and pictures (links), the double click
//    of a label (editing it in place), the clicks of the widgets in run mode
//    (consoles) and their alarm events (records of the event log);
//  - the colour capture.
class SheetDrawing : public QObject
{
    Q_OBJECT

public:
    explicit SheetDrawing(frmWork* sheet);

    // The end of a design-mode press on the work area: the label editor
    // goes, the marks are laid over what the press left selected.
    void pressEnded();
    void pctWork_MouseMove(int Button, int Shift, float X, float Y);
    void pctWork_MouseUp(int Button, int Shift, float X, float Y);
    void CaptureColor();

    AlarmRecords* alarms() const { return m_alarms; }

private:
    void elementLoaded(SheetControl* element);
    void keyDown(int KeyCode, int Shift);

    void stretchBand(float X, float Y, float sx, float sy);
    void draw(float sx, float sy);
    SheetControl* createDrawn(const ElementKind& kind, int index);
    void dragMarks(int Button, int Shift, float sx, float sy);
    void guides(float sx, float sy);

    void endBand(bool& shown);
    void pointerTool(bool always);

    frmWork* m_sheet;
    AlarmRecords* m_alarms;
    bool m_releasing = false;
    // What the drag of this gesture moved: the marks at all, the current line's mark.
    bool m_dragMoved = false;
    QPointer<LineControl> m_draggedLine;
};
