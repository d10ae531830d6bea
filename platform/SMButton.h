#pragma once

#include "platform/OleColor.h"
#include "platform/OwnState.h"
#include "platform/PlainText.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <functional>

// The two-state picture button of the widgets and the banner. It draws its
// own face in one of several appearances, a picture for the normal, pressed
// and disabled states (the mask colour of a picture shows as transparent),
// and a caption with position, colour and effect. Colours are the platform's
// 32-bit colour numbers (OleColor); positions and sizes are in twips.
//
// Pressed is the drawn-pressed state: it holds while the mouse button is down
// and whenever it is set. In latched (toggle) mode a click inverts Pressed
// once every click handler has returned, and a double click inverts it again
// once every double-click handler has returned: a handler reads the state
// from before the click, and one that releases the clicked button while it
// is down leaves it down once the click is over. A double-click handler that
// must leave the button released calls releaseForGood() instead.
//
// Mouse events report the button (1 left, 2 right, 4 middle), the shift keys
// (1 shift, 2 ctrl, 4 alt) and the position in pixels relative to the button.
// A double click raises doubleClicked() instead of a second click.
class SMButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(quint32 Backover READ backover WRITE setBackover)
    Q_PROPERTY(quint32 MaskColor READ maskColor WRITE setMaskColor)
    Q_PROPERTY(quint32 PictureMaskColor READ pictureMaskColor WRITE setPictureMaskColor)
    Q_PROPERTY(bool UseMaskColor READ useMaskColor WRITE setUseMaskColor)
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)
    Q_PROPERTY(int CaptionAlign READ captionAlign WRITE setCaptionAlign)
    Q_PROPERTY(int CaptionEffect READ captionEffect WRITE setCaptionEffect)
    Q_PROPERTY(int PicturePosition READ picturePosition WRITE setPicturePosition)
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)
    Q_PROPERTY(QPixmap DownPicture READ downPicture WRITE setDownPicture)
    Q_PROPERTY(QPixmap DisabledPicture READ disabledPicture WRITE setDisabledPicture)
    Q_PROPERTY(QFont Font READ font WRITE setButtonFont)
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(bool FontBold READ fontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ fontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontUnderline READ fontUnderline WRITE setFontUnderline)
    Q_PROPERTY(bool FontStrikethru READ fontStrikethru WRITE setFontStrikethru)
    Q_PROPERTY(int MousePointer READ mousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap MouseIcon READ mouseIcon WRITE setMouseIcon)
    Q_PROPERTY(bool Pressed READ isPressed WRITE setPressed)
    Q_PROPERTY(bool Latched READ isLatched WRITE setLatched)
    Q_PROPERTY(bool ToggleValue READ isPressed WRITE setPressed)
    Q_PROPERTY(bool ToggleMode READ isLatched WRITE setLatched)
    Q_PROPERTY(bool Enabled READ ownEnabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
    Q_PROPERTY(QString ToolTipText READ toolTip WRITE setToolTipText)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(int Left READ left WRITE setLeft)
    Q_PROPERTY(int Top READ top WRITE setTop)
    Q_PROPERTY(int Width READ twipsWidth WRITE setTwipsWidth)
    Q_PROPERTY(int Height READ twipsHeight WRITE setTwipsHeight)

public:
    // Appearance codes, as projects store them and the style rows offer them
    // (5 and 6 have no look of their own). Texture: the picture is the face,
    // stretched over the button; the others draw a face and place the picture
    // on it.
    enum Appearance
    {
        Texture = -1,
        ThreeD = 0,
        Flat = 1,
        XPStandard = 2,
        XPOffice = 3,
        Mac = 4,
        Office2003 = 7
    };
    // Caption and picture positions: 0 top left .. 8 bottom right, by rows.
    enum Position
    {
        TopLeft = 0,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    enum CaptionEffect
    {
        EffectNone = 0,
        EffectShaded = 1,
        EffectRaised = 2,
        EffectSunken = 3
    };

    explicit SMButton(QWidget* parent = nullptr);
    // A skin or a project gives it: shown as it stands, whatever markup it holds.
    void setToolTipText(const QString& t) { PlainText::setToolTip(this, t); }

    QString caption() const { return text(); }
    void setCaption(const QString& v);
    quint32 backColor() const { return m_back; }
    void setBackColor(quint32 v);
    quint32 foreColor() const { return m_fore; }
    void setForeColor(quint32 v);
    quint32 backover() const { return m_backover; }
    void setBackover(quint32 v);
    quint32 maskColor() const { return m_mask; }
    void setMaskColor(quint32 v);
    quint32 pictureMaskColor() const { return m_pictureMask; }
    void setPictureMaskColor(quint32 v);
    bool useMaskColor() const { return m_useMask; }
    void setUseMaskColor(bool v);
    int appearance() const { return m_appearance; }
    void setAppearance(int v);
    int captionAlign() const { return m_captionAlign; }
    void setCaptionAlign(int v);
    int captionEffect() const { return m_captionEffect; }
    void setCaptionEffect(int v);
    int picturePosition() const { return m_picturePosition; }
    void setPicturePosition(int v);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& v);
    QPixmap downPicture() const { return m_downPicture; }
    void setDownPicture(const QPixmap& v);
    QPixmap disabledPicture() const { return m_disabledPicture; }
    void setDisabledPicture(const QPixmap& v);

    void setButtonFont(const QFont& f);
    QString fontName() const { return font().family(); }
    void setFontName(const QString& v);
    double fontSize() const { return font().pointSizeF(); }
    void setFontSize(double v);
    bool fontBold() const { return font().bold(); }
    void setFontBold(bool v);
    bool fontItalic() const { return font().italic(); }
    void setFontItalic(bool v);
    bool fontUnderline() const { return font().underline(); }
    void setFontUnderline(bool v);
    bool fontStrikethru() const { return font().strikeOut(); }
    void setFontStrikethru(bool v);

    int mousePointer() const { return m_pointer; }
    // Shows the cursor of another pointer code; mousePointer stays.
    void showPointer(int pointer);
    void setMousePointer(int v);
    QPixmap mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap& v);

    bool isPressed() const { return m_pressed; }
    void setPressed(bool v);
    // Releases the button; from a double-click handler, the double click's
    // own inversion is then left out, so the button ends the double click
    // released.
    void releaseForGood();
    bool isLatched() const { return m_latched; }
    void setLatched(bool v);
    bool isShown() const { return !isHidden(); }
    // Its own setting, whatever its parents are.
    bool ownEnabled() const { return OwnState::enabled(this); }
    QString tag() const { return m_tag; }
    void setTag(const QString& v) { m_tag = v; }

    int left() const { return m_geometry.read(*this).x(); }
    void setLeft(int v) { m_geometry.setLeft(*this, v); }
    int top() const { return m_geometry.read(*this).y(); }
    void setTop(int v) { m_geometry.setTop(*this, v); }
    int twipsWidth() const { return m_geometry.read(*this).width(); }
    void setTwipsWidth(int v) { m_geometry.setWidth(*this, v); }
    int twipsHeight() const { return m_geometry.read(*this).height(); }
    void setTwipsHeight(int v) { m_geometry.setHeight(*this, v); }

    // The picture as it is drawn now (state picture with its mask applied).
    QPixmap shownPicture() const;

    Q_INVOKABLE void Refresh() { update(); }

    QSize sizeHint() const override;

