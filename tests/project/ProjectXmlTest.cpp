/*
 * Checks how project documents travel between ProjectDocument and XML, mostly by handing small
 * hand-written documents to ProjectReader::fromXml and comparing what comes out. Two helpers wrap
 * markup as sheets and elements, and ProjectWriter supplies complete documents for the round trip
 * and for the damaged input. The result of a read carries the verdict, two flags for exceeded
 * limits and a list of problem texts, while the document carries what was kept, so most tests look
 * at both. Several tests change process-wide state, namely the default locale, the text lookup or
 * the camera records, and set it back themselves so that later tests do not inherit it.
 */
#include "app/Limits.h"
#include "app/Texts.h"
#include "project/CameraDisplays.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/ProjectWriter.h"
#include "tests/common/TestEnv.h"
#include "tests/project/ProjectSamples.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QSize>
#include <optional>

using namespace ProjectSamples;

namespace {

// The fixture adds nothing to TestHome but a short form of the reader call; each test declares its
// own documents.
class ProjectXmlTest : public TestHome
{
protected:
    // The sheet maximum goes through limits(), so a test can lower it to reach the limit with a
    // few sheets, as the one with six sheets and a maximum of 4 does.
    ProjectReader::Result read(const QByteArray& xml, ProjectDocument& out, int maxSheets = 30)
    {
        return ProjectReader::fromXml(xml, limits(maxSheets), out);
    }
};

// A document around the given sheets.
QByteArray project(const QByteArray& sheets, const QByteArray& settings = {})
{
    // The format attribute must keep exactly this spelling: tests that need another format replace
    // the literal text format="1", and a changed quote or space would make that replacement do
    // nothing. The settings markup goes in before the sheets, unescaped. Everything built here
    // counts as format 1 and so takes part in the conversion of old button styles.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><project format=\"1\">" + settings +
           "<sheets>" + sheets + "</sheets></project>";
}

// The body is inserted as it stands, without escaping, which lets tests put child markup or
// deliberately broken markup inside an element. The layer is fixed at 0; tests about layers or
// unusual start tags write the element out by hand.
QByteArray element(const char* kind, const char* name, int index, const QByteArray& body = {})
{
    return QByteArray("<element kind=\"") + kind + "\" name=\"" + name + "\" index=\"" +
           QByteArray::number(index) + "\" layer=\"0\">" + body + "</element>";
}

} // namespace

TEST_F(ProjectXmlTest, RoundTripKeepsEverything)
{
    const ProjectDocument doc = fullDocument();
    // The second argument is given here and left out by the other callers, which only need a
    // well-formed document.
    const QByteArray xml = ProjectWriter::toXml(doc, "1.0.0");
    ProjectDocument back;
    const ProjectReader::Result r = read(xml, back);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_FALSE(r.sheetsBeyondLimit);
    EXPECT_FALSE(r.elementsBeyondLimit);
    EXPECT_TRUE(r.problems.isEmpty());
    // The document names its pictures; their bytes travel beside it.
    ASSERT_EQ(back.pictures.count(), doc.pictures.count());
    // Pictures are matched by entry name and not by position, since the reader's numbering need
    // not agree with that of the source document. The name is built from the number and the bytes,
    // so it has to be computed for each source picture. Without this step the comparison below
    // would be made on pictures lacking their bytes.
    for (int n = 0; n < back.pictures.count(); ++n)
        for (int m = 0; m < doc.pictures.count(); ++m)
            if (ProjectWriter::pictureEntryName(m, doc.pictureBytes(m)) ==
                back.pictures.at(n)->entryName)
                back.pictures.setBytes(n, doc.pictureBytes(m));
    EXPECT_EQ(resolved(back), resolved(doc));
    // Referenced pictures are named by number and type, each once.
    EXPECT_TRUE(xml.contains("<p n=\"PictureOn\" pic=\"1\">pictures/p0001.png</p>"));
    // PictureOn and PictureUp name the same entry: a picture used twice is written as one numbered
    // file with two references.
    EXPECT_TRUE(xml.contains("<p n=\"PictureUp\" pic=\"1\">pictures/p0001.png</p>"));
    EXPECT_TRUE(xml.contains("<p n=\"PictureOff\" pic=\"1\">pictures/p0002.gif</p>"));
    EXPECT_TRUE(xml.contains("picture=\"pictures/p0003.jpg\""));
    // Sheets keep the tree order, elements their order from back to front.
    ASSERT_EQ(back.sheets.size(), 2);
    // The first sheet has id 3, so ids come back as saved and are not renumbered by position.
    EXPECT_EQ(back.sheets[0].id, 3);
    EXPECT_EQ(back.sheets[1].elements.last().name, "imageW");
}

