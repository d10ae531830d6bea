#pragma once

#include "kinds/ElementKinds.h"

#include <unordered_map>

// The parts the layers above the registration own for a kind (its property
// sheet, picture slots, clipboard block, plant-window entry ...), each kept
// by the layer that owns its type and found again by the kind's row, never
// by a name: a layer registers its part for a kind once, and every lookup
// goes through the kind of the element at hand.
template <class Part> class KindPart
{
public:
    static void set(const ElementKind& kind, const Part* part)
    {
        if (part)
            parts()[&kind] = part;
        else
            parts().erase(&kind);
    }
    // The kind's part; nullptr for a kind without one.
    static const Part* of(const ElementKind* kind)
    {
        if (!kind)
            return nullptr;
        const auto& p = parts();
        const auto it = p.find(kind);
        return it == p.end() ? nullptr : it->second;
    }
    static const Part* of(const ElementKind& kind) { return of(&kind); }

private:
    static std::unordered_map<const ElementKind*, const Part*>& parts()
    {
        static std::unordered_map<const ElementKind*, const Part*> map;
        return map;
    }
};
