#include "properties/PictureSlots.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/frmSelIMG.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/Twips.h"
#include "properties/PropRows.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <array>
#include <functional>

namespace {

// The background picture of the sheet whose work area is the element.
BackgroundPicture* backgroundOf(const QObject* element)
{
    const auto* area = qobject_cast<const WorkArea*>(element);
    const auto* sheet = area ? qobject_cast<const frmWork*>(area->parentWidget()) : nullptr;
    return sheet ? sheet->imgBack : nullptr;
}

struct Slot
{
    const char* key;
    const char* member;
};

struct SlotRow
{
    std::array<const char*, 5> names; // element names (upper case); nullptr ends
    std::array<Slot, 6> members;      // {nullptr, nullptr} ends
};

// The picture members of the widget kinds, by element name and row key.
const std::array<SlotRow, 5>& slotTable()
{
    static const std::array<SlotRow, 5> table = {{
        {{"ATTLUCIW"},
         {{{"PICTUREON", "PictureOn"},
           {"PICTUREOFF", "PictureOff"},
           {"PICTUREGUASTO", "PictureGuasto"},
           {"PICTUREUNKNOW", "PictureUnknow"}}}},
        {{"MOVIMENTAW"},
         {{{"PICTUREGIU", "PictureGiu"},
           {"PICTURESU", "PictureSu"},
           {"PICTUREGUASTO", "PictureGuasto"},
           {"PICTURESTOP", "PictureStop"},
           {"PICTUREUNKNOW", "PictureUnknow"},
           {"PICTUREACTSTOP", "PictureACTStop"}}}},
        {{"COMANDOW", "SENDOPENW"}, {{{"PICTUREUP", "PictureUp"}, {"PICTUREDOWN", "PictureDown"}}}},
        {{"PCTWSW", "ELETTRODLNK", "CENTRALEAILNK", "PCTCAMERAW", "PPTSTATW"},
         {{{"PICTUREON", "PictureOn"},
           {"PICTUREOFF", "PictureOff"},
           {"PICTUREUNKNOW", "PictureUnknow"}}}},
        {{"SONDAW", "CENTRALETW", "SORGENTEW", "AMPLIW", "LUXMETROW"},
         {{{"PICTUREON", "PictureOn"},
           {"PICTUREOFF", "PictureOff"},
           {"PICTUREUNKNOW", "PictureUnknow"},
           {"PICTUREGUASTO", "PictureGuasto"}}}},
    }};
    return table;
}

const SlotRow* widgetRowOf(const QString& name)
{
    for (const SlotRow& row : slotTable())
        for (const char* n : row.names)
            if (n && name == QLatin1String(n))
                return &row;
    return nullptr;
}

QString memberOf(const SlotRow& row, const QString& key)
{
    for (const Slot& s : row.members)
        if (s.key && key == QLatin1String(s.key))
            return QString::fromLatin1(s.member);
    return {};
}

// Skin defaults of the rows that have one (element name, key, file).
struct SkinDefault
{
    const char* name;
    const char* key;
    const char* member;
    const char* file;
};
constexpr std::array<SkinDefault, 7> kSkinDefaults = {{
    {"ATTLUCIW", "PICTUREON", "PictureOn", "attuatore_acceso.gif"},
    {"ATTLUCIW", "PICTUREOFF", "PictureOff", "attuatore_spento.gif"},
    {"ATTLUCIW", "PICTUREGUASTO", "PictureGuasto", "attuatore_offline.gif"},
    {"MOVIMENTAW", "PICTUREGIU", "PictureGiu", "movimentatore_giu.gif"},
    {"MOVIMENTAW", "PICTURESU", "PictureSu", "movimentatore_su.gif"},
    {"MOVIMENTAW", "PICTUREGUASTO", "PictureGuasto", "movimentatore_offline.gif"},
    {"MOVIMENTAW", "PICTURESTOP", "PictureStop", "movimentatore_stop.gif"},
}};

QString pathBehind(const QObject* element, const QString& name, const QString& key)
{
    QVariant v;
    if (name == QLatin1String("PCTWORK")) {
        const BackgroundPicture* back = backgroundOf(element);
        return key == QLatin1String("PICTURE") && back ? back->DataFIELD() : QString();
    }
    if (name == QLatin1String("COMANDOW")) {
        if (key != QLatin1String("PICTUREUP") && key != QLatin1String("PICTUREDOWN"))
            return {};
        return ReadProp(element, key, v) ? v.toString() : QString();
    }
    if (name == QLatin1String("ATTLUCIW") || name == QLatin1String("MOVIMENTAW")) {
        for (const SkinDefault& d : kSkinDefaults) {
            if (name != QLatin1String(d.name) || key != QLatin1String(d.key))
                continue;
            const QString own =
                ReadProp(element, QLatin1String(d.member), v) ? v.toString() : QString();
            if (!own.isEmpty())
                return own;
            return gl().glSkinFolder + QLatin1Char('/') + QLatin1String(d.file);
        }
        return {};
    }
    return ReadProp(element, QStringLiteral("DataFIELD"), v) ? v.toString() : QString();
}

// Sets a picture and its file on the background or a drawn picture. A file
// that holds no picture changes nothing.
bool setOwnPicture(const QString& FileName,
                   const std::function<void(const QPixmap&, const QString&)>& store)
{
    if (FileName.isEmpty()) {
        store(QPixmap(), QString());
        return true;
    }
    const QPixmap picture(FileName);
    if (picture.isNull())
        return false;
    const QString copy = CopyImageToTemp(FileName);
    if (copy.isEmpty())
        return false;
    store(picture, copy);
    return true;
}

// What a store can change on an element: the picture the row names (its
// file) and the size the sheet keeps it within.
QString storedState(const QObject* element, const QString& key)
{
    const QString name = ElementName(element).toUpper();
    QVariant v;
    QString picture;
    if (name == QLatin1String("PCTWORK")) {
        const BackgroundPicture* back = backgroundOf(element);
        picture = back ? back->DataFIELD() : QString();
    } else if (const SlotRow* row = widgetRowOf(name)) {
        const QString member = memberOf(*row, key.toUpper());
        picture = !member.isEmpty() && ReadProp(element, member, v) ? v.toString() : QString();
    } else {
        picture = ReadProp(element, QStringLiteral("DataFIELD"), v) ? v.toString() : QString();
    }
    const QString width = ReadProp(element, QStringLiteral("Width"), v) ? v.toString() : QString();
    const QString height =
        ReadProp(element, QStringLiteral("Height"), v) ? v.toString() : QString();
    return picture + QLatin1Char('|') + width + QLatin1Char('|') + height;
}

} // namespace

