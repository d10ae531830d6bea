#include "widgets/devices/GatewayReplies.h"

#include "app/Texts.h"
#include "buslink/GatewayValues.h"
#include "platform/GatewayProtocol.h"
#include "platform/TextNumber.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace GatewayReplies {

namespace {

// The field's leading whole number; false when it has none or it does not
// fit in 32 bits.
bool number(const BusFrame& f, int i, int& out)
{
    if (i >= f.fields.size())
        return false;
    bool ok = false;
    const double v = TextNumber::leadingNumber(f.fields.at(i), &ok);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = int(v);
    return true;
}

using GatewayValues::Field;

Field wholeField(const BusFrame& f, int i, int low, int high, int* out = nullptr)
{
    return GatewayValues::wholeField(f.fields, i, low, high, out);
}

Field wholeFields(const BusFrame& f, int from, int to, int low, int high)
{
    return GatewayValues::wholeFields(f.fields, from, to, low, high);
}

QString joined(const BusFrame& f, int from, int to)
{
    return f.fields.mid(from, to - from + 1).join(QLatin1Char('.'));
}

QString text(int id)
{
    return GetResString(id);
}

// The line of a value that is not known: its label, a blank and "n.d.".
QString unknownLine(int labelId)
{
    return text(labelId) + QLatin1Char(' ') + text(884);
}

// A character code of an article: a character to show, not a control one.
bool shownCharacter(double code)
{
    if (code < 0x20 || code >= 0x110000 || (code >= 0x7F && code < 0xA0) ||
        (code >= 0xD800 && code < 0xE000))
        return false;
    return true;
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
    return {unknownLine(880), unknownLine(879), unknownLine(881), unknownLine(882),
            unknownLine(883), unknownLine(885), unknownLine(886)};
}

Reply decode(const BusFrame& f, ValueLines& lines)
{
    Reply r;
    if (f.fields.size() < 2 || f.field(1) != QLatin1String("#13"))
        return r;
    int dim = 0;
    // A frame that sets the gateway's time ("#0") or date ("#1"), which the
    // gateway passes on as it takes it, tells what the gateway now holds as
    // its answer to a request does.
    const QString set = f.field(3);
    if (set == QLatin1String("#0") || set == QLatin1String("#1"))
        dim = set.back().digitValue();
    else if (!number(f, 3, dim))
        return r;
    const QString space = QStringLiteral(" ");
    int a = 0, b = 0, c = 0;
    switch (dim) {
    case 1: {
        const GatewayValues::Reading<QDate> date = GatewayValues::readDate(f.fields, 5, 6, 7);
        r.outOfRange = date.field == Field::OutOfRange;
        r.date = date.value;
        r.hasDate = date.field == Field::InRange;
        break;
    }
    case 0: {
        const GatewayValues::Reading<QTime> time = GatewayValues::readTime(f.fields, 4, 5, 6);
        r.outOfRange = time.field == Field::OutOfRange;
        r.time = time.value;
        r.hasTime = time.field == Field::InRange;
        break;
    }
    case 10:
    case 11:
        if (f.fields.size() >= 8) {
            const int label = dim == 10 ? 880 : 879;
            QString& line = dim == 10 ? lines.IPmeas : lines.MASKmeas;
            switch (wholeFields(f, 4, 7, 0, 255)) {
            case Field::InRange:
                line = text(label) + space + joined(f, 4, 7);
                break;
            case Field::OutOfRange:
                line = unknownLine(label);
                break;
            case Field::NotANumber:
                break;
            }
        }
        break;
    case 12: {
        QStringList parts;
        for (int i = 4; i <= 9; ++i) {
            int v = 0;
            const Field part = wholeField(f, i, 0, 255, &v);
            if (part == Field::OutOfRange) {
                lines.MACmeas = unknownLine(881);
                break;
            }
            if (part == Field::NotANumber)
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
            r.firmware = QString();
            break;
        }
        // Three whole numbers, as the other values are.
        switch (wholeFields(f, 4, 6, 0, std::numeric_limits<int>::max())) {
        case Field::InRange:
            r.firmware = joined(f, 4, 6);
            lines.VERFRWmeas = text(885) + space + *r.firmware;
            break;
        case Field::OutOfRange:
            r.firmware = QString();
            lines.VERFRWmeas = unknownLine(885);
            break;
        case Field::NotANumber:
            break;
        }
        break;
    case 19:
        if (f.fields.size() < 8) {
            lines.UPTIMEmeas.clear();
        } else if (std::min({wholeField(f, 4, 0, std::numeric_limits<int>::max()),
                             wholeField(f, 5, 0, 23), wholeFields(f, 6, 7, 0, 59)}) ==
                   Field::OutOfRange) {
            // Whole days, the hours of a day, the minutes and seconds of an hour.
            lines.UPTIMEmeas = unknownLine(886);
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
            if (ok && shownCharacter(code)) {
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
