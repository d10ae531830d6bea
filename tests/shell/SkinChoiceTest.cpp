// The skin chosen in the options window of the real main window: the skins
// of the skin folder are offered, the change is asked first and re-skins what
// the sheets show; a skin that cannot be read is named and the default one
// takes its place. With CUSTOVAR_SCREENSHOT_DIR set the sheet is kept there
// before and after the change.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/Settings.h"
#include "page/ElementFactory.h"
#include "page/ElementKinds.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/IniFile.h"
#include "platform/MemberTable.h"
#include "platform/MsgBoxEx.h"
#include "platform/PropertyBag.h"
#include "platform/ZipArchive.h"
#include "shell/frmOpzioni.h"
#include "skin/ApplySkin.h"
#include "skin/SkinArchive.h"
#include "widgets/common/DeviceWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

constexpr quint32 kBlueSheet = 0x00FF8080;
constexpr quint32 kBlueLabel = 0x00800000;
constexpr quint32 kBlueButton = 0x00FFC0C0;

class SkinChoiceTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        setShippedDefaultSkin(binDir() + "/data/DEFAULT.zip");
        installDefaultSkinHooks();
        QString detail;
        ASSERT_TRUE(InstallDefaults(detail)) << detail.toStdString();
        makeBlueSkin();
        QFile broken(gl().glDataFolder + "/skin/Broken.zip");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("PK\3\4 cut short");
        broken.close();
        main = load();
        main->setWindowState(Qt::WindowNoState);
        main->resize(900, 600);
        main->show();
        sheet = addSheet(*main);
        ASSERT_TRUE(sheet);
    }
    void TearDown() override
    {
        setShippedDefaultSkin({});
        ShellTest::TearDown();
    }
    static QString currentSkinName()
    {
        QString name;
        ReadSkinInfo(gl().glSkinFolder + "/skin.xml", name);
        return name;
    }
    // The default skin with other colours for the sheet, labels and the
    // command button's halves, under the name "Blue".
    void makeBlueSkin()
    {
        const QString folder = gl().glDataFolder + "/system/SKIN";
        ZipArchive::Writer w(gl().glDataFolder + "/skin/Blue.zip");
        for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files)) {
            QFile f(fi.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QByteArray data = f.readAll();
            if (fi.fileName().compare("skin.xml", Qt::CaseInsensitive) == 0) {
                data.replace("<NAME>DEFAULT</NAME>", "<NAME>Blue</NAME>");
                data.replace("<BACKCOLOR TYPE=\"4\">16184046</BACKCOLOR>",
                             "<BACKCOLOR TYPE=\"4\">" + QByteArray::number(kBlueSheet) +
                                 "</BACKCOLOR>");
                data.replace("<ForeColor TYPE=\"4\">6179124</ForeColor>",
                             "<ForeColor TYPE=\"4\">" + QByteArray::number(kBlueLabel) +
                                 "</ForeColor>");
                data.replace("<BackColor TYPE=\"4\">15920617</BackColor>",
                             "<BackColor TYPE=\"4\">" + QByteArray::number(kBlueButton) +
                                 "</BackColor>");
            }
            ASSERT_TRUE(w.add(fi.fileName(), data, skinArchivePassword()));
        }
        ASSERT_TRUE(w.commit().ok);
    }
    // Chooses a skin in the options window and confirms the window.
    void choose(const QString& skin, QStringList* offered = nullptr)
    {
        QTimer::singleShot(0, [skin, offered] {
            auto* w = qobject_cast<frmOpzioni*>(QApplication::activeModalWidget());
            ASSERT_TRUE(w);
            if (offered)
                for (int i = 0; i < w->cmbSkin->count(); ++i)
                    *offered << w->cmbSkin->itemText(i);
            w->cmbSkin->setCurrentIndex(w->cmbSkin->findText(skin));
            w->cmdOK->click();
        });
        main->runTool("mnuOpzioni");
    }
    SheetControl* drawn(const char* array, int index, const char* node)
    {
        SheetControl* c = sheet->Load(QLatin1String(array), index);
        EXPECT_TRUE(c);
        c->setVisible(true);
        // As drawing it does.
        ApplySkin(QLatin1String(node), sheet, nullptr,
                  c->widget() ? static_cast<QObject*>(c->widget()) : c);
        return c;
    }
    static quint32 colour(QObject* o, const char* member)
    {
        QVariant v;
        MemberTable::getMember(o, QLatin1String(member), v);
        return v.toUInt();
    }
    void keep(const char* name)
    {
        const QByteArray dir = qgetenv("CUSTOVAR_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            sheet->grab().save(QString::fromLocal8Bit(dir) + "/" + name);
    }
    frmWork* sheet = nullptr;
};

} // namespace

