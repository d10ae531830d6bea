#pragma once

#include "platform/PropertyBag.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QWidget;
struct ElementKind;

// Element 0 of a control array: never shown, never registered, never saved;
// every new element of the array starts as a copy of it. It holds the
// kind's design-time store (what a new element reads, its own defaults
// filling in what is missing), members set by name after that, and the
// size a new element takes (twips).
struct ElementTemplate
{
    PropertyBag store;
    QList<QPair<QString, QVariant>> members;
    QSize size;

    // Sets a member for new elements, replacing an earlier value of it.
    void setMember(const QString& name, const QVariant& value);
};

// Makes the widget of a new element of a kind from its array's template:
// created, restored from the template's store, hidden, not yet placed.
using ElementCreator = std::function<QWidget*(const ElementTemplate&)>;

// The creator of an array's elements; nullptr for a kind that cannot be
// made yet. The first kinds' creators are listed in ElementFactory.cpp, a
// kind added to the program registers its own; tests may replace single
// kinds and go back to those afterwards.
const ElementCreator* elementCreator(const QString& array);
void setElementCreator(const QString& array, ElementCreator creator);
void registerElementCreator(const ElementKind& kind, ElementCreator creator);
void resetElementCreators();
// The arrays (in lower case) of every kind that has a creator.
QStringList elementCreatorArrays();
// Sets the template's members by name on a widget; a member the widget
// refuses is skipped.
void applyTemplateMembers(QWidget* widget, const ElementTemplate& tmpl);

// A device widget of kind W: created with its defaults, restored from the
// template's store (which applies its skin), then the template's members.
template <class W> QWidget* createDevice(const ElementTemplate& tmpl)
{
    auto* w = new W;
    w->ReadProperties(tmpl.store);
    applyTemplateMembers(w, tmpl);
    return w;
}
