#include "page/ProjectSheets.h"

#include "app/AppState.h"
#include "app/Helpers.h"
#include "app/Texts.h"
#include "kinds/ElementKinds.h"
#include "page/Grid.h"
#include "page/WorkArea.h"
#include "page/frmWork.h"
#include "platform/ShownText.h"
#include "project/PictureStore.h"
#include "skin/ApplySkin.h"
#include "skin/PictureFiles.h"
#include "widgets/lighting/LightingDevice.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <limits>

namespace {

using ProjectProperties::MemberGetter;
using ProjectProperties::MemberSetter;

const QString kBackground = QStringLiteral("imgBack");

MemberGetter getterOf(const SheetControl* c)
{
    return [c](const QString& n, QVariant& v) { return c->getMember(n, v); };
}

MemberSetter setterOf(SheetControl* c)
{
    return [c](const QString& n, const QVariant& v) { return c->setMember(n, v); };
}

QByteArray pngOf(const QPixmap& p)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    p.save(&buf, "PNG");
    return bytes;
}

// A drawn picture's or the background's bytes: the file it names, else the
// bytes its registry record keeps, else the picture it shows.
int pictureOf(const QString& file, const frmWork& f, const Controllo* rec, const QPixmap& shown,
              ProjectProperties::PictureCollector& pictures)
{
    int n = pictures.fromFile(file);
    QByteArray kept;
    if (n < 0 && rec && PictureStore::ExportBinData(f.glDummyFile, *rec, kept))
        n = pictures.fromBytes(kept);
    if (n < 0 && !shown.isNull())
        n = pictures.fromBytes(pngOf(shown));
    return n;
}

// The picture members of a captured element that hold no picture although
// the element names a file: a file that could not be read is noted as left
// out.
void noteLeftOut(const SheetControl& c, const ProjectElement& e, const QString& sheet,
                 ProjectProperties::PictureCollector& pictures)
{
    const QStringList& members = ProjectProperties::storedOf(c.kind()).pictures;
    for (const ProjectProperty& p : e.properties) {
        QVariant file;
        if (!p.isPicture() && members.contains(p.name) && c.getMember(p.name, file))
            pictures.leftOut(file.toString(), sheet, e.name, e.index);
    }
}

// Shows a picture file on a drawn picture or the background and keeps its
// bytes in the element's registry record.
void placePicture(frmWork& f, Controllo* rec, const QString& file,
                  const std::function<void(const QPixmap&)>& show)
{
    if (file.isEmpty())
        return;
    show(PictureFiles::load(file));
    if (rec)
        PictureStore::ImportBinData(file, f.glDummyFile, *rec, f.glCTRLS);
}

// Why a sheet shows no background although its project gives it one: a
// picture too large to be decoded here, or bytes that are no picture. The
// bytes stay in the project all the same.
QString backgroundNotShown(const QString& sheetName, const QString& file)
{
    QImageReader reader(file);
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    const int bits =
        format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 bytes = qint64(size.width()) * size.height() * std::max(bits, 8) / 8;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const QString name = ShownText::name(sheetName);
    if (size.isValid() && ((limit > 0 && bytes > limit) || bytes > std::numeric_limits<int>::max()))
        return GetResString(3300).arg(name).arg(size.width()).arg(size.height());
    return GetResString(3301).arg(name);
}

// The tooltips of a kind that show its notes and that the project does not
// keep itself (those it keeps come back from the file).
const QStringList& derivedTooltips(const ElementKind& k)
{
    static QHash<const ElementKind*, QStringList> derived;
    auto it = derived.constFind(&k);
    if (it == derived.constEnd()) {
        const ProjectProperties::KindProperties& kept = ProjectProperties::storedOf(k);
        QStringList members = k.notesTooltipMembers();
        members.removeIf(
            [&kept](const QString& m) { return kept.members.contains(m, Qt::CaseInsensitive); });
        it = derived.insert(&k, members);
    }
    return *it;
}

// An opened widget shows its notes as its tooltip, as after an edit of them.
void showNotesAsTooltips(SheetControl& c)
{
    const QStringList& members = derivedTooltips(c.kind());
    QVariant notes;
    if (members.isEmpty() || !c.getMember(QStringLiteral("TagString"), notes))
        return;
    for (const QString& m : members)
        c.setMember(m, notes.toString());
}

