// The skin chosen in the options window of the real main window: the skins
// of the skin folder are offered, the change is asked first and re-skins what
// the sheets show; a skin that cannot be read is named and the default one
// takes its place. With CUSTOVAR_SCREENSHOT_DIR set the sheet is kept there
// before and after the change.
#include "tests/shell/ShellFixture.h"

#include "app/AppState.h"
#include "app/DefaultFiles.h"
#include "app/Settings.h"
#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "page/ElementFactory.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/IniFile.h"
#include "platform/MemberTable.h"
#include "platform/MsgBoxEx.h"
#include "platform/PropertyBag.h"
#include "platform/PropertyList.h"
#include "platform/ZipArchive.h"
#include "project/ProjectProperties.h"
#include "properties/frmProp.h"
#include "shell/frmOpzioni.h"
#include "skin/ApplySkin.h"
#include "skin/SkinArchive.h"
#include "tests/common/MemoryUse.h"
#include "tests/common/ZipBombs.h"
#include "widgets/common/DeviceWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

constexpr quint32 kBlueSheet = 0x00FF8080;
constexpr quint32 kBlueLabel = 0x00800000;
constexpr quint32 kBlueButton = 0x00FFC0C0;

// A copy of the installed default skin under another name, its descriptor
// passed through edit, with entries of zeros of the given sizes beside the
// skin's files.
void writeSkinCopy(const QString& name, const std::function<void(QByteArray&)>& edit,
                   const QList<QPair<QString, qint64>>& zeros = {})
{
    const QString folder = gl().glDataFolder + "/system/SKIN";
    QDir().mkpath(gl().glDataFolder + "/skin");
    QuaZip zip(gl().glDataFolder + "/skin/" + name + ".zip");
    ASSERT_TRUE(ZipBombs::create(zip));
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files)) {
        QFile f(fi.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray data = f.readAll();
        if (fi.fileName().compare("skin.xml", Qt::CaseInsensitive) == 0) {
            data.replace("<NAME>DEFAULT</NAME>", "<NAME>" + name.toLatin1() + "</NAME>");
            if (edit)
                edit(data);
        }
        ASSERT_TRUE(ZipBombs::addEntry(zip, fi.fileName(), data, skinArchivePassword()));
    }
    for (const auto& z : zeros)
        ASSERT_TRUE(ZipBombs::addZeros(zip, z.first, z.second));
    zip.close();
    ASSERT_EQ(zip.getZipError(), 0);
}

qint64 folderBytes(const QString& folder)
{
    qint64 total = 0;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        total += fi.size();
    return total;
}

class SkinChoiceTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(installShippedDefaults());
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
        writeSkinCopy("Blue", [](QByteArray& data) {
            data.replace("<BACKCOLOR TYPE=\"4\">16184046</BACKCOLOR>",
                         "<BACKCOLOR TYPE=\"4\">" + QByteArray::number(kBlueSheet) +
                             "</BACKCOLOR>");
            data.replace("<ForeColor TYPE=\"4\">6179124</ForeColor>",
                         "<ForeColor TYPE=\"4\">" + QByteArray::number(kBlueLabel) +
                             "</ForeColor>");
            data.replace("<BackColor TYPE=\"4\">15920617</BackColor>",
                         "<BackColor TYPE=\"4\">" + QByteArray::number(kBlueButton) +
                             "</BackColor>");
        });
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
    // The button chosen with a click: the property window shows it.
    QWidget* half = b->childAt(5, 5);
    ASSERT_TRUE(half);
    QTest::mouseClick(half, Qt::LeftButton, {}, half->mapFrom(b, QPoint(5, 5)));
    auto shownColour = [this] {
        auto* w = qobject_cast<frmProp*>(main->propertyWindow().frmProp());
        PropertyItem* row = w ? w->LwProp->FindItem("BACKCOLORUP") : nullptr;
        return row ? row->Value().toUInt() : 0u;
    };
    ASSERT_EQ(shownColour(), defaultButton);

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
    EXPECT_EQ(shownColour(), kBlueButton);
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

