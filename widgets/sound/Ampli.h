#pragma once

#include "widgets/sound/AmpliLayout.h"
#include "widgets/sound/SoundDevice.h"

class QProgressBar;
class QTimer;
class SMButton;

// A sound amplifier on a sheet (WHO 16): its state picture between a
// volume-down and a volume-up button, the volume bar below. In run mode a
// click on the picture switches it on or off, a button steps the volume and
// repeats while held (each further step only once the gateway reported the
// one before), and its gateway's frames set the picture and the bar. It asks
// for its state when the run mode's state walk calls VerStato.
class Ampli : public SoundDevice
{
    Q_OBJECT
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(QString PictureGuasto READ PictureGuasto WRITE setPictureGuasto)
    Q_PROPERTY(int Configuratore_A READ Configuratore_A WRITE setConfiguratore_A)
    Q_PROPERTY(int Configuratore_PF READ Configuratore_PF WRITE setConfiguratore_PF)
    Q_PROPERTY(int Comandabile READ Comandabile WRITE setComandabile)

public:
    explicit Ampli(QWidget* parent = nullptr);
    ~Ampli() override;

    // The address: A and PF in decimal, one after the other.
    int Configuratore_A() const { return m_A; }
    void setConfiguratore_A(int v);
    int Configuratore_PF() const { return m_PF; }
    void setConfiguratore_PF(int v);
    QString where() const;
    // Stored, copied and shown only.
    int Comandabile() const { return m_comandabile; }
    void setComandabile(int v);

    // On the local network: shows the state unknown (red, bar 0) and, with
    // ActSendOpen, asks for the on/off state and the volume, each tagged
    // with the step counter after counting it up.
    void VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ) override;
    using SoundDevice::VerStato;

    // The last volume known (0 to 31) and the parts, for the page and the tests.
    double volume() const { return m_volume; }
    SMButton* minusButton() const { return m_cmdMinus; }
    SMButton* plusButton() const { return m_cmdPlus; }
    QProgressBar* volumeBar() const { return m_pbrVolume; }
    QTimer* scanTimer() const { return m_tmrScan; }

    // The repeat of a held button: a step when the previous one came back.
    void tmrScan_Timer();

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

protected:
    PartsGeometry partsGeometry(const QSizeF& unit) const override;
    void layoutExtras() override;
    void setSkinExtra(const SkinProp& p) override;
    QRegion shownBesidePicture() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    FrameInterest frameInterest() const override;
    void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                    const QString& TAG) override;
    void linkStopped() override;
    void gatewayLost() override { linkStopped(); }

private:
    enum Direction
    {
        None = 0,
        Up = 1,
        Down = 2
    };
    void setAddressField(int& field, int v, const char* key);
    void surfaceClick();
    void pressButton(Direction d, int button, int shift, double x, double y);
    void releaseButton(SMButton* b, int button, int shift, double x, double y);
    void stopRepeat();
    void setVolume(double v);
    void showState(int code, const QString& picture);
    void showUnknown();
    void writeLog(const QString& volume) const;
    QPointF partTwips(const QWidget* part, double x, double y) const;

    SMButton* m_cmdMinus;
    SMButton* m_cmdPlus;
    QProgressBar* m_pbrVolume;
    QTimer* m_tmrScan;

    int m_A = 0, m_PF = 0;
    int m_comandabile = 1;
    double m_volume = 0;
    Direction m_direction = None;
    bool m_stop = false;
    int m_lastVolume = 0;
    mutable AmpliLayout m_layout;
};
