#pragma once

#include <QString>
#include <array>

class IniFile;

// Capacity limits: one maximum per element kind and sheet, the number of
// sheets, gateways and console slots. Set at start to the reduced or the
// complete values, then overridden by section CUSTOMIZE of custom.dat.
enum class LimitKind {
    Sheets, Servers, CameraConsoles,
    Lines, Shapes, Labels, Images,
    Actuators, Movers, Commands, Loads, FrameButtons, Probes, Amplifiers, LightSensors,
    Cameras, GatewayPanels, AlarmUnits, Contacts, ThermoUnits, Sources, Clocks,
    AlarmObjects, Receivers,
    Count
};

struct LimitRule
{
    LimitKind kind;
    int reduced;
    int complete;
    const char* key; // key of section CUSTOMIZE in custom.dat, nullptr: none
};

class Limits
{
public:
    static const std::array<LimitRule, size_t(LimitKind::Count)>& rules();

    Limits() { setDefaults(false); }
    void setDefaults(bool reduced);
    // Applies the MAX... keys of section CUSTOMIZE; values below 1 are ignored.
    void applyOverrides(const IniFile& customize);
    // Reads the enciphered custom.dat; a missing or bad file keeps the defaults.
    // Returns true when an override file was applied.
    bool applyCustomFile(const QString& path);

    int get(LimitKind k) const { return m_values[size_t(k)]; }
    void set(LimitKind k, int v) { m_values[size_t(k)] = v; }
    bool reduced() const { return m_reduced; }

private:
    std::array<int, size_t(LimitKind::Count)> m_values{};
    bool m_reduced = false;
};
