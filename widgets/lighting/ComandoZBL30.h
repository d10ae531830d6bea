#pragma once

#include "widgets/common/DeviceWidget.h"
#include "widgets/lighting/CommandMode.h"

#include <QFont>
#include <QPixmap>

class GSlider;
class SMButton;

// The command button: two push halves one above the other (CmdUp, CmdDown)
// and, in the dimmer rows, a dimmer slider (sld1) in place of the upper
// half. Its configurators choose what it sends (lighting, automation,
// scenarios, push buttons, auxiliary channels); in run mode its halves send
// frames on click, press and release, and it follows the toggle state and
// the dimmer level that the bus reports. In design mode it only passes the
// user's clicks and mouse actions to its sheet.
class ComandoZBL30 : public DeviceWidget
{
    Q_OBJECT
    Q_PROPERTY(QString CaptionUp READ CaptionUp WRITE setCaptionUp)
    Q_PROPERTY(QString CaptionDown READ CaptionDown WRITE setCaptionDown)
    Q_PROPERTY(int CaptionAlign READ CaptionAlign WRITE setCaptionAlign)
    Q_PROPERTY(int CaptionEffect READ CaptionEffect WRITE setCaptionEffect)
    Q_PROPERTY(int PicturePosition READ PicturePosition WRITE setPicturePosition)
    Q_PROPERTY(quint32 Backover READ Backover WRITE setBackover)
    Q_PROPERTY(quint32 BackColorUp READ BackColorUp WRITE setBackColorUp)
    Q_PROPERTY(quint32 BackColorDown READ BackColorDown WRITE setBackColorDown)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ Font WRITE setButtonFont)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(QString ToolTipTextUp READ ToolTipTextUp WRITE setToolTipTextUp)
    Q_PROPERTY(QString ToolTipTextDown READ ToolTipTextDown WRITE setToolTipTextDown)
    Q_PROPERTY(bool EnableUp READ EnableUp WRITE setEnableUp)
    Q_PROPERTY(bool EnableDown READ EnableDown WRITE setEnableDown)
    Q_PROPERTY(bool VisibleUp READ VisibleUp WRITE setVisibleUp)
    Q_PROPERTY(bool VisibleDown READ VisibleDown WRITE setVisibleDown)
    Q_PROPERTY(QPixmap DisablePictureUp READ DisablePictureUp WRITE setDisablePictureUp)
    Q_PROPERTY(QPixmap DisablePictureDown READ DisablePictureDown WRITE setDisablePictureDown)
    Q_PROPERTY(QPixmap DownPictureUp READ DownPictureUp WRITE setDownPictureUp)
    Q_PROPERTY(QPixmap DownPictureDown READ DownPictureDown WRITE setDownPictureDown)
    Q_PROPERTY(QString PictureUp READ PictureUp WRITE setPictureUp)
    Q_PROPERTY(QString PictureDown READ PictureDown WRITE setPictureDown)
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearance)
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(bool UseMaskColor READ UseMaskColor WRITE setUseMaskColor)
    Q_PROPERTY(bool VediSlider READ VediSlider WRITE setVediSlider)
    Q_PROPERTY(bool SeguiDimmer READ SeguiDimmer WRITE setSeguiDimmer)
    Q_PROPERTY(int SliderHeight READ SliderHeight WRITE setSliderHeight)
    Q_PROPERTY(int PercSliderHeight READ PercSliderHeight WRITE setPercSliderHeight)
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
    Q_PROPERTY(bool lcOneTime MEMBER lcOneTime)

