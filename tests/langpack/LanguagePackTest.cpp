/*
 * Tests the path from the language setting to a text on screen, using real shared libraries copied
 * into a program folder. LoadLanguagePack takes the class named in the ini file or else English,
 * registers the library if needed and creates the pack through the registry entry; GetResString
 * then asks that pack and falls back to English. Other tests call the single steps directly:
 * validation of names and files, registration with a time limit, enumeration and the pack's own
 * interface. Results are read from gl(), the registry and the reason text given on failure.
 */
#include "app/AppState.h"
#include "app/LangPackApi.h"
#include "app/LanguagePack.h"
#include "app/Texts.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/SharedObject.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <elf.h>
#include <link.h>

namespace {
// The file name without its suffix is the class name, which is also used for the setting and the
// registry key. TST carries only some of the texts, and HNG is a pack whose registration does not
// return in time.
const QString Eng = QStringLiteral("Custovar_0100ENG.so");
const QString Tst = QStringLiteral("Custovar_0100TST.so");
const QString Hng = QStringLiteral("Custovar_0100HNG.so");
} // namespace

// Fixture that starts the program core only; each test fills the program folder itself, as the set
// of libraries there is what most of them vary.
class LanguagePackTest : public TestHome
{
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        startProgramCore();
    }
    // Stores the wanted class where LoadLanguagePack looks for it, so it has to be called before
    // loading. The setting stays in the ini file until it is overwritten.
    void choose(const QString& resClass)
    {
        IniFile(gl().glIniFile).writeString("GENERALE", "RESCLASS", resClass);
    }
    // Registry key whose InprocServer32 value holds the path of the library registered for the
    // class.
    QString progIdKey(const QString& cls) const { return "HKEY_CLASSES_ROOT\\" + cls + ".resource"; }
};

