#pragma once

#include "consoles/HeldRepeat.h"
#include "consoles/sound/SoundSideWindow.h"

#include <QTimer>

class SMButton;
class SoundSource;
class frmSorgenti;

// The tuner window below the sound console: frequency up and down (one step
// at the press in step mode, repeated after 2 s and then every 100 ms while
// held; a seek in seek mode), the seek and step mode pair, five station
// buttons that recall a station or, while the memorise button is down (at
// most 10 s), store the current one, and the frequency display. It acts on
// the source the console shows, read at every action, and sends nothing
// itself.
class frmRegS : public SoundSideWindow
{
    Q_OBJECT
public:
    explicit frmRegS(frmSorgenti& console);

    // Its timers stop; the console deletes it.
    void Unload();
    // The console's close hides it, where it is slid to, and its unload
    // unloads it.
    void closeWithConsole() override;
    void unloadWithConsole() override { Unload(); }

    // The memorise mode ends: the memorise button up, its timer stopped
    // (nothing without a memorise button).
    void cancelMemorise();
    // The frequency display's text (element lcFreqIndex of the labels).
    void setFrequencyText(const QString& text);
    QString frequencyText() const;

    // The handlers of the skin buttons, by object id.
    void press(int objectId);
    void release(int objectId);
    void button(int objectId) override;
    void doubleClick(int objectId);
    void tmrScan_Timer();
    void tmrMEM_Timer();

    QTimer& tmrScan() { return m_scan.timer(); }
    QTimer& tmrMEM() { return m_tmrMEM; }

    int lcFreqIndex = 0;

    enum : int
    {
        FrequencyUp = 75,
        FrequencyDown = 76,
        SeekMode = 77,
        StepMode = 78,
        FirstStation = 79,
        LastStation = 83,
        Memorise = 84,
        FrequencyLabel = 120,
    };

protected:
    void skinButtonDoubleClick(SMButton* b) override;

private:
    SoundSource current() const;
    void showFrequency();
    // Sets a two-state button up; false when the skin has none.
    bool release(SMButton* b);
    bool isDown(int objectId) const;

    HeldRepeat m_scan;
    QTimer m_tmrMEM;
};
