/*
 * Tests how whole projects are saved, opened, replaced and reloaded through ProjectFiles, on real
 * sheets and widgets with a recorder in place of the main window. Many tests fill two sheets with
 * buildProject, take a ProjectDocument with CaptureProject, act, capture again and compare both
 * through resolved. Messages end up in shown and are answered with answer, so a test clears shown
 * before a step whose messages it counts. The state behind gl() and the sheets behind
 * pageProjectSheets() are shared by the code under test and the fixture, which is why SetUp and
 * TearDown install and withdraw things in a set order.
 */
#include "page/ProjectSheets.h"
#include "app/AppState.h"
#include "app/Texts.h"
#include "app/ValueLists.h"
#include "kinds/ElementKinds.h"
#include "page/InsertDefaults.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/GSlider.h"
#include "platform/MemberTable.h"
#include "platform/MsgBoxEx.h"
#include "platform/TempFiles.h"
#include "platform/ZipArchive.h"
#include "project/PictureStore.h"
#include "project/ProjectArchive.h"
#include "project/ProjectFiles.h"
#include "project/ProjectProperties.h"
#include "project/ProjectWriter.h"
#include "tests/common/ShownText.h"
#include "tests/page/PageTestEnv.h"
#include "tests/project/ProjectSamples.h"
#include "tests/skin/SkinDemo.h"
#include "widgets/common/DeviceWidget.h"
#include "widgets/framebutton/SendOpen.h"
#include "widgets/lighting/CommandMode.h"
#include "widgets/lighting/LightingDevice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QPixmap>
#include <QProcess>
#include <QSet>
#include <QtEndian>
#include <functional>
#include <tuple>
#include <utility>
#include <zlib.h>

using namespace ProjectSamples;

namespace {

// A drawn shape, label or picture as far as the project sees it.
class FakeDrawn : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(int Alignment MEMBER Alignment)
    Q_PROPERTY(quint32 BackColor MEMBER BackColor)
    Q_PROPERTY(int BackStyle MEMBER BackStyle)
    Q_PROPERTY(QFont Font MEMBER Font)
    Q_PROPERTY(QString DataFIELD MEMBER DataFIELD)
    Q_PROPERTY(bool WordWrap MEMBER WordWrap)
    Q_PROPERTY(QString LinkItem MEMBER LinkItem)
    Q_PROPERTY(QString DataMember MEMBER DataMember)
    Q_PROPERTY(bool Stretch MEMBER Stretch)
    Q_PROPERTY(QPixmap Picture READ picture WRITE setPicture)

public:
    // The properties above read and write these fields directly, so the values set here are what
    // an element shows until its template or a project sets something else.
    QString Caption, DataFIELD, LinkItem, DataMember;
    int Alignment = 0, BackStyle = 1;
    quint32 BackColor = 0xFFFFFF;
    QFont Font;
    bool WordWrap = false, Stretch = false;
    QPixmap Picture;
    QPixmap picture() const { return Picture; }
    void setPicture(const QPixmap& p) { Picture = p; }
};

// The windows above the project files, as a recorder.
class FakeProjectHost : public IProjectHost
{
public:
    // Records the tool and then passes it to the base class, which still carries the command out.
    // A test can therefore check both that btSalva was asked for and that the file was written.
    void runTool(const QString& band, const QString& tool) override
    {
        tools << tool;
        // The flag has to be read at this moment: once OpenCommandLineProject has returned,
        // automaticStart() is false again.
        if (tool == "btRun")
            automatic = ProjectFiles::automaticStart();
        IProjectHost::runTool(band, tool);
    }
    // No window opens. The call is noted and the preset answer returned, so an empty dialogs list
    // proves that the code never asked for a file name.
    QString openFileDialog(const QString& title, const QString& filter) override
    {
        dialogs << title + "|" + filter;
        return openAnswer;
    }
    QString saveFileDialog(const QString& title, const QString& filter, const QString&,
                           const QString&) override
    {
        dialogs << title + "|" + filter;
        return saveAnswer;
    }
    void adoptSheetWindow(QWidget*) override { ++adopted; }
    // An order set by a test, or by the last rebuildSheetTree, wins; with none the base class
    // decides. This order is also the one in which a capture lists the sheets.
    QVector<QPair<int, QString>> sheetTreeOrder() const override
    {
        return order.isEmpty() ? IProjectHost::sheetTreeOrder() : order;
    }
    // Each rebuild leaves one line of the form root|slot:name,slot:name|home, for example
    // "Casa|3:Cantina,1:Piano terra|Cantina".
    void rebuildSheetTree(const QString& root, const QVector<QPair<int, QString>>& sheets,
                          const QString& home) override
    {
        order = sheets; // the tree lists the sheets of the new or opened project
        QStringList names;
        for (const auto& s : sheets)
            names << QString::number(s.first) + ":" + s.second;
        trees << root + "|" + names.join(',') + "|" + home;
    }
    void setDesignLock(bool on) override { locks << on; }
    // Answers with projectType, which a test sets beforehand, and counts how often the question
    // came up.
    int askProjectType() override
    {
        ++typeAsked;
        return projectType;
    }
    void showProjectSettings() override { ++settingsShown; }
    void recentFilesChanged() override { ++recentChanged; }

    QStringList tools, dialogs, trees;
    QString openAnswer, saveAnswer;
    QVector<QPair<int, QString>> order; // the tree's nodes: slot and name
    QList<bool> locks;
    bool automatic = false;
    int adopted = 0, typeAsked = 0, settingsShown = 0, recentChanged = 0, projectType = 0;
};

class ProjectSheetsTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // This must come before the three replacements below, since it puts the program's own
        // creators back and would drop them.
        resetElementCreators(); // the real widget kinds
        for (const char* a : {"ShapeW", "LabelW", "imageW"})
            setElementCreator(QString::fromLatin1(a), [](const ElementTemplate& t) {
                auto* w = new FakeDrawn;
                applyTemplateMembers(w, t);
                return w;
            });
        LoadresStringsGen(); // the layer table
        setProjectSheets(&pageProjectSheets());
        setProjectHost(&projectHostRecorder);
        // Keeps the settings file inside the test's own folder.
        gl().glIniFile = path("Custovar10.ini");
        // A value set in the shell that runs the tests must have no say in them.
        qunsetenv("CUSTOVAR_PROJECT_PASSWORD");
    }
    void TearDown() override
    {
        // The sheets go first, while the host and the sheet hooks are still in place. The host is
        // withdrawn after that because it is a member of this fixture, and the pointer would
        // outlive it.
        pageProjectSheets().clearSheets();
        setProjectHost(nullptr);
        setProjectSheets(nullptr);
        PageTest::TearDown();
    }

    // Loads the element, registers it on its sheet and sets the members in the order given. A
    // refused member fails the test by its name but the rest are still set; an array that cannot
    // be loaded gives null.
    SheetControl* add(frmWork* f, const char* array, int index,
                      std::initializer_list<std::pair<const char*, QVariant>> members)
    {
        SheetControl* c = f->Load(QString::fromLatin1(array), index);
        EXPECT_NE(c, nullptr) << array;
        if (!c)
            return nullptr;
        RegisterCtrl(c, true, f);
        for (const auto& m : members)
            EXPECT_TRUE(c->setMember(QString::fromLatin1(m.first), m.second)) << array << m.first;
        return c;
    }

    // Two sheets with one element of every kind, pictures, layers, links.
    void buildProject()
    {
        // The home sheet is the one in slot 3, and the tree order set at the end lists it before
        // slot 1. Home, tree order and slot number can so be checked apart from each other.
        AppState& st = gl();
        st.glProjectName = "Casa";
        st.glHomeSheetKey = "Cantina";
        st.glProjectId = "{11111111-2222-3333-4444-555555555555}";
        st.glFaultWait = 33;
        st.glMonitorFunctions[1] = 1;
        // Only Carichi is hidden. The shutter below sits on that layer, which is why it is
        // expected to be invisible after the project is opened.
        for (LayerRecord& l : st.valueLists.glLayerTable)
            l.Visible = l.Key != "Carichi";
        ASSERT_TRUE(pageProjectSheets().createSheet(1, "Piano terra"));
        ASSERT_TRUE(pageProjectSheets().createSheet(3, "Cantina"));
        frmWork* f1 = SheetAt(1);
        frmWork* f3 = SheetAt(3);
        // The pictures are written to disk first because the members below take file paths. The
        // same file serves several elements, so one picture is used many times in the project.
        on = writeFile("pics/on.gif", picture(Qt::yellow, "GIF"));
        photo = writeFile("pics/photo.png", picture(Qt::blue, "PNG", 20));
        back = writeFile("pics/back.jpg", picture(Qt::white, "JPEG", 40));

        f1->pctWork->setBackColor(0x8000000F);
        f1->imgBack->setDataFIELD(back);
        f1->imgBack->setPicture(QPixmap(back));
        // WhatsThisHelpID carries the layer of an element: the 1 given here is read back as
        // layer() 1. Width and Height are left out on purpose of the check that they follow from
        // TipoIMM 3.
        add(f1, "AttLuciW", 3,
            {{"Left", 1500}, {"Top", 750}, {"ServerIp", "192.168.1.35"}, {"PwdOpen", "12345"},
             {"Configuratore_A", 2}, {"Configuratore_PL", 7}, {"AttMode", 1}, {"TipoIMM", 3},
             {"PictureOn", on}, {"WhatsThisHelpID", 1}, {"TagString", "Luce <cucina> & \"tavolo\""}});
        add(f1, "MovimentaW", 30,
            {{"Left", 3000}, {"Configuratore_A", 4}, {"WhatsThisHelpID", 4}, {"TipoIMM", 1}});
        add(f1, "ComandoW", 1,
            {{"Left", 90}, {"CaptionUp", "Su ↑"}, {"CaptionDown", "Giù"}, {"FontBold", true},
             {"PictureUp", on}, {"VediSlider", false}, {"SliderHeight", 300}});
        // A button with two frames, its switches set and one half's look changed. Enabled is false
        // to show that the member is restored although the Qt widget stays enabled.
        add(f1, "SendOpenW", 2,
            {{"Left", 4500},
             {"IsDimmer100", true},
             {"CMD_Doppio", true},
             {"IsCiclicoUP", true},
             {"OPENCMDUp", "*1*0*21##"},
             {"OPENCMDdwn", "*#1*21*#1*150*0##"},
             {"DelayActionDWN", 5},
             {"BackColorUp", 0x102030},
             {"CaptionUp", "Su"},
             {"PictureDown", on},
             {"Enabled", false}});
        // The line is drawn in 0xFF00FF, the selection colour, while Tag holds its true colour,
        // 255. The saved project must hold the true one, so BorderColor reads 255 after opening.
        add(f1, "LineW", 2, {{"X1", 15}, {"Y1", 30}, {"X2", 1500}, {"Y2", 30}, {"BorderWidth", 3},
                             {"BorderColor", 0xFF00FF}, {"Tag", "255"}});
        f1->lcLayerLines.setLayer(2, 4);
        QFont font("Arial", 12);
        font.setItalic(true);
        add(f1, "LabelW", 1,
            {{"Caption", "A\r\nB\r\nC\r\n"}, {"DataFIELD", "1"}, {"Font", font}, {"LinkItem", "3"},
             {"Left", 45}});
        add(f3, "ShapeW", 4, {{"BackStyle", 0}, {"LinkItem", "1"}, {"Width", 900}});
        add(f3, "imageW", 7, {{"DataFIELD", photo}, {"Stretch", true}, {"WhatsThisHelpID", 2}});
        // The thermoregulation kinds, every key away from its default.
        QFont probeFont("DejaVu Serif", 11);
        // Weight and strike-out are given inside one Font but checked after opening as FontBold
        // and FontStrikethru, so both ways to the same font must agree.
        probeFont.setBold(true);
        probeFont.setStrikeOut(true);
        add(f3, "SondaW", 4,
            {{"Left", 600},
             {"ServerIp", "192.168.1.36"},
             {"PwdOpen", "777"},
             {"AddressMode", 1},
             {"SystemAddress", 12},
             {"InvisibleRunTime", true},
             {"TagString", "north"},
             {"Etichetta", "Bagno"},
             {"Configuratore_ZA", 1},
             {"Configuratore_ZB", 4},
             {"Configuratore_MOD", 1},
             {"Configuratore_SLA", 2},
             {"MaskColor", 255u},
             {"Font", probeFont},
             {"TipoIMM", 2},
             {"PictureGuasto", on},
             {"WhatsThisHelpID", 5}});
        // With TipoIMM 4 the given Width and Height count. The width of 1200 must come back as it
        // is, whereas the light with type 3 takes its size from its type.
        add(f3, "CentraleTW", 5,
            {{"Left", 1200},
             {"ServerIp", "192.168.1.37"},
             {"PwdOpen", "778"},
             {"InvisibleRunTime", true},
             {"TagString", "boiler"},
             {"Etichetta", "Caldaia"},
             {"MaskColor", 65280u},
             {"TipoIMM", 4},
             {"Width", 1200},
             {"Height", 900},
             {"PictureUnknow", on},
             {"WhatsThisHelpID", 5}});
        // The sound kinds, every key away from its default.
        add(f3, "SorgenteW", 2,
            {{"Left", 1800},
             {"ServerIp", "192.168.1.38"},
             {"PwdOpen", "779"},
             {"AddressMode", 1},
             {"SystemAddress", 14},
             {"InvisibleRunTime", true},
             {"TagString", "tuner"},
             {"Etichetta", "Radio"},
             {"Canale", 4},
             {"TipoSorgente", 1},
             {"Disabled", true},
             {"MaskColor", 255u},
             {"TipoIMM", 3},
             {"PictureOn", on},
             {"WhatsThisHelpID", 6}});
        // Another freely sized element, with numbers that differ from those of CentraleTW, so a
        // size taken from the wrong element would show.
        add(f3, "AmpliW", 3,
            {{"Left", 2400},
             {"ServerIp", "192.168.1.39"},
             {"PwdOpen", "780"},
             {"InvisibleRunTime", true},
             {"TagString", "kitchen"},
             {"Etichetta", "Cucina"},
             {"Configuratore_A", 2},
             {"Configuratore_PF", 7},
             {"Comandabile", 0},
             {"MaskColor", 65280u},
             {"TipoIMM", 4},
             {"Width", 1800},
             {"Height", 1350},
             {"PictureOff", on},
             {"WhatsThisHelpID", 6}});
        // The actuator moved to the front after the others were made.
        SheetControl* act = f1->Item("AttLuciW", 3);
        // The light is registered a second time and raised. The registry must still begin with
        // AttLuciW3, and that order has to survive a save and an open.
        RegisterCtrl(act, true, f1);
        f1->BringToFront(act);
        RefreshLayers();
        // Slot 3 stands before slot 1, so a save that sorted the sheets by slot would be noticed.
        projectHostRecorder.order = {{3, "Cantina"}, {1, "Piano terra"}};
    }

    // Lists the keys of a sheet's registry from front to back. Positions start at 1, so the loop
    // includes Count(). A key is the array name followed by the index, as in "AttLuciW3".
    QStringList registryOrder(int slot) const
    {
        QStringList keys;
        for (int pos = 1; pos <= SheetAt(slot)->glCTRLS.Count(); ++pos)
            keys << SheetAt(slot)->glCTRLS.keyAt(pos);
        return keys;
    }

    FakeProjectHost projectHostRecorder;
    QString on, photo, back;
};

