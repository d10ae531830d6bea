/*
 * Checks that project elements survive a round trip: capture reads a QObject's members into a
 * ProjectElement, and restore writes them onto a fresh object. Two small QObjects stand in for
 * real elements, reached by member name through the getter and setter functors. Pictures travel
 * separately: capture leaves an index in the element and the bytes in a PicturePool,
 * extractPictures turns the pool into files, and restore uses the index to pick a path. That fixes
 * the order of calls: capture, set glTempFolder, extractPictures, then restore. Because the
 * Q_OBJECT classes live in a .cpp, the moc output has to be included after them.
 */
#include "project/ProjectProperties.h"
#include "app/AppState.h"
#include "platform/MemberTable.h"
#include "tests/common/TestEnv.h"
#include "tests/project/ProjectSamples.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>

using namespace ProjectProperties;

namespace {

// An actuator as far as the project sees it: members by name, and the order
// in which they were set.
class FakeActuator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Left MEMBER Left WRITE setLeft)
    Q_PROPERTY(int Top MEMBER Top WRITE setTop)
    Q_PROPERTY(QString ServerIp MEMBER ServerIp WRITE setServerIp)
    Q_PROPERTY(bool Azionabile MEMBER Azionabile WRITE setAzionabile)
    Q_PROPERTY(quint32 MaskColor MEMBER MaskColor WRITE setMaskColor)
    Q_PROPERTY(int LivelloZBL MEMBER LivelloZBL WRITE setLivelloZBL)
    Q_PROPERTY(int TipoIMM MEMBER TipoIMM WRITE setTipoIMM)
    Q_PROPERTY(int AttMode MEMBER AttMode WRITE setAttMode)
    Q_PROPERTY(QString PictureOn MEMBER PictureOn WRITE setPictureOn)
    Q_PROPERTY(QString PictureOff MEMBER PictureOff WRITE setPictureOff)
    Q_PROPERTY(int Status MEMBER Status) // run-time state: never stored

public:
    // The defaults differ from the values the round-trip test assigns, such as LivelloZBL 3
    // against 4 and Azionabile true against false, so a member that restore skipped shows up as a
    // mismatch.
    int Left = 0, Top = 0, LivelloZBL = 3, TipoIMM = 1, AttMode = 0, Status = 0;
    QString ServerIp, PictureOn, PictureOff;
    bool Azionabile = true;
    quint32 MaskColor = 0;
    // Filled by the setters only. Assigning a field directly, as the tests do to prepare an
    // object, leaves no entry.
    QStringList order;

// The property system calls these through WRITE. Each stores the value and then logs its own name,
// so SETTER(Left, int) yields setLeft, which appends "Left". Status has no setter and would
// therefore never appear in the log.
#define SETTER(name, type)                                                                         \
    void set##name(type v)                                                                         \
    {                                                                                              \
        name = v;                                                                                  \
        order << QStringLiteral(#name);                                                            \
    }
    SETTER(Left, int)
    SETTER(Top, int)
    SETTER(ServerIp, const QString&)
    SETTER(Azionabile, bool)
    SETTER(MaskColor, quint32)
    SETTER(LivelloZBL, int)
    SETTER(TipoIMM, int)
    SETTER(AttMode, int)
    SETTER(PictureOn, const QString&)
    SETTER(PictureOff, const QString&)
#undef SETTER
};

// These properties have no WRITE function, so moc assigns the fields directly and no order is
// recorded.
class FakeLabel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(QFont Font MEMBER Font)
    Q_PROPERTY(QString LinkItem MEMBER LinkItem)
    Q_PROPERTY(quint32 BorderColor MEMBER BorderColor)
    Q_PROPERTY(QString Tag MEMBER Tag)

public:
    QString Caption, LinkItem, Tag;
    QFont Font;
    quint32 BorderColor = 0;
};

// The functor keeps the bare pointer, so the object must outlive every use of it.
MemberGetter getterOf(const QObject* o)
{
    return [o](const QString& n, QVariant& v) { return MemberTable::getMember(o, n, v); };
}
// Whatever setMember reports is handed back to the caller, which lets restore learn that a value
// was refused.
MemberSetter setterOf(QObject* o)
{
    return [o](const QString& n, const QVariant& v) { return MemberTable::setMember(o, n, v); };
}

class ProjectPropertiesTest : public TestHome
{
};

} // namespace

