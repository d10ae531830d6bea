/*
 * Records what the sheets ask of the windows above them, and builds and clears the state that each
 * page test runs in. SetUp starts the program core before it sizes the sheet slots and installs
 * the host, and TearDown deletes the sheets while that host is still installed. A sheet from
 * newSheet takes its slot and becomes the one ActiveForm returns.
 */
#include "tests/page/PageTestEnv.h"

#include "app/AppState.h"
#include "kinds/ElementKinds.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"

void FakePageHost::ab_ToolClick(const QString& band, const QString& tool)
{
    toolClicks << band + QLatin1Char('/') + tool;
    IPageHost::ab_ToolClick(band, tool);
}

bool FakePageHost::isToolPressed(const QString& band, const QString& tool) const
{
    return pressed.value(band + QLatin1Char('/') + tool);
}

void FakePageHost::setToolPressed(const QString& band, const QString& tool, bool p)
{
    pressed[band + QLatin1Char('/') + tool] = p;
}

int FakePageHost::cmbItemAdd(const QString& entry)
{
    cmbItem << entry;
    return int(cmbItem.size()) - 1;
}

void FakePageHost::cmbItemTextSetListIndex(int position)
{
    cmbItemTextIndex = position;
    // Copied at the moment of the call, because the flag is on only while the combo is being set
    // and is off again afterwards.
    comboSyncOnTextSelect = gl().glComboSync;
}

void FakePageHost::SetCmbItemCaption(SheetControl* element)
{
    captions << element->Name() + QString::number(element->Index());
}

bool FakePageHost::DropDraggedElements(const QString& path, double X, double Y, QString&)
{
    drops << QStringLiteral("%1@%2,%3").arg(path).arg(X).arg(Y);
    return true;
}

void PageTest::SetUp()
{
    TestHome::SetUp();
    startProgramCore();
    loadEnglishPack();
    // One entry more than the maximum, since sheets are numbered from 1.
    gl().glSheets.resize(gl().glMaxSheets + 1);
    setPageHost(&host);
    useTestWidgets();
}

void PageTest::TearDown()
{
    for (int slot = 1; slot < gl().glSheets.size(); ++slot)
        delete gl().glSheets[slot].data();
    setPageHost(nullptr);
    resetElementCreators();
    TestHome::TearDown();
}

void PageTest::useTestWidgetFor(const QString& array)
{
    setElementCreator(array, [](const ElementTemplate& t) {
        auto* w = new TestWidget;
        applyTemplateMembers(w, t);
        return w;
    });
}

void PageTest::useTestWidgets()
{
    // Lines are no widgets, and a kind that already has a creator keeps it.
    for (const ElementKind& k : elementKinds())
        if (k.family != ElementFamily::Line && !elementCreator(k.name()))
            useTestWidgetFor(k.name());
}

frmWork* PageTest::newSheet(int slot, const QString& caption)
{
    auto* sheet = new frmWork;
    sheet->setCaption(caption);
    SetSheet(slot, sheet);
    host.active = sheet;
    return sheet;
}
