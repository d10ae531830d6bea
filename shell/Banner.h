#pragma once

#include "platform/Twips.h"
#include "skin/PictureBox.h"
#include "skin/SkinCallback.h"

#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>

class SMButton;
class SkinLabel;

// A picture of the banner: shown stretched over its own size or at the size
// of its picture, positioned in twips, optionally with the hand pointer and
// a click. The skin reaches its members by name.
class BannerImage : public PictureBox
{
    Q_OBJECT
    Q_PROPERTY(bool Visible READ isShown WRITE setVisible)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)

public:
    explicit BannerImage(QWidget* parent = nullptr, bool stretch = false, bool hand = false);

    bool isShown() const { return !isHidden(); }
    QString Tag() const { return m_tag; }
    void setTag(const QString& t) { m_tag = t; }
    int Left() const { return m_geometry.read(*this).x(); }
    void setLeft(int v) { m_geometry.setLeft(*this, v); }
    int Top() const { return m_geometry.read(*this).y(); }
    void setTop(int v) { m_geometry.setTop(*this, v); }
    int Width() const { return m_geometry.read(*this).width(); }
    void setWidth(int v) { m_geometry.setWidth(*this, v); }
    int Height() const { return m_geometry.read(*this).height(); }
    void setHeight(int v) { m_geometry.setHeight(*this, v); }

    // The left offset from its banner part that the skin gave it (twips).
    int skinOffset = 0;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_tag;
    Twips::ControlGeometry m_geometry;
};

// The banner strip of the main window (pctDummy), shown in run mode: three
// background parts across the width, the link pictures, the alarm picture,
// the pause label, the three fixed buttons, the gateway-state button (91)
// and the function buttons (92 to 96). Its look comes from the skin through
// SetProp; ArrangeBanner lays the parts across the width and
// ArrangeBannerLinks anchors the link pictures and button 91 to their parts.
class BannerStrip : public QWidget, public ISkinTarget
{
    Q_OBJECT

public:
    // Height of the strip in twips.
    static constexpr int StripHeight = 975;
    static constexpr int GatewayButton = 91;

    explicit BannerStrip(QWidget* parent = nullptr);

    // The skin callback of the main window for "//synoptic/banner".
    int skinArgCount() const override { return 8; }
    bool SetProp(const SkinProp& prop) override;

    void ArrangeBanner();
    void ArrangeBannerLinks();
    // Function buttons of the enabled companion monitoring functions 0 to 4,
    // from element 92 on, then the gateway-state button.
    void BuildFunctionBar();
    // With false the link pictures are hidden; true leaves them as they are.
    void ShowLinkImages(bool Show);
    // Keeps the left edges of the link pictures and button 91 as their
    // offsets from their parts (right after the skin is applied).
    void saveSkinOffsets();
    // Before the skin is applied again: no fixed button has its size from it.
    void forgetButtonSizes() { m_sizedBySkin.fill(0); }
    // The fixed buttons the skin gave no size are laid out plainly in a row
    // after those it sized, each as wide as its caption needs: whatever the
    // skin, each of them can be seen and clicked (the first one is the way
    // to the navigation console, and from there back to design).
    void placePlainButtons();

    // The pause label centred over the strip, or where that lies under a
    // button, moved beside the buttons so that it shows whole: right of
    // them, else left of them.
    void placePause();

    // The element of smbuttonFunction with that index, made (hidden, as a
    // copy of element 0) when it does not exist yet.
    SMButton* ensureFunctionButton(int index);
    SMButton* functionButton(int index) const { return smbuttonFunction.value(index); }
    int offsetOf91() const { return m_offset91; }

    // Width of the strip in twips.
    int twipsWidth() const { return Twips::fromPixels(width()); }

    BannerImage* imgBannerSx = nullptr;
    BannerImage* imgBannerCenter = nullptr;
    BannerImage* imgBannerDx = nullptr;
    BannerImage* imgDummy = nullptr;
    BannerImage* imgLNKQV = nullptr;
    BannerImage* imgLNKLorvani = nullptr;
    BannerImage* imgAllarm = nullptr;
    BannerImage* pctICO = nullptr;
    BannerImage* pctCaptureColor = nullptr;
    BannerImage* imgCursorCapture = nullptr;
    SkinLabel* lblPausa = nullptr;
    SMButton* smbutton[3] = {nullptr, nullptr, nullptr};
    QMap<int, SMButton*> smbuttonFunction; // element 0 is the template

signals:
    void functionClicked(int index);
    void buttonClicked(int index);
    void alarmClicked();
    void makerLinkClicked();   // imgLNKQV
    void productLinkClicked(); // imgLNKLorvani

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The three background parts across the width.
    void arrangeParts();
    BannerImage* partOf(const QString& name) const;
    int m_offset91 = 0;
    // Per fixed button: 1 the skin gave its width, 2 its height.
    std::array<int, 3> m_sizedBySkin{};
};
