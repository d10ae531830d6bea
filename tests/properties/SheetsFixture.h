#pragma once

#include "app/AppState.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/PropertyList.h"
#include "tests/page/PageTestEnv.h"

#include <QColor>
#include <QImage>

using Choices = QList<QPair<QString, int>>;

// A choice row's entries: text and value.
inline Choices choicesOf(const PropertyItem* row)
{
    Choices out;
    for (const PropertyValueList::Entry& e : row->ValueList().entries())
        out << qMakePair(e.text, e.value.toInt());
    return out;
}

// The keys of a grid's rows in order, categories left out.
inline QStringList rowKeys(const PropertyList& grid)
{
    QStringList out;
    for (const PropertyItem* r : grid.ItemList())
        if (!r->IsCategory())
            out << r->Key();
    return out;
}

// The text of the entry a row's value matches; empty when there is none.
inline QString shownChoiceOf(const PropertyItem* r)
{
    const auto* entry = r ? r->ValueList().MatchingEntry(r->Value()) : nullptr;
    return entry ? entry->text : QString();
}

// A sheet of the project with the English texts and the shared value lists.
class SheetsTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        LoadresStringsGen();
        sheet = newSheet(1, QStringLiteral("Sheet1"));
    }

    SheetControl* add(const QString& array, int index = 1)
    {
        SheetControl* c = sheet->Load(array, index);
        if (c)
            c->setVisible(true);
        return c;
    }
    // Selects elements in this order, marked as the sheet marks them.
    void select(std::initializer_list<SheetControl*> elements)
    {
        sheet->glCTRLSelect.clear();
        for (SheetControl* e : elements) {
            e->setTag(QStringLiteral("ALIGN"));
            sheet->glCTRLSelect.append(e);
        }
    }
    QVariant get(const QObject* o, const char* name) const
    {
        QVariant v;
        if (const auto* c = qobject_cast<const SheetControl*>(o))
            c->getMember(QString::fromLatin1(name), v);
        return v;
    }
    // A small picture file in the test's folder.
    QString pictureFile(const QString& name, int w = 8, int h = 8) const
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString file = path(name);
        img.save(file, "PNG");
        return file;
    }

    frmWork* sheet = nullptr;
};

// The same with a property grid the sheets are built into, and what its rows
// show.
class SheetGridTest : public SheetsTest
{
protected:
    // Every row's key but the categories', in grid order.
    QStringList keys() const { return rowKeys(grid); }
    PropertyItem* row(const char* key) const { return grid.FindItem(QLatin1String(key)); }
    QVariant value(const char* key) const
    {
        const PropertyItem* r = row(key);
        return r ? r->Value() : QVariant();
    }
    // The text of the choice a row shows.
    QString shownChoice(const char* key) const { return shownChoiceOf(row(key)); }

    PropertyList grid;
};
