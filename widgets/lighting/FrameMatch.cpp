#include "widgets/lighting/FrameMatch.h"

#include "app/Helpers.h"
#include "buslink/WhereAddress.h"
#include "platform/TextNumber.h"

namespace FrameMatch {

namespace {

bool isAmbientWhere(const QString& w)
{
    if (w == QLatin1String("00") || w == QLatin1String("100"))
        return true;
    return w.size() == 1 && w.at(0) >= QLatin1Char('1') && w.at(0) <= QLatin1Char('9');
}

// "#1" to "#9": the groups a shutter on a local bus still takes unextended.
bool isSingleDigitGroup(const QString& w)
{
    return w.size() == 2 && w.at(0) == QLatin1Char('#') && w.at(1) >= QLatin1Char('1') &&
           w.at(1) <= QLatin1Char('9');
}

bool levelAccepts(const WhereAddress& w, const DeviceAddress& a, Family family)
{
    if (family == Family::Automation && w.level == 0 && a.LivelloZBL == 4)
        return w.address == QLatin1String("0") || isSingleDigitGroup(w.address);
    return levelFits(w, a.LivelloZBL, a.AddInterFaceZBL, /*generalAndGroupsPass=*/true);
}

// WHO, the WHAT field and the WHERE field of a frame of the family; false
// for a frame the widget does not take at all.
bool selectFamily(const BusFrame& f, Family family, Matched& m, QString& whatField,
                  QString& whereField)
{
    const QString who = f.who();
    if (family == Family::Automation) {
        if (who != QLatin1String("2"))
            return false;
        m.who = who;
        whatField = f.field(2);
        whereField = f.field(3);
        return true;
    }
    if (who == QLatin1String("1")) {
        m.who = who;
        whatField = f.field(2);
        whereField = f.field(3);
        return true;
    }
    if (who == QLatin1String("#1")) {
        // A dimension reply: WHERE, dimension, values. Only the dimmer level
        // (dimension 1) is used, and it needs its value field.
        QString dimension = f.field(3);
        dimension.remove(QLatin1Char('#'));
        bool ok = false;
        if (dimension.isEmpty() || TextNumber::leadingNumber(dimension, &ok) != 1 || !ok)
            return false;
        if (f.fields.size() < 5)
            return false;
        m.who = who;
        whatField = f.field(4);
        whereField = f.field(2);
        return true;
    }
    return false;
}

} // namespace

AddressKind addressKind(const QString& where)
{
    if (where == QLatin1String("0"))
        return AddressKind::General;
    if (isAmbientWhere(where))
        return AddressKind::Ambient;
    if (where.startsWith(QLatin1Char('#')))
        return AddressKind::Group;
    return AddressKind::Point;
}

bool addresses(const QString& where, const DeviceAddress& a)
{
    switch (addressKind(where)) {
    case AddressKind::General:
        return a.M == 0;
    case AddressKind::Ambient:
        if (a.M != 0)
            return false;
        return (a.A == 10 && where == QLatin1String("100")) ||
               (a.A == 0 && where == QLatin1String("00")) || where == QString::number(a.A);
    case AddressKind::Group: {
        QString g = where;
        g.remove(QLatin1Char('#'));
        // An empty number would find the "||" of a malformed list.
        return !g.isEmpty() && a.Gruppi.contains(QLatin1Char('|') + g + QLatin1Char('|'));
    }
    case AddressKind::Point: {
        const QString own = MakeWhereAPL(a.A, a.PL);
        if (a.A != 10)
            return where == own;
        bool ok = false;
        const double n = TextNumber::leadingNumber(where, &ok);
        return ok && n == TextNumber::leadingNumber(own);
    }
    case AddressKind::None:
        break;
    }
    return false;
}

QVector<Matched> matchFrames(const QVector<BusFrame>& frames, const DeviceAddress& a, Family family)
{
    QVector<Matched> out;
    for (const BusFrame& f : frames) {
        Matched m;
        QString whatField, whereField;
        if (!selectFamily(f, family, m, whatField, whereField))
            continue;
        if (family == Family::Lighting) {
            const QStringList parts = whatField.split(QLatin1Char('#'));
            m.what = parts.first();
            m.whatParams = parts.mid(1);
        } else {
            m.what = whatField;
        }
        const WhereAddress w = WhereAddress::parse(whereField);
        if (!levelAccepts(w, a, family))
            continue; // this frame is for another bus; the frames after it still count
        m.where = w.address;
        m.kind = addressKind(m.where);
        if (addresses(m.where, a))
            out << m;
    }
    return out;
}

FrameInterest interestOf(const DeviceAddress& a, Family family)
{
    QStringList wheres{MakeWhereAPL(a.A, a.PL)};
    if (a.M == 0) {
        wheres << QStringLiteral("0") << QString::number(a.A);
        if (a.A == 0)
            wheres << QStringLiteral("00");
        else if (a.A == 10)
            wheres << QStringLiteral("100");
    }
    // A group number is looked for between bars; an empty one ("||") is a
    // list a malformed group of bars alone may still be found in.
    for (const QString& g : a.Gruppi.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        wheres << QLatin1Char('#') + g;
    if (a.Gruppi.contains(QLatin1String("||")))
        wheres << QStringLiteral("#");
    const QStringList whos = family == Family::Lighting
                                 ? QStringList{QStringLiteral("1"), QStringLiteral("#1")}
                                 : QStringList{QStringLiteral("2")};
    FrameInterest interest = FrameInterest::addressed();
    for (const QString& who : whos)
        for (const QString& where : wheres)
            interest.where(who, where);
    return interest;
}

} // namespace FrameMatch