public:
    explicit ComandoZBL30(QWidget* parent = nullptr);
    ~ComandoZBL30() override;

    // Set by the page editor when it inserts the widget; never cleared.
    bool lcOneTime = false;

    QString CaptionUp() const;
    void setCaptionUp(const QString& v);
    QString CaptionDown() const;
    void setCaptionDown(const QString& v);
    int CaptionAlign() const;
    void setCaptionAlign(int v);
    int CaptionEffect() const;
    void setCaptionEffect(int v);
    int PicturePosition() const;
    void setPicturePosition(int v);
    quint32 Backover() const;
    void setBackover(quint32 v);
    quint32 BackColorUp() const;
    void setBackColorUp(quint32 v);
    quint32 BackColorDown() const;
    void setBackColorDown(quint32 v);
    quint32 ForeColor() const;
    void setForeColor(quint32 v);
    QFont Font() const;
    void setButtonFont(const QFont& f);
    QString FontName() const;
    void setFontName(const QString& v);
    double FontSize() const;
    void setFontSize(double v);
    bool FontBold() const;
    void setFontBold(bool v);
    bool FontItalic() const;
    void setFontItalic(bool v);
    bool FontUnderline() const;
    void setFontUnderline(bool v);
    bool FontStrikethru() const;
    void setFontStrikethru(bool v);
    int MousePointer() const;
    void setMousePointer(int v);
    QPixmap MouseIcon() const;
    void setMouseIcon(const QPixmap& v);
    QString ToolTipTextUp() const;
    void setToolTipTextUp(const QString& v);
    QString ToolTipTextDown() const;
    void setToolTipTextDown(const QString& v);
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
    QPixmap DisablePictureUp() const;
    void setDisablePictureUp(const QPixmap& v);
    QPixmap DisablePictureDown() const;
    void setDisablePictureDown(const QPixmap& v);
    QPixmap DownPictureUp() const;
    void setDownPictureUp(const QPixmap& v);
    QPixmap DownPictureDown() const;
    void setDownPictureDown(const QPixmap& v);
    // Picture files of the halves: the path is kept even when the file
    // cannot be loaded (the half then keeps its picture).
    QString PictureUp() const { return m_pictureUp; }
    void setPictureUp(const QString& path);
    QString PictureDown() const { return m_pictureDown; }
    void setPictureDown(const QString& path);
    int Appearance() const;
    void setAppearance(int v);
    quint32 MaskColor() const { return m_maskColor; }
    void setMaskColor(quint32 v);
    bool UseMaskColor() const { return true; }
    void setUseMaskColor(bool);
    bool VediSlider() const { return m_vediSlider; }
    void setVediSlider(bool v);
    bool SeguiDimmer() const { return m_seguiDimmer; }
    void setSeguiDimmer(bool v);
    int SliderHeight() const { return m_sliderHeight; }
    void setSliderHeight(int v);
    int PercSliderHeight() const { return m_percSliderHeight; }
    void setPercSliderHeight(int v);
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

    int skinArgCount() const override { return 6; }
    bool SetProp(const SkinProp& prop) override;
    void reskin() override;

    // What the configuration makes of the halves now (for the sheet's tools
    // and tests).
    const CommandMode& commandMode() const { return m_mode; }
    const CommandConfig& commandConfig() const { return m_config; }
    SMButton* cmdUp() const { return m_up; }
    SMButton* cmdDown() const { return m_down; }
    GSlider* slider() const { return m_slider; }

signals:
    // Events to the sheet, in the order the sheet's handlers know them.
    // Positions are in twips.
    void Error(int CodErr, const QString& MsgErr);
    void ClickUp();
    void ClickDown();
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
    void resizeEvent(QResizeEvent* event) override;

private:
    // Rebuilds the mode and the frames from the configuration and shows the
    // halves and the slider as the row says.
    void BuildCmdMode();
    // Places the halves and the slider (runs BuildCmdMode first).
    void layoutParts();

    void clickHalf(Half half);
    void pressDown(int button, int shift, double x, double y);
    void pressUp(int button, int shift, double x, double y);
    void releaseDown(int button, int shift, double x, double y);
    void releaseUp(int button, int shift, double x, double y);
    void raiseConfigError();
    void sendAction(Half half, HalfAction action, bool leftButton = true);

    void sliderSet(int value);
    void sliderMoving(int value);
    void showSliderLevel(int value);
    void followFrame(const BusFrame& frame);

    // Both halves, upper first.
    template <typename F> void bothHalves(F&& f);
    // A setting given to both halves in the order the property sets them,
    // then the change notice under key.
    template <typename T, typename V>
    void downThenUp(void (SMButton::*set)(T), const V& v, const char* key);
    template <typename T, typename V>
    void upThenDown(void (SMButton::*set)(T), const V& v, const char* key);
    void setMaskOnHalves();
    QFont ambientFont() const;
    void setConfigurator(int& field, int v, const char* key);

    SMButton* m_up = nullptr;
    SMButton* m_down = nullptr;
    GSlider* m_slider = nullptr;

    CommandConfig m_config;
    CommandMode m_mode;
    int m_aux = 0;
    QString m_portIp;
    QString m_storedVersion;
    int m_appearance = 0;
    quint32 m_maskColor = 0xFF00FF;
    bool m_vediSlider = true;
    bool m_seguiDimmer = true;
    int m_sliderHeight = 0;
    int m_percSliderHeight = 50;
    QString m_pictureUp, m_pictureDown;
    bool m_busy = false;
};
