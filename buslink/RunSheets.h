#pragma once

#include "kinds/ElementKinds.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <initializer_list>

class QObject;

// One element of a sheet as the run-mode procedures see it: the control
// array it belongs to, its index in that array (0 is the array's hidden
// template) and the objects whose members are reached by name. Members are
// looked up on the container first (what the sheet keeps of every element:
// Name, Index, Visible ...), then on the element itself (the widget or the
// drawn element). Either may be null.
struct RunElement
{
    QString name; // the control array's name, as the sheet spells it ("AttLuciW")
    int index = 0;
    QObject* container = nullptr;
    QObject* object = nullptr;
};

// The sheets of the project, as the page layer lays them out: slots 1 to
// sheetSlots(), a slot without a loaded sheet, and per sheet its caption and
// its controls. The run-mode procedures walk the project only through this.
class RunSheets
{
public:
    virtual ~RunSheets() = default;

    // The highest sheet slot (glMaxSheets unless told otherwise).
    virtual int sheetSlots() const;
    // The slots that hold a sheet, ascending.
    QVector<int> loadedSlots() const;
    virtual bool hasSheet(int slot) const = 0;
    virtual QString sheetCaption(int slot) const = 0;
    // The sheet's controls in the order of its control collection.
    virtual QVector<RunElement> controls(int slot) const = 0;
    // The elements of one control array (name compared without regard to
    // letter case) in the array's order. By default taken from controls()
    // and ordered by index.
    virtual QVector<RunElement> arrayElements(int slot, const QString& arrayName) const;
};

// The kind of an element from its control array's name, letter case ignored:
// its first-release identity (None for a kind added later or none at all).
RunKind runKindOf(const QString& arrayName);
// Whether the array holds device widgets (of any kind the program knows).
bool isDeviceArray(const QString& arrayName);

// Members of an element by name (container first, then the element).
// Every access may fail (a kind without that member): reads then give the
// fallback, writes and calls report false, and the caller goes on.
namespace RunMember {

bool get(const RunElement& e, const QString& name, QVariant& out);
QString text(const RunElement& e, const char* name, const QString& fallback = {});
int number(const RunElement& e, const char* name, int fallback = 0);
bool flag(const RunElement& e, const char* name, bool fallback = false);
bool set(const RunElement& e, const char* name, const QVariant& value);

// One argument of a call by name. An int or bool argument is passed to a
// parameter of that type or a reference to it, and comes back written when
// the method takes it by reference.
class Arg
{
public:
    Arg(int& v) : m_kind(Int), m_ptr(&v) {}
    Arg(bool& v) : m_kind(Bool), m_ptr(&v) {}
    Arg(QString& v) : m_kind(Text), m_ptr(&v) {}
    enum Kind
    {
        Int,
        Bool,
        Text
    };
    Kind kind() const { return m_kind; }
    void* pointer() const { return m_ptr; }

private:
    Kind m_kind;
    void* m_ptr;
};

// Calls the element's method of that name whose parameters fit the
// arguments in number and type. False when there is none (nothing called).
// The method's Boolean result, if it has one, goes to result.
bool call(QObject* object, const char* method, std::initializer_list<Arg> args,
          bool* result = nullptr);
bool call(const RunElement& e, const char* method, std::initializer_list<Arg> args,
          bool* result = nullptr);

} // namespace RunMember
