#pragma once

// Each layer above the sheets registers its parts of every element kind
// (property sheets, picture slots, clipboard blocks, plant-window entries)
// into the kinds' descriptors; this does them all, once, at the start.
void RegisterKindParts();
