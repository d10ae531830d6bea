#pragma once

#include "widgets/lighting/ActuatorState.h"
#include "widgets/lighting/LightingDevice.h"

class QProgressBar;

// The light actuator: one light point of the bus, a switch or a dimmer. It
// shows the picture of its state (on, off, unknown, fault) and, as a dimmer,
// a level bar below it. In run mode a press switches the light over; the
// lighting frames of its gateway that address it set its state and level.
class AttLuciZBL30 : public LightingDevice
{
    Q_OBJECT
    Q_PROPERTY(int AttMode READ AttMode WRITE setAttMode)
    Q_PROPERTY(bool AllarmON READ AllarmON WRITE setAllarmON)
    Q_PROPERTY(bool AllarmOFF READ AllarmOFF WRITE setAllarmOFF)
    Q_PROPERTY(QString PictureOn READ PictureOn WRITE setPictureOn)
    Q_PROPERTY(QString PictureOff READ PictureOff WRITE setPictureOff)

public:
    // State codes.
    enum
    {
        On = 1,
        Off = 2,
        Unknown = 3,
        Fault = 4
    };

    explicit AttLuciZBL30(QWidget* parent = nullptr);
    ~AttLuciZBL30() override;

    // 0 switch, 1 ten-step dimmer, 2 hundred-level dimmer; a dimmer shows
    // the level bar.
    int AttMode() const { return m_attMode; }
    void setAttMode(int v);
    bool AllarmON() const { return m_allarmOn; }
    void setAllarmON(bool v);
    bool AllarmOFF() const { return m_allarmOff; }
    void setAllarmOFF(bool v);
    QString PictureOn() const { return m_pictureOn; }
    void setPictureOn(const QString& v);
    QString PictureOff() const { return m_pictureOff; }
    void setPictureOff(const QString& v);

    // The dimmer step table (one step up with mode 1, down with mode 2).
    static short NextDimmerLevel(short level, int mode)
    {
        return ActuatorState::NextDimmerLevel(level, mode);
    }

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;
    bool SetProp(const SkinProp& prop) override;
    void forgetSkin() override;
    void Layout() override;

    // The level bar "pbr1" of a dimmer; null for a switch.
    QProgressBar* levelBar() const { return m_bar; }
    // The picture size of the last layout, in twips.
    QSizeF pictureSize() const { return m_picture; }
    // The skin's picture name of a state code (1 to 4).
    QString skinPictureName(int state) const;

protected:
    QString skinPath() const override { return QStringLiteral("//synoptic/actuator"); }
    int requestWho() const override { return 1; }
    FrameMatch::Family frameFamily() const override { return FrameMatch::Family::Lighting; }
    int offlineState() const override { return Off; }
    void paintState() override;
    void paintHeldLayout() override;
    AlarmStep alarmStepFor(int code) const override;
    int alarmTextId(int code) const override;
    void pressCommand(const QPointF& twips) override;
    void offlineReset() override;
    void onReceived(const QString& Tipo, const QVector<BusFrame>& frames,
                    const QString& TAG) override;
    // The level bar below the picture stays shown.
    QRegion shownBesidePicture() const override;

private:
    void updateLevelBar();
    void showLevel(int level, ActuatorState::Tooltip tooltip);
    void LogDimming(int kind);
    QString pictureFileOf(int state) const;

    int m_attMode = 0;
    bool m_allarmOn = false, m_allarmOff = false;
    QString m_pictureOn, m_pictureOff;
    QString m_skinOn, m_skinOff, m_skinUnknown, m_skinDamage;
    ActuatorState::DimmerMemory m_memory;
    QProgressBar* m_bar = nullptr;
    QSizeF m_picture;
    bool m_inLayout = false;
    // What the layouts of a hold would have painted, in their order.
    struct HeldPaint
    {
        QSize pictureSize;
        QString file, skin;
        int tipo = 1;
    };
    QVector<HeldPaint> m_heldPaints;
};
