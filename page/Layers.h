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
// in decimal ("1", "2" ...): Add (nullptr for a key already present), Item
// by key or position (nullptr when none), Remove, Count, walking in order.
class LayerLines : public KeyedCollection<LayerLine>
{
public:
    // The layer of line lineIndex; 0 when it has no entry.
    int layerOf(int lineIndex) const;
    // Sets it, adding the entry when missing.
    void setLayer(int lineIndex, int layer);
};

using LayerTable = std::array<LayerRecord, 7>;

// Whether an element of layer number n is shown: by the layer's flag; a
// number outside the table is always shown.
bool LayerShown(const LayerTable& table, int n);
// The same with the project's layer table.
bool LayerShown(int n);
