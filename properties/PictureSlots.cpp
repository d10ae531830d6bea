/*
 * Turns a picture row's key into the member of an element that holds the file, and uses that
 * mapping to find, store and compare pictures. An element named PCTWORK goes through the
 * background of its sheet, a widget kind with a registered row goes through that row's slot, and
 * other elements use Picture and DataFIELD. PictureButtonClick ties it together: it looks up the
 * current file, runs the chooser, stores the result on the shown element and the selection, and
 * clamps their sizes. The kind table is registered once, on the first lookup or earlier.
 */
#include "properties/PictureSlots.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/frmSelIMG.h"
#include "kinds/KindParts.h"
#include "page/SheetControl.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/Twips.h"
#include "properties/PropRows.h"
#include "skin/SkinArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <array>
#include <functional>

namespace {

// The background picture of the sheet whose work area is the element.
BackgroundPicture* backgroundOf(const QObject* element)
{
    // The picture belongs to the sheet, not to the work area, so it is reached through the parent.
    // An element that is no WorkArea, or one whose parent is no frmWork, gives null, which callers
    // must test.
    const auto* area = qobject_cast<const WorkArea*>(element);
    const auto* sheet = area ? qobject_cast<const frmWork*>(area->parentWidget()) : nullptr;
    return sheet ? sheet->imgBack : nullptr;
}

using Behind = PictureSlotRow::Behind;

// The picture members of the widget kinds, by their kinds and the row key. The lights' and
// shutters' state pictures without a file of their own show the skin's.
const std::array<PictureSlotRow, 6>& slotTable()
{
    // The registry keeps pointers into this table, so it has to be static and stay unchanged.
    // Entries left out of a row are value-initialised: a slot's key is then nullptr, and slotOf
    // skips it. A row that names no Behind value gets DataField.
    static const std::array<PictureSlotRow, 6> table = {{
        {{RunKind::AttLuciZBL30},
         {{{"PICTUREON", "PictureOn", SkinPreview::ActuatorOn},
           {"PICTUREOFF", "PictureOff", SkinPreview::ActuatorOff},
           {"PICTUREGUASTO", "PictureGuasto", SkinPreview::ActuatorUnknown},
           {"PICTUREUNKNOW", "PictureUnknow"}}},
         Behind::MemberOrSkin},
        {{RunKind::MovimentatoreZBL30},
         {{{"PICTUREGIU", "PictureGiu", SkinPreview::MoverDown},
           {"PICTURESU", "PictureSu", SkinPreview::MoverUp},
           {"PICTUREGUASTO", "PictureGuasto", SkinPreview::MoverUnknown},
           {"PICTURESTOP", "PictureStop", SkinPreview::MoverStop},
           {"PICTUREUNKNOW", "PictureUnknow"},
           {"PICTUREACTSTOP", "PictureACTStop"}}},
         Behind::MemberOrSkin},
        {{RunKind::ComandoZBL30},
         {{{"PICTUREUP", "PictureUp"}, {"PICTUREDOWN", "PictureDown"}}},
         Behind::Member},
        // The chooser shows no picture of the frame button's own.
        {{RunKind::SendOpen}, {{{"PICTUREUP", "PictureUp"}, {"PICTUREDOWN", "PictureDown"}}}},
        {{RunKind::WSData, RunKind::ElettroDLNK, RunKind::CentraleAILNK, RunKind::CameraLNK,
          RunKind::PPTSTAT},
         {{{"PICTUREON", "PictureOn"},
           {"PICTUREOFF", "PictureOff"},
           {"PICTUREUNKNOW", "PictureUnknow"}}}},
        {{RunKind::Sonda, RunKind::CentraleT, RunKind::Sorgente, RunKind::Ampli, RunKind::Luxmetro},
         {{{"PICTUREON", "PictureOn"},
           {"PICTUREOFF", "PictureOff"},
           {"PICTUREUNKNOW", "PictureUnknow"},
           {"PICTUREGUASTO", "PictureGuasto"}}}},
    }};
    return table;
}

const PictureSlotRow* widgetRowOf(const QObject* element)
{
    // Registering here lets a lookup work before any other code has called RegisterPictureSlots.
    RegisterPictureSlots();
    return KindPart<PictureSlotRow>::of(kindByArray(ElementName(element)));
}

// The path is returned without a test that the file exists; GetPictureFile makes that test. Name
// and key must arrive in upper case, because both are compared exactly.
QString pathBehind(const QObject* element, const QString& name, const QString& key)
{
    QVariant v;
    if (name == QLatin1String("PCTWORK")) {
        const BackgroundPicture* back = backgroundOf(element);
        return key == QLatin1String("PICTURE") && back ? back->DataFIELD() : QString();
    }
    const PictureSlotRow* row = widgetRowOf(element);
    const PictureRowSlot* slot = row ? row->slotOf(key) : nullptr;
    // An element whose kind has no row takes the DataField branch, as do the kinds whose row
    // leaves Behind at its default.
    switch (row ? row->behind : Behind::DataField) {
    case Behind::Member:
        return slot && ReadProp(element, QLatin1String(slot->member), v) ? v.toString() : QString();
    case Behind::MemberOrSkin: {
        // A slot without a skin file ends here, before its member is read. For a
        // MovimentatoreZBL30, PICTURESTOP goes on to its member or the skin, while PICTUREACTSTOP
        // gives the empty text.
        if (!slot || !slot->skinFile)
            return {};
        const QString own =
            ReadProp(element, QLatin1String(slot->member), v) ? v.toString() : QString();
        if (!own.isEmpty())
            return own;
        return gl().glSkinFolder + QLatin1Char('/') + QLatin1String(slot->skinFile);
    }
    case Behind::DataField:
        break;
    }
    return ReadProp(element, QStringLiteral("DataFIELD"), v) ? v.toString() : QString();
}

// Sets a picture and its file on the background or a drawn picture. A file
// that holds no picture changes nothing.
bool setOwnPicture(const QString& FileName,
                   const std::function<void(const QPixmap&, const QString&)>& store)
{
    // The empty name removes the picture: a null pixmap and an empty file name are stored
    // together, so the two never disagree.
    if (FileName.isEmpty()) {
        store(QPixmap(), QString());
        return true;
    }
    // The file is loaded before it is copied, and stored only after both steps succeed. A failure
    // at either step therefore leaves the old picture and its file name in place.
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
    // The parts are joined into one text so that two states can be compared with a single test. A
    // picture a.png with width 1500 and height 900 gives "a.png|1500|900"; a member that cannot be
    // read counts as empty.
    const QString name = ElementName(element).toUpper();
    QVariant v;
    QString picture;
    if (name == QLatin1String("PCTWORK")) {
        const BackgroundPicture* back = backgroundOf(element);
        picture = back ? back->DataFIELD() : QString();
    } else if (const PictureSlotRow* row = widgetRowOf(element)) {
        const PictureRowSlot* slot = row->slotOf(key.toUpper());
        picture =
            slot && ReadProp(element, QLatin1String(slot->member), v) ? v.toString() : QString();
    } else {
        picture = ReadProp(element, QStringLiteral("DataFIELD"), v) ? v.toString() : QString();
    }
    const QString width = ReadProp(element, QStringLiteral("Width"), v) ? v.toString() : QString();
    const QString height =
        ReadProp(element, QStringLiteral("Height"), v) ? v.toString() : QString();
    return picture + QLatin1Char('|') + width + QLatin1Char('|') + height;
}

} // namespace