TEST_F(LanguagePackTest, TextsComeFromThePackThenEnglishThenNostring)
{
    programFolderWith({Eng, Tst});
    choose("Custovar_0100TST");
    QString reason;
    ASSERT_TRUE(LoadLanguagePack(reason)) << reason.toStdString();
    EXPECT_EQ(gl().glLanguageClass, "Custovar_0100TST");
    // English was never registered in this data folder: the fallback
    // registers it on first need.
    EXPECT_FALSE(Registry::hasValue(progIdKey("Custovar_0100ENG"), "InprocServer32"));
    // The rows cover the order of lookup: the chosen pack, then English, then the fixed NOSTRING.
    // Zero and negative ids are ordinary misses and need no check by the caller.
    struct Case { int id; QString text; } cases[] = {
        {102, "Achtung (TST)"},            // the chosen pack has it
        {640, "Nein"},
        {641, "Yes"},                      // only English has it
        {1295, "none "},                   // English, trailing blank kept
        {9001, "Zeile eins\nZeile zwei"},  // a line break in the table
        {99999, "NOSTRING"},               // no pack has it
        {0, "NOSTRING"},
        {-5, "NOSTRING"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetResString(c.id), c.text) << c.id;
    // The lookups of 641 and 1295 needed English, and that is what registered it; before the loop
    // the value was absent.
    EXPECT_TRUE(Registry::hasValue(progIdKey("Custovar_0100ENG"), "InprocServer32"));
    // Placeholders are the caller's to replace.
    EXPECT_EQ(GetResString(2000), "Fassung %1");
    EXPECT_EQ(GetResString(2000).replace("%1", "1.0.0"), "Fassung 1.0.0");
}

TEST_F(LanguagePackTest, TextIdSwitchPutsTheIdInFront)
{
    programFolderWith({Eng, Tst});
    choose("Custovar_0100TST");
    // Set before loading, since the loaded pack is expected to carry the switch as its MakeLang
    // flag.
    gl().glTextId = true;
    QString reason;
    ASSERT_TRUE(LoadLanguagePack(reason));
    EXPECT_EQ(GetResString(102), "102-Achtung (TST)");
    EXPECT_EQ(GetResString(641), "641-Yes"); // the English fallback too
    // The placeholder for a missing text gets no id in front, so comparing with NOSTRING works
    // with the switch on or off.
    EXPECT_EQ(GetResString(99999), "NOSTRING");
    EXPECT_TRUE(gl().glLanguagePack->MakeLang());
}

TEST_F(LanguagePackTest, TheChosenPackOrElseEnglish)
{
    programFolderWith({Eng, Tst});
    // The row without a setting must stay first: it writes nothing, and once a later row has
    // stored a RESCLASS the ini file keeps one. The rows with path parts check that the setting
    // cannot lead out of the program folder; they end in English like an unknown class.
    struct Case { const char* resClass; const char* loaded; } cases[] = {
        {nullptr, "Custovar_0100ENG"},            // no RESCLASS: English
        {"Custovar_0100TST", "Custovar_0100TST"},
        {"custovar_0100tst", "Custovar_0100TST"}, // letter case of the setting ignored
        {"Custovar_0100ITA", "Custovar_0100ENG"}, // no such library
        {"Custovar_0100../../x", "Custovar_0100ENG"},
        {"/usr/lib/evil", "Custovar_0100ENG"},
        {"", "Custovar_0100ENG"},
    };
    for (const Case& c : cases) {
        if (c.resClass)
            choose(c.resClass);
        QString reason;
        ASSERT_TRUE(LoadLanguagePack(reason)) << c.resClass;
        EXPECT_EQ(gl().glLanguageClass, c.loaded) << (c.resClass ? c.resClass : "(none)");
    }
    // The last row, an empty setting, has left English loaded, and that is the pack asked here.
    EXPECT_EQ(gl().glLanguagePack->Language(), "English");
    EXPECT_EQ(gl().glLanguagePack->Version(), "1.0.0");
    EXPECT_EQ(gl().glLanguagePack->MajVersion(), 1);
}

TEST_F(LanguagePackTest, WithoutAnyPackLoadingFailsWithAReason)
{
    QDir().mkpath(path("program"));
    choose("Custovar_0100TST");
    QString reason;
    EXPECT_FALSE(LoadLanguagePack(reason));
    // The reason names both classes that were tried, the chosen one and the fallback.
    EXPECT_TRUE(reason.contains("Custovar_0100ENG")) << reason.toStdString();
    EXPECT_TRUE(reason.contains("Custovar_0100TST")) << reason.toStdString();
    EXPECT_FALSE(gl().glLanguagePack);
    // Texts can be asked for without any pack loaded; the answer is then the same as for an
    // unknown id.
    EXPECT_EQ(GetResString(102), "NOSTRING");
}

TEST_F(LanguagePackTest, AHangingRegistrationIsAbandonedAfterTenSeconds)
{
    programFolderWith({Eng, Hng});
    choose("Custovar_0100HNG");
    QElapsedTimer t;
    t.start();
    QString reason;
    ASSERT_TRUE(LoadLanguagePack(reason)) << reason.toStdString();
    const qint64 ms = t.elapsed();
    EXPECT_EQ(gl().glLanguageClass, "Custovar_0100ENG");
    // The lower bound shows that the hanging pack was really waited for, and the upper one that
    // the wait ended. The 5000 ms on top leave time for registering and loading English.
    EXPECT_GE(ms, LanguagePacks::RegistrationTimeoutMs - 500);
    EXPECT_LT(ms, LanguagePacks::RegistrationTimeoutMs + 5000);
    // An abandoned registration leaves no entry behind, so the class does not look registered at
    // the next start.
    EXPECT_FALSE(Registry::hasValue(progIdKey("Custovar_0100HNG"), "InprocServer32"));

    // A shorter bound is honoured the same way.
    t.restart();
    QString error;
    // The last argument replaces the default time limit, here with 300 ms.
    EXPECT_FALSE(LanguagePacks::RegisterComDll(path("program/") + Hng, error, 300));
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_TRUE(error.contains("did not finish")) << error.toStdString();
}

TEST_F(LanguagePackTest, OnlyPackLibrariesOfTheProgramFolderAreLoaded)
{
    const QString program = programFolderWith({Eng});
    QDir().mkpath(path("elsewhere"));
    // An exact copy of a working pack, so the refusals below rest on where the file lies or what
    // it is called, not on its content.
    QFile::copy(program + "/" + Eng, path("elsewhere/") + Eng);
    QString error;

    // A registry entry that points outside the program folder.
    Registry::setValue(progIdKey("Custovar_0100ENG"), "InprocServer32", path("elsewhere/") + Eng);
    EXPECT_FALSE(LanguagePack::create("Custovar_0100ENG", error));
    // A link in the program folder to a library elsewhere.
    QFile::remove(program + "/" + Eng);
    ASSERT_TRUE(QFile::link(path("elsewhere/") + Eng, program + "/" + Eng));
    // The link has a valid pack name and lies in the program folder, but its target does not. The
    // check therefore has to look at the resolved path.
    EXPECT_FALSE(LanguagePacks::isLoadable(program + "/" + Eng));
    EXPECT_FALSE(LanguagePacks::RegisterComDll(program + "/" + Eng, error));
    // A library in the program folder under a name that is not a pack name.
    QFile::copy(path("elsewhere/") + Eng, program + "/libother.so");
    EXPECT_FALSE(LanguagePacks::isLoadable(program + "/libother.so"));
    // The registry path now lies inside the program folder, yet creation still fails: the name of
    // the file is checked as well as its place.
    Registry::setValue(progIdKey("Custovar_0100ENG"), "InprocServer32", program + "/libother.so");
    EXPECT_FALSE(LanguagePack::create("Custovar_0100ENG", error));

    // A valid name is the fixed prefix and two or three letters, in either case. One letter, four
    // letters, a digit, another number in the prefix or a path in front are refused.
    struct Name { const char* name; bool valid; } names[] = {
        {"Custovar_0100ENG", true}, {"Custovar_0100HR", true}, {"custovar_0100eng", true},
        {"Custovar_0100E", false},  {"Custovar_0100ENGL", false}, {"Custovar_0100EN1", false},
        {"Custovar_0200ENG", false}, {"../Custovar_0100ENG", false}, {"", false},
    };
    for (const Name& n : names)
        EXPECT_EQ(LanguagePacks::isValidClassName(n.name), n.valid) << n.name;
}

TEST_F(LanguagePackTest, EnumerationListsThePacksThatAnswer)
{
    // Old content in both lists must be gone after the call, even when no pack is found.
    QStringList classes{"stale"}, languages{"stale"};
    QDir().mkpath(path("program"));
    EXPECT_FALSE(EnumLanguagePacks("Custovar_0100", classes, languages));
    // The first entry of both lists is blank even without any pack, so callers must not take a
    // list that is not empty as a sign of success; the return value tells.
    EXPECT_EQ(classes, QStringList{QString()});
    EXPECT_EQ(languages, QStringList{QString()});

    const QString program = programFolderWith({Tst, Eng});
    writeFile("program/Custovar_0100ENG.txt", "not a library");
    writeFile("program/Custovar_0100X.so", "not a pack name");
    // This name is valid, so the file passes the name check and drops out only because it cannot
    // be loaded. The X file above fails by its name already.
    writeFile("program/Custovar_0100BAD.so", "not a library either");
    EXPECT_TRUE(EnumLanguagePacks("Custovar_0100", classes, languages));
    // The packs come out sorted by class, and the two lists run in parallel: entry 2 is the TST
    // class in one and its language in the other.
    EXPECT_EQ(classes, (QStringList{"", "Custovar_0100ENG", "Custovar_0100TST"}));
    EXPECT_EQ(languages, (QStringList{"", "English", "Test"}));
    // Registered on the way, so a second enumeration creates them directly.
    EXPECT_TRUE(Registry::hasValue(progIdKey("Custovar_0100TST"), "InprocServer32"));
    EXPECT_TRUE(EnumLanguagePacks("Custovar_0100", classes, languages));
    // One blank entry and two packs; a repeated call fills the lists anew and does not append to
    // them.
    EXPECT_EQ(classes.size(), 3);
}

TEST_F(LanguagePackTest, ThePackAnswersThroughItsInterface)
{
    programFolderWith({Eng});
    QString error;
    // Creates the pack directly, without LoadLanguagePack, so the answers below come from this
    // library alone with no fallback behind it.
    auto pack = createLanguagePack("Custovar_0100ENG", error);
    ASSERT_TRUE(pack) << error.toStdString();
    EXPECT_EQ(pack->GetString(102), "Attention");
    EXPECT_EQ(pack->GetString(4242), langpack::NoString);
    pack->setMakeLang(true);
    EXPECT_EQ(pack->GetString(451), "451-Cannot find the file.");
    EXPECT_EQ(pack->GetString(4242), langpack::NoString);
}

TEST_F(LanguagePackTest, ALongTextComesBackWhole)
{
    programFolderWith({Eng, Tst});
    choose("Custovar_0100TST");
    QString reason;
    ASSERT_TRUE(LoadLanguagePack(reason));
    // Ten digits repeated 70 times make 700 characters, so a text cut off at a shorter buffer
    // length on its way out of the library would show.
    EXPECT_EQ(GetResString(9002), QString("0123456789").repeated(70));
}

TEST_F(LanguagePackTest, ADamagedOrForeignLibraryIsNeverLoaded)
{
    const QString program = programFolderWith({Eng, Tst});
    QString why;
    // The untouched library must pass first; only then do the refusals below prove anything about
    // the changes made to it.
    ASSERT_TRUE(SharedObject::isCompleteForThisMachine(program + "/" + Eng, &why))
        << why.toStdString();
    QFile tst(program + "/" + Tst);
    ASSERT_TRUE(tst.open(QIODevice::ReadWrite));
    const QByteArray whole = tst.readAll();
    // Replaces the whole file. The resize to 0 removes the tail of a longer earlier version, and
    // the flush is needed because the file stays open here while the loader reads it through a
    // handle of its own.
    auto rewrite = [&](const QByteArray& bytes) {
        ASSERT_TRUE(tst.resize(0));
        ASSERT_TRUE(tst.seek(0));
        ASSERT_EQ(tst.write(bytes), bytes.size());
        tst.flush();
    };
    // Where the last loadable segment of the library ends in the file.
    qint64 loadEnd = 0;
    {
        ElfW(Ehdr) h;
        // Copied out with memcpy because a byte array gives no guarantee of the alignment these
        // structures need.
        std::memcpy(&h, whole.constData(), sizeof h);
        for (int i = 0; i < h.e_phnum; ++i) {
            ElfW(Phdr) p;
            std::memcpy(&p, whole.constData() + h.e_phoff + i * sizeof p, sizeof p);
            // A segment at offset 8192 with 1280 bytes in the file ends at 9472. The largest such
            // end is the least size the file may have, since the loader maps nothing behind it.
            if (p.p_type == PT_LOAD)
                loadEnd = std::max<qint64>(loadEnd, qint64(p.p_offset + p.p_filesz));
        }
    }
    // Guards the cases below: half of loadEnd then lies beyond 2048 and stays well apart from the
    // cut at 100 bytes.
    ASSERT_GT(loadEnd, 4096);
    QByteArray otherMachine = whole;
    // XOR with a value other than zero always changes the byte, so this differs from the current
    // processor whatever it is: 62 (x86-64) becomes 107.
    otherMachine[18] = char(otherMachine[18] ^ 0x55); // e_machine
    QByteArray otherClass = whole;
    // ELF marks 32-bit files with 1 and 64-bit files with 2, so this swaps one for the other on
    // either kind of system.
    otherClass[4] = char(otherClass[4] == 2 ? 1 : 2); // EI_CLASS
    // The first case is the tightest: a single byte of the last loadable segment is missing. The
    // others remove more, or keep the length and change what the header claims.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"cut short", whole.left(loadEnd - 1)},
                 {"cut in its code", whole.left(loadEnd / 2)},
                 {"cut in its headers", whole.left(100)},
                 {"another processor", otherMachine},
                 {"another class", otherClass},
                 {"not a library", QByteArray(4096, 'x')}};
    choose("Custovar_0100TST");
    for (const auto& c : cases) {
        rewrite(c.bytes);
        EXPECT_FALSE(SharedObject::isCompleteForThisMachine(tst.fileName(), &why)) << c.name;
        // The start goes on in English.
        QString reason;
        // A refused library is treated like a missing one, so loading still succeeds and the
        // setting for TST stays in place for the next case.
        ASSERT_TRUE(LoadLanguagePack(reason)) << c.name << ": " << reason.toStdString();
        EXPECT_EQ(gl().glLanguageClass, "Custovar_0100ENG") << c.name;
    }

}

TEST_F(LanguagePackTest, WhenEnglishIsCutShortTooLoadingFailsWithAReason)
{
    const QString program = programFolderWith({Eng});
    QFile eng(program + "/" + Eng);
    ASSERT_TRUE(eng.open(QIODevice::ReadWrite));
    // The first 4096 bytes keep the ELF header readable, so the reason can say that the file is
    // cut short and not that it is no library.
    ASSERT_TRUE(eng.resize(4096));
    eng.close();
    QString reason;
    EXPECT_FALSE(LoadLanguagePack(reason));
    EXPECT_TRUE(reason.contains("cut short")) << reason.toStdString();
    // A failed load leaves no pack behind for GetResString to use.
    EXPECT_FALSE(gl().glLanguagePack);
}
