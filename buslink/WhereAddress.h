#pragma once

#include <QString>

// The WHERE field of a frame with its optional bus-level extension:
// "23#4#02" is point 23 on level 4, interface 2; "#5#4#01" is group 5 there.
struct WhereAddress
{
    QString address; // the WHERE without the extension
    int level = 0;   // 0: no extension (level 3, the private riser, counts as none)
    int iface = 0;

    // Reads a received WHERE. A WHERE that begins with "#" is a group: its
    // third field is the level, its fourth the interface. Any other WHERE
    // keeps its first field; a second is the level, a third the interface.
    // Any other number of fields leaves the WHERE as it is, without level.
    // A level or interface that is not a number counts as 0.
    static WhereAddress parse(const QString& where);
};

// The extension a widget on bus level `level` with interface `iface` appends
// to the WHERE of the frames it sends: "#" level "#" interface as two digits
// ("#4#02"), or nothing when the level is 3 or the interface is 0.
QString whereExtension(int level, int iface);

// Whether a received frame's level fits a widget on bus level `level` with
// interface `iface`: a frame on level 4 only fits the widget with that level
// and interface; a frame without level does not fit a widget on level 4,
// unless `generalAndGroupsPass` and the frame addresses the general address
// "0" or a group; frames on any other level fit every widget.
bool levelFits(const WhereAddress& frame, int level, int iface, bool generalAndGroupsPass = false);