bool IsPictureRowKey(const QString& key)
{
    static const QStringList keys = {
        QStringLiteral("PICTURE"),       QStringLiteral("IMAGE"),
        QStringLiteral("PICTUREDOWN"),   QStringLiteral("PICTUREUP"),
        QStringLiteral("PICTUREON"),     QStringLiteral("PICTUREOFF"),
        QStringLiteral("PICTUREGUASTO"), QStringLiteral("PICTURESU"),
        QStringLiteral("PICTUREGIU"),    QStringLiteral("PICTURESTOP"),
        QStringLiteral("PICTUREUNKNOW"), QStringLiteral("PICTUREACTSTOP")};
    return keys.contains(key);
}

PictureChoice PictureChoiceOf(const QString& key, int kind, const QVariant& value)
{
    if (kind != ItemKindPicture || !IsPictureRowKey(key.toUpper()))
        return PictureChoice::NotAChoice;
    bool ok = false;
    const int v = value.toInt(&ok);
    if (!ok || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty()))
        return PictureChoice::NotAChoice;
    return v == 0   ? PictureChoice::None
           : v == 1 ? PictureChoice::Bitmap
                    : PictureChoice::NotAChoice;
}

QString GetPictureFile(const QObject* element, const QString& key)
{
    if (!element)
        return {};
    const QString path = pathBehind(element, ElementName(element).toUpper(), key.toUpper());
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

bool SetPropBitmap(QObject* Cin, const QString& FileName, const QString& key)
{
    if (!Cin)
        return false;
    const QString name = ElementName(Cin).toUpper();
    if (name == QLatin1String("PCTWORK")) {
        BackgroundPicture* back = backgroundOf(Cin);
        return back && setOwnPicture(FileName, [back](const QPixmap& p, const QString& file) {
                   back->setPicture(p);
                   back->setDataFIELD(file);
               });
    }
    if (const SlotRow* row = widgetRowOf(name)) {
        const QString member = memberOf(*row, key.toUpper());
        if (member.isEmpty())
            return false;
        QString copy;
        if (!FileName.isEmpty()) {
            copy = CopyImageToTemp(FileName);
            if (copy.isEmpty())
                return false; // the element keeps the picture it had
        }
        return WriteProp(Cin, member, copy);
    }
    return setOwnPicture(FileName, [Cin](const QPixmap& p, const QString& file) {
        WriteProp(Cin, QStringLiteral("Picture"), p);
        WriteProp(Cin, QStringLiteral("DataFIELD"), file);
    });
}

void ClampToWorkArea(QObject* element)
{
    const AppState& st = gl();
    QVariant v;
    const int maxW = Twips::fromPixels(st.glWorkAreaW);
    if (ReadProp(element, QStringLiteral("Width"), v) && v.toInt() > maxW)
        WriteProp(element, QStringLiteral("Width"), maxW);
    const int maxH = Twips::fromPixels(st.glWorkAreaH);
    if (ReadProp(element, QStringLiteral("Height"), v) && v.toInt() > maxH)
        WriteProp(element, QStringLiteral("Height"), maxH);
}

bool PictureButtonClick(QObject* shown, const QString& key,
                        const QList<QPointer<SheetControl>>& selection)
{
    AppState& st = gl();
    // The element may go while the chooser is open.
    const QPointer<QObject> guard(shown);
    frmSelIMG chooser(st.glMainWindow);
    chooser.FileSel.clear();
    chooser.Dir1->setPath(st.glLastPictureFolder.isEmpty() ? QDir::currentPath()
                                                           : st.glLastPictureFolder);
    const QString current = GetPictureFile(shown, key);
    if (!current.isEmpty())
        chooser.imgAttuale->setPicture(QPixmap(current));
    chooser.exec();

    const bool chosen = chooser.lcOK;
    if (chosen) {
        bool changed = false;
        auto store = [&](QObject* element) {
            const QString before = storedState(element, key);
            SetPropBitmap(element, chooser.FileSel, key);
            ClampToWorkArea(element);
            changed = changed || storedState(element, key) != before;
        };
        if (guard)
            store(guard.data());
        // A copy of the list: storing may make an element leave it.
        const QList<QPointer<SheetControl>> members = selection;
        for (const QPointer<SheetControl>& e : members)
            if (e)
                store(e.data());
        if (changed)
            st.glModified = true;
    }
    st.glLastPictureFolder = chooser.Dir1->Path();
    return chosen;
}
