#pragma once

#include "widgets/devices/DeviceFrame.h"

// One camera of the video door-entry family on a sheet. It keeps the
// camera's address and level for the camera console and shows whether the
// camera's gateway answers; it sends and reads no frame.
class CameraLNK : public DeviceFrame
{
    Q_OBJECT
    Q_PROPERTY(int ADDTelecamera READ ADDTelecamera WRITE setADDTelecamera)
    Q_PROPERTY(int LevelTelecamera READ LevelTelecamera WRITE setLevelTelecamera)
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)

public:
    // State codes.
    enum
    {
        NoNotice = 0,       // no gateway notice since creation or since the link went down
        GatewayOnline = 1,  // ON picture, green
        GatewayOffline = 2, // UNKNOWN picture, red
    };

    explicit CameraLNK(QWidget* parent = nullptr);

    int ADDTelecamera() const { return m_address; }
    // Only 0 to 99 is stored; another value is ignored.
    void setADDTelecamera(int v);
    int LevelTelecamera() const { return m_level; }
    void setLevelTelecamera(int v);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

protected:
    void onOnline(bool Status) override;
    void onGatewayState(int SystemAddress, const QString& RemoteHost, const QString& PwdOpen,
                        int StatusOnLine) override;

private:
    void enter(int state, quint32 backColour);

    int m_address = 0;
    int m_level = 3;
};
