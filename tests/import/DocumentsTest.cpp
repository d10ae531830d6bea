// The three documents of the plant-data import read from good and bad
// input: what is refused as a whole, what is left out object by object, and
// what a read object carries.
#include "app/Texts.h"
#include "import/PlantDocuments.h"
#include "import/PlantKinds.h"
#include "tests/common/TestEnv.h"

#include <QRegularExpression>

using namespace PlantImport;

namespace {

// Fixture shared by the tests below. It needs the language pack as well as the program core,
// because expected messages are looked up by text id instead of being spelled out here.
class DocumentsTest : public TestHome
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, and the pack is loaded last. GetResString must have its
        // texts before a test body runs, or isText and the report test would have nothing real to
        // compare with.
        TestHome::SetUp();
        startProgramCore();
        loadEnglishPack();
    }
};

// Whether a text is text `id` with anything in place of its %1 and %2.
bool isText(int id, const QString& text)
{
    // The text is cut at its placeholders and each literal piece is escaped, so that brackets or
    // dots in a message match themselves. A text that ends in a placeholder gives an empty last
    // piece, and the pattern then ends in the wildcard.
    QStringList parts;
    for (const QString& part : GetResString(id).split(QRegularExpression(QStringLiteral("%[12]"))))
        parts << QRegularExpression::escape(part);
    // A text "a %1 b" gives the pieces "a " and " b" and so matches "a 7 b". A text with no
    // placeholder stays one piece and has to match as it is.
    const QString pattern = parts.join(QStringLiteral(".*"));
    // The anchors make the whole text count, so a message that merely contains the expected one
    // fails. The dot must also match line breaks, since a value put into a message may contain
    // one.
    return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(text)
        .hasMatch();
}

// Wraps a body in a sound plant with one declared gateway, "g". Whatever a case then reports comes
// from its body. An object that names no gateway gets this one, at index 0.
QByteArray plant(const QByteArray& body)
{
    return "<PLANT format=\"1\"><GATEWAY id=\"g\" host=\"10.0.0.1\" port=\"20001\" "
           "password=\"123\"/>" +
           body + "</PLANT>";
}

// Repeats one element n times under a bare root, to reach a limit exactly or pass it by one. The
// element is pasted in as it is, so it must already be well-formed XML. The root carries no format
// attribute, which the reader accepts.
QByteArray many(const QByteArray& root, const QByteArray& element, int n)
{
    QByteArray xml = "<" + root + ">";
    for (int i = 0; i < n; ++i)
        xml += element;
    return xml + "</" + root + ">";
}

} // namespace

