#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

// A keyed collection in the manner of the old general-purpose collections:
// items in insertion order, reachable by key text (letter case ignored) or by
// 1-based position; a key may be empty (the item is then reachable only by
// position or enumeration); adding a key that is present fails.
template <class T> class KeyedCollection
{
public:
    // Null when the key is present already (nothing is added).
    T* Add(const QString& key)
    {
        const QString k = key.toLower();
        if (!key.isEmpty() && m_index.contains(k))
            return nullptr;
        m_items.push_back({key, std::make_unique<T>()});
        if (!key.isEmpty())
            m_index.insert(k, m_items.back().second.get());
        return m_items.back().second.get();
    }
    T* Item(const QString& key) const { return m_index.value(key.toLower(), nullptr); }
    T* Item(int position) const
    {
        return position >= 1 && position <= Count() ? m_items[size_t(position - 1)].second.get()
                                                    : nullptr;
    }
    int Count() const { return int(m_items.size()); }
    bool Remove(const QString& key)
    {
        T* p = Item(key);
        if (!p)
            return false;
        m_index.remove(key.toLower());
        eraseItem(p);
        return true;
    }
    bool Remove(int position)
    {
        T* p = Item(position);
        if (!p)
            return false;
        const QString key = m_items[size_t(position - 1)].first;
        if (!key.isEmpty())
            m_index.remove(key.toLower());
        eraseItem(p);
        return true;
    }

    // Enumeration in insertion order.
    class const_iterator
    {
    public:
        using Base = typename std::vector<std::pair<QString, std::unique_ptr<T>>>::const_iterator;
        explicit const_iterator(Base b) : m_b(b) {}
        T* operator*() const { return m_b->second.get(); }
        const_iterator& operator++()
        {
            ++m_b;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return m_b != o.m_b; }

    private:
        Base m_b;
    };
    const_iterator begin() const { return const_iterator(m_items.cbegin()); }
    const_iterator end() const { return const_iterator(m_items.cend()); }

private:
    void eraseItem(T* p)
    {
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            if (it->second.get() == p) {
                m_items.erase(it);
                return;
            }
    }
    std::vector<std::pair<QString, std::unique_ptr<T>>> m_items;
    QHash<QString, T*> m_index;
};

// One skin state variable: the value one grid cell property takes when the
// cell shows a given state.
class Var_Status
{
public:
    int Key() const { return m_key; } // value identifier x 10000 + state number
    void setKey(int v) { m_key = v; }
    int ID() const { return m_id; } // the state number
    void setID(int v) { m_id = v; }
    // A copy of a plain value, or (setValueObject) an object reference; the
    // read returns whichever was stored last.
    QVariant value() const;
    void setValue(const QVariant& v);
    void setValueObject(QObject* o);
    int PropertyType() const { return m_type; } // type code 1..8
    void setPropertyType(int v) { m_type = v; }
    int PropertyIndex() const { return m_index; } // the grid cell property number
    void setPropertyIndex(int v) { m_index = v; }

private:
    int m_key = 0;
    int m_id = 0;
    QVariant m_value;
    QPointer<QObject> m_object;
    bool m_isObject = false;
    int m_type = 0;
    int m_index = 0;
};

// The variables of one state, keyed by the decimal text of the cell property
// number.
using Vars_Status = KeyedCollection<Var_Status>;

// A console window's store lcVar_Status: keyed by the decimal text of value
// identifier x 10000 + state number.
using VarStatusStore = KeyedCollection<Vars_Status>;

// The level-1 key of a value identifier and a state; false when it does not
// fit 32 bits.
bool varStatusKey(int valueId, int state, int& key);
