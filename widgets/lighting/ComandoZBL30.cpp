#include "widgets/lighting/ComandoZBL30.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "buslink/ClassZBL.h"
#include "buslink/WhereAddress.h"
#include "platform/GSlider.h"
#include "platform/OleColor.h"
#include "platform/OwnState.h"
#include "platform/PlainText.h"
#include "platform/SMButton.h"
#include "platform/TextNumber.h"
#include "platform/Twips.h"
#include "skin/PictureFiles.h"
#include "widgets/common/GatewayAddress.h"
#include "widgets/common/HalvesSkin.h"
#include "widgets/common/StoreValues.h"
#include "widgets/lighting/CommandLayout.h"

#include <QApplication>
#include <QResizeEvent>
#include <cmath>

namespace {

constexpr int kTextAdjustedTo = 855;
constexpr int kTextConfigWrong = 856;

const QString kButtonFace = QString::number(OleColor::ButtonFace);

// Shows or hides a part as asked; a part that already is as asked is left
// alone (a part that shows with the widget is not shown, and so not
// polished, before the widget is).
void showPart(QWidget* part, bool shown)
{
    if (part->isHidden() != shown)
        return;
    part->setVisible(shown);
}

QString sliderTip(int value)
{
    return GetResString(kTextAdjustedTo) + QLatin1Char(' ') + QString::number(value) +
           QLatin1Char('%');
}

} // namespace

ComandoZBL30::ComandoZBL30(QWidget* parent)
    : DeviceWidget(QStringLiteral("ServerIp"), OnlineEvent | ReceivedEvent, parent)
{
    m_up = new SMButton(this);
    m_up->setObjectName(QStringLiteral("CmdUp"));
    m_down = new SMButton(this);
    m_down->setObjectName(QStringLiteral("CmdDown"));
    m_slider = new GSlider(this);
    m_slider->setObjectName(QStringLiteral("sld1"));
    m_slider->setMin(0);
    m_slider->setMax(100);
    m_slider->hide();

    // The halves as they come from the designer, before any store or skin.
    m_up->setCaption(QStringLiteral("CmdUp"));
    m_down->setCaption(QStringLiteral("CmdDown"));
    // The style a button has until one is set is the one its style row
    // shows for it ("3D").
    bothHalves([](SMButton* h) {
        h->setForeColor(OleColor::GrayText);
        h->setMaskColor(OleColor::rgb(192, 192, 192));
        h->setPictureMaskColor(OleColor::rgb(192, 192, 192));
        h->setAppearance(SMButton::ThreeD);
    });

    connect(m_down, &QAbstractButton::clicked, this, [this] { clickHalf(Half::Down); });
    connect(m_up, &QAbstractButton::clicked, this, [this] { clickHalf(Half::Up); });
    connect(m_down, &SMButton::mouseDown, this, &ComandoZBL30::pressDown);
    connect(m_up, &SMButton::mouseDown, this, &ComandoZBL30::pressUp);
    connect(m_down, &SMButton::mouseUp, this, &ComandoZBL30::releaseDown);
    connect(m_up, &SMButton::mouseUp, this, &ComandoZBL30::releaseUp);
    connect(m_down, &SMButton::mouseMove, this, [this](int b, int s, double x, double y) {
        const QPointF t = toTwips({x, y});
        emit CmdDownMouseMove(b, s, float(t.x() + m_down->left()), float(t.y() + m_down->top()));
    });
    connect(m_up, &SMButton::mouseMove, this, [this](int b, int s, double x, double y) {
        const QPointF t = toTwips({x, y});
        emit CmdUpMouseMove(b, s, float(t.x()), float(t.y()));
    });
    // The sheet moves the widget in twips, so the slider's positions reach it
    // in twips like those of the halves.
    connect(m_slider, &GSlider::mouseDown, this, [this](int b, int s, double x, double y) {
        const QPointF t = toTwips({x, y});
        emit SlideMouseDown(b, s, float(t.x()), float(t.y()));
    });
    connect(m_slider, &GSlider::mouseMove, this, [this](int b, int s, double x, double y) {
        const QPointF t = toTwips({x, y});
        emit SlideMouseMove(b, s, float(t.x()), float(t.y()));
    });
    connect(m_slider, &GSlider::mouseUp, this, [this](int b, int s, double x, double y) {
        const QPointF t = toTwips({x, y});
        emit SlideMouseUP(b, s, float(t.x()), float(t.y()));
    });
    connect(m_slider, &GSlider::changed, this, &ComandoZBL30::sliderSet);
    connect(m_slider, &GSlider::scrolled, this, &ComandoZBL30::sliderMoving);

    InitProperties();
    layoutParts();
}