// A refusal is a false ok, one error text and an empty object list. The limits are counted on the
// elements found, not on those accepted: the surplus plant objects have neither kind nor address,
// and the surplus gateways all share one id, yet the document is refused as a whole instead of
// getting a problem for each.
TEST_F(DocumentsTest, DocumentsRefusedAsAWholeGiveOneReasonAndNothingElse)
{
    // A whole format number above the supported one gets its own text, 2903, while zero, a
    // negative, a fraction or a word gets 2771. In the size case the spaces alone fill the allowed
    // bytes, so the root's tags push the document over.
    const struct
    {
        const char* name;
        DocumentType type;
        QByteArray xml;
        int error;
    } cases[] = {
        {"empty", DocumentType::Plant, "", 2901},
        {"not closed", DocumentType::Plant, "<PLANT><OBJECT kind=\"1\" address=\"1.1\"/>", 2901},
        {"not XML", DocumentType::Dragged, "kitchen,1.1", 2901},
        {"another root", DocumentType::Plant, "<TEMPLATE/>", 2902},
        {"a plant file dropped", DocumentType::Dragged, plant(""), 2902},
        {"newer format", DocumentType::Template, "<TEMPLATE format=\"2\"/>", 2903},
        {"format not a number", DocumentType::Plant, "<PLANT format=\"one\"/>", 2771},
        {"format below the first", DocumentType::Plant, "<PLANT format=\"-1\"/>", 2771},
        {"format 0", DocumentType::Dragged, "<DRAGGEDELEMENTS format=\"0\"/>", 2771},
        {"format with a fraction", DocumentType::Plant, "<PLANT format=\"1.5\"/>", 2771},
        {"too many dropped objects", DocumentType::Dragged,
         many("DRAGGEDELEMENTS", "<OBJECT kind=\"1\" address=\"1.1\"/>", kMaxObjects + 1), 2904},
        {"too many plant objects", DocumentType::Plant,
         many("PLANT", "<OBJECT/>", kMaxPlantObjects + 1), 2904},
        {"too many gateways", DocumentType::Plant,
         many("PLANT", "<GATEWAY id=\"x\" host=\"10.0.0.1\"/>", kMaxGateways + 1), 2923},
        {"too large", DocumentType::Plant,
         "<PLANT>" + QByteArray(kMaxDocumentBytes, ' ') + "</PLANT>", 2900},
    };
    // Checks inside the loop are EXPECT, so one failing row does not hide those after it, and the
    // trace tells which row it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult r = ParseDocument(c.type, c.xml);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(isText(c.error, r.error)) << r.error.toStdString();
        EXPECT_TRUE(r.document.objects.isEmpty());
    }
    // A file that is not there, or a folder, cannot be opened.
    EXPECT_TRUE(isText(2905, ReadDocument(DocumentType::Plant, path("missing.lvz")).error));
    EXPECT_TRUE(isText(2905, ReadDocument(DocumentType::Plant, root()).error));
    // Exactly as many objects as allowed are read.
    EXPECT_EQ(
        ParseDocument(DocumentType::Dragged,
                      many("DRAGGEDELEMENTS", "<OBJECT kind=\"1\" address=\"1.1\"/>", kMaxObjects))
            .document.objects.size(),
        kMaxObjects);
}

