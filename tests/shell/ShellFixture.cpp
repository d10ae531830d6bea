#include "tests/shell/ShellFixture.h"

#include "page/ElementFactory.h"
#include "page/ElementKinds.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

void ShellTest::SetUp()
{
    TestHome::SetUp();
    startProgramCore();
    loadEnglishPack();
}

void ShellTest::TearDown()
{
    main.reset();
    resetElementCreators();
    TestHome::TearDown();
}

void ShellTest::offerEveryKind()
{
    for (const ElementKind& k : elementKinds())
        if (k.isWidget() && !elementCreator(k.name()))
            setElementCreator(k.name(), [](const ElementTemplate&) { return new QWidget; });
}

std::unique_ptr<MDIForm1> ShellTest::load()
{
    auto w = std::make_unique<MDIForm1>();
    w->MDIForm_Load();
    return w;
}

frmWork* ShellTest::addSheet(MDIForm1& w)
{
    // A new project comes with its first sheet.
    w.runTool("BandPrj", "btNew");
    return qobject_cast<frmWork*>(w.ActiveForm());
}

BandTool* ShellTest::tool(const char* bandName, const char* name) const
{
    return main->bandTool(QLatin1String(bandName), QLatin1String(name));
}

Band* ShellTest::band(const char* name) const
{
    return main->ab->Bands().item(QLatin1String(name));
}
