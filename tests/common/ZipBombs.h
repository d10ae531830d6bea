#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

// Archives that inflate to far more than they hold, made at run time: an
// entry of zeros is written as the deflated stream it makes, about a
// thousand to one. The stream is put together from blocks: after a flush,
// every further megabyte of zeros deflates to the same bytes.
namespace ZipBombs {

struct Deflated
{
    QByteArray stream; // raw deflate, no zlib header
    quint32 crc = 0;
    qint64 size = 0;
};

namespace detail {

inline QByteArray deflateZeros(z_stream& s, qint64 n, int flush)
{
    const QByteArray in(int(n), '\0');
    QByteArray out;
    char buf[65536];
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    s.avail_in = uInt(in.size());
    do {
        s.next_out = reinterpret_cast<Bytef*>(buf);
        s.avail_out = sizeof buf;
        deflate(&s, flush);
        out.append(buf, int(sizeof buf - s.avail_out));
    } while (s.avail_out == 0 || s.avail_in != 0);
    return out;
}

} // namespace detail

// The deflated stream of size zero bytes (a whole number of megabytes, at
// least three), made once per size.
inline const Deflated& zeros(qint64 size)
{
    static QHash<qint64, Deflated> made;
    if (const auto it = made.constFind(size); it != made.constEnd())
        return *it;
    constexpr qint64 kChunk = qint64(1) << 20;
    z_stream s{};
    deflateInit2(&s, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    Deflated d;
    d.size = size;
    d.stream = detail::deflateZeros(s, kChunk, Z_SYNC_FLUSH);
    const QByteArray middle = detail::deflateZeros(s, kChunk, Z_SYNC_FLUSH);
    const QByteArray last = detail::deflateZeros(s, kChunk, Z_FINISH);
    deflateEnd(&s);
    for (qint64 i = 0; i < size / kChunk - 2; ++i)
        d.stream += middle;
    d.stream += last;
    const QByteArray block(int(kChunk), '\0');
    const uLong blockCrc =
        crc32(0L, reinterpret_cast<const Bytef*>(block.constData()), uInt(kChunk));
    uLong crc = 0;
    for (qint64 i = 0; i < size / kChunk; ++i)
        crc = crc32_combine(crc, blockCrc, kChunk);
    d.crc = quint32(crc);
    return *made.insert(size, d);
}

// Opens a new archive: without data descriptors, as the program writes its
// own, so that an encrypted entry's header carries the CRC check byte.
inline bool create(QuaZip& zip)
{
    zip.setDataDescriptorWritingEnabled(false);
    return zip.open(QuaZip::mdCreate);
}

// Adds an entry of size zeros to an archive open for writing (not
// encrypted: the unzip layer reads plain entries of any archive).
inline bool addZeros(QuaZip& zip, const QString& name, qint64 size)
{
    const Deflated& d = zeros(size);
    QuaZipFile out(&zip);
    QuaZipNewInfo info(name);
    info.uncompressedSize = ulong(d.size);
    if (!out.open(QIODevice::WriteOnly, info, nullptr, d.crc, Z_DEFLATED, 9, true))
        return false;
    const bool written = out.write(d.stream) == d.stream.size();
    out.close();
    return written && out.getZipError() == ZIP_OK;
}

// Adds an ordinary entry, encrypted when a password is given.
inline bool addEntry(QuaZip& zip, const QString& name, const QByteArray& data,
                     const QByteArray& password = {})
{
    QuaZipFile out(&zip);
    const char* pwd = password.isEmpty() ? nullptr : password.constData();
    const quint32 crc =
        quint32(crc32(0L, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(name), pwd, crc))
        return false;
    const bool written = out.write(data) == data.size();
    out.close();
    return written && out.getZipError() == ZIP_OK;
}

} // namespace ZipBombs
