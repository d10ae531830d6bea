#include "widgets/framebutton/SendOpen.h"

#include "app/AppState.h"
#include "app/Texts.h"
#include "platform/GSlider.h"
#include "platform/OleColor.h"
#include "platform/OwnState.h"
#include "platform/PlainText.h"
#include "platform/SMButton.h"
#include "platform/ShownText.h"
#include "platform/Twips.h"
#include "skin/Twips.h"
#include "widgets/common/GatewayAddress.h"
#include "widgets/common/HalvesSkin.h"
#include "widgets/common/StoreValues.h"
#include "widgets/framebutton/FrameButtonLayout.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QResizeEvent>
#include <QTime>
#include <QTimer>
#include <QToolTip>
#include <cmath>

using namespace FrameButton;

namespace {

constexpr int kTextAdjustedTo = 855;
constexpr int kQueue = 2;
constexpr int kStepMs = 500;
constexpr quint32 kMagenta = 0xFF00FF;
constexpr int kTextUnreadable = 2770;
constexpr int kShownFrameCharacters = 120;
const QString kDefaultDown = QStringLiteral("*1*1*1##");
const QString kDefaultCaption = QStringLiteral("Comando Open");

double systemTimeOfDay()
{
    return QTime(0, 0).msecsTo(QTime::currentTime()) / 1000.0;
}

// Whether a level text is a plain number, as the slider takes it.
bool levelNumber(const QString& level, double& out)
{
    bool ok = false;
    out = level.trimmed().toDouble(&ok);
    return ok;
}

// The red outline of a half whose frame cannot be read, over the half.
class UnreadableMark : public QWidget
{
public:
    explicit UnreadableMark(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::red, 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

} // namespace

SendOpen::SendOpen(QWidget* parent)
    : DeviceWidget(QStringLiteral("ServerIP"), OnlineEvent | ReceivedEvent | GatewayStateEvent,
                   parent),
      m_timeOfDay(&systemTimeOfDay)
{
    // The font entries of the halves lie three levels below the skin node.
    setSkinArgCount(6);
    m_up = new SMButton(this);
    m_up->setObjectName(QStringLiteral("CmdUp"));
    m_down = new SMButton(this);
    m_down->setObjectName(QStringLiteral("CmdDown"));
    m_slider = new GSlider(this);
    m_slider->setObjectName(QStringLiteral("sld1"));
    m_slider->setMin(20);
    m_slider->setMax(100);
    m_slider->setScaleMin(20);
    m_slider->setScaleMax(100);
    m_slider->setSmallChange(10);
    m_slider->hide();
    m_up->hide();

    // The halves as they come from the designer, before any store or skin.
    m_up->setCaption(QStringLiteral("CmdUp"));
    m_down->setCaption(QStringLiteral("CmdDown"));
    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(8.25);
    for (SMButton* h : {m_up, m_down}) {
        h->setButtonFont(design);
        h->setForeColor(OleColor::GrayText);
        h->setMaskColor(OleColor::rgb(192, 192, 192));
        h->setPictureMaskColor(OleColor::rgb(192, 192, 192));
        h->setCaptionAlign(SMButton::MiddleCenter);
        // The style its row shows until one is set ("3D").
        h->setAppearance(SMButton::ThreeD);
    }

    m_tmrDWN = new QTimer(this);
    m_tmrUP = new QTimer(this);
    m_tmrStep = new QTimer(this);
    m_tmrStep->setInterval(kStepMs);
    connect(m_tmrDWN, &QTimer::timeout, this, &SendOpen::tmrDWN_Timer);
    connect(m_tmrUP, &QTimer::timeout, this, &SendOpen::tmrUP_Timer);
    connect(m_tmrStep, &QTimer::timeout, this, &SendOpen::tmrStep_Timer);

    connect(m_down, &QAbstractButton::clicked, this, [this] { clickHalf(true); });
    connect(m_up, &QAbstractButton::clicked, this, [this] { clickHalf(false); });
    connect(m_down, &SMButton::mouseDown, this,
            [this](int b, int s, double x, double y) { pressHalf(true, b, s, x, y); });
    connect(m_up, &SMButton::mouseDown, this,
            [this](int b, int s, double x, double y) { pressHalf(false, b, s, x, y); });
    connect(m_down, &SMButton::mouseUp, this,
            [this](int b, int s, double x, double y) { releaseHalf(true, b, s, x, y); });
    connect(m_up, &SMButton::mouseUp, this,
            [this](int b, int s, double x, double y) { releaseHalf(false, b, s, x, y); });
    for (SMButton* h : {m_up, m_down}) {
        connect(h, &SMButton::mouseMove, this, [this, h](int b, int s, double x, double y) {
            const QPointF t = halfTwips(h, x, y);
            emit MouseMove(b, s, float(t.x()), float(t.y()));
        });
        // A double click on a half only releases a half drawn pressed, also
        // one latched while its delayed action waits.
        connect(h, &SMButton::doubleClicked, this, [h] {
            if (h->isPressed())
                h->releaseForGood();
        });
        h->installEventFilter(this);
    }
    // The sheet moves the widget in twips, so the slider's positions reach
    // it in the widget's twips like those of the halves.
    connect(m_slider, &GSlider::mouseDown, this, [this](int b, int s, double x, double y) {
        const QPointF t = halfTwips(m_slider, x, y);
        emit MouseDown(b, s, float(t.x()), float(t.y()));
    });
    connect(m_slider, &GSlider::mouseMove, this, [this](int b, int s, double x, double y) {
        const QPointF t = halfTwips(m_slider, x, y);
        emit MouseMove(b, s, float(t.x()), float(t.y()));
    });
    connect(m_slider, &GSlider::mouseUp, this, [this](int b, int s, double x, double y) {
        const QPointF t = halfTwips(m_slider, x, y);
        emit MouseUp(b, s, float(t.x()), float(t.y()));
    });
    connect(m_slider, &GSlider::changed, this, &SendOpen::sliderSet);
    connect(m_slider, &GSlider::scrolled, this, &SendOpen::sliderMoved);

    InitProperties();
    UserControl_Resize();
}

SendOpen::~SendOpen() = default;

QFont SendOpen::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

QPointF SendOpen::halfTwips(const QWidget* part, double x, double y) const
{
    return QPointF(Twips::fromPixels(part->x()) + x * Twips::PerPixel,
                   Twips::fromPixels(part->y()) + y * Twips::PerPixel);
}

template <typename T, typename V>
void SendOpen::bothHalves(void (SMButton::*set)(T), const V& v, const char* key, bool redraw)
{
    for (SMButton* h : {m_up, m_down}) {
        (h->*set)(v);
        if (redraw)
            h->Refresh();
    }
    notifyChanged(QString::fromLatin1(key));
}

// --- configuration --------------------------------------------------------

void SendOpen::setOPENCMDdwn(const QString& v)
{
    m_cmdDwn = v;
    m_sendDwn = v;
    refreshAnalyses();
    showUnreadable();
    notifyChanged(QStringLiteral("OPENCMDdwn"));
}

void SendOpen::setOPENCMDUp(const QString& v)
{
    m_cmdUp = v;
    m_sendUp = v;
    refreshAnalyses();
    showUnreadable();
    notifyChanged(QStringLiteral("OPENCMDUp"));
}

void SendOpen::setCMD_Doppio(bool v)
{
    m_doppio = v;
    notifyChanged(QStringLiteral("CMD_Doppio"));
    UserControl_Resize();
}

void SendOpen::setISPULLDWN(int v)
{
    m_pullDwn = v;
    notifyChanged(QStringLiteral("ISPULLDWN"));
}

void SendOpen::setISPULLUP(int v)
{
    m_pullUp = v;
    notifyChanged(QStringLiteral("ISPULLUP"));
}

void SendOpen::setDelayActionDWN(int v)
{
    m_delayDwn = v;
    notifyChanged(QStringLiteral("DelayActionDWN"));
}

void SendOpen::setDelayActionUP(int v)
{
    m_delayUp = v;
    notifyChanged(QStringLiteral("DelayActionUP"));
}

void SendOpen::setEnableRegDWN(bool v)
{
    m_regDwn = v ? -1 : 0;
    notifyChanged(QStringLiteral("EnableRegDWN"));
}

void SendOpen::setEnableRegUP(bool v)
{
    m_regUp = v ? -1 : 0;
    notifyChanged(QStringLiteral("EnableRegUP"));
    refreshAnalyses();
}

void SendOpen::setIsCiclicoDWN(bool v)
{
    m_ciclicoDwn = v;
    notifyChanged(QStringLiteral("IsCiclicoDWN"));
}

void SendOpen::setIsCiclicoUP(bool v)
{
    m_ciclicoUp = v;
    notifyChanged(QStringLiteral("IsCiclicoUP"));
    refreshAnalyses();
}

void SendOpen::setSeguiDimmer(bool v)
{
    m_seguiDimmer = v;
    notifyChanged(QStringLiteral("SeguiDimmer"));
}

void SendOpen::setIsDimmer100(bool v)
{
    m_dimmer100 = v;
    notifyChanged(QStringLiteral("IsDimmer100"));
    const int low = v ? 1 : 20;
    m_slider->setMin(low);
    m_slider->setMax(100);
    m_slider->setScaleMin(low);
    m_slider->setScaleMax(100);
    m_slider->setSmallChange(v ? 1 : 10);
    refreshAnalyses();
}

void SendOpen::setVediSlider(bool v)
{
    m_vediSlider = v;
    notifyChanged(QStringLiteral("VediSlider"));
    UserControl_Resize();
}

void SendOpen::setSliderPos(int v)
{
    m_sliderPos = v;
    notifyChanged(QStringLiteral("SliderPos"));
    UserControl_Resize();
}

void SendOpen::setParam1(int v)
{
    m_param1 = v;
    notifyChanged(QStringLiteral("Param1"));
}

void SendOpen::setParam2(int v)
{
    m_param2 = v;
    notifyChanged(QStringLiteral("Param2"));
}

void SendOpen::setSliderHeight(int v)
{
    m_sliderHeight = v;
    if (v > 0)
        m_percSliderHeight = 0;
    notifyChanged(QStringLiteral("SliderHeight"));
    UserControl_Resize();
}

void SendOpen::setPercSliderHeight(int v)
{
    m_percSliderHeight = v;
    if (v > 0)
        m_sliderHeight = 0;
    notifyChanged(QStringLiteral("PercSliderHeight"));
    UserControl_Resize();
}

SendOpen::AnalysisSource SendOpen::analysisSource(bool lower) const
{
    // The lower half's destination serves both halves (the regulation of a
    // double command, the frames received), so it is always known; the
    // upper half's record is kept only while the half rebuilds or regulates.
    // A frame that cannot be read names no destination.
    if (lower)
        return {halfReadable(true) ? m_cmdDwn : QString(), m_dimmer100, true};
    const bool used = m_ciclicoUp || m_regUp != 0;
    return {used && halfReadable(false) ? m_cmdUp : QString(), m_dimmer100, used};
}

void SendOpen::refreshAnalyses()
{
    const AnalysisSource up = analysisSource(false);
    if (m_sourceUp != up) {
        m_sourceUp = up;
        m_anUp = CmdAnalysis();
        analyse(up.programmed, up.IsDimmer100, false, m_anUp);
        m_rebuildsUp = !m_anUp.Level.isEmpty();
    }
    const AnalysisSource down = analysisSource(true);
    if (m_sourceDown != down) {
        m_sourceDown = down;
        m_anDown = CmdAnalysis();
        // The slider shows the lower half's level at once, laid out or not.
        if (const auto value = analyse(down.programmed, down.IsDimmer100, m_vediSlider, m_anDown))
            m_slider->setValue(*value);
        m_rebuildsDown = !m_anDown.Level.isEmpty();
    }
}

// --- look -------------------------------------------------------------------

QString SendOpen::CaptionUp() const
{
    return m_up->caption();
}
void SendOpen::setCaptionUp(const QString& v)
{
    m_up->setCaption(v);
    m_up->Refresh();
    notifyChanged(QStringLiteral("CaptionUp"));
}
QString SendOpen::CaptionDown() const
{
    return m_down->caption();
}
void SendOpen::setCaptionDown(const QString& v)
{
    m_down->setCaption(v);
    m_down->Refresh();
    notifyChanged(QStringLiteral("CaptionDown"));
}

quint32 SendOpen::BackColorUp() const
{
    return m_up->backColor();
}
void SendOpen::setBackColorUp(quint32 v)
{
    m_up->setBackColor(v);
    m_up->Refresh();
    notifyChanged(QStringLiteral("BackColorUp"));
}
quint32 SendOpen::BackColorDown() const
{
    return m_down->backColor();
}
void SendOpen::setBackColorDown(quint32 v)
{
    m_down->setBackColor(v);
    m_down->Refresh();
    notifyChanged(QStringLiteral("BackColorDown"));
}

quint32 SendOpen::ForeColor() const
{
    return m_up->foreColor();
}
void SendOpen::setForeColor(quint32 v)
{
    bothHalves(&SMButton::setForeColor, v, "ForeColor");
}
quint32 SendOpen::Backover() const
{
    return m_up->backover();
}
void SendOpen::setBackover(quint32 v)
{
    bothHalves(&SMButton::setBackover, v, "Backover");
}
int SendOpen::CaptionAlign() const
{
    return m_up->captionAlign();
}
void SendOpen::setCaptionAlign(int v)
{
    bothHalves(&SMButton::setCaptionAlign, v, "CaptionAlign");
}
int SendOpen::CaptionEffect() const
{
    return m_up->captionEffect();
}
void SendOpen::setCaptionEffect(int v)
{
    bothHalves(&SMButton::setCaptionEffect, v, "CaptionEffect");
}
int SendOpen::PicturePosition() const
{
    return m_up->picturePosition();
}
void SendOpen::setPicturePosition(int v)
{
    bothHalves(&SMButton::setPicturePosition, v, "PicturePosition");
}

void SendOpen::setAppearance(int v)
{
    m_appearance = v;
    // ApplyAppearance: the lower half first, then the upper one.
    m_down->setAppearance(v);
    m_down->setUseMaskColor(true);
    m_down->setMaskColor(m_maskColor);
    m_down->setPictureMaskColor(m_maskColor);
    m_down->Refresh();
    m_up->setAppearance(v);
    m_up->setUseMaskColor(true);
    m_up->Refresh();
    notifyChanged(QStringLiteral("Appearance"));
}

bool SendOpen::Enable() const
{
    // A save disables the main window for a while: the half's own flag.
    return OwnState::enabled(m_up);
}
void SendOpen::setEnable(bool v)
{
    for (SMButton* h : {m_up, m_down}) {
        h->setEnabled(v);
        h->Refresh();
    }
    notifyChanged(QStringLiteral("Enable"));
}

QFont SendOpen::Font() const
{
    return m_up->font();
}
void SendOpen::setButtonFont(const QFont& f)
{
    bothHalves(&SMButton::setButtonFont, f, "Font", false);
}
QString SendOpen::FontName() const
{
    return m_up->fontName();
}
void SendOpen::setFontName(const QString& v)
{
    bothHalves(&SMButton::setFontName, v, "FontName");
}
double SendOpen::FontSize() const
{
    return std::round(m_up->fontSize() * 10000.0) / 10000.0;
}
void SendOpen::setFontSize(double v)
{
    bothHalves(&SMButton::setFontSize, v, "FontSize");
}
bool SendOpen::FontBold() const
{
    return m_up->fontBold();
}
void SendOpen::setFontBold(bool v)
{
    bothHalves(&SMButton::setFontBold, v, "FontBold");
}
bool SendOpen::FontItalic() const
{
    return m_up->fontItalic();
}
void SendOpen::setFontItalic(bool v)
{
    bothHalves(&SMButton::setFontItalic, v, "FontItalic");
}
bool SendOpen::FontUnderline() const
{
    return m_up->fontUnderline();
}
void SendOpen::setFontUnderline(bool v)
{
    bothHalves(&SMButton::setFontUnderline, v, "FontUnderline");
}
bool SendOpen::FontStrikethru() const
{
    return m_up->fontStrikethru();
}
void SendOpen::setFontStrikethru(bool v)
{
    bothHalves(&SMButton::setFontStrikethru, v, "FontStrikethru");
}

int SendOpen::MousePointer() const
{
    return m_up->mousePointer();
}
void SendOpen::setMousePointer(int v)
{
    bothHalves(&SMButton::setMousePointer, v, "MousePointer", false);
}
QPixmap SendOpen::MouseIcon() const
{
    return m_up->mouseIcon();
}
void SendOpen::setMouseIcon(const QPixmap& v)
{
    bothHalves(&SMButton::setMouseIcon, v, "MouseIcon", false);
}

QString SendOpen::ToolTipTextUp() const
{
    return m_up->toolTip();
}
void SendOpen::setToolTipTextUp(const QString& v)
{
    PlainText::setToolTip(m_up, v);
    m_up->Refresh();
    notifyChanged(QStringLiteral("ToolTipTextUp"));
}
QString SendOpen::ToolTipTextDown() const
{
    return m_down->toolTip();
}
void SendOpen::setToolTipTextDown(const QString& v)
{
    PlainText::setToolTip(m_down, v);
    m_down->Refresh();
    notifyChanged(QStringLiteral("ToolTipTextDown"));
}

void SendOpen::setTagString(const QString& value)
{
    DeviceWidget::setTagString(value);
    PlainText::setToolTip(m_down, value);
    PlainText::setToolTip(m_up, value);
}

void SendOpen::setPictureUp(const QString& path)
{
    m_pictureUp = path;
    notifyChanged(QStringLiteral("PictureUp"));
    QPixmap p;
    if (path.isEmpty())
        m_up->setPicture(QPixmap());
    else if (p.load(path))
        m_up->setPicture(p);
    m_up->Refresh();
}
void SendOpen::setPictureDown(const QString& path)
{
    m_pictureDown = path;
    notifyChanged(QStringLiteral("PictureDown"));
    QPixmap p;
    if (path.isEmpty())
        m_down->setPicture(QPixmap());
    else if (p.load(path))
        m_down->setPicture(p);
    m_down->Refresh();
}

QPixmap SendOpen::DownPictureUp() const
{
    return m_up->downPicture();
}
void SendOpen::setDownPictureUp(const QPixmap& v)
{
    m_up->setDownPicture(v);
    notifyChanged(QStringLiteral("DownPictureUp"));
}
QPixmap SendOpen::DownPictureDown() const
{
    return m_down->downPicture();
}
void SendOpen::setDownPictureDown(const QPixmap& v)
{
    m_down->setDownPicture(v);
    notifyChanged(QStringLiteral("DownPictureDown"));
}
QPixmap SendOpen::DisablePictureUp() const
{
    return m_up->disabledPicture();
}
void SendOpen::setDisablePictureUp(const QPixmap& v)
{
    m_up->setDisabledPicture(v);
    notifyChanged(QStringLiteral("DisablePictureUp"));
}
QPixmap SendOpen::DisablePictureDown() const
{
    return m_down->disabledPicture();
}
void SendOpen::setDisablePictureDown(const QPixmap& v)
{
    m_down->setDisabledPicture(v);
    notifyChanged(QStringLiteral("DisablePictureDown"));
}

void SendOpen::setMaskColor(quint32 v)
{
    m_maskColor = v;
    notifyChanged(QStringLiteral("MaskColor"));
    for (SMButton* h : {m_up, m_down}) {
        h->setUseMaskColor(true);
        h->setMaskColor(v);
        h->setPictureMaskColor(v);
        h->Refresh();
    }
}

void SendOpen::setUseMaskColor(bool)
{
    notifyChanged(QStringLiteral("UseMaskColor"));
}

// --- layout ---------------------------------------------------------------

void SendOpen::resizeEvent(QResizeEvent* event)
{
    DeviceWidget::resizeEvent(event);
    UserControl_Resize();
}

void SendOpen::UserControl_Resize()
{
    FrameButtonLayoutInput in;
    in.W = Twips::fromPixels(width());
    in.H = Twips::fromPixels(height());
    in.CMD_Doppio = m_doppio;
    in.VediSlider = m_vediSlider;
    in.SliderPos = m_sliderPos;
    in.SliderHeight = m_sliderHeight;
    in.PercSliderHeight = m_percSliderHeight;
    in.px = Twips::PerPixel;
    const FrameButtonLayout l = layoutFrameButton(in);
    auto place = [](QWidget* w, const QRectF& r) {
        // Edges are rounded, not sizes, so the parts close up without a gap.
        const int left = Twips::toPixels(r.left());
        const int top = Twips::toPixels(r.top());
        w->setGeometry(left, top, qMax(0, Twips::toPixels(r.right()) - left),
                       qMax(0, Twips::toPixels(r.bottom()) - top));
    };
    if (l.upShown) {
        place(m_up, l.up);
        m_up->show();
        if (lcOneTime)
            m_up->Refresh();
    } else {
        m_up->hide();
    }
    place(m_down, l.down);
    m_down->show();
    if (l.sliderShown) {
        place(m_slider, l.slider);
        // The slider shows the level the lower half sends.
        double level = 0;
        if (m_dimmer100 && m_anDown.IsDim100Frame) {
            if (levelNumber(m_anDown.Level, level))
                m_slider->setValue(Twips::roundHalfEven(level));
        } else if (levelNumber(m_anDown.Level, level)) {
            m_slider->setValue(Twips::roundHalfEven(level * 10));
        }
        sliderTooltip();
        m_slider->show();
    } else {
        m_slider->hide();
    }
    showUnreadable();
}

bool SendOpen::halfReadable(bool lower) const
{
    return readable(lower ? m_cmdDwn : m_cmdUp);
}

bool SendOpen::designing() const
{
    return !gl().glRunMode && !isOnline();
}

void SendOpen::showUnreadable()
{
    for (const bool lower : {true, false}) {
        SMButton* half = lower ? m_down : m_up;
        QPointer<QWidget>& mark = lower ? m_markDown : m_markUp;
        if (!designing() || half->isHidden() || halfReadable(lower)) {
            if (mark)
                mark->hide();
            continue;
        }
        if (!mark)
            mark = new UnreadableMark(this);
        mark->setGeometry(half->geometry());
        mark->show();
        mark->raise();
    }
}

QString SendOpen::unreadableTip(bool lower) const
{
    // The frame is shown as text, whatever it holds.
    QString frame = ShownText::name(lower ? m_cmdDwn : m_cmdUp);
    if (frame.size() > kShownFrameCharacters)
        frame = frame.left(kShownFrameCharacters) + QChar(0x2026);
    return QStringLiteral("<p>") + GetResString(kTextUnreadable).toHtmlEscaped() +
           QStringLiteral("</p><p><tt>") + frame.toHtmlEscaped() + QStringLiteral("</tt></p>");
}

bool SendOpen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && designing())
        for (const bool lower : {true, false})
            if (watched == (lower ? m_down : m_up) && !halfReadable(lower)) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                                   unreadableTip(lower), static_cast<QWidget*>(watched));
                return true;
            }
    return DeviceWidget::eventFilter(watched, event);
}

