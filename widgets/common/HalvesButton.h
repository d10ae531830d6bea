#pragma once

#include "platform/GSlider.h"
#include "platform/MouseCodes.h"
#include "widgets/common/DeviceWidget.h"

#include <QFont>
#include <QPixmap>
#include <initializer_list>

class SMButton;

// The base of the buttons made of two push halves one above the other, the
// upper CmdUp and the lower CmdDown, and a dimmer slider sld1: the command
// button and the frame button. It makes the parts and holds the look that
// the kind passes on to them (captions, colours, fonts, cursor, tooltips,
// pictures, style and mask colour), the slider's show flags and heights,
// the store keys of all these and the skin callback of the parts. A kind
// lays the parts out, gives them its behaviour and keeps its own store keys
// and their order; where the two kinds pass the look on differently, the
// Manner a kind gives says how.
class HalvesButton : public DeviceWidget, public MouseCodes::ShowsPointer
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
    Q_PROPERTY(QString PictureUp READ PictureUp WRITE setPictureUp)
    Q_PROPERTY(QString PictureDown READ PictureDown WRITE setPictureDown)
    Q_PROPERTY(QPixmap DownPictureUp READ DownPictureUp WRITE setDownPictureUp)
    Q_PROPERTY(QPixmap DownPictureDown READ DownPictureDown WRITE setDownPictureDown)
    Q_PROPERTY(QPixmap DisablePictureUp READ DisablePictureUp WRITE setDisablePictureUp)
    Q_PROPERTY(QPixmap DisablePictureDown READ DisablePictureDown WRITE setDisablePictureDown)
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearance)
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(bool UseMaskColor READ UseMaskColor WRITE setUseMaskColor)
    Q_PROPERTY(bool VediSlider READ VediSlider WRITE setVediSlider)
    Q_PROPERTY(bool SeguiDimmer READ SeguiDimmer WRITE setSeguiDimmer)
    Q_PROPERTY(int SliderHeight READ SliderHeight WRITE setSliderHeight)
    Q_PROPERTY(int PercSliderHeight READ PercSliderHeight WRITE setPercSliderHeight)
    Q_PROPERTY(bool lcOneTime MEMBER lcOneTime)

public:
    ~HalvesButton() override;

    // Set by the page editor when it inserts the widget.
    bool lcOneTime = false;

    // Settings of one half; each setter redraws the half and notifies its
    // store key.
    QString CaptionUp() const;
    void setCaptionUp(const QString& v);
    QString CaptionDown() const;
    void setCaptionDown(const QString& v);
    quint32 BackColorUp() const;
    void setBackColorUp(quint32 v);
    quint32 BackColorDown() const;
    void setBackColorDown(quint32 v);
    QString ToolTipTextUp() const;
    void setToolTipTextUp(const QString& v);
    QString ToolTipTextDown() const;
    void setToolTipTextDown(const QString& v);
    QPixmap DownPictureUp() const;
    void setDownPictureUp(const QPixmap& v);
    QPixmap DownPictureDown() const;
    void setDownPictureDown(const QPixmap& v);
    QPixmap DisablePictureUp() const;
    void setDisablePictureUp(const QPixmap& v);
    QPixmap DisablePictureDown() const;
    void setDisablePictureDown(const QPixmap& v);
    // Picture files of the halves: the path is kept even when the file
    // cannot be loaded (the half then keeps its picture).
    QString PictureUp() const { return m_pictureUp; }
    void setPictureUp(const QString& path);
    QString PictureDown() const { return m_pictureDown; }
    void setPictureDown(const QString& path);

    // Settings both halves carry: set on both, read from the leading half
    // (the caption position and the fore colour from the upper one).
    int CaptionAlign() const;
    void setCaptionAlign(int v);
    int CaptionEffect() const;
    void setCaptionEffect(int v);
    int PicturePosition() const;
    void setPicturePosition(int v);
    quint32 Backover() const;
    void setBackover(quint32 v);
    quint32 ForeColor() const;
    void setForeColor(quint32 v);
    QFont Font() const;
    void setButtonFont(const QFont& f);
    QString FontName() const;
    void setFontName(const QString& v);
    // Four decimals, as the font sizes of the store are kept.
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
    // The halves show the pointer; MousePointer stays as set.
    void showPointer(int pointer) override;
    QPixmap MouseIcon() const;
    void setMouseIcon(const QPixmap& v);

    // The style: kept, and given to the halves with the mask colour on.
    int Appearance() const;
    void setAppearance(int v);
    // The see-through colour of the halves' pictures.
    quint32 MaskColor() const { return m_maskColor; }
    void setMaskColor(quint32 v);
    // Always true; a value set only notifies.
    bool UseMaskColor() const { return true; }
    void setUseMaskColor(bool);

    bool VediSlider() const { return m_vediSlider; }
    void setVediSlider(bool v);
    bool SeguiDimmer() const { return m_seguiDimmer; }
    void setSeguiDimmer(bool v);
    // The slider's height in twips or in per cent of the widget: a value
    // above 0 clears the other one.
    int SliderHeight() const { return m_sliderHeight; }
    void setSliderHeight(int v);
    int PercSliderHeight() const { return m_percSliderHeight; }
    void setPercSliderHeight(int v);

    SMButton* cmdUp() const { return m_up; }
    SMButton* cmdDown() const { return m_down; }
    GSlider* slider() const { return m_slider; }

    bool SetProp(const SkinProp& prop) override;
    void reskin() override;

