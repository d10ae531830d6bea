#pragma once

#include "consoles/ConsoleFrame.h"

class FlexGrid;
class frmSorgenti;

// The source list beside the sound console: one row per source of the
// console (its label; the row's data its channel), filled by the console. A
// click on a row shows that source on the console (switched on when the
// gateway reports another one) and leaves the console's display alone for
// two refreshes; buttons 15 and 16 scroll by a row, button 23 slides the
// window out from behind the console and back. Every click ends the tuner's
// memorise mode.
class frmListS : public ConsoleSideWindow
{
    Q_OBJECT
    Q_PROPERTY(double lcTop_Hidden MEMBER lcTop_Hidden)
    Q_PROPERTY(double lcTop_Exposed MEMBER lcTop_Exposed)
    Q_PROPERTY(double lcLeft_Hidden MEMBER lcLeft_Hidden)
    Q_PROPERTY(double lcLeft_Exposed MEMBER lcLeft_Exposed)
public:
    explicit frmListS(frmSorgenti& console);

    void Load();
    // Hidden at once, deleted later.
    void Unload();

    frmSorgenti& sources() const { return m_sources; }
    FlexGrid* sourceGrid() const;
    QString tag() const { return m_tag; }
    void setTag(const QString& t) { m_tag = t; }

    // Slides out (the exposed offsets) or in (the hidden ones), from where
    // the console is now.
    void slide(bool out);

    // A click on a cell of the source list.
    void gridClick(int row, int col);
    void button(int objectId) override;

    // Offsets of the top-left corner from the console's, in twips.
    double lcTop_Hidden = 0, lcTop_Exposed = 0, lcLeft_Hidden = 0, lcLeft_Exposed = 0;
    bool lcExpand = false;
    // While true, activating the window does not bring its console up.
    bool lcNotActivate = true;

    enum : int
    {
        ScrollUp = 15,
        ScrollDown = 16,
        SlideButton = 23,
        SourceGrid = 413,
    };

protected:
    bool event(QEvent* e) override;

private:
    void cancelMemorise();

    frmSorgenti& m_sources;
    QString m_tag;
    bool m_unloaded = false;
};