void SendOpen::sliderTooltip()
{
    m_slider->setToolTip(GetResString(kTextAdjustedTo) + QLatin1Char(' ') +
                         QString::number(m_slider->value()) + QLatin1Char('%'));
}

void SendOpen::showSliderLevel(int value)
{
    m_slider->setValue(value);
    sliderTooltip();
}

// --- sending ----------------------------------------------------------------

bool SendOpen::canSend() const
{
    return gl().glRunMode && m_status == 1;
}

bool SendOpen::canSendHalf(bool lower) const
{
    return canSend() && halfReadable(lower);
}

void SendOpen::send(const QString& frame, const QString& tag)
{
    if (!frame.isEmpty())
        sendFrame(frame, kQueue, tag);
}

Half SendOpen::halfSettings(bool lower) const
{
    Half h;
    if (lower) {
        h.programmed = m_sendDwn;
        h.pushMode = m_pullDwn;
        h.delay = m_delayDwn;
        h.regulation = m_regDwn != 0;
        h.cyclic = m_ciclicoDwn && m_rebuildsDown;
        h.analysis = m_anDown;
    } else {
        h.programmed = m_sendUp;
        h.pushMode = m_pullUp;
        h.delay = m_delayUp;
        h.regulation = m_regUp != 0;
        h.cyclic = m_ciclicoUp && m_rebuildsUp;
        h.analysis = m_anUp;
    }
    return h;
}

