// Every kind the element factory makes names each part the layers look up
// in its descriptor, and each part names only what exists: the members of
// the kind's element, the tools of the factory layout, the nodes of the
// default skin, the texts of the English pack.
#include "tests/shell/KindGuard.h"
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/Texts.h"
#include "buslink/RunSheets.h"
#include "clipboard/ClassBlocks.h"
#include "kinds/ElementKinds.h"
#include "kinds/KindParts.h"
#include "navigator/PlantTree.h"
#include "page/ElementFactory.h"
#include "page/SheetControl.h"
#include "page/frmWork.h"
#include "platform/BandModel.h"
#include "platform/MemberTable.h"
#include "project/ProjectProperties.h"
#include "properties/DeviceSheets.h"
#include "properties/PictureSlots.h"
#include "properties/PropButtons.h"
#include "properties/PropertySheets.h"
#include "properties/frmProp.h"
#include "shell/CommandTable.h"
#include "shell/InsertTools.h"
#include "skin/ApplySkin.h"
#include "widgets/common/DeviceWidget.h"

#include <QFile>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

class KindDescriptorTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(installShippedDefaults());
        main = load();
        sheet = addSheet(*main);
        ASSERT_TRUE(sheet);
        QFile skin(skinDescriptorPath());
        ASSERT_TRUE(skin.open(QIODevice::ReadOnly)) << skin.fileName().toStdString();
        const QByteArray xml = skin.readAll();
        ASSERT_TRUE(defaultSkin.load_buffer(xml.constData(), std::size_t(xml.size())));
    }
    void TearDown() override
    {
        setShippedDefaultSkin({});
        ShellTest::TearDown();
    }
    frmWork* sheet = nullptr;
    pugi::xml_document defaultSkin;
};

} // namespace

TEST_F(KindDescriptorTest, EveryKindTheFactoryMakesNamesEachPartAndEachPartNamesWhatExists)
{
    frmProp window;
    ConnectSheetEditors(window);
    QStringList problems;
    for (const QString& array : elementCreatorArrays())
        if (!kindByArray(array))
            problems << array + QStringLiteral(
                                    ": the element factory makes a kind without a descriptor");
    for (const ElementKind* kind : programKinds()) {
        const ElementKind& k = *kind;
        // Lines are data the work area paints; every other kind is made.
        if (k.family != ElementFamily::Line && !elementCreator(k.name())) {
            problems << QLatin1String(k.array) +
                            QStringLiteral(": the element factory cannot make it");
            continue;
        }
        SheetControl* c = sheet->Load(k.name(), 1);
        if (!c) {
            problems << QLatin1String(k.array) + QStringLiteral(": cannot be placed");
            continue;
        }
        problems += KindCheck(k, *c, *main->ab, defaultSkin).problems();
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A door chime whose store keeps what the project does not.
class BrokenChime : public DeviceWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Chime MEMBER m_chime)

public:
    BrokenChime() : DeviceWidget(QStringLiteral("ServerIp"), OnlineEvent, nullptr) {}
    void InitProperties() override {}
    void ReadProperties(const PropertyBag& bag) override
    {
        m_chime = bag.readBool(QStringLiteral("Chime"), false);
    }
    void WriteProperties(PropertyBag& bag) const override
    {
        bag.writeBool(QStringLiteral("Chime"), m_chime, false);
    }

private:
    bool m_chime = false;
};

const QList<SheetRow>& brokenChimeRows()
{
    static const QList<SheetRow> rows{Rows::text("MELODY", 530, RowCat::Appearance, 30)};
    return rows;
}

} // namespace

TEST_F(KindDescriptorTest, EachPartAKindLacksHasItsOwnMessage)
{
    // Its tool bears another command's name; it states no resize rule, no
    // state request and no project-check row; its project keeps no "Chime";
    // its sheet has a row of a member it lacks.
    static const ElementKind chime{.array = "BrokenChimeW",
                                   .className = "BrokenChime",
                                   .family = ElementFamily::Widget,
                                   .toolCode = 60,
                                   .limit = LimitKind::Count,
                                   .listWord = "BrokenChime",
                                   .listTextId = 1612,
                                   .kindTextId = 1612,
                                   .templateWidth = 600,
                                   .templateHeight = 600,
                                   .insertTool = "btLayer",
                                   .ownMaximum = 4};
    static const KindSheetEntry sheetEntry{RunKind::None, nullptr, brokenChimeRows};
    addTestOnlyKind(chime);
    setElementCreator(chime.name(), [](const ElementTemplate&) { return new BrokenChime; });
    RegisterKindSheet(chime, &sheetEntry);
    SheetControl* c = sheet->Load(chime.name(), 1);
    ASSERT_TRUE(c);
    const QStringList problems = KindCheck(chime, *c, *main->ab, defaultSkin).problems();
    RegisterKindSheet(chime, nullptr);
    removeTestOnlyKinds();
    const char* const messages[] = {
        "BrokenChimeW: its store writes \"Chime\", which the project does not keep",
        "BrokenChimeW: insert tool \"btLayer\" has no insert command (it runs \"btLayer\")",
        "BrokenChimeW: no resize rule",
        "BrokenChimeW: no state request form",
        "BrokenChimeW: no project-check row",
        "BrokenChimeW: sheet row MELODY names \"MELODY\", which the element lacks",
    };
    for (const char* m : messages)
        EXPECT_EQ(problems.count(QLatin1String(m)), 1) << m << "\n"
                                                       << problems.join('\n').toStdString();
}

#include "KindDescriptorTest.moc"
