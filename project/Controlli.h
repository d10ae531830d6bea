#pragma once

#include "platform/KeyedCollection.h"

#include <QByteArray>
#include <QString>
#include <array>

// The four picture slots of an element record: the plain one and those
// named "_B", "_C" and "_D".
enum class PictureSlot { Plain = 0, B = 1, C = 2, D = 3 };

// One picture slot of a record. The bytes live in the sheet's side file
// (StartB, LenFile); Data holds bytes that have not been written there yet.
struct PictureData
{
    QByteArray Data;
    qint64 LenFile = 0; // byte length, 0: the slot is empty
    qint64 StartB = 0;  // start offset in the side file
    int TipoRes = 0;    // kind of the stored resource, 1 for a picture file
};

// The record of one element of a sheet in the sheet's element registry.
class Controllo
{
public:
    QString Nome;   // the element's control-array name
    int Indice = 0; // its index in that array

    PictureData& slot(PictureSlot s) { return m_slots[size_t(s)]; }
    const PictureData& slot(PictureSlot s) const { return m_slots[size_t(s)]; }

private:
    std::array<PictureData, 4> m_slots{};
};

// A sheet's element registry: the records in stacking order (position 1 is
// the element in front), keyed by the element's array name followed by its
// index ("AttLuciW3"), letter case ignored. Add with First true puts a
// record at the front, with false at the end; Move re-positions one with
// every field kept.
class Controlli : public KeyedCollection<Controllo>
{
public:
    // The key of an element: its name followed by its index in decimal.
    static QString keyOf(const QString& name, int index) { return name + QString::number(index); }
};