bool SendOpen::followsDimmer(bool lower) const
{
    return m_seguiDimmer && (lower ? m_rebuildsDown : m_rebuildsUp);
}

void SendOpen::PressUp()
{
    clickHalf(false);
}

void SendOpen::PressDown()
{
    clickHalf(true);
}

void SendOpen::clickHalf(bool lower)
{
    if (canSendHalf(lower))
        for (const QString& frame :
             clickFrames(lower, halfSettings(lower), followsDimmer(lower), m_dimmer100))
            send(frame);
    if (lower)
        emit ClickDown();
    else
        emit ClickUp();
}

void SendOpen::pressHalf(bool lower, int button, int shift, double x, double y)
{
    SMButton* half = lower ? m_down : m_up;
    const QPointF t = halfTwips(half, x, y);
    if (canSendHalf(lower)) {
        const Half h = halfSettings(lower);
        QTimer* delay = lower ? m_tmrDWN : m_tmrUP;
        if (h.delay >= 1) {
            if (delay->isActive()) {
                half->setPressed(false);
            } else {
                (lower ? m_delayMinutesDwn : m_delayMinutesUp) = 0;
                delay->setInterval(firstDelayInterval(h.delay));
                (lower ? m_tagDWN : m_tagUP) = h.programmed;
                half->setLatched(true);
                half->setPressed(false);
                delay->start();
            }
        } else if (h.pushMode != 0) {
            send(pressFrame(h.pushMode, h.programmed));
            if (holdsStepTimer(h.pushMode)) {
                m_stepTag = lower ? QStringLiteral("DWN") : QStringLiteral("UP");
                m_stepCount = 0;
                m_tmrStep->start();
            }
        } else if (h.regulation) {
            m_stepTag = lower ? QStringLiteral("REGDWN") : QStringLiteral("REGUP");
            m_stepCount = 0;
            m_tmrStep->start();
        } else {
            half->setLatched(false); // the click sends
        }
    }
    emit MouseDown(button, shift, float(t.x()), float(t.y()));
}

