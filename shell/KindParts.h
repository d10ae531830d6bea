#pragma once

// Each layer above the sheets registers its parts of the first element kinds
// (property sheets, picture slots, clipboard blocks, plant-window entries)
// for the kinds' rows; this does them all, once, at the start. A kind added
// to the program registers its own with its row (shell/kinds).
void RegisterKindParts();