TEST_F(ProjectXmlTest, CameraDisplaysOutOfRangeOrRepeatedFallBackAndDefaultsAreNotKept)
{
    // Of these four records two survive in the store: the first, with its bad values replaced, and
    // the one with the other password. Host and password together identify a record, so the second
    // is a repeat of the first although its interval differs.
    const QByteArray displays =
        "<cameradisplays>"
        "<display host=\"10.0.0.1\" pwd=\"1\" interval=\"9\" picturesize=\"0\" "
        "showdate=\"0\" labelcolor=\"255\"/>"
        "<display host=\"10.0.0.1\" pwd=\"1\" interval=\"5\"/>" // repeated: the first counts
        "<display host=\"10.0.0.1\" pwd=\"2\" interval=\"4\"/>" // another password
        "<display host=\"10.0.0.3\" pwd=\"1\" showdate=\"1\"/>" // the defaults
        "<other/></cameradisplays>";
    ProjectDocument d;
    const QByteArray xml = project("<sheet id=\"1\" nome=\"S\"/>", displays);
    ASSERT_TRUE(read(xml, d).ok);
    // The reader hands over all four display records, the repeated one included, and skips the
    // unknown tag. Dropping repeats and defaults is left to the store filled on the next line.
    ASSERT_EQ(d.cameraDisplays.size(), 4);
    CameraDisplays::replaceAll(d.cameraDisplays);
    const QVector<CameraDisplay>& kept = CameraDisplays::all();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].interval, 0);    // 9 is none of the eight
    EXPECT_EQ(kept[0].pictureSize, 3); // 0 is no size
    EXPECT_FALSE(kept[0].showDate);
    EXPECT_EQ(kept[0].labelColor, 255u);
    EXPECT_EQ(kept[1].password, QStringLiteral("2"));
    EXPECT_EQ(kept[1].interval, 4);
    // Asking for a gateway without a record gives the default values, which is why a record equal
    // to the defaults need not be kept.
    EXPECT_EQ(CameraDisplays::gatewayDisplay(QStringLiteral("10.0.0.3"), QStringLiteral("1")).interval, 0);

    // A record set back to the defaults goes; a value out of range keeps the old.
    CameraDisplay back = CameraDisplays::gatewayDisplay(QStringLiteral("10.0.0.1"), QStringLiteral("2"));
    // The value 12 is out of range, so the interval of 4 that is already stored stays in force.
    back.interval = 12;
    CameraDisplays::set(back);
    EXPECT_EQ(CameraDisplays::gatewayDisplay(QStringLiteral("10.0.0.1"), QStringLiteral("2")).interval, 4);
    // Interval was the only attribute this record had beyond its host and password. With 0 it
    // equals the defaults, so the store removes it and goes from two records to one.
    back.interval = 0;
    CameraDisplays::set(back);
    EXPECT_EQ(CameraDisplays::all().size(), 1);
    // The records live outside the document and the fixture's members, so they are dropped here
    // lest they show up in a later test.
    CameraDisplays::dropAllRecords();
}

TEST_F(ProjectXmlTest, LineBreaksOfCaptionsSurviveTheParser)
{
    const QByteArray xml = ProjectWriter::toXml(fullDocument());
    // An XML parser turns a literal CR LF into LF. The writer therefore puts each CR out as a
    // character reference, which the parser leaves alone, and no raw CR may appear in its output.
    EXPECT_FALSE(xml.contains('\r'));
    EXPECT_TRUE(xml.contains("A&#13;\nB&#13;\nC&#13;\n"));
    ProjectDocument back;
    ASSERT_TRUE(read(xml, back).ok);
    EXPECT_EQ(back.sheets[1].elements[1].property("caption")->value, "A\r\nB\r\nC\r\n");
    // Raw CR LF written by another program read as LF (the parser's rule).
    ProjectDocument other;
    // Here the CR is raw, so it is lost before the reader sees the text: the caption has three
    // characters, X, LF and Y.
    ASSERT_TRUE(
        read(project("<sheet id=\"1\" nome=\"S\">" +
                     element("Label", "LabelW", 1, "<p n=\"Caption\">X\r\nY</p>") + "</sheet>"),
             other)
            .ok);
    EXPECT_EQ(other.sheets[0].elements[0].properties[0].value, "X\nY");
}