ComandoZBL30::~ComandoZBL30() = default;

template <typename F> void ComandoZBL30::bothHalves(F&& f)
{
    f(m_up);
    f(m_down);
}

template <typename T, typename V>
void ComandoZBL30::downThenUp(void (SMButton::*set)(T), const V& v, const char* key)
{
    (m_down->*set)(v);
    (m_up->*set)(v);
    notifyChanged(QString::fromLatin1(key));
}

template <typename T, typename V>
void ComandoZBL30::upThenDown(void (SMButton::*set)(T), const V& v, const char* key)
{
    (m_up->*set)(v);
    (m_down->*set)(v);
    notifyChanged(QString::fromLatin1(key));
}

QFont ComandoZBL30::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

// --- captions, colours, fonts, pointer ----------------------------------

QString ComandoZBL30::CaptionUp() const
{
    return m_up->caption();
}
void ComandoZBL30::setCaptionUp(const QString& v)
{
    m_up->setCaption(v);
    notifyChanged(QStringLiteral("CaptionUp"));
}
QString ComandoZBL30::CaptionDown() const
{
    return m_down->caption();
}
void ComandoZBL30::setCaptionDown(const QString& v)
{
    m_down->setCaption(v);
    notifyChanged(QStringLiteral("CaptionDown"));
}

int ComandoZBL30::CaptionAlign() const
{
    return m_up->captionAlign();
}
void ComandoZBL30::setCaptionAlign(int v)
{
    bothHalves([v](SMButton* h) {
        h->setCaptionAlign(v);
        h->Refresh();
    });
    notifyChanged(QStringLiteral("CaptionAlign"));
}

int ComandoZBL30::CaptionEffect() const
{
    return m_down->captionEffect();
}
void ComandoZBL30::setCaptionEffect(int v)
{
    upThenDown(&SMButton::setCaptionEffect, v, "CaptionEffect");
}

int ComandoZBL30::PicturePosition() const
{
    return m_down->picturePosition();
}
void ComandoZBL30::setPicturePosition(int v)
{
    upThenDown(&SMButton::setPicturePosition, v, "PicturePosition");
}

quint32 ComandoZBL30::Backover() const
{
    return m_down->backover();
}
void ComandoZBL30::setBackover(quint32 v)
{
    upThenDown(&SMButton::setBackover, v, "Backover");
}

quint32 ComandoZBL30::BackColorUp() const
{
    return m_up->backColor();
}
void ComandoZBL30::setBackColorUp(quint32 v)
{
    m_up->setBackColor(v);
    notifyChanged(QStringLiteral("BackColorUp"));
}
quint32 ComandoZBL30::BackColorDown() const
{
    return m_down->backColor();
}
void ComandoZBL30::setBackColorDown(quint32 v)
{
    m_down->setBackColor(v);
    notifyChanged(QStringLiteral("BackColorDown"));
}

quint32 ComandoZBL30::ForeColor() const
{
    return m_up->foreColor();
}
void ComandoZBL30::setForeColor(quint32 v)
{
    upThenDown(&SMButton::setForeColor, v, "ForeColor");
}

QFont ComandoZBL30::Font() const
{
    return m_down->font();
}
void ComandoZBL30::setButtonFont(const QFont& f)
{
    downThenUp(&SMButton::setButtonFont, f, "Font");
}

QString ComandoZBL30::FontName() const
{
    return m_down->fontName();
}
void ComandoZBL30::setFontName(const QString& v)
{
    downThenUp(&SMButton::setFontName, v, "FontName");
}
double ComandoZBL30::FontSize() const
{
    // Four decimals, as the font sizes of the store are kept.
    return std::round(m_down->fontSize() * 10000.0) / 10000.0;
}
void ComandoZBL30::setFontSize(double v)
{
    downThenUp(&SMButton::setFontSize, v, "FontSize");
}
bool ComandoZBL30::FontBold() const
{
    return m_down->fontBold();
}
void ComandoZBL30::setFontBold(bool v)
{
    downThenUp(&SMButton::setFontBold, v, "FontBold");
}
bool ComandoZBL30::FontItalic() const
{
    return m_down->fontItalic();
}
void ComandoZBL30::setFontItalic(bool v)
{
    downThenUp(&SMButton::setFontItalic, v, "FontItalic");
}
bool ComandoZBL30::FontUnderline() const
{
    return m_down->fontUnderline();
}
void ComandoZBL30::setFontUnderline(bool v)
{
    downThenUp(&SMButton::setFontUnderline, v, "FontUnderline");
}
bool ComandoZBL30::FontStrikethru() const
{
    return m_down->fontStrikethru();
}
void ComandoZBL30::setFontStrikethru(bool v)
{
    downThenUp(&SMButton::setFontStrikethru, v, "FontStrikethru");
}

