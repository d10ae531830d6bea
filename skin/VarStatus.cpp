/*
 * Holds a state variable's value as a plain value or a guarded object reference, and builds
 * range-checked store keys.
 */
#include "skin/VarStatus.h"

QVariant Var_Status::value() const
{
    if (m_isObject)
        return QVariant::fromValue(static_cast<QObject*>(m_object.data()));
    return m_value;
}

void Var_Status::setValue(const QVariant& v)
{
    m_value = v;
    m_object = nullptr;
    m_isObject = false;
}

void Var_Status::setValueObject(QObject* o)
{
    m_value = QVariant();
    m_object = o;
    m_isObject = true;
}

bool varStatusKey(int valueId, int state, int& key)
{
    // Worked out in 64 bits: 214748 with state 3647 just fits, 3648 does not.
    const qint64 k = qint64(valueId) * 10000 + state;
    if (k > 2147483647LL || k < -2147483648LL)
        return false;
    key = int(k);
    return true;
}
