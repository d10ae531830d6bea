#include "buslink/WhereAddress.h"

#include "platform/TextNumber.h"

#include <QStringList>

namespace {
int wholeNumber(const QString& text)
{
    return TextNumber::leadingInt(text, 0);
}
} // namespace

WhereAddress WhereAddress::parse(const QString& where)
{
    WhereAddress w;
    w.address = where;
    if (!where.contains(QLatin1Char('#')))
        return w;
    const QStringList parts = where.split(QLatin1Char('#'));
    if (where.startsWith(QLatin1Char('#'))) {
        if (parts.size() == 3 || parts.size() == 4) {
            w.address = QLatin1Char('#') + parts[1];
            w.level = wholeNumber(parts[2]);
            if (parts.size() == 4)
                w.iface = wholeNumber(parts[3]);
        }
    } else if (parts.size() == 2 || parts.size() == 3) {
        w.address = parts[0];
        w.level = wholeNumber(parts[1]);
        if (parts.size() == 3)
            w.iface = wholeNumber(parts[2]);
    }
    if (w.level == 3) {
        w.level = 0;
        w.iface = 0;
    }
    return w;
}

QString whereExtension(int level, int iface)
{
    if (level == 3 || iface == 0)
        return {};
    return QStringLiteral("#%1#%2").arg(level).arg(iface, 2, 10, QLatin1Char('0'));
}

bool levelFits(const WhereAddress& frame, int level, int iface, bool generalAndGroupsPass)
{
    if (frame.level == 0) {
        if (level != 4)
            return true;
        return generalAndGroupsPass &&
               (frame.address == QLatin1String("0") || frame.address.startsWith(QLatin1Char('#')));
    }
    if (frame.level == 4)
        return level == 4 && iface == frame.iface;
    return true;
}
