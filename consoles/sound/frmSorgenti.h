#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/sound/SoundConsoleTables.h"
#include "consoles/sound/SoundDisplay.h"
#include "consoles/sound/SoundSource.h"
#include "page/RunActions.h"

#include <QVector>

class ConsoleHost;
class SMButton;
class frmListS;
class frmRegS;

// The sound-source console of one gateway: the gateway's sources in its
// source list window (frmListS), the label and RDS text of the shown source
// and, for a radio tuner, its frequency and station with a tuner window
// (frmRegS) that slides out below it. It sends nothing itself: every command
// is a member of the shown source's widget. A refresh once a second follows
// the source the gateway reports switched on and redraws the console.
//
// Made at run start in a slot of the tables (BindSourcesConsole) with its
// side windows, it stays loaded and hidden until a click on a source of its
// gateway opens it; closing only hides it, and it unloads only while the
// program unloads its run-time windows for good (glExiting).
class frmSorgenti : public SlotConsole, public ISoundConsole
{
    Q_OBJECT
public:
    frmSorgenti(ConsoleHost& host, SoundConsoleTables& tables);

    // The run start's binding of a source widget: the console of its
    // gateway (by host for a fixed address, by system address otherwise),
    // made in the first free slot when there is none (its side windows made,
    // all hidden, the main window its owner), takes the source. None when
    // every slot holds another gateway's console.
    static frmSorgenti* BindSourcesConsole(ConsoleHost& host, SoundConsoleTables& tables,
                                           QObject* Sorgente);

    // Makes the side windows of the slot when there are none, puts them at
    // their hidden places and releases the tuner button. Nothing is shown.
    void LoadSubForm() override;
    // The frame's close, the tuner button released.
    void CloseMe() override;

    // ISoundConsole
    bool SetSingleS(QObject* Sin) override;
    void tmrRefresh_Timer() override;

    // Shows the listed source with the channel and gateway of Sin (the
    // first one), switching it on when the gateway reports another source;
    // fills the list on the first call, selects the source's row later.
    // Always false.
    bool SetSingleS(const SoundSource& Sin);
    // Appends a source.
    void PutSorgenti(QObject* Sin);
    // Shows the listed source of that gateway and channel, switching it on
    // when it is not the active one; no wait, nothing else.
    void ChageWS(const QString& ServerIp, const QString& PwdOpen, int Canale);
    // A source of the console's gateway chosen on the console (its row of
    // the source list, the source change): it is shown at once, with its row,
    // and switched on unless the gateway reports it playing and no switch of
    // the console is still on its way; the refresh then leaves the display
    // alone for ChoiceWait ticks. A channel the console does not list only
    // starts the wait.
    void chooseSource(int Canale);
    // The source change: the console's next source after the one shown, in
    // the order of its list and round to the first, is chosen as its row of
    // the source list chooses it. Nothing with no other source.
    void nextSource();

    // Refresh ticks still to leave the display alone after a switch.
    int lcWaitChangeS = 0;
    // The wait after a source is chosen on the console (a row of the source
    // list, the source change).
    static constexpr int ChoiceWait = 2;
    SoundSource MyObj;

    const QVector<SoundSource>& sources() const { return lcSources; }
    bool listFilled() const { return lcListFilled; }
    SoundConsoleTables& tables() const { return m_tables; }
    // The side windows of the console's slot; null when there are none.
    frmListS* listWindow() const;
    frmRegS* tunerWindow() const;
    // The action of a click and a double click on a skin button.
    void button(int objectId) override;
    void doubleClick(int objectId);
    // Moves the tuner window out from under the console or back.
    void slideTuner(bool out);

    // Skin object ids of the console.
    enum : int
    {
        CloseButton = 1,
        RequestButton = 42,
        TunerButton = 71,
        StationUp = 72,
        StationDown = 73,
        SourceChange = 74,
        TitleLabel = 101,
        SourceLabel = 128,
        SelectLabel = 129,
        RdsLabel = 130,
        TunerGrid = 416,
    };

protected:
    void skinButtonDoubleClick(SMButton* b) override;
    void refresh() override;
    // The title names the gateway's host.
    void gatewayTaken() override;

private:
    void Load();
    void fillList();
    // The row of the shown source becomes the list's current row (and its
    // top row when scrollToTop).
    void selectShown(bool scrollToTop);
    void draw(SoundDisplay::Kind kind);
    // The display of the shown source: the tuner's or another source's.
    void drawShown();
    // The listed source of that gateway and channel (the first); none when
    // the console lists none.
    SoundSource* listed(const QString& ServerIp, const QString& PwdOpen, int Canale);
    // Sends the source's switch-on and notes it as on its way.
    void switchOn(SoundSource& s);
    void fillTunerGrid();
    void setCaption(int objectId, const QString& text);

    SoundConsoleTables& m_tables;
    QVector<SoundSource> lcSources; // slot 0 stays empty
    bool lcListFilled = false;
    // The channel the console last switched on while the refresh has not
    // yet looked at the gateway's answer since; 0 when none.
    int m_switching = 0;
};
