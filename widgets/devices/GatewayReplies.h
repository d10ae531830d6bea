#pragma once

#include "buslink/BusFrame.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// The gateway-management requests of the gateway panel and the decoding of
// their replies (family 13).
namespace GatewayReplies {

constexpr int RequestQueue = 3;

// The polling period of a TimeRefresh index in seconds; 0 (never) for 0 and
// for an index outside the table.
int pollPeriodSeconds(int TimeRefresh);

// The one-off requests (model, the addresses that are shown, id code,
// firmware, article) and the requests of every poll (time, date, uptime).
QStringList staticRequests(bool VediIP, bool VediMAC, bool VediMASK);
QStringList pollRequests();

// The model name of a model code; empty for a code without a name.
QString modelName(int code);

// The texts the panel's own clock hands to its decoder: a date reply (day
// of week always 06) or a time reply, each followed by an acknowledgement.
QString clockDateText(const QDate& d);
QString clockTimeText(const QTime& t);

// The panel's value lines, as the gateway console lists them.
struct ValueLines
{
    QString IPmeas, MASKmeas, MACmeas, IDCODEmeas, TIPOmeas, VERFRWmeas, UPTIMEmeas;
    bool operator==(const ValueLines&) const = default;
};

// The lines of a panel whose values are not known yet ("IP: n.d." ...).
ValueLines unreadLines();
// The lines of a panel whose gateway does not answer (language texts).
ValueLines offlineLines();

// What one reply says.
struct Reply
{
    int dimension = -1; // -1: not a reply the panel reads
    bool hasDate = false;
    QDate date;
    bool hasTime = false;
    QTime time;
    // Dimension 0 or 1: a value of the reply lies outside its range, so the
    // gateway's time or date is not known.
    bool outOfRange = false;
    // dimension 16: the firmware version for the gateway registry (empty
    // when the reply has too few fields or a version outside the numbers;
    // none when a field holds no number, so that the registry keeps its).
    std::optional<QString> firmware;
};

// Decodes the first frame of a received text into the value lines (the
// lines it does not speak of keep their text). A field needed for a value
// that is missing or not a number leaves that value as it was; a value
// outside its range (an address part above 255, a negative counter or
// version number, an hour past 23, a date that is not a day of the calendar)
// makes its line the unknown one ("IP: n.d."). The frames that set the
// gateway's time and date are read as its time and date.
Reply decode(const BusFrame& frame, ValueLines& lines);

} // namespace GatewayReplies