void SendOpen::releaseHalf(bool lower, int button, int shift, double x, double y)
{
    const QPointF t = halfTwips(lower ? m_down : m_up, x, y);
    if (canSendHalf(lower)) {
        const Half h = halfSettings(lower);
        auto stopStep = [this] {
            m_tmrStep->stop();
            m_stepTag.clear();
            m_stepCount = 0;
        };
        if (h.regulation) {
            if (m_stepCount != 0) {
                // A hold that regulated: the next one goes the other way.
                m_regDirDown = !m_regDirDown;
                m_pendingStepTag.clear();
            } else {
                send(shortPressFrame(h, followsDimmer(lower), m_dimmer100));
            }
            stopStep();
        } else {
            send(releaseFrame(h.pushMode, h.programmed, m_stepCount, h.delay));
            if (holdsStepTimer(h.pushMode))
                stopStep();
        }
    }
    emit MouseUp(button, shift, float(t.x()), float(t.y()));
}

void SendOpen::tmrDWN_Timer()
{
    delayTimer(true);
}

void SendOpen::tmrUP_Timer()
{
    delayTimer(false);
}

void SendOpen::delayTimer(bool lower)
{
    QTimer* timer = lower ? m_tmrDWN : m_tmrUP;
    timer->stop();
    if (!canSend())
        return; // the delayed action is dropped
    const DelayTick tick =
        delayTick(lower ? m_delayDwn : m_delayUp, lower ? m_delayMinutesDwn : m_delayMinutesUp);
    if (!tick.fire) {
        timer->setInterval(tick.nextInterval);
        timer->start();
        return;
    }
    for (const QString& frame : delayedFrames(lower ? m_tagDWN : m_tagUP))
        send(frame);
    (lower ? m_down : m_up)->setPressed(false);
}

