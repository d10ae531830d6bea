#include "widgets/lighting/ShutterState.h"
#include "widgets/lighting/ActivityLine.h"

namespace ShutterState {

int nextState(int current, const QString& what)
{
    const bool up = what == QLatin1String("1");
    const bool down = what == QLatin1String("2");
    const bool stop = what == QLatin1String("0");
    if (!up && !down && !stop)
        return 0;
    switch (current) {
    case Up:
        return up ? 0 : Stop;
    case Down:
        return down ? 0 : Stop;
    case Stop:
    case Unknown:
        return up ? Up : down ? Down : Stop;
    default:
        return 0;
    }
}

QStringList statusLog(int state, const QString& ServerIp, int A, int PL, int AddInterFaceZBL)
{
    QString value, word;
    switch (state) {
    case Up:
        value = QStringLiteral("1");
        word = QStringLiteral("UP");
        break;
    case Down:
        value = QStringLiteral("-1");
        word = QStringLiteral("DOWN");
        break;
    case Stop:
        value = QStringLiteral("0");
        word = QStringLiteral("STOP");
        break;
    default:
        return {};
    }
    return lightingActivityLine(QStringLiteral("SHUTTER STATUS"), ServerIp, A, PL, AddInterFaceZBL, value, word);
}

namespace {

// lo < v < hi, each bound taken at single precision.
bool strictlyBetween(double v, double lo, double hi)
{
    const float x = float(v);
    return float(lo) < x && x < float(hi);
}

bool inArea(const QPointF& p, const QRectF& picture, const PercentArea& a)
{
    const double w = picture.width(), h = picture.height();
    const double left = picture.left() + w * a.left / 100.0;
    const double top = picture.top() + h * a.top / 100.0;
    return strictlyBetween(p.x(), left, left + w * a.width / 100.0) &&
           strictlyBetween(p.y(), top, top + h * a.height / 100.0);
}

} // namespace

Press pressCommand(const QPointF& p, const QRectF& picture, const PercentArea& close,
                   const PercentArea& open)
{
    if (!strictlyBetween(p.x(), picture.left(), picture.left() + picture.width()) ||
        !strictlyBetween(p.y(), picture.top(), picture.top() + picture.height()))
        return Press::None;
    if (inArea(p, picture, close))
        return Press::Down;
    if (inArea(p, picture, open))
        return Press::Up;
    return Press::None;
}

bool inStopArea(const QPointF& p, const QRectF& b, const PercentArea& k)
{
    return strictlyBetween(p.x(), b.left() + b.width() * k.left / 100.0,
                           b.left() + b.width() * k.width / 100.0) &&
           strictlyBetween(p.y(), b.top() + b.height() * k.top / 100.0,
                           b.top() + b.height() * k.height / 100.0);
}

} // namespace ShutterState
