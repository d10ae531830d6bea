#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <map>

class QPainter;
class WorkArea;

// One corner handle of the single selection (shpSel, elements 0 to 3): a
// small red box on the work area that takes the mouse. Its position and
// size are twips of the work area. It reports its own mouse events with
// positions relative to its top-left corner, in twips.
class SelectionHandle : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width)
    Q_PROPERTY(int Height READ Height)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)

public:
    static constexpr int kSize = 150; // twips, both ways

    SelectionHandle(WorkArea* area, int index);

    QString Name() const { return QStringLiteral("shpSel"); }
    int Index() const { return m_index; }
    int Left() const { return m_left; }
    void setLeft(int v) { Move(v, m_top); }
    int Top() const { return m_top; }
    void setTop(int v) { Move(m_left, v); }
    int Width() const { return kSize; }
    int Height() const { return kSize; }
    void Move(int left, int top);
    // Shown or hidden on the work area (whether the sheet itself is shown or not).
    bool Visible() const { return !isHidden(); }
    void setShown(bool v);
    // The pointer over the handle: 0 default, 6 and 8 the diagonal sizing pointers.
    int MousePointer() const { return m_pointer; }
    void setMousePointer(int v);

signals:
    void MouseDown(int Index, int Button, int Shift, float X, float Y);
    void MouseMove(int Index, int Button, int Shift, float X, float Y);
    void MouseUp(int Index, int Button, int Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
    int m_left = 0;
    int m_top = 0;
    int m_pointer = 0;
};

// A rectangle mark painted by the work area: a marker frame of the
// multi-selection (shpMulti element). Twips of the work area.
struct MarkFrame
{
    QString Tag; // the member's array name, "|" and its index
    QRect rect;
};

// A line mark painted by the work area: the line highlight, a marker line
// of the multi-selection, a guide line. Twips of the work area.
struct MarkLine
{
    QString Tag;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Visible = false;
};

// The selection marks of one sheet: the four handles, the frame (the work
// area's own frame, shared with the rubber band), the line highlight, the
// marker arrays of the multi-selection and the two guide lines. The marker
// arrays keep their elements by index; element 0 of each is the template,
// never loaded here, and a new marker takes the lowest free index from 1.
class SelectionMarks : public QObject
{
    Q_OBJECT

public:
    explicit SelectionMarks(WorkArea* area);

    // -- the handles --
    SelectionHandle* shpSel(int index) const;
    void HideHandles();
    // Puts the handles' centres on the corners of a rectangle (twips).
    void PlaceHandlesAround(const QRect& r);
    // Shows the handles and puts them in front of the elements.
    void ShowHandle(int index);

    // -- the frame shpSelect (one pixel outside the current element) --
    QRect SelectFrame() const;
    bool SelectFrameVisible() const;
    void SetSelectFrame(const QRect& twips);
    void MoveSelectFrame(int left, int top);
    void ShowSelectFrame(bool visible);

    // -- the line highlight LineSelect and the guides LineH (vertical), LineV (horizontal) --
    const MarkLine& LineSelect() const { return m_lineSelect; }
    const MarkLine& LineH() const { return m_lineH; }
    const MarkLine& LineV() const { return m_lineV; }
    void SetLineSelect(int x1, int y1, int x2, int y2);
    void ShowLineSelect(bool visible);
    void SetLineH(int x1, int y1, int x2, int y2);
    void SetLineV(int x1, int y1, int x2, int y2);
    void ShowGuides(bool visible);

    // -- the marker arrays shpMulti and lnMultiSelect --
    // Loads a marker at the lowest free index and returns that index.
    int LoadMultiFrame(const QString& tag, const QRect& twips);
    int LoadMultiLine(const QString& tag, int x1, int y1, int x2, int y2);
    void UnloadMultiFrame(int index);
    void UnloadMultiLine(int index);
    // Unloads every marker of both arrays.
    void UnloadMarkers();
    // The first marker (lowest index) whose Tag is tag; -1 for none.
    int FindMultiFrame(const QString& tag) const;
    int FindMultiLine(const QString& tag) const;
    const std::map<int, MarkFrame>& shpMulti() const { return m_frames; }
    const std::map<int, MarkLine>& lnMultiSelect() const { return m_lines; }
    void MoveMultiFrame(int index, int left, int top);
    void SetMultiLine(int index, int x1, int y1, int x2, int y2);

    // Paints the marks (called by the work area over its lines).
    void paint(QPainter& p) const;

private:
    void dirty(const QRect& twips) const;
    void dirtyLine(const MarkLine& l) const;
    void setLine(MarkLine& l, int x1, int y1, int x2, int y2);

    QPointer<WorkArea> m_area;
    std::array<SelectionHandle*, 4> m_handles{};
    MarkLine m_lineSelect, m_lineH, m_lineV;
    std::map<int, MarkFrame> m_frames;
    std::map<int, MarkLine> m_lines;
};

// "Tag" of a marker: the element's array name, "|" and its index.
inline QString MarkerTag(const QString& name, int index) { return name + QLatin1Char('|') + QString::number(index); }