// Here the document as a whole is accepted, so ok stays true, and each failure adds one text to
// problems while the sound elements around it are still read.
TEST_F(DocumentsTest, ObjectsThatFailAreLeftOutEachWithItsLine)
{
    // Several rows mark the edges of a range: zone 0 and 100 fail around 1 to 99, and slave probe
    // 0 and 9 fail around 1 to 8. The 29 frames of 9 characters make 261, more than is kept. An
    // address on a kind that takes none is no problem at all, so that object is read.
    const struct
    {
        const char* name;
        DocumentType type;
        QByteArray xml;
        int objects;           // read
        // One bad element can cause a second entry. A gateway with a bad host is not declared, so
        // the object that names it fails too, giving 2912 and then 2909. In the row of eight hosts
        // just six are reported: the loopback host and the last one below the multicast range are
        // accepted.
        QVector<int> problems; // text ids, in order
    } cases[] = {
        {"unknown kind",
         DocumentType::Plant,
         plant("<OBJECT kind=\"99\" address=\"1.1\"/>"),
         0,
         {2906}},
        {"kind not a number",
         DocumentType::Plant,
         plant("<OBJECT kind=\"light\" address=\"1.1\"/>"),
         0,
         {2906}},
        {"no kind", DocumentType::Plant, plant("<OBJECT address=\"1.1\"/>"), 0, {2906}},
        {"ambient above 15",
         DocumentType::Plant,
         plant("<OBJECT kind=\"1\" address=\"16.1\"/>"),
         0,
         {2908}},
        {"point without its light point",
         DocumentType::Plant,
         plant("<OBJECT kind=\"1\" address=\"1\"/>"),
         0,
         {2908}},
        {"three parts",
         DocumentType::Plant,
         plant("<OBJECT kind=\"3\" address=\"1.2.3\"/>"),
         0,
         {2908}},
        {"negative number",
         DocumentType::Plant,
         plant("<OBJECT kind=\"5\" address=\"-1\"/>"),
         0,
         {2908}},
        {"huge number",
         DocumentType::Plant,
         plant("<OBJECT kind=\"6\" address=\"99999999999\"/>"),
         0,
         {2908}},
        {"no address", DocumentType::Plant, plant("<OBJECT kind=\"4\"/>"), 0, {2908}},
        {"zone 0", DocumentType::Plant, plant("<OBJECT kind=\"13\" address=\"0\"/>"), 0, {2908}},
        {"zone above 99",
         DocumentType::Plant,
         plant("<OBJECT kind=\"13\" address=\"100\"/>"),
         0,
         {2908}},
        {"slave probe 0",
         DocumentType::Plant,
         plant("<OBJECT kind=\"13\" address=\"12.0\"/>"),
         0,
         {2908}},
        {"slave probe above 8",
         DocumentType::Plant,
         plant("<OBJECT kind=\"13\" address=\"12.9\"/>"),
         0,
         {2908}},
        {"zone as a point of light",
         DocumentType::Plant,
         plant("<OBJECT kind=\"13\" address=\"1.2.3\"/>"),
         0,
         {2908}},
        {"no frame", DocumentType::Plant, plant("<OBJECT kind=\"14\"/>"), 0, {2908}},
        {"frame not closed",
         DocumentType::Plant,
         plant("<OBJECT kind=\"14\" address=\"*1*1*11\"/>"),
         0,
         {2908}},
        {"frame with a letter",
         DocumentType::Plant,
         plant("<OBJECT kind=\"14\" address=\"*1*1*1a##\"/>"),
         0,
         {2908}},
        {"frame with a command of the shell",
         DocumentType::Plant,
         plant("<OBJECT kind=\"14\" address=\"*1*1*11##;rm -rf ~\"/>"),
         0,
         {2908}},
        {"frames longer than a button keeps",
         DocumentType::Plant,
         plant("<OBJECT kind=\"14\" address=\"" + QByteArray("*1*1*11##").repeated(29) + "\"/>"),
         0,
         {2908}},
        {"an address where none is taken",
         DocumentType::Plant,
         plant("<OBJECT kind=\"7\" address=\"5\"/>"),
         1,
         {}},
        {"gateway not declared",
         DocumentType::Plant,
         plant("<OBJECT kind=\"1\" address=\"1.1\" gateway=\"x\"/>"),
         0,
         {2909}},
        {"x without y",
         DocumentType::Dragged,
         "<DRAGGEDELEMENTS><OBJECT kind=\"1\" address=\"1.1\" x=\"3\"/></DRAGGEDELEMENTS>",
         0,
         {2910}},
        {"negative place",
         DocumentType::Dragged,
         "<DRAGGEDELEMENTS><OBJECT kind=\"1\" address=\"1.1\" x=\"-3\" y=\"0\"/></DRAGGEDELEMENTS>",
         0,
         {2910}},
        {"place too far",
         DocumentType::Template,
         "<TEMPLATE><OBJECT article=\"LIGHT-SW\" address=\"1.1\" x=\"100001\" y=\"0\"/></TEMPLATE>",
         0,
         {2910}},
        {"article not in the catalogue",
         DocumentType::Template,
         "<TEMPLATE><OBJECT article=\"LAMP-9\" address=\"1.1\"/></TEMPLATE>",
         0,
         {2907}},
        {"a kind in a template",
         DocumentType::Template,
         "<TEMPLATE><OBJECT kind=\"1\" address=\"1.1\"/></TEMPLATE>",
         0,
         {2907}},
        {"host out of range, and its object",
         DocumentType::Plant,
         "<PLANT><GATEWAY id=\"g\" host=\"999.1.1.1\"/><OBJECT kind=\"1\" address=\"1.1\" "
         "gateway=\"g\"/></PLANT>",
         0,
         {2912, 2909}},
        {"host with a leading zero",
         DocumentType::Plant,
         "<PLANT><GATEWAY id=\"g\" host=\"010.1.1.1\"/></PLANT>",
         0,
         {2912}},
        {"hosts that are no one host",
         DocumentType::Plant,
         "<PLANT><GATEWAY id=\"a\" host=\"0.0.0.0\"/><GATEWAY id=\"b\" host=\"255.255.255.255\"/>"
         "<GATEWAY id=\"c\" host=\"224.0.0.1\"/><GATEWAY id=\"d\" host=\"239.255.255.250\"/>"
         "<GATEWAY id=\"e\" host=\"240.0.0.1\"/><GATEWAY id=\"f\" host=\"0.1.2.3\"/>"
         "<GATEWAY id=\"g\" host=\"127.0.0.1\"/><GATEWAY id=\"h\" host=\"223.255.255.254\"/>"
         "</PLANT>",
         0,
         {2772, 2772, 2772, 2772, 2772, 2772}},
        {"host and system address",
         DocumentType::Plant,
         "<PLANT><GATEWAY id=\"g\" host=\"10.0.0.1\" systemaddress=\"5\"/></PLANT>",
         0,
         {2916}},
        {"neither", DocumentType::Plant, "<PLANT><GATEWAY id=\"g\"/></PLANT>", 0, {2916}},
        {"no identifier",
         DocumentType::Plant,
         "<PLANT><GATEWAY host=\"10.0.0.1\"/></PLANT>",
         0,
         {2916}},
        {"identifier twice",
         DocumentType::Plant,
         "<PLANT><GATEWAY id=\"g\" host=\"10.0.0.1\"/><GATEWAY id=\"g\" "
         "host=\"10.0.0.2\"/></PLANT>",
         0,
         {2916}},
        {"port 0",
         DocumentType::Plant,
         "<PLANT><GATEWAY id=\"g\" host=\"10.0.0.1\" port=\"0\"/></PLANT>",
         0,
         {2913}},
        {"port too high",
         DocumentType::Plant,
         "<PLANT><GATEWAY id=\"g\" host=\"10.0.0.1\" port=\"70000\"/></PLANT>",
         0,
         {2913}},
        {"password with letters",
         DocumentType::Plant,
         "<PLANT><GATEWAY id=\"g\" host=\"10.0.0.1\" password=\"12a\"/></PLANT>",
         0,
         {2914}},
        {"password too long",
         DocumentType::Plant,
         "<PLANT><GATEWAY id=\"g\" host=\"10.0.0.1\" password=\"1234567890\"/></PLANT>",
         0,
         {2914}},
        {"system address too long",
         DocumentType::Plant,
         "<PLANT><GATEWAY id=\"g\" systemaddress=\"1234567\"/></PLANT>",
         0,
         {2915}},
        {"the rest still read",
         DocumentType::Plant,
         plant("<OBJECT kind=\"1\" address=\"1.1\"/><OBJECT kind=\"99\"/><OBJECT kind=\"3\" "
               "address=\"2.1\"/>"),
         2,
         {2906}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult r = ParseDocument(c.type, c.xml);
        // ASSERT leaves the test at the first row that is refused as a whole, because the lists
        // compared below mean nothing then.
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.document.objects.size(), c.objects);
        // The sizes must agree before the loop indexes both lists by the same i; a shorter problem
        // list would be read past its end. On failure the texts are printed, joined by bars.
        ASSERT_EQ(r.document.problems.size(), c.problems.size())
            << r.document.problems.join('|').toStdString();
        for (int i = 0; i < c.problems.size(); ++i)
            EXPECT_TRUE(isText(c.problems[i], r.document.problems[i]))
                << r.document.problems[i].toStdString();
    }
}

