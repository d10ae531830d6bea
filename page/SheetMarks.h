#pragma once

#include <QLine>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>
#include <array>

class SheetControl;
class WorkArea;
class frmWork;

// A line or a frame drawn over the elements of a work area (twips), the
// mouse passing through: the guides, the marks of a drag. Each carries the
// name the sheet's controls of its kind are known by ("LineH", "LineSelect",
// "shpSel" ...), so that the windows above can hide them by name.
class MarkShape : public QWidget
{
    Q_OBJECT

public:
    enum class Kind
    {
        Line,
        Frame,
        Handle
    };
    MarkShape(WorkArea* area, const QString& name, Kind kind, const QColor& colour,
              Qt::PenStyle style, int width);

    void setLine(const QLine& twips);
    QLine line() const { return m_line; }
    void setFrame(const QRect& twips);
    QRect frame() const { return m_frame; }
    bool shown() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QColor m_colour;
    Qt::PenStyle m_style;
    int m_width;
    QLine m_line;
    QRect m_frame;
};

// The guides through the pointer (LineH, the vertical one at the pointer's
// x; LineV, the horizontal one at its y) and the marks that a drag begun on
// a line moves before the release moves the elements: LineSelect over the
// current line, the handles shpSel 0 and 1 on its ends, and one mark per
// element of the multi-selection (lnMultiSelect over a line, a shpMulti frame
// one pixel outside any other element), each tagged with its element's name,
// "|" and index. The drag marks exist from the first move of a drag to its
// release and start where the elements are.
class SheetMarks : public QObject
{
    Q_OBJECT

public:
    explicit SheetMarks(WorkArea* area);

    static constexpr int HandleSize = 150; // twips, both ways

    struct Mark
    {
        QString tag;
        bool line = false;
        QLine ends;  // a line's mark
        QRect frame; // any other element's
    };

    // Guides.
    QLine LineH() const { return m_lineH->line(); }
    QLine LineV() const { return m_lineV->line(); }
    void setGuides(const QLine& h, const QLine& v);
    bool guidesVisible() const { return m_lineH->shown() && m_lineV->shown(); }
    void setGuidesVisible(bool v);
    // Both guides in front of every element.
    void raiseGuides();

    // The drag: its marks laid over the sheet's current element and
    // selection as they stand (the frame of a current element that is not a
    // line too), and taken away at its end.
    bool dragging() const { return m_dragging; }
    void beginDrag(frmWork& sheet);
    void endDrag();

    // The mark over the current line and the line it was laid over.
    QLine LineSelect() const { return m_lineSelect->line(); }
    bool lineSelectVisible() const { return m_lineSelect->shown(); }
    SheetControl* lineSelectOf() const { return m_lineSelectOf; }
    void setLineSelect(const QLine& ends, bool visible, SheetControl* of);

    // Handles 0 and 1, on the ends of the current line.
    QRect handle(int i) const { return m_handles[size_t(i & 1)]->frame(); }
    bool handleVisible(int i) const { return m_handles[size_t(i & 1)]->shown(); }
    void setHandle(int i, const QPoint& topLeft, bool visible);

    // The marks of the multi-selection; the first with a tag counts.
    const QVector<Mark>& marks() const { return m_marks; }
    const Mark* markOf(const QString& tag) const;
    void setMark(const Mark& m);
    static QString tagOf(const SheetControl* element);

private:
    void clearMarks();

    WorkArea* m_area;
    MarkShape* m_lineH;
    MarkShape* m_lineV;
    MarkShape* m_lineSelect;
    QPointer<SheetControl> m_lineSelectOf;
    std::array<MarkShape*, 2> m_handles{};
    QVector<Mark> m_marks;
    QVector<MarkShape*> m_markShapes; // parallel to m_marks
    bool m_dragging = false;
};
