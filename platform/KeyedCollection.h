#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// An ordered collection whose items can also carry a text key, as the old
// platform's collections did: items are reached by key (letter case
// ignored) or by 1-based position, can be added at the front or at the end,
// and are walked in order. Asking for a key or a position that is not there
// gives nothing, never an error. The collection owns its items.
template <class T>
class KeyedCollection
{
    struct Entry
    {
        QString key;
        std::unique_ptr<T> item;
    };

public:
    // Adds item under key (no key when key is empty), before position 1 when
    // first is true, else after the last. Nothing is added and nullptr comes
    // back when the key is already present.
    T* add(const QString& key, std::unique_ptr<T> item, bool first = false)
    {
        if (!item)
            return nullptr;
        const QString folded = key.toCaseFolded();
        if (!key.isEmpty() && m_byKey.contains(folded))
            return nullptr;
        T* raw = item.get();
        Entry e{key, std::move(item)};
        if (first)
            m_entries.insert(m_entries.begin(), std::move(e));
        else
            m_entries.push_back(std::move(e));
        if (!key.isEmpty())
            m_byKey.insert(folded, raw);
        return raw;
    }

    T* item(const QString& key) const { return key.isEmpty() ? nullptr : m_byKey.value(key.toCaseFolded()); }
    T* item(int position) const
    {
        return position >= 1 && position <= count() ? m_entries[size_t(position - 1)].item.get() : nullptr;
    }
    bool contains(const QString& key) const { return item(key) != nullptr; }
    // The key an item was added under; empty when it has none or is absent.
    QString keyAt(int position) const
    {
        return position >= 1 && position <= count() ? m_entries[size_t(position - 1)].key : QString();
    }
    // 1-based position of the item under key; 0 when absent.
    int positionOf(const QString& key) const
    {
        const T* p = item(key);
        for (size_t i = 0; p && i < m_entries.size(); ++i)
            if (m_entries[i].item.get() == p)
                return int(i) + 1;
        return 0;
    }

    // False (and nothing removed) when there is no such item.
    bool remove(const QString& key) { return removeAt(positionOf(key)); }
    bool remove(int position) { return removeAt(position); }

    // Moves the item under key to the front (first) or the end, keeping the
    // item itself; false when absent.
    bool move(const QString& key, bool first)
    {
        const int pos = positionOf(key);
        if (pos == 0)
            return false;
        Entry e = std::move(m_entries[size_t(pos - 1)]);
        m_entries.erase(m_entries.begin() + (pos - 1));
        if (first)
            m_entries.insert(m_entries.begin(), std::move(e));
        else
            m_entries.push_back(std::move(e));
        return true;
    }

    void clear()
    {
        m_entries.clear();
        m_byKey.clear();
    }
    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    // Walks the items in order (as references to T).
    class const_iterator
    {
    public:
        using Base = typename std::vector<Entry>::const_iterator;
        explicit const_iterator(Base it) : m_it(it) {}
        T& operator*() const { return *m_it->item; }
        T* operator->() const { return m_it->item.get(); }
        const_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return m_it != o.m_it; }
        bool operator==(const const_iterator& o) const { return m_it == o.m_it; }

    private:
        Base m_it;
    };
    const_iterator begin() const { return const_iterator(m_entries.begin()); }
    const_iterator end() const { return const_iterator(m_entries.end()); }

private:
    bool removeAt(int position)
    {
        if (position < 1 || position > count())
            return false;
        Entry& e = m_entries[size_t(position - 1)];
        if (!e.key.isEmpty())
            m_byKey.remove(e.key.toCaseFolded());
        m_entries.erase(m_entries.begin() + (position - 1));
        return true;
    }

    std::vector<Entry> m_entries;
    QHash<QString, T*> m_byKey;
};