TEST_F(ProjectXmlTest, ValuesAreWrittenTheSameInEveryLocale)
{
    // German writes a decimal comma and groups thousands with a point. A conversion that followed
    // the default locale could give 9,75 for 9.75, and a file saved on one machine would read
    // differently on another.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case
    {
        QVariant value;
        const char* text;
    };
    // The unsigned case has its top bit set: 0x8000000F must come out as 2147483663 and not as a
    // negative number. A double without a fraction is written without a decimal point.
    const Case cases[] = {
        {true, "1"},
        {false, "0"},
        {QVariant(-15), "-15"},
        {QVariant(0x8000000Fu), "2147483663"},
        {QVariant(9.75), "9.75"},
        {QVariant(1500.0), "1500"},
        {QString("a,b"), "a,b"},
    };
    for (const Case& c : cases) {
        QString out;
        ASSERT_TRUE(ProjectValues::toText(c.value, out)) << c.text;
        EXPECT_EQ(out, c.text);
    }
    QString out;
    // A type with no text form is reported by the return value, so a caller has to check it before
    // using the text.
    EXPECT_FALSE(ProjectValues::toText(QVariant(QSize(1, 2)), out));
    // The default locale belongs to the whole process, so it is set back before the parsing checks
    // and the tests that follow.
    QLocale::setDefault(QLocale::c());

    // The second argument is the value returned for text that cannot be read. It is the opposite
    // of the expected answer in both loops, so a fall back to it cannot pass for a successful
    // parse.
    for (const char* t : {"1", "-1", "true", "True", " 1 "})
        EXPECT_TRUE(ProjectValues::parseBool(t, false)) << t;
    for (const char* t : {"0", "false", "False"})
        EXPECT_FALSE(ProjectValues::parseBool(t, true)) << t;
    // A colour or flag word saved as a signed number keeps its bits: -2147483633 + 4294967296 =
    // 2147483663, which is 0x8000000F.
    EXPECT_EQ(ProjectValues::parseUInt("-2147483633", 0), 0x8000000Fu);
    EXPECT_EQ(ProjectValues::parseUInt("4294967295", 0), 0xFFFFFFFFu);
    // This is more than 32 bits can hold, so the fallback 7 is returned and not a wrapped number.
    EXPECT_EQ(ProjectValues::parseUInt("99999999999", 7), 7u);
    // A fraction is rounded, not cut off: 12.6 gives 13.
    EXPECT_EQ(ProjectValues::parseInt("12.6", 0), 13);
    EXPECT_EQ(ProjectValues::parseInt("x", 5), 5);
}

TEST_F(ProjectXmlTest, MissingSettingsTakeTheirDefaults)
{
    // Width 0 and height 999999999 are both out of range and each becomes 1500, while the mode
    // beside them is kept. Attributes are thus judged one by one, and a bad one does not discard
    // its tag.
    ProjectDocument d;
    ASSERT_TRUE(read(project("<sheet id=\"1\" nome=\"S\"/>",
                             "<workarea w=\"0\" h=\"999999999\" mode=\"2\"/><comm>-1</comm>"
                             "<functions>1,x,2</functions>"),
                     d)
                    .ok);
    const ProjectSettings& s = d.settings;
    EXPECT_EQ(s.faultWait, 120);
    EXPECT_EQ(s.workAreaW, 1500);
    EXPECT_EQ(s.workAreaH, 1500);
    EXPECT_EQ(s.workAreaMode, 2);
    // The file says -1, which counts as true just as 1 does.
    EXPECT_TRUE(s.commEnabled);
    EXPECT_EQ(s.tipoMedia, 2);
    EXPECT_EQ(s.projectType, 0);
    EXPECT_TRUE(s.designPassword.isEmpty());
    // The unreadable entry x becomes 0 but keeps its place, so the 2 after it stays at position 2.
    // Skipping it would shift the meaning of the later entries.
    EXPECT_EQ(s.functions[0], 1);
    EXPECT_EQ(s.functions[1], 0);
    EXPECT_EQ(s.functions[2], 2);
    EXPECT_TRUE(d.layers.isEmpty());
}

TEST_F(ProjectXmlTest, NamesMatchWithoutRegardToCase)
{
    ProjectDocument d;
    // Tags, attribute names, kinds and element names are all given here in mixed case. Only the
    // first kind is really different, since it lacks a letter, and it costs that one element and
    // not the whole document.
    const auto r = read("<PROJECT FORMAT='1'><NomePrj>X</NomePrj><to_wait>9</to_wait>"
                        "<LAYERSCONFIG><LAYER KEY='Carichi' VISIBLE='-1'/><Layer key='Comune' "
                        "visible='true'/></LAYERSCONFIG><SHEETS><SHEET ID='2' NOME='S'>"
                        "<ELEMENT KIND='attluczbl30' NAME='attluciw' INDEX='1'/>"
                        "<Element Kind='AttLuciZBL30' Name='ATTLUCIW' Index='2' Layer='6'>"
                        "<P N='ServerIP'>1.2.3.4</P><FONT N='Font' NAME='Arial' SIZE='10' "
                        "BOLD='-1'/><LinkItem> 4 </LinkItem></Element></SHEET></SHEETS></PROJECT>",
                        d);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_EQ(d.settings.nomeprj, "X");
    EXPECT_EQ(d.settings.faultWait, 9);
    ASSERT_EQ(d.layers.size(), 2);
    EXPECT_TRUE(d.layers[0].visible);
    ASSERT_EQ(d.sheets.size(), 1);
    // The misspelt kind is unknown; the other element is read whole.
    EXPECT_EQ(r.problems.size(), 1);
    ASSERT_EQ(d.sheets[0].elements.size(), 1);
    const ProjectElement& e = d.sheets[0].elements[0];
    EXPECT_EQ(e.layer, 6);
    EXPECT_EQ(e.property("serverip")->value, "1.2.3.4");
    ASSERT_EQ(e.fonts.size(), 1);
    EXPECT_TRUE(e.fonts[0].bold);
    EXPECT_EQ(e.fonts[0].size, 10.0);
    // The blanks around the 4 in the file are trimmed.
    EXPECT_EQ(e.linkItem, "4");
}

