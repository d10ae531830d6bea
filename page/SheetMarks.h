#pragma once

#include <QLine>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>
#include <array>

class SheetControl;
class WorkArea;
class frmWork;

// What is drawn over every element of a work area: the guide lines through
// the pointer (LineH, the vertical one at the pointer's x; LineV, the
// horizontal one at its y) and the marks that a drag on the work area moves
// before the release moves the elements: LineSelect over the current line,
// the handles shpSel 0 to 3, and one mark per element of the multi-selection
// (a line over a line, a frame one pixel outside any other element), each
// tagged with its element's name, "|" and index. Twips of the work area;
// the mouse passes through.
class SheetMarks : public QWidget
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
    QLine LineH() const { return m_lineH; }
    QLine LineV() const { return m_lineV; }
    void setGuides(const QLine& h, const QLine& v);
    bool guidesVisible() const { return m_guidesVisible; }
    void setGuidesVisible(bool v);

    // The mark over the current line and the line it was laid over.
    QLine LineSelect() const { return m_lineSelect; }
    bool lineSelectVisible() const { return m_lineSelectVisible; }
    SheetControl* lineSelectOf() const { return m_lineSelectOf; }
    void setLineSelect(const QLine& ends, bool visible, SheetControl* of);

    // Handles 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right (on a
    // line 0 and 1 are its two ends).
    QRect handle(int i) const { return m_handles[size_t(i & 3)]; }
    bool handleVisible(int i) const { return m_handleVisible[size_t(i & 3)]; }
    void setHandle(int i, const QPoint& topLeft, bool visible);
    void hideHandles();

    // The marks of the multi-selection; the first with a tag counts.
    const QVector<Mark>& marks() const { return m_marks; }
    Mark* markOf(const QString& tag);
    void setMark(const Mark& m);
    void clearMarks();
    static QString tagOf(const SheetControl* element);

    // Lays the marks over the sheet's current element and selection as the
    // selection shows them: LineSelect and two handles on a current line,
    // four handles and the frame around any other current element, a mark
    // per selected element at its present place.
    void follow(frmWork& sheet);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh(const QRect& twips);
    void refreshLine(const QLine& twips);

    WorkArea* m_area;
    QLine m_lineH, m_lineV;
    bool m_guidesVisible = false;
    QLine m_lineSelect;
    bool m_lineSelectVisible = false;
    QPointer<SheetControl> m_lineSelectOf;
    std::array<QRect, 4> m_handles{};
    std::array<bool, 4> m_handleVisible{};
    QVector<Mark> m_marks;
};