// The control characters are written as numeric references, because XML turns a literal tab or
// line break in an attribute into a space before the reader's own cleaning could be seen.
TEST_F(DocumentsTest, NamesAreReadWithoutControlCharacters)
{
    const ReadResult r = ParseDocument(
        DocumentType::Plant,
        "<PLANT name=\"Demo&#10;house&#7;\"><GATEWAY id=\"g\" host=\"10.0.0.1\" "
        "label=\"&#27;[31mHall&#13;&#10;\"/><OBJECT kind=\"1\" address=\"1.1\" "
        "label=\"Living&#9;&#9;room&#8;lamp\"/><OBJECT kind=\"99\" label=\"bad&#7;kind\"/>"
        "</PLANT>");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const PlantDocument& d = r.document;
    // The line break between the words becomes a space, and the bell at the end leaves nothing
    // behind.
    EXPECT_EQ(d.name, "Demo house");
    ASSERT_EQ(d.gateways.size(), 1);
    // Just the escape character goes; the printable rest of the colour sequence stays as plain
    // text. The carriage return and line feed at the end leave no trailing space.
    EXPECT_EQ(d.gateways[0].label, "[31mHall");
    ASSERT_EQ(d.objects.size(), 1);
    // A run of control characters becomes a single space: two tabs give one, and so does the lone
    // backspace before "lamp".
    EXPECT_EQ(d.objects[0].label, "Living room lamp");
    ASSERT_EQ(d.problems.size(), 1);
    // The label of an object that was left out is quoted in its problem text, so it has to be
    // cleaned in the same way.
    EXPECT_TRUE(d.problems[0].contains("bad kind")) << d.problems[0].toStdString();
}