TEST_F(SkinChoiceTest, TheChosenSkinReskinsTheSheetsAndKeepsWhatTheUserSet)
{
    SheetControl* plain = drawn("LabelW", 1, "//synoptic/label");
    SheetControl* own = drawn("LabelW", 2, "//synoptic/label");
    plain->setMember("Caption", "Skin colour");
    own->setMember("Caption", "Own colour");
    own->setMember("ForeColor", 0x000000FFu);
    SheetControl* button = sheet->Load("ComandoW", 1);
    ASSERT_TRUE(button);
    button->setVisible(true);
    QWidget* b = button->widget();
    b->move(200, 40);
    own->widget()->move(20, 80);
    const quint32 defaultSheet = sheet->pctWork->BackColor();
    const quint32 defaultLabel = colour(plain->widget(), "ForeColor");
    const quint32 defaultButton = colour(b, "BackColorUp");
    ASSERT_NE(defaultSheet, kBlueSheet);
    QCoreApplication::processEvents();
    keep("skin-before.png");

    // The question is asked; No keeps the skin.
    answer = MsgBox::IdNo;
    QStringList offered;
    choose("Blue", &offered);
    EXPECT_EQ(offered, QStringList({"DEFAULT", "Blue", "Broken"}));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().prompt, "Are you sure you want to change the skin?");
    EXPECT_EQ(gl().glSkinDefault, "DEFAULT");
    EXPECT_EQ(sheet->pctWork->BackColor(), defaultSheet);

    answer = MsgBox::IdYes;
    shown.clear();
    choose("Blue");
    EXPECT_EQ(gl().glSkinDefault, "Blue");
    EXPECT_EQ(Settings::programIni().readString("Generale", "skindefault"), "Blue");
    EXPECT_EQ(sheet->pctWork->BackColor(), kBlueSheet);
    EXPECT_EQ(colour(plain->widget(), "ForeColor"), kBlueLabel);
    EXPECT_EQ(colour(own->widget(), "ForeColor"), 0x000000FFu); // the user's own stays
    EXPECT_EQ(colour(b, "BackColorUp"), kBlueButton);
    EXPECT_EQ(currentSkinName(), "Blue");
    QCoreApplication::processEvents();
    keep("skin-after.png");

    // A skin that cannot be read is named; the default one comes back.
    shown.clear();
    choose("Broken");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].prompt, "The skin selected is not present or is damaged.  The default "
                               "skin will be loaded\nBroken");
    EXPECT_EQ(gl().glSkinDefault, "DEFAULT");
    EXPECT_EQ(sheet->pctWork->BackColor(), defaultSheet);
    EXPECT_EQ(colour(plain->widget(), "ForeColor"), defaultLabel);
    EXPECT_EQ(colour(b, "BackColorUp"), defaultButton);
}

TEST_F(SkinChoiceTest, EveryWidgetKindKeepsItsStoredSettingsThroughAChangeOfSkin)
{
    struct Placed
    {
        QPointer<DeviceWidget> widget;
        QString stored;
        int children;
    };
    QList<Placed> placed;
    auto storedOf = [](const DeviceWidget& w) {
        PropertyBag bag;
        w.WriteProperties(bag);
        QStringList lines;
        for (const QString& key : bag.keys())
            lines << key + "=" + bag.read(key);
        return lines.join('\n');
    };
    for (const ElementKind& k : elementKinds()) {
        if (!k.isWidget() || !elementCreator(k.name()))
            continue;
        SheetControl* c = sheet->Load(k.name(), 1);
        ASSERT_TRUE(c) << k.name().toStdString();
        auto* w = qobject_cast<DeviceWidget*>(c->widget());
        ASSERT_TRUE(w) << k.name().toStdString();
        MemberTable::setMember(w, "TagString", "note of " + k.name());
        placed << Placed{w, storedOf(*w), int(w->findChildren<QObject*>().size())};
    }
    ASSERT_GE(placed.size(), 9);
    main->ChangeSkin("Blue");
    main->ChangeSkin("DEFAULT");
    for (const Placed& p : placed) {
        ASSERT_TRUE(p.widget);
        EXPECT_EQ(storedOf(*p.widget).toStdString(), p.stored.toStdString());
        EXPECT_EQ(p.widget->findChildren<QObject*>().size(), p.children)
            << p.widget->metaObject()->className();
    }
}
