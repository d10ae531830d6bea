#pragma once

#include "kinds/ElementKinds.h"
#include "page/ElementFactory.h"

class WidgetControl;

// The template (element 0) every array of a new sheet starts with: its
// size and the settings the kind's new elements take before their own
// defaults. The captions that the sheet gives its label and command-button
// templates from the language pack are set here too.
void InitTemplate(const ElementKind& kind, ElementTemplate& tmpl);

// The settings an insertion gives a new widget of a kind (made by the tool
// of that sub-code) on sheet number `sheetNumber` at index `index`, as its
// row lists them: those made before the widget is shown (afterVisible
// false) or after. A setting the widget does not have is skipped.
void ApplyInsertSettings(WidgetControl& widget, const ElementKind& kind, int subCode,
                         int sheetNumber, int index, bool afterVisible);