int ComandoZBL30::MousePointer() const
{
    return m_down->mousePointer();
}
void ComandoZBL30::setMousePointer(int v)
{
    downThenUp(&SMButton::setMousePointer, v, "MousePointer");
}
QPixmap ComandoZBL30::MouseIcon() const
{
    return m_down->mouseIcon();
}
void ComandoZBL30::setMouseIcon(const QPixmap& v)
{
    downThenUp(&SMButton::setMouseIcon, v, "MouseIcon");
}

QString ComandoZBL30::ToolTipTextUp() const
{
    return m_up->toolTip();
}
void ComandoZBL30::setToolTipTextUp(const QString& v)
{
    PlainText::setToolTip(m_up, v);
    notifyChanged(QStringLiteral("ToolTipTextUp"));
}
QString ComandoZBL30::ToolTipTextDown() const
{
    return m_down->toolTip();
}
void ComandoZBL30::setToolTipTextDown(const QString& v)
{
    PlainText::setToolTip(m_down, v);
    notifyChanged(QStringLiteral("ToolTipTextDown"));
}

bool ComandoZBL30::EnableUp() const
{
    return OwnState::enabled(m_up);
}
void ComandoZBL30::setEnableUp(bool v)
{
    m_up->setEnabled(v);
    notifyChanged(QStringLiteral("EnableUp"));
}
bool ComandoZBL30::EnableDown() const
{
    return OwnState::enabled(m_down);
}
void ComandoZBL30::setEnableDown(bool v)
{
    m_down->setEnabled(v);
    notifyChanged(QStringLiteral("EnableDown"));
}

bool ComandoZBL30::VisibleUp()
{
    m_mode.VisibleUp = OwnState::visible(m_up);
    return m_mode.VisibleUp;
}
void ComandoZBL30::setVisibleUp(bool v)
{
    m_mode.VisibleUp = v;
    showPart(m_up, v);
    notifyChanged(QStringLiteral("VisibleUp"));
    layoutParts();
}
bool ComandoZBL30::VisibleDown()
{
    return OwnState::visible(m_down);
}
void ComandoZBL30::setVisibleDown(bool v)
{
    showPart(m_down, v);
    notifyChanged(QStringLiteral("VisibleDown"));
    layoutParts();
}

// --- pictures -------------------------------------------------------------

QPixmap ComandoZBL30::DisablePictureUp() const
{
    return m_up->disabledPicture();
}
void ComandoZBL30::setDisablePictureUp(const QPixmap& v)
{
    m_up->setDisabledPicture(v);
    notifyChanged(QStringLiteral("DisablePictureUp"));
}
QPixmap ComandoZBL30::DisablePictureDown() const
{
    return m_down->disabledPicture();
}
void ComandoZBL30::setDisablePictureDown(const QPixmap& v)
{
    m_down->setDisabledPicture(v);
    notifyChanged(QStringLiteral("DisablePictureDown"));
}
QPixmap ComandoZBL30::DownPictureUp() const
{
    return m_up->downPicture();
}
void ComandoZBL30::setDownPictureUp(const QPixmap& v)
{
    m_up->setDownPicture(v);
    notifyChanged(QStringLiteral("DownPictureUp"));
}
QPixmap ComandoZBL30::DownPictureDown() const
{
    return m_down->downPicture();
}
void ComandoZBL30::setDownPictureDown(const QPixmap& v)
{
    m_down->setDownPicture(v);
    notifyChanged(QStringLiteral("DownPictureDown"));
}

void ComandoZBL30::setPictureUp(const QString& path)
{
    m_pictureUp = path;
    notifyChanged(QStringLiteral("PictureUp"));
    if (const QPixmap p = PictureFiles::load(path); !p.isNull())
        m_up->setPicture(p);
}
void ComandoZBL30::setPictureDown(const QString& path)
{
    m_pictureDown = path;
    notifyChanged(QStringLiteral("PictureDown"));
    if (const QPixmap p = PictureFiles::load(path); !p.isNull())
        m_down->setPicture(p);
}

// --- appearance and mask ---------------------------------------------------

int ComandoZBL30::Appearance() const
{
    return m_up ? m_up->appearance() : m_appearance;
}

