/*
 * Checks the way from the encrypted product configuration to a filled APPConfig, and from there to
 * the program's folders. The tests encrypt the plain XML of the source tree with QVCRYPT, write it
 * below the test's own root and load it with loadProductConfig, whose error code is turned into
 * the message to show. The folder test goes through startProgramCore and the shared AppState, and
 * then resets that state before it provokes a failure.
 */
#include "app/APPConfig.h"
#include "app/AppState.h"
#include "app/Folders.h"
#include "app/ProductConfig.h"
#include "platform/QVCRYPT.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class ConfigTest : public TestHome
{
protected:
    // Gives an empty array when the source file cannot be opened, so a missing file shows up as a
    // failed load in the tests.
    QByteArray plainConfig() const
    {
        QFile f(sourceDir() + "/data/config/Infosw.xml");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ConfigTest, ErrorsGiveTheFixedMessages)
{
    const QVCRYPT module;
    APPConfig cfg;
    const QByteArray good = module.encrypt(plainConfig());
    QByteArray tampered = good;
    // XOR with a non-zero value is sure to change the byte, so the content differs from the good
    // one in exactly one place.
    tampered[40] = char(tampered[40] ^ 0x55);
    struct Case { const char* name; QByteArray content; bool exists; bool withModule; const char* message; } cases[] = {
        {"missing", {}, false, true, "Configuration file not found. Application quit."},
        {"empty", {}, true, true, "Configuration file corrupted. Application quit."},
        {"tampered", tampered, true, true, "Configuration file corrupted. Application quit."},
        {"plain", plainConfig(), true, true, "Configuration file corrupted. Application quit."},
        {"not a config", module.encrypt("<OTHER/>"), true, true, "Configuration file corrupted. Application quit."},
        {"no module", good, true, false, "System module QVCRYPT not found. Application quit."},
    };
    for (const auto& c : cases) {
        // Each case has a folder of its own, so the "missing" case cannot find a file written by
        // another one.
        const QString p = path(QString("cfg/%1/Infosw.xml").arg(c.name));
        if (c.exists)
            writeFile(QString("cfg/%1/Infosw.xml").arg(c.name), c.content);
        const ConfigError e = loadProductConfig(p, c.withModule ? &module : nullptr, cfg);
        EXPECT_EQ(configErrorMessage(e), c.message) << c.name;
    }
}

TEST_F(ConfigTest, GoodConfigurationFillsTheObject)
{
    const QVCRYPT module;
    const QString p = writeFile("Infosw.xml", module.encrypt(plainConfig()));
    APPConfig cfg;
    ASSERT_EQ(loadProductConfig(p, &module, cfg), ConfigError::None);
    EXPECT_EQ(cfg.AppName, "Custovar10");
    EXPECT_EQ(cfg.version(), "1.0.0");
    EXPECT_EQ(cfg.versionedName(), "Custovar10_0100");
    EXPECT_EQ(cfg.Target, "HOME");
    // Both outputs start with a marker text, so a call that writes nothing can be told from one
    // that clears them.
    QString url = "keep", name = "keep";
    cfg.GetURL(1, url, name);
    EXPECT_EQ(name, "Home page");
    cfg.GetURL(31, url, name);
    EXPECT_EQ(name, "Home page"); // outside the table: outputs unchanged
    EXPECT_EQ(cfg.GetFunctionName(1), "Lighting console");
    EXPECT_EQ(cfg.GetFunctionName(-1), "");
    cfg.SetFunctionPath(1, "/usr/bin/x");
    EXPECT_EQ(cfg.GetFunctionPath(1), "/usr/bin/x");
    EXPECT_EQ(cfg.GetFunctionPath(40), "");
}

TEST_F(ConfigTest, TheBuiltConfigurationBesideTheExecutableReads)
{
    const QVCRYPT module;
    APPConfig cfg;
    EXPECT_EQ(loadProductConfig(binDir() + "/Infosw.xml", &module, cfg), ConfigError::None);
}

TEST_F(ConfigTest, FoldersAreCreatedAndAnUnwritableRootIsReported)
{
    startProgramCore();
    const AppState& st = gl();
    EXPECT_EQ(st.glDataFolder, root() + "/commondata/Custovar/Custovar10_0100");
    EXPECT_EQ(st.glDocsFolder, root() + "/documents/Custovar/Custovar10_0100");
    EXPECT_TRUE(QFileInfo(st.glDocsFolder + "/LOGS").isDir());
    EXPECT_TRUE(QFileInfo(st.glDataFolder + "/system").isDir());

    // A file where the documents folder should be: no folder can be made there.
    AppState::reset();
    QDir(root() + "/documents").removeRecursively();
    // With a plain file under the name "documents", creating any folder below it fails whatever
    // the user's rights are, which a read-only folder would not ensure.
    writeFile("documents", "not a folder");
    APPConfig cfg;
    QFile f(sourceDir() + "/data/config/Infosw.xml");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The plain XML goes straight into the object, without the encrypted file, so the only step
    // left to fail is the making of the folders.
    ASSERT_TRUE(cfg.loadXml(f.readAll()));
    QString err;
    EXPECT_FALSE(createProgramFolders(cfg, gl(), err));
    EXPECT_TRUE(err.startsWith("Cannot create the folder")) << err.toStdString();
}