// Element and attribute names are given in mixed case and must still be recognised. An unknown
// attribute, an unknown element and a path in a label must pass without a problem.
TEST_F(DocumentsTest, ReadObjectsCarryWhatTheWidgetsNeed)
{
    const ReadResult r =
        ParseDocument(DocumentType::Plant,
                      "<plant Name=\"Flat\">"
                      "<object KIND=\"8\" Address=\"01.12\" GATEWAY=\"far\" label=\"" +
                          QByteArray(40, 'x') +
                          "\"/>"
                          "<Gateway ID=\"near\" HOST=\"192.168.1.35\" port=\"20001\" "
                          "password=\"0042\" label=\"Hall\"/>"
                          "<GATEWAY id=\"far\" systemaddress=\"120034\"/>"
                          "<ROOM name=\"ignored\"><OBJECT kind=\"1\" address=\"1.1\"/></ROOM>"
                          "<OBJECT kind=\"5\" address=\"3\" gateway=\"near\" colour=\"red\"/>"
                          "<OBJECT kind=\"10\" label=\"../../etc/passwd\" picture=\"/tmp/x.png\"/>"
                          "</plant>");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const PlantDocument& d = r.document;
    EXPECT_EQ(d.name, "Flat");
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('|').toStdString();
    ASSERT_EQ(d.gateways.size(), 2);
    EXPECT_EQ(d.gateways[0].host, "192.168.1.35");
    EXPECT_EQ(d.gateways[0].port, "20001");
    // The password stays text, so its leading zeros survive. The system address below is compared
    // as a number instead.
    EXPECT_EQ(d.gateways[0].password, "0042");
    EXPECT_EQ(d.gateways[0].label, "Hall");
    // The second gateway is given by system address and has no host, the other of the two forms a
    // gateway may take.
    EXPECT_TRUE(d.gateways[1].bySystemAddress());
    EXPECT_EQ(d.gateways[1].systemAddress, 120034);
    // Must hold before the objects are indexed. The object inside ROOM would have made it four.
    ASSERT_EQ(d.objects.size(), 3) << "only the root's own objects";

    const PlantObject& lamp = d.objects[0];
    // The ordinal counts from 1, while the list index counts from 0.
    EXPECT_EQ(lamp.ordinal, 1);
    EXPECT_EQ(lamp.kind->code, 8);
    EXPECT_EQ(lamp.kind->attMode, 2);
    // The address is split at its dot into two numbers, and its text is rebuilt from them: "01.12"
    // gives 1 and 12 and is written as "1.12", without the leading zero.
    EXPECT_EQ(lamp.a, 1);
    EXPECT_EQ(lamp.pl, 12);
    EXPECT_EQ(lamp.address, "1.12");
    // An object holds the index of its gateway in the document's list, not the id. "far" is
    // declared second, hence 1, and ids can be resolved only once the later declarations are
    // known.
    EXPECT_EQ(lamp.gateway, 1) << "a gateway declared after the object";
    EXPECT_EQ(lamp.label.size(), 30) << "cut to what the kind keeps";
    // Neither x nor y was given, which is allowed; one without the other is refused.
    EXPECT_FALSE(lamp.positioned);

    // An address of a single number lands in number. The colour attribute on this object is passed
    // over silently.
    EXPECT_EQ(d.objects[1].number, 3);
    EXPECT_EQ(d.objects[1].gateway, 0);
    // Two gateways: an object that names none keeps the widget's own.
    EXPECT_EQ(d.objects[2].gateway, -1);
    EXPECT_EQ(d.objects[2].label, "../../etc/passwd") << "a label is only text";

    // With one gateway it is every object's.
    EXPECT_EQ(ParseDocument(DocumentType::Plant, plant("<OBJECT kind=\"1\" address=\"1.1\"/>"))
                  .document.objects[0]
                  .gateway,
              0);
    // Entities are never expanded.
    const ReadResult laughs = ParseDocument(
        DocumentType::Plant,
        "<!DOCTYPE p [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
        "<PLANT><OBJECT kind=\"7\" label=\"&b;\"/></PLANT>");
    // The declarations in the DOCTYPE do not get the document refused.
    ASSERT_TRUE(laughs.ok);
    // Expanded, b would be ten copies of a ten-character text, 100 characters before any cut. The
    // label holds the three characters of the reference instead.
    EXPECT_EQ(laughs.document.objects[0].label, "&b;");
}

