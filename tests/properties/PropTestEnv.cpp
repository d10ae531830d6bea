#include "tests/properties/PropTestEnv.h"

#include "app/AppState.h"
#include "app/ValueLists.h"
#include "kinds/ElementKinds.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"

void PropTest::SetUp()
{
    PageTest::SetUp();
    LoadresStringsGen();
    for (const ElementKind& k : elementKinds())
        if (k.isWidget())
            setElementCreator(k.name(), [](const ElementTemplate&) { return new FakeDevice; });
    sheet = newSheet(1, QStringLiteral("Sheet 1"));
    window = std::make_unique<frmProp>();
}

void PropTest::TearDown()
{
    window.reset();
    PageTest::TearDown();
}

SheetControl* PropTest::place(frmWork* s, const char* array, int index)
{
    SheetControl* c = s->Load(QLatin1String(array), index);
    if (c)
        c->setVisible(true);
    return c;
}

FakeDevice* PropTest::device(SheetControl* c) const
{
    return c ? qobject_cast<FakeDevice*>(c->widget()) : nullptr;
}

QStringList keysOf(const PropertyList& grid)
{
    QStringList keys;
    for (const PropertyItem* r : grid.ItemList())
        keys << r->Key();
    return keys;
}
