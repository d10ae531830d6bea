// The class Resource of a language pack. Every pack is this file compiled
// with its own generated text table and the definitions
//   CUSTOVAR_LANGPACK_CLASS     class name, e.g. "Custovar_0100ENG"
//   CUSTOVAR_LANGPACK_LANGUAGE  the language's name, e.g. "English"
//   CUSTOVAR_LANGPACK_MAJOR/MINOR/REVISION  the pack's version
// The library depends on nothing but the C++ runtime.

#include "app/LangPackApi.h"
#include "langpack/TextTable.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <thread>

// C linkage keeps the two entry points' names unmangled, so a host can look them up by plain name
// after loading the library. Default visibility exports them even when the rest is built hidden.
#define LANGPACK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Returns the full length in bytes without the terminator, even when the copy was cut, so a result
// of size or more means truncation. "English" into a buffer of 5 leaves "Engl" and returns 7. A
// null buffer or a size of 0 only asks for the length.
int copyOut(const std::string& s, char* buffer, int size)
{
    if (buffer && size > 0) {
        // One byte is held back for the terminator. The size check above keeps size - 1 from going
        // negative and turning into a huge size_t.
        const size_t n = std::min(s.size(), size_t(size - 1));
        std::memcpy(buffer, s.data(), n);
        buffer[n] = '\0';
    }
    return int(s.size());
}

// The binary search needs the table sorted by id. The end comes from kTextCount because an empty
// table still holds one placeholder entry.
const char* findText(int id)
{
    const langpack::TextEntry* first = langpack::kTexts;
    const langpack::TextEntry* last = langpack::kTexts + langpack::kTextCount;
    const langpack::TextEntry* e =
        std::lower_bound(first, last, id, [](const langpack::TextEntry& t, int v) { return t.id < v; });
    // lower_bound stops at the first id not below the one asked for: with ids 3 and 7, asking for
    // 5 lands on 7, hence the equality test.
    return e != last && e->id == id ? e->text : nullptr;
}

class PackResource final : public langpack::Resource
{
public:
    bool MakeLang() const override { return m_makeLang; }
    void setMakeLang(bool on) override { m_makeLang = on; }

    int GetString(int id, char* buffer, int size) const override
    {
        const char* text = findText(id);
        if (!text)
            return copyOut(langpack::NoString, buffer, size);
        if (!m_makeLang)
            return copyOut(text, buffer, size);
        // Only a text that was found gets its id in front, as in "198-" before text 198; the
        // NoString answer above stays bare.
        return copyOut(std::to_string(id) + "-" + text, buffer, size);
    }

    int Version(char* buffer, int size) const override
    {
        return copyOut(std::to_string(MajVersion()) + "." + std::to_string(MinVersion()) + "." +
                           std::to_string(RevVersion()),
                       buffer, size);
    }
    int MajVersion() const override { return CUSTOVAR_LANGPACK_MAJOR; }
    int MinVersion() const override { return CUSTOVAR_LANGPACK_MINOR; }
    int RevVersion() const override { return CUSTOVAR_LANGPACK_REVISION; }
    int Language(char* buffer, int size) const override { return copyOut(CUSTOVAR_LANGPACK_LANGUAGE, buffer, size); }
    // The object was allocated by this library and is freed here too; the caller's pointer is dead
    // afterwards.
    void Release() override { delete this; }

private:
    bool m_makeLang = false;
};

} // namespace

LANGPACK_EXPORT int DllRegisterServer(const langpack::Registrar* registrar)
{
#ifdef CUSTOVAR_LANGPACK_HANG_ON_REGISTER
    // A broken pack for the tests: registration never comes back in time.
    (void)registrar;
    // 600 waits of 200 ms make about two minutes.
    for (int i = 0; i < 600; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return 1;
#else
    if (!registrar || !registrar->setValue)
        return 1;
    Dl_info info{};
    // The library learns its own file path from the address of a function inside it; dladdr
    // returns 0 on failure.
    if (!dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) || !info.dli_fname)
        return 2;
    const std::string key =
        std::string(langpack::RegistryRoot) + CUSTOVAR_LANGPACK_CLASS + langpack::ProgIdSuffix;
    // The key's characters belong to a local string, so the callback has to copy what it keeps.
    registrar->setValue(registrar->context, key.c_str(), langpack::RegistryValue, info.dli_fname);
    return 0;
#endif
}

LANGPACK_EXPORT langpack::Resource* CustovarCreateResource(int apiVersion)
{
    if (apiVersion != langpack::ApiVersion)
        return nullptr;
    return new PackResource;
}
