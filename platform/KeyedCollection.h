#pragma once

#include "platform/LoweredLookup.h"

#include <QHash>
#include <QString>
#include <deque>
#include <memory>
#include <utility>

// An ordered collection whose items can also carry a text key, as the old
// platform's general-purpose collections had them: items are reached by key
// (letter case ignored) or by 1-based position, are added at the end or at
// the front, and are walked in order. A key may be empty (the item is then
// reached only by position or by walking); adding a key that is present
// fails. Asking for a key or a position that is not there gives nothing,
// never an error. The collection owns its items.
template <class T> class KeyedCollection
{
    using Entry = std::pair<QString, std::unique_ptr<T>>;

public:
    // A new item under key, before position 1 when First is true, else
    // after the last; nullptr (nothing added) when the key is present.
    T* Add(const QString& key, bool First = false)
    {
        const QString k = key.toLower();
        if (!key.isEmpty() && m_index.contains(k))
            return nullptr;
        Entry e{key, std::make_unique<T>()};
        T* p = e.second.get();
        if (First)
            m_items.insert(m_items.begin(), std::move(e));
        else
            m_items.push_back(std::move(e));
        if (!key.isEmpty())
            m_index.insert(k, p);
        return p;
    }
    T* Item(const QString& key) const
    {
        if (key.isEmpty())
            return nullptr;
        const auto it = findLowered(m_index, key);
        return it == m_index.constEnd() ? nullptr : *it;
    }
    T* Item(int position) const
    {
        return position >= 1 && position <= Count() ? m_items[size_t(position - 1)].second.get() : nullptr;
    }
    int Count() const { return int(m_items.size()); }
    bool Remove(const QString& key) { return removeAt(positionOf(key)); }
    bool Remove(int position) { return removeAt(position); }
    void Clear()
    {
        m_items.clear();
        m_index.clear();
    }

    // Moves the item under key to the front (First) or the end; the item
    // itself stays the same. False when there is none.
    bool Move(const QString& key, bool First)
    {
        const int pos = positionOf(key);
        if (pos == 0)
            return false;
        Entry e = std::move(m_items[size_t(pos - 1)]);
        m_items.erase(m_items.begin() + (pos - 1));
        if (First)
            m_items.insert(m_items.begin(), std::move(e));
        else
            m_items.push_back(std::move(e));
        return true;
    }
    // The key an item was added under (empty for none or no such position).
    QString keyAt(int position) const
    {
        return position >= 1 && position <= Count() ? m_items[size_t(position - 1)].first : QString();
    }
    // The 1-based position of the item under key; 0 when there is none.
    int positionOf(const QString& key) const
    {
        const T* p = Item(key);
        for (size_t i = 0; p && i < m_items.size(); ++i)
            if (m_items[i].second.get() == p)
                return int(i) + 1;
        return 0;
    }

    // Walking in order yields the items.
    class const_iterator
    {
    public:
        using Base = typename std::deque<Entry>::const_iterator;
        explicit const_iterator(Base b) : m_b(b) {}
        T* operator*() const { return m_b->second.get(); }
        const_iterator& operator++()
        {
            ++m_b;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return m_b != o.m_b; }
        bool operator==(const const_iterator& o) const { return m_b == o.m_b; }

    private:
        Base m_b;
    };
    const_iterator begin() const { return const_iterator(m_items.cbegin()); }
    const_iterator end() const { return const_iterator(m_items.cend()); }

private:
    bool removeAt(int position)
    {
        if (position < 1 || position > Count())
            return false;
        const QString& key = m_items[size_t(position - 1)].first;
        if (!key.isEmpty())
            m_index.remove(key.toLower());
        m_items.erase(m_items.begin() + (position - 1));
        return true;
    }

    // A deque: a sheet adds each new element at the front.
    std::deque<Entry> m_items;
    QHash<QString, T*> m_index;
};
