#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace langpack {
class Resource;
}

// Language packs: shared libraries named after their class (prefix
// "Custovar_0100" and a language code of two or three letters) in the
// program folder, file name <class>.so. A pack is registered by running its
// DllRegisterServer on a worker thread, waited for at most ten seconds; the
// registration records the library under the programmatic identifier
// <class>.resource in the registry stand-in, and creation loads it from
// there. Only libraries named with the prefix and lying in the program folder
// are ever loaded.
namespace LanguagePacks {

QString prefix();       // "Custovar_0100"
QString englishClass(); // "Custovar_0100ENG"
QString librarySuffix(); // ".so"
constexpr int RegistrationTimeoutMs = 10000;

// The prefix followed by two or three letters, letter case ignored.
bool isValidClassName(const QString& className);
// The pack's library in the program folder (found without regard to letter
// case), empty when there is none or the name is not a pack name.
QString libraryPath(const QString& className);
// True when the library is a pack library the program may load: a file in the
// program folder named <valid class name>.so.
bool isLoadable(const QString& libraryPath, QString* className = nullptr);

// Loads the library and runs its registration entry point on a worker thread.
// Gives up after timeoutMs; a registration that finishes later is ignored.
bool RegisterComDll(const QString& libraryPath, QString& error, int timeoutMs = RegistrationTimeoutMs);

} // namespace LanguagePacks

// One created object of a pack's class Resource; the library stays loaded
// for the life of the program.
class LanguagePack
{
public:
    // Creates the object registered under className + ".resource".
    static std::shared_ptr<LanguagePack> create(const QString& className, QString& error);
    ~LanguagePack();
    LanguagePack(const LanguagePack&) = delete;
    LanguagePack& operator=(const LanguagePack&) = delete;

    QString className() const { return m_className; }
    bool isEnglish() const;

    bool MakeLang() const;
    void setMakeLang(bool on);
    // The text of id, or "NOSTRING" when the pack lacks it.
    QString GetString(int id) const;
    QString Version() const;
    int MajVersion() const;
    int MinVersion() const;
    int RevVersion() const;
    QString Language() const;

private:
    LanguagePack(QString className, langpack::Resource* resource);
    QString m_className;
    langpack::Resource* m_resource;
};

// Chooses the pack at start: the class named by RESCLASS of section GENERALE
// of the program INI file (English when missing or not a pack name), else the
// English pack. Sets glLanguageClass and installs the pack behind
// GetResString. False with the reason when no pack can be created.
bool LoadLanguagePack(QString& reason);

// Registers (when the library is there) and creates one pack, setting its
// MakeLang to the /TEXTID switch.
std::shared_ptr<LanguagePack> createLanguagePack(const QString& className, QString& error);

// Lists the packs of the program folder whose file name starts with prefix:
// both lists first hold one empty element 0; each pack that answers is
// appended to both at the same index. True when at least one was appended.
bool EnumLanguagePacks(const QString& prefix, QStringList& classNames, QStringList& languageNames);

// The text of id in the pack in use; when it lacks the text, the English
// pack's; "NOSTRING" when neither has it (used by GetResString).
QString languagePackText(int id);
