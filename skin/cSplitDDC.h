#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QRubberBand;

// A splitter bar: the user drags a thin control that divides a window into
// two panes. While the button is held an outline follows the pointer, kept
// between margins near the edges of the container's area; on release the bar
// is moved to the final place and the owner lays its panes out again.
class cSplitDDC
{
public:
    enum Orientation
    {
        Vertical = 1,
        Horizontal = 2
    };
    enum eBorderType
    {
        BorderLeft = 1,
        BorderTop = 2,
        BorderRight = 3,
        BorderBottom = 4
    };

    cSplitDDC();
    ~cSplitDDC();

    QWidget* SplitObject() const { return m_bar; }
    // Takes the bar: no frame, and the sizing pointer of the orientation.
    void setSplitObject(QWidget* bar);
    int orientation() const { return m_orientation; }
    // With a bar set, also resets the margins: 64 pixels on the two sides
    // across the move, 0 on the others. Set margins after the orientation.
    void setOrientation(int o);
    // Margins in pixels, sides 1 to 4; any other side is refused (empty /
    // false).
    std::optional<int> Border(int side) const;
    bool setBorder(int side, int pixels);
    // When not 0: the screen row used as the bottom of the area.
    int Botton() const { return m_botton; }
    void setBotton(int row) { m_botton = row; }

    // The drag. The position always comes from the pointer on the screen;
    // x and y of the calls are not used.
    void SplitterMouseDown(QWidget* container, int x = 0, int y = 0);
    void SplitterFormMouseMove(int x = 0, int y = 0);
    bool SplitterFormMouseUp(int x = 0, int y = 0);

    bool dragging() const { return m_dragging; }
    // The outline last drawn, in screen pixels (left, top, right, bottom
    // exclusive); empty when none.
    QRect outline() const { return m_outline; }
    QRect area() const { return m_area; }

    // Where the pointer is read from, and how it is put back (tests replace
    // them).
    void setCursorSource(std::function<QPoint()> source) { m_cursor = std::move(source); }
    void setCursorMover(std::function<void(const QPoint&)> mover)
    {
        m_moveCursor = std::move(mover);
    }

private:
    QRect outlineFor(const QPoint& p) const;
    void applyPointer();
    // The pointer, put back inside the window when a drag is under way and
    // it went out.
    QPoint keptPointer();

    QPointer<QWidget> m_bar;
    int m_orientation = Vertical;
    std::array<int, 4> m_border{64, 0, 64, 0};
    int m_botton = 0;
    QPointer<QWidget> m_container;
    QRect m_area;
    QRect m_confine; // the window's rectangle on the screen while dragging
    bool m_dragging = false;
    QRect m_outline;
    QRubberBand* m_band = nullptr;
    std::function<QPoint()> m_cursor;
    std::function<void(const QPoint&)> m_moveCursor;
};