namespace {

// Each state picture becomes that of the next state of its list; the
// colours and the font differ too.
void rotateStatePictures(QByteArray& xml)
{
    QString text = QString::fromUtf8(xml);
    const QRegularExpression list(R"(<STATUS_IMG>(.*?)</STATUS_IMG>)",
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression entry(R"(<(\w+) TYPE="1">([^<]*)</\1>)");
    QString out;
    qsizetype last = 0;
    for (auto it = list.globalMatch(text); it.hasNext();) {
        const auto l = it.next();
        QList<QRegularExpressionMatch> entries;
        for (auto e = entry.globalMatch(text, l.capturedStart(1)); e.hasNext();) {
            const auto m = e.next();
            if (m.capturedEnd() > l.capturedEnd(1))
                break;
            entries << m;
        }
        for (int k = 0; k < entries.size(); ++k) {
            const auto& m = entries[k];
            out += text.mid(last, m.capturedStart(2) - last) +
                   entries[(k + 1) % entries.size()].captured(2);
            last = m.capturedEnd(2);
        }
    }
    out += text.mid(last);
    out.replace("15920617", "12632319"); // the halves and sliders
    out.replace("6179124", "8421376");   // fore colours
    out.replace("16711935</TRANSPARENT_COLOR>", "16777215</TRANSPARENT_COLOR>");
    out.replace("<Name TYPE=\"1\">DejaVu Sans</Name>", "<Name TYPE=\"1\">DejaVu Sans Mono</Name>");
    xml = out.toUtf8();
}

struct UserSetting
{
    const char* member;
    QVariant value;
};

// Settings no skin gives: each kind takes those it has.
const QList<UserSetting>& userSettings()
{
    static const QList<UserSetting> list = {
        {"MaskColor", 0x00010203u},
        {"BackColorUp", 0x000000C0u},
        {"BackColorDown", 0x0000C000u},
        {"ForeColor", 0x00C00000u},
        {"Backover", 0x00404040u},
        {"BackColor", 0x0080FF80u},
        {"ForecolorDati", 0x00008080u},
        {"FontName", "DejaVu Serif"},
        {"FontSize", 13.0},
        {"FontBold", false},
        {"FontItalic", true},
        {"Etichetta", "Own label"},
    };
    return list;
}

// Every widget kind (but the clock, which no skin reaches) twice on the
// sheet: one given the user's settings after its skin, as the property
// window, the project reader and the clipboard set them, one as placed.
struct PlacedKind
{
    const ElementKind* kind;
    bool own;
    SheetControl* control;
    QStringList members;
    std::string what() const { return kind->name().toStdString() + (own ? " own" : " plain"); }
};

class PlacedKinds
{
public:
    explicit PlacedKinds(frmWork* sheet) : m_sheet(sheet) {}

    SheetControl* place(const ElementKind& k, bool own, int index)
    {
        SheetControl* c = m_sheet->Load(k.name(), index);
        if (!c)
            return nullptr;
        if (own)
            for (const UserSetting& s : userSettings())
                c->setMember(QLatin1String(s.member), s.value);
        c->setMember("Left", (m_slot % 8) * 1500);
        c->setMember("Top", (m_slot / 8) * 1500);
        ++m_slot;
        c->setVisible(true);
        return c;
    }
    // Every kind, own (index 1) and plain (index 2).
    void placeEvery()
    {
        for (const ElementKind& k : elementKinds()) {
            if (!k.isWidget() || !elementCreator(k.name()) || k.name() == "OpenClockW")
                continue;
            const auto* props = ProjectProperties::kindProperties(k.className);
            ASSERT_TRUE(props) << k.className;
            for (bool own : {true, false}) {
                SheetControl* c = place(k, own, own ? 1 : 2);
                ASSERT_TRUE(c) << k.name().toStdString();
                placed << PlacedKind{&k, own, c, props->members};
            }
        }
    }
    // What the project keeps of a widget (but its place), as a save reads it.
    static std::string values(const PlacedKind& p)
    {
        QStringList lines;
        for (const QString& m : p.members) {
            QVariant v;
            if (m != "Left" && m != "Top" && p.control->getMember(m, v))
                lines << m + "=" + v.toString();
        }
        return lines.join('\n').toStdString();
    }
    // What the sheet shows of a widget: its pixels where it is not see-through.
    static QImage shown(QWidget* w) { return shownPixels(w); }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // What every widget keeps and shows now, for expectAsNoted.
    void note()
    {
        settle();
        m_kept.clear();
        m_shown.clear();
        for (const PlacedKind& p : placed) {
            m_kept << values(p);
            m_shown << shown(p.control->widget());
        }
    }
    void expectAsNoted() const
    {
        settle();
        for (int i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(values(placed[i]), m_kept[i]) << placed[i].what();
            EXPECT_TRUE(shown(placed[i].control->widget()) == m_shown[i]) << placed[i].what();
        }
    }
    // After a change to a skin with other pictures: the own widgets keep what
    // was noted, and every widget keeps and shows what its twin placed now
    // shows, with pictures other than the noted ones.
    void expectAsPlacedNow()
    {
        settle();
        for (int i = 0; i < placed.size(); ++i) {
            const PlacedKind& p = placed[i];
            if (p.own) {
                EXPECT_EQ(values(p), m_kept[i]) << p.what();
            }
            SheetControl* twin = place(*p.kind, p.own, p.own ? 3 + 2 * m_twins : 4 + 2 * m_twins);
            ASSERT_TRUE(twin) << p.what();
            settle();
            EXPECT_EQ(values(p), values({p.kind, p.own, twin, p.members})) << p.what();
            EXPECT_TRUE(shown(p.control->widget()) == shown(twin->widget())) << p.what();
            if (!qobject_cast<DeviceWidget*>(p.control->widget())->statePicture().isNull()) {
                EXPECT_FALSE(shown(p.control->widget()) == m_shown[i]) << p.what();
            }
        }
        ++m_twins;
    }
    // After a change to a skin that gives nothing: every widget keeps what
    // was noted, and shows what a widget of its kind placed now and given
    // what the project keeps of it shows, as the project opened again does.
    void expectKeptAndShownAsReopened()
    {
        settle();
        for (int i = 0; i < placed.size(); ++i) {
            const PlacedKind& p = placed[i];
            EXPECT_EQ(values(p), m_kept[i]) << p.what();
            SheetControl* twin = place(*p.kind, false, p.own ? 3 + 2 * m_twins : 4 + 2 * m_twins);
            ASSERT_TRUE(twin) << p.what();
            for (const QString& m : p.members) {
                QVariant v;
                if (m != "Left" && m != "Top" && p.control->getMember(m, v))
                    twin->setMember(m, v);
            }
            settle();
            EXPECT_EQ(values({p.kind, p.own, twin, p.members}), values(p)) << p.what();
            EXPECT_TRUE(shown(p.control->widget()) == shown(twin->widget())) << p.what();
        }
        ++m_twins;
    }

    QList<PlacedKind> placed;

private:
    frmWork* m_sheet;
    int m_slot = 0;
    int m_twins = 0;
    QList<std::string> m_kept;
    QList<QImage> m_shown;
};

} // namespace

// Every widget kind twice, one with settings of the user's that no skin
// gives, one as placed: an identical copy of the skin changes nothing; another
// skin keeps what the user set and shows everything else as a widget placed
// under it shows it; the first skin again brings back the first look.
TEST_F(SkinChoiceTest, AChangeOfSkinKeepsTheUserSettingsOfEveryKindAndShowsTheNewPictures)
{
    writeSkinCopy("Copy", {});
    writeSkinCopy("Rotated", rotateStatePictures);
    PlacedKinds kinds(sheet);
    kinds.placeEvery();
    ASSERT_GE(kinds.placed.size(), 20);
    kinds.note();
    answer = MsgBox::IdYes;

    choose("Copy");
    ASSERT_EQ(gl().glSkinDefault, "Copy");
    kinds.expectAsNoted();

    choose("Rotated");
    ASSERT_EQ(gl().glSkinDefault, "Rotated");
    kinds.expectAsPlacedNow();
    keep("skin-rotated.png");

    choose("DEFAULT");
    kinds.expectAsNoted();
}

// A skin that gives the widgets nothing (only its name) changes nothing they
// keep, and they show what they show once the project is opened again (no
// picture the skin does not give); the skin after it still keeps what the
// user set and shows everything else as a widget placed under it shows it,
// as the skin before the empty one would have; the first skin again brings
// back the first look.
TEST_F(SkinChoiceTest, ASkinThatGivesNothingKeepsWhatIsStoredAndTheNextOneShowsWhatTheUserLeftToIt)
{
    writeSkinCopy("Rotated", rotateStatePictures);
    {
        QByteArray minimal;
        ASSERT_TRUE(ZipArchive::readEntry(sourceDir() + "/data/skin-minimal/DEFAULT.zip",
                                          "skin.xml", minimal)
                        .ok);
        minimal.replace("<NAME>DEFAULT</NAME>", "<NAME>Minimal</NAME>");
        ZipArchive::Writer w(gl().glDataFolder + "/skin/Minimal.zip");
        ASSERT_TRUE(w.add("skin.xml", minimal, skinArchivePassword()));
        ASSERT_TRUE(w.commit().ok);
    }
    PlacedKinds kinds(sheet);
    kinds.placeEvery();
    ASSERT_GE(kinds.placed.size(), 20);
    kinds.note();
    answer = MsgBox::IdYes;

    choose("Minimal");
    ASSERT_EQ(gl().glSkinDefault, "Minimal");
    kinds.expectKeptAndShownAsReopened();

    choose("Rotated");
    ASSERT_EQ(gl().glSkinDefault, "Rotated");
    kinds.expectAsPlacedNow();

    choose("DEFAULT");
    kinds.expectAsNoted();
}

// A skin archive holding much more than its skin: what its descriptor does
// not name is never unpacked; a picture it names that is larger than a
// picture may be refuses the skin, which is said as for a damaged one.
TEST_F(SkinChoiceTest, AChosenSkinIsUnpackedOnlyAsFarAsItIsUsed)
{
    constexpr qint64 MB = MemoryUse::MB;
    const QString skin = gl().glSkinFolder;
    const qint64 defaultBytes = folderBytes(skin);
    ASSERT_GT(defaultBytes, 0);
    writeSkinCopy("Padded", {},
                  {{"fill1.gif", 500 * MB},
                   {"fill2.gif", 500 * MB},
                   {"fill3.gif", 500 * MB},
                   {"fill4.gif", 500 * MB}});
    writeSkinCopy("Swollen",
                  [](QByteArray& data) {
                      data.replace("<Picture TYPE=\"5\">banner_remote.gif</Picture>",
                                   "<Picture TYPE=\"5\">banner_sxL.gif</Picture>");
                  },
                  {{"banner_sxL.gif", 500 * MB}});
    ASSERT_LT(QFileInfo(gl().glDataFolder + "/skin/Padded.zip").size(), 4 * MB);
    answer = MsgBox::IdYes;

    shown.clear();
    {
        const MemoryUse memory;
        choose("Padded");
        if (MemoryUse::measurable()) {
            EXPECT_LT(memory.peakAbove(), 100 * MB) << memory.peakAbove() / MB << " MB";
        }
    }
    ASSERT_EQ(shown.size(), 1); // the question alone
    EXPECT_EQ(gl().glSkinDefault, "Padded");
    EXPECT_EQ(currentSkinName(), "Padded");
    EXPECT_LT(folderBytes(skin), defaultBytes + MB);
    EXPECT_FALSE(QFileInfo::exists(skin + "/fill1.gif"));

    shown.clear();
    choose("Swollen");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].prompt, GetResString(1541) + "\nSwollen");
    EXPECT_EQ(gl().glSkinDefault, "DEFAULT");
    EXPECT_EQ(Settings::programIni().readString("Generale", "skindefault"), "DEFAULT");
    EXPECT_EQ(currentSkinName(), "DEFAULT");
    EXPECT_LT(folderBytes(skin), defaultBytes + MB);
}
