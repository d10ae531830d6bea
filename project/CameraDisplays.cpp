#include "project/CameraDisplays.h"

#include <QSet>
#include <utility>

namespace {

QVector<CameraDisplay>& records()
{
    static QVector<CameraDisplay> r;
    return r;
}

int find(const QString& host, const QString& password)
{
    const QVector<CameraDisplay>& r = records();
    for (int i = 0; i < r.size(); ++i)
        if (r[i].host == host && r[i].password == password)
            return i;
    return -1;
}

// Out-of-range values fall back to what stands in fallback.
CameraDisplay checked(CameraDisplay d, const CameraDisplay& fallback)
{
    if (!CameraDisplays::validInterval(d.interval))
        d.interval = fallback.interval;
    if (!CameraDisplays::validPictureSize(d.pictureSize))
        d.pictureSize = fallback.pictureSize;
    return d;
}

} // namespace

bool CameraDisplay::sameSettings(const CameraDisplay& o) const
{
    return labelColor == o.labelColor && showSize == o.showSize && showDate == o.showDate &&
           showCommands == o.showCommands && interval == o.interval && pictureSize == o.pictureSize;
}

namespace CameraDisplays {

bool validInterval(int v)
{
    return v >= 0 && v < IntervalCount;
}
bool validPictureSize(int v)
{
    return v >= 1 && v <= 4;
}

CameraDisplay gatewayDisplay(const QString& host, const QString& password)
{
    const int i = find(host, password);
    if (i >= 0)
        return records()[i];
    CameraDisplay d;
    d.host = host;
    d.password = password;
    return d;
}

void set(const CameraDisplay& display)
{
    const CameraDisplay d = checked(display, gatewayDisplay(display.host, display.password));
    const int i = find(d.host, d.password);
    if (d.sameSettings(CameraDisplay())) {
        if (i >= 0)
            records().removeAt(i);
    } else if (i >= 0) {
        records()[i] = d;
    } else {
        records().append(d);
    }
}

void handRecordOn(const QString& fromHost, const QString& fromPassword, const QString& toHost,
                  const QString& toPassword)
{
    const int from = find(fromHost, fromPassword);
    if (from < 0 || find(toHost, toPassword) >= 0)
        return;
    records()[from].host = toHost;
    records()[from].password = toPassword;
}

void GatewayMoves::add(const QString& fromHost, const QString& fromPassword, const QString& toHost,
                       const QString& toPassword)
{
    const std::array<QString, 4> m{fromHost, fromPassword, toHost, toPassword};
    if ((fromHost != toHost || fromPassword != toPassword) && !m_moves.contains(m))
        m_moves.append(m);
}

void GatewayMoves::apply(
    const std::function<bool(const QString& host, const QString& password)>& hasCameras) const
{
    for (const std::array<QString, 4>& m : m_moves)
        if (!hasCameras(m[0], m[1]))
            handRecordOn(m[0], m[1], m[2], m[3]);
}

const QVector<CameraDisplay>& all()
{
    return records();
}

void replaceAll(const QVector<CameraDisplay>& displays)
{
    records().clear();
    QSet<std::pair<QString, QString>> seen;
    for (const CameraDisplay& d : displays) {
        if (records().size() >= MaxRecords)
            break;
        const auto key = std::make_pair(d.host, d.password);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        const CameraDisplay c = checked(d, CameraDisplay());
        if (!c.sameSettings(CameraDisplay()))
            records().append(c);
    }
}

void dropAllRecords()
{
    records().clear();
}

} // namespace CameraDisplays
