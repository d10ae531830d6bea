/*
 * Builds fake sources, binds them to consoles through the tables, and drives skin buttons with
 * mouse events. The fakes belong to the fixture and record the commands they receive, which a test
 * then collects. Sources must be added before binding, since binding walks the fakes present at
 * that moment.
 */
#include "tests/consoles/sound/SoundConsoleEnv.h"

#include "consoles/sound/frmSorgenti.h"
#include "platform/SMButton.h"
#include "skin/SkinWindow.h"

#include <QCoreApplication>
#include <QTest>

void SoundConsoleTest::SetUp()
{
    ConsoleTest::SetUp();
    tables = std::make_unique<SoundConsoleTables>();
}

void SoundConsoleTest::TearDown()
{
    tables->unloadAll();
    // Posted deletions wait for an event loop, so they are carried out here while the tables and
    // fakes still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tables.reset();
    fakes.clear();
    ConsoleTest::TearDown();
}

FakeSource* SoundConsoleTest::source(int canale, const QString& label, int kind,
                                     const QString& host)
{
    auto s = std::make_unique<FakeSource>();
    s->Canale = canale;
    s->Etichetta = label;
    s->TipoSorgente = kind;
    s->ServerIp = host;
    fakes.push_back(std::move(s));
    // The pointer survives later additions: growing the vector moves the owners, not the objects.
    return fakes.back().get();
}

void SoundConsoleTest::setActive(int canale)
{
    for (const auto& s : fakes)
        s->NumSourceActive = canale;
}

QStringList SoundConsoleTest::takeCalls()
{
    QStringList out;
    for (const auto& s : fakes) {
        // Calls are grouped by source, so their order across sources is lost.
        for (const QString& c : s->calls)
            out << s->Etichetta + QStringLiteral(": ") + c;
        s->calls.clear();
    }
    return out;
}

frmSorgenti* SoundConsoleTest::bindAll()
{
    for (const auto& s : fakes)
        frmSorgenti::BindSourcesConsole(host_, *tables, s.get());
    return tables->glSourceConsoles.at(1);
}

SMButton* SoundConsoleTest::button(QWidget* window, int objectId)
{
    return qobject_cast<SMButton*>(FindSkinControl(window, objectId, 0));
}

void SoundConsoleTest::clickAsMouse(QWidget* window, int objectId)
{
    SMButton* b = button(window, objectId);
    // A failure here leaves only this helper; the calling test continues.
    ASSERT_TRUE(b) << objectId;
    QTest::mouseClick(b, Qt::LeftButton);
}

void SoundConsoleTest::doubleClickAsMouse(QWidget* window, int objectId)
{
    SMButton* b = button(window, objectId);
    ASSERT_TRUE(b) << objectId;
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseDClick(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
}
