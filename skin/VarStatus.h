#pragma once

#include "platform/KeyedCollection.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

// One skin state variable: the value one grid cell property takes when the
// cell shows a given state.
class Var_Status
{
public:
    int Key() const { return m_key; } // value identifier x 10000 + state number
    void setKey(int v) { m_key = v; }
    int ID() const { return m_id; } // the state number
    void setID(int v) { m_id = v; }
    // A copy of a plain value, or (setValueObject) an object reference; the
    // read returns whichever was stored last.
    QVariant value() const;
    void setValue(const QVariant& v);
    void setValueObject(QObject* o);
    int PropertyType() const { return m_type; } // type code 1..8
    void setPropertyType(int v) { m_type = v; }
    int PropertyIndex() const { return m_index; } // the grid cell property number
    void setPropertyIndex(int v) { m_index = v; }

private:
    int m_key = 0;
    int m_id = 0;
    QVariant m_value;
    QPointer<QObject> m_object;
    bool m_isObject = false;
    int m_type = 0;
    int m_index = 0;
};

// The variables of one state, keyed by the decimal text of the cell property
// number.
using Vars_Status = KeyedCollection<Var_Status>;

// A console window's store lcVar_Status: keyed by the decimal text of value
// identifier x 10000 + state number.
using VarStatusStore = KeyedCollection<Vars_Status>;

// The level-1 key of a value identifier and a state; false when it does not
// fit 32 bits.
bool varStatusKey(int valueId, int state, int& key);
