#include "app/Localize.h"

#include "app/Texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

namespace {
const char* const TagProperty = "Tag";
const char* const ActionIdProperty = "TextId";

bool numericText(const QString& text, int& id) { return textIdOf(text, id); }

void localizeToolTip(QWidget* w)
{
    int id = 0;
    if (numericText(w->toolTip(), id))
        w->setToolTip(GetResString(id));
}

void localizeCaption(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else if (auto* d = qobject_cast<QDockWidget*>(w))
        d->setWindowTitle(text);
    else if (auto* m = qobject_cast<QMenu*>(w))
        m->setTitle(text);
}

void localizeTabs(QTabBar* bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        int id = 0;
        if (textIdOf(bar->tabData(i), id))
            bar->setTabText(i, GetResString(id));
        if (numericText(bar->tabToolTip(i), id))
            bar->setTabToolTip(i, GetResString(id));
    }
}

void localizeHeaders(QWidget* w)
{
    int id = 0;
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        if (QTreeWidgetItem* h = tree->headerItem())
            for (int c = 0; c < h->columnCount(); ++c)
                if (numericText(h->text(c), id))
                    h->setText(c, GetResString(id));
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* h = table->horizontalHeaderItem(c); h && numericText(h->text(), id))
                h->setText(GetResString(id));
    }
}

// An action's caption that is a number is its text id; the id is kept in
// its own property (an action's Tag may mean something else to its owner).
void localizeAction(QAction* a)
{
    int id = 0;
    if (!textIdOf(a->property(ActionIdProperty), id)) {
        if (!numericText(a->text(), id))
            return;
        a->setProperty(ActionIdProperty, id);
    }
    const QString tip = a->toolTip();
    int tipId = 0;
    const bool numericTip = numericText(tip, tipId) && tip != a->text();
    a->setText(GetResString(id));
    if (numericTip)
        a->setToolTip(GetResString(tipId));
}
} // namespace

void setTag(QObject* object, const QVariant& tag)
{
    if (object)
        object->setProperty(TagProperty, tag);
}

QVariant tagOf(const QObject* object) { return object ? object->property(TagProperty) : QVariant(); }

bool textIdOf(const QVariant& value, int& id)
{
    if (!value.isValid())
        return false;
    bool ok = false;
    const int v = value.toString().trimmed().toInt(&ok);
    if (!ok || v <= 0)
        return false;
    id = v;
    return true;
}

void LocalizeForm(QWidget* form)
{
    if (!form)
        return;
    int id = 0;
    if (textIdOf(tagOf(form), id))
        form->setWindowTitle(GetResString(id));
    localizeToolTip(form);
    const QList<QWidget*> children = form->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (textIdOf(tagOf(w), id))
            localizeCaption(w, GetResString(id));
        localizeToolTip(w);
        if (auto* bar = qobject_cast<QTabBar*>(w))
            localizeTabs(bar);
        localizeHeaders(w);
    }
    for (QAction* a : form->findChildren<QAction*>())
        localizeAction(a);
}
