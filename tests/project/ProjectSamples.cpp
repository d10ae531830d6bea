/*
 * Builds the sample pictures, project and reader limits that the project tests share, and compares
 * two projects without regard to how their pictures are numbered. fullDocument fills a
 * ProjectDocument by hand; resolved copies a document and swaps its picture numbers for the
 * pictures' bytes. That result can be compared with ==, printed as XML by PrintTo, or given to
 * firstDifference, which prints both sides and finds the first line that differs.
 */
#include "tests/project/ProjectSamples.h"

#include "project/ProjectWriter.h"

#include <QBuffer>
#include <QImage>
#include <sstream>

namespace {

// The element comes back without properties, pictures or fonts. Callers fill it before they append
// it to a sheet, because append stores a copy and later changes to the local would not reach the
// document.
ProjectElement el(const QString& kind, const QString& name, int index, int layer)
{
    ProjectElement e;
    e.kind = kind;
    e.name = name;
    e.index = index;
    e.layer = layer;
    return e;
}

} // namespace

namespace ProjectSamples {

// For GIF the colour and the side are ignored and the same fixed bytes come back, so two GIF
// samples cannot be told apart by content. The format name is compared with its case.
QByteArray picture(const QColor& colour, const char* format, int side)
{
    if (qstrcmp(format, "GIF") == 0) // Qt reads GIF but does not write it
        return QByteArray::fromHex("4749463839610100010080000000ffffff00000021f90401000000002c00"
                                   "000000010001000002024401003b");
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

ProjectDocument fullDocument()
{
    ProjectDocument d;
    ProjectSettings& s = d.settings;
    // Angle brackets, an ampersand and quotes, which XML can hold only when they are escaped.
    s.nomeprj = QStringLiteral("Casa <Rossi> & \"figli\"");
    s.homeSheet = QStringLiteral("Piano terra");
    s.projectId = QStringLiteral("{0F8E1C2A-1111-2222-3333-444455556666}");
    s.projectType = 1;
    s.workAreaW = 1024;
    s.workAreaH = 768;
    s.workAreaMode = 3;
    s.commEnabled = false;
    s.tipoMedia = 1;
    s.beepOnAlarm = 1;
    s.faultWait = 45;
    s.fullScreen = true;
    s.designPassword = QStringLiteral("pbkdf2-sha256$1$c2FsdHNhbHQ=$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    s.functions[1] = 1;
    s.functions[20] = 3;
    const char* keys[] = {"Comune", "Automazione", "Antifurto", "Videocontrollo", "Carichi",
                          "Termoregolazione", "DiffusioneSonora"};
    // i % 3 is 1 for i = 1 and i = 4, so Automazione and Carichi are hidden and the other five
    // layers are shown.
    for (int i = 0; i < 7; ++i)
        d.layers.append({QString::fromLatin1(keys[i]), i % 3 != 1});
    // Two camera displays, one with a password that needs escaping.
    CameraDisplay door;
    door.host = QStringLiteral("192.168.1.35");
    door.password = QStringLiteral("12\"<&>");
    door.labelColor = 0x0000FF;
    door.showSize = true;
    door.showDate = false;
    door.showCommands = false;
    door.interval = 7;
    door.pictureSize = 4;
    // The copy keeps the door's password, colour, sizes and switches; only the host and the
    // interval differ.
    CameraDisplay gate = door;
    gate.host = QStringLiteral("10.0.0.2");
    gate.interval = 2;
    d.cameraDisplays = {door, gate};

    // One picture in each of four formats. The pool has to be filled before the sheets, since the
    // elements and the second background store the numbers that add returns here.
    const int on = d.pictures.add(picture(Qt::yellow));
    const int off = d.pictures.add(picture(Qt::darkGray, "GIF"));
    const int back = d.pictures.add(picture(Qt::white, "JPEG", 32));
    const int photo = d.pictures.add(picture(Qt::blue, "BMP"));

    ProjectSheet s1;
    // The first sheet in the document has id 3 and the second id 1, so stored order and id order
    // can be told apart.
    s1.id = 3;
    s1.nome = QStringLiteral("Cantina");
    s1.background.backColor = 0x8000000Fu;
    {
        ProjectElement line = el(QStringLiteral("Line"), QStringLiteral("LineW"), 2, 4);
        // Naming std::pair in the first entry fixes the type of the list; the plain braces after
        // it convert to that type.
        for (auto [n, v] : {std::pair{"X1", "0"}, {"Y1", "15"}, {"X2", "1500"}, {"Y2", "15"},
                            {"BorderColor", "255"}, {"BorderWidth", "3"}, {"Visible", "1"}})
            line.setProperty(QString::fromLatin1(n), QString::fromLatin1(v));
        s1.elements.append(line);

        ProjectElement act = el(QStringLiteral("AttLuciZBL30"), QStringLiteral("AttLuciW"), 3, 1);
        for (auto [n, v] : {std::pair{"Left", "1500"}, {"Top", "750"}, {"Width", "600"},
                            {"Height", "600"}, {"ServerIp", "192.168.1.35"}, {"PwdOpen", "12345"},
                            {"AttMode", "1"}, {"TipoIMM", "2"}, {"Gruppi", "|1|7|"},
                            {"TagString", "Luce <cucina> & \"tavolo\""}})
            act.setProperty(QString::fromLatin1(n), QString::fromUtf8(v));
        act.setPicture(QStringLiteral("PictureOn"), on);
        act.setPicture(QStringLiteral("PictureOff"), off);
        act.setProperty(QStringLiteral("PictureGuasto"), QString());
        s1.elements.append(act);

        ProjectElement cmd = el(QStringLiteral("ComandoZBL30"), QStringLiteral("ComandoW"), 1, 0);
        // The arrow and the euro sign lie outside Latin-1, so the caption survives only in a
        // Unicode encoding.
        cmd.setProperty(QStringLiteral("CaptionUp"), QStringLiteral("Su ↑ €"));
        cmd.setProperty(QStringLiteral("FontSize"), QStringLiteral("9.75"));
        cmd.setProperty(QStringLiteral("BackColorUp"), QStringLiteral("2147483663"));
        cmd.setPicture(QStringLiteral("PictureUp"), on); // the same picture again
        cmd.fonts.append({QStringLiteral("Font"), QStringLiteral("Tahoma"), 8.25, true, false, true,
                          false, 0});
        s1.elements.append(cmd);
    }
    d.sheets.append(s1);

    ProjectSheet s2;
    s2.id = 1;
    s2.nome = QStringLiteral("Piano terra");
    s2.background.picture = back;
    {
        ProjectElement mov = el(QStringLiteral("MovimentatoreZBL30"), QStringLiteral("MovimentaW"), 30, 2);
        mov.setProperty(QStringLiteral("Configuratore_A"), QStringLiteral("2"));
        s2.elements.append(mov);

        ProjectElement label = el(QStringLiteral("Label"), QStringLiteral("LabelW"), 1, 0);
        // An XML parser turns a literal CR LF into a single LF, so these line ends come back whole
        // only if the carriage returns are written as character references.
        label.setProperty(QStringLiteral("Caption"), QStringLiteral("A\r\nB\r\nC\r\n"));
        label.setProperty(QStringLiteral("DataFIELD"), QStringLiteral("1"));
        label.setProperty(QStringLiteral("ToolTipText"), QStringLiteral("  blanks kept\tand tabs  "));
        label.fonts.append({QStringLiteral("Font"), QStringLiteral("Arial"), 12, false, true, false,
                            true, 161});
        label.linkItem = QStringLiteral("0");
        s2.elements.append(label);

        ProjectElement shape = el(QStringLiteral("Shape"), QStringLiteral("ShapeW"), 4, 5);
        shape.setProperty(QStringLiteral("BackStyle"), QStringLiteral("0"));
        shape.linkItem = QStringLiteral("3");
        s2.elements.append(shape);

        ProjectElement image = el(QStringLiteral("Image"), QStringLiteral("imageW"), 7, 0);
        // DataFIELD holds a picture here but plain text on the label above, so the name alone does
        // not tell whether a property is a picture.
        image.setPicture(QStringLiteral("DataFIELD"), photo);
        image.setProperty(QStringLiteral("Stretch"), QStringLiteral("1"));
        image.linkItem = QStringLiteral("0");
        s2.elements.append(image);
    }
    d.sheets.append(s2);
    return d;
}

ProjectReader::Limits limits(int maxSheets)
{
    ProjectReader::Limits l;
    l.maxSheets = maxSheets;
    l.maxIndex = [](const QString& kind, const QString& name) {
        static const std::pair<const char*, const char*> known[] = {
            {"AttLuciZBL30", "AttLuciW"}, {"MovimentatoreZBL30", "MovimentaW"},
            {"ComandoZBL30", "ComandoW"}, {"Line", "LineW"},           {"Shape", "ShapeW"},
            {"Label", "LabelW"},          {"Image", "imageW"},       {"SendOpen", "SendOpenW"},
        };
        // Kind and name must both match one row, whatever their case: Label with ShapeW matches
        // none and gets 0.
        for (auto [k, n] : known)
            if (kind.compare(QLatin1String(k), Qt::CaseInsensitive) == 0 &&
                name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return kind == QLatin1String("Line") ? 40 : 30;
        return 0;
    };
    return l;
}

Resolved resolved(const ProjectDocument& doc)
{
    Resolved r{doc, {}};
    auto bytesOf = [&doc](int n) {
        const PicturePool::Entry* e = doc.pictures.at(n);
        return e && e->loaded ? QString::fromLatin1(e->bytes.toHex()) : QStringLiteral("<none>");
    };
    for (ProjectSheet& s : r.doc.sheets) {
        r.backgrounds << (s.background.picture >= 0 ? bytesOf(s.background.picture) : QString());
        s.background.picture = -1;
        for (ProjectElement& e : s.elements)
            for (ProjectProperty& p : e.properties)
                if (p.isPicture()) {
                    p.value = QStringLiteral("picture ") + bytesOf(p.picture);
                    p.picture = -1;
                }
    }
    // The pool goes last; left in place, its numbering would make documents with the same pictures
    // compare unequal.
    r.doc.pictures.clear();
    return r;
}

// GoogleTest finds this function by its name and argument type when it prints a Resolved. Each
// background is cut to 40 hex digits, which is its first 20 bytes.
void PrintTo(const Resolved& r, std::ostream* os)
{
    *os << ProjectWriter::toXml(r.doc).toStdString();
    for (const QString& b : r.backgrounds)
        *os << "\nbackground " << b.left(40).toStdString();
}

// An empty result means that the printed texts agree, which says less than ==, as PrintTo shortens
// the backgrounds.
std::string firstDifference(const Resolved& a, const Resolved& b)
{
    std::ostringstream sa, sb;
    PrintTo(a, &sa);
    PrintTo(b, &sb);
    const QStringList la = QString::fromStdString(sa.str()).split('\n');
    const QStringList lb = QString::fromStdString(sb.str()).split('\n');
    // value gives an empty string past the end of a list, so texts of unequal length need no extra
    // check.
    for (int i = 0; i < std::max(la.size(), lb.size()); ++i)
        if (la.value(i) != lb.value(i)) {
            QString out;
            for (int k = std::max(0, i - 3); k <= i; ++k)
                out += QStringLiteral("  %1\n").arg(la.value(k));
            return (out + QStringLiteral("  <> %1").arg(lb.value(i))).toStdString();
        }
    return {};
}

} // namespace ProjectSamples
