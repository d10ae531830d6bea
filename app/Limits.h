#pragma once

#include <QString>
#include <array>

class IniFile;

// Capacity limits: one maximum per element kind and sheet, the number of
// sheets, gateways and console slots. Set at start to the reduced or the
// complete values, then overridden by section CUSTOMIZE of custom.dat.
enum class LimitKind
{
    Sheets,
    Servers,
    CameraConsoles,
    Lines,
    Shapes,
    Labels,
    Images,
    Actuators,
    Movers,
    Commands,
    Loads,
    FrameButtons,
    Probes,
    Amplifiers,
    LightSensors,
    Cameras,
    GatewayPanels,
    AlarmUnits,
    Contacts,
    ThermoUnits,
    Sources,
    Clocks,
    AlarmObjects,
    Receivers,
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

// What the program takes at most of what a file from outside holds: a
// project's or a skin's archive may inflate to any size, so each kind of
// content has its bound, and a file past one is refused.
namespace FileBounds {
constexpr qint64 MB = qint64(1024) * 1024;
constexpr qint64 Picture = 128 * MB;         // one picture of a project or a skin
constexpr qint64 ProjectDocument = 256 * MB; // a project's document
constexpr qint64 ProjectPictures = 512 * MB; // the pictures of a project together
constexpr qint64 SkinDescriptor = 16 * MB;   // a skin's descriptor
constexpr qint64 Skin = 256 * MB;            // what a skin unpacks together
} // namespace FileBounds

// What the program takes at most of one name or text of a project, in
// characters (as a text box counts them): a file may hold a name of any
// length, and one of megabytes froze or crashed the windows that show it.
// Each bound is past what a real project holds and short enough for every
// window; a name or text past its bound is refused or cut where it comes in.
namespace TextBounds {
// A sheet's name: its window's title, its node of the sheet tree (the
// navigation console kept a chosen sheet's name in 255 characters).
constexpr int SheetName = 255;
// The project's name (a rename in the sheet tree keeps 20) and a layer's.
constexpr int ProjectName = 255;
constexpr int LayerName = 255;
// A widget's label or caption, one line on the widget (its longest row in
// the property window takes 1024).
constexpr int Caption = 1024;
// Notes and tool tips (the notes row takes 30).
constexpr int Notes = 1024;
// The text of a drawn label or shape, lines and all.
constexpr int DrawnText = 65535;
// The frames a frame button sends: tens of frames.
constexpr int Frames = 1024;
// A gateway's address (a host name takes 253) and its password (digits,
// nine in the property window).
constexpr int Address = 255;
constexpr int Password = 64;
// The design password as typed (its hash is stored).
constexpr int DesignPassword = 255;
// Any other value: numbers, colours, choices, lists of groups, picture
// entries, a font's name, a setting.
constexpr int Value = 1024;
} // namespace TextBounds
