/*
 * Builds sample windows whose look comes from skin nodes, and fills them with demonstration
 * content. Constructors call ApplySkin, which hands properties back through the SetProp callbacks;
 * these store names, colours, positions and pictures, and the paint events draw from that stored
 * state. Consoles instead register their controls first and let the skin reach them, after which
 * the fill functions look the controls up by number. Pictures are read from the skin folder held
 * in the shared state behind gl(), so installBuiltDefaultSkin has to succeed before buildDemoScene
 * is called.
 */
#include "tests/skin/SkinDemo.h"

#include "app/AppState.h"
#include "platform/PathUtil.h"
#include "platform/WinColor.h"
#include "skin/ApplySkin.h"
#include "skin/ShapedWindow.h"
#include "skin/SkinArchive.h"
#include "skin/SkinLabel.h"
#include "skin/SkinSetters.h"
#include "skin/SkinXml.h"

#include <QDir>
#include <QFile>
#include <QPainter>

namespace {
// Sizes 3 and 4 share the letter L. An unlisted size gives an empty text, so the file name then
// has no letter.
QString sizeLetter(int tipo)
{
    return tipo == 1 ? "S" : tipo == 2 ? "M" : (tipo == 3 || tipo == 4) ? "L" : "";
}

// Pixels of the mask colour become transparent, as the widgets paint them.
QPixmap masked(const QPixmap& pm, quint32 mask)
{
    if (pm.isNull())
        return pm;
    // The format needs an alpha channel, otherwise writing 0 below would give black pixels instead
    // of transparent ones.
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is cut from both sides of the comparison, so a pixel matches on its colour
    // alone.
    const QRgb key = WinColor::toQColor(mask).rgb() & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == key)
                img.setPixel(x, y, 0);
    return QPixmap::fromImage(img);
}
} // namespace

// The state is stored in upper case because SetProp files the picture names under upper-case keys.
// ApplySkin must run before load(), which needs both the names and the mask colour that the
// callback collects.
DemoWidget::DemoWidget(const QString& skinPath, const QString& state, int tipoImm, QWidget* parent)
    : QWidget(parent), m_path(skinPath), m_state(state.toUpper()), m_tipo(tipoImm)
{
    ApplySkin(skinPath, nullptr, nullptr, this);
    // Size 1 gives 40 pixels and size 2 gives 60; every other value, 4 included, gives 80.
    const int px = tipoImm == 1 ? 40 : tipoImm == 2 ? 60 : 80;
    resize(px, px);
    load();
}

// Picture names count only as type 1 below STATUS_IMG, and the mask colour only as type 4. Tags
// and names are compared in upper case, so the spelling in the skin file does not matter.
bool DemoWidget::SetProp(const SkinProp& p)
{
    if (p.ParentTag.toUpper() == QLatin1String("STATUS_IMG") && p.TypePrp == 1)
        m_names.insert(p.NamePrp.toUpper(), p.ValuePrp.toString());
    else if (p.NamePrp.toUpper() == QLatin1String("TRANSPARENT_COLOR") && p.TypePrp == 4)
        m_mask = quint32(SkinXml::wholeNumber(p.ValuePrp.toString()));
    return false;
}

QString DemoWidget::pictureFile() const
{
    // With "lamp" stored for the state and size 2 this gives "lampM.gif". A state the skin did not
    // name contributes an empty text, leaving "M.gif".
    return m_names.value(m_state) + sizeLetter(m_tipo) + ".gif";
}

void DemoWidget::load()
{
    // A file that cannot be found comes back as a null pixmap, which masked() passes through, and
    // the widget then paints nothing.
    m_picture = masked(LoadSkinPicture(gl().glSkinFolder, pictureFile()), m_mask);
}

void DemoWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture is stretched to the widget's square, whatever its own size.
    p.drawPixmap(rect(), m_picture);
}

void DemoButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // While pressed, a button without a pressed picture keeps showing its normal one.
    const QPixmap pm =
        masked(isDown() && !m_down.isNull() ? m_down : m_picture, m_useMask ? m_mask : 0xFFFFFFFF);
    // With no picture to show, a rounded plate in the back colour takes its place. The rectangle
    // is one pixel smaller so that the right and bottom outline stays inside the widget.
    if (pm.isNull()) {
        p.setPen(WinColor::toQColor(0xA8968A));
        p.setBrush(WinColor::toQColor(m_back));
        p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 5, 5);
    } else {
        // Unlike DemoWidget, the picture keeps its own size and is centred.
        p.drawPixmap((width() - pm.width()) / 2, (height() - pm.height()) / 2, pm);
    }
    if (!text().isEmpty()) {
        p.setPen(WinColor::toQColor(m_fore));
        p.drawText(rect(), Qt::AlignCenter, text());
    }
}

DemoConsole::DemoConsole(const QString& skinPath, QWidget* parent)
    : SkinWindow(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    // The control arrays, images and image list are registered before apply(), so that they exist
    // when the skin node refers to them.
    addControlArray(SkinControlArray::of("smbutton", new DemoButton(this)));
    addControlArray(SkinControlArray::of("label", new SkinLabel(this)));
    addControlArray(SkinControlArray::of("grid", new FlexGrid(this)));
    addControlArray(SkinControlArray::of("imgIMAGE", new PictureBox(this)));
    for (const char* n : {"imgchecked", "imgunchecked", "imgForceCUp", "imgForceCDown"})
        addSkinImage(n);
    addImageList("ImageList1");
    enableVarStatus();
    // Without a path the console stays unskinned but complete, and a caller can run apply() on it
    // later.
    if (skinPath.isEmpty())
        return;
    m_transparent = apply(skinPath, 0);
    // The call gets a copy, so transparentColor() keeps returning what apply() gave.
    int colour = m_transparent;
    SetFormTrasparente(this, colour);
}

int DemoConsole::apply(const QString& skinPath, int start)
{
    int transparent = start;
    ApplySkin(skinPath, this, picSkin(), transparent, nullptr);
    return transparent;
}

DemoBanner::DemoBanner(QWidget* parent) : QWidget(parent)
{
    ApplySkin("//synoptic/banner", nullptr, nullptr, this);
}

bool DemoBanner::SetProp(const SkinProp& p)
{
    const QString name = p.NamePrp.toUpper();
    // Object number 0 marks the properties of the banner itself. Its background pictures are filed
    // under the tag two levels up, which must be SX_PART, MID_PART or DX_PART for paintEvent to
    // find them.
    if (p.ID_OBJECT == 0) {
        if (p.ParentTag.toUpper() == QLatin1String("BACKGROUND") &&
            name == QLatin1String("PICTURE") && p.TypePrp == 5)
            m_parts.insert(p.ParentParentTag.toUpper(),
                           LoadSkinPicture(gl().glSkinFolder, p.ValuePrp.toString()));
        return false;
    }
    // Font properties leave before the lookup below, because operator[] would create an item for
    // them and raise objectCount().
    if (p.ParentTag.toUpper() == QLatin1String("STDFONT"))
        return false;
    Item& it = m_objects[p.ID_OBJECT];
    const int v = SkinXml::wholeNumber(p.ValuePrp.toString());
    if (name == QLatin1String("LEFT"))
        it.left = v;
    else if (name == QLatin1String("TOP"))
        it.top = v;
    else if (name == QLatin1String("WIDTH"))
        it.width = v;
    else if (name == QLatin1String("HEIGHT"))
        it.height = v;
    else if (name == QLatin1String("LEFT_ALIGNMENTOIMG")) {
        // This offset counts from the background part named in MyImage, so the part's name is kept
        // until the banner's width is known at painting time.
        it.left = v;
        it.anchor = p.MyImage.toUpper();
    } else if (name == QLatin1String("PICTURE") && p.TypePrp == 5)
        it.picture = masked(LoadSkinPicture(gl().glSkinFolder, p.ValuePrp.toString()), 0xFF00FF);
    return false;
}

void DemoBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap sx = m_parts.value("SX_PART"), mid = m_parts.value("MID_PART"),
                  dx = m_parts.value("DX_PART");
    p.drawPixmap(0, 0, sx);
    // The middle part is stretched over the gap between the two ends. With ends of 200 and 100
    // pixels on a banner of 1060 it starts at 200 and is 760 wide.
    p.drawPixmap(QRect(sx.width(), 0, width() - sx.width() - dx.width(), mid.height()), mid);
    const int dxLeft = width() - dx.width();
    p.drawPixmap(dxLeft, 0, dx);
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it) {
        const Item& o = it.value();
        // Only objects tied to DX_PART move with the right end: with dxLeft at 960, an offset of
        // 10 lands at 970. Other objects count from the left edge.
        const int left = o.anchor == QLatin1String("DX_PART") ? dxLeft + o.left : o.left;
        // A width or height of 0 means the skin gave none, and the picture's own measure is used.
        if (!o.picture.isNull())
            p.drawPixmap(QRect(left, o.top, o.width ? o.width : o.picture.width(),
                               o.height ? o.height : o.picture.height()),
                         o.picture);
    }
}

bool installBuiltDefaultSkin(const QString& binDir)
{
    const AppState& st = gl();
    const QString target = PathUtil::join(st.glDataFolder, "system/DEFAULT.zip");
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy refuses to overwrite, so an archive from an earlier run has to go first.
    QFile::remove(target);
    // The installation is tried only once the copy has succeeded.
    if (!QFile::copy(binDir + "/data/DEFAULT.zip", target) || !InstallDefaultSkin())
        return false;
    // A local copy is passed on, so the name in the shared state stays as it is.
    QString name = st.glDefaultSkinName;
    bool defaultUsed = false;
    return UnZipSkin(name, defaultUsed);
}

namespace {
class DemoWork : public QWidget
{
public:
    using QWidget::QWidget;
    quint32 back = 0xFFFFFF;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), WinColor::toQColor(back));
    }
};

// The sheet: its callback sets the working area's back colour.
class DemoSheet : public QWidget, public ISkinHostWindow
{
public:
    DemoWork* work;
    DemoSheet()
    {
        // The working area must exist before ApplySkin runs, since SetProp compares the reported
        // object with it. Being the first child, it also lies beneath the banner and widgets added
        // later.
        work = new DemoWork(this);
        ApplySkin("//synoptic/working_area", this, nullptr, work);
    }
    bool SetProp(QObject* Cin, const QString& NamePrp, int TypePrp,
                 const QVariant& ValuePrp) override
    {
        if (Cin == work && NamePrp.toUpper() == QLatin1String("BACKCOLOR") && TypePrp == 4)
            work->back = quint32(SkinXml::wholeNumber(ValuePrp.toString()));
        return false;
    }

protected:
    void resizeEvent(QResizeEvent*) override { work->setGeometry(rect()); }
};

struct Kind
{
    const char* path;
    QStringList states;
};

void fillLoads(DemoConsole* c)
{
    if (auto* l = qobject_cast<SkinLabel*>(FindSkinControl(c, 101, 0)))
        l->setCaption("Load control");
    FlexGrid* g = c->grid(405);
    if (!g)
        return;
    const QStringList names{"Oven",      "Washing machine", "Dishwasher",
                            "Heat pump", "Boiler",          "Charger"};
    for (int r = 0; r < names.size(); ++r) {
        g->setTextMatrix(r, 0, QStringLiteral("%1 - %2").arg(r + 1).arg(names[r]));
        // Rows 1 and 4, counted from 0, are the inactive ones: "Washing machine" and "Boiler".
        // They also get the arrow picture in column 2.
        const bool active = r % 3 != 1;
        g->setCell(FlexGrid::CellPicture, r, 1, r, 1,
                   c->skinImage(active ? "imgchecked" : "imgunchecked")->Picture());
        if (!active)
            g->setCell(FlexGrid::CellPicture, r, 2, r, 2, c->skinImage("imgForceCUp")->Picture());
    }
}