void SendOpen::tmrStep_Timer()
{
    if (!canSend())
        return; // ticks without effect until the link changes
    ++m_stepCount;
    if (m_stepTag == QLatin1String("DWN") || m_stepTag == QLatin1String("UP")) {
        const bool lower = m_stepTag == QLatin1String("DWN");
        const Half h = halfSettings(lower);
        for (const QString& frame :
             tickFrames(h.pushMode, lower, h.programmed, m_stepCount, m_param1, m_param2))
            send(frame);
    } else if (m_stepTag == QLatin1String("REGDWN") || m_stepTag == QLatin1String("REGUP")) {
        // One step in flight at a time: the next waits for this one's reply.
        if (!m_pendingStepTag.isEmpty())
            return;
        // A text that is not one frame names no destination to regulate.
        const bool lowerHeld = m_stepTag == QLatin1String("REGDWN");
        if ((m_doppio || lowerHeld ? m_anDown.Where : m_anUp.Where).isEmpty())
            return;
        const float seconds = float(m_timeOfDay());
        m_pendingStepTag = QString::number(seconds, 'g', 7)
                               .replace(QLatin1Char('.'), QLocale::system().decimalPoint());
        send(regulationStep(lowerHeld, m_doppio, m_regDirDown, m_anDown.Where, m_anUp.Where),
             m_pendingStepTag);
    }
}

