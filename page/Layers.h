#pragma once

#include "app/ValueLists.h"
#include "platform/KeyedCollection.h"

#include <QString>
#include <array>

// The layer number of one drawn line (lines have no field of their own for it).
class LayerLine
{
public:
    int LayerNumber = 0;
};

// The layer numbers of a sheet's lines, keyed by the line's index written
// in decimal ("1", "2" ...).
class LayerLines
{
public:
    // A new entry (layer 0) under sKey, or without a key when sKey is empty;
    // nullptr when the key is already present.
    LayerLine* Add(const QString& sKey);
    // The entry under a key or at a 1-based position; nullptr when none.
    LayerLine* Item(const QString& key) const { return m_items.item(key); }
    LayerLine* Item(int position) const { return m_items.item(position); }
    int Count() const { return m_items.count(); }
    // False when there is no such entry.
    bool Remove(const QString& key) { return m_items.remove(key); }
    bool Remove(int position) { return m_items.remove(position); }
    QString keyAt(int position) const { return m_items.keyAt(position); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // The layer of line lineIndex; 0 when it has no entry.
    int layerOf(int lineIndex) const;
    // Sets it, adding the entry when missing.
    void setLayer(int lineIndex, int layer);

private:
    KeyedCollection<LayerLine> m_items;
};

using LayerTable = std::array<LayerRecord, 7>;

// Whether an element of layer number n is shown: by the layer's flag; a
// number outside the table is always shown.
bool LayerShown(const LayerTable& table, int n);
// The same with the project's layer table.
bool LayerShown(int n);