void ComandoZBL30::setMaskOnHalves()
{
    const quint32 mask = m_maskColor;
    auto apply = [mask](SMButton* h) {
        h->setUseMaskColor(true);
        h->setMaskColor(mask);
        h->setPictureMaskColor(mask);
        h->Refresh();
    };
    apply(m_up);
    apply(m_down);
}

void ComandoZBL30::setAppearance(int v)
{
    m_appearance = v;
    // ApplyAppearance: the lower half first, then the upper one.
    for (SMButton* h : {m_down, m_up}) {
        h->setAppearance(v);
        h->setUseMaskColor(true);
        h->setMaskColor(m_maskColor);
        h->setPictureMaskColor(m_maskColor);
        h->Refresh();
    }
    notifyChanged(QStringLiteral("Appearance"));
}

void ComandoZBL30::setMaskColor(quint32 v)
{
    m_maskColor = v;
    notifyChanged(QStringLiteral("MaskColor"));
    setMaskOnHalves();
}

void ComandoZBL30::setUseMaskColor(bool)
{
    notifyChanged(QStringLiteral("UseMaskColor"));
}

// --- slider and configuration ------------------------------------------

void ComandoZBL30::setVediSlider(bool v)
{
    m_vediSlider = v;
    notifyChanged(QStringLiteral("VediSlider"));
    layoutParts();
}

void ComandoZBL30::setSeguiDimmer(bool v)
{
    m_seguiDimmer = v;
    notifyChanged(QStringLiteral("SeguiDimmer"));
}

void ComandoZBL30::setSliderHeight(int v)
{
    m_sliderHeight = v;
    if (v > 0)
        m_percSliderHeight = 0;
    layoutParts();
    notifyChanged(QStringLiteral("SliderHeight"));
}

void ComandoZBL30::setPercSliderHeight(int v)
{
    m_percSliderHeight = v;
    if (v > 0)
        m_sliderHeight = 0;
    layoutParts();
    notifyChanged(QStringLiteral("PercSliderHeight"));
}

void ComandoZBL30::setConfigurator(int& field, int v, const char* key)
{
    field = v;
    notifyChanged(QString::fromLatin1(key));
    BuildCmdMode();
    layoutParts();
}

void ComandoZBL30::setNumPulsante(int v)
{
    setConfigurator(m_config.NumPulsante, v, "NumPulsante");
}
void ComandoZBL30::setConfiguratore_A(int v)
{
    setConfigurator(m_config.A, v, "Configuratore_A");
}
void ComandoZBL30::setConfiguratore_PL(int v)
{
    setConfigurator(m_config.PL, v, "Configuratore_PL");
}
void ComandoZBL30::setConfiguratore_M(int v)
{
    setConfigurator(m_config.M, v, "Configuratore_M");
}
void ComandoZBL30::setConfiguratore_SPE(int v)
{
    setConfigurator(m_config.SPE, v, "Configuratore_SPE");
}
void ComandoZBL30::setConfiguratore_AUX(int v)
{
    setConfigurator(m_aux, v, "Configuratore_AUX");
}

QString ComandoZBL30::Version() const
{
    return ZBLConnection() ? ZBLConnection()->Version() : QString();
}

void ComandoZBL30::setPortIp(const QString& v)
{
    const QString port = GatewayAddress::normalisedPort(v);
    if (port.isEmpty())
        return;
    m_portIp = port;
    notifyChanged(QStringLiteral("PortIp"));
}

void ComandoZBL30::setLivelloZBL(int v)
{
    m_config.LivelloZBL = v;
    notifyChanged(QStringLiteral("LIVELLO"));
    // The level decides whether the auxiliary and push-button rows are
    // valid; a stale verdict would let a wrongly configured button send.
    BuildCmdMode();
}

void ComandoZBL30::setAddInterFaceZBL(int v)
{
    m_config.AddInterFaceZBL = v;
    notifyChanged(QStringLiteral("ADDINTERFACCIA"));
}

// --- mode and layout -------------------------------------------------------

void ComandoZBL30::BuildCmdMode()
{
    const QString followed = m_mode.DownCommand.Where;
    ::BuildCmdMode(m_config, m_mode);
    if (m_mode.DownCommand.Where != followed)
        frameInterestChanged();
    showPart(m_slider, m_mode.SliderVisible);
    showPart(m_up, m_mode.VisibleUp);
    showPart(m_down, true);
}

