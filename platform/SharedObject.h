#pragma once

#include <QString>

// Checks a shared library before it is loaded: loading maps its segments
// straight from the file, so a library cut short makes the program fault
// inside the loader (SIGBUS) instead of giving an error.
namespace SharedObject {

// True when the file is an ELF shared object for the machine the program
// runs on (class, byte order, machine and type of the header) whose program
// headers and every loadable segment lie inside the file. Otherwise false,
// with why saying what is wrong.
bool isCompleteForThisMachine(const QString& path, QString* why = nullptr);

} // namespace SharedObject
