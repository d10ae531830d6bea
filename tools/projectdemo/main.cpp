// projectdemo: writes the demo project that `./build.sh run` opens: two
// sheets with a background and every widget kind the program has, talking
// to a gateway at 127.0.0.1 on the simulator's port.
//
//   projectdemo OUTPUT.cvp [--port N] [--password P]
#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/LanguagePack.h"
#include "app/ValueLists.h"
#include "kinds/ElementKinds.h"
#include "page/ElementFactory.h"
#include "page/InsertDefaults.h"
#include "page/ProjectSheets.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"
#include "platform/Registry.h"
#include "project/ProjectArchive.h"
#include "project/ProjectFiles.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Options
{
    QString output;
    QString port = QStringLiteral("20000");
    QString password = QStringLiteral("12345");
};

bool parse(const QStringList& args, Options& o)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--port") && i + 1 < args.size())
            o.port = args[++i];
        else if (a == QLatin1String("--password") && i + 1 < args.size())
            o.password = args[++i];
        else if (!a.startsWith(QLatin1String("--")) && o.output.isEmpty())
            o.output = a;
        else
            return false;
    }
    return !o.output.isEmpty();
}

// A plan of the ground floor: rooms, doors and their names.
QString drawBackground(const QString& folder)
{
    QImage img(900, 600, QImage::Format_RGB32);
    img.fill(QColor(0xF4, 0xF1, 0xEA));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 6));
    p.drawRect(30, 30, 840, 540);
    p.drawLine(420, 30, 420, 330);
    p.drawLine(30, 330, 870, 330);
    p.drawLine(640, 330, 640, 570);
    p.setPen(QPen(QColor(0xF4, 0xF1, 0xEA), 8));
    p.drawLine(420, 200, 420, 260);
    p.drawLine(200, 330, 260, 330);
    p.drawLine(700, 330, 760, 330);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.setFont(QFont(QStringLiteral("Sans"), 16));
    p.drawText(QRect(30, 40, 390, 40), Qt::AlignCenter, QStringLiteral("Kitchen"));
    p.drawText(QRect(420, 40, 450, 40), Qt::AlignCenter, QStringLiteral("Living room"));
    p.drawText(QRect(30, 340, 610, 40), Qt::AlignCenter, QStringLiteral("Hall"));
    p.drawText(QRect(640, 340, 230, 40), Qt::AlignCenter, QStringLiteral("Garage"));
    p.end();
    const QString file = folder + QStringLiteral("/groundfloor.png");
    return img.save(file, "PNG") ? file : QString();
}

// A small picture for the picture element: a window.
QString drawPicture(const QString& folder)
{
    QImage img(60, 60, QImage::Format_RGB32);
    img.fill(QColor(0xC8, 0xE6, 0xFA));
    QPainter p(&img);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 4));
    p.drawRect(2, 2, 56, 56);
    p.drawLine(30, 2, 30, 58);
    p.drawLine(2, 30, 58, 30);
    p.end();
    const QString file = folder + QStringLiteral("/window.png");
    return img.save(file, "PNG") ? file : QString();
}

class DemoBuilder
{
public:
    explicit DemoBuilder(const Options& o) : m_o(o) {}