void ComandoZBL30::layoutParts()
{
    BuildCmdMode();
    CommandLayoutInput in;
    in.W = Twips::fromPixels(width());
    in.H = Twips::fromPixels(height());
    in.visibleUp = m_mode.VisibleUp;
    in.visibleDown = true;
    in.pressMode = m_mode.PressMode;
    in.vediSlider = m_vediSlider;
    in.sliderHeight = m_sliderHeight;
    in.percSliderHeight = m_percSliderHeight;
    in.configuratoreM = m_config.M;
    in.px = Twips::PerPixel;
    const CommandLayout l = layoutCommandButton(in);
    if (!l.moved)
        return;
    auto place = [](QWidget* w, const QRectF& r) {
        // Edges are rounded, not sizes, so the parts close up without a gap.
        const int left = Twips::toPixels(r.left());
        const int top = Twips::toPixels(r.top());
        w->setGeometry(left, top, Twips::toPixels(r.right()) - left,
                       Twips::toPixels(r.bottom()) - top);
    };
    if (m_mode.VisibleUp)
        place(m_up, l.up);
    place(m_down, l.down);
    if (l.sliderShown) {
        place(m_slider, l.slider);
        // The layout shows the level the lower half sends.
        showSliderLevel(l.sliderValue);
        if (l.downOnTop)
            m_down->raise();
    } else {
        m_slider->hide();
    }
    if (lcOneTime)
        m_up->Refresh();
}

void ComandoZBL30::resizeEvent(QResizeEvent* event)
{
    DeviceWidget::resizeEvent(event);
    layoutParts();
}

void ComandoZBL30::showSliderLevel(int value)
{
    m_slider->setValue(value);
    m_slider->setToolTip(sliderTip(m_slider->value()));
}

// --- clicks, presses, releases ---------------------------------------------

void ComandoZBL30::raiseConfigError()
{
    emit Error(1, GetResString(kTextConfigWrong));
}

void ComandoZBL30::sendAction(Half half, HalfAction action, bool leftButton)
{
    const QString frame = frameForAction(m_config, m_mode, half, action, leftButton);
    if (!frame.isEmpty())
        sendFrame(frame, 1);
}

void ComandoZBL30::PressDwn()
{
    clickHalf(Half::Down);
}
void ComandoZBL30::PressUp()
{
    clickHalf(Half::Up);
}

void ComandoZBL30::clickHalf(Half half)
{
    if (m_busy)
        return;
    m_busy = true;
    if (isOnline()) {
        if (m_mode.ConfigWrong)
            raiseConfigError();
        else
            sendAction(half, HalfAction::Click);
    }
    if (half == Half::Down)
        emit ClickDown();
    else
        emit ClickUp();
    m_busy = false;
}

void ComandoZBL30::pressDown(int button, int shift, double x, double y)
{
    if (m_busy)
        return;
    const QPointF t = toTwips({x, y});
    m_busy = true;
    if (button != 1) {
        emit CmdDownMouseDown(button, shift, float(t.x()), float(t.y()));
        m_busy = false;
        return;
    }
    if (isOnline()) {
        if (m_mode.ConfigWrong) {
            raiseConfigError();
            emit CmdDownMouseDown(button, shift, float(t.x()), float(t.y()));
            m_busy = false;
            return;
        }
        sendAction(Half::Down, HalfAction::Press);
    }
    emit CmdDownMouseDown(button, shift, float(t.x() + m_down->left()),
                          float(t.y() + m_down->top()));
    m_busy = false;
}

void ComandoZBL30::pressUp(int button, int shift, double x, double y)
{
    if (m_busy)
        return;
    const QPointF t = toTwips({x, y});
    m_busy = true;
    if (button == 1 && isOnline() && !m_mode.ConfigWrong)
        sendAction(Half::Up, HalfAction::Press);
    emit CmdUpMouseDown(button, shift, float(t.x()), float(t.y()));
    m_busy = false;
}

void ComandoZBL30::releaseDown(int button, int shift, double x, double y)
{
    if (m_busy)
        return;
    const QPointF t = toTwips({x, y});
    m_busy = true;
    if (m_mode.ConfigWrong) {
        raiseConfigError();
    } else if (isOnline()) {
        sendAction(Half::Down, HalfAction::Release);
    }
    emit CmdDownMouseUP(button, shift, float(t.x()), float(t.y()));
    m_busy = false;
}

void ComandoZBL30::releaseUp(int button, int shift, double x, double y)
{
    if (m_busy)
        return;
    const QPointF t = toTwips({x, y});
    m_busy = true;
    if (isOnline() && !m_mode.ConfigWrong)
        sendAction(Half::Up, HalfAction::Release);
    emit CmdUpMouseUP(button, shift, float(t.x()), float(t.y()));
    m_busy = false;
}

