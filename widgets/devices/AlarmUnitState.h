#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>

// The state of a burglar-alarm central unit as the frames of its family
// (WHO 5) report it, and the alarm/log events each frame gives. Pure: the
// widget raises the events, paints the picture and blinks the alarm icon.
namespace AlarmUnitState {

// One alarm/log event before the widget's filters (disabled, reporting
// widget of its group): its code, the zone, channel or input it concerns
// (12 for the whole unit, -1 for the connection) and its parameter. A
// parameter that is a text of the language pack is given by its id.
struct Event
{
    int code = 0;
    int marker = 0;
    QVariant param;
    int paramTextId = 0; // not 0: the parameter is this text

    bool operator==(const Event& o) const
    {
        return code == o.code && marker == o.marker && param == o.param &&
               paramTextId == o.paramTextId;
    }
};

// State picture codes.
enum StatusCode
{
    NotEngaged = 0,
    Engaged = 1,
    GatewayOffline = 3,
};

struct Unit
{
    int lcImpAttivo = 0;
    int lcInserito = 0;
    int lcBattKO = 0;
    int lcRete = 0;
    int lcAllInt = 0;
    int lcAll24h = 0;
    int lcAntipanico = 0;
    int lcZonaIns = 0;
    int lcZonaCentrale = 0;
    bool IsAllarmed = false;
    int Status = NotEngaged;
    // 0 or 1, indexed from 1 (entry 0 unused): partitions and zones in
    // alarm 1 to 8, auxiliary channels 1 to 9.
    std::array<int, 9> partitions{};
    std::array<int, 9> zones{};
    std::array<int, 10> aux{};
};

// What one received text did.
struct Decoded
{
    QVector<Event> events;
    bool unitFrames = false; // a frame of the family came: paint the state
    bool hideIcon = false;   // no alarm is left: hide the alarm icon
};

// Decodes one text of the unit's gateway: its frames in order, each closed
// by "##" (an unclosed rest is a cut-off frame and is dropped). A frame
// without a WHERE field counts as one with an empty WHERE.
Decoded decode(Unit& unit, const QString& BufferIN);

// One frame of the family, by its WHAT and WHERE.
void applyFrame(Unit& unit, const QString& what, const QString& where, QVector<Event>& events);

// Back to the unknown state when the bus link stops (busLinkDown) or the
// unit's gateway goes offline: tables and flags cleared, not engaged, no
// alarm, and the "no communication" event with the label as parameter.
QVector<Event> reset(Unit& unit, bool busLinkDown, const QString& Etichetta);

// The description text of an event code (0: none) and its Action (-1 the
// code opens an alarm, 0 otherwise).
int eventTextId(int code);
int eventAction(int code);

// The parameter as the event carries it: for code 66 the partition digits
// become letters ("1" set "I", "0" clear "P").
QVariant raisedParam(int code, const QVariant& param);

// The tables as the anti-theft console reads them, from number 1 on:
// partitions (8), zones in alarm (8), auxiliary channels (9).
QVector<int> partitionList(const Unit& unit);
QVector<int> zoneList(const Unit& unit);
QVector<int> auxList(const Unit& unit);

} // namespace AlarmUnitState
