#pragma once

#include <optional>

#include "widgets/lighting/LightingDevice.h"
#include "widgets/lighting/LightingFrames.h"
#include "widgets/lighting/ShutterState.h"

#include <QImage>

// The shutter mover: one shutter, blind or other up and down actuator of the
// automation family. It shows the picture of its state (up, down, stop,
// unknown) and, when it is operable, a stop button beside or over it. In run
// mode a press on the open area of the picture raises the shutter, on the
// close area lowers it, and a click on the stop button stops it; the
// automation frames of its gateway that address it drive its state.
class MovimentatoreZBL30 : public LightingDevice
{
    Q_OBJECT
    Q_PROPERTY(bool AllarmSU READ AllarmSU WRITE setAllarmSU)
    Q_PROPERTY(bool AllarmGIU READ AllarmGIU WRITE setAllarmGIU)
    Q_PROPERTY(bool AllarmSTOP READ AllarmSTOP WRITE setAllarmSTOP)
    Q_PROPERTY(QString StopTooltip READ StopTooltip WRITE setStopTooltip)
    Q_PROPERTY(QString PictureSu READ PictureSu WRITE setPictureSu)
    Q_PROPERTY(QString PictureGiu READ PictureGiu WRITE setPictureGiu)
    Q_PROPERTY(QString PictureStop READ PictureStop WRITE setPictureStop)
    Q_PROPERTY(QString PictureACTStop READ PictureACTStop WRITE setPictureACTStop)

public:
    // State codes.
    enum
    {
        Up = ShutterState::Up,
        Down = ShutterState::Down,
        Unknown = ShutterState::Unknown,
        Stop = ShutterState::Stop
    };

    explicit MovimentatoreZBL30(QWidget* parent = nullptr);
    ~MovimentatoreZBL30() override;

    bool AllarmSU() const { return m_allarmSu; }
    void setAllarmSU(bool v);
    bool AllarmGIU() const { return m_allarmGiu; }
    void setAllarmGIU(bool v);
    bool AllarmSTOP() const { return m_allarmStop; }
    void setAllarmSTOP(bool v);
    // The stop button's tooltip.
    QString StopTooltip();
    void setStopTooltip(const QString& v);
    QString PictureSu() const { return m_pictureSu; }
    void setPictureSu(const QString& v);
    QString PictureGiu() const { return m_pictureGiu; }
    void setPictureGiu(const QString& v);
    QString PictureStop() const { return m_pictureStop; }
    void setPictureStop(const QString& v);
    QString PictureACTStop() const { return m_pictureActStop; }
    void setPictureACTStop(const QString& v);

    void setAzionabile(bool v) override;

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    bool SetProp(const SkinProp& prop) override;
    void forgetSkin() override;
    void Layout() override;

    // Geometry of the last layout, in twips.
    QRectF pictureRect() const { return m_pictureRect; }
    QRectF stopRect() const { return m_stopRect; }
    // The stop button "cmdSTOP".
    QWidget* stopButton() const { return m_stopButton; }
    // The skin's stop button (width, height, left, top in percent) and areas.
    struct SkinGeometry
    {
        int SW = 0, SH = 0, SL = 0, ST = 0;
        ShutterState::PercentArea open, close, stop;
    };
    const SkinGeometry& skinGeometry() const { return m_skin; }
    QString skinPictureName(int state) const;
    QString stopPictureName() const { return m_skinStopButton; }

protected:
    QString skinPath() const override { return QStringLiteral("//synoptic/shutter"); }
    int requestWho() const override { return 2; }
    FrameMatch::Family frameFamily() const override { return FrameMatch::Family::Automation; }
    int offlineState() const override { return Stop; }
    void paintState() override;
    void stateEntered(int code) override;
    AlarmStep alarmStepFor(int code) const override;
    int alarmTextId(int code) const override;
    void pressCommand(const QPointF& twips) override;
    void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                    const QString& TAG) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class StopButton;
    friend class StopButton;

    // The stop button's mouse, in its own pixels.
    void stopPressed(const QPointF& pixels, int Button, int Shift);
    void stopMoved(const QPointF& pixels, int Button, int Shift, bool released);
    void stopClicked();
    QPointF onWidget(const QPointF& stopPixels) const;
    QString pictureFileOf(int state) const;
    // Draws the state picture (and the stop button's picture) into the
    // widget's surface; false (the surface kept) when a user file fails.
    bool PaintStatusPicture(const QString& path);
    // All a painting reads, taken when it is asked for.
    struct Look
    {
        QString path, skinFolder, skinPicture, actStop, skinStop;
        bool stopShown = false, opaque = false;
        QSize size;
        QRect pictureRect, stopRect;
        quint32 mask = 0;
    };
    Look lookOf(const QString& path) const;
    bool paintLook(const Look& look);
    void paintHeldLayout() override;
    void send(LightingFrames::ShutterCommand command);

    bool m_allarmSu = false, m_allarmGiu = false, m_allarmStop = false;
    QString m_stopTooltip;
    QString m_pictureSu, m_pictureGiu, m_pictureStop, m_pictureActStop;
    QString m_skinUp, m_skinDown, m_skinUnknown, m_skinStop, m_skinStopButton;
    SkinGeometry m_skin;
    QRectF m_pictureRect, m_stopRect;
    QPointF m_pressPoint;
    QWidget* m_stopButton = nullptr; // a StopButton
    QImage m_surface;
    bool m_inLayout = false;
    std::optional<Look> m_heldLook; // the picture of a held layout
};