// A PNG whose header makes it side x side grey pixels, with the data of one
// row: a picture too large for a sheet to show, which the picture reader
// refuses on its header before it reads any pixel.
QByteArray hugePng(quint32 side)
{
    // A PNG chunk is a length, a four-letter type, the data and a checksum. The length counts the
    // data alone while the checksum covers type and data; both numbers are big-endian.
    auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray body = QByteArray(type, 4) + data;
        QByteArray out(4, Qt::Uninitialized);
        qToBigEndian<quint32>(quint32(data.size()), out.data());
        out += body;
        const quint32 crc =
            quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
        QByteArray tail(4, Qt::Uninitialized);
        qToBigEndian<quint32>(crc, tail.data());
        return out + tail;
    };
    // The header data is 13 bytes: width at 0, height at 4, bits per sample at 8. The bytes left
    // at zero choose grey pixels, the standard compression and filter, and no interlacing.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(side, header.data());
    qToBigEndian<quint32>(side, header.data() + 4);
    header[8] = 8; // bits per sample, grey
    // One row is a filter byte and one byte for each pixel, so a side of 30000 needs 30001 bytes.
    // All of them are zero and compress to very little, which keeps the file small whatever size
    // its header gives.
    QByteArray row = qCompress(QByteArray(int(side) + 1, '\0'));
    row.remove(0, 4); // qCompress's own length prefix
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", row) +
           chunk("IEND", {});
}

} // namespace

// Goes the whole way round: build, capture, save, clear, open, capture again. The documents are
// compared through resolved because the pictures may be numbered differently after opening. The
// checks that follow look at the widgets themselves, since two captures could agree and still both
// miss a member.
TEST_F(ProjectSheetsTest, SavedProjectOpensIdentical)
{
    buildProject();
    const ProjectDocument before = ProjectFiles::CaptureProject();
    const QStringList order1 = registryOrder(1);
    QString error;
    const QString file = path("docs/Casa.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(file, error)) << error.toStdString();
    EXPECT_EQ(gl().glProjectFile, file);
    EXPECT_FALSE(gl().glModified);

    // The sheets and the project name are emptied so that whatever is found later must have come
    // from the file.
    pageProjectSheets().clearSheets();
    gl().glProjectName.clear();
    EXPECT_TRUE(pageProjectSheets().sheetSlots().isEmpty());

    // Without this the recorder would go on giving the old order, and the tree line checked below
    // would prove nothing about the file.
    projectHostRecorder.order.clear();
    ASSERT_TRUE(ProjectFiles::LoadProject(file, error)) << error.toStdString();
    EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    // Puts back the order that the first capture was taken with, so that both captures list the
    // sheets alike.
    projectHostRecorder.order = {{3, "Cantina"}, {1, "Piano terra"}};
    const ProjectDocument after = ProjectFiles::CaptureProject();
    EXPECT_TRUE(resolved(after) == resolved(before)) << firstDifference(resolved(after), resolved(before));

    // The tree comes back in stored order with the project's name and home.
    EXPECT_EQ(projectHostRecorder.trees.last(), "Casa|3:Cantina,1:Piano terra|Cantina");
    EXPECT_EQ(registryOrder(1), order1);
    EXPECT_EQ(order1.first(), "AttLuciW3");
    frmWork* f1 = SheetAt(1);
    frmWork* f3 = SheetAt(3);
    ASSERT_TRUE(f1 && f3);
    EXPECT_EQ(f1->Caption(), "Piano terra");
    EXPECT_EQ(f1->lcLayerLines.layerOf(2), 4);
    EXPECT_EQ(gl().glFaultWait, 33);
    EXPECT_EQ(gl().glMonitorFunctions[1], 1);
    EXPECT_EQ(gl().glProjectId, "{11111111-2222-3333-4444-555555555555}");
    for (const LayerRecord& l : gl().valueLists.glLayerTable)
        EXPECT_EQ(l.Visible, l.Key != "Carichi") << l.Key.toStdString();

    // Members set through the widgets' setters, the layout included.
    QVariant v;
    SheetControl* act = f1->Item("AttLuciW", 3);
    ASSERT_TRUE(act->getMember("TipoIMM", v));
    EXPECT_EQ(v.toInt(), 3);
    ASSERT_TRUE(act->getMember("Width", v));
    // Sizes are held at 15 units to a pixel, so the expected width is the side of a type 3 picture
    // in pixels times 15. No width was given for this element in buildProject.
    EXPECT_EQ(v.toInt(), DeviceWidget::pictureSidePixels(3) * 15);
    EXPECT_EQ(act->layer(), 1);
    ASSERT_TRUE(act->getMember("PictureOn", v));
    // The member now names a temporary copy taken out of the archive instead of the file the test
    // wrote, so the contents are compared and not the paths.
    EXPECT_TRUE(QFileInfo(v.toString()).fileName().startsWith("~IMG"));
    EXPECT_EQ(readFile(v.toString()), readFile(on));
    // The frame button's frames, switches and look, its halves' state.
    SheetControl* fb = f1->Item("SendOpenW", 2);
    ASSERT_NE(fb, nullptr);
    // Values are compared as text, so a number given as int and read back in another numeric type
    // still counts as equal.
    for (const auto& [member, value] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"OPENCMDdwn", "*#1*21*#1*150*0##"},
             {"IsCiclicoUP", true},
             {"BackColorUp", 0x102030},
             {"Enabled", false},
             {"DelayActionDWN", 5}}) {
        ASSERT_TRUE(fb->getMember(member, v)) << member;
        EXPECT_EQ(v.toString(), value.toString()) << member;
    }
    // The member Enabled is false, yet the widget must not be disabled in Qt's sense between
    // itself and the sheet.
    EXPECT_TRUE(fb->widget()->isEnabledTo(f1));
    // The thermoregulation kinds come back with their keys.
    SheetControl* probe = f3->Item("SondaW", 4);
    SheetControl* unit = f3->Item("CentraleTW", 5);
    ASSERT_TRUE(probe && unit);
    for (const auto& [member, value] :
         std::initializer_list<std::pair<const char*, QVariant>>{{"Configuratore_MOD", 1},
                                                                 {"Configuratore_SLA", 2},
                                                                 {"Configuratore_ZA", 1},
                                                                 {"SystemAddress", 12},
                                                                 {"FontBold", true},
                                                                 {"FontStrikethru", true},
                                                                 {"FontName", "DejaVu Serif"},
                                                                 {"TipoIMM", 2}}) {
        ASSERT_TRUE(probe->getMember(member, v)) << member;
        EXPECT_EQ(v.toString(), value.toString()) << member;
    }
    ASSERT_TRUE(probe->getMember("PictureGuasto", v));
    EXPECT_EQ(readFile(v.toString()), readFile(on));
    ASSERT_TRUE(unit->getMember("Width", v));
    EXPECT_EQ(v.toInt(), 1200) << "freely sized";
    ASSERT_TRUE(unit->getMember("Etichetta", v));
    EXPECT_EQ(v.toString(), "Caldaia");
    // The sound kinds too.
    SheetControl* source = f3->Item("SorgenteW", 2);
    SheetControl* amp = f3->Item("AmpliW", 3);
    ASSERT_TRUE(source && amp);
    // The source was given no size, and type 3 makes it 80 pixels or 1200 units wide. The
    // amplifier keeps the 1800 by 1350 it was given.
    for (const auto& [e, member, value] :
         std::initializer_list<std::tuple<SheetControl*, const char*, QVariant>>{
             {source, "Canale", 4},
             {source, "TipoSorgente", 1},
             {source, "Disabled", true},
             {source, "SystemAddress", 14},
             {source, "Etichetta", "Radio"},
             {source, "Width", 80 * 15},
             {amp, "Configuratore_A", 2},
             {amp, "Configuratore_PF", 7},
             {amp, "Comandabile", 0},
             {amp, "Etichetta", "Cucina"},
             {amp, "Width", 1800},
             {amp, "Height", 1350}}) {
        ASSERT_TRUE(e->getMember(member, v)) << member;
        EXPECT_EQ(v.toString(), value.toString()) << member;
    }
    ASSERT_TRUE(amp->getMember("PictureOff", v));
    EXPECT_EQ(readFile(v.toString()), readFile(on));
    // The line keeps its true colour, not the selection colour.
    ASSERT_TRUE(f1->Item("LineW", 2)->getMember("BorderColor", v));
    EXPECT_EQ(v.toUInt(), 255u);
    // The pictures of drawn pictures and of the background are in the
    // registry records too.
    QByteArray kept;
    // The picture bytes are also kept in the sheet's own file and found through the registry
    // record, here under the key "imageW7". They must equal the file that the picture came from.
    ASSERT_TRUE(PictureStore::ExportBinData(f3->glDummyFile, *f3->glCTRLS.Item("imageW7"), kept));
    EXPECT_EQ(kept, readFile(photo));
    ASSERT_TRUE(PictureStore::ExportBinData(f1->glDummyFile, *f1->glCTRLS.Item("imgBack0"), kept));
    EXPECT_EQ(kept, readFile(back));
    EXPECT_FALSE(f1->imgBack->Picture().isNull());
    // Elements are shown by their layers' flags.
    EXPECT_FALSE(f1->Item("MovimentaW", 30)->Visible());
    EXPECT_TRUE(f1->Item("ComandoW", 1)->Visible());
    // Opening is a recent project.
    EXPECT_EQ(gl().glRecentFiles[1], file);
    // One call comes from the save and one from the open, and either may add more, so this is a
    // lower bound.
    EXPECT_GE(projectHostRecorder.recentChanged, 2);
}

