#pragma once

#include <QObject>
#include <QRect>
#include <functional>

class AlarmRecords;
struct ElementKind;
class SheetControl;
class SheetMarks;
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

    SheetMarks* marks() const { return m_marks; }
    AlarmRecords* alarms() const { return m_alarms; }

    // Rubber-band selection: selects every element lying wholly inside the
    // band, the first caught becoming the current element. The selection
    // layer installs it; without it the band selects nothing.
    using BandSelection = std::function<void(frmWork& sheet, const QRect& band)>;
    static void setBandSelection(BandSelection select);

private:
    void elementLoaded(SheetControl* element);
    void keyDown(int KeyCode, int Shift);

    void stretchBand(float X, float Y, float sx, float sy);
    void draw(float sx, float sy);
    SheetControl* createDrawn(const ElementKind& kind, int index);
    void dragMarks(int Button, int Shift, float sx, float sy);
    void dragSelection(int dX, int dY);
    void guides(float sx, float sy);

    void endBand(bool& shown);
    void moveToMarks();
    void pointerTool(bool always);

    frmWork* m_sheet;
    SheetMarks* m_marks;
    AlarmRecords* m_alarms;
    bool m_releasing = false;
};