class PageProjectSheets : public IProjectSheets
{
public:
    QVector<int> sheetSlots() const override
    {
        QVector<int> taken;
        for (int slot = 1; slot < gl().glSheets.size(); ++slot)
            if (SheetAt(slot))
                taken << slot;
        return taken;
    }

    QString sheetName(int slot) const override
    {
        const frmWork* f = SheetAt(slot);
        return f ? f->Caption() : QString();
    }

    void clearSheets() override
    {
        AppState& st = gl();
        st.glCurrentCtrl = nullptr;
        st.glMovingLine = nullptr;
        st.glCurrentSheet = 0;
        for (int slot : sheetSlots()) {
            frmWork* f = SheetAt(slot);
            SetSheet(slot, nullptr);
            projectHost().deleteSheet(f);
        }
    }

    bool createSheet(int slot, const QString& name) override
    {
        AppState& st = gl();
        if (slot < 1 || slot > st.glMaxSheets || SheetAt(slot))
            return false;
        auto* f = new frmWork; // not shown until its tree node is clicked
        f->setCaption(name);
        SetSheet(slot, f);
        f->setWorkAreaSize(Grid::TwipsPerPixelX * st.glWorkAreaW,
                           Grid::TwipsPerPixelY * st.glWorkAreaH);
        PreloadImage(f);
        projectHost().adoptSheetWindow(f);
        return true;
    }

    bool captureSheet(int slot, ProjectSheet& out,
                      ProjectProperties::PictureCollector& pictures) override
    {
        const frmWork* f = SheetAt(slot);
        if (!f)
            return false;
        out.id = slot;
        out.nome = f->Caption();
        out.background.backColor = f->pctWork->BackColor();
        out.background.picture = pictureOf(f->imgBack->DataFIELD(), *f,
                                           f->glCTRLS.Item(Controlli::keyOf(kBackground, 0)),
                                           f->imgBack->Picture(), pictures);
        if (out.background.picture < 0)
            pictures.leftOut(f->imgBack->DataFIELD(), out.nome);
        // The registry's last record is the element at the back: it goes first.
        for (int pos = f->glCTRLS.Count(); pos >= 1; --pos) {
            const Controllo* rec = f->glCTRLS.Item(pos);
            if (!rec || rec->Nome.compare(kBackground, Qt::CaseInsensitive) == 0)
                continue;
            const SheetControl* c = f->Item(rec->Nome, rec->Indice);
            if (!c)
                continue;
            ProjectElement e =
                ProjectProperties::capture(QString::fromLatin1(c->kind().className), c->Name(),
                                           c->Index(), c->layer(), getterOf(c), pictures);
            if (c->family() == ElementFamily::Image) {
                QVariant file, shown;
                c->getMember(QStringLiteral("DataFIELD"), file);
                c->getMember(QStringLiteral("Picture"), shown);
                const int n = pictureOf(file.toString(), *f, rec, shown.value<QPixmap>(), pictures);
                if (n >= 0)
                    e.setPicture(QStringLiteral("DataFIELD"), n);
            }
            if (!pictures.unreadable().isEmpty())
                noteLeftOut(*c, e, out.nome, pictures);
            out.elements.append(std::move(e));
        }
        return true;
    }