signals:
    void doubleClicked();
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void pressedChanged(bool pressed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    // The latched inversion runs after every other handler of clicked().
    void connectToggleLast();

    QPixmap masked(const QPixmap& picture, quint32 mask) const;
    void paintFace(QPainter& p, const QRect& r, bool down, bool hover);
    void paintCaption(QPainter& p, const QRect& r, bool down);
    // The font the caption is drawn in: the button's own when the caption fits
    // the area with it, else the largest smaller one that shows it whole.
    QFont captionFont(const QRect& area, int flags);
    void applyCursor();
    void setFontAttribute(const std::function<void(QFont&)>& change);

    quint32 m_back = OleColor::ButtonFace;
    quint32 m_fore = OleColor::ButtonText;
    quint32 m_backover = OleColor::ButtonFace;
    quint32 m_mask = OleColor::rgb(192, 192, 192);
    quint32 m_pictureMask = OleColor::rgb(192, 192, 192);
    bool m_useMask = true;
    int m_appearance = Texture;
    int m_captionAlign = MiddleCenter;
    int m_captionEffect = EffectNone;
    int m_picturePosition = MiddleCenter;
    QPixmap m_picture, m_downPicture, m_disabledPicture, m_mouseIcon;
    // The caption, font, area and flags the fitted font was last found for.
    struct FittedCaption
    {
        QString text;
        QFont own, fitted;
        QSize area;
        int flags = -1;
    } m_fitted;
    int m_pointer = 0;
    bool m_pressed = false;
    bool m_latched = false;
    bool m_hover = false;
    bool m_doublePress = false;
    bool m_inDoubleClick = false;
    bool m_releasedForGood = false;
    QMetaObject::Connection m_toggle;
    bool m_reconnecting = false;
    QString m_tag;
    Twips::ControlGeometry m_geometry;
    // Masked pictures, by cache key and mask colour.
    mutable QHash<quint64, QPixmap> m_maskCache;
};
