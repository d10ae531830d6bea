#pragma once

#include <QPointer>
#include <QString>

// A sound-source widget as the sound console and its windows reach it: its
// members read afresh at every call (the console keeps no copy of them) and
// its commands, which build and send the frames themselves. Members are
// reached by name, so the console needs nothing of the widget's class; a
// widget that is gone reads as empty and takes no command.
class SoundSource
{
public:
    SoundSource() = default;
    explicit SoundSource(QObject* widget) : m_widget(widget) {}

    QObject* widget() const { return m_widget.data(); }
    bool isNull() const { return m_widget.isNull(); }
    // The same widget.
    bool operator==(const SoundSource& o) const { return m_widget == o.m_widget; }

    int Canale() const;
    QString ServerIp() const;
    QString PwdOpen() const;
    // The channel the gateway reported switched on last; 0 none.
    int NumSourceActive() const;
    // Its label as the consoles show it (without control characters).
    QString Etichetta() const;
    int TipoSorgente() const; // 1 a radio tuner
    QString RDS_TEXT() const;
    double Freq() const;
    int RadioBand() const;
    double Channel() const;

    // Whether the gateway and channel are those of the other source.
    bool sameChannel(const SoundSource& o) const;

    void SetSource(int NumSource);
    void ChangeStation(int Direction);
    void ChangeSourse();
    void VerStato(bool ActSendOpen, int CounterStep, int CounterOBJ);
    void ScanFreq(int Direction, int Mode);
    void UpdateFreq();
    void SaveFreq(int NumberChannel);
    void SetStation(int Numstation);

    // A radio tuner's TipoSorgente.
    static constexpr int RadioTuner = 1;

private:
    QPointer<QObject> m_widget;
};