// --- slider ------------------------------------------------------------------

void ComandoZBL30::sliderSet(int value)
{
    if (gl().glRunMode) {
        // Levels go in tens of per cent from 20 to 100: below 20 the mode
        // would become one that has no row and the button would stop working.
        const int level = qBound(20, value / 10 * 10, 100);
        m_config.M = level / 10 - 1;
        showSliderLevel(level);
        BuildCmdMode();
    } else {
        m_slider->setValue(dimmerSliderValue(m_config.M));
    }
    m_slider->setEnabled(true);
}

void ComandoZBL30::sliderMoving(int)
{
    if (!gl().glRunMode)
        m_slider->setValue(dimmerSliderValue(m_config.M));
}

// --- received frames -------------------------------------------------------

FrameInterest ComandoZBL30::frameInterest() const
{
    // As wide as followFrame: whether the button follows at all is left to it.
    const QString& where = m_mode.DownCommand.Where;
    FrameInterest interest = FrameInterest::addressed();
    interest.where(QStringLiteral("9"), where)
        .where(QStringLiteral("1"), where)
        .where(QStringLiteral("1"), QStringLiteral("0"));
    if (where.size() >= 2 && where[0] >= QLatin1Char('1') && where[0] <= QLatin1Char('9'))
        interest.where(QStringLiteral("1"), QString(where[0]));
    return interest;
}

void ComandoZBL30::onReceived(const QString&, const QVector<BusFrame>& frames, const QString&)
{
    if (m_mode.ConfigWrong)
        return;
    const bool followsDimmer = m_slider->isShown() && m_mode.PressMode == 3 && m_seguiDimmer;
    if (!followsDimmer && !m_mode.DownCommand.Toggle)
        return;
    for (const BusFrame& f : frames)
        followFrame(f);
}

void ComandoZBL30::followFrame(const BusFrame& f)
{
    HalfCommand& down = m_mode.DownCommand;
    const QString what = f.what();
    auto toggleOn = [&down, &what] {
        if (down.Toggle && what == down.What)
            std::swap(down.What, down.AltWhat);
    };
    if (f.who() == QLatin1String("9")) {
        if (f.where() == down.Where && (what == QLatin1String("0") || what == QLatin1String("1")))
            toggleOn();
        return;
    }
    if (f.who() != QLatin1String("1"))
        return;
    const WhereAddress w = WhereAddress::parse(f.where());
    // A frame on another bus level is not this button's; the frames after
    // it in the same text still are looked at.
    if (!levelFits(w, m_config.LivelloZBL, m_config.AddInterFaceZBL))
        return;
    const QString& a = w.address;
    const bool ambientOfPoint = a.size() == 1 && a[0] >= QLatin1Char('1') &&
                                a[0] <= QLatin1Char('9') && down.Where.size() >= 2 &&
                                down.Where[0] == a[0];
    if (a != down.Where && a != QLatin1String("0") && !ambientOfPoint)
        return;
    bool isNumber = false;
    const int n = what.toInt(&isNumber);
    if (what == QLatin1String("0") || what == QLatin1String("1") ||
        (isNumber && n >= 11 && n <= 18 && what.size() == 2)) {
        toggleOn();
    } else if (isNumber && n >= 2 && n <= 10 && what == QString::number(n)) {
        if (m_slider->isShown()) {
            m_slider->setValue(n * 10);
            if (m_seguiDimmer) {
                m_config.M = m_slider->value() / 10 - 1;
                down.What = QString::number(n);
            }
            m_slider->setToolTip(sliderTip(m_slider->value()));
        }
        if (down.Toggle) {
            // The light is on: the next click switches it off.
            down.What = QStringLiteral("0");
            down.AltWhat = QStringLiteral("1");
        }
    }
}

// --- property store ----------------------------------------------------------

void ComandoZBL30::InitProperties()
{
    m_storedVersion.clear();
    m_mode.VisibleUp = true;
    m_config.A = m_config.PL = m_config.M = m_config.SPE = 0;
    m_aux = 0;
    storeServerIp(GatewayAddress::defaultHost());
    BuildCmdMode();
    m_portIp = GatewayAddress::defaultPort();
    storeGateway(QString(), 0, 1);
    m_vediSlider = true;
    m_seguiDimmer = true;
    storeDisplay(false, QString());
    m_config.LivelloZBL = 3;
    m_config.AddInterFaceZBL = 0;
    m_config.NumPulsante = 1;
    m_appearance = 0;
    m_sliderHeight = 0;
    m_percSliderHeight = 50;
}