const PictureRowSlot* PictureSlotRow::slotOf(const QString& key) const
{
    // The comparison is exact, so callers pass the key through toUpper first. An unknown key gives
    // nullptr.
    for (const PictureRowSlot& s : members)
        if (s.key && key == QLatin1String(s.key))
            return &s;
    return nullptr;
}

// Only the pointer is handed over, so the row should live as long as lookups can reach it, as the
// static table's rows do.
void RegisterPictureSlots(const ElementKind& kind, const PictureSlotRow* row)
{
    KindPart<PictureSlotRow>::set(kind, row);
}

void RegisterPictureSlots()
{
    // The initialiser of a static local runs once, so later calls cost only a check and do not set
    // the rows again. RunKind::None entries are the unused places of a row's kinds array.
    static const bool registered = [] {
        for (const PictureSlotRow& row : slotTable())
            for (RunKind kind : row.kinds)
                if (kind != RunKind::None)
                    KindPart<PictureSlotRow>::set(kindOf(kind), &row);
        return true;
    }();
    (void)registered;
}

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
    // The key may come in any case here, unlike in IsPictureRowKey itself, which wants upper case.
    if (kind != ItemKindPicture || !IsPictureRowKey(key.toUpper()))
        return PictureChoice::NotAChoice;
    bool ok = false;
    const int v = value.toInt(&ok);
    // Blank text must not pass for 0, since 0 removes a picture. So 0 or "0" gives None, 1 gives
    // Bitmap, and "", "abc" or 2 gives NotAChoice.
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
    // A path to a missing file or to a folder counts as no picture, so the caller can load the
    // result without testing the path.
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