    QStringList restoreSheet(const ProjectSheet& sheet, const QVector<QString>& paths) override
    {
        QStringList problems;
        frmWork* f = SheetAt(sheet.id);
        if (!f)
            return problems;
        auto pathOf = [&paths](int n) { return n >= 0 && n < paths.size() ? paths[n] : QString(); };

        if (sheet.background.backColor)
            f->pctWork->setBackColor(*sheet.background.backColor);
        const QString back = pathOf(sheet.background.picture);
        if (!back.isEmpty()) {
            f->imgBack->setDataFIELD(back);
            placePicture(*f, f->glCTRLS.Item(Controlli::keyOf(kBackground, 0)), back,
                         [f](const QPixmap& p) { f->imgBack->setPicture(p); });
            if (f->imgBack->Picture().isNull())
                problems << backgroundNotShown(sheet.nome, back);
        }

        for (const ProjectElement& e : sheet.elements) {
            SheetControl* c = f->Load(e.name, e.index);
            if (!c) {
                problems << QStringLiteral("Sheet \"%1\": element %2 %3 cannot be made.")
                                .arg(sheet.nome, e.name)
                                .arg(e.index);
                continue;
            }
            RegisterCtrl(c, true, f);
            // A drawn element takes its skin node as a drawn one does; what
            // the project stored then overrides it.
            if (const ElementKind& k = c->kind(); !k.isWidget() && *k.skinNode)
                ApplySkin(QLatin1String(k.skinNode), f, nullptr,
                          c->isLine() ? static_cast<QObject*>(c) : c->widget());
            if (c->isLine())
                f->lcLayerLines.setLayer(e.index, e.layer);
            else
                c->setMember(QStringLiteral("WhatsThisHelpID"), e.layer);
            {
                // Each member lays a light or shutter out again; its picture
                // is painted once, as the last layout leaves it.
                auto* device = qobject_cast<LightingDevice*>(c->widget());
                if (device)
                    device->holdLayoutPicture();
                ProjectProperties::restore(e, paths, setterOf(c));
                if (device)
                    device->releaseLayoutPicture();
            }
            showNotesAsTooltips(*c);
            if (c->family() == ElementFamily::Image) {
                QVariant file;
                c->getMember(QStringLiteral("DataFIELD"), file);
                placePicture(*f, f->glCTRLS.Item(Controlli::keyOf(c->Name(), c->Index())),
                             file.toString(),
                             [c](const QPixmap& p) { c->setMember(QStringLiteral("Picture"), p); });
            }
            f->BringToFront(c);
        }
        return problems;
    }

    void picturesWritten(const QVector<QString>& paths) override { PictureFiles::readAhead(paths); }

    int maxIndex(const QString& kind, const QString& name) const override
    {
        const ElementKind* k = kindByArray(name);
        if (!k || kind.compare(QLatin1String(k->className), Qt::CaseInsensitive) != 0)
            return 0;
        if (k->family != ElementFamily::Line && !elementCreator(name))
            return 0; // a kind this program cannot make yet
        return k->maximum();
    }

    void RefreshLayers() override { ::RefreshLayers(); }

    void ConvertOldGroups() override
    {
        for (int slot : sheetSlots())
            for (SheetControl* c : SheetAt(slot)->Controls()) {
                if (c->Index() < 1 || !c->kind().oldGroups)
                    continue;
                if (auto* device = qobject_cast<LightingDevice*>(c->widget())) {
                    // The members by their accessors: the same as by name,
                    // without looking each name up for every element.
                    int a = device->Configuratore_G1(), b = device->Configuratore_G2(),
                        d = device->Configuratore_G3();
                    QString groups = device->Gruppi();
                    if (!MergeOldGroups(a, b, d, groups))
                        continue;
                    device->setGruppi(groups);
                    device->setConfiguratore_G1(a);
                    device->setConfiguratore_G2(b);
                    device->setConfiguratore_G3(d);
                    continue;
                }
                QVariant g1, g2, g3, gruppi;
                if (!c->getMember(QStringLiteral("Configuratore_G1"), g1) ||
                    !c->getMember(QStringLiteral("Configuratore_G2"), g2) ||
                    !c->getMember(QStringLiteral("Configuratore_G3"), g3) ||
                    !c->getMember(QStringLiteral("Gruppi"), gruppi))
                    continue;
                int a = g1.toInt(), b = g2.toInt(), d = g3.toInt();
                QString groups = gruppi.toString();
                if (!MergeOldGroups(a, b, d, groups))
                    continue;
                c->setMember(QStringLiteral("Gruppi"), groups);
                c->setMember(QStringLiteral("Configuratore_G1"), a);
                c->setMember(QStringLiteral("Configuratore_G2"), b);
                c->setMember(QStringLiteral("Configuratore_G3"), d);
            }
    }
};

} // namespace

IProjectSheets& pageProjectSheets()
{
    static PageProjectSheets sheets;
    return sheets;
}

void PreloadImage(frmWork* F)
{
    if (!F)
        return;
    for (const ElementKind* k : allKinds())
        for (const QString& member : kindWords(k->preloadedPictures))
            F->array(*k).tmpl.setMember(member, QString());
}