// Kinds whose addresses follow rules of their own: 12 and 15 end with an empty address, 13 takes a
// zone with an optional slave probe, and 14 keeps its frames exactly as written, even two in a
// row.
TEST_F(DocumentsTest, ThermoregulationFrameButtonAndClockObjectsReadTheirAddresses)
{
    const struct
    {
        QByteArray object;
        int kind;
        QString address; // as a drag writes it again
        // Compared for kind 13 alone, so the zeros in the other rows are fillers. For a zone
        // without a probe, slave is 0, which cannot be mistaken for a probe because an address
        // with probe 0 is refused.
        int zone, slave;
    } cases[] = {
        {"<OBJECT kind=\"12\" address=\"7\"/>", 12, "", 0, 0},
        {"<OBJECT kind=\"13\" address=\"5\"/>", 13, "5", 5, 0},
        {"<OBJECT kind=\"13\" address=\"05\"/>", 13, "5", 5, 0},
        {"<OBJECT kind=\"13\" address=\"99.8\"/>", 13, "99.8", 99, 8},
        {"<OBJECT kind=\"14\" address=\"*1*1*11##\"/>", 14, "*1*1*11##", 0, 0},
        {"<OBJECT kind=\"14\" address=\"*#4*1##*4*303*#0##\"/>", 14, "*#4*1##*4*303*#0##", 0, 0},
        {"<OBJECT kind=\"15\"/>", 15, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object.toStdString());
        const ReadResult r = ParseDocument(DocumentType::Plant, plant(c.object));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        // An object that was left out would make objects[0] invalid, so stop here and print the
        // reason.
        ASSERT_EQ(r.document.objects.size(), 1) << r.document.problems.join('|').toStdString();
        const PlantObject& o = r.document.objects[0];
        EXPECT_EQ(o.kind->code, c.kind);
        EXPECT_EQ(o.address, c.address);
        if (c.kind == 13) {
            EXPECT_EQ(o.number, c.zone);
            EXPECT_EQ(o.slave, c.slave);
        }
    }
    // The thermoregulation articles of the catalogue.
    ASSERT_TRUE(article("thermo-unit") && article("ZONE-PROBE"));
    EXPECT_EQ(article("thermo-unit")->kind, 12);
    EXPECT_EQ(article("ZONE-PROBE")->kind, 13);
}

