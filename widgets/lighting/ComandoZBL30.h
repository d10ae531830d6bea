#pragma once

#include "widgets/common/HalvesButton.h"
#include "widgets/lighting/CommandMode.h"

// The command button: two push halves one above the other (CmdUp, CmdDown)
// and, in the dimmer rows, a dimmer slider (sld1) in place of the upper
// half. Its configurators choose what it sends (lighting, automation,
// scenarios, push buttons, auxiliary channels); in run mode its halves send
// frames on click, press and release, and it follows the toggle state and
// the dimmer level that the bus reports. In design mode it only passes the
// user's clicks and mouse actions to its sheet.
class ComandoZBL30 : public HalvesButton
{
    Q_OBJECT
    Q_PROPERTY(bool EnableUp READ EnableUp WRITE setEnableUp)
    Q_PROPERTY(bool EnableDown READ EnableDown WRITE setEnableDown)
    Q_PROPERTY(bool VisibleUp READ VisibleUp WRITE setVisibleUp)
    Q_PROPERTY(bool VisibleDown READ VisibleDown WRITE setVisibleDown)
    Q_PROPERTY(int NumPulsante READ NumPulsante WRITE setNumPulsante)
    Q_PROPERTY(int Configuratore_A READ Configuratore_A WRITE setConfiguratore_A)
    Q_PROPERTY(int Configuratore_PL READ Configuratore_PL WRITE setConfiguratore_PL)
    Q_PROPERTY(int Configuratore_M READ Configuratore_M WRITE setConfiguratore_M)
    Q_PROPERTY(int Configuratore_SPE READ Configuratore_SPE WRITE setConfiguratore_SPE)
    Q_PROPERTY(int Configuratore_AUX READ Configuratore_AUX WRITE setConfiguratore_AUX)
    Q_PROPERTY(QString Version READ Version)
    Q_PROPERTY(QString PortIp READ PortIp WRITE setPortIp)
    Q_PROPERTY(int LivelloZBL READ LivelloZBL WRITE setLivelloZBL)
    Q_PROPERTY(int AddInterFaceZBL READ AddInterFaceZBL WRITE setAddInterFaceZBL)

public:
    explicit ComandoZBL30(QWidget* parent = nullptr);
    ~ComandoZBL30() override;

    bool EnableUp() const;
    void setEnableUp(bool v);
    bool EnableDown() const;
    void setEnableDown(bool v);
    // The visibility of a half; the next layout derives it again from the
    // configuration, so a value set here holds only until then.
    bool VisibleUp();
    void setVisibleUp(bool v);
    bool VisibleDown();
    void setVisibleDown(bool v);
    int NumPulsante() const { return m_config.NumPulsante; }
    void setNumPulsante(int v);
    int Configuratore_A() const { return m_config.A; }
    void setConfiguratore_A(int v);
    int Configuratore_PL() const { return m_config.PL; }
    void setConfiguratore_PL(int v);
    int Configuratore_M() const { return m_config.M; }
    void setConfiguratore_M(int v);
    int Configuratore_SPE() const { return m_config.SPE; }
    void setConfiguratore_SPE(int v);
    int Configuratore_AUX() const { return m_aux; }
    void setConfiguratore_AUX(int v);
    // The bus link's version, never the stored text; it cannot be set.
    QString Version() const;
    QString PortIp() const { return m_portIp; }
    // An empty text is ignored; any other becomes the text of its leading number.
    void setPortIp(const QString& v);
    int LivelloZBL() const { return m_config.LivelloZBL; }
    void setLivelloZBL(int v);
    int AddInterFaceZBL() const { return m_config.AddInterFaceZBL; }
    void setAddInterFaceZBL(int v);

    QString gatewayPort() const override { return m_portIp; }

    // A click on a half, as the user's click would do it.
    Q_INVOKABLE void PressDwn();
    Q_INVOKABLE void PressUp();

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // What the configuration makes of the halves now (for the sheet's tools
    // and tests).
    const CommandMode& commandMode() const { return m_mode; }
    const CommandConfig& commandConfig() const { return m_config; }

signals:
    // Events to the sheet, in the order the sheet's handlers know them.
    // Positions are in twips.
    void Error(int CodErr, const QString& MsgErr);
    void CmdDownMouseDown(int Button, int Shift, float X, float Y);
    void CmdDownMouseUP(int Button, int Shift, float X, float Y);
    void CmdDownMouseMove(int Button, int Shift, float X, float Y);
    void CmdUpMouseDown(int Button, int Shift, float X, float Y);
    void CmdUpMouseUP(int Button, int Shift, float X, float Y);
    void CmdUpMouseMove(int Button, int Shift, float X, float Y);
    void SlideMouseDown(int Button, int Shift, float X, float Y);
    void SlideMouseUP(int Button, int Shift, float X, float Y);
    void SlideMouseMove(int Button, int Shift, float X, float Y);

protected:
    QString skinPath() const override { return QStringLiteral("//synoptic/zbl_button"); }
    // The frames the button follows: WHO 9 and WHO 1 at the lower half's
    // WHERE, WHO 1 at the general address and at the ambient of that WHERE.
    FrameInterest frameInterest() const override;
    void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                    const QString& TAG) override;
    // Places the halves and the slider (runs BuildCmdMode first).
    void layoutHalves() override;

private:
    // Rebuilds the mode and the frames from the configuration and shows the
    // halves and the slider as the row says.
    void BuildCmdMode();

    void clickHalf(Half half);
    void pressDown(int button, int shift, double x, double y);
    void pressUp(int button, int shift, double x, double y);
    void releaseDown(int button, int shift, double x, double y);
    void releaseUp(int button, int shift, double x, double y);
    void raiseConfigError();
    void sendAction(Half half, HalfAction action, bool leftButton = true);

    void sliderSet(int value);
    void sliderMoving(int value);
    void followFrame(const BusFrame& frame);

    void setConfigurator(int& field, int v, const char* key);

    CommandConfig m_config;
    CommandMode m_mode;
    int m_aux = 0;
    QString m_portIp;
    QString m_storedVersion;
    bool m_busy = false;
};
