#pragma once

#include "buslink/RunStartClaims.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>

// A program-wide table of console windows, or of their side windows, by
// slot: slot 0 never holds a window, a slot past the end is empty, and a
// window that goes leaves its slot empty. The table grows when a window is
// put past its end and is never shortened by that.
template <class W> class ConsoleSlots
{
public:
    // The window of the slot; null for an empty slot.
    W* at(int slot) const
    {
        return slot >= 1 && slot < m_slots.size() ? m_slots[slot].data() : nullptr;
    }
    void put(int slot, W* w)
    {
        if (slot < 1)
            return;
        if (slot >= m_slots.size())
            m_slots.resize(slot + 1);
        m_slots[slot] = w;
    }
    // Empties the slot and hands out what it held.
    W* take(int slot)
    {
        W* w = at(slot);
        if (w)
            m_slots[slot].clear();
        return w;
    }
    // The entries 0 to size() - 1.
    int size() const { return int(m_slots.size()); }

    // The first empty slot from 1 to limit; 0 when every one is taken.
    int firstFree(int limit) const
    {
        for (int i = 1; i <= limit; ++i)
            if (!at(i))
                return i;
        return 0;
    }
    // The first window of the slots 1 to limit that passes the test.
    W* find(int limit, const std::function<bool(const W&)>& test) const
    {
        for (int i = 1; i <= limit; ++i)
            if (W* w = at(i); w && test(*w))
                return w;
        return nullptr;
    }
    // The windows of the slots 1 to limit, an empty slot as nullptr.
    QVector<W*> windows(int limit) const
    {
        QVector<W*> out;
        for (int i = 1; i <= limit; ++i)
            out.append(at(i));
        return out;
    }

private:
    QVector<QPointer<W>> m_slots{1};
};

// The run-start binding of a widget to the console of its gateway: the first
// console of the slots 1 to limit that serves it (serves), or a console made
// by create in the first empty slot (create sets it up for that slot: its
// gateway, its slot, its stored place and its side windows). None, and no
// message, when every slot is taken.
template <class C>
C* BindToConsole(ConsoleSlots<C>& table, int limit, const std::function<bool(const C&)>& serves,
                 const std::function<C*(int slot)>& create)
{
    if (C* c = table.find(limit, serves))
        return c;
    const int slot = table.firstFree(limit);
    if (slot == 0)
        return nullptr;
    C* c = create(slot);
    table.put(slot, c);
    return c;
}

// The same for the console of the widget's gateway as the run start claims
// it: its host and password for a fixed address, its system address and
// password otherwise (texts compared exactly, letter case included; the
// port never counts).
template <class C>
C* BindToConsole(ConsoleSlots<C>& table, int limit, const RunStartClaims::GatewayKey& gateway,
                 const std::function<C*(int slot)>& create)
{
    return BindToConsole<C>(
        table, limit, [&](const C& c) { return c.servesGateway(gateway); }, create);
}