// Holds the sample files to the reader's rules. The object counts are fixed here, so adding or
// removing an object in a sample means changing its row too.
TEST_F(DocumentsTest, TheSamplesReadWithoutProblems)
{
    const struct
    {
        const char* file;
        DocumentType type;
        int objects;
    } samples[] = {
        {"Plant.lvz", DocumentType::Plant, 17},
        {"Template.tpl", DocumentType::Template, 6},
        {"Dragged.xml", DocumentType::Dragged, 2},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.file);
        // The samples come from the source tree through ReadDocument, which covers opening a real
        // file; the other successful reads parse bytes in memory.
        const ReadResult r = ReadDocument(s.type, sourceDir() + "/data/import/" + s.file);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.document.objects.size(), s.objects);
        EXPECT_TRUE(r.document.problems.isEmpty()) << r.document.problems.join('|').toStdString();
    }
}

// A round trip: two of three objects are written as a drag and read back as a drop, and must
// arrive with their own gateways.
TEST_F(DocumentsTest, ADragCarriesItsObjectsAndOnlyTheGatewaysTheyUse)
{
    const ReadResult plantFile = ParseDocument(
        DocumentType::Plant,
        "<PLANT><GATEWAY id=\"a\" host=\"10.0.0.1\" port=\"20001\" password=\"9\"/>"
        "<GATEWAY id=\"b\" systemaddress=\"77\" password=\"5\"/><GATEWAY id=\"c\" "
        "host=\"10.0.0.3\"/>"
        "<OBJECT kind=\"8\" address=\"2.3\" gateway=\"b\" label=\"Lamp &amp; shade\"/>"
        "<OBJECT kind=\"9\" address=\"4\" gateway=\"a\"/><OBJECT kind=\"7\" "
        "gateway=\"c\"/></PLANT>");
    ASSERT_TRUE(plantFile.ok);
    // The copies still hold gateway indexes into the plant file, 1 for "b" and 0 for "a". That is
    // why the writer is given the whole document along with them.
    const QVector<PlantObject> dragged{plantFile.document.objects[0],
                                       plantFile.document.objects[1]};
    const ReadResult dropped =
        ParseDocument(DocumentType::Dragged, WriteDraggedElements(plantFile.document, dragged));
    ASSERT_TRUE(dropped.ok) << dropped.error.toStdString();
    const PlantDocument& d = dropped.document;
    EXPECT_TRUE(d.problems.isEmpty());
    // Gateway "c" belongs to the object that was not dragged, so it must stay behind.
    ASSERT_EQ(d.gateways.size(), 2);
    ASSERT_EQ(d.objects.size(), 2);
    EXPECT_EQ(d.objects[0].kind->code, 8);
    EXPECT_EQ(d.objects[0].address, "2.3");
    // The ampersand has to be escaped again on writing, or the dragged document would not be
    // well-formed.
    EXPECT_EQ(d.objects[0].label, "Lamp & shade");
    // The gateway is found through the object's index in the dropped document, so the test does
    // not depend on the order in which the writer puts the gateways.
    const Gateway& b = d.gateways[d.objects[0].gateway];
    EXPECT_EQ(b.systemAddress, 77);
    EXPECT_EQ(b.password, "5");
    const Gateway& a = d.gateways[d.objects[1].gateway];
    EXPECT_EQ(a.host, "10.0.0.1");
    EXPECT_EQ(a.port, "20001");
    EXPECT_EQ(d.objects[1].number, 4);
}

// With 25 problems the report has a heading, 20 named problems and one closing line for the other
// 5, 22 lines in all.
TEST_F(DocumentsTest, TheReportNamesTwentyProblemsAndCountsTheRest)
{
    QStringList problems;
    for (int i = 1; i <= 25; ++i)
        problems << QStringLiteral("problem %1").arg(i);
    // The lines of the report are separated by a carriage return, not a line feed.
    const QStringList lines = reportText(problems).split('\r');
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0], GetResString(2919));
    // The heading takes index 0, so problem n is at index n and the twentieth is the last one
    // named.
    EXPECT_EQ(lines[20], "problem 20");
    EXPECT_EQ(lines[21], GetResString(2920).arg(5));
}
