#pragma once

#include "consoles/ConsoleFrame.h"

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
class frmRegS : public ConsoleSideWindow
{
    Q_OBJECT
    Q_PROPERTY(double lcTop_Hidden MEMBER lcTop_Hidden)
    Q_PROPERTY(double lcTop_Exposed MEMBER lcTop_Exposed)
    Q_PROPERTY(double lcLeft_Hidden MEMBER lcLeft_Hidden)
    Q_PROPERTY(double lcLeft_Exposed MEMBER lcLeft_Exposed)
public:
    explicit frmRegS(frmSorgenti& console);

    void Load();
    // Timers stopped, hidden at once, deleted later.
    void Unload();

    QString tag() const { return m_tag; }
    void setTag(const QString& t) { m_tag = t; }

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

    QTimer& tmrScan() { return m_tmrScan; }
    QTimer& tmrMEM() { return m_tmrMEM; }
    SMButton* skinButton(int objectId) const;

    double lcTop_Hidden = 0, lcTop_Exposed = 0, lcLeft_Hidden = 0, lcLeft_Exposed = 0;
    bool lcNotActivate = true;
    int lcFreqIndex = 0;
    bool lcScanStop = false;
    int lcScanDirection = 0;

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
    bool event(QEvent* e) override;

private:
    SoundSource current() const;
    void showFrequency();
    // Sets a two-state button up; false when the skin has none.
    bool release(SMButton* b);
    bool isDown(int objectId) const;

    frmSorgenti& m_sources;
    QString m_tag;
    QTimer m_tmrScan;
    QTimer m_tmrMEM;
    bool m_unloaded = false;
};