void ComandoZBL30::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    m_storedVersion = bag.read(QStringLiteral("Version"));
    m_up->setBackColor(bag.readColor(QStringLiteral("BackColorUp"), OleColor::ButtonFace));
    m_down->setBackColor(bag.readColor(QStringLiteral("BackColorDown"), OleColor::ButtonFace));
    m_up->setCaption(bag.read(QStringLiteral("CaptionUp"), QStringLiteral("CmdUp")));
    m_down->setCaption(bag.read(QStringLiteral("CaptionDown"), QStringLiteral("CmdDown")));
    setDisablePictureUp(StoreValues::pictureFromText(bag.read(QStringLiteral("DisablePictureUp"))));
    setDisablePictureDown(
        StoreValues::pictureFromText(bag.read(QStringLiteral("DisablePictureDown"))));
    setDownPictureUp(StoreValues::pictureFromText(bag.read(QStringLiteral("DownPictureUp"))));
    setDownPictureDown(StoreValues::pictureFromText(bag.read(QStringLiteral("DownPictureDown"))));
    m_down->setEnabled(bag.readBool(QStringLiteral("Enabled"), true));
    const QFont font = StoreValues::fontFromText(bag.read(QStringLiteral("Font")), ambientFont());
    m_down->setButtonFont(font);
    m_up->setButtonFont(font);
    m_maskColor = bag.readColor(QStringLiteral("MaskColor"), 0xFF00FF);
    m_sliderHeight = bag.readInt(QStringLiteral("SliderHeight"), 0);
    m_percSliderHeight = bag.readInt(QStringLiteral("PercSliderHeight"), 50);
    setMouseIcon(StoreValues::pictureFromText(bag.read(QStringLiteral("MouseIcon"))));
    m_down->setMousePointer(bag.readInt(QStringLiteral("MousePointer"), 0));
    PlainText::setToolTip(m_up, bag.read(QStringLiteral("ToolTipTextUp")));
    PlainText::setToolTip(m_down, bag.read(QStringLiteral("ToolTipTextDown")));
    m_appearance = bag.readInt(QStringLiteral("Appearance"), 0);
    m_up->setEnabled(bag.readBool(QStringLiteral("EnableUp"), true));
    m_down->setEnabled(bag.readBool(QStringLiteral("EnableDown"), true));
    m_mode.VisibleUp = bag.readBool(QStringLiteral("VisibleUp"), true);
    showPart(m_down, bag.readBool(QStringLiteral("VisibleDown"), true));
    m_config.A = bag.readInt(QStringLiteral("Configuratore_A"), 0);
    m_config.PL = bag.readInt(QStringLiteral("Configuratore_PL"), 0);
    m_config.M = bag.readInt(QStringLiteral("Configuratore_M"), 0);
    m_config.SPE = bag.readInt(QStringLiteral("Configuratore_SPE"), 0);
    m_aux = bag.readInt(QStringLiteral("Configuratore_AUX"), 0);
    m_vediSlider = bag.readBool(QStringLiteral("VediSlider"), true);
    m_seguiDimmer = bag.readBool(QStringLiteral("SeguiDimmer"), true);
    m_up->setMousePointer(m_down->mousePointer());
    const quint32 backover = bag.readColor(QStringLiteral("Backover"), OleColor::ButtonFace);
    const int effect = bag.readInt(QStringLiteral("CaptionEffect"), 0);
    const int position = bag.readInt(QStringLiteral("PicturePosition"), 4);
    const int align = bag.readInt(QStringLiteral("CaptionAlign"), 4);
    const quint32 fore = bag.readColor(QStringLiteral("ForeColor"), OleColor::GrayText);
    bothHalves([&](SMButton* h) {
        h->setBackover(backover);
        h->setCaptionEffect(effect);
        h->setPicturePosition(position);
        h->setCaptionAlign(align);
        h->setForeColor(fore);
    });
    m_portIp = bag.read(QStringLiteral("PortIp"), GatewayAddress::defaultPort());
    m_config.LivelloZBL = bag.readInt(QStringLiteral("LIVELLO"), 3);
    m_config.AddInterFaceZBL = bag.readInt(QStringLiteral("ADDINTERFACCIA"), 0);
    m_config.NumPulsante = bag.readInt(QStringLiteral("NumPulsante"), 1);
    readCommonKeys(bag);
    // The skin overrides the stored settings of the halves.
    LoadSkin();
    layoutParts();
}

