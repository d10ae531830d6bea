/*
 * Checks the built default skin against what the program asks of it. The fixture installs that
 * skin before each of its tests. One test looks up nodes in the descriptor, one gathers the
 * picture names the descriptor holds and loads the files behind them, and one builds a demo scene
 * and looks at its widgets and consoles. The last test does not use the fixture: it encodes images
 * as GIF, reads them back through Qt's reader and compares the pixels.
 */
#include "kinds/ElementKinds.h"
#include "skin/ApplySkin.h"
#include "skin/SkinArchive.h"
#include "skin/SkinSetters.h"
#include "skin/SkinXml.h"
#include "tests/skin/SkinDemo.h"
#include "tests/skin/SkinTestEnv.h"
#include "tools/skinpack/GifWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSet>

class DefaultSkinTest : public SkinTest
{
protected:
    void SetUp() override
    {
        SkinTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without an
        // installed skin.
        ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    }
    // Kept as a member because a pugi node is only a handle into its document: the root that
    // load() returns is usable as long as doc lives and is not loaded again.
    pugi::xml_document doc;
    // A file that cannot be opened leaves doc empty and the returned node null. Look-ups through a
    // null node find nothing, so the failure shows in the expectations of the test.
    pugi::xml_node load()
    {
        doc.load_file(QFile::encodeName(defaultFolder() + "/skin.xml").constData());
        return doc.document_element();
    }
};

TEST_F(DefaultSkinTest, IsAcceptedAndHoldsEveryNodeThePartsUse)
{
    EXPECT_EQ(gl().glDefaultSkinName, "DEFAULT");
    const pugi::xml_node root = load();
    // Each entry is a path below synoptic, so "set_clock/main" asks for a main element directly
    // inside set_clock. XPath compares names with their letter case.
    for (const char* node : {"zbl_button",
                             "actuator",
                             "shutter",
                             "gateway",
                             "electric_load",
                             "camera",
                             "antitheft_main_unit",
                             "contact",
                             "open_button",
                             "amplifier",
                             "sound_source",
                             "thermo_main_unit",
                             "thermo_probe",
                             "lux_presence_probe_KO_128",
                             "lux_probe_KO_164",
                             "presence_probe_KO_165",
                             "working_area",
                             "line",
                             "shape",
                             "label",
                             "banner",
                             "set_clock/main",
                             "thermo_console/main",
                             "thermo_console/right_window",
                             "thermo_console/choose_program_window",
                             "thermo_console/config_holy_day_program_window",
                             "thermo_console/config_weekly_program_window",
                             "thermo_console/config_manual_program_window",
                             "energy_console/main",
                             "energy_console/right_window",
                             "antitheft_console/main",
                             "antitheft_console/right_window",
                             "audio_console/main",
                             "audio_console/right_window",
                             "audio_console/config_radio_freq",
                             "camera_console/main",
                             "camera_console/bottom_window",
                             "camera_console/left_window",
                             "camera_console/right_window",
                             "navigation_console/main",
                             "navigation_console/filter_window",
                             "navigation_console/sheet_window",
                             "gateway_console/main",
                             "gateway_console/right_window"})
        EXPECT_TRUE(root.select_node(("//synoptic/" + std::string(node)).c_str())) << node;
    for (const char* target : {"HOME", "BUILDING"}) {
        gl().glAppConfig.Target = target;
        // A new recorder for each target, so calls recorded for HOME cannot satisfy the check for
        // BUILDING.
        Recorder r(8);
        ApplySkin("//synoptic/banner", nullptr, nullptr, &r);
        EXPECT_FALSE(r.calls.isEmpty()) << target;
    }
}

