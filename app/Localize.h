#pragma once

#include <QVariant>

class QObject;
class QWidget;

// Windows and controls carry text ids in a "Tag": the dynamic property
// "Tag" of a window or control (set with setTag), the tab data of a tab
// (QTabBar::setTabData), or, for menus and actions, a caption that is itself
// a number. A tooltip that is a number is a text id too.
void setTag(QObject* object, const QVariant& tag);
QVariant tagOf(const QObject* object);
// The text id a value holds: true when it is a whole number above 0.
bool textIdOf(const QVariant& value, int& id);

// Localises a window when it loads: a numeric tag of the window gives its
// title; every control whose tag is a number takes that text as its caption
// (labels, buttons, group boxes, dock widgets, menus); numeric tooltips,
// tab tags and tooltips, list and table header captions, and menus and
// actions whose caption is a number take their texts. Other controls keep
// what they show. A menu or action replaced this way keeps its id in its
// dynamic property "TextId", so the window can be localised again.
void LocalizeForm(QWidget* form);