// The slider takes its level from the frame: level 8 in "*1*8*21##" shows as 80. Moving it to 50
// must give level 5 and leave the destination 21 alone, which also has to hold for a button that
// came out of a file.
TEST_F(ProjectSheetsTest, AReopenedFrameButtonsSliderSetsTheLevelOfItsOwnDestination)
{
    // A slider shown, neither following the dimmer nor cyclic.
    ASSERT_TRUE(pageProjectSheets().createSheet(1, "Piano terra"));
    add(SheetAt(1), "SendOpenW", 1,
        {{"VediSlider", true}, {"OPENCMDdwn", "*1*8*21##"}, {"Width", 1500}, {"Height", 900}});
    QString error;
    const QString file = path("docs/Slider.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(file, error)) << error.toStdString();
    pageProjectSheets().clearSheets();
    ASSERT_TRUE(ProjectFiles::LoadProject(file, error)) << error.toStdString();

    auto* w = qobject_cast<SendOpen*>(SheetAt(1)->Item("SendOpenW", 1)->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->slider()->value(), 80);
    // Run mode is on only while the slider moves, and is off again before the check. The signal is
    // emitted by hand, so the test does not depend on setValue sending it.
    gl().glRunMode = true;
    w->slider()->setValue(50);
    emit w->slider()->changed(50);
    gl().glRunMode = false;
    EXPECT_EQ(w->sendingDown(), "*1*5*21##");
}

// Holds the list of saved members and the widgets together. Each saved kind must match an element
// kind by class name, and on each kind that can be made every listed member must be readable. A
// member added to the list without a matching one on the widget fails here by name.
TEST_F(ProjectSheetsTest, EveryMemberTheProjectKeepsExistsOnTheWidgets)
{
    for (const ProjectProperties::KindProperties& k : ProjectProperties::allKinds()) {
        const ElementKind* kind = nullptr;
        for (const ElementKind& e : elementKinds())
            if (k.kind == QLatin1String(e.className))
                kind = &e;
        ASSERT_NE(kind, nullptr) << k.kind.toStdString();
        // Drawn kinds have no widget to ask, and a kind without a creator cannot be loaded.
        if (!kind->isWidget() || !elementCreator(kind->name()))
            continue;
        frmWork* f = newSheet(1, "S");
        SheetControl* c = f->Load(kind->name(), 1);
        ASSERT_NE(c, nullptr);
        for (const QString& m : k.members) {
            QVariant v;
            EXPECT_TRUE(c->getMember(m, v)) << k.kind.toStdString() << "." << m.toStdString();
            // The contact's alarm flag is set by its frames only; the
            // reader's write of it is refused and skipped.
            if (k.kind == QLatin1String("PPTSTAT") && m == QLatin1String("IsAllarmed"))
                continue;
            // Writes back the value that was just read, so the check is about whether the member
            // can be set and not about which values it takes.
            EXPECT_TRUE(c->setMember(m, v)) << k.kind.toStdString() << "." << m.toStdString();
        }
        // The next kind makes its sheet in slot 1 again, so this one has to go first.
        delete f;
    }
}

// Five files that cannot be opened are tried one after the other against the same open project.
// After each one the captured project, its file name and its modified flag must be what they were.
TEST_F(ProjectSheetsTest, BadFilesLeaveTheOpenProjectAsItWas)
{
    buildProject();
    QString error;
    const QString good = path("good.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(good, error));
    // Set after the save, because saving clears it. The open command therefore asks its question
    // first, and the flag must still be set when the open has failed.
    gl().glModified = true;
    const ProjectDocument before = ProjectFiles::CaptureProject();
    const QByteArray bytes = readFile(good);
    QString wrongPassword = path("other.cvp");
    {
        // A complete archive with valid contents, locked with a password that is not the
        // program's, so that only the password stands in the way.
        ZipArchive::Writer w(wrongPassword);
        w.add("project.xml", ProjectWriter::toXml(before), "not-ours");
        ASSERT_TRUE(w.commit().ok);
    }
    const QString bad[] = {
        writeFile("truncated.cvp", bytes.left(bytes.size() / 2)),
        wrongPassword,
        writeFile("malformed.cvp", "<project format='1'><sheets><sheet id='1'"),
        writeFile("newer.cvp", "<project format='99'><sheets><sheet id='1' nome='S'/></sheets></project>"),
        path("missing.cvp"),
    };
    for (const QString& file : bad) {
        shown.clear();
        // The open command takes the file from the dialog, so the test runs the same path as a
        // user's click.
        projectHostRecorder.openAnswer = file;
        ProjectFiles::ACT_TOOL_BtApri();
        ASSERT_EQ(shown.size(), 2) << file.toStdString(); // text 301 (answered), then the failure
        EXPECT_EQ(shown[1].style, MsgBox::Critical) << file.toStdString();
        EXPECT_TRUE(shown[1].prompt.startsWith(GetResString(306))) << file.toStdString();
        // The fixed text alone would have exactly this length; anything longer means that the
        // cause was added.
        EXPECT_GT(shown[1].prompt.size(), GetResString(306).size()); // with the reason
        EXPECT_TRUE(resolved(ProjectFiles::CaptureProject()) == resolved(before))
            << file.toStdString() << firstDifference(resolved(ProjectFiles::CaptureProject()), resolved(before));
        EXPECT_EQ(gl().glProjectFile, good);
        EXPECT_TRUE(gl().glModified);
    }
}

// Opens two files that ask for more than the program allows. What fits must load, and what does
// not must be reported in one message instead of making the open fail.
TEST_F(ProjectSheetsTest, ProjectsBeyondTheLimitsLoadInPartWithOneMessage)
{
    gl().limits.setDefaults(true);
    gl().publishLimits();
    // The rest of the test counts on a limit of four sheets, so it is checked before anything is
    // built on it.
    ASSERT_EQ(gl().glMaxSheets, 4);
    QByteArray sheets;
    for (int id = 1; id <= 6; ++id)
        sheets += "<sheet id='" + QByteArray::number(id) + "' nome='S" + QByteArray::number(id) + "'/>";
    // Three elements: one with an index above the limit, one that fits but names a picture the
    // archive does not hold, and one of an unknown kind. The middle one also carries group numbers
    // in the old form.
    const QByteArray elements =
        "<element kind='AttLuciZBL30' name='AttLuciW' index='31'/>"  // beyond 30
        "<element kind='AttLuciZBL30' name='AttLuciW' index='2'>"
        "<p n='Configuratore_G1'>3</p><p n='Configuratore_G3'>9</p><p n='PictureOn' pic='1'>"
        "pictures/none.png</p></element>"
        "<element kind='Gadget' name='GadgetW' index='1'/>";
    const QString file = path("big.cvp");
    {
        // The block ends the writer's life before the file is opened. Sheet 7 stands first in the
        // file, followed by 1 to 6, and still 1 to 4 are the ones that load: the limit goes by id,
        // not by place in the file.
        ZipArchive::Writer w(file);
        w.add("project.xml",
              "<project format='1'><sheets><sheet id='7' nome='Big'>" + elements + "</sheet>" + sheets +
                  "</sheets></project>",
              ProjectArchive::projectArchivePassword());
        ASSERT_TRUE(w.commit().ok);
    }
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(file, error)) << error.toStdString();
    EXPECT_EQ(pageProjectSheets().sheetSlots(), QVector<int>({1, 2, 3, 4}));
    ASSERT_EQ(shown.size(), 1);
    const QString& m = shown[0].prompt;
    EXPECT_EQ(shown[0].style, MsgBox::Exclamation);
    EXPECT_TRUE(m.contains(GetResString(424)));
    // The elements sat on sheet 7, which was left out whole, so their own limit is not mentioned.
    EXPECT_FALSE(m.contains(GetResString(425))); // the big sheet itself was beyond the limit

    // The same elements on a sheet that fits.
    shown.clear();
    {
        ZipArchive::Writer w(file);
        w.add("project.xml",
              "<project format='1'><sheets><sheet id='1' nome='S'>" + elements +
                  "</sheet></sheets></project>",
              ProjectArchive::projectArchivePassword());
        ASSERT_TRUE(w.commit().ok);
    }
    ASSERT_TRUE(ProjectFiles::LoadProject(file, error)) << error.toStdString();
    ASSERT_EQ(shown.size(), 1);
    // Now the sheet fits and its elements are looked at: the same single message reports the index
    // above the limit, the picture that was not found and the unknown kind, the last two by name.
    EXPECT_TRUE(shown[0].prompt.contains(GetResString(425)));
    EXPECT_TRUE(shown[0].prompt.contains(GetResString(2300)));
    EXPECT_TRUE(shown[0].prompt.contains("pictures/none.png"));
    EXPECT_TRUE(shown[0].prompt.contains(GetResString(2301)));
    EXPECT_TRUE(shown[0].prompt.contains("Gadget"));
    // The rest is loaded, old group numbers folded into Gruppi.
    SheetControl* act = SheetAt(1)->Item("AttLuciW", 2);
    ASSERT_NE(act, nullptr);
    QVariant v;
    // The old members G1 = 3 and G3 = 9 become the text "|3|9|", and the old member is back at 0
    // afterwards, so a group is not held in two places.
    act->getMember("Gruppi", v);
    EXPECT_EQ(v.toString(), "|3|9|");
    act->getMember("Configuratore_G1", v);
    EXPECT_EQ(v.toInt(), 0);
}

// A picture entry whose header lies about its size, in both headers or in
// one of them, is damaged, not missing: the open report names it as such and
// the project opens with the rest, whether or not another picture could be
// read.
TEST_F(ProjectSheetsTest, APictureWhoseHeaderLiesAboutItsSizeIsReportedDamaged)
{
    const QByteArray good = picture(Qt::red, "PNG", 20);
    // Both pictures have the same side and differ in colour only; what separates them for the
    // reader is the header of the second.
    const QByteArray liar = picture(Qt::blue, "PNG", 20);
    const struct
    {
        const char* what;
        qint64 told; // the size the headers give, against the picture's
        bool local, central;
        bool withGood;
    } cases[] = {
        {"both headers give more", 100, true, true, true},
        {"both headers give less", -100, true, true, false},
        {"the central header gives more", 100, false, true, false},
        {"the local header gives more", 100, true, false, true},
    };
    // The size field of an entry's local (at 22) and central (at 24) header.
    auto lie = [](QByteArray& zip, const QByteArray& entry, quint32 size, bool local, bool central) {
        // Goes through every place where the entry's name occurs. In a zip file the name follows a
        // local header of 30 bytes or a central header of 46, so the signature that many bytes
        // earlier tells which of the two it is. The lower bounds keep the offsets from going below
        // zero.
        for (qsizetype at = zip.indexOf(entry); at >= 0; at = zip.indexOf(entry, at + 1)) {
            if (local && at >= 30 && zip.mid(at - 30, 4) == "PK\x03\x04")
                qToLittleEndian(size, zip.data() + at - 30 + 22);
            if (central && at >= 46 && zip.mid(at - 46, 4) == "PK\x01\x02")
                qToLittleEndian(size, zip.data() + at - 46 + 24);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path("lies.cvp");
        {
            ZipArchive::Writer w(file);
            const auto password = ProjectArchive::projectArchivePassword();
            QByteArray body;
            // Image 2 uses the picture with the altered size and image 3 one that is not in the
            // archive. Image 1, with a good picture, is there only in some cases, so the report is
            // seen both with and without a picture that loads.
            if (c.withGood)
                body += "<element kind='Image' name='imageW' index='1'><p n='DataFIELD' pic='1'>"
                        "pictures/p0001.png</p></element>";
            body += "<element kind='Image' name='imageW' index='2'><p n='DataFIELD' pic='1'>"
                    "pictures/p0002.png</p></element><element kind='Image' name='imageW' "
                    "index='3'><p n='DataFIELD' pic='1'>pictures/gone.png</p></element>";
            w.add("project.xml",
                  "<project format='2'><sheets><sheet id='1' nome='S'>" + body +
                      "</sheet></sheets></project>",
                  password);
            w.add("pictures/p0001.png", good, password, 0);
            w.add("pictures/p0002.png", liar, password, 0);
            ASSERT_TRUE(w.commit().ok);
            // The sizes are changed in the finished file, because the writer is handed the data
            // alone and not a size to put in the headers.
            QByteArray raw = readFile(file);
            lie(raw, "pictures/p0002.png", quint32(liar.size() + c.told), c.local, c.central);
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(raw), raw.size());
        }
        shown.clear();
        QString error;
        ASSERT_TRUE(ProjectFiles::LoadProject(file, error)) << error.toStdString();
        ASSERT_EQ(shown.size(), 1);
        // The whole text is compared, so the two lists must stay apart, keep this order and name
        // no other picture.
        EXPECT_EQ(shown[0].prompt.toStdString(),
                  "Some pictures of the project are missing and were not loaded:\n"
                  "pictures/gone.png\n\n"
                  "Some pictures of the project are damaged and were not loaded:\n"
                  "pictures/p0002.png");
        ASSERT_EQ(pageProjectSheets().sheetSlots(), QVector<int>({1}));
        // The elements whose pictures failed are on the sheet all the same: two of them, or three
        // with the good one.
        EXPECT_EQ(SheetAt(1)->Controls().size(), c.withGood ? 3 : 2);
    }
}

// Three sheets get a background that is too large, one that is fine and one that is no picture.
// The project opens, the message names the first and the third, and a capture still holds the
// bytes of all three.
TEST_F(ProjectSheetsTest, ABackgroundThatCannotBeShownIsNamedAndKept)
{
    const QByteArray huge = hugePng(30000);
    const QByteArray damaged("\x89PNG\r\n\x1a\n not a picture");
    const QByteArray blue = picture(Qt::blue, "PNG", 20);
    const QString file = path("backgrounds.cvp");
    {
        ZipArchive::Writer w(file);
        const auto password = ProjectArchive::projectArchivePassword();
        // The first sheet's name contains a control character. The message expected below shows a
        // blank in its place, as "Ground floor".
        w.add("project.xml",
              "<project format='2'><sheets>"
              "<sheet id='1' nome='Ground&#7;floor'><background "
              "picture='pictures/p0001.png'/></sheet>"
              "<sheet id='2' nome='Attic'><background picture='pictures/p0002.png'/></sheet>"
              "<sheet id='3' nome='Cellar'><background picture='pictures/p0003.png'/></sheet>"
              "</sheets></project>",
              password);
        w.add("pictures/p0001.png", huge, password);
        w.add("pictures/p0002.png", blue, password);
        w.add("pictures/p0003.png", damaged, password);
        ASSERT_TRUE(w.commit().ok);
    }
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(file, error)) << error.toStdString();
    ASSERT_EQ(shown.size(), 1);
    const QString& m = shown[0].prompt;
    // The size in the message comes from the picture's header, 30000 by 30000; no pixels are
    // needed to know it.
    EXPECT_TRUE(m.contains(GetResString(3300).arg("Ground floor").arg(30000).arg(30000)))
        << m.toStdString();
    EXPECT_TRUE(m.contains(GetResString(3301).arg("Cellar"))) << m.toStdString();
    EXPECT_FALSE(m.contains("Attic")) << m.toStdString();
    // A background that cannot be shown leaves its sheet empty, without affecting the sheet next
    // to it.
    EXPECT_TRUE(SheetAt(1)->imgBack->Picture().isNull());
    EXPECT_FALSE(SheetAt(2)->imgBack->Picture().isNull());
    // What was not shown is saved as it came.
    const ProjectDocument saved = ProjectFiles::CaptureProject();
    ASSERT_EQ(saved.sheets.size(), 3);
    // In sheet order. The bytes are compared with what went into the archive, so opening and
    // saving again does not lose a picture that this program could not show.
    const QByteArray expected[] = {huge, blue, damaged};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(saved.pictureBytes(saved.sheets[i].background.picture), expected[i]) << i;
}

