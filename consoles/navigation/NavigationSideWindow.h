#pragma once

#include "consoles/ConsoleFrame.h"

#include <QPixmap>

class frmTelecomando;

// What the navigation console's two side windows share: a grid made by the
// skin (one row per entry, a tick column drawn with the skin's checked and
// unchecked pictures), the title label, the scroll buttons 15 and 16 that
// move the grid by one row, the main window as owner and the unload (hidden
// at once, deleted later). Each window fills its grid and handles its
// clicks.
class NavigationSideWindow : public ConsoleSideWindow
{
    Q_OBJECT
public:
    NavigationSideWindow(frmTelecomando& console, const QString& windowName,
                         const QString& skinNode, int gridId);

    frmTelecomando& navigation() const { return m_navigation; }
    // The window's grid; null when the skin has none.
    FlexGrid* listGrid() const;
    // The title label: the first label the skin made.
    QWidget* titleLabel() const;
    void Unload();
    bool isUnloaded() const { return m_unloaded; }

    // A click on a cell of the grid.
    virtual void gridClick(int row, int col) = 0;

    // Skin object ids of the side windows.
    enum : int
    {
        ScrollUp = 15,
        ScrollDown = 16,
    };

protected:
    void button(int objectId) override;
    // The steps after the skin: buttons and grid clicks connected.
    void hookControls();
    // A tick cell: imgchecked when ticked, imgunchecked otherwise, aligned
    // like column 1.
    void setTick(int row, int col, bool ticked);
    // Ticked exactly when the cell shows the imgchecked picture.
    bool isTicked(int row, int col) const;

private:
    QPixmap picture(const char* name) const;

    frmTelecomando& m_navigation;
    int m_gridId;
    bool m_unloaded = false;
};
