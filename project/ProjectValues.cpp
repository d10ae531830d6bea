/*
 * Turns values into the text a project document stores, and reads such text back. The number
 * readers return the caller's default for text they cannot use, while toText reports a type it
 * cannot write by returning false.
 */
#include "project/ProjectValues.h"

#include "platform/PropertyBag.h"
#include "platform/TextNumber.h"

#include <QLocale>

#include <cmath>

namespace ProjectValues {

QString boolText(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

bool parseBool(const QString& text, bool def) { return PropertyBag::parseBool(text, def); }

// Gives the shortest text that reads back as the same double, so 0.1 becomes "0.1" without a tail
// of digits.
QString numberText(double v)
{
    // QString::number is locale-free: always ".".
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

int parseInt(const QString& text, int def)
{
    bool ok = false;
    const double d = TextNumber::leadingNumber(text, &ok);
    // The range is tested on the double because converting an out-of-range value to int is
    // undefined. Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
    if (!ok || !std::isfinite(d) || d > 2147483647.0 || d < -2147483648.0)
        return def;
    return int(std::lround(d));
}

quint32 parseUInt(const QString& text, quint32 def)
{
    bool ok = false;
    const double d = TextNumber::leadingNumber(text, &ok);
    // Negative values down to the signed 32-bit minimum pass, so -1 comes back as 4294967295.
    if (!ok || !std::isfinite(d) || d > 4294967295.0 || d < -2147483648.0)
        return def;
    // A colour written signed by an old program keeps its bits.
    return d < 0 ? quint32(qint32(std::lround(d))) : quint32(std::llround(d));
}

bool toText(const QVariant& value, QString& out)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        out = boolText(value.toBool());
        return true;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        out = QString::number(value.toLongLong());
        return true;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        out = QString::number(value.toULongLong());
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        out = numberText(value.toDouble());
        return true;
    case QMetaType::QString:
        out = value.toString();
        return true;
    default:
        // Leaves out untouched, so the return value must be checked first.
        return false;
    }
}

} // namespace ProjectValues
