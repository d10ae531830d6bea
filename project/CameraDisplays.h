#pragma once

#include <QString>
#include <QVector>
#include <array>
#include <functional>

// What the camera console of one gateway shows, as the user set it on the
// gateway's camera manager. The gateway is the one a console serves: its
// host and password, compared exactly. Kept with the project.
struct CameraDisplay
{
    QString host;
    QString password;
    quint32 labelColor = 0xFFFFFF; // the texts stamped on the pictures (an OLE colour)
    bool showSize = false;         // the picture's size in the stamp
    bool showDate = true;          // the picture's time in the stamp
    bool showCommands = true;      // the picture-adjustment window
    int interval = 0;              // 0 to 7 of the camera interval list (100 ms to 10 s)
    int pictureSize = 3;           // 1 small, 2 medium, 3 large (the whole image area), 4 own size

    // The same settings, whatever the gateway.
    bool sameSettings(const CameraDisplay& o) const;
    bool operator==(const CameraDisplay&) const = default;
};

// The camera displays of the open project. A gateway without a record of
// its own shows the defaults; a record that goes back to the defaults is
// dropped, so the project keeps only what the user set.
namespace CameraDisplays {

constexpr int IntervalCount = 8;
// A project names at most this many (one per gateway with cameras).
constexpr int MaxRecords = 4096;

// The record of a gateway: its own, or the defaults.
CameraDisplay gatewayDisplay(const QString& host, const QString& password);
// Stores the record of its gateway; values out of range keep the old ones.
void set(const CameraDisplay& display);
// The record of a gateway whose cameras all went to another gateway goes
// with them, unless that gateway has a record of its own.
void handRecordOn(const QString& fromHost, const QString& fromPassword, const QString& toHost,
                  const QString& toPassword);

// The gateways cameras went from and to in one edit. Once the edit is
// over, each gateway that has no camera left hands its record on (handRecordOn).
class GatewayMoves
{
public:
    void add(const QString& fromHost, const QString& fromPassword, const QString& toHost,
             const QString& toPassword);
    void apply(
        const std::function<bool(const QString& host, const QString& password)>& hasCameras) const;

private:
    QVector<std::array<QString, 4>> m_moves;
};
// Every record, in the order they were first stored.
const QVector<CameraDisplay>& all();
// A project opened: its records (the first of a gateway counts, values out
// of range fall back to the defaults, at most MaxRecords). A new project:
// none.
void replaceAll(const QVector<CameraDisplay>& displays);
// No record at all: every gateway shows the defaults.
void dropAllRecords();

// The values a record may hold.
bool validInterval(int v);
bool validPictureSize(int v);

} // namespace CameraDisplays
