/*
 * Gives each test a freshly loaded editor model, helpers that choose in it by code, and a button
 * kept as a property table.
 */
#include "tests/frameeditor/EditorTestEnv.h"

#include "app/Texts.h"

void EditorTest::SetUp()
{
    TestHome::SetUp();
    startProgramCore();
    loadEnglishPack();
    reload();
}

void EditorTest::reload(bool building)
{
    // The old model is destroyed here, so references to its lists end; pv is left as it was.
    m = std::make_unique<FrameEditorModel>([](int id) { return GetResString(id); });
    m->Form_Load(building);
}

void EditorTest::open(FrameEditorModel::Tab tab, int type)
{
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(m->selectTab(tab));
    ASSERT_TRUE(m->setTipoPuls(type));
}

void EditorTest::pick(ComboBox& list, qint32 code)
{
    ASSERT_GE(m->SelectComboByItemData(list, code), 0) << "no entry with code " << code;
}

void EditorTest::dest(qint32 kind, qint32 par, qint32 level, qint32 iface)
{
    // dest(2, 12) picks kind 2, then entry 12, and leaves level and interface alone.
    if (kind >= 0)
        pick(m->cmbDest, kind);
    if (par >= 0)
        pick(m->cmbDestPar, par);
    if (level >= 0)
        pick(m->cmbLev, level);
    if (iface >= 0)
        pick(m->cmbInterf, iface);
}

FakeButton::FakeButton()
{
    // Only names entered here can be read or written, and their case counts.
    for (const char* n : {"OPENCMDdwn", "OPENCMDUp"})
        values[QString::fromLatin1(n)] = QString();
    for (const char* n : {"ISPULLDWN", "ISPULLUP", "DelayActionDWN", "DelayActionUP", "Param1",
                          "Param2", "SliderPos"})
        values[QString::fromLatin1(n)] = 0;
    for (const char* n : {"EnableRegDWN", "EnableRegUP", "IsCiclicoDWN", "IsCiclicoUP",
                          "CMD_Doppio", "IsDimmer100", "SeguiDimmer", "VediSlider"})
        values[QString::fromLatin1(n)] = false;
}

bool FakeButton::read(const QString& name, QVariant& out) const
{
    if (!values.contains(name))
        return false;
    out = values.value(name);
    return true;
}

bool FakeButton::write(const QString& name, const QVariant& value)
{
    if (!values.contains(name))
        return false;
    values[name] = value;
    // Writing an unchanged value is logged too; a refused name is not.
    written << name;
    return true;
}
