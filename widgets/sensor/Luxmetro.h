#pragma once

#include "widgets/common/AnchoredLabel.h"
#include "widgets/devices/DeviceFrame.h"
#include "widgets/sensor/SensorFrames.h"

#include <QDateTime>
#include <QFont>

class AlarmIcon;
class QTimer;
class SkinLabel;

// A light sensor and a presence sensor of the lighting family sharing one
// bus address, on a sheet. It shows the light level as text, presence as a
// red circle held for a while after each presence frame, and the presence
// sensitivity as four bars; it asks for these only when the run mode's
// state walk calls VerStato, and learns the rest from its gateway's frames.
// ShowLux and ShowPresence choose which of the three kinds it is.
class Luxmetro : public DeviceFrame
{
    Q_OBJECT
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(QString PictureGuasto READ PictureGuasto WRITE setPictureGuasto)
    Q_PROPERTY(int LivelloZBL READ LivelloZBL WRITE setLivelloZBL)
    Q_PROPERTY(int AddInterFaceZBL READ AddInterFaceZBL WRITE setAddInterFaceZBL)
    Q_PROPERTY(int Configuratore_A READ Configuratore_A WRITE setConfiguratore_A)
    Q_PROPERTY(int Configuratore_PL READ Configuratore_PL WRITE setConfiguratore_PL)
    Q_PROPERTY(int Configuratore_G1 READ Configuratore_G1 WRITE setConfiguratore_G1)
    Q_PROPERTY(int Configuratore_G2 READ Configuratore_G2 WRITE setConfiguratore_G2)
    Q_PROPERTY(int Configuratore_G3 READ Configuratore_G3 WRITE setConfiguratore_G3)
    Q_PROPERTY(QString Gruppi READ Gruppi WRITE setGruppi)
    Q_PROPERTY(int SensorMode READ SensorMode WRITE setSensorMode)
    Q_PROPERTY(bool ShowLux READ ShowLux WRITE setShowLux)
    Q_PROPERTY(bool ShowPresence READ ShowPresence WRITE setShowPresence)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)

public:
    explicit Luxmetro(QWidget* parent = nullptr);

    // Also the tooltip of the light-level label.
    void setTagString(const QString& value) override;

    // The address; a change takes effect with the next frame and request.
    int LivelloZBL() const { return m_address.LivelloZBL; }
    void setLivelloZBL(int v);
    int AddInterFaceZBL() const { return m_address.AddInterFaceZBL; }
    void setAddInterFaceZBL(int v);
    int Configuratore_A() const { return m_address.A; }
    void setConfiguratore_A(int v);
    int Configuratore_PL() const { return m_address.PL; }
    void setConfiguratore_PL(int v);
    // Old group numbers, kept and stored only; Gruppi is what frames match.
    int Configuratore_G1() const { return m_groups[0]; }
    void setConfiguratore_G1(int v);
    int Configuratore_G2() const { return m_groups[1]; }
    void setConfiguratore_G2(int v);
    int Configuratore_G3() const { return m_groups[2]; }
    void setConfiguratore_G3(int v);
    QString Gruppi() const { return m_address.Gruppi; }
    void setGruppi(const QString& v);
    // Stored only; the page starts the lighting console on a click at 1.
    int SensorMode() const { return m_sensorMode; }
    void setSensorMode(int v);
    // The kind; each change applies the kind's skin and lays out again,
    // keeping what the user gave the colour and the font.
    bool ShowLux() const { return m_kind.ShowLux; }
    void setShowLux(bool v);
    bool ShowPresence() const { return m_kind.ShowPresence; }
    void setShowPresence(bool v);

    // The font of the light-level label; every change places it again.
    QFont Font() const;
    void setFont(const QFont& f);
    QString FontName() const { return Font().family(); }
    void setFontName(const QString& v);
    double FontSize() const { return Font().pointSizeF(); }
    void setFontSize(double v);
    bool FontBold() const { return Font().bold(); }
    void setFontBold(bool v);
    bool FontItalic() const { return Font().italic(); }
    void setFontItalic(bool v);
    bool FontUnderline() const { return Font().underline(); }
    void setFontUnderline(bool v);
    bool FontStrikethru() const { return Font().strikeOut(); }
    void setFontStrikethru(bool v);

    // On the local network: shows the state unknown and, with ActSendOpen
    // (and unless a twin asks for the same address), asks for sensitivity,
    // hold time and light level as the kind shows them, each tagged with
    // the step counter after counting it up.
    Q_INVOKABLE void VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ);
    Q_INVOKABLE void VerStato(bool& ActSendOpen);
    Q_INVOKABLE void VerStato();

    // The presence reset, looked at once a second while presence is held:
    // after a quarter more than the hold time since the last presence frame.
    void resetTick(const QDateTime& now);
    QDateTime lastPresence() const { return m_lastPresence; }
    int presenceHoldTime() const { return m_presenceHold; }

    // What is shown, for the page and the tests.
    QString luxText() const;
    QColor presenceColour() const;
    QColor levelColour(int bar) const;
    SkinLabel* luxLabel() const { return m_lux.label(); }
    AlarmIcon* presenceMark() const { return m_shpPres; }
    AlarmIcon* levelMark(int bar) const { return m_shpLev[bar]; }
    QTimer* resetTimer() const { return m_tmrReset; }

    // Places the light-level label on the skin's point.
    void PlaceLuxLabel();

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

protected:
    QString skinPath() const override;
    void setSkinExtra(const SkinProp& p) override;
    void forgetSkin() override;
    void layoutExtras() override;
    void beforeSkinPicture(int state) override;
    QRegion shownBesidePicture() const override;
    void onOnline(bool Status) override;
    FrameInterest frameInterest() const override;
    void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                    const QString& TAG) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;

private:
    void setAddressField(int& field, int v, const char* key);
    void setKindFlag(bool SensorFrames::SensorKind::*flag, bool v, const char* key);
    static QString skinPathOf(const SensorFrames::SensorKind& kind);
    void fontChanged(const char* key);
    void showStatus(int code, const QString& picture);
    void showUnknownLux();
    void showLux(const QString& value);
    void writeLog(SensorFrames::LogLine line, const QString& value = {}) const;
    QFont ambientFont() const;

    AnchoredLabel m_lux;
    AlarmIcon* m_shpPres;
    AlarmIcon* m_shpLev[4];
    QTimer* m_tmrReset;

    FrameMatch::DeviceAddress m_address;
    int m_groups[3] = {0, 0, 0};
    int m_sensorMode = 1;
    SensorFrames::SensorKind m_kind{false, true};
    QDateTime m_lastPresence;
    int m_presenceHold = 5;
};
