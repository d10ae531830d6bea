#include "widgets/devices/GatewayReplies.h"

#include "app/Texts.h"
#include "platform/GatewayProtocol.h"
#include "platform/TextNumber.h"

#include <iterator>

namespace GatewayReplies {

namespace {

// The field's leading whole number; false when it has none.
bool number(const BusFrame& f, int i, int& out)
{
    if (i >= f.fields.size())
        return false;
    bool ok = false;
    const double v = TextNumber::leadingNumber(f.fields.at(i), &ok);
    if (!ok)
        return false;
    out = int(v);
    return true;
}

QString joined(const BusFrame& f, int from, int to)
{
    return f.fields.mid(from, to - from + 1).join(QLatin1Char('.'));
}

QString text(int id)
{
    return GetResString(id);
}

} // namespace

int pollPeriodSeconds(int TimeRefresh)
{
    static const int periods[] = {0, 60, 120, 180, 350, 600, 900, 1800, 3600};
    if (TimeRefresh < 0 || TimeRefresh >= int(std::size(periods)))
        return 0;
    return periods[TimeRefresh];
}

QStringList staticRequests(bool VediIP, bool VediMAC, bool VediMASK)
{
    QStringList out{QStringLiteral("*#13**15##")};
    if (VediIP)
        out << QStringLiteral("*#13**10##");
    if (VediMAC)
        out << QStringLiteral("*#13**12##");
    if (VediMASK)
        out << QStringLiteral("*#13**11##");
    out << QStringLiteral("*#13**13##") << QStringLiteral("*#13**16##")
        << QStringLiteral("*#13**27##");
    return out;
}

QStringList pollRequests()
{
    return {QStringLiteral("*#13**0##"), QStringLiteral("*#13**1##"), QStringLiteral("*#13**19##")};
}

QString modelName(int code)
{
    return GatewayProtocol::modelName(code);
}

QString clockDateText(const QDate& d)
{
    return QStringLiteral("*#13**1*06*") + d.toString(QStringLiteral("dd*MM*yyyy")) +
           QStringLiteral("##*#*1##");
}

QString clockTimeText(const QTime& t)
{
    return QStringLiteral("*#13**0*") + t.toString(QStringLiteral("HH*mm*ss")) +
           QStringLiteral("##*#*1##");
}

ValueLines unreadLines()
{
    return {QStringLiteral("IP: n.d."),     QStringLiteral("MASK: n.d."),
            QStringLiteral("MAC: n.d."),    QStringLiteral("IDCODE: n.d."),
            QStringLiteral("Art.: n.d."),   QStringLiteral("Vers: n.d."),
            QStringLiteral("UPTIME: n.d")};
}

ValueLines offlineLines()
{
    const QString nd = QLatin1Char(' ') + text(884);
    return {text(880) + nd, text(879) + nd, text(881) + nd, text(882) + nd,
            text(883) + nd, text(885) + nd, text(886) + nd};
}

Reply decode(const BusFrame& f, ValueLines& lines)
{
    Reply r;
    if (f.fields.size() < 2 || f.field(1) != QLatin1String("#13"))
        return r;
    int dim = 0;
    if (!number(f, 3, dim))
        return r;
    const QString space = QStringLiteral(" ");
    int a = 0, b = 0, c = 0;
    switch (dim) {
    case 1:
        if (number(f, 5, a) && number(f, 6, b) && number(f, 7, c)) {
            r.date = QDate(c, b, a);
            r.hasDate = r.date.isValid();
        }
        break;
    case 0:
        if (number(f, 4, a) && number(f, 5, b) && number(f, 6, c)) {
            r.time = QTime(a, b, c);
            r.hasTime = r.time.isValid();
        }
        break;
    case 10:
    case 11:
        if (f.fields.size() >= 8)
            (dim == 10 ? lines.IPmeas : lines.MASKmeas) =
                text(dim == 10 ? 880 : 879) + space + joined(f, 4, 7);
        break;
    case 12: {
        QStringList parts;
        for (int i = 4; i <= 9; ++i) {
            int v = 0;
            if (!number(f, i, v))
                break;
            parts << QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        }
        if (parts.size() == 6)
            lines.MACmeas = text(881) + parts.join(QLatin1Char('-'));
        break;
    }
    case 13:
        if (number(f, 4, a))
            lines.IDCODEmeas = a == 0 ? QString() : text(882) + space + f.field(4);
        break;
    case 15:
        if (number(f, 4, a)) {
            const QString name = modelName(a);
            lines.TIPOmeas = text(883) + space + (name.isEmpty() ? text(884) : name);
        }
        break;
    case 16:
        if (f.fields.size() < 7) {
            lines.VERFRWmeas.clear();
        } else {
            r.firmware = joined(f, 4, 6);
            lines.VERFRWmeas = text(885) + space + r.firmware;
        }
        break;
    case 19:
        if (f.fields.size() < 8) {
            lines.UPTIMEmeas.clear();
        } else if (number(f, 4, a) && number(f, 5, b) && number(f, 6, c)) {
            lines.UPTIMEmeas = text(886) + space + QString::number(a) + QStringLiteral("g ") +
                               QString::number(b) + QStringLiteral("h ") + QString::number(c) +
                               QStringLiteral("m ");
        }
        break;
    case 27: {
        QString chars;
        for (const QString& piece : f.field(4).split(QLatin1Char('#'))) {
            bool ok = false;
            const double code = TextNumber::leadingNumber(piece, &ok);
            if (ok && code > 0 && code < 0x110000) {
                const char32_t ch = char32_t(code);
                chars += QString::fromUcs4(&ch, 1);
            }
        }
        lines.TIPOmeas = text(883) + space + chars;
        break;
    }
    default:
        return r;
    }
    r.dimension = dim;
    return r;
}

} // namespace GatewayReplies