TEST_F(DefaultSkinTest, EveryPictureItNamesIsThereInItsSize)
{
    const pugi::xml_node root = load();
    QSet<QString> pictures;
    QMap<QString, int> statePictures; // name -> size in pixels
    // The lambda calls itself, so it needs a declared type and cannot be auto. Capturing walk by
    // reference works because the first call comes after it has been initialised.
    std::function<void(const pugi::xml_node&)> walk = [&](const pugi::xml_node& n) {
        SkinXml::forEachElement(n, [&](const pugi::xml_node& c) {
            if (SkinXml::typedAs(c, 5) && !SkinXml::text(c).isEmpty())
                pictures << SkinXml::text(c);
            // Both conditions look at the parent n as well as at c: a name of type 1 counts only
            // directly below STATUS_IMG, and a PICTURE only directly below STOP_COMMAND.
            const bool stateName = SkinXml::is(n, "STATUS_IMG") && SkinXml::typedAs(c, 1);
            const bool stopPicture = SkinXml::is(n, "STOP_COMMAND") && SkinXml::is(c, "PICTURE");
            // One name stands for three files: "lamp" gives lampS.gif, lampM.gif and lampL.gif
            // with sides of 40, 60 and 80 pixels. For a stop picture the sides are three tenths of
            // that: 12, 18 and 24. The multiplication comes first because 3 / 10 alone is 0 in
            // integers.
            if (stateName || stopPicture)
                for (auto [letter, px] : {std::pair{"S", 40}, {"M", 60}, {"L", 80}})
                    statePictures.insert(SkinXml::text(c) + letter + ".gif",
                                         stopPicture ? px * 3 / 10 : px);
            walk(c);
        });
    };
    walk(root);
    // The loading loop further down passes over an empty set without a complaint, so this bound
    // catches a walk that found next to nothing.
    EXPECT_GT(pictures.size(), 40);
    // What the kinds ask of it: the state pictures and the stop button that
    // each kind's node names, and at least one state for every kind whose
    // widget shows its states (it keeps a picture of the unknown one).
    for (const ElementKind* k : programKinds()) {
        // A kind with an empty node path has nothing to look up in the descriptor.
        if (!*k->skinNode)
            continue;
        const pugi::xml_node node = root.select_node(k->skinNode).node();
        ASSERT_TRUE(node) << k->skinNode;
        QStringList named;
        // The same two places that walk collects from, here only directly below this kind's own
        // node.
        for (const pugi::xpath_node& p : node.select_nodes("STATUS_IMG/*[@TYPE='1'] | STOP_COMMAND/PICTURE"))
            named << QString::fromUtf8(p.node().text().get()).trimmed();
        // Only kinds that store a picture for the unknown state must name one. For the others an
        // empty list is fine, and the loop below then checks nothing.
        if (kindWords(k->storedPictures).contains(QLatin1String("PictureUnknow"))) {
            EXPECT_FALSE(named.isEmpty()) << k->array << " shows states its node names no picture of";
        }
        for (const QString& name : named)
            for (const char* letter : {"S", "M", "L"}) {
                // Being in the map is enough here, since each file in the map is loaded and
                // measured further down.
                EXPECT_TRUE(statePictures.contains(name + letter + ".gif"))
                    << k->array << ": " << name.toStdString() << letter;
            }
    }
    // Every state picture the skin's build draws is one a node names (a node
    // that lost its states leaves its pictures drawn for nothing).
    QFile drawn(sourceDir() + QStringLiteral("/data/skin/pictures.txt"));
    ASSERT_TRUE(drawn.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!drawn.atEnd()) {
        const QStringList words = QString::fromUtf8(drawn.readLine()).split(' ', Qt::SkipEmptyParts);
        // Only lines that start with the word "states" count, and their second word is the base
        // name. Looking for the M file is enough because walk enters the three sizes of a name
        // together.
        if (words.size() > 1 && words[0] == QLatin1String("states")) {
            EXPECT_TRUE(statePictures.contains(words[1] + "M.gif")) << words[1].toStdString();
        }
    }
    for (const QString& p : pictures)
        EXPECT_FALSE(LoadSkinPicture(skinFolder(), p).isNull()) << p.toStdString();
    for (auto it = statePictures.cbegin(); it != statePictures.cend(); ++it) {
        // A null pixmap has the size 0 x 0, so this one comparison reports a picture that did not
        // load as well as one with the wrong side.
        const QPixmap pm = LoadSkinPicture(skinFolder(), it.key());
        EXPECT_EQ(pm.size(), QSize(it.value(), it.value())) << it.key().toStdString();
    }
    // The previews of the property window.
    for (const char* p : {"attuatore_acceso.gif", "attuatore_spento.gif", "attuatore_offline.gif",
                          "movimentatore_giu.gif", "movimentatore_su.gif",
                          "movimentatore_offline.gif", "movimentatore_stop.gif", "Preview.jpg"})
        EXPECT_FALSE(LoadSkinPicture(skinFolder(), p).isNull()) << p;
}

