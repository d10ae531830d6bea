#pragma once

#include "app/AppState.h"
#include "skin/SkinCallback.h"
#include "tests/common/TestEnv.h"

#include <QImage>
#include <QList>
#include <QObject>

// Program folders as a start makes them, and helpers to put descriptors and
// pictures into the current skin folder and into the unpacked default skin.
class SkinTest : public TestHome
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString skinFolder() const { return gl().glSkinFolder; }
    QString defaultFolder() const { return gl().glDataFolder + "/system/SKIN"; }
    void writeCurrentSkin(const QByteArray& xml);
    void writeDefaultSkin(const QByteArray& xml);
    // A descriptor with the synoptic nodes given.
    static QByteArray descriptor(const QByteArray& synopticBody, const QByteArray& version = "3.0");
    static void writePicture(const QString& file, QSize size, QRgb colour);
};

// A skin target that records what its callback receives.
class Recorder : public QObject, public ISkinTarget
{
    Q_OBJECT
public:
    explicit Recorder(int args = 5) : m_args(args) {}
    int skinArgCount() const override { return m_args; }
    bool SetProp(const SkinProp& p) override
    {
        calls.append(p);
        return false;
    }
    // "name|type|value|parent|grandparent[|great][|id][|image]"
    QStringList lines() const;
    QList<SkinProp> calls;

private:
    int m_args;
};