TEST_F(ProjectXmlTest, BadDocumentsAreRefusedWithAReason)
{
    const QByteArray full = ProjectWriter::toXml(fullDocument());
    struct Case
    {
        const char* what;
        QByteArray xml;
        const char* detail;
    };
    // Each case pairs a document with a part of the reason expected. The newer format is computed
    // from kProjectFormat, so the case still holds when that number is raised. In the last case a
    // sheet with id 0 and one without an id are both dropped, which leaves no sheet to open.
    const Case cases[] = {
        {"empty", "", "not well-formed"},
        {"garbage", "\x01\x02PK not xml", "not well-formed"},
        {"truncated", full.left(full.size() / 2), "not well-formed"},
        {"other root", "<skin><sheets/></skin>", "no project document"},
        {"newer format",
         project("<sheet id='1' nome='S'/>")
             .replace("format=\"1\"", "format=\"" + QByteArray::number(kProjectFormat + 1) + "\""),
         "newer version"},
        {"bad format", project("<sheet id='1' nome='S'/>").replace("format=\"1\"", "format=\"x\""),
         "unknown format"},
        {"no sheets", project(""), "no sheet"},
        {"only bad sheets", project("<sheet id='0' nome='A'/><sheet nome='B'/>"), "no sheet"},
    };
    for (const Case& c : cases) {
        // The document starts out filled on purpose: a refused read must leave no sheets behind,
        // and an empty one to begin with could not show that.
        ProjectDocument d = fullDocument();
        const ProjectReader::Result r = read(c.xml, d);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.detail.contains(QLatin1String(c.detail)))
            << c.what << ": " << r.detail.toStdString();
        EXPECT_TRUE(d.sheets.isEmpty()) << c.what;
    }
}

// Format 1 stored a frame button's style one code above its row's ("3D" was
// 1); such a file opens with the style the user chose. Command buttons, and
// files of the present format, keep their codes.
TEST_F(ProjectXmlTest, AFrameButtonStyleOfTheFirstFormatKeepsTheStyleItNamed)
{
    // The first two buttons try both ends of the shift, the third has no style at all, and the
    // fourth is a command button that uses the same property name but must not be shifted.
    const QByteArray sheet = "<sheet id='1' nome='S'>" +
                             element("SendOpen", "SendOpenW", 1, "<p n=\"Appearance\">1</p>") +
                             element("SendOpen", "SendOpenW", 2, "<p n=\"Appearance\">8</p>") +
                             element("SendOpen", "SendOpenW", 3) +
                             element("ComandoZBL30", "ComandoW", 1, "<p n=\"Appearance\">1</p>") +
                             "</sheet>";
    const struct
    {
        QByteArray format;
        const char* first;
        // Under format 1 the codes go down by one, 1 to 0 and 8 to 7; under the present format
        // they stay 1 and 8. Shifting a present file as well would change its styles at each
        // opening.
        const char* second;
    } cases[] = {{"1", "0", "7"}, {QByteArray::number(kProjectFormat), "1", "8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        ProjectDocument d;
        ASSERT_TRUE(
            read(project(sheet).replace("format=\"1\"", "format=\"" + c.format + "\""), d).ok);
        const QVector<ProjectElement>& e = d.sheets[0].elements;
        EXPECT_EQ(e[0].property("Appearance")->value, c.first);
        EXPECT_EQ(e[1].property("Appearance")->value, c.second);
        // A button saved without a style gets none added by the conversion.
        EXPECT_EQ(e[2].property("Appearance"), nullptr);
        EXPECT_EQ(e[3].property("Appearance")->value, "1");
    }
}

TEST_F(ProjectXmlTest, PartsBeyondTheLimitsAreLeftOutAndTheRestKept)
{
    QByteArray sheets;
    for (int id = 1; id <= 6; ++id)
        sheets +=
            "<sheet id='" + QByteArray::number(id) + "' nome='S" + QByteArray::number(id) + "'/>";
    ProjectDocument d;
    // With a maximum of 4 the first four of the six sheets are kept in file order. Going past the
    // limit sets a flag and does not fail the read.
    ProjectReader::Result r = read(project(sheets), d, 4);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.sheetsBeyondLimit);
    EXPECT_FALSE(r.elementsBeyondLimit);
    EXPECT_EQ(d.sheets.size(), 4);
    EXPECT_EQ(d.sheets.last().id, 4);

    // Two of these seven elements are kept: the actuator with index 30 and the line with index 31.
    // The same number 31 is too high for one kind and fine for another, so the maximum depends on
    // the kind. The repeated index is found although its name is written in another case.
    const QByteArray body = element("AttLuciZBL30", "AttLuciW", 30) +
                            element("AttLuciZBL30", "AttLuciW", 31) + // beyond the maximum
                            element("AttLuciZBL30", "AttLuciW", 0) +  // the template is never saved
                            element("AttLuciZBL30", "attluciw", 30) + // index taken
                            element("Line", "LineW", 31) +            // lines go up to 40
                            element("Gadget", "GadgetW", 1) +         // unknown kind
                            element("Shape", "AttLuciW", 1);          // kind and array disagree
    r = read(project("<sheet id='1' nome='S'>" + body + "</sheet>"), d);
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.sheetsBeyondLimit);
    EXPECT_TRUE(r.elementsBeyondLimit);
    // Five elements are left out but only two problems are listed, so the list alone does not
    // account for every omission.
    EXPECT_EQ(r.problems.size(), 2);
    ASSERT_EQ(d.sheets[0].elements.size(), 2);
    EXPECT_EQ(d.sheets[0].elements[0].index, 30);
    EXPECT_EQ(d.sheets[0].elements[1].name, "LineW");
}