// A project in plain XML can be opened but is not taken as the file to save to: the project file
// stays empty and glSaveAsPending is set. The next Save therefore asks for a name and writes an
// archive.
TEST_F(ProjectSheetsTest, PlainXmlProjectIsSavedAsAnArchiveOnTheNextSave)
{
    buildProject();
    const QByteArray xml = ProjectWriter::toXml(ProjectFiles::CaptureProject());
    const QString plain = writeFile("old.xml", xml);
    pageProjectSheets().clearSheets();
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(plain, error)) << error.toStdString();
    EXPECT_TRUE(gl().glProjectFile.isEmpty());
    EXPECT_TRUE(gl().glSaveAsPending);
    EXPECT_EQ(pageProjectSheets().sheetSlots().size(), 2);

    // The answer has no extension; the file that is written gets .cvp. The XML file stays in the
    // recent list, one place behind the new archive.
    projectHostRecorder.saveAnswer = path("docs/New");
    ProjectFiles::SaveProject();
    const QString saved = path("docs/New.cvp");
    EXPECT_EQ(ProjectArchive::sniff(saved), ProjectArchive::FileKind::Archive);
    EXPECT_EQ(gl().glProjectFile, saved);
    EXPECT_FALSE(gl().glSaveAsPending);
    EXPECT_EQ(gl().glRecentFiles[1], saved);
    EXPECT_EQ(gl().glRecentFiles[2], QFileInfo(plain).absoluteFilePath());
}

