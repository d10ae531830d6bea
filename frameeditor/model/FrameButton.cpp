/*
 * Carries values between a frame button and the editor through the button's by-name read and
 * write. readButton fills a LoadedButton one field at a time with readInto, which leaves the
 * default in place when a value is absent or unusable. applyWrites goes the other way, sending a
 * list in its order and counting the changes.
 */
#include "frameeditor/model/FrameButton.h"

#include <QStringList>
#include <limits>
#include <type_traits>

namespace {

// Booleans stored as -1/0 or as text read as true for any number but 0.
bool asBool(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        // Text that is no whole number converts to 0 and so reads as false; "-1" gives true.
        return s.toLongLong() != 0;
    }
    return v.toLongLong() != 0;
}

template <typename T> void readInto(const FrameButtonAccess& b, const char* name, T& out)
{
    QVariant v;
    if (!b.read(QString::fromLatin1(name), v) || !v.isValid())
        return;
    if constexpr (std::is_same_v<T, bool>) {
        out = asBool(v);
    } else if constexpr (std::is_same_v<T, QString>) {
        out = v.toString();
    } else {
        bool ok = false;
        // A number that does not convert or leaves 32 bits keeps the old value: 2147483648 is
        // dropped, not wrapped.
        const qlonglong n = v.toLongLong(&ok);
        if (ok && n >= std::numeric_limits<qint32>::min() &&
            n <= std::numeric_limits<qint32>::max())
            out = qint32(n);
    }
}

} // namespace

int applyWrites(FrameButtonAccess& button, const PropertyWrites& writes)
{
    int changed = 0;
    for (const PropertyWrite& w : writes) {
        QVariant before;
        // The old value must be read before the write replaces it.
        const bool hadBefore = button.read(w.name, before);
        if (!button.write(w.name, w.value))
            continue;
        QVariant after;
        // Comparing with what the button reads back, not with w.value, matters when the button
        // adjusts values: holding 5, asked for 9 and settling on 5 again, it counts as unchanged.
        // A property that could not be read beforehand counts as changed.
        if (!hadBefore || !button.read(w.name, after) || after != before)
            ++changed;
    }
    return changed;
}

LoadedButton readButton(const FrameButtonAccess& button)
{
    LoadedButton b;
    readInto(button, "IsCiclicoDWN", b.IsCiclicoDWN);
    readInto(button, "IsCiclicoUP", b.IsCiclicoUP);
    readInto(button, "ISPULLDWN", b.ISPULLDWN);
    readInto(button, "ISPULLUP", b.ISPULLUP);
    readInto(button, "DelayActionDWN", b.DelayActionDWN);
    readInto(button, "DelayActionUP", b.DelayActionUP);
    readInto(button, "Param1", b.Param1);
    readInto(button, "Param2", b.Param2);
    readInto(button, "EnableRegDWN", b.EnableRegDWN);
    readInto(button, "EnableRegUP", b.EnableRegUP);
    readInto(button, "OPENCMDdwn", b.OPENCMDdwn);
    readInto(button, "OPENCMDUp", b.OPENCMDUp);
    readInto(button, "SeguiDimmer", b.SeguiDimmer);
    readInto(button, "VediSlider", b.VediSlider);
    readInto(button, "SliderPos", b.SliderPos);
    readInto(button, "IsDimmer100", b.IsDimmer100);
    readInto(button, "CMD_Doppio", b.CMD_Doppio);
    return b;
}

QStringList copiedFrameSettings()
{
    return {
        QStringLiteral("OPENCMDdwn"),  QStringLiteral("OPENCMDUp"),  QStringLiteral("VediSlider"),
        QStringLiteral("SliderPos"),   QStringLiteral("CMD_Doppio"), QStringLiteral("SeguiDimmer"),
        QStringLiteral("IsDimmer100"), QStringLiteral("ISPULLDWN"),  QStringLiteral("ISPULLUP")};
}
