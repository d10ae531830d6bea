#pragma once

#include "widgets/common/AnchoredLabel.h"
#include "widgets/devices/DeviceFrame.h"
#include "widgets/thermo/ThermoFrames.h"

#include <QFont>

class SkinLabel;

// A thermoregulation zone probe on a sheet: the master probe of a zone, or
// one of its slave probes. It shows the measured temperature over its state
// picture (its label "lblTemp"), keeps the zone's set points, offset and
// mode for whoever reads them, asks for its state when the run mode's state
// walk calls VerStato and writes every measure to the activity log.
class Sonda : public DeviceFrame
{
    Q_OBJECT
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(QString PictureGuasto READ PictureGuasto WRITE setPictureGuasto)
    Q_PROPERTY(int Configuratore_ZA READ Configuratore_ZA WRITE setConfiguratore_ZA)
    Q_PROPERTY(int Configuratore_ZB READ Configuratore_ZB WRITE setConfiguratore_ZB)
    Q_PROPERTY(int Configuratore_MOD READ Configuratore_MOD WRITE setConfiguratore_MOD)
    Q_PROPERTY(int Configuratore_SLA READ Configuratore_SLA WRITE setConfiguratore_SLA)
    Q_PROPERTY(double T_Measure READ T_Measure)
    Q_PROPERTY(double T_SetPoint READ T_SetPoint)
    Q_PROPERTY(double T_SetPoint_OffSet READ T_SetPoint_OffSet)
    Q_PROPERTY(int T_Offset READ T_Offset)
    Q_PROPERTY(int T_Mode READ T_Mode)
    // The font of the temperature label (QWidget's own "font" is not it).
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)

public:
    explicit Sonda(QWidget* parent = nullptr);

    // Also the tooltip of the temperature label.
    void setTagString(const QString& value) override;

    int Configuratore_ZA() const { return m_address.ZA; }
    void setConfiguratore_ZA(int v);
    int Configuratore_ZB() const { return m_address.ZB; }
    void setConfiguratore_ZB(int v);
    // 1: a slave probe (its own picture set); the pictures follow at once.
    int Configuratore_MOD() const { return m_address.MOD; }
    void setConfiguratore_MOD(int v);
    int Configuratore_SLA() const { return m_address.SLA; }
    void setConfiguratore_SLA(int v);
    const ThermoFrames::ProbeAddress& address() const { return m_address; }

    double T_Measure() const { return m_measure; }
    double T_SetPoint() const { return m_setPoint; }
    double T_SetPoint_OffSet() const { return m_setPointOffset; }
    int T_Offset() const { return m_offset; }
    int T_Mode() const { return m_mode; }

    // Every change places the label on its point again.
    QFont Font() const { return m_temp.font(); }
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

    // On the local network: shows the state unknown and, with ActSendOpen,
    // asks for it (tagged with the step counter after counting it up).
    Q_INVOKABLE void VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ);
    Q_INVOKABLE void VerStato(bool& ActSendOpen);
    Q_INVOKABLE void VerStato();

    QString temperatureText() const { return m_temp.text(); }
    SkinLabel* temperatureLabel() const { return m_temp.label(); }
    const AnchoredLabel& anchoredLabel() const { return m_temp; }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

protected:
    void setSkinExtra(const SkinProp& p) override;
    void forgetSkin() override;
    void layoutExtras() override;
    bool showsSlaveSet() const override { return m_address.slave(); }
    QRegion shownBesidePicture() const override;
    void onOnline(bool Status) override;
    FrameInterest frameInterest() const override;
    void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                    const QString& TAG) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;

private:
    void setAddressField(int& field, int v, const char* key);
    void fontChanged(const char* key);
    void showUnknownTemperature();
    void placeLabel();
    void resetValues();
    void measured(double celsius);
    QFont ambientFont() const;

    AnchoredLabel m_temp;
    ThermoFrames::ProbeAddress m_address;
    double m_measure = 0, m_setPoint = 0, m_setPointOffset = 0;
    int m_offset = 0;
    int m_mode = 0;
};