// Takes the question about unsaved changes through its three answers in turn, with the project
// changed each time the question should come up.
TEST_F(ProjectSheetsTest, NewProjectAsksToSaveAndStartsWithOneSheet)
{
    buildProject();
    gl().glModified = true;
    answer = MsgBox::IdCancel;
    ProjectFiles::NewProject();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, GetResString(323));
    EXPECT_EQ(shown[0].style, MsgBox::YesNoCancel + MsgBox::Question);
    // Cancel stops everything: both sheets of the old project are still there.
    EXPECT_EQ(pageProjectSheets().sheetSlots().size(), 2); // abandoned

    // No throws the changes away. The project type is preset to 1, which also decides about the
    // design lock checked further down.
    answer = MsgBox::IdNo;
    projectHostRecorder.projectType = 1;
    ProjectFiles::NewProject();
    EXPECT_EQ(pageProjectSheets().sheetSlots(), QVector<int>({1}));
    EXPECT_EQ(SheetAt(1)->Caption(), GetResString(196) + "1");
    EXPECT_EQ(gl().glHomeSheetKey, GetResString(196) + "1");
    // The tree line has the default project name as its root, one sheet in slot 1 and that sheet
    // as home.
    EXPECT_EQ(projectHostRecorder.trees.last(),
              GetResString(326) + "|1:" + GetResString(196) + "1|" + GetResString(196) + "1");
    EXPECT_EQ(projectHostRecorder.typeAsked, 1);
    EXPECT_EQ(gl().glProjectType, 1);
    EXPECT_EQ(projectHostRecorder.settingsShown, 1);
    EXPECT_FALSE(gl().glModified);
    EXPECT_TRUE(gl().glProjectFile.isEmpty());
    // buildProject had hidden Carichi, so this shows that a new project resets the layers.
    for (const LayerRecord& l : gl().valueLists.glLayerTable)
        EXPECT_TRUE(l.Visible);
    // A building project in the home edition: design locked.
    ASSERT_FALSE(projectHostRecorder.locks.isEmpty());
    EXPECT_TRUE(projectHostRecorder.locks.last());
    EXPECT_TRUE(gl().glDesignLock);

    // The start-up fall-back shows no settings; Yes saves first (btSalva).
    gl().glModified = true;
    answer = MsgBox::IdYes;
    projectHostRecorder.saveAnswer = path("first.cvp");
    // The new project had no file yet, so the save takes its name from saveAnswer. With true as
    // the argument the settings window is left out and the count stays at 1.
    ProjectFiles::NewProject(true);
    EXPECT_TRUE(projectHostRecorder.tools.contains("btSalva"));
    EXPECT_TRUE(QFileInfo::exists(path("first.cvp")));
    EXPECT_EQ(projectHostRecorder.settingsShown, 1);
    // With type 0 the lock is lifted, so the lock follows the type of each new project and does
    // not stick from the one before.
    projectHostRecorder.projectType = 0;
    ProjectFiles::NewProject(true);
    EXPECT_FALSE(projectHostRecorder.locks.last());
}

// The recent list counts from 1 with the latest first: saving a and then b gives b, a. Opening
// entry 2 must bring a to the front, which moves b to entry 2.
TEST_F(ProjectSheetsTest, RecentProjectsOpenOrSayTheyAreGone)
{
    buildProject();
    QString error;
    const QString a = path("a.cvp"), b = path("b.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(a, error));
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(b, error));
    EXPECT_EQ(gl().glRecentFiles[1], b);
    EXPECT_EQ(gl().glRecentFiles[2], a);

    int index = 2;
    EXPECT_TRUE(ProjectFiles::Runfilecfg(index));
    // The entry is opened through the ordinary open command, so it takes the same steps as a file
    // chosen by the user.
    EXPECT_TRUE(projectHostRecorder.tools.contains("btApri"));
    EXPECT_TRUE(projectHostRecorder.dialogs.isEmpty()); // the path was preset
    EXPECT_EQ(gl().glProjectFile, a);
    EXPECT_EQ(gl().glRecentFiles[1], a);

    // The file of what is now entry 2 is deleted. Choosing it must say so and leave project a
    // open.
    QFile::remove(b);
    index = 2;
    EXPECT_FALSE(ProjectFiles::Runfilecfg(index));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].prompt, GetResString(436));
    EXPECT_EQ(shown[0].style, MsgBox::Information);
    EXPECT_EQ(gl().glProjectFile, a);
}

// A save that cannot write must report it and leave the modified flag set, or the user could close
// the project and lose the changes.
TEST_F(ProjectSheetsTest, SaveFailuresKeepTheProjectModified)
{
    buildProject();
    gl().glModified = true;
    gl().glProjectFile = path("folder.cvp");
    // A folder that is not empty stands where the project file should go, so the save cannot put a
    // file in its place, whatever rights the test runs with.
    QDir().mkpath(path("folder.cvp/x"));
    ProjectFiles::SaveProject();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
    EXPECT_TRUE(shown[0].prompt.startsWith(GetResString(2302)));
    EXPECT_TRUE(gl().glModified);

}

// First opens a project with a design password from the command line and expects the run to start,
// then a file that does not exist, which must end in a message and a new project.
TEST_F(ProjectSheetsTest, CommandLineProjectAndDesignPassword)
{
    buildProject();
    ProjectFiles::setDesignPassword("1234");
    EXPECT_TRUE(ProjectFiles::hasDesignPassword());
    // The password is not kept as it was typed, neither in the state nor, as the check of the
    // file's bytes shows, in the saved project.
    EXPECT_NE(gl().glDesignPassword, "1234");
    QString error;
    const QString file = path("locked.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(file, error));
    EXPECT_FALSE(readFile(file).contains("1234"));

    pageProjectSheets().clearSheets();
    // Cleared so that the password accepted below can only have come from the file.
    gl().glDesignPassword.clear();
    ProjectFiles::OpenCommandLineProject(file);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(projectHostRecorder.tools.contains("btRun"));
    // The recorder read the flag while btRun was being handled; the next check finds it off again,
    // so it holds for that start alone.
    EXPECT_TRUE(projectHostRecorder.automatic); // the run start asks nothing
    EXPECT_FALSE(ProjectFiles::automaticStart());
    EXPECT_TRUE(ProjectFiles::checkDesignPassword("1234"));
    EXPECT_FALSE(ProjectFiles::checkDesignPassword("4321"));

    projectHostRecorder.tools.clear();
    ProjectFiles::OpenCommandLineProject(path("nothing.cvp"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].prompt.startsWith(GetResString(237)));
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
    // The failed open does not leave the program without a project: one sheet in slot 1 is there,
    // and no run is started.
    EXPECT_EQ(pageProjectSheets().sheetSlots(), QVector<int>({1})); // a new project
    EXPECT_FALSE(projectHostRecorder.tools.contains("btRun"));
}

// A skin change reloads the open project to make its widgets anew. For the user nothing else may
// change: not the contents, the file name, the modified flag or the recent list.
TEST_F(ProjectSheetsTest, SkinChangeRemakesEveryWidgetAndKeepsTheProjectState)
{
    buildProject();
    QString error;
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(path("p.cvp"), error));
    // The save above cleared the flag, so it is set again to see that the reload does not clear it
    // as an ordinary open would.
    gl().glModified = true;
    const auto recent = gl().glRecentFiles;
    const ProjectDocument before = ProjectFiles::CaptureProject();
    // A QPointer turns null when its object is destroyed, which shows that the widget was replaced
    // and not reused.
    QPointer<QWidget> widget = SheetAt(1)->Item("AttLuciW", 3)->widget();
    ASSERT_TRUE(ProjectFiles::LoadPRJ4Skin(error)) << error.toStdString();
    // Objects given to deleteLater are destroyed only when this event is delivered, and no event
    // loop runs here to deliver it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
    EXPECT_TRUE(resolved(ProjectFiles::CaptureProject()) == resolved(before))
        << firstDifference(resolved(ProjectFiles::CaptureProject()), resolved(before));
    EXPECT_EQ(gl().glProjectFile, path("p.cvp"));
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(gl().glRecentFiles, recent);
    EXPECT_FALSE(gl().glSkinApplying);
    // The reload must leave no temporary file in the data folder.
    EXPECT_FALSE(QFileInfo::exists(gl().glDataFolder + "/system/tmpprjskin.tmp"));
}

// Every text of the demo's elements given markup, set by name as the property
// window and the clipboard set them and read back from the saved project: each
// label and tool tip of the sheets shows it as written.
TEST_F(ProjectSheetsTest, MarkupInTheTextsOfAProjectShowsAsWrittenOnEverySheet)
{
    // The skin is installed before the project is opened, so the demo's widgets are made with it.
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    resetElementCreators(); // the real kinds only
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(binDir() + "/data/demo/Demo.cvp", error))
        << error.toStdString();
    // No kind has to have all of these members, so the result of setMember is not checked; the
    // counts in walk make sure that enough texts were reached.
    const char* const texts[] = {"Caption",         "CaptionUp",   "CaptionDown",
                                 "Etichetta",       "ToolTipText", "ToolTipTextUp",
                                 "ToolTipTextDown", "TagString",   "Ora"};
    for (int slot : pageProjectSheets().sheetSlots())
        for (SheetControl* c : SheetAt(slot)->Controls())
            for (const char* member : texts)
                c->setMember(QLatin1String(member), kMarkupText);
    // Shows each sheet in turn, since isVisible is true only on a shown window, and checks each
    // label and tool tip that carries the markup. The counts keep the test from passing when
    // nothing on the sheets holds the text. The limit for labels is a parameter because it differs
    // between the two walks.
    auto walk = [](const char* when, int leastLabels) {
        int labels = 0, tips = 0;
        for (int slot : pageProjectSheets().sheetSlots()) {
            frmWork* f = SheetAt(slot);
            f->show();
            for (QLabel* l : f->findChildren<QLabel*>())
                if (l->text().contains(kMarkupText)) {
                    ++labels;
                    EXPECT_TRUE(showsAsWritten(l))
                        << when << ": " << l->objectName().toStdString() << " of "
                        << l->parentWidget()->metaObject()->className();
                }
            for (QWidget* w : f->findChildren<QWidget*>())
                if (w->isVisible() && w->toolTip() == kMarkupText) {
                    ++tips;
                    EXPECT_EQ(shownToolTipOf(w), kMarkupText)
                        << when << ": " << w->metaObject()->className();
                }
            f->hide();
        }
        EXPECT_GE(labels, leastLabels) << when << ": the gateway panel's time";
        EXPECT_GT(tips, 10) << when;
    };
    walk("set by name", 1);
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(path("markup.cvp"), error)) << error.toStdString();
    // The second walk sees the texts after they were written and read, so escaping in the file is
    // covered as well as the setters.
    ASSERT_TRUE(ProjectFiles::LoadProject(path("markup.cvp"), error)) << error.toStdString();
    walk("read from the project", 0); // the time is the gateway's again
}

