#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QTime>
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
        QList<QByteArray> announce; // then these, the state the command made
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
    int idCode = 1;              // what the id code request answers
    QString article;             // the gateway's article name; empty: the name of its model

    // Lighting and automation: WHERE -> WHAT. Loads 1..8 -> WHAT (0
    // detached, 1 activated: every load starts attached, as a household's
    // loads are). Thermo zones -> temperature and set point in tenths of a
    // degree, mode.
    QMap<QString, int> lights;
    QMap<QString, int> shutters;
    QMap<int, int> loads;
    int alarmState = 9; // 8 engaged, 9 disengaged (the system active, its battery good)
    // Dry contacts (WHO 25) by WHERE ("3" and the contact number): 31
    // closed, 32 open.
    QMap<QString, int> contacts;
    struct Zone
    {
        int temperature = 210; // measured, tenths of a degree
        int setPoint = 200;    // tenths of a degree
        int offset = 0;        // the probe's local offset code (1..3 up, 11..13 down)
        int mode = 1;          // the WHAT of the last command addressed to the zone
        int profile = 111;     // the zone's mode as the unit sets it
        QMap<int, int> slaves; // slave probe number -> measured temperature
    };
    QMap<int, Zone> zones;
    // The thermoregulation central unit: its operating state as the WHAT it
    // reports ("1101" weekly programme 1, heating), the end of a festive or
    // vacation programme, and its flags. A flag that clears is no longer
    // reported in the answer to its state request.
    struct ThermoUnit
    {
        QString state = QStringLiteral("1101");
        bool remoteLock = false;
        bool probeOff = false, probeAntiFreeze = false, probeManual = false;
        bool failure = false, batteryKO = false;
        QDate endDate;
        QTime endTime;
    };
    ThermoUnit thermoUnit;
    // The sound system: amplifiers by WHERE, on or off with a volume of 0 to
    // 31; sources 1 to 9 (WHERE 101 to 109), the one switched on last being
    // the active one. A radio tuner keeps its band, its frequency (kHz), the
    // number of its station and the stations memorised under their numbers;
    // another source has a track number in place of a station.
    struct Amplifier
    {
        bool on = false;
        int volume = 10;
    };
    QMap<QString, Amplifier> amplifiers;
    struct Station
    {
        int frequency = 0; // kHz
        QString name;      // its RDS text
    };
    struct Source
    {
        bool radio = false;
        int band = 0; // 0 FM
        int frequency = 0;
        int station = 1; // or track
        QMap<int, Station> stations;
    };
    QMap<int, Source> sources;
    int activeSource = 0; // 0: none
    // The video door-entry family: the camera switched on ("4001", with its
    // riser "#2" when given; empty while off) and the picture's zoom: 0 the
    // full view, 120 the centre, or the cell code 311..344 zoomed into.
    struct Video
    {
        QString camera;
        int zoom = 0;
    };
    Video video;
    // Light and presence sensors by WHERE (with its bus extension): what the
    // dimension requests 5, 6 and 7 of a point answer.
    struct LightSensor
    {
        int sensitivity = 2;  // 0 low .. 3 max
        int lux = 350;        // the light level
        int holdSeconds = 90; // the presence hold time
    };
    QMap<QString, LightSensor> sensors;

private:
    Result sensorDimension(const QList<QByteArray>& f);
    Result contactFamily(const QList<QByteArray>& f, bool request);
    Result pointFamily(QMap<QString, int>& table, const QByteArray& who, const QList<QByteArray>& f,
                       bool request);
    Result gatewayData(const QList<QByteArray>& f);
    Result loadFamily(const QList<QByteArray>& f, bool request);
    Result thermoFamily(const QList<QByteArray>& f, bool request);
    Result thermoCommand(const QList<QByteArray>& f);
    Result thermoWrite(const QList<QByteArray>& f);
    Result thermoUnitState(const QList<QByteArray>& f);
    Result zoneState(int z, const QByteArray& dim);
    void initSound();
    Result soundFamily(const QList<QByteArray>& f, bool request);
    Result videoFamily(const QList<QByteArray>& f, bool request);
    Result soundCommand(const QList<QByteArray>& f);
    Result soundWrite(const QList<QByteArray>& f);
    Result soundRequest(const QList<QByteArray>& f);
    // The reports of a source: on or off; a tuner's frequency, station and RDS text.
    QByteArray sourceState(int n) const;
    QList<QByteArray> tunerReport(int n) const;
    void activate(int n, Result& r);
};
