#pragma once

// The boundary between the program and its language packs. A pack is a
// shared library named after its class (prefix "Custovar_0100" and a language
// code, e.g. Custovar_0100ENG.so) lying in the program folder. It exports two
// C entry points and nothing else:
//
//   int DllRegisterServer(const langpack::Registrar* registrar)
//       Records the pack under its programmatic identifier (class name +
//       ".resource") through the registrar; 0 on success.
//   langpack::Resource* CustovarCreateResource(int apiVersion)
//       A new object of the class Resource, or null when apiVersion is not
//       the one the pack was built for. The caller owns it and calls Release().
//
// Only plain types cross the boundary: texts travel as UTF-8 and are copied
// into buffers the program owns, so neither side needs the other's runtime
// objects. This header must stay free of Qt and of anything but the C++
// standard library.

namespace langpack {

inline constexpr int ApiVersion = 1;

// The registry key path of a programmatic identifier is RegistryRoot + ProgID;
// the value RegistryValue holds the full path of the library.
inline constexpr const char* RegistryRoot = "HKEY_CLASSES_ROOT\\";
inline constexpr const char* RegistryValue = "InprocServer32";
inline constexpr const char* ProgIdSuffix = ".resource";
inline constexpr const char* RegisterEntry = "DllRegisterServer";
inline constexpr const char* CreateEntry = "CustovarCreateResource";

// Text of an id the pack does not hold.
inline constexpr const char* NoString = "NOSTRING";

// Given to DllRegisterServer: setValue writes one registry value (UTF-8).
struct Registrar
{
    void* context;
    void (*setValue)(void* context, const char* keyPath, const char* name, const char* value);
};

// The class Resource of a pack. The text members copy UTF-8 into buffer
// (always NUL-terminated when size > 0, cut when too small) and return the
// full length in bytes without the NUL, so a caller can retry with a larger
// buffer.
class Resource
{
public:
    // MakeLang: with it on, every text comes back with its id and "-" in front.
    virtual bool MakeLang() const = 0;
    virtual void setMakeLang(bool on) = 0;
    // The text of id; NoString (never prefixed) when the pack lacks it.
    virtual int GetString(int id, char* buffer, int size) const = 0;
    // "major.minor.revision"
    virtual int Version(char* buffer, int size) const = 0;
    virtual int MajVersion() const = 0;
    virtual int MinVersion() const = 0;
    virtual int RevVersion() const = 0;
    // The language's own name, e.g. "English".
    virtual int Language(char* buffer, int size) const = 0;
    // Destroys the object inside the library that made it.
    virtual void Release() = 0;

protected:
    ~Resource() = default;
};

} // namespace langpack

extern "C" {
using DllRegisterServerFn = int (*)(const langpack::Registrar*);
using CustovarCreateResourceFn = langpack::Resource* (*)(int apiVersion);
}