TEST_F(ProjectXmlTest, SheetNamesAndIdsFollowTheSheetRules)
{
    // Text 196 is the stem from which the reader builds replacement names. Fixing it here makes
    // the expected names independent of the installed language.
    setTextLookup([](int id) { return id == 196 ? QStringLiteral("Sheet") : QString(); });
    ProjectDocument d;
    const auto r = read(project("<sheet id='1' nome='Sheet1'/><sheet id='2' nome='1st'/>"
                                "<sheet id='3' nome='a|b'/><sheet id='4' nome=''/>"
                                "<sheet id='5' nome='root'/><sheet id='6' nome='Sheet1'/>"
                                "<sheet id='6' nome='Again'/><sheet id='x' nome='NoId'/>",
                                "<FOGLIODEFAULT>a|b</FOGLIODEFAULT>"),
                        d);
    // The lookup is shared by the whole process, so it is taken away right after the read, before
    // an ASSERT can leave the test early.
    setTextLookup({});
    ASSERT_TRUE(r.ok);
    QStringList names;
    for (const ProjectSheet& s : d.sheets)
        names << s.nome;
    // The first sheet keeps its name. The next four break the rules, by a leading digit, a bar,
    // emptiness or the reserved word root, and the sixth repeats Sheet1. Each takes the next free
    // number, and the last two entries are dropped for their ids.
    EXPECT_EQ(names, QStringList({"Sheet1", "Sheet2", "Sheet3", "Sheet4", "Sheet5", "Sheet6"}));
    // The home sheet is stored by name, so it has to follow the renaming of a|b to Sheet3;
    // otherwise it would point to a sheet that no longer exists.
    EXPECT_EQ(d.settings.homeSheet, "Sheet3");
    EXPECT_EQ(r.problems.size(), 7); // five renamed, one repeated id, one without id
    EXPECT_FALSE(ProjectReader::isValidSheetName("9"));
    // The reserved word is compared with regard to case, so Root is allowed where root is not.
    EXPECT_TRUE(ProjectReader::isValidSheetName("Root"));
}

