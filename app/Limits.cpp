/*
 * Holds the limit for each kind of object, taken from a built-in table and then adjusted by
 * profile text. setDefaults must run first because it overwrites the values that applyOverrides
 * sets. applyCustomFile feeds a deciphered file through the same override step as a plain INI
 * file.
 */
#include "app/Limits.h"

#include "platform/IniFile.h"
#include "platform/QVCRYPT.h"
#include "platform/TextNumber.h"


// Rows are assigned by their kind, so their order is free, but a kind must not appear twice or the
// later row wins. A surplus row fails to compile; a missing one does not. A null key marks a limit
// that profile text cannot change.
const std::array<LimitRule, size_t(LimitKind::Count)>& Limits::rules()
{
    static const std::array<LimitRule, size_t(LimitKind::Count)> table = {{
        {LimitKind::Sheets, 4, 30, "MAXSHEET"},
        {LimitKind::Servers, 16, 32, "MAXSERVER"},
        {LimitKind::CameraConsoles, 16, 32, "MAXDISPLAYCAMERA"},
        {LimitKind::Lines, 40, 100, "MAXLINE4LAYER"},
        {LimitKind::Shapes, 40, 100, "MAXSHAPE4LAYER"},
        {LimitKind::Labels, 40, 100, "MAXLABEL4LAYER"},
        {LimitKind::Images, 40, 100, "MAXIMAGE4LAYER"},
        {LimitKind::Actuators, 30, 100, "MAXATTUATORI4LAYER"},
        {LimitKind::Movers, 30, 100, "MAXMOVIMENTATORI4LAYER"},
        {LimitKind::Commands, 30, 100, "MAXCOMANDI4LAYER"},
        {LimitKind::Loads, 30, 100, "MAXELETTRODOM4LAYER"},
        {LimitKind::FrameButtons, 30, 100, "MAXCOMANDOOPEN4LAYER"},
        {LimitKind::Probes, 30, 100, "MAXSONDETERMO4LAYER"},
        {LimitKind::Amplifiers, 30, 100, "MAXAMPLI4LAYER"},
        {LimitKind::LightSensors, 30, 100, nullptr},
        {LimitKind::Cameras, 16, 32, "MAXTELECAMERE4LAYER"},
        {LimitKind::GatewayPanels, 16, 32, "MAXWEBSERVER4LAYER"},
        {LimitKind::AlarmUnits, 16, 32, "MAXCENTRALAI4LAYER"},
        {LimitKind::Contacts, 30, 30, "MAXPPTSTAT4LAYER"},
        {LimitKind::ThermoUnits, 16, 100, "MAXCETRALET4LAYER"},
        {LimitKind::Sources, 4, 100, "MAXSORGENTE4LAYER"},
        {LimitKind::Clocks, 10, 100, "MAXOPENCLOCK4LAYER"},
        {LimitKind::AlarmObjects, 10, 20, nullptr},
        {LimitKind::Receivers, 30, 100, nullptr},
    }};
    return table;
}

void Limits::setDefaults(bool reduced)
{
    m_reduced = reduced;
    for (const LimitRule& r : rules())
        m_values[size_t(r.kind)] = reduced ? r.reduced : r.complete;
}

void Limits::applyOverrides(const IniFile& ini)
{
    for (const LimitRule& r : rules()) {
        if (!r.key)
            continue;
        const QString key = QString::fromLatin1(r.key);
        if (!ini.hasKey(QStringLiteral("CUSTOMIZE"), key))
            continue;
        // The range is tested on the double, before the conversion to int, which would be
        // undefined for huge numbers. A value of 12.7 becomes 12; 0.5 or 20000 leaves the current
        // limit as it is.
        bool ok = false;
        const double v = TextNumber::leadingNumber(ini.readString(QStringLiteral("CUSTOMIZE"), key), &ok);
        // A limit must stay usable: at least one, and small enough for the
        // slot arrays that are sized by it.
        if (ok && v >= 1 && v <= 10000)
            m_values[size_t(r.kind)] = int(v);
    }
}

// True means the file was deciphered and has a CUSTOMIZE section, not that a limit changed. On
// false the limits stay untouched.
bool Limits::applyCustomFile(const QString& path)
{
    QByteArray plain;
    if (QVCRYPT().decryptFile(path, plain) != QVCRYPT::Result::Ok)
        return false;
    // The deciphered text is profile text; read it through the INI reader.
    const IniFile ini = IniFile::fromText(QString::fromUtf8(plain));
    if (!ini.sections().contains(QStringLiteral("CUSTOMIZE"), Qt::CaseInsensitive))
        return false;
    applyOverrides(ini);
    return true;
}
