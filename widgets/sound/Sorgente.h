#pragma once

#include "widgets/sound/SoundDevice.h"

// A sound source on a sheet (WHO 16): a radio tuner or an auxiliary input,
// shown by its state picture only. In run mode it follows its on and off
// frames, keeps the tuner's frequency, band, memorised station and RDS text
// as the tuner reports them, notes which source of its gateway was switched
// on last, and offers the source's commands to the sound console. A click
// on it opens that console (the page's work).
class Sorgente : public SoundDevice
{
    Q_OBJECT
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(QString PictureGuasto READ PictureGuasto WRITE setPictureGuasto)
    Q_PROPERTY(int Canale READ Canale WRITE setCanale)
    Q_PROPERTY(int TipoSorgente READ TipoSorgente WRITE setTipoSorgente)
    Q_PROPERTY(bool Disabled READ Disabled WRITE setDisabled)
    Q_PROPERTY(double Freq READ Freq)
    Q_PROPERTY(int RadioBand READ RadioBand)
    Q_PROPERTY(double Channel READ Channel)
    Q_PROPERTY(QString RDS_TEXT READ RDS_TEXT)
    Q_PROPERTY(int NumSourceActive READ NumSourceActive)

public:
    // TipoSorgente.
    enum SourceKind
    {
        RadioTuner = 1,
        AuxInput = 2
    };

    explicit Sorgente(QWidget* parent = nullptr);

    // The source's number; its WHERE is Canale + 100.
    int Canale() const { return m_canale; }
    void setCanale(int v);
    int TipoSorgente() const { return m_tipoSorgente; }
    void setTipoSorgente(int v);
    // A disabled source asks the bus nothing on its own (a second source of
    // the same channel of a gateway, at run start).
    bool Disabled() const { return m_disabled; }
    void setDisabled(bool v);

    // The tuner as it reported itself (or as a local step moved it).
    double Freq() const { return m_freq; }
    int RadioBand() const { return m_radioBand; }
    // Kept as a whole number, handed out as a double.
    double Channel() const { return m_channel; }
    QString RDS_TEXT() const { return m_rdsText; }
    // The source of the widget's gateway that was switched on last.
    int NumSourceActive() const { return m_numSourceActive; }

    // The commands of the sound console; each does nothing while the bus
    // link is down or the gateway offline.
    // Switches this source on (NumSource is not used: the frame carries the
    // widget's own WHERE).
    Q_INVOKABLE void SetSource(int NumSource = 0);
    // The next source of the gateway.
    Q_INVOKABLE void ChangeSourse();
    // Asks the tuner for its frequency.
    Q_INVOKABLE void UpdateFreq();
    // Direction 1 up, 2 down; Mode 1 one step (moved locally at once), 2 seek.
    Q_INVOKABLE void ScanFreq(int Direction, int Mode);
    // Memorises the current station under a number.
    Q_INVOKABLE void SaveFreq(int NumberChannel);
    // Direction 1 the next station, 2 the previous one.
    Q_INVOKABLE void ChangeStation(int Direction);
    // Recalls a memorised station.
    Q_INVOKABLE void SetStation(int Numstation);

    // On the local network, for an enabled radio tuner asked with
    // ActSendOpen: asks for its memorised station and its frequency, tagged
    // with the step counter after counting it up (untagged and uncounted
    // for a negative counter). An auxiliary input is never asked.
    void VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ) override;
    using SoundDevice::VerStato;

    bool seeking() const { return m_seeking; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

protected:
    void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                    const QString& TAG) override;
    void linkStopped() override { clearTuner(); }
    void gatewayLost() override { clearTuner(); }

private:
    void setField(int& field, int v, const char* key);
    void command(const QString& frame);
    void clearTuner();

    int m_canale = 1;
    int m_tipoSorgente = AuxInput;
    bool m_disabled = false;
    bool m_seeking = false;
    double m_freq = 0;
    int m_radioBand = 0;
    int m_channel = 0;
    QString m_rdsText;
    int m_numSourceActive = 0;
};
