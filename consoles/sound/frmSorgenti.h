#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/sound/SoundDisplay.h"
#include "consoles/sound/SoundSource.h"
#include "page/RunActions.h"

#include <QTimer>
#include <QVector>

class SMButton;
class SoundConsoles;
class frmListS;
class frmRegS;

// The sound-source console of one gateway: the gateway's sources in its
// source list window (frmListS), the label and RDS text of the shown source
// and, for a radio tuner, its frequency and station with a tuner window
// (frmRegS) that slides out below it. It sends nothing itself: every command
// is a member of the shown source's widget. A refresh once a second follows
// the source the gateway reports switched on and redraws the console.
//
// One console per gateway, in a slot of the program's sound consoles
// (SoundConsoles), made at run start, hidden by its close button and
// unloaded only while the program unloads its windows (glExiting).
class frmSorgenti : public ConsoleFrame, public ISoundConsole
{
    Q_OBJECT
public:
    frmSorgenti(SoundConsoles& consoles, QWidget* owner);
    ~frmSorgenti() override;

    // Skin, outline, the console's own set-up; the refresh starts.
    void Load();
    // Refused (false) unless glExiting is set; otherwise the refresh stops,
    // the position is saved, the side windows are unloaded and their slots
    // emptied, the console closes and emits unloaded().
    bool Unload();
    bool isUnloaded() const { return m_unloaded; }

    // The position of the console's slot (section "frmSorgenti_" and the slot).
    void ReadPos();
    // Makes the side windows of the slot when there are none, puts them at
    // their hidden places and releases the tuner button. Nothing is shown.
    void LoadSubForm() override;
    // Hides the console and its side windows; everything stays loaded.
    void CloseMe();

    // ISoundConsole
    QString ServerIp() const override { return m_serverIp; }
    QString PwdOpen() const override { return m_pwdOpen; }
    void setServerIp(const QString& v) { m_serverIp = v; }
    void setPwdOpen(const QString& v) { m_pwdOpen = v; }
    bool SetSingleS(QObject* Sin) override;
    void tmrRefresh_Timer() override;
    void Show() override;
    void Own() override;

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

    int lcPointerC = 0;
    int lcWaitChangeS = 0;
    bool lcClosed = false;
    SoundSource MyObj;

    const QVector<SoundSource>& sources() const { return lcSources; }
    bool listFilled() const { return lcListFilled; }
    QTimer& tmrRefresh() { return m_tmrRefresh; }
    SoundConsoles& consoles() const { return m_consoles; }
    // The side windows of the console's slot; null when there are none.
    frmListS* listWindow() const;
    frmRegS* tunerWindow() const;
    SMButton* skinButton(int objectId) const;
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

signals:
    void unloaded();

protected:
    bool activationEnabled() const override { return !lcClosed; }
    void activated() override;
    QList<QWidget*> dragFollowers() const override;

private:
    void fillList();
    // The row of the shown source becomes the list's current row (and its
    // top row when scrollToTop).
    void selectShown(bool scrollToTop);
    void draw(SoundDisplay::Kind kind);
    void fillTunerGrid();
    void setCaption(int objectId, const QString& text);

    SoundConsoles& m_consoles;
    QString m_serverIp, m_pwdOpen;
    QVector<SoundSource> lcSources; // slot 0 stays empty
    bool lcListFilled = false;
    QTimer m_tmrRefresh;
    bool m_unloaded = false;
};