// A sheet name longer than a name may be (250 MB of blanks and line feeds
// crashed the sheet's window) is renamed as a name against the rules is, the
// report quoting its first characters; the home sheet follows it.
TEST_F(ProjectXmlTest, ASheetNamePastItsBoundIsRenamed)
{
    setTextLookup([](int id) {
        return id == 196    ? QStringLiteral("Sheet")
               : id == 3390 ? QStringLiteral("Renamed \"%1\" (over %2) \"%3\".")
                            : QString();
    });
    const QByteArray longest(TextBounds::SheetName, 'x');
    // With a bound of 255 this is 127 blanks and 129 line feeds, 256 characters and so just one
    // too many.
    const QByteArray over = QByteArray(TextBounds::SheetName / 2, ' ') +
                            QByteArray(TextBounds::SheetName / 2 + 2, '\n');
    ProjectDocument d;
    const auto r = read(project("<sheet id='1' nome='" + longest + "'/><sheet id='2' nome='y" +
                                    longest + "'/><sheet id='3' nome='" + over + "'/>",
                                "<FOGLIODEFAULT>y" + longest + "</FOGLIODEFAULT>"),
                        d);
    setTextLookup({});
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    QStringList names;
    for (const ProjectSheet& s : d.sheets)
        names << s.nome;
    // The replacement number is the first free one and not the sheet's id: the sheet with id 2
    // becomes Sheet1 because that name is not taken here.
    EXPECT_EQ(names, QStringList({longest, "Sheet1", "Sheet2"}));
    EXPECT_EQ(d.settings.homeSheet, "Sheet1");
    // The quote keeps 255 characters, the y and 254 of the x, and adds an ellipsis. In the other
    // message the line feeds appear as blanks, because an XML parser turns white space in an
    // attribute value into blanks.
    const QString quoted = "y" + QString(longest).left(TextBounds::SheetName - 1) + QChar(0x2026);
    EXPECT_EQ(r.problems, QStringList({"Renamed \"" + quoted + "\" (over 255) \"Sheet1\".",
                                       "Renamed \"" + QString(TextBounds::SheetName, ' ') +
                                           QChar(0x2026) + "\" (over 255) \"Sheet2\"."}));
    EXPECT_TRUE(ProjectReader::isValidSheetName(QString(longest)));
    EXPECT_FALSE(ProjectReader::isValidSheetName("y" + QString(longest)));
}

