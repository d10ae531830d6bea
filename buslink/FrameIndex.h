#pragma once

#include "buslink/BusFrame.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <vector>

// What frames of its gateway a holder of the bus link takes. A widget kind
// lists the WHO and WHERE texts its own frame rules can accept; the bus link
// then hands it only the frames that may address it, and the kind still runs
// its rules on them. The list must never be narrower than the rules: a frame
// the rules would take and the list does not name is lost to the widget.
class FrameInterest
{
public:
    enum class Kind
    {
        EveryText,  // every text of the gateway, with or without frames (raw text readers)
        EveryFrame, // every text that holds a frame, with all its frames
        Addressed,  // only the frames named below
    };

    // What every holder takes unless it says otherwise.
    static FrameInterest everyFrame() { return FrameInterest(Kind::EveryFrame); }
    static FrameInterest everyText() { return FrameInterest(Kind::EveryText); }
    // Nothing yet: add the WHOs and WHEREs.
    static FrameInterest addressed() { return FrameInterest(Kind::Addressed); }

    // The frames of that WHO, whatever their WHERE.
    FrameInterest& anyWhere(const QString& who);
    // The frames of that WHO whose WHERE, as FrameIndex::whereKey reads it,
    // is the key of `where`: equal texts always have equal keys, and so do
    // points of the same numeric value and the WHERE with and without its
    // bus level extension.
    FrameInterest& where(const QString& who, const QString& where);

    // The holder's rules take a frame that carries a local bus extension
    // (level 4) only when the holder is on that level and interface, and a
    // holder on level 4 takes a frame without extension only for the
    // general address or a group: the bus link then hands it the frames of
    // its own bus alone.
    FrameInterest& onBus(int level, int iface);

    Kind kind() const { return m_kind; }
    bool busExact() const { return m_busExact; }
    int busLevel() const { return m_level; }
    int busIface() const { return m_iface; }
    const QVector<QString>& anyWhereWhos() const { return m_anyWhere; }
    // WHO and WHERE key pairs.
    const QVector<std::pair<QString, QString>>& keys() const { return m_keys; }

    bool operator==(const FrameInterest&) const = default;

private:
    explicit FrameInterest(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    bool m_busExact = false;
    int m_level = 0;
    int m_iface = 0;
    QVector<QString> m_anyWhere;
    QVector<std::pair<QString, QString>> m_keys;
};

// The holders of one gateway by what their frames can address: WHO, and the
// key of the WHERE a frame carries. Built from the holders' interests in the
// order they registered; asked per text, it gives the holders to call, in
// that order, each with the frames of the text that may address it.
class FrameIndex
{
public:
    // The key of a WHERE: the WHERE without its bus level and interface
    // extension; a group ("#" first) as "#" and its first group number; the
    // general address "0", the ambients "00", "1" to "9" and "100" as they
    // are; any other WHERE that begins with a number (a point) as that
    // number, so "1015" and "01015" share a key; anything else as it is.
    static QString whereKey(const QString& where);
    // The WHERE field of a frame: field 2 for a WHO that begins with "#"
    // (status and dimension replies), field 3 otherwise.
    static QString whereOf(const BusFrame& frame);

    // Holders are numbered from 0 in registration order; add them in it.
    void add(int holder, const FrameInterest& interest);

    // One holder to call for a text, with the frames that may address it:
    // positions [first, first + count) of frameList(), or every frame of
    // the text when count is -1.
    struct Delivery
    {
        int holder;
        int first;
        int count;
    };
    // The deliveries of a text's frames, holders in registration order.
    // `frameList` receives the frame positions the deliveries point into.
    void route(const QVector<BusFrame>& frames, std::vector<Delivery>& out,
               std::vector<int>& frameList) const;

private:
    struct WhoHolders
    {
        std::vector<int> anyWhere;
        // For frames without a local bus extension: every holder of a key,
        // but a holder on level 4 of its rules only under the general
        // address and groups.
        QHash<QString, std::vector<int>> byWhere;
        // Holders on level 4 of their rules, by key and interface, for the
        // frames of that local bus; and by key alone, for the frames of
        // buses that every holder takes.
        QHash<QString, std::vector<int>> localByWhere;
        QHash<QString, std::vector<int>> localAnyIface;
    };
    static QString localKey(const QString& key, int iface);
    // Holders whose rules name their bus (FrameInterest::onBus), by number.
    std::vector<bool> m_busExact;
    // EveryText and EveryFrame holders, with whether they read raw texts.
    std::vector<std::pair<int, bool>> m_everything;
    QHash<QString, WhoHolders> m_byWho;
};