// Checks the demo project that is delivered with the program: it opens without a message, uses the
// simulator's connection settings throughout, shows real texts and holds each kind that can be
// made.
TEST_F(ProjectSheetsTest, DemoProjectHoldsEveryWidgetKindOnTheSimulatorsGateway)
{
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    resetElementCreators(); // the real kinds only
    const QString demo = binDir() + "/data/demo/Demo.cvp";
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(demo, error)) << error.toStdString();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(pageProjectSheets().sheetSlots().size(), 2);
    EXPECT_EQ(gl().glHomeSheetKey, SheetAt(1)->Caption());
    // Off unless the variable is set. Its value is the start of the file names, to which the slot
    // number and .png are added, one picture for each sheet.
    if (!qEnvironmentVariableIsEmpty("CUSTOVAR_DEMO_SHOT"))
        for (int slot : pageProjectSheets().sheetSlots()) {
            frmWork* f = SheetAt(slot);
            f->resize(920, 640);
            f->show();
            QCoreApplication::processEvents();
            f->grab().save(qEnvironmentVariable("CUSTOVAR_DEMO_SHOT") + QString::number(slot) + ".png");
        }
    EXPECT_FALSE(SheetAt(1)->imgBack->Picture().isNull());
    QSet<QString> kinds;
    for (int slot : pageProjectSheets().sheetSlots())
        for (SheetControl* c : SheetAt(slot)->Controls()) {
            kinds << c->Name();
            // Drawn kinds count as present but have no connection to check.
            if (!c->kind().isWidget())
                continue;
            QVariant host, port, password;
            c->getMember("ServerIp", host);
            EXPECT_EQ(host.toString(), "127.0.0.1");
            // Some kinds always send to the gateway's default port and have no member.
            if (c->getMember("PortIp", port)) {
                EXPECT_EQ(port.toString(), CUSTOVAR_DEMO_PORT) << c->Name().toStdString();
            }
            if (c->getMember("PwdOpen", password)) {
                EXPECT_EQ(password.toString(), CUSTOVAR_DEMO_PASSWORD) << c->Name().toStdString();
            }
        }
    // Every shown text is a real one, and a command button's captions say
    // what its halves do.
    int switches = 0;
    // A second pass over the same elements, this time for what the user reads.
    for (int slot : pageProjectSheets().sheetSlots())
        for (SheetControl* c : SheetAt(slot)->Controls()) {
            for (const char* member :
                 {"Caption", "CaptionUp", "CaptionDown", "Etichetta", "ToolTipText", "TagString"}) {
                QVariant v;
                if (c->getMember(QLatin1String(member), v)) {
                    EXPECT_FALSE(v.toString().contains("NOSTRING")) << c->Name().toStdString()
                                                                     << " " << member;
                }
            }
            if (c->Name() != "ComandoW")
                continue;
            QVariant m, a, pl, up, down;
            c->getMember("Configuratore_M", m);
            c->getMember("Configuratore_A", a);
            c->getMember("Configuratore_PL", pl);
            c->getMember("CaptionUp", up);
            c->getMember("CaptionDown", down);
            // Only buttons with M equal to 9 are looked at further; their two halves are a plain
            // on and off.
            if (m.toInt() != 9)
                continue;
            ++switches;
            CommandConfig config;
            config.A = a.toInt();
            config.PL = pl.toInt();
            config.M = 9;
            CommandMode mode;
            // Works the commands out from the button's own settings, so that the captions are held
            // against what the button sends: 1 for the upper half, which must end in " on", and 0
            // for the lower, ending in " off".
            BuildCmdMode(config, mode);
            EXPECT_EQ(mode.UpCommand.What, "1");
            EXPECT_TRUE(up.toString().endsWith(" on")) << up.toString().toStdString();
            EXPECT_EQ(mode.DownCommand.What, "0");
            EXPECT_TRUE(down.toString().endsWith(" off")) << down.toString().toStdString();
        }
    // Exactly one such button is expected. Without this the caption checks could be skipped for
    // all buttons and the test would still pass.
    EXPECT_EQ(switches, 1);
    // A kind the program can make belongs in the demo (tools/projectdemo).
    for (const ElementKind& k : elementKinds())
        if (k.family == ElementFamily::Line || elementCreator(k.name())) {
            // A new kind with a creator fails here until the demo contains it. Lines are asked for
            // separately, as they need no creator.
            EXPECT_TRUE(kinds.contains(k.name())) << k.array;
        }
}

// What a user reads of the demo's widgets (on the sheets and in their
// consoles) is the demo's own text or the one an insertion of the kind
// gives from the language pack, never a kind's built-in default that an
// insertion replaces.
TEST_F(ProjectSheetsTest, TheDemosWidgetsShowTheTextsAnInsertionGives)
{
    // Each widget of the demo is compared with a fresh one of its kind, read before and after the
    // settings of an insertion are applied.
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    resetElementCreators();
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(binDir() + "/data/demo/Demo.cvp", error))
        << error.toStdString();
    QStringList builtIn;
    for (int slot : pageProjectSheets().sheetSlots()) {
        frmWork* f = SheetAt(slot);
        // The list is taken once before the loop, because the loop loads and unloads elements on
        // the same sheet.
        const QVector<SheetControl*> demo = f->Controls();
        for (SheetControl* c : demo) {
            auto* w = qobject_cast<WidgetControl*>(c);
            if (!w)
                continue;
            // A free index keeps the fresh element from clashing with one of the demo's.
            const int index = f->FirstFreeIndex(c->Name());
            auto* fresh = qobject_cast<WidgetControl*>(f->Load(c->Name(), index));
            ASSERT_TRUE(fresh) << c->Name().toStdString();
            const char* members[] = {"Etichetta", "CaptionUp", "CaptionDown"};
            QVariant before[3];
            for (int m = 0; m < 3; ++m)
                fresh->getMember(QLatin1String(members[m]), before[m]);
            // Both calls come before the texts are read again, so inserted holds the outcome of
            // the two together.
            ApplyInsertSettings(*fresh, c->kind(), 0, f->sheetNumber(), index, false);
            ApplyInsertSettings(*fresh, c->kind(), 0, f->sheetNumber(), index, true);
            for (int m = 0; m < 3; ++m) {
                QVariant shown, inserted;
                if (!c->getMember(QLatin1String(members[m]), shown))
                    continue;
                fresh->getMember(QLatin1String(members[m]), inserted);
                // A text counts as built-in only if the demo shows what a fresh element has and an
                // insertion would change it. If the fresh label is "X" and the insertion makes it
                // "Y", a demo showing "X" is listed, while "Y" or a text of its own is not.
                if (shown == before[m] && inserted != before[m])
                    builtIn << c->Name() + QLatin1Char(' ') + QLatin1String(members[m]) +
                                   QStringLiteral(" \"") + shown.toString() + QLatin1Char('"');
            }
            // Unloaded at once, so that the sheet is left with the demo's elements only.
            f->Unload(fresh);
        }
    }
    EXPECT_TRUE(builtIn.isEmpty()) << builtIn.join(QLatin1String(", ")).toStdString();
}

#include "ProjectSheetsTest.moc"

// A save killed while it wrote leaves its temporary archive beside the
// project: the next open or save of the project removes it, however young,
// and leaves those of an instance that still runs.
TEST_F(ProjectSheetsTest, ASaveKeepsThePermissionsAndAnOpenOrASaveClearsWhatAKilledSaveLeft)
{
    // The first half is about permissions, the second about temporary files left by other
    // processes.
    buildProject();
    QString error;
    const QString file = path("home.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(file, error)) << error.toStdString();
    // The modes differ in the group's right to read, so a save that gave each file one fixed mode
    // would fail on one of them.
    for (const QFile::Permissions p :
         {QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner),
          QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup)}) {
        ASSERT_TRUE(QFile::setPermissions(file, p));
        ASSERT_TRUE(ProjectFiles::SaveProjectFile(file, error)) << error.toStdString();
        // The mask leaves out the bits that Qt reports for the current user, as they depend on who
        // runs the test and are not part of the mode that was set.
        EXPECT_EQ(QFile::permissions(file) & 0x7077, p & 0x7077); // owner, group, others
    }

    // Starting a process and waiting for its end gives an id that no longer belongs to a running
    // one.
    QProcess ended;
    ended.start("true", {});
    ASSERT_TRUE(ended.waitForFinished(5000));
    // The name of a temporary archive contains the id of its writer. The first file carries the id
    // of the ended process, the second the mark of this test, which is still running, so only the
    // first may be removed.
    const QString killed = path("~qvzip" + QString::number(ended.processId()) + "_a1B2c3.tmp");
    const QString running = path("~qvzip" + TempFiles::ownerMark() + "d4E5f6.tmp");
    // Opening and saving each have to clean up, and the age of the file must not matter: two cases
    // use a file made just now and one a file two days old.
    const struct
    {
        const char* what;
        std::function<bool()> next;
        QDateTime written; // invalid: just now
    } cases[] = {
        {"an open, just after the kill", [&] { return ProjectFiles::LoadProject(file, error); }, {}},
        {"a save, just after the kill", [&] { return ProjectFiles::SaveProjectFile(file, error); },
         {}},
        {"an open, two days after the kill", [&] { return ProjectFiles::LoadProject(file, error); },
         QDateTime::currentDateTime().addDays(-2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are made again for each case, since the case before removed one of them.
        for (const QString& f : {killed, running}) {
            QFile out(f);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(4096, 'z'));
            // Flushed before the time is set; otherwise the buffered bytes would be written at the
            // close and move the time forward again.
            out.flush();
            if (c.written.isValid()) {
                ASSERT_TRUE(out.setFileTime(c.written, QFileDevice::FileModificationTime));
            }
        }
        ASSERT_TRUE(c.next()) << error.toStdString();
        EXPECT_FALSE(QFile::exists(killed));
        EXPECT_TRUE(QFile::exists(running));
    }
}