TEST_F(ProjectPropertiesTest, ElementsComeBackWithEveryKeptMember)
{
    const QString on = writeFile("on.img", ProjectSamples::picture(Qt::yellow));
    const QString same = writeFile("copy.img", ProjectSamples::picture(Qt::yellow));
    FakeActuator a;
    a.Left = 1500;
    a.Top = 750;
    a.ServerIp = "192.168.1.35";
    a.Azionabile = false;
    // The top bit is set, so the value does not fit a signed int. It must be stored as unsigned
    // decimal: 0x8000000F is 2147483648 + 15 = 2147483663.
    a.MaskColor = 0x8000000F;
    a.LivelloZBL = 4;
    a.TipoIMM = 2;
    a.AttMode = 1;
    a.PictureOn = on;
    a.PictureOff = same;
    // Not zero, so that a Status carried over by mistake would differ from the 0 expected in b.
    a.Status = 5;

    PicturePool pool;
    PictureCollector pictures(pool);
    const ProjectElement e = capture("AttLuciZBL30", "AttLuciW", 3, 1, getterOf(&a), pictures);
    EXPECT_EQ(e.property("Azionabile")->value, "0");
    EXPECT_EQ(e.property("MaskColor")->value, "2147483663");
    EXPECT_EQ(e.property("status"), nullptr);
    // One picture for the two files of the same content.
    EXPECT_EQ(pool.count(), 1);
    EXPECT_EQ(e.property("PictureOn")->picture, 0);
    EXPECT_EQ(e.property("PictureOff")->picture, 0);

    gl().glTempFolder = path("temp");
    const QVector<QString> paths = extractPictures(pool);
    ASSERT_EQ(paths.size(), 1);
    EXPECT_TRUE(QFileInfo(paths[0]).fileName().startsWith("~IMG"));
    EXPECT_EQ(QFileInfo(paths[0]).absolutePath(), QFileInfo(path("temp")).absoluteFilePath());
    EXPECT_EQ(readFile(paths[0]), readFile(on));

    FakeActuator b;
    // An empty result means no stored property was refused. Picture index 0 resolves to paths[0],
    // so b ends up with the extracted file and not with on.img.
    EXPECT_TRUE(restore(e, paths, setterOf(&b)).isEmpty());
    EXPECT_EQ(b.Left, 1500);
    EXPECT_EQ(b.ServerIp, a.ServerIp);
    EXPECT_FALSE(b.Azionabile);
    EXPECT_EQ(b.MaskColor, a.MaskColor);
    EXPECT_EQ(b.LivelloZBL, 4);
    EXPECT_EQ(b.TipoIMM, 2);
    EXPECT_EQ(b.AttMode, 1);
    EXPECT_EQ(b.PictureOn, paths[0]);
    EXPECT_EQ(b.Status, 0);
    // Position first, then the rest, the layout members, and pictures last.
    EXPECT_EQ(b.order, QStringList({"Left", "Top", "ServerIp", "Azionabile", "MaskColor",
                                    "LivelloZBL", "TipoIMM", "AttMode", "PictureOn", "PictureOff"}));
}

TEST_F(ProjectPropertiesTest, StoredSpellingsAndFileOrderDoNotMatter)
{
    ProjectElement e;
    e.kind = "attluczbl30_unknown";
    EXPECT_EQ(kindProperties(e.kind), nullptr);
    e.kind = "AttLuciZBL30";
    // Stored first on purpose, since the last checks expect it to be set after all other members.
    e.setPicture("PICTUREON", 0);
    e.setProperty("attmode", "2");
    // A stored name may differ from the member's by more than case: LIVELLO ends up in LivelloZBL.
    e.setProperty("LIVELLO", "5");
    e.setProperty("Azionabile", "-1");
    e.setProperty("Status", "9");    // not kept for the kind: skipped
    e.setProperty("Nonsense", "1");  // unknown: skipped
    e.setProperty("TipoIMM", "abc"); // refused by the member
    FakeActuator b;
    // The default is true, so without this line the check on "-1" would pass even if nothing were
    // restored.
    b.Azionabile = false;
    // With no paths, picture index 0 has nothing to point at. The setter still runs, with an empty
    // string, which is why PictureOn appears in the order.
    const QStringList refused = restore(e, {}, setterOf(&b));
    EXPECT_EQ(b.AttMode, 2);
    EXPECT_EQ(b.LivelloZBL, 5);
    EXPECT_TRUE(b.Azionabile);
    EXPECT_EQ(b.Status, 0);
    EXPECT_EQ(b.TipoIMM, 1);
    EXPECT_TRUE(b.PictureOn.isEmpty()); // its picture is missing
    EXPECT_EQ(b.order.filter("Picture"), QStringList({"PictureOn"}));
    EXPECT_EQ(b.order.indexOf("PictureOn"), b.order.size() - 1);
    // FakeActuator does have a Status member, so it is the list kept for the kind that rejects it,
    // not the object.
    EXPECT_TRUE(refused.contains("Status"));
    EXPECT_TRUE(refused.contains("Nonsense"));
    EXPECT_TRUE(refused.contains("TipoIMM"));
}