void ComandoZBL30::WriteProperties(PropertyBag& bag) const
{
    const quint32 face = OleColor::ButtonFace;
    bag.write(QStringLiteral("Version"), m_storedVersion);
    bag.writeColor(QStringLiteral("BackColorUp"), m_up->backColor(), face);
    bag.writeColor(QStringLiteral("BackColorDown"), m_down->backColor(), face);
    bag.write(QStringLiteral("CaptionUp"), m_up->caption(), QStringLiteral("CmdUp"));
    bag.write(QStringLiteral("CaptionDown"), m_down->caption(), QStringLiteral("CmdDown"));
    bag.write(QStringLiteral("DisablePictureUp"), StoreValues::pictureText(DisablePictureUp()));
    bag.write(QStringLiteral("DisablePictureDown"), StoreValues::pictureText(DisablePictureDown()));
    bag.write(QStringLiteral("DownPictureUp"), StoreValues::pictureText(DownPictureUp()));
    bag.write(QStringLiteral("DownPictureDown"), StoreValues::pictureText(DownPictureDown()));
    bag.writeBool(QStringLiteral("Enabled"), OwnState::enabled(m_down), true);
    bag.write(QStringLiteral("Font"), StoreValues::fontText(m_down->font()),
              StoreValues::fontText(ambientFont()));
    bag.writeColor(QStringLiteral("MaskColor"), m_maskColor, 0xFF00FF);
    bag.write(QStringLiteral("MouseIcon"), StoreValues::pictureText(MouseIcon()));
    bag.writeInt(QStringLiteral("MousePointer"), m_down->mousePointer(), 0);
    bag.write(QStringLiteral("ToolTipTextUp"), m_up->toolTip());
    bag.write(QStringLiteral("ToolTipTextDown"), m_down->toolTip());
    bag.writeBool(QStringLiteral("EnableUp"), OwnState::enabled(m_up), true);
    bag.writeBool(QStringLiteral("EnableDown"), OwnState::enabled(m_down), true);
    bag.writeBool(QStringLiteral("VisibleUp"), m_mode.VisibleUp, true);
    bag.writeBool(QStringLiteral("VisibleDown"), OwnState::visible(m_down), true);
    bag.writeInt(QStringLiteral("Configuratore_A"), m_config.A, 0);
    bag.writeInt(QStringLiteral("Configuratore_PL"), m_config.PL, 0);
    bag.writeInt(QStringLiteral("Configuratore_M"), m_config.M, 0);
    bag.writeInt(QStringLiteral("Configuratore_SPE"), m_config.SPE, 0);
    bag.writeInt(QStringLiteral("Configuratore_AUX"), m_aux, 0);
    writeCommonKeys(bag);
    bag.write(QStringLiteral("PortIp"), m_portIp, GatewayAddress::defaultPort());
    bag.writeBool(QStringLiteral("SeguiDimmer"), m_seguiDimmer, true);
    bag.writeBool(QStringLiteral("VediSlider"), m_vediSlider, true);
    bag.writeInt(QStringLiteral("LIVELLO"), m_config.LivelloZBL, 3);
    bag.writeInt(QStringLiteral("ADDINTERFACCIA"), m_config.AddInterFaceZBL, 0);
    bag.writeInt(QStringLiteral("NumPulsante"), m_config.NumPulsante, 1);
    bag.writeInt(QStringLiteral("SliderHeight"), m_sliderHeight, 0);
    bag.writeInt(QStringLiteral("PercSliderHeight"), m_percSliderHeight, 50);
    bag.writeColor(QStringLiteral("Backover"), m_down->backover(), face);
    bag.writeInt(QStringLiteral("CaptionEffect"), m_down->captionEffect(), 0);
    bag.writeInt(QStringLiteral("PicturePosition"), m_down->picturePosition(), 4);
    bag.writeInt(QStringLiteral("Appearance"), m_appearance, 0);
    // Both halves always carry the same fore colour: one key.
    bag.writeColor(QStringLiteral("ForeColor"), m_up->foreColor(), OleColor::GrayText);
    bag.writeInt(QStringLiteral("CaptionAlign"), m_up->captionAlign(), 4);
}

// --- skin ----------------------------------------------------------------

void ComandoZBL30::reskin()
{
    LoadSkin();
    layoutParts();
}

bool ComandoZBL30::SetProp(const SkinProp& prop)
{
    HalvesSkin skin{m_up, m_down, m_slider, [this](int v) { setPercSliderHeight(v); },
                    [this](int v) { setSliderHeight(v); }};
    skin.apply(prop);
    return false;
}