void SendOpen::setTimeOfDay(std::function<double()> secondsSinceMidnight)
{
    m_timeOfDay = secondsSinceMidnight ? std::move(secondsSinceMidnight) : &systemTimeOfDay;
}

// --- slider -----------------------------------------------------------------

void SendOpen::sliderSet(int value)
{
    if (!gl().glRunMode) {
        sliderMoved(value);
        return;
    }
    // Nothing is sent: the lower half's next click sends the new level.
    if (!m_dimmer100) {
        const int snapped = value / 10 * 10;
        m_slider->setValue(snapped);
        m_anDown.Level = QString::number(snapped / 10);
        sliderTooltip();
        m_sendDwn = plainFrame(m_anDown);
    } else if (m_anDown.IsDim100Frame) {
        m_anDown.Level = QString::number(value);
        sliderTooltip();
        m_sendDwn = dimmerLevelFrame(m_anDown);
    }
}

void SendOpen::sliderMoved(int)
{
    if (gl().glRunMode)
        return;
    // Out of run mode the slider cannot be moved: it shows the level the
    // lower half sends, as the layout puts it.
    double level = 0;
    if (!levelNumber(m_anDown.Level, level))
        level = 0;
    m_slider->setValue(
        Twips::roundHalfEven(m_dimmer100 && m_anDown.IsDim100Frame ? level : level * 10));
}

// --- bus link -----------------------------------------------------------------

void SendOpen::linkReset()
{
    m_tmrDWN->stop();
    m_tmrUP->stop();
    m_tmrStep->stop();
    m_stepTag.clear();
    m_stepCount = 0;
    m_regDirDown = false;
    for (SMButton* h : {m_down, m_up})
        if (h->isLatched())
            h->setPressed(false);
    m_up->setLatched(false);
    m_down->setLatched(false);
}

void SendOpen::onOnline(bool Status)
{
    DeviceWidget::onOnline(Status);
    if (Status) {
        m_status = 1;
        m_slider->setEnabled(true);
        linkReset();
    } else {
        m_status = 0;
        m_slider->setEnabled(false);
    }
    showUnreadable();
}

void SendOpen::onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                              int StatusOnLine)
{
    if (!isOwnGateway(SystemAddress, RemoteHost, PwdOpen))
        return;
    if (StatusOnLine != 0) {
        m_status = 1;
        return;
    }
    m_status = 2;
    linkReset();
}

void SendOpen::receiveHostText(const HostText& text)
{
    if (text.RemoteHost != ServerIp())
        return;
    // The reply of the step in flight frees the next one.
    const QString& TAG = text.TAG;
    if (!TAG.isEmpty() && TAG == m_pendingStepTag)
        m_pendingStepTag.clear();
    FollowState s;
    s.down = m_anDown;
    s.up = m_anUp;
    s.IsCiclicoDWN = m_ciclicoDwn;
    s.IsCiclicoUP = m_ciclicoUp;
    s.SeguiDimmer = m_seguiDimmer;
    s.IsDimmer100 = m_dimmer100;
    s.sliderVisible = !m_slider->isHidden();
    s.sliderMin = m_slider->min();
    s.sliderMax = m_slider->max();
    s.sliderValue = m_slider->value();
    s.cmdDown = m_sendDwn;
    s.cmdUp = m_sendUp;
    if (!follows(s))
        return;
    if (text.frames.isEmpty())
        return;
    for (const BusFrame& f : text.frames)
        follow(s, f);
    m_anDown = s.down;
    m_anUp = s.up;
    m_sendDwn = s.cmdDown;
    m_sendUp = s.cmdUp;
    if (s.sliderSet)
        showSliderLevel(s.sliderValue);
}