void fillAlarms(DemoConsole* c)
{
    if (auto* l = qobject_cast<SkinLabel*>(FindSkinControl(c, 101, 0)))
        l->setCaption("Burglar alarm");
    FlexGrid* g = c->grid(404);
    VarStatusStore* store = c->lcVar_Status();
    if (!g || !store)
        return;
    const QStringList captions{"State", "Battery", "Zones", "Other", "Technical", "System"};
    // Row code, then the state of each column 1 to 9.
    const QList<QList<int>> states{{1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1},
                                   {1, 2, 1, 3, 1, 2, 1, 1, 5}, {2, 2, 2, 2, 2, 1, 1, 1, 1},
                                   {2, 2, 2, 2, 1, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 1, 1, 1, 1}};
    for (int r = 0; r < captions.size(); ++r) {
        g->setTextMatrix(r, 0, captions[r]);
        // The row code comes from the grid's row data, so it must be read after the skin has been
        // applied.
        const int code = g->RowData(r).toInt();
        for (int col = 1; col <= 9; ++col) {
            // The Zones and Technical rows show their column numbers. They are written before the
            // state is applied, so a state variable that sets text replaces them.
            if (r == 2 || r == 4)
                g->setTextMatrix(r, col, QString::number(col));
            // The key joins row code and state: code 3 with state 2 looks up "30002". Columns
            // start at 1 but the list at 0, hence col - 1.
            ApplyVarsStatus(g, r, col, r, col,
                            store->Item(QString::number(code * 10000 + states[r][col - 1])),
                            gl().glSkinFolder);
        }
    }
}

void fillClock(DemoConsole* c)
{
    const QList<QPair<int, QString>> captions{{140, "Web Server 192.168.1.35"},
                                              {141, "Date"},
                                              {153, "Hour"},
                                              {155, "Update all the installations"},
                                              {157, "Use the installation time"},
                                              {123, "26"},
                                              {124, "12"},
                                              {125, "2025"},
                                              {126, "10"},
                                              {127, "30"},
                                              {154, "GMT+1"}};
    // Numbers for which the skin has no label are skipped.
    for (const auto& [id, text] : captions)
        if (auto* l = qobject_cast<SkinLabel*>(FindSkinControl(c, id, 0)))
            l->setCaption(text);
}
} // namespace

DemoScene buildDemoScene()
{
    DemoScene s;
    // The sheet is the parent of the banner and the widgets and deletes them with itself; the
    // three consoles are separate windows without a parent.
    auto* sheet = new DemoSheet;
    s.sheet = sheet;
    sheet->setWindowTitle("Default skin");
    sheet->resize(1060, 620);
    s.banner = new DemoBanner(sheet);
    s.banner->setGeometry(0, 0, 1060, 65);
    const QList<Kind> kinds{
        {"//synoptic/actuator", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/shutter", {"UP", "DOWN", "STOP", "UNKNOWN"}},
        {"//synoptic/gateway", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/electric_load", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/camera", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/antitheft_main_unit", {"ENABLE", "DISABLE", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/contact", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/amplifier", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/sound_source", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/thermo_main_unit", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/thermo_probe", {"ON_MASTER", "OFF_MASTER", "ON_SLAVE", "DAMAGE_SLAVE"}},
        {"//synoptic/lux_presence_probe_KO_128", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/lux_probe_KO_164", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
        {"//synoptic/presence_probe_KO_165", {"ON", "OFF", "UNKNOWN", "DAMAGE"}},
    };
    for (int k = 0; k < kinds.size(); ++k) {
        // Three kinds share a row, each taking four widgets at a step of 84. Kind 4, the camera,
        // starts at 16 + 348 = 364 across and 80 + 90 = 170 down.
        const int x0 = 16 + (k % 3) * 348, y0 = 80 + (k / 3) * 90;
        for (int i = 0; i < kinds[k].states.size(); ++i) {
            auto* w = new DemoWidget(kinds[k].path, kinds[k].states[i], 3, sheet);
            w->move(x0 + i * 84, y0);
            s.widgets << w;
        }
    }
    // The three sizes of one picture.
    int x = 712;
    for (int tipo : {1, 2, 3}) {
        auto* w = new DemoWidget("//synoptic/actuator", "ON", tipo, sheet);
        // The widgets line up at their lower edge, 520: the 40 pixel one starts at 480, the 60
        // pixel one at 460 and the 80 pixel one at 440. They fill the third column, which the
        // fourteen kinds leave free in the last row.
        w->move(x, 440 + (80 - w->height()));
        s.widgets << w;
        x += w->width() + 8;
    }
    s.loads = new DemoConsole("//synoptic/energy_console/main");
    fillLoads(s.loads);
    s.alarms = new DemoConsole("//synoptic/antitheft_console/main");
    fillAlarms(s.alarms);
    s.clock = new DemoConsole("//synoptic/set_clock/main");
    fillClock(s.clock);
    return s;
}