bool SetPropBitmap(QObject* Cin, const QString& FileName, const QString& key)
{
    if (!Cin)
        return false;
    const QString name = ElementName(Cin).toUpper();
    if (name == QLatin1String("PCTWORK")) {
        BackgroundPicture* back = backgroundOf(Cin);
        // Without a background the expression stops at the null pointer and returns false, and no
        // file is copied.
        return back && setOwnPicture(FileName, [back](const QPixmap& p, const QString& file) {
                   back->setPicture(p);
                   back->setDataFIELD(file);
               });
    }
    // For a widget only the file's path is written, to the slot's member. An empty name leaves
    // copy empty, and writing that clears the member, after which the skin's picture can show for
    // a MemberOrSkin slot.
    if (const PictureSlotRow* row = widgetRowOf(Cin)) {
        const PictureRowSlot* slot = row->slotOf(key.toUpper());
        if (!slot)
            return false;
        QString copy;
        if (!FileName.isEmpty()) {
            copy = CopyImageToTemp(FileName);
            if (copy.isEmpty())
                return false; // the element keeps the picture it had
        }
        return WriteProp(Cin, QLatin1String(slot->member), copy);
    }
    // Other elements hold both the loaded picture and its file, and both are written in the same
    // store.
    return setOwnPicture(FileName, [Cin](const QPixmap& p, const QString& file) {
        WriteProp(Cin, QStringLiteral("Picture"), p);
        WriteProp(Cin, QStringLiteral("DataFIELD"), file);
    });
}

void ClampToWorkArea(QObject* element)
{
    const AppState& st = gl();
    QVariant v;
    // The work area is kept in pixels but Width and Height in twips, so the limit is converted
    // before the comparison. A side within its limit is not written, and shrinking one side does
    // not scale the other.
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
    // An empty FileSel is what makes SetPropBitmap remove a picture, so the chooser starts with
    // none.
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
            // The state is taken before the store and again after the clamp, so a refused store,
            // or a removal where there was no picture, does not mark the project modified. A
            // change of size alone does.
            const QString before = storedState(element, key);
            SetPropBitmap(element, chooser.FileSel, key);
            ClampToWorkArea(element);
            changed = changed || storedState(element, key) != before;
        };
        // The shown element need not be in the selection, so it is stored first on its own. If it
        // is selected too, it is stored a second time, and changed keeps a true value from the
        // first.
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
    // The folder is kept after a cancel as well, so browsing is not lost.
    st.glLastPictureFolder = chooser.Dir1->Path();
    return chosen;
}