// --- property store -----------------------------------------------------------

void SendOpen::InitProperties()
{
    m_cmdDwn = m_sendDwn = kDefaultDown;
    m_cmdUp.clear();
    m_sendUp.clear();
    m_doppio = false;
    m_pullDwn = m_pullUp = 0;
    m_delayDwn = m_delayUp = 0;
    m_regDwn = m_regUp = 0;
    m_ciclicoDwn = m_ciclicoUp = false;
    m_dimmer100 = false;
    m_seguiDimmer = true;
    m_vediSlider = true;
    m_sliderPos = 0;
    m_param1 = m_param2 = 0;
    m_sliderHeight = 0;
    m_percSliderHeight = 50;
    m_pictureUp.clear();
    m_pictureDown.clear();
    m_appearance = 0;
    m_maskColor = 0;
    storeServerIp(GatewayAddress::defaultHost());
    storeGateway(QString(), 0, 1);
    storeDisplay(false, QString());
    lcOneTime = false;
    refreshAnalyses();
}

void SendOpen::ReadProperties(const PropertyBag& bag)
{
    ReadingStore reading(*this);
    storeServerIp(bag.read(QStringLiteral("ServerIP"), GatewayAddress::defaultHost()));
    storeGateway(bag.read(QStringLiteral("PwdOpen")), bag.readInt(QStringLiteral("AddressMode"), 0),
                 bag.readInt(QStringLiteral("SystemAddress"), 1));
    m_cmdDwn = m_sendDwn = bag.read(QStringLiteral("OpenCMDDwn"), kDefaultDown);
    m_cmdUp = m_sendUp = bag.read(QStringLiteral("OpenCMDUp"));
    // The tag's tooltips are the halves' own, read below.
    storeDisplay(bag.readBool(QStringLiteral("InvisibleRunTime"), false),
                 bag.read(QStringLiteral("TagString")));
    m_maskColor = bag.readColor(QStringLiteral("MaskColor"), kMagenta);
    m_up->setCaption(bag.read(QStringLiteral("CaptionUp"), kDefaultCaption));
    m_down->setCaption(bag.read(QStringLiteral("CaptionDown"), kDefaultCaption));
    // The back colours a user set are kept.
    m_up->setBackColor(bag.readColor(QStringLiteral("BackColorUp"), OleColor::ButtonFace));
    m_down->setBackColor(bag.readColor(QStringLiteral("BackColorDown"), OleColor::ButtonFace));
    m_up->setDisabledPicture(
        StoreValues::pictureFromText(bag.read(QStringLiteral("DisablePictureUp"))));
    m_down->setDisabledPicture(
        StoreValues::pictureFromText(bag.read(QStringLiteral("DisablePictureDown"))));
    m_down->setDownPicture(
        StoreValues::pictureFromText(bag.read(QStringLiteral("DownPictureDown"))));
    m_up->setDownPicture(StoreValues::pictureFromText(bag.read(QStringLiteral("DownPictureUp"))));
    const bool enabled = bag.readBool(QStringLiteral("Enabled"), true);
    m_up->setEnabled(enabled);
    m_down->setEnabled(enabled);
    const QFont font = StoreValues::fontFromText(bag.read(QStringLiteral("Font")), ambientFont());
    m_up->setButtonFont(font);
    m_down->setButtonFont(font);
    m_vediSlider = bag.readBool(QStringLiteral("VediSlider"), true);
    m_seguiDimmer = bag.readBool(QStringLiteral("SeguiDimmer"), true);
    m_doppio = bag.readBool(QStringLiteral("CMD_Doppio"), false);
    m_regDwn = bag.readInt(QStringLiteral("EnableRegDWN"), 0);
    m_regUp = bag.readInt(QStringLiteral("EnableRegUP"), 0);
    m_sliderPos = bag.readInt(QStringLiteral("SliderPos"), 0);
    m_ciclicoDwn = bag.readBool(QStringLiteral("IsCiclicoDWN"), false);
    m_ciclicoUp = bag.readBool(QStringLiteral("IsCiclicoUP"), false);
    m_pullDwn = bag.readInt(QStringLiteral("IsPullDWN"), 0);
    m_pullUp = bag.readInt(QStringLiteral("IsPullUP"), 0);
    m_delayDwn = bag.readInt(QStringLiteral("DelayActionDWN"), 0);
    m_delayUp = bag.readInt(QStringLiteral("DelayActionUP"), 0);
    m_param1 = bag.readInt(QStringLiteral("Param1"), 0);
    m_param2 = bag.readInt(QStringLiteral("Param2"), 0);
    m_dimmer100 = bag.readBool(QStringLiteral("IsDimmer100"), false);
    m_sliderHeight = bag.readInt(QStringLiteral("SliderHeight"), 0);
    m_percSliderHeight = bag.readInt(QStringLiteral("PercSliderHeight"), 50);
    const QPixmap icon = StoreValues::pictureFromText(bag.read(QStringLiteral("MouseIcon")));
    m_up->setMouseIcon(icon);
    m_down->setMouseIcon(icon);
    const int pointer = bag.readInt(QStringLiteral("MousePointer"), 0);
    m_up->setMousePointer(pointer);
    m_down->setMousePointer(pointer);
    PlainText::setToolTip(m_up, bag.read(QStringLiteral("ToolTipTextUp")));
    PlainText::setToolTip(m_down, bag.read(QStringLiteral("ToolTipTextDown")));
    m_appearance = bag.readInt(QStringLiteral("Appearance"), 0);
    const quint32 backover = bag.readColor(QStringLiteral("Backover"), OleColor::ButtonFace);
    const int effect = bag.readInt(QStringLiteral("CaptionEffect"), 0);
    const int position = bag.readInt(QStringLiteral("PicturePosition"), 4);
    const int align = bag.readInt(QStringLiteral("CaptionAlign"), 4);
    const quint32 fore = bag.readColor(QStringLiteral("ForeColor"), OleColor::GrayText);
    for (SMButton* h : {m_up, m_down}) {
        h->setBackover(backover);
        h->setCaptionEffect(effect);
        h->setPicturePosition(position);
        h->setCaptionAlign(align);
        h->setForeColor(fore);
    }
    refreshAnalyses();
    LoadSkin();
    UserControl_Resize();
}