signals:
    void ClickUp();
    void ClickDown();

protected:
    // How a kind passes its look on to the halves.
    struct Manner
    {
        // The half the settings both halves carry are read and stored from,
        // and that takes the font and the cursor first: the lower one, or
        // the upper one.
        bool lowerLeads = false;
        // Appearance reads the upper half's style, or the value last set.
        bool appearanceOfHalf = false;
        // A style set gives the upper half the mask colours too, or only
        // the lower one.
        bool styleMasksUpper = false;
        // An empty picture path takes the half's picture away, or leaves it.
        bool emptyPictureClears = false;
        // The captions a store without them gives.
        const char* storedCaptionUp = "";
        const char* storedCaptionDown = "";
    };

    // The store keys of the look, named as they are stored.
    enum class LookKey
    {
        BackColorUp,
        BackColorDown,
        CaptionUp,
        CaptionDown,
        DisablePictureUp,
        DisablePictureDown,
        DownPictureUp,
        DownPictureDown,
        Enabled, // the leading half's enabled state
        Font,
        MaskColor,
        MouseIcon,
        MousePointer,
        ToolTipTextUp,
        ToolTipTextDown,
        VediSlider,
        SeguiDimmer,
        SliderHeight,
        PercSliderHeight,
        Backover,
        CaptionEffect,
        PicturePosition,
        CaptionAlign,
        Appearance,
        ForeColor,
    };

    // Makes the halves and the slider as they come from the designer: the
    // captions "CmdUp" and "CmdDown", grey text, a silver mask colour and
    // the "3D" style its row shows. The slider is hidden.
    HalvesButton(const QString& serverIpKey, BusEvents events, const Manner& manner,
                 QWidget* parent);

    // Places the halves and the slider as the kind's settings say.
    virtual void layoutHalves() = 0;

    // The look of a new widget, the mask colour given.
    void initLook(quint32 maskColor);
    // Reads every look key into the fields and the halves (an "Enabled"
    // into both halves), without the setters' further effects.
    void readLook(const PropertyBag& bag);
    // Writes the look keys given, in that order, each with its default.
    void writeLook(PropertyBag& bag, std::initializer_list<LookKey> keys) const;

    // Passes the slider's mouse events on to the sheet as the kind's
    // signals, with the positions in twips that at(x, y) makes of those in
    // the slider's pixels.
    template <typename Self, typename Signal, typename At>
    void passSliderMouse(Self* self, Signal down, Signal move, Signal up, At at)
    {
        auto pass = [self, at](Signal signal) {
            return [self, at, signal](int button, int shift, double x, double y) {
                const QPointF t = at(x, y);
                (self->*signal)(button, shift, float(t.x()), float(t.y()));
            };
        };
        connect(m_slider, &GSlider::mouseDown, this, pass(down));
        connect(m_slider, &GSlider::mouseMove, this, pass(move));
        connect(m_slider, &GSlider::mouseUp, this, pass(up));
    }

    // Shows a level on the slider, with its tooltip ("Adjusted to 40%").
    void showSliderLevel(int value);
    // The slider's tooltip for the value it shows.
    void showSliderTip();

    // Places a part at a rectangle in twips. Edges are rounded, not sizes,
    // so the parts close up without a gap. An inverted rectangle gives an
    // empty part with emptyWhenInverted, else a part of negative size.
    static void placePart(QWidget* part, const QRectF& twips, bool emptyWhenInverted);

    QFont ambientFont() const;

    void resizeEvent(QResizeEvent* event) override;

    SMButton* m_up = nullptr;
    SMButton* m_down = nullptr;
    GSlider* m_slider = nullptr;

private:
    SMButton* lead() const;
    SMButton* follower() const;
    void writeLookKey(PropertyBag& bag, LookKey key) const;
    // Gives a setting to the halves in the order given, each redrawn unless
    // said otherwise, then notifies key.
    template <typename T, typename V>
    void give(std::initializer_list<SMButton*> halves, void (SMButton::*set)(T), const V& v,
              const char* key, bool redraw = true);
    void setPictureFile(SMButton* half, QString& field, const QString& path, const char* key);

    const Manner m_manner;
    QString m_pictureUp, m_pictureDown;
    int m_appearance = 0;
    quint32 m_maskColor = 0xFF00FF;
    bool m_vediSlider = true;
    bool m_seguiDimmer = true;
    int m_sliderHeight = 0;
    int m_percSliderHeight = 50;
};
