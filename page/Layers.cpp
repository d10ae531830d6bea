/*
 * Keeps the layer numbers of drawn lines under decimal text keys and tells from the layer table
 * whether a layer is shown.
 */
#include "page/Layers.h"

#include "app/AppState.h"

int LayerLines::layerOf(int lineIndex) const
{
    const LayerLine* l = Item(QString::number(lineIndex));
    return l ? l->LayerNumber : 0;
}

void LayerLines::setLayer(int lineIndex, int layer)
{
    const QString key = QString::number(lineIndex);
    LayerLine* l = Item(key);
    if (!l)
        l = Add(key);
    l->LayerNumber = layer;
}

bool LayerShown(const LayerTable& table, int n)
{
    // Checked before the cast: -1 as size_t would index far beyond the table's entries 0 to 6.
    if (n < 0 || n >= int(table.size()))
        return true;
    return table[size_t(n)].Visible;
}

bool LayerShown(int n) { return LayerShown(gl().valueLists.glLayerTable, n); }