TEST_F(DefaultSkinTest, WidgetsAndConsolesTakeTheirPictures)
{
    DemoScene s = buildDemoScene();
    for (DemoWidget* w : s.widgets) {
        // Fatal, because the pixel reads below need a real image.
        ASSERT_FALSE(w->picture().isNull()) << w->pictureFile().toStdString();
        if (!w->pictureFile().startsWith("contact")) { // the contact interface has no mask colour
            EXPECT_EQ(w->maskColor(), 0xFF00FFu) << w->pictureFile().toStdString();
        }
        const QImage img = w->picture().toImage();
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0); // the corner is cut out
        EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255); // the icon is there
    }
    EXPECT_FALSE(s.banner->part("SX_PART").isNull());
    EXPECT_FALSE(s.banner->part("DX_PART").isNull());

    // Fatal, because the grid is dereferenced in the next lines.
    ASSERT_TRUE(s.loads->grid(405));
    EXPECT_EQ(s.loads->grid(405)->Rows(), 12);
    EXPECT_EQ(s.loads->grid(405)->ColData(1).toInt(), 1113);
    EXPECT_EQ(s.loads->size(), QSize(320, 400));
    // The mask must leave out the corner and keep the centre; (160, 200) is the middle of the 320
    // x 400 window.
    EXPECT_FALSE(s.loads->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(s.loads->mask().contains(QPoint(160, 200)));
    EXPECT_FALSE(s.loads->skinImage("imgForceCUp")->Picture().isNull());
    ASSERT_NE(FindSkinControl(s.loads, 1, 0), nullptr);

    FlexGrid* alarms = s.alarms->grid(404);
    ASSERT_TRUE(alarms);
    EXPECT_EQ(alarms->RowData(2).toInt(), 1003);
    // Zone 3 in alarm (state 3) and zone 1 controlled (state 1) look different.
    EXPECT_NE(alarms->cell(FlexGrid::CellBackColor, 2, 4),
              alarms->cell(FlexGrid::CellBackColor, 2, 1));
    EXPECT_NE(FindSkinControl(s.clock, 57, 0), nullptr);
    delete s.loads;
    delete s.alarms;
    delete s.clock;
    delete s.sheet;
}

TEST(GifWriter, PicturesReadBackAsWritten)
{
    // Few colours with transparency, and then more colours than a palette holds.
    QImage small(37, 21, QImage::Format_ARGB32);
    // At most 5 reds times 3 greens, so 15 colours, plus the transparent pixels where x + y is a
    // multiple of 7. That fits a GIF palette of 256 entries, so nothing may be lost.
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            small.setPixel(x, y, (x + y) % 7 == 0 ? 0 : qRgb((x % 5) * 50, (y % 3) * 100, 128));
    QImage many(300, 200, QImage::Format_ARGB32);
    // Red repeats after 256 columns and blue with it, which leaves 256 x 200 = 51200 different
    // colours, far beyond one palette.
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x)
            many.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
    for (const QImage* img : {&small, &many}) {
        QByteArray gif = GifWriter::encode(*img);
        // The buffer works on gif itself, so gif has to outlive it. The reader opens the device on
        // its own.
        QBuffer buf(&gif);
        QImageReader reader(&buf, "gif");
        // Converting a null image gives a null image, so a failed read still reaches the assertion
        // below.
        const QImage back = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(back.size(), img->size());
        int far = 0;
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x) {
                const QRgb a = img->pixel(x, y), b = back.pixel(x, y);
                // The colour of a fully transparent pixel is not seen, so only its alpha is
                // compared.
                if (qAlpha(a) == 0) {
                    EXPECT_EQ(qAlpha(b), 0);
                    continue;
                }
                // Sum of the three channel differences, from 0 to 765.
                const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b));
                if (img == &small)
                    EXPECT_EQ(d, 0) << x << "," << y;
                else if (d > 96)
                    ++far;
            }
        // For the large image 300 * 200 / 50 = 1200 pixels is the limit, so fewer than 2 percent
        // may be off by more than 96. The small image never adds to the count, as its pixels must
        // match exactly.
        EXPECT_LT(far, img->width() * img->height() / 50);
    }
}