// Every name and text a document gives has its bound: a text shown (a
// name, a caption, notes) past it is cut to it, any other value (an
// address, a password, frames, a picture, a font, a link, a setting) is
// left out; the report says which. One at its bound is kept whole.
TEST_F(ProjectXmlTest, NamesAndTextsPastTheirBoundsAreCutOrLeftOut)
{
    // These short patterns stand in for the program's texts, so the expected report does not
    // depend on their wording. Texts 3334 and 3335 name a place and are themselves filled into
    // 3395 and 3396, which is how a line such as "Caption of LabelW 1 of "S" cut to 65535" comes
    // about.
    setTextLookup([](int id) {
        switch (id) {
        case 3334:
            return QStringLiteral("the background of \"%1\"");
        case 3335:
            return QStringLiteral("%1 %2 of \"%3\"");
        case 3391:
            return QStringLiteral("name cut to %1");
        case 3392:
            return QStringLiteral("setting %1 over %2");
        case 3393:
            return QStringLiteral("layer over %1: %2");
        case 3394:
            return QStringLiteral("camera settings of %1");
        case 3395:
            return QStringLiteral("%1 of %2 cut to %3");
        case 3396:
            return QStringLiteral("%1 of %2 over %3");
        }
        return QString();
    });
    auto chars = [](int n, char c = 'x') { return QByteArray(n, c); };
    auto p = [](const char* name, const QByteArray& value, const char* more = "") {
        return QByteArray("<p n='") + name + "'" + more + ">" + value + "</p>";
    };
    // The caption is one character over its bound and will be cut, the tool tip is exactly at its
    // bound and must stay whole, and the link is one over and will be dropped.
    const QByteArray label =
        "<element kind='Label' name='LabelW' index='1'>" +
        p("Caption", chars(TextBounds::DrawnText + 1)) + p("ToolTipText", chars(TextBounds::Notes)) +
        "<linkitem>" + chars(TextBounds::Value + 1, '1') + "</linkitem></element>";
    // Seven properties go in. The two shown texts are cut, PortIp is untouched, and the address,
    // the password, the picture and the property with a name of 65 characters are dropped.
    const QByteArray actuator =
        "<element kind='AttLuciZBL30' name='AttLuciW' index='1'>" +
        p("Etichetta", chars(TextBounds::Caption + 1)) + p("TagString", chars(TextBounds::Notes + 1)) +
        p("ServerIp", chars(TextBounds::Address + 1, '1')) +
        p("PwdOpen", chars(TextBounds::Password + 1, '1')) + p("PortIp", "20000") +
        p("PictureOn", chars(TextBounds::Value + 1), " pic='1'") +
        p(chars(65).constData(), "1") + "</element>";
    const QByteArray button = "<element kind='SendOpen' name='SendOpenW' index='1'>" +
                              p("OPENCMDdwn", chars(TextBounds::Frames + 1, '1')) +
                              p("OPENCMDUp", chars(TextBounds::Frames, '1')) + "<font n='Font' name='" +
                              chars(TextBounds::Value + 1) + "' size='9'/></element>";
    // The leading blank makes the project name 256 characters long, one over the bound. Of the two
    // layers the first is one over and the second exactly at the bound.
    const QByteArray settings =
        "<nomeprj> " + chars(TextBounds::ProjectName) + "</nomeprj><projectid>" +
        chars(TextBounds::Value + 1) + "</projectid><layersconfig><layer key='" +
        chars(TextBounds::LayerName + 1) + "'/><layer key='" + chars(TextBounds::LayerName) +
        "'/></layersconfig>";
    const QByteArray xml =
        "<project format='2'>" + settings + "<sheets><sheet id='1' nome='S'><background picture='" +
        chars(TextBounds::Value + 1) + "'/>" + label + actuator + button +
        "</sheet></sheets><cameradisplays><display host='" + chars(TextBounds::Address + 1) +
        "' pwd='1' interval='200'/><display host='10.0.0.2' pwd='" +
        chars(TextBounds::Password, '1') + "' interval='300'/></cameradisplays></project>";
    ProjectDocument d;
    const ProjectReader::Result r = read(xml, d);
    setTextLookup({});
    ASSERT_TRUE(r.ok) << r.detail.toStdString();

    // The blank counts towards the bound and is kept, so 254 of the 255 letters remain. The name
    // is cut as written, not trimmed first.
    EXPECT_EQ(d.settings.nomeprj, " " + QString(chars(TextBounds::ProjectName - 1)));
    EXPECT_TRUE(d.settings.projectId.isEmpty());
    ASSERT_EQ(d.layers.size(), 1);
    EXPECT_EQ(d.layers[0].key.size(), TextBounds::LayerName);
    ASSERT_EQ(d.cameraDisplays.size(), 1);
    // The interval tells the two displays apart: 300 belongs to the second, whose password is
    // exactly at its bound, so the one with the overlong host is gone as a whole.
    EXPECT_EQ(d.cameraDisplays[0].interval, 300);
    ASSERT_EQ(d.sheets.size(), 1);
    const ProjectSheet& s = d.sheets[0];
    // A negative picture number means that the background has no picture.
    EXPECT_LT(s.background.picture, 0);
    ASSERT_EQ(s.elements.size(), 3);
    // Returns no value for a missing property, so the checks can tell a property that was left out
    // from one that is present but empty.
    auto value = [&s](int element, const char* name) {
        const ProjectProperty* p = s.elements[element].property(QLatin1String(name));
        return p ? std::optional<QString>(p->value) : std::nullopt;
    };
    EXPECT_EQ(value(0, "Caption"), QString(chars(TextBounds::DrawnText)));
    EXPECT_EQ(value(0, "ToolTipText"), QString(chars(TextBounds::Notes)));
    EXPECT_FALSE(s.elements[0].linkItem);
    EXPECT_EQ(value(1, "Etichetta"), QString(chars(TextBounds::Caption)));
    EXPECT_EQ(value(1, "TagString"), QString(chars(TextBounds::Notes)));
    EXPECT_EQ(value(1, "ServerIp"), std::nullopt);
    EXPECT_EQ(value(1, "PwdOpen"), std::nullopt);
    EXPECT_EQ(value(1, "PortIp"), "20000");
    EXPECT_EQ(value(1, "PictureOn"), std::nullopt);
    EXPECT_EQ(s.elements[1].properties.size(), 3); // the name of 65 characters is none
    EXPECT_EQ(value(2, "OPENCMDdwn"), std::nullopt);
    EXPECT_EQ(value(2, "OPENCMDUp"), QString(chars(TextBounds::Frames, '1')));
    ASSERT_EQ(s.elements[2].fonts.size(), 1);
    // Only the overlong font name is dropped; the font itself stays with its size of 9.
    EXPECT_TRUE(s.elements[2].fonts[0].name.isEmpty());
    EXPECT_EQ(s.elements[2].fonts[0].size, 9);

    const QString layer = QString(chars(TextBounds::LayerName)) + QChar(0x2026);
    const QString host = QString(chars(TextBounds::Address)) + QChar(0x2026);
    // The order matters in this comparison: settings and layers come first, then the sheet's
    // background, its elements in file order, and the camera displays last. The dropped property
    // name of 65 characters leaves no line of its own.
    EXPECT_EQ(r.problems, QStringList({
                              "name cut to 255",
                              "setting projectid over 1024",
                              "layer over 255: " + layer,
                              "picture of the background of \"S\" over 1024",
                              "Caption of LabelW 1 of \"S\" cut to 65535",
                              "LinkItem of LabelW 1 of \"S\" over 1024",
                              "Etichetta of AttLuciW 1 of \"S\" cut to 1024",
                              "TagString of AttLuciW 1 of \"S\" cut to 1024",
                              "ServerIp of AttLuciW 1 of \"S\" over 255",
                              "PwdOpen of AttLuciW 1 of \"S\" over 64",
                              "PictureOn of AttLuciW 1 of \"S\" over 1024",
                              "OPENCMDdwn of SendOpenW 1 of \"S\" over 1024",
                              "Font of SendOpenW 1 of \"S\" over 1024",
                              "camera settings of " + host,
                          }))
        << r.problems.join('\n').toStdString();
}

