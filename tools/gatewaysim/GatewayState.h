#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// The device states a simulated gateway keeps, and how it answers a frame
// from them. Pure logic: no sockets.
class GatewayState
{
public:
    struct Result
    {
        bool understood = true;   // false: the gateway answers NACK
        QList<QByteArray> frames; // answer frames before the ACK
        bool echo = false;        // a command: shown on every monitor session
    };

    GatewayState();

    Result handle(QByteArrayView frame);

    int model = 2;
    QString firmware = QStringLiteral("1.2.3");
    QList<int> ip{127, 0, 0, 1};
    QList<int> mask{255, 0, 0, 0};
    QList<int> mac{0, 3, 80, 0, 0, 1};
    QDateTime started = QDateTime::currentDateTime();
    qint64 clockOffsetSecs = 0; // set by the date and time writes
    QByteArray timeZone = "001"; // as the last time write gave it

    // Lighting and automation: WHERE -> WHAT. Loads 1..8 -> WHAT. Thermo
    // zones -> temperature and set point in tenths of a degree, mode. Sound
    // WHERE -> state and volume.
    QMap<QString, int> lights;
    QMap<QString, int> shutters;
    QMap<int, int> loads;
    int alarmState = 9; // 8 engaged, 9 disengaged
    struct Zone
    {
        int temperature = 210;
        int setPoint = 200;
        int mode = 1;
    };
    QMap<int, Zone> zones;
    struct Sound
    {
        int state = 1; // 0 on, 1 off
        int volume = 10;
    };
    QMap<QString, Sound> sound;

private:
    Result pointFamily(QMap<QString, int>& table, const QByteArray& who, const QList<QByteArray>& f,
                       bool request);
    Result gatewayData(const QList<QByteArray>& f);
    Result loadFamily(const QList<QByteArray>& f, bool request);
    Result thermoFamily(const QList<QByteArray>& f, bool request);
    Result soundFamily(const QList<QByteArray>& f, bool request);
};
