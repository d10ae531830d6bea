// Every kind of element a user can place, saved through the main window
// (the save shows its wait window, which disables the main window) and
// opened again: each looks as it did, its parts enabled, shown, captioned
// and painted as before. A new kind joins by adding its row.
#include "tests/shell/UserSession.h"

#include "kinds/ElementKinds.h"
#include "page/ElementFactory.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// How a user places an element of the kind, and what the user then sets.
struct KindRow
{
    const char* array;
    const char* band;
    const char* tool;
    QSize drag; // empty: a click places it
    std::function<void(SheetControl&, const QString& picture)> settings;
};

const std::vector<KindRow>& kindRows()
{
    static const std::vector<KindRow> rows = {
        {"AttLuciW", "BandProgettazione", "btAttuatoreZBL", {}, {}},
        {"MovimentaW", "BandProgettazione", "btMovimentatore", {}, {}},
        // One half switched off by the user, the other left on.
        {"ComandoW",
         "BandProgettazione",
         "btCommandZBL",
         {},
         [](SheetControl& e, const QString&) {
             e.setMember("CaptionUp", "Living on");
             e.setMember("CaptionDown", "Living off");
             e.setMember("EnableDown", false);
         }},
        {"pctCameraW", "BandProgettazione", "btCamera", {}, {}},
        {"pctWsW", "BandProgettazione", "btOrologio", {}, {}},
        {"CentraleAILNK", "BandProgettazione", "btAi", {}, {}},
        {"ElettroDLNK", "BandProgettazione", "btElettro", {}, {}},
        {"PPTSTATW", "BandProgettazione", "btPPTSTAT", {}, {}},
        {"LuxmetroW", "PopupLux", "btLuxPres", {}, {}},
        {"CentraleTW", "BandProgettazione", "btCentrTermo", {}, {}},
        {"SondaW", "BandProgettazione", "btSonda", {}, {}},
        {"SorgenteW", "BandProgettazione", "btSorgente", {}, {}},
        // Its own picture when off, and the volume-up button's place kept.
        {"AmpliW",
         "BandProgettazione",
         "btAmpli",
         {},
         [](SheetControl& e, const QString& picture) {
             e.setMember("PictureOff", picture);
             e.setMember("TipoIMM", 2);
         }},
        {"SendOpenW", "PopupCMDOPEN", "btOpenIll", {}, {}},
        // A gateway clock with its edge.
        {"OpenClockW",
         "BandProgettazione",
         "btclock",
         {},
         [](SheetControl& e, const QString&) {
             e.setMember("WhichData", 1);
             e.setMember("BorderStyle", 1);
         }},
        {"LabelW",
         "BandProgettazione",
         "btLabel",
         {90, 30},
         [](SheetControl& e, const QString&) { e.setMember("Caption", "Kitchen"); }},
        {"ShapeW", "BandProgettazione", "btForma", {60, 45}, {}},
        {"imageW",
         "BandProgettazione",
         "btImmagine",
         {60, 60},
         [](SheetControl& e, const QString& picture) {
             e.setMember("Picture", QPixmap(picture));
             e.setMember("DataFIELD", picture);
         }},
    };
    return rows;
}

// What a user sees of an element: each of its parts, shown or not,
// enabled or greyed, with its caption; and the element as painted.
struct Look
{
    QStringList parts;
    QImage painted;
};

Look lookOf(SheetControl& e)
{
    Look out;
    QWidget* w = e.widget();
    out.parts << QStringLiteral("element visible=%1").arg(e.Visible());
    // The colours of drawn elements, which tell a lost setting plainly.
    for (const char* m : {"BackColor", "BackStyle", "BorderStyle", "BorderColor", "BorderWidth"}) {
        QVariant v;
        if (e.getMember(QLatin1String(m), v))
            out.parts << QStringLiteral("%1=%2").arg(QLatin1String(m), v.toString());
    }
    if (!w)
        return out;
    QList<QWidget*> all{w};
    all += w->findChildren<QWidget*>();
    for (QWidget* part : all) {
        QString line = QStringLiteral("%1 '%2' shown=%3 enabled=%4")
                           .arg(QLatin1String(part->metaObject()->className()), part->objectName())
                           .arg(part->isVisible())
                           .arg(part->isEnabled());
        for (const char* p : {"text", "caption", "Caption"})
            if (const QVariant v = part->property(p); v.isValid())
                line += QStringLiteral(" %1='%2'").arg(QLatin1String(p), v.toString());
        out.parts << line;
    }
    out.painted = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return out;
}

class ProjectRoundTrip : public UserSession
{
protected:
    QMap<QString, Look> looks()
    {
        QCoreApplication::processEvents();
        QMap<QString, Look> out;
        for (SheetControl* c : sheet()->Controls())
            out.insert(c->Name() + QString::number(c->Index()), lookOf(*c));
        return out;
    }
};

} // namespace

TEST_F(ProjectRoundTrip, EveryKindTheProgramMakesHasItsRow)
{
    for (const ElementKind& k : elementKinds()) {
        if (k.family == ElementFamily::Line || !elementCreator(k.name()))
            continue;
        const bool row = std::any_of(kindRows().begin(), kindRows().end(), [&k](const KindRow& r) {
            return k.name() == QLatin1String(r.array);
        });
        EXPECT_TRUE(row) << k.array;
    }
}

TEST_F(ProjectRoundTrip, EveryKindLooksTheSameAfterASaveAndAReopen)
{
    startWithNewProject();
    QImage img(24, 24, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QPainter(&img).fillRect(4, 4, 8, 8, Qt::yellow);
    const QString picture = path("pictures/lamp.png");
    QDir().mkpath(QFileInfo(picture).absolutePath());
    ASSERT_TRUE(img.save(picture));

    int k = 0;
    for (const KindRow& r : kindRows()) {
        SCOPED_TRACE(r.array);
        const QPoint at(40 + 130 * (k % 6), 40 + 120 * (k / 6));
        ++k;
        SheetControl* e = place(r.band, r.tool, at, r.drag);
        ASSERT_TRUE(e);
        ASSERT_EQ(e->Name(), QLatin1String(r.array));
        if (r.settings)
            r.settings(*e, picture);
    }
    // Nothing chosen, so no mark is painted over an element.
    QTest::mouseClick(sheet()->pctWork, Qt::LeftButton, {}, {900, 600});
    const QMap<QString, Look> before = looks();
    ASSERT_EQ(before.size(), int(kindRows().size()));

    // The save shows its wait window, which disables the main window.
    const QString file = saveThrough("PopFile", "mnuSaveAs", "projects/Kinds.cvp");
    ASSERT_TRUE(QFileInfo(file).isFile());

    // A new project, then the saved one from the recent list.
    whenModal<frmConfigMon>([](frmConfigMon& w) { w.cmdOK->click(); });
    click("BandPrj", "btNew");
    ASSERT_TRUE(sheet()->Controls().isEmpty());
    click("PopFile", "mnufilecfg1");
    ASSERT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    const QMap<QString, Look> after = looks();

    ASSERT_EQ(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(after[it.key()].parts.join('\n').toStdString(),
                  it->parts.join('\n').toStdString());
        EXPECT_TRUE(after[it.key()].painted == it->painted) << "painted differently";
    }
}