    // An element with the gateway of the demo and the given members.
    SheetControl* add(frmWork* f, const char* array, int index, int left, int top,
                      std::initializer_list<std::pair<const char*, QVariant>> members)
    {
        SheetControl* c = f->Load(QString::fromLatin1(array), index);
        if (!c) {
            std::fprintf(stderr, "projectdemo: cannot make %s %d\n", array, index);
            m_failed = true;
            return nullptr;
        }
        RegisterCtrl(c, true, f);
        f->BringToFront(c);
        if (auto* w = qobject_cast<WidgetControl*>(c)) {
            // What an insertion of the kind gives it: its texts from the
            // language pack, in place of the kind's built-in defaults. The
            // lights and shutters keep their kind's size, which an insertion
            // takes from the grid.
            if (!c->kind().gridSquare) {
                ApplyInsertSettings(*w, c->kind(), 0, f->sheetNumber(), index, false);
                ApplyInsertSettings(*w, c->kind(), 0, f->sheetNumber(), index, true);
            }
        }
        if (c->family() == ElementFamily::Widget) {
            c->setMember(QStringLiteral("ServerIp"), QStringLiteral("127.0.0.1"));
            c->setMember(QStringLiteral("PortIp"), m_o.port);
            c->setMember(QStringLiteral("PwdOpen"), m_o.password);
            c->setMember(QStringLiteral("Left"), left);
            c->setMember(QStringLiteral("Top"), top);
        }
        for (const auto& m : members)
            if (!c->setMember(QString::fromLatin1(m.first), m.second)) {
                std::fprintf(stderr, "projectdemo: %s has no member %s\n", array, m.first);
                m_failed = true;
            }
        return c;
    }
    bool failed() const { return m_failed; }

private:
    const Options& m_o;
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments().mid(1), o)) {
        std::fprintf(stderr, "usage: projectdemo OUTPUT.cvp [--port N] [--password P]\n");
        return 2;
    }
    QTemporaryDir work;
    AppState& st = gl();
    st.glTempFolder = work.path();
    MsgBox::setHook([](const MsgBox::Request& r) {
        std::fprintf(stderr, "projectdemo: %s\n", qPrintable(r.prompt));
        return int(MsgBox::IdOk);
    });
    // The texts the templates and lists take are the English pack's, as in
    // the program (the pack lies beside this tool).
    st.glDataFolder = work.path();
    st.glIniFile = work.path() + QStringLiteral("/projectdemo.ini");
    Registry::setFile(work.path() + QStringLiteral("/registry.ini"));
    QString reason;
    if (!LoadLanguagePack(reason)) {
        std::fprintf(stderr, "projectdemo: no language pack: %s\n", qPrintable(reason));
        return 1;
    }
    LoadresStringsGen();
    for (LayerRecord& l : st.valueLists.glLayerTable)
        l.Visible = true;
    setProjectSheets(&pageProjectSheets());

    st.glProjectName = QStringLiteral("Demo house");
    st.glProjectId = NewGuidString();
    st.glWorkAreaW = 900;
    st.glWorkAreaH = 600;
    st.glHomeSheetKey = QStringLiteral("Ground floor");
    IProjectSheets& sheets = pageProjectSheets();
    if (!sheets.createSheet(1, QStringLiteral("Ground floor")) ||
        !sheets.createSheet(2, QStringLiteral("First floor")))
        return 1;
    frmWork* ground = SheetAt(1);
    frmWork* first = SheetAt(2);

    const QString plan = drawBackground(work.path());
    ground->imgBack->setDataFIELD(plan);
    ground->imgBack->setPicture(QPixmap(plan));
    first->pctWork->setBackColor(0xEAF1F4);

    DemoBuilder b(o);
    // Ground floor: a light in each room, the garage door, two buttons. The
    // kitchen light is a dimmer of ten levels: the frame button below dims it,
    // and a light that only switches would take no level and show nothing.
    b.add(ground, "AttLuciW", 1, 3000, 1500,
          {{"Configuratore_A", 1}, {"Configuratore_PL", 1}, {"AttMode", 1}});
    b.add(ground, "AttLuciW", 2, 9300, 1500,
          {{"Configuratore_A", 1}, {"Configuratore_PL", 2}, {"TipoIMM", 3}});
    b.add(ground, "AttLuciW", 3, 4500, 6900, {{"Configuratore_A", 1}, {"Configuratore_PL", 3}});
    b.add(ground, "MovimentaW", 1, 10800, 6900, {{"Configuratore_A", 2}, {"Configuratore_PL", 1}});
    b.add(ground, "ComandoW", 1, 1200, 6300,
          {{"Configuratore_A", 1}, {"Configuratore_PL", 1}, {"CaptionDown", QStringLiteral("Kitchen")}});
    b.add(ground, "ComandoW", 2, 1200, 7500,
          {{"Configuratore_M", 9}, {"Configuratore_A", 1}, {"Configuratore_PL", 2},
           {"CaptionUp", QStringLiteral("Living on")}, {"CaptionDown", QStringLiteral("Living off")}});
    // The washing machine's load.
    if (elementCreator(QStringLiteral("ElettroDLNK")))
        b.add(ground, "ElettroDLNK", 1, 10800, 1500,
              {{"ADDCarico", 1}, {"Etichetta", QStringLiteral("Washing machine")}});
    // The gateway's panel, polling it.
    if (elementCreator(QStringLiteral("pctWsW")))
        b.add(ground, "pctWsW", 1, 12000, 1500,
              {{"Attivo", true}, {"Etichetta", QStringLiteral("Gateway")}});
    // First floor: drawn walls and the bedroom light and shutter.
    const int walls[][4] = {{450, 450, 13050, 450}, {13050, 450, 13050, 8550},
                            {13050, 8550, 450, 8550}, {450, 8550, 450, 450},
                            {6750, 450, 6750, 8550}};
    int line = 1;
    for (const auto& w : walls)
        b.add(first, "LineW", line++, 0, 0,
              {{"X1", w[0]}, {"Y1", w[1]}, {"X2", w[2]}, {"Y2", w[3]}, {"BorderWidth", 4},
               {"BorderColor", 0x555555}});
    b.add(first, "AttLuciW", 1, 3000, 3000, {{"Configuratore_A", 2}, {"Configuratore_PL", 5}});
    b.add(first, "MovimentaW", 1, 9600, 3000, {{"Configuratore_A", 2}, {"Configuratore_PL", 6}});
    b.add(first, "ComandoW", 1, 3000, 6000,
          {{"Configuratore_A", 12}, {"Configuratore_PL", 0}, {"CaptionDown", QStringLiteral("All lights")}});

    // The drawn kinds, once the sheets can make them: a title, a shape that
    // leads upstairs and a picture.
    if (elementCreator(QStringLiteral("LabelW")))
        b.add(ground, "LabelW", 1, 0, 0,
              {{"Left", 5400}, {"Top", 7650}, {"Width", 3000}, {"Height", 450},
               {"Caption", QStringLiteral("Demo house")}, {"BackStyle", 0}});
    if (elementCreator(QStringLiteral("ShapeW")))
        b.add(ground, "ShapeW", 1, 0, 0,
              {{"Left", 5400}, {"Top", 5700}, {"Width", 1800}, {"Height", 600},
               {"Caption", QStringLiteral("Upstairs")}, {"BackColor", 0xC0E0FF},
               {"LinkItem", QStringLiteral("2")}});
    if (elementCreator(QStringLiteral("imageW")))
        b.add(first, "imageW", 1, 0, 0,
              {{"Left", 9600}, {"Top", 6000}, {"Width", 900}, {"Height", 900},
               {"Stretch", true}, {"DataFIELD", drawPicture(work.path())}});

    // The camera at the door, the burglar-alarm unit and a window contact.
    if (elementCreator(QStringLiteral("pctCameraW")))
        b.add(ground, "pctCameraW", 1, 1200, 3600, {{"ADDTelecamera", 1}});
    if (elementCreator(QStringLiteral("CentraleAILNK")))
        b.add(first, "CentraleAILNK", 1, 11400, 6000, {});
    if (elementCreator(QStringLiteral("PPTSTATW")))
        b.add(ground, "PPTSTATW", 1, 11400, 4200, {{"NumContact", 1}, {"AllarmON", true}});
    // The heating: the central unit and the probes of the living room
    // (zone 1) and the bedroom (zone 2, with a slave probe by the window).
    if (elementCreator(QStringLiteral("CentraleTW")))
        b.add(ground, "CentraleTW", 1, 7500, 1500, {{"Etichetta", QStringLiteral("Heating")}});
    if (elementCreator(QStringLiteral("SondaW"))) {
        b.add(ground, "SondaW", 1, 7500, 3600,
              {{"Configuratore_ZB", 1},
               {"TipoIMM", 2},
               {"Etichetta", QStringLiteral("Living room")}});
        b.add(first, "SondaW", 1, 4500, 4500,
              {{"Configuratore_ZB", 2}, {"TipoIMM", 2}, {"Etichetta", QStringLiteral("Bedroom")}});
        b.add(first, "SondaW", 2, 5700, 4500,
              {{"Configuratore_ZB", 2},
               {"Configuratore_MOD", 1},
               {"Configuratore_SLA", 1},
               {"TipoIMM", 2},
               {"Etichetta", QStringLiteral("Bedroom window")}});
    }
    // The music of the living room: the radio tuner (source 1), a CD player
    // (source 2) and the amplifier of the living room (address 11).
    if (elementCreator(QStringLiteral("SorgenteW"))) {
        b.add(ground, "SorgenteW", 1, 6900, 2250,
              {{"TipoSorgente", 1}, {"Canale", 1}, {"Etichetta", QStringLiteral("Radio")}});
        b.add(ground, "SorgenteW", 2, 8100, 2250,
              {{"TipoSorgente", 2}, {"Canale", 2}, {"Etichetta", QStringLiteral("CD player")}});
    }
    if (elementCreator(QStringLiteral("AmpliW")))
        b.add(ground, "AmpliW", 1, 9000, 3300,
              {{"Configuratore_A", 1},
               {"Configuratore_PF", 1},
               {"Etichetta", QStringLiteral("Living room music")}});
    // A frame button that dims the kitchen light to 70 % and off in turn,
    // its slider following the light's level.
    if (elementCreator(QStringLiteral("SendOpenW")))
        b.add(ground, "SendOpenW", 1, 7650, 6300,
              {{"Width", 1500}, {"Height", 750}, {"IsCiclicoDWN", true}, {"SeguiDimmer", true},
               {"VediSlider", true}, {"PercSliderHeight", 40},
               {"OPENCMDdwn", QStringLiteral("*1*7*11##")},
               {"CaptionDown", QStringLiteral("Kitchen light")}});
    // The gateway's clock, which the run start lets poll the gateway.
    if (elementCreator(QStringLiteral("OpenClockW")))
        b.add(ground, "OpenClockW", 1, 10500, 2700,
              {{"WhichData", 1}, {"FormatTime", 1}, {"Width", 1500}, {"Height", 600}});
    // A light and presence sensor in the hall.
    if (elementCreator(QStringLiteral("LuxmetroW")))
        b.add(first, "LuxmetroW", 1, 7500, 1500,
              {{"Configuratore_A", 1}, {"Configuratore_PL", 5}, {"ShowLux", true}, {"ShowPresence", true}});

    ProjectFiles::LeftOut leftOut;
    const ProjectDocument doc = ProjectFiles::CaptureProject(&leftOut);
    QDir().mkpath(QFileInfo(o.output).absolutePath());
    const ProjectArchive::SaveResult r = ProjectArchive::save(o.output, doc, st.glAppConfig.version());
    sheets.clearSheets();
    DeleteTempFiles();
    if (!r.ok || b.failed() || !leftOut.isEmpty()) {
        std::fprintf(stderr, "projectdemo: %s\n", qPrintable(r.detail));
        return 1;
    }
    return 0;
}
