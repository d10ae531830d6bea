#pragma once

// A widget kind of this test's own, written as "Adding a widget kind" says a
// kind of the program is: an on/off indicator of a light point of the bus
// (its state asked in the state update, its frames followed in run mode),
// with a chime switch a user sets. For a kind of the program this is
// widgets/<family>/DoorBell.h and DoorBell.cpp.
#include "widgets/devices/DeviceFrame.h"

class DoorBell : public DeviceFrame
{
    Q_OBJECT
    // The light point it shows, 11 to 99 (ambient and point digits).
    Q_PROPERTY(int Punto READ Punto WRITE setPunto)
    Q_PROPERTY(bool Chime READ Chime WRITE setChime)

public:
    enum
    {
        Off = 0,
        On = 1,
        Unknown = 2,
    };

    explicit DoorBell(QWidget* parent = nullptr);

    int Punto() const { return m_point; }
    void setPunto(int v);
    bool Chime() const { return m_chime; }
    void setChime(bool v);

    // The state request of the state update: the unknown state shown, and
    // with ActSendOpen "*#1*<point>##" sent tagged for the lighting system.
    Q_INVOKABLE void VerStato(bool& ActSendOpen, int& CounterStep, int& CounterOBJ);
    Q_INVOKABLE void VerStato(bool& ActSendOpen);

    void InitProperties() override;
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

protected:
    void onReceivedFrom(const QString& Tipo, const QString& RemotePort, const QString& PwdOpen,
                        const QVector<BusFrame>& frames, const QString& TAG) override;

private:
    int m_point = 11;
    bool m_chime = false;
};