// An element the sheet does not take is never built, yet broken markup in it
// refuses the document as broken markup anywhere else does; markup the
// parser takes stays taken.
TEST_F(ProjectXmlTest, BrokenMarkupInElementsLeftOutRefusesTheDocument)
{
    // The last three cases hold traps for code that skips an element by searching the text: a >
    // inside a quoted value, and end tags inside a comment, a CDATA section and a processing
    // instruction. They must neither end the element nor count as errors.
    const struct
    {
        const char* inside;
        bool broken;
    } cases[] = {
        {"<p n=\"a\"b=\"c\">1</p>", true},
        {"<p n=\"a\" b>1</p>", true},
        {"<p n=a>1</p>", true},
        {"<p n=\"a\">1</q>", true},
        {"<p n=\"a\">1", true},
        {"<p n=\"a\" / >1</p>", true},
        {"<!DOCTYPE x>", true},
        {"<? x?>", true},
        {"<1p/>", true},
        {"<!-- unclosed", true},
        {"<![CDATA[ unclosed", true},
        {"<p n=\"a>b\" m='/'>1 &unknown; 2</p>", false},
        {"<!-- <element> --><![CDATA[</element>]]><?pi </element>?>", false},
        {"<p\tn=\"a\"\n/>", false},
    };
    for (const auto& c : cases) {
        // Index 99 is over the maximum for a label and the other kind is unknown, so both elements
        // are left out, each for a different reason. The markup check has to work on both paths.
        for (const char* kind : {"Gadget", "Label"}) { // unknown; and beyond the maximum
            const QByteArray xml = project(
                "<sheet id='1' nome='S'>" +
                element(kind, kind == QByteArray("Label") ? "LabelW" : "GadgetW", 99, c.inside) +
                element("Label", "LabelW", 1) + "</sheet>");
            ProjectDocument d;
            const ProjectReader::Result r = read(xml, d);
            EXPECT_EQ(r.ok, !c.broken) << kind << " " << c.inside << ": " << r.detail.toStdString();
            if (c.broken) {
                EXPECT_TRUE(r.detail.contains("not well-formed")) << c.inside;
            } else {
                ASSERT_EQ(d.sheets.size(), 1);
                // The label after the skipped element must still be found. Had the skip stopped at
                // an end tag inside the comment or the CDATA section, reading would have gone on
                // at the wrong place.
                EXPECT_EQ(d.sheets[0].elements.size(), 1) << c.inside;
            }
        }
    }
}

// An element's kind, name, index and layer read as the parser reads them:
// references resolved, white space in a value as the parser turns it, the
// first of a repeated attribute, any order and either quote.
TEST_F(ProjectXmlTest, AnElementsStartTagIsReadAsTheParserReadsIt)
{
    ProjectDocument d;
    // The four elements are built to come out as labels 1 to 4. References stand for single
    // letters or digits, as in &#52; for 4, the blanks around the 2 are ignored, and of the
    // repeated attributes Label wins over Gadget and 4 over 9.
    const auto r = read(project("<sheet id='1' nome='S'>"
                                "<element layer='2' index='1' name='LabelW' kind='L&#97;bel'/>"
                                "<element kind=\"Label\" name=\"Label&#x57;\" index=\"\t2\n\">"
                                "<p n='Caption'>two</p></element>"
                                "<element kind='Label' kind='Gadget' name='LabelW' index='3'/>"
                                "<element kind='Label' name='LabelW' index='&#52;' index='9'"
                                " layer='5'/></sheet>"),
                        d);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_TRUE(r.problems.isEmpty());
    ASSERT_EQ(d.sheets.size(), 1);
    const QVector<ProjectElement>& e = d.sheets[0].elements;
    ASSERT_EQ(e.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e[i].kind, "Label") << i;
        EXPECT_EQ(e[i].name, "LabelW") << i;
        EXPECT_EQ(e[i].index, i + 1);
    }
    EXPECT_EQ(e[0].layer, 2);
    EXPECT_EQ(e[1].property("Caption")->value, "two");
    EXPECT_EQ(e[3].layer, 5);
}

TEST_F(ProjectXmlTest, DamagedDocumentsNeverCrashTheReader)
{
    const QByteArray full = ProjectWriter::toXml(fullDocument());
    // The seed is fixed, so the same damage is done on each run and a failing round can be
    // repeated.
    QRandomGenerator rng(11);
    for (int i = 0; i < 300; ++i) {
        QByteArray x = full;
        if (i % 2)
            x.truncate(int(rng.bounded(x.size())));
        for (int k = 0; k < 8; ++k)
            x[int(rng.bounded(x.size() ? x.size() : 1))] = char(rng.bounded(256));
        ProjectDocument d;
        const ProjectReader::Result r = read(x, d);
        // Random damage may hit harmless text, so either verdict is accepted. What must hold is
        // that the verdict and the document agree: a read that succeeds has at least one sheet,
        // and one that fails leaves none.
        EXPECT_EQ(r.ok, !d.sheets.isEmpty());
    }
}
