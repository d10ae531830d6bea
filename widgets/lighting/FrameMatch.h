#pragma once

#include "buslink/BusFrame.h"
#include "buslink/FrameIndex.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Which received frames address a light actuator or a shutter mover. A
// device widget is handed the texts of its own gateway; after the split into
// frames (BusFrames::split), this decides frame by frame whether a frame
// concerns the widget and how it was addressed. Pure: no window,
// no bus link, so the rules are tested as tables.
namespace FrameMatch {

// How a WHERE reached the widget.
enum class AddressKind
{
    None = 0,
    General = 1, // "0"
    Ambient = 2, // "00", "1" to "9", "100"
    Group = 3,   // "#" and the group number
    Point = 4,   // any other WHERE: a light point of an ambient
};

// The bus address of a widget, as its properties hold it.
struct DeviceAddress
{
    int A = 0;          // Configuratore_A: ambient
    int PL = 0;         // Configuratore_PL: light point
    int M = 0;          // Configuratore_M: 0 takes general and ambient commands
    QString Gruppi;     // the stored group form, "|3|12|"
    int LivelloZBL = 3; // bus level; 3 is the main bus
    int AddInterFaceZBL = 0;
};

// The frame families the two widgets take.
enum class Family
{
    Lighting,   // WHO 1 and the dimension reply WHO #1 (dimension 1 only)
    Automation, // WHO 2
};

// A frame that addresses the widget, with what the command handling needs.
struct Matched
{
    QString who;            // "1", "#1" or "2"
    QString what;           // the command (lighting: up to the first "#")
    QStringList whatParams; // lighting: the "#" parameters of the WHAT field
    QString where;          // without the level extension
    AddressKind kind = AddressKind::None;
};

// The kind of a WHERE without its extension (never None).
AddressKind addressKind(const QString& where);

// Whether a WHERE without extension addresses the widget: general and
// ambient only while M is 0, a group when Gruppi holds it, a point when it is
// the widget's own point address (for ambient 10 compared as numbers, so
// "1015" and "01015" are the same point).
bool addresses(const QString& where, const DeviceAddress& address);

// The frames of one received text (already split) that address the widget,
// in order. Frames of other families, other dimensions or other addresses
// are passed over, and so is a frame whose bus level does not fit the
// widget: the frames after it still count.
QVector<Matched> matchFrames(const QVector<BusFrame>& frames, const DeviceAddress& address,
                             Family family);

// What the bus link is to hand a widget at that address: the WHOs of the
// family and every WHERE the rules above can take (its point, and with M 0
// the general address and its ambient, and its groups), whatever the bus
// level, which the widget still checks itself.
FrameInterest interestOf(const DeviceAddress& address, Family family);

} // namespace FrameMatch
