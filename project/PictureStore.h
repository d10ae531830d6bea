#pragma once

#include "project/Controlli.h"

#include <QByteArray>
#include <QString>

// The picture store of a sheet: the picture bytes of the records of its
// element registry live in one side file (the sheet's temporary file), one
// run of bytes per filled slot, in registry order. A record keeps where its
// bytes start and how long they are.
namespace PictureStore {

// Rewrites the side file from the registry: every filled slot, in registry
// order, its bytes taken from Data when it holds any (new bytes) or else
// from the present side file. The new file replaces the old one only when it
// is complete; then StartB is updated and Data released. A slot whose bytes
// the old side file no longer holds becomes empty. False when the file
// cannot be written (the registry and the old file are then unchanged).
bool WriteSideFile(const QString& sideFile, Controlli& registry);

// Stores the whole content of sourceFile as the slot's picture (kind 1) of
// record and rewrites the side file. An empty path or an unreadable file
// changes nothing and gives false.
bool ImportBinData(const QString& sourceFile, const QString& sideFile, Controllo& record, Controlli& registry,
                   PictureSlot slot = PictureSlot::Plain);

// The stored bytes of the slot of record; false (out emptied) when the slot
// is empty or the side file does not hold them.
bool ExportBinData(const QString& sideFile, const Controllo& record, QByteArray& out,
                   PictureSlot slot = PictureSlot::Plain);

} // namespace PictureStore