// A save that loses its temporary archive while it writes keeps the old
// project and says why; another instance cleaning up beside a live save (on
// a shared folder it cannot see the saving process) leaves the save be.
TEST_F(ProjectSheetsTest, ASaveNeverLeavesLessThanTheOldProject)
{
    // Interferes with a save while it is writing and then looks at what is on disk. The outcome is
    // either the complete new project or the old file byte for byte, with nothing else left in the
    // folder.
    buildProject();
    QString error;
    const QString file = path("docs/home.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(file, error)) << error.toStdString();
    const QByteArray before = readFile(file);
    const struct
    {
        const char* name;
        std::function<void(const QString& tmp)> meanwhile;
        bool saved;
    } cases[] = {
        {"temporary archive removed", [](const QString& tmp) { QFile::remove(tmp); }, false},
        {"clean-up beside the save by another instance",
         [&](const QString& tmp) { cleanUpAsAnotherInstance(path("docs"), {tmp}); },
         true},
    };
    // Each case saves a value of its own, 41 and then 42, so that the reopened project shows which
    // save it came from.
    int faultWait = 40;
    for (const auto& c : cases) {
        shown.clear();
        gl().glFaultWait = ++faultWait;
        gl().glModified = true;
        bool once = false;
        // The hook may be called more than once during a save. exchange lets the interference
        // happen at the first call only, and once also proves later that the hook ran at all.
        ZipArchive::Writer::setWriteHook([&](const QString& tmp) {
            if (!std::exchange(once, true))
                c.meanwhile(tmp);
        });
        ProjectFiles::SaveProject();
        // The hook refers to locals of this loop, so it has to be taken away before they go out of
        // scope.
        ZipArchive::Writer::setWriteHook({});
        EXPECT_TRUE(once) << c.name;
        EXPECT_EQ(QDir(path("docs")).entryList(QDir::Files), QStringList{"home.cvp"}) << c.name;
        if (!c.saved) {
            // A failed save gives exactly one message, and its fixed text is followed by a new
            // line and the cause.
            EXPECT_EQ(shown.size(), 1) << c.name;
            for (const Shown& m : shown) {
                EXPECT_EQ(m.style, MsgBox::Critical) << c.name;
                EXPECT_TRUE(m.prompt.startsWith(GetResString(2302) + "\n")) << c.name;
            }
            EXPECT_TRUE(gl().glModified) << c.name;
            EXPECT_EQ(readFile(file), before) << c.name;
            continue;
        }
        EXPECT_TRUE(shown.isEmpty()) << c.name;
        EXPECT_FALSE(gl().glModified) << c.name;
        // Set to a different value first, so that the number found after the open has come from
        // the file.
        gl().glFaultWait = 0;
        ASSERT_TRUE(ProjectFiles::LoadProject(file, error)) << c.name << error.toStdString();
        EXPECT_EQ(gl().glFaultWait, faultWait) << c.name;
    }
}

// Save goes through a link to the file it names, which keeps its
// permissions; a read-only project is not replaced: Save asks to save under
// another name, and Save As onto it is refused.
TEST_F(ProjectSheetsTest, ASaveReplacesOnlyTheFileTheUserMeant)
{
    // Covers three things in turn: a save through a link, a save onto a read-only file by either
    // of its names, and Save As onto that file.
    buildProject();
    QString error;
    const QString real = path("store/home.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(real, error)) << error.toStdString();
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(real, mode));
    QDir().mkpath(path("docs"));
    const QString link = path("docs/home.cvp");
    // The link's target is relative to the folder the link is in, so it leads from docs to the
    // file in store.
    ASSERT_TRUE(QFile::link("../store/home.cvp", link));
    ASSERT_TRUE(ProjectFiles::LoadProject(link, error)) << error.toStdString();
    // The project keeps the path the user opened, not the one it leads to.
    EXPECT_EQ(gl().glProjectFile, link);
    gl().glFaultWait = 51;
    gl().glModified = true;
    ProjectFiles::SaveProject();
    EXPECT_TRUE(shown.isEmpty());
    // The link must still be a link afterwards. A save that replaced it would leave the file in
    // store unchanged and put a second copy in docs.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(QFile::permissions(real) & 0x7077, mode);
    EXPECT_EQ(QDir(path("docs")).entryList(QDir::Files | QDir::System), QStringList{"home.cvp"});
    EXPECT_EQ(QDir(path("store")).entryList(QDir::Files), QStringList{"home.cvp"});
    // Opens the file by its own path: finding 51 there shows that the save reached the file behind
    // the link.
    gl().glFaultWait = 0;
    ASSERT_TRUE(ProjectFiles::LoadProject(real, error)) << error.toStdString();
    EXPECT_EQ(gl().glFaultWait, 51);

    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(real, readOnly));
    const QByteArray before = readFile(real);
    // The refusal must not depend on the name used: the file itself and the link to it are both
    // tried.
    for (const QString& project : {real, link}) {
        ASSERT_TRUE(ProjectFiles::LoadProject(project, error)) << error.toStdString();
        gl().glModified = true;
        shown.clear();
        projectHostRecorder.dialogs.clear();
        // With No, the question is all that happens: no dialog, no change to the file, and the
        // project stays modified.
        answer = MsgBox::IdNo;
        ProjectFiles::SaveProject();
        ASSERT_EQ(shown.size(), 1) << project.toStdString();
        EXPECT_EQ(shown[0].style, MsgBox::YesNo + MsgBox::Exclamation);
        EXPECT_TRUE(shown[0].prompt.contains(GetResString(2710)));
        EXPECT_TRUE(shown[0].prompt.contains(project));
        EXPECT_TRUE(projectHostRecorder.dialogs.isEmpty());
        EXPECT_TRUE(gl().glModified);
        EXPECT_EQ(readFile(real), before);
    }
    // Yes leads to the dialog. The copy gets its extension, becomes the open project and clears
    // the modified flag.
    answer = MsgBox::IdYes;
    projectHostRecorder.saveAnswer = path("docs/copy");
    ProjectFiles::SaveProject();
    EXPECT_EQ(projectHostRecorder.dialogs.size(), 1);
    EXPECT_EQ(gl().glProjectFile, path("docs/copy.cvp"));
    EXPECT_FALSE(gl().glModified);
    EXPECT_EQ(ProjectArchive::sniff(path("docs/copy.cvp")), ProjectArchive::FileKind::Archive);

    gl().glModified = true;
    shown.clear();
    // Save As with the read-only file as its answer gives the error without a question. The
    // project stays on the copy made before, still modified, and neither contents nor permissions
    // of the file change.
    projectHostRecorder.saveAnswer = real;
    ProjectFiles::SaveProjectAs();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].style, MsgBox::Critical);
    EXPECT_TRUE(shown[0].prompt.startsWith(GetResString(2302) + "\n"));
    EXPECT_EQ(gl().glProjectFile, path("docs/copy.cvp"));
    EXPECT_TRUE(gl().glModified);
    EXPECT_EQ(readFile(real), before);
    EXPECT_EQ(QFile::permissions(real) & 0x7077, readOnly);
}

// A picture whose copy in the temporary folder is gone by the time of a save
// (a user cleaned the folder) is left out of the file; Save and Save As say,
// in one warning, which element or background lost it and why. A background
// that still shows its picture keeps it; a save that reads every picture
// says nothing.
TEST_F(ProjectSheetsTest, ASaveThatLeavesPicturesOutSaysWhichOnes)
{
    // Two sheets are enough: the first has a light and a background that cannot be shown, the
    // second a background that can.
    ASSERT_TRUE(pageProjectSheets().createSheet(1, "Piano terra"));
    ASSERT_TRUE(pageProjectSheets().createSheet(2, "Cantina"));
    // The ground floor's background shows nothing (its bytes are no picture),
    // the cellar's shows.
    SheetAt(1)->imgBack->setDataFIELD(
        writeFile("pics/damaged.png", "\x89PNG\r\n\x1a\n not a picture"));
    const QString back = writeFile("pics/back.png", picture(Qt::white, "PNG", 40));
    SheetAt(2)->imgBack->setDataFIELD(back);
    SheetAt(2)->imgBack->setPicture(QPixmap(back));
    add(SheetAt(1), "AttLuciW", 3,
        {{"PictureOn", writeFile("pics/on.gif", picture(Qt::yellow, "GIF"))}});
    // At this point each picture's file is still there, so the first save must give no warning.
    projectHostRecorder.saveAnswer = path("docs/casa");
    ProjectFiles::SaveProjectAs();
    EXPECT_TRUE(shown.isEmpty()) << shown.value(0).prompt.toStdString();
    const QString file = path("docs/casa.cvp");
    QString error;
    ASSERT_TRUE(ProjectFiles::LoadProject(file, error)) << error.toStdString();
    shown.clear(); // the ground floor's background cannot be shown

    // The copies the open made are removed, and the sheets' own copies of
    // their backgrounds with them.
    QVariant on;
    // Since the open, the member names the temporary copy made from the archive and no longer the
    // file written above.
    ASSERT_TRUE(SheetAt(1)->Item("AttLuciW", 3)->getMember("PictureOn", on));
    QStringList copies{on.toString()};
    // For each sheet both the background's file and the sheet's own file go. With the light's
    // picture that makes five files, and each removal is checked, as one file left behind would
    // let the save find its picture.
    for (int slot : {1, 2})
        copies << SheetAt(slot)->imgBack->DataFIELD() << SheetAt(slot)->glDummyFile;
    for (const QString& f : copies)
        ASSERT_TRUE(QFile::remove(f)) << f.toStdString();
    // Opening the missing file here yields the system's own wording of the cause, so the expected
    // message is right in whatever language the system answers.
    QFile gone(on.toString());
    EXPECT_FALSE(gone.open(QIODevice::ReadOnly));
    const QString reason = gone.errorString();

    const QString element = GetResString(3335).arg("AttLuciW", "3", "Piano terra");
    const QString background = GetResString(3334).arg("Piano terra");
    const struct
    {
        const char* name;
        std::function<void()> save;
        QString file;
    } cases[] = {
        {"Save", [] { ProjectFiles::SaveProject(); }, file},
        {"Save As",
         [this] {
             projectHostRecorder.saveAnswer = path("docs/copy");
             ProjectFiles::SaveProjectAs();
         },
         path("docs/copy.cvp")},
    };
    for (const auto& c : cases) {
        shown.clear();
        gl().glModified = true;
        c.save();
        // Leaving pictures out is a warning, not a failure: the file is written and the project
        // counts as saved.
        EXPECT_FALSE(gl().glModified) << c.name; // saved all the same
        EXPECT_EQ(gl().glProjectFile, c.file) << c.name;
        ASSERT_EQ(shown.size(), 1) << c.name;
        EXPECT_EQ(shown[0].style, MsgBox::Exclamation + MsgBox::OkOnly) << c.name;
        EXPECT_EQ(shown[0].title, GetResString(102)) << c.name;
        const QString& m = shown[0].prompt;
        EXPECT_TRUE(m.startsWith(GetResString(3340) + "\n")) << m.toStdString();
        EXPECT_TRUE(m.contains(GetResString(3341).arg(element, reason))) << m.toStdString();
        EXPECT_TRUE(m.contains(GetResString(3341).arg(background, reason))) << m.toStdString();
        // The second sheet also lost its files, but its background is still on show and can be
        // saved from there, so the sheet must not be named.
        EXPECT_FALSE(m.contains("Cantina")) << m.toStdString();
    }
    // Each file holds the project as it was saved: without those pictures.
    for (const auto& c : cases) {
        // The saved files refer to no missing pictures, so opening them is silent. The light has
        // no picture, the first background is empty and the second is there.
        shown.clear();
        ASSERT_TRUE(ProjectFiles::LoadProject(c.file, error)) << c.name << error.toStdString();
        EXPECT_TRUE(shown.isEmpty()) << c.name << shown.value(0).prompt.toStdString();
        ASSERT_TRUE(SheetAt(1)->Item("AttLuciW", 3)->getMember("PictureOn", on)) << c.name;
        EXPECT_TRUE(on.toString().isEmpty()) << c.name;
        EXPECT_TRUE(SheetAt(1)->imgBack->DataFIELD().isEmpty()) << c.name;
        EXPECT_FALSE(SheetAt(2)->imgBack->Picture().isNull()) << c.name;
    }
}

