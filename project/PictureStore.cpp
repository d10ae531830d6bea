#include "project/PictureStore.h"

#include <QFile>
#include <QSaveFile>
#include <vector>

namespace {

constexpr PictureSlot kSlots[] = {PictureSlot::Plain, PictureSlot::B, PictureSlot::C, PictureSlot::D};

// Reads len bytes at start of an open file; false when it does not hold them.
bool readRun(QFile& file, qint64 start, qint64 len, QByteArray& out)
{
    out.clear();
    if (!file.isOpen() || start < 0 || len <= 0 || start > file.size() || len > file.size() - start)
        return false;
    if (!file.seek(start))
        return false;
    out = file.read(len);
    return out.size() == len;
}

} // namespace

namespace PictureStore {

bool WriteSideFile(const QString& sideFile, Controlli& registry)
{
    if (sideFile.isEmpty())
        return false;
    QFile old(sideFile);
    old.open(QIODevice::ReadOnly); // a missing file holds nothing

    // A side file that holds nothing yet (a sheet's first picture) is
    // written in place: a failed write loses nothing, the records keep their
    // bytes until it succeeds. One that holds bytes is replaced whole, so
    // that a failed write leaves the bytes the records point at.
    const bool inPlace = !old.isOpen() || old.size() == 0;
    QSaveFile replaced(sideFile);
    QFile direct(sideFile);
    QFileDevice& out = inPlace ? static_cast<QFileDevice&>(direct) : replaced;
    if (!(inPlace ? direct.open(QIODevice::WriteOnly | QIODevice::Truncate)
                  : replaced.open(QIODevice::WriteOnly)))
        return false;

    struct Placed
    {
        PictureData* slot;
        qint64 start;
        qint64 length;
    };
    std::vector<Placed> placed;
    qint64 offset = 0;
    for (Controllo* rec : registry) {
        for (PictureSlot s : kSlots) {
            PictureData& d = rec->slot(s);
            QByteArray bytes;
            if (!d.Data.isEmpty())
                bytes = d.Data;
            else if (d.LenFile > 0 && !readRun(old, d.StartB, d.LenFile, bytes))
                bytes.clear();
            if (bytes.isEmpty()) {
                if (d.LenFile > 0 || !d.Data.isEmpty())
                    placed.push_back({&d, 0, 0});
                continue;
            }
            if (out.write(bytes) != bytes.size()) {
                if (!inPlace)
                    replaced.cancelWriting();
                return false;
            }
            placed.push_back({&d, offset, bytes.size()});
            offset += bytes.size();
        }
    }
    old.close();
    if (inPlace) {
        direct.close();
        if (direct.error() != QFileDevice::NoError)
            return false;
    } else if (!replaced.commit()) {
        return false;
    }
    for (const Placed& p : placed) {
        p.slot->StartB = p.start;
        p.slot->LenFile = p.length;
        p.slot->Data.clear();
        if (p.length == 0)
            p.slot->TipoRes = 0;
    }
    return true;
}

bool ImportBinData(const QString& sourceFile, const QString& sideFile, Controllo& record, Controlli& registry,
                   PictureSlot slot)
{
    if (sourceFile.isEmpty())
        return false;
    QFile in(sourceFile);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;

    PictureData& d = record.slot(slot);
    const PictureData before = d;
    d.Data = bytes;
    d.LenFile = bytes.size();
    d.TipoRes = 1;
    if (!WriteSideFile(sideFile, registry)) {
        d = before;
        return false;
    }
    return true;
}

bool ExportBinData(const QString& sideFile, const Controllo& record, QByteArray& out, PictureSlot slot)
{
    out.clear();
    const PictureData& d = record.slot(slot);
    if (!d.Data.isEmpty()) {
        out = d.Data;
        return true;
    }
    if (d.LenFile <= 0 || sideFile.isEmpty())
        return false;
    QFile file(sideFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return readRun(file, d.StartB, d.LenFile, out);
}

} // namespace PictureStore