TEST_F(ProjectPropertiesTest, DrawnElementsKeepFontLinkAndTrueColour)
{
    FakeLabel l;
    l.Caption = "A\r\nB\r\n";
    l.Font = QFont("Arial", 12);
    // Bold stays off while italic and strikeout are on, so mixed-up style flags would be noticed.
    l.Font.setItalic(true);
    l.Font.setStrikeOut(true);
    PicturePool pool;
    PictureCollector pictures(pool);
    ProjectElement e = capture("Label", "LabelW", 1, 2, getterOf(&l), pictures);
    EXPECT_EQ(e.linkItem, "0"); // an empty link starts as "0"
    ASSERT_EQ(e.fonts.size(), 1);
    EXPECT_TRUE(e.fonts[0].italic);
    EXPECT_TRUE(e.fonts[0].strikethru);
    EXPECT_EQ(e.fonts[0].size, 12.0);

    e.linkItem = "4";
    FakeLabel back;
    restore(e, {}, setterOf(&back));
    EXPECT_EQ(back.Caption, l.Caption);
    EXPECT_EQ(back.LinkItem, "4");
    EXPECT_EQ(back.Font.family(), "Arial");
    EXPECT_TRUE(back.Font.italic());
    EXPECT_TRUE(back.Font.strikeOut());
    EXPECT_FALSE(back.Font.bold());

    // A selected line shows the selection colour and keeps its own in Tag.
    FakeLabel line;
    line.BorderColor = 0xFF00FF;
    line.Tag = "255";
    // The element is a temporary and lives until the end of the statement, so the pointer from
    // property() must not be kept beyond it. Tag wins here: "255" is stored, not 0xFF00FF.
    EXPECT_EQ(capture("Line", "LineW", 1, 0, getterOf(&line), pictures).property("BorderColor")->value,
              "255");
    // With Tag empty the colour on display is the line's own, and 0xFF00FF is stored as 16711935.
    line.Tag.clear();
    EXPECT_EQ(capture("Line", "LineW", 1, 0, getterOf(&line), pictures).property("BorderColor")->value,
              "16711935");
}

TEST_F(ProjectPropertiesTest, PicturesThatCannotBeReadAreLeftEmpty)
{
    FakeActuator a;
    a.PictureOn = path("missing.img");
    // The file exists but has no bytes, and it counts as unreadable just like the missing one,
    // giving two entries.
    a.PictureOff = writeFile("empty.img", "");
    PicturePool pool;
    PictureCollector pictures(pool);
    const ProjectElement e = capture("AttLuciZBL30", "AttLuciW", 1, 0, getterOf(&a), pictures);
    EXPECT_EQ(pool.count(), 0);
    EXPECT_FALSE(e.property("PictureOn")->isPicture());
    EXPECT_TRUE(e.property("PictureOn")->value.isEmpty());
    EXPECT_EQ(pictures.unreadable().size(), 2);

    // A missing pool picture extracts to nothing; an entry name never
    // becomes a file name.
    pool.addReference("../../outside.png");
    // This reference gets index 1. Index 0 has no bytes but keeps its slot as an empty path, so
    // picture indexes in elements still match the list.
    pool.setBytes(pool.addReference("pictures/../../x.png"), "bytes");
    gl().glTempFolder = path("temp");
    const QVector<QString> paths = extractPictures(pool);
    EXPECT_TRUE(paths[0].isEmpty());
    EXPECT_TRUE(paths[1].startsWith(path("temp") + "/~IMG"));
    // Taken literally from the temp folder, "pictures/../../x.png" would climb out of it. The
    // listing shows that no file besides empty.img appeared in the root.
    EXPECT_EQ(QDir(root()).entryList(QDir::Files), QStringList({"empty.img"}));
}

#include "ProjectPropertiesTest.moc"