// A sheet the sheet tree lists that the project no longer holds (its window
// was taken away without the project's deletion) is not silently left out:
// Save and Save As fail naming it, the file stays as it was, the project
// stays modified.
TEST_F(ProjectSheetsTest, ASaveThatCannotWriteASheetFailsNamingIt)
{
    // The good save comes first, so there is a file that the failing saves could damage.
    buildProject();
    QString error;
    const QString file = path("docs/casa.cvp");
    ASSERT_TRUE(ProjectFiles::SaveProjectFile(file, error)) << error.toStdString();
    const QByteArray before = readFile(file);
    // Deletes the window directly, so the recorder's tree order still lists slot 3 while no sheet
    // is there any more.
    delete SheetAt(3);
    const struct
    {
        const char* name;
        std::function<void()> save;
    } cases[] = {
        {"Save", [] { ProjectFiles::SaveProject(); }},
        {"Save As",
         [this] {
             projectHostRecorder.saveAnswer = path("docs/copy");
             ProjectFiles::SaveProjectAs();
         }},
    };
    for (const auto& c : cases) {
        shown.clear();
        gl().glModified = true;
        c.save();
        ASSERT_EQ(shown.size(), 1) << c.name;
        EXPECT_EQ(shown[0].style, MsgBox::Critical + MsgBox::OkOnly) << c.name;
        const QString& m = shown[0].prompt;
        // The message names the sheet that is gone and not the one that could have been written.
        EXPECT_TRUE(m.startsWith(GetResString(2302) + "\n")) << m.toStdString();
        EXPECT_TRUE(m.contains("\"Cantina\"")) << m.toStdString();
        EXPECT_FALSE(m.contains("Piano terra")) << m.toStdString();
        EXPECT_TRUE(gl().glModified) << c.name;
        EXPECT_EQ(gl().glProjectFile, file) << c.name;
    }
    // Save left the old file as it was, and the folder listing shows that Save As created no copy
    // and left no temporary file.
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(QDir(path("docs")).entryList(QDir::Files), QStringList{"casa.cvp"});
}

// Opening a project lays a light or a shutter out at many of its members but
// paints it once, as the last layout leaves it: the same members set with and
// without that hold end with the same look, also when the picture of its
// state cannot be read.
TEST_F(ProjectSheetsTest, LightsAndShuttersHeldWhileRestoredEndWithTheLookOfEachMemberSet)
{
    // One kind of element with one type, and whether the picture of its present state can be read.
    // Light and shutter each run through three types.
    struct Case
    {
        const char* kind;
        const char* name;
        int tipo;
        bool stateReadable;
    };
    const Case cases[] = {{"AttLuciZBL30", "AttLuciW", 1, true},
                          {"AttLuciZBL30", "AttLuciW", 4, true},
                          {"AttLuciZBL30", "AttLuciW", 2, false},
                          {"MovimentatoreZBL30", "MovimentaW", 1, true},
                          {"MovimentatoreZBL30", "MovimentaW", 4, true},
                          {"MovimentatoreZBL30", "MovimentaW", 3, false}};
    // Red is used for the state that a new element is in and blue for its other pictures, so the
    // colour on the widget tells which picture was drawn.
    PicturePool pool;
    const int red = pool.add(ProjectSamples::picture(Qt::red, "PNG", 20));
    const int blue = pool.add(ProjectSamples::picture(Qt::blue, "PNG", 12));
    const int bad = pool.add(QByteArray("not a picture at all"));
    // Writes the pool's pictures to files and gives their paths, which restore needs to turn a
    // picture number into a member's value.
    const QVector<QString> paths = ProjectProperties::extractPictures(pool);
    ASSERT_TRUE(pageProjectSheets().createSheet(1, QStringLiteral("One")));
    frmWork* f = SheetAt(1);
    ASSERT_TRUE(f);
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(c.tipo) +
                     (c.stateReadable ? "" : ", state picture unreadable"));
        ProjectElement e;
        e.kind = QString::fromLatin1(c.kind);
        e.name = QString::fromLatin1(c.name);
        const ProjectProperties::KindProperties* k = ProjectProperties::kindProperties(e.kind);
        ASSERT_TRUE(k);
        e.setProperty(QStringLiteral("TipoIMM"), QString::number(c.tipo));
        e.setProperty(QStringLiteral("Width"), QStringLiteral("1200"));
        e.setProperty(QStringLiteral("Height"), QStringLiteral("900"));
        e.setProperty(QStringLiteral("MaskColor"), QString::number(0xFF00)); // green: see-through
        // Off and stop are the states of a new light and shutter.
        for (const QString& m : k->pictures) {
            // Only the picture of the present state becomes unreadable; the others stay blue and
            // must not be drawn in its place.
            const bool state = m == QLatin1String("PictureOff") || m == QLatin1String("PictureStop");
            e.setPicture(m, state ? (c.stateReadable ? red : bad) : blue);
        }
        QWidget* looks[2] = {};
        // Both runs restore the same element into a new widget, first plainly and then with the
        // hold, and the bool serves as the index into looks.
        for (bool held : {false, true}) {
            SheetControl* s = f->Load(e.name, ++index);
            ASSERT_TRUE(s);
            auto* device = qobject_cast<LightingDevice*>(s->widget());
            ASSERT_TRUE(device);
            // The hold has to begin before the first member is set and end after the last, so that
            // the release paints the final layout.
            if (held)
                device->holdLayoutPicture();
            ProjectProperties::restore(e, paths, [s](const QString& n, const QVariant& v) {
                return s->setMember(n, v);
            });
            if (held)
                device->releaseLayoutPicture();
            looks[held] = device;
        }
        // Size and mask are compared on their own, as a difference there is easier to understand
        // than two unequal images.
        EXPECT_EQ(looks[0]->size(), looks[1]->size());
        EXPECT_EQ(looks[0]->mask(), looks[1]->mask());
        // A readable picture of the state shows; an unreadable one leaves the look before.
        const QImage shown = looks[1]->grab().toImage();
        // Looks for a single pure red pixel and stops at the first one found. With an unreadable
        // state picture there must be none.
        bool red = false;
        for (int y = 0; y < shown.height() && !red; ++y)
            for (int x = 0; x < shown.width() && !red; ++x)
                red = shown.pixelColor(x, y) == QColor(Qt::red);
        EXPECT_EQ(red, c.stateReadable);
        EXPECT_EQ(looks[0]->grab().toImage(), looks[1]->grab().toImage());
    }
}

// Settings a user gives a widget, unlike any skin's; each kind takes those it
// keeps, the light sensor its kind too (which chooses its skin). Set in the
// order the project reader sets them (the kind's) and in the reverse one,
// every kind ends with what it was given, the same either way.
TEST_F(ProjectSheetsTest, AWidgetKeepsWhatItWasGivenWhateverTheOrderOfItsSettings)
{
    // The skin is in place first, so that a skin's own colours and fonts could overwrite what is
    // given here if the widget let them.
    ASSERT_TRUE(installBuiltDefaultSkin(binDir()));
    QFont own(QStringLiteral("DejaVu Serif"));
    own.setPointSizeF(9);
    own.setItalic(true);
    // One list for all kinds. Each kind takes the entries whose names match its members, whatever
    // their case, and the rest are passed over.
    const QList<std::pair<QString, QVariant>> settings = {{"MaskColor", 0x0000C000u},
                                                          {"BackColorUp", 0x00336699u},
                                                          {"BackColorDown", 0x00993366u},
                                                          {"ForeColor", 0x0000A0F0u},
                                                          {"Backover", 0x00408020u},
                                                          {"BackColor", 0x0080FF80u},
                                                          {"ForecolorDati", 0x00008080u},
                                                          {"FontName", "DejaVu Serif"},
                                                          {"FontSize", 11.0},
                                                          {"FontBold", false},
                                                          {"FontItalic", true},
                                                          {"Font", own},
                                                          {"Etichetta", "Own label"},
                                                          {"TipoIMM", 2},
                                                          {"ShowLux", true},
                                                          {"ShowPresence", false}};
    ASSERT_TRUE(pageProjectSheets().createSheet(1, QStringLiteral("One")));
    frmWork* f = SheetAt(1);
    int index = 0;
    for (const ProjectProperties::KindProperties& k : ProjectProperties::allKinds()) {
        const ElementKind* kind = kindByClass(k.kind);
        if (!kind || !kind->isWidget() || !elementCreator(kind->name()))
            continue;
        SCOPED_TRACE(k.kind.toStdString());
        // Filled in the order of the kind's members and not of the list above, which makes the
        // forward run the order of the reader.
        QList<std::pair<QString, QVariant>> given;
        for (const QString& m : k.members)
            for (const auto& s : settings)
                if (s.first.compare(m, Qt::CaseInsensitive) == 0)
                    given << s;
        QStringList held[2];
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(reversed ? "reversed" : "as the reader sets them");
            SheetControl* c = f->Load(kind->name(), ++index);
            ASSERT_TRUE(c);
            for (int i = 0; i < given.size(); ++i) {
                // The reversed run starts from the end: of five settings it takes 4, 3, 2, 1 and
                // 0.
                const auto& [name, value] = given[reversed ? given.size() - 1 - i : i];
                ASSERT_TRUE(c->setMember(name, value)) << name.toStdString();
            }
            for (const auto& [name, value] : given) {
                QVariant now;
                ASSERT_TRUE(c->getMember(name, now));
                // The value read back is first converted to the type that was given, so a colour
                // held in another integer type still matches.
                EXPECT_TRUE(now.convert(value.metaType()) && now == value)
                    << name.toStdString() << " is " << now.toString().toStdString();
            }
            for (const QString& m : k.members) {
                QVariant now;
                // The rest of the kind's members are collected too, also those that were not
                // given, so a side effect that depends on the order is caught. Left and Top are
                // kept out of it because the runs use two separate elements.
                if (m != QLatin1String("Left") && m != QLatin1String("Top") && c->getMember(m, now))
                    held[reversed] << m + "=" + now.toString();
            }
        }
        EXPECT_EQ(held[0].join('\n').toStdString(), held[1].join('\n').toStdString());
    }
}
