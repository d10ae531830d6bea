/*
 * Prepares the state the console tests share: the built skin, a LAN medium, an online link and a
 * project path. The base fixture is set up first and torn down last, so the widgets kept by
 * place() are destroyed while it still stands.
 */
#include "tests/consoles/ConsoleTestEnv.h"

#include "app/AppState.h"
#include "buslink/WebServer.h"
#include "skin/SkinWindow.h"
#include "tests/skin/SkinDemo.h"

#include <QAbstractButton>

void ConsoleTest::SetUp()
{
    WidgetTest::SetUp();
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    link()->setTipoMedia(ClassZBL::MediumLan);
    raiseOnline(true);
    setProject(QStringLiteral("Villa"));
}

void ConsoleTest::TearDown()
{
    m_widgets.clear();
    WidgetTest::TearDown();
}

void ConsoleTest::registerGateway(const QString& ip, const QString& pwd, const QString& label)
{
    // Taken by reference, so a list created here on first use is stored in the global state
    // itself.
    auto& servers = gl().glWebServers;
    if (!servers)
        servers = std::make_shared<WebServers>();
    WebServer& g = servers->Add();
    g.IP = ip;
    g.PwdOpen = pwd;
    g.Etichetta = label;
}

void ConsoleTest::setProject(const QString& name)
{
    gl().glProjectFile = path(QStringLiteral("projects/") + name + QStringLiteral(".cvp"));
}

bool ConsoleTest::clickButton(QWidget* window, int objectId)
{
    auto* b = qobject_cast<QAbstractButton*>(FindSkinControl(window, objectId, 0));
    if (!b)
        return false;
    b->click();
    return true;
}