void SendOpen::WriteProperties(PropertyBag& bag) const
{
    const quint32 face = OleColor::ButtonFace;
    bag.write(QStringLiteral("ServerIP"), ServerIp(), GatewayAddress::defaultHost());
    bag.write(QStringLiteral("PwdOpen"), PwdOpen());
    bag.write(QStringLiteral("OpenCMDDwn"), m_cmdDwn, kDefaultDown);
    bag.write(QStringLiteral("OpenCMDUp"), m_cmdUp);
    bag.write(QStringLiteral("TagString"), TagString());
    bag.writeColor(QStringLiteral("MaskColor"), m_maskColor, kMagenta);
    bag.writeColor(QStringLiteral("BackColorUp"), m_up->backColor(), face);
    bag.writeColor(QStringLiteral("BackColorDown"), m_down->backColor(), face);
    bag.write(QStringLiteral("CaptionUp"), m_up->caption(), kDefaultCaption);
    bag.write(QStringLiteral("CaptionDown"), m_down->caption(), kDefaultCaption);
    bag.write(QStringLiteral("DisablePictureUp"), StoreValues::pictureText(DisablePictureUp()));
    bag.write(QStringLiteral("DisablePictureDown"), StoreValues::pictureText(DisablePictureDown()));
    bag.write(QStringLiteral("DownPictureUp"), StoreValues::pictureText(DownPictureUp()));
    bag.write(QStringLiteral("DownPictureDown"), StoreValues::pictureText(DownPictureDown()));
    bag.writeBool(QStringLiteral("Enabled"), Enable(), true);
    bag.write(QStringLiteral("Font"), StoreValues::fontText(Font()),
              StoreValues::fontText(ambientFont()));
    bag.write(QStringLiteral("MouseIcon"), StoreValues::pictureText(MouseIcon()));
    bag.writeInt(QStringLiteral("MousePointer"), MousePointer(), 0);
    bag.write(QStringLiteral("ToolTipTextUp"), m_up->toolTip());
    bag.write(QStringLiteral("ToolTipTextDown"), m_down->toolTip());
    bag.writeBool(QStringLiteral("Enable"), Enable(), true);
    bag.writeBool(QStringLiteral("VediSlider"), m_vediSlider, true);
    bag.writeBool(QStringLiteral("SeguiDimmer"), m_seguiDimmer, true);
    bag.writeBool(QStringLiteral("CMD_Doppio"), m_doppio, false);
    bag.writeInt(QStringLiteral("EnableRegDWN"), m_regDwn, 0);
    bag.writeInt(QStringLiteral("EnableRegUP"), m_regUp, 0);
    bag.writeInt(QStringLiteral("SliderPos"), m_sliderPos, 0);
    bag.writeBool(QStringLiteral("IsCiclicoDWN"), m_ciclicoDwn, false);
    bag.writeBool(QStringLiteral("IsCiclicoUP"), m_ciclicoUp, false);
    bag.writeInt(QStringLiteral("IsPullDWN"), m_pullDwn, 0);
    bag.writeInt(QStringLiteral("IsPullUP"), m_pullUp, 0);
    bag.writeInt(QStringLiteral("DelayActionDWN"), m_delayDwn, 0);
    bag.writeInt(QStringLiteral("DelayActionUP"), m_delayUp, 0);
    bag.writeInt(QStringLiteral("Param1"), m_param1, 0);
    bag.writeInt(QStringLiteral("Param2"), m_param2, 0);
    bag.writeBool(QStringLiteral("IsDimmer100"), m_dimmer100, false);
    bag.writeInt(QStringLiteral("SliderHeight"), m_sliderHeight, 0);
    bag.writeInt(QStringLiteral("PercSliderHeight"), m_percSliderHeight, 50);
    bag.writeColor(QStringLiteral("Backover"), m_up->backover(), face);
    bag.writeInt(QStringLiteral("CaptionEffect"), m_up->captionEffect(), 0);
    bag.writeInt(QStringLiteral("PicturePosition"), m_up->picturePosition(), 4);
    bag.writeInt(QStringLiteral("CaptionAlign"), m_up->captionAlign(), 4);
    bag.writeInt(QStringLiteral("Appearance"), m_appearance, 0);
    bag.writeColor(QStringLiteral("ForeColor"), m_up->foreColor(), OleColor::GrayText);
    bag.writeBool(QStringLiteral("InvisibleRunTime"), InvisibleRunTime(), false);
    bag.writeInt(QStringLiteral("AddressMode"), AddressMode(), 0);
    bag.writeInt(QStringLiteral("SystemAddress"), SystemAddress(), 1);
}

// --- skin -------------------------------------------------------------------

void SendOpen::reskin()
{
    LoadSkin();
    UserControl_Resize();
}

bool SendOpen::SetProp(const SkinProp& prop)
{
    HalvesSkin skin{m_up, m_down, m_slider, [this](int v) { setPercSliderHeight(v); },
                    [this](int v) { setSliderHeight(v); }};
    skin.apply(prop);
    return false;
}
