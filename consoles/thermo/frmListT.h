#pragma once

#include "consoles/ConsoleFrame.h"

class FlexGrid;
class frmCentraleT;

// The zone list window of a thermoregulation console: the zones of its
// unit, which the console lists (grid 411), paged (buttons 13 and 14, the
// page label 131 keeping the current page) and scrolled (15 and 16); it
// slides out from behind the console (23), and a click on a zone opens it in
// the console.
class frmListT : public SlotSideWindow
{
    Q_OBJECT
public:
    explicit frmListT(frmCentraleT& console);

    frmCentraleT& owner() const { return m_owner; }
    FlexGrid* zoneGrid() const;
    // Rows shown at once: the grid's height over its least row height.
    static int rowsPerPage(const FlexGrid* g);

    // A click on a cell of the zone grid.
    void gridClick(int row, int col);
    void button(int objectId) override;

private:
    void page(int step);

    frmCentraleT& m_owner;
};
