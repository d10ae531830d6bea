/*
 * Reads the ELF header and the program headers of a library file and compares them with the
 * running program and with the file's size, without loading anything. Each check guards the next:
 * the identity bytes are tested before the other header fields are used, and the bounds of the
 * program header table before the loop reads it. The first failed check ends the test through
 * fail(), which hands the reason to the caller.
 */
#include "platform/SharedObject.h"

#include <QFile>
#include <QtEndian>
#include <cstring>
#include <elf.h>
#include <link.h>

namespace SharedObject {

namespace {

// The ELF flavour this program itself is built as (link.h's ElfW).
using Ehdr = ElfW(Ehdr);
using Phdr = ElfW(Phdr);

// Taken from the pointer size of the build, so a 32-bit program on a 64-bit system expects 32-bit
// libraries.
constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kData =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? ELFDATA2LSB : ELFDATA2MSB;

int thisMachine()
{
#if defined(__x86_64__)
    return EM_X86_64;
#elif defined(__i386__)
    return EM_386;
#elif defined(__aarch64__)
    return EM_AARCH64;
#elif defined(__arm__)
    return EM_ARM;
#elif defined(__riscv)
    return EM_RISCV;
#elif defined(__powerpc64__)
    return EM_PPC64;
#elif defined(__s390x__)
    return EM_S390;
#else
    return -1; // unknown here: the machine is not checked
#endif
}

// Returns false so that a check can give its reason and leave in one statement.
bool fail(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

bool isCompleteForThisMachine(const QString& path, QString* why)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(why, QStringLiteral("%1 cannot be read").arg(path));
    const quint64 size = quint64(f.size());
    Ehdr h{};
    if (f.read(reinterpret_cast<char*>(&h), sizeof h) != qint64(sizeof h))
        return fail(why, QStringLiteral("%1 is too short for a shared library").arg(path));
    if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0)
        return fail(why, QStringLiteral("%1 is not a shared library").arg(path));
    // Tested before the fields below: another class lays the header out differently, and another
    // byte order would swap each multi-byte value.
    if (h.e_ident[EI_CLASS] != kClass || h.e_ident[EI_DATA] != kData)
        return fail(why, QStringLiteral("%1 is built for another kind of machine").arg(path));
    const int machine = thisMachine();
    if (machine >= 0 && h.e_machine != machine)
        return fail(why, QStringLiteral("%1 is built for another processor").arg(path));
    if (h.e_type != ET_DYN)
        return fail(why, QStringLiteral("%1 is not a shared library").arg(path));
    // The subtraction cannot wrap because e_phoff > size was ruled out just before. In a file of
    // 1000 bytes with e_phoff 64, 16 headers of 56 bytes need 896 of the 936 bytes left and pass;
    // 17 need 952 and fail.
    if (h.e_phentsize != sizeof(Phdr) || h.e_phnum == 0 || h.e_phoff > size ||
        quint64(h.e_phnum) * sizeof(Phdr) > size - h.e_phoff)
        return fail(why,
                    QStringLiteral("%1 is damaged: its program headers are missing").arg(path));
    if (!f.seek(qint64(h.e_phoff)))
        return fail(why, QStringLiteral("%1 cannot be read").arg(path));
    for (int i = 0; i < h.e_phnum; ++i) {
        Phdr p{};
        if (f.read(reinterpret_cast<char*>(&p), sizeof p) != qint64(sizeof p))
            return fail(why, QStringLiteral("%1 cannot be read").arg(path));
        if (p.p_type != PT_LOAD)
            continue;
        // p_filesz counts, not p_memsz: the part of a segment beyond its file bytes is zero-filled
        // memory and needs nothing from the file.
        if (p.p_offset > size || p.p_filesz > size - p.p_offset)
            return fail(why, QStringLiteral("%1 is cut short").arg(path));
    }
    return true;
}

} // namespace SharedObject
