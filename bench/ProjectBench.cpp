// Project files: open and save of a full-size project (30 sheets, 100
// widgets and 40 drawn elements per sheet, 200 pictures), against the floor
// of the same work: unzipping every entry of the archive and parsing its
// XML, nothing more. The counter "ratio" is each one's mean time over the
// floor's best round; "best_ratio" is its best round over the floor's best
// round, which a busy machine disturbs less. The label says the bound.
//   BM_Open, BM_Save: the document and the archive alone (pictures written
//     to the temporary folder on open).
//   BM_OpenProject, BM_SaveProject: the whole command work over real sheets
//     and widgets (the drawn elements are lines, the one drawn kind made so
//     far). The open also gives the memory it takes, as the kernel counts
//     the program's resident set: "peak_mb" the highest it reaches during an
//     open, "open_mb" that above what was resident before the open (the
//     highest of the opens, each after the previous project was closed).
#include "app/AppState.h"
#include "app/ValueLists.h"
#include "page/ProjectSheets.h"
#include "page/frmWork.h"
#include "platform/MsgBoxEx.h"
#include "project/ProjectFiles.h"
#include "project/ProjectArchive.h"
#include "project/ProjectProperties.h"
#include "project/ProjectWriter.h"
#include "platform/ZipArchive.h"
#include "tests/common/MemoryUse.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace {

// Times project open and save against a floor measured on the same archive. Two fixtures, each
// built on first use and kept until exit, write a generated project into a temporary folder of
// their own: one serves the benchmarks of the document and archive alone, the other those that go
// through the sheets. Both point the global temporary folder at themselves, and the first also
// resets the program state before doing so. A benchmark takes its own times with a QElapsedTimer
// beside the framework's clock, and divides them by the floor of its fixture once its loop is
// over.
constexpr int kSheets = 30;
constexpr int kWidgets = 100;
constexpr int kDrawn = 40;
constexpr int kPictures = 200;

// The seed fixes both the gradient and the generator, so a seed gives the same picture in every
// run and the archives stay comparable.
QByteArray noisePicture(int seed)
{
    QImage img(48, 48, QImage::Format_RGB32);
    QRandomGenerator rng{quint32(seed)};
    // A grey gradient with noise in the low five bits of each colour channel, which keeps PNG from
    // shrinking the picture to almost nothing. With seed 0, the pixel x = 1, y = 2 has the grey 5
    // + 6 = 11, that is 0x0B0B0B, before the noise is mixed in.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, ((x * 5 + y * 3 + seed * 17) % 256 * 0x10101) ^ (rng.generate() & 0x1f1f1f));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// Fills elements from the property tables rather than by hand, so the document carries every
// member and picture a kind lists. The tables are dereferenced unchecked: a kind used here must be
// one that kindProperties() knows.
ProjectDocument fullSizeDocument()
{
    ProjectDocument d;
    d.settings.nomeprj = QStringLiteral("Full size");
    d.settings.homeSheet = QStringLiteral("Sheet1");
    for (int p = 0; p < kPictures; ++p)
        d.pictures.add(noisePicture(p));
    const char* kinds[][2] = {{"AttLuciZBL30", "AttLuciW"},
                              {"MovimentatoreZBL30", "MovimentaW"},
                              {"ComandoZBL30", "ComandoW"}};
    // Runs on across widgets and sheets instead of starting again on each, and the remainder wraps
    // it: after picture 199 comes picture 0. The references so spread over the whole picture list
    // and stay inside it.
    int picture = 0;
    for (int s = 1; s <= kSheets; ++s) {
        ProjectSheet sheet;
        sheet.id = s;
        sheet.nome = QStringLiteral("Sheet%1").arg(s);
        sheet.background.backColor = 0xFFFFFF;
        sheet.background.picture = picture++ % kPictures;
        for (int i = 0; i < kDrawn; ++i) {
            ProjectElement e;
            e.kind = QStringLiteral("Label");
            e.name = QStringLiteral("LabelW");
            e.index = i + 1;
            // Font is left out because it is not a plain value: it goes into the element's font
            // list below.
            for (const QString& m : ProjectProperties::kindProperties(e.kind)->members)
                if (m != QLatin1String("Font"))
                    e.setProperty(m, QString::number(i * 15));
            // A caption with CR LF line breaks, so that text other than digits also goes through
            // the writer and the reader.
            e.setProperty(QStringLiteral("Caption"), QStringLiteral("L\r\na\r\nb\r\n"));
            e.fonts.append(ProjectFont());
            e.linkItem = QStringLiteral("0");
            sheet.elements.append(e);
        }
        for (int i = 0; i < kWidgets; ++i) {
            ProjectElement e;
            e.kind = QString::fromLatin1(kinds[i % 3][0]);
            e.name = QString::fromLatin1(kinds[i % 3][1]);
            // The three kinds take turns, so i = 0, 1 and 2 are each number 1 of their kind and i
            // = 99 is number 34 of the first. Name and index together stay unique on a sheet.
            e.index = i / 3 + 1;
            e.layer = i % 7;
            const ProjectProperties::KindProperties* k = ProjectProperties::kindProperties(e.kind);
            for (const QString& m : k->members)
                e.setProperty(m, QString::number(i + 1));
            // Set after the loop that gives the members plain numbers, so that the address is the
            // last value written.
            e.setProperty(QStringLiteral("ServerIp"), QStringLiteral("192.168.1.35"));
            for (const QString& m : k->pictures)
                e.setPicture(m, picture++ % kPictures);
            sheet.elements.append(e);
        }
        d.sheets.append(sheet);
    }
    return d;
}

// The same size made of the kinds the sheets can make: the three lighting
// widgets and lines.
ProjectDocument fullSizeWidgetDocument()
{
    ProjectDocument d;
    d.settings.nomeprj = QStringLiteral("Full size");
    d.settings.homeSheet = QStringLiteral("Sheet1");
    // Seeds from 1000 up give other pictures than the first document has, whose seeds end at 199.
    for (int p = 0; p < kPictures; ++p)
        d.pictures.add(noisePicture(p + 1000));
    const char* kinds[][2] = {{"AttLuciZBL30", "AttLuciW"},
                              {"MovimentatoreZBL30", "MovimentaW"},
                              {"ComandoZBL30", "ComandoW"}};
    int picture = 0;
    for (int s = 1; s <= kSheets; ++s) {
        ProjectSheet sheet;
        sheet.id = s;
        sheet.nome = QStringLiteral("Sheet%1").arg(s);
        sheet.background.backColor = 0xFFFFFF;
        sheet.background.picture = picture++ % kPictures;
        for (int i = 0; i < kDrawn; ++i) {
            ProjectElement e;
            e.kind = QStringLiteral("Line");
            e.name = QStringLiteral("LineW");
            e.index = i + 1;
            e.layer = i % 7;
            // The first pair is spelled out so that the list's type can be deduced; the others
            // convert to it. Line i = 39 runs from X1 = 585 to X2 = 1185.
            for (auto [n, v] : {std::pair{"X1", 15 * i}, {"Y1", 30}, {"X2", 15 * i + 600}, {"Y2", 900},
                                {"BorderColor", 255}, {"BorderWidth", 2}})
                e.setProperty(QString::fromLatin1(n), QString::number(v));
            sheet.elements.append(e);
        }
        for (int i = 0; i < kWidgets; ++i) {
            ProjectElement e;
            e.kind = QString::fromLatin1(kinds[i % 3][0]);
            e.name = QString::fromLatin1(kinds[i % 3][1]);
            e.index = i / 3 + 1;
            e.layer = i % 7;
            // A grid of 20 columns and 5 rows: widget 45 is in column 5 of row 2, at Left 3000 and
            // Top 1800.
            e.setProperty(QStringLiteral("Left"), QString::number(600 * (i % 20)));
            e.setProperty(QStringLiteral("Top"), QString::number(900 * (i / 20)));
            e.setProperty(QStringLiteral("ServerIp"), QStringLiteral("192.168.1.35"));
            e.setProperty(QStringLiteral("Configuratore_A"), QString::number(i % 10));
            e.setProperty(QStringLiteral("Configuratore_PL"), QString::number(i % 15 + 1));
            for (const QString& m : ProjectProperties::kindProperties(e.kind)->pictures)
                e.setPicture(m, picture++ % kPictures);
            sheet.elements.append(e);
        }
        d.sheets.append(sheet);
    }
    return d;
}

// The limits must admit the generated document: it has exactly kSheets sheets, and its highest
// index is 40, that of the last drawn element. Raising kDrawn above 100 needs a higher maxIndex
// here.
ProjectReader::Limits benchLimits()
{
    ProjectReader::Limits l;
    l.maxSheets = kSheets;
    l.maxIndex = [](const QString&, const QString&) { return 100; };
    return l;
}

struct Fixture
{
    QTemporaryDir dir;
    QString file;
    ProjectDocument doc;
    QStringList entries;

    Fixture()
    {
        // The reset comes first, so that the temporary folder set next is not lost to it.
        AppState::reset();
        gl().glTempFolder = dir.path() + QStringLiteral("/temp");
        file = dir.path() + QStringLiteral("/Full.cvp");
        doc = fullSizeDocument();
        ProjectArchive::save(file, doc);
        QList<ZipArchive::Entry> list;
        // The names are read back from the saved archive, so the floor unzips whatever the save
        // put in, without a list to keep in step.
        ZipArchive::list(file, list);
        for (const ZipArchive::Entry& e : list)
            entries << e.name;
    }
    // Removes the folder itself and not just its contents. The archive lies one level above it and
    // survives.
    void clearTemp() const { QDir(gl().glTempFolder).removeRecursively(); }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// The floor: every entry unzipped and the XML parsed into a DOM.
double floorSeconds()
{
    // Measured once, at the first call; later calls return the same number, so the ratios of one
    // run share one floor. The best of five rounds is kept, as a disturbance can only make a round
    // slower.
    static double seconds = [] {
        const Fixture& f = fixture();
        QElapsedTimer t;
        double best = 1e9;
        for (int round = 0; round < 5; ++round) {
            t.start();
            QHash<QString, QByteArray> found;
            ZipArchive::readEntries(f.file, f.entries, found, ProjectArchive::projectArchivePassword());
            const QByteArray& xml = found[ProjectArchive::kDocumentEntry];
            pugi::xml_document d;
            d.load_buffer(xml.constData(), size_t(xml.size()));
            // Read before the entries and the DOM go out of scope, so freeing them is not part of
            // the floor.
            best = std::min(best, t.nsecsElapsed() / 1e9);
        }
        return best;
    }();
    return seconds;
}

void BM_UnzipAndParse(benchmark::State& state)
{
    const Fixture& f = fixture();
    for (auto _ : state) {
        QHash<QString, QByteArray> found;
        ZipArchive::readEntries(f.file, f.entries, found, ProjectArchive::projectArchivePassword());
        const QByteArray& xml = found[ProjectArchive::kDocumentEntry];
        pugi::xml_document d;
        benchmark::DoNotOptimize(d.load_buffer(xml.constData(), size_t(xml.size())));
    }
    state.counters["entries"] = double(f.entries.size());
    state.counters["archive_kB"] = double(QFileInfo(f.file).size()) / 1024;
}
BENCHMARK(BM_UnzipAndParse)->Unit(benchmark::kMillisecond);

// The ratios of a run of rounds against a floor, and the bound they are held to.
struct Ratios
{
    double total = 0;
    double best = 1e9;

    // Call it once per iteration: report() divides the total by the framework's iteration count.
    void add(double seconds)
    {
        total += seconds;
        best = std::min(best, seconds);
    }
    // For use after the loop. With a floor of 0.1 s and rounds of 0.2, 0.2 and 0.5 s, ratio is 0.9
    // / 3 / 0.1 = 3 and best_ratio is 2. The bound is only text in the label; nothing here
    // compares a ratio with it.
    void report(benchmark::State& state, double floor, const char* label) const
    {
        state.counters["ratio"] = total / double(state.iterations()) / floor;
        state.counters["best_ratio"] = best / floor;
        state.SetLabel(label);
    }
};

void BM_Open(benchmark::State& state)
{
    const Fixture& f = fixture();
    const ProjectReader::Limits limits = benchLimits();
    Ratios ratios;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        ProjectDocument doc;
        const ProjectArchive::LoadResult r = ProjectArchive::load(f.file, limits, doc);
        const QVector<QString> paths = ProjectProperties::extractPictures(doc.pictures);
        benchmark::DoNotOptimize(paths.size());
        ratios.add(t.nsecsElapsed() / 1e9);
        // The round's own time is already taken; the pause keeps the check and the clean-up out of
        // the framework's time as well.
        state.PauseTiming();
        // SkipWithError does not leave the loop body: the clean-up below still runs, and the loop
        // ends at its next step.
        if (!r.ok || doc.sheets.size() != kSheets)
            state.SkipWithError("the project did not load");
        // Each round then has to write the picture files anew, as a first open does.
        f.clearTemp();
        state.ResumeTiming();
    }
    ratios.report(state, floorSeconds(), "document+archive / (unzip+parse), bound 1.5");
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state)
{
    const Fixture& f = fixture();
    // A file of its own, since the floor and BM_Open still read the fixture's archive.
    const QString target = f.dir.path() + QStringLiteral("/Saved.cvp");
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const ProjectArchive::SaveResult r = ProjectArchive::save(target, f.doc);
        total += t.nsecsElapsed() / 1e9;
        if (!r.ok)
            state.SkipWithError("the project was not saved");
    }
    // The floor is the reading work, so this sets a save against an unzip and parse. Only the mean
    // is reported.
    state.counters["ratio"] = total / double(state.iterations()) / floorSeconds();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

struct SheetsFixture
{
    QTemporaryDir dir;
    QString file;
    double floor = 0;

    SheetsFixture()
    {
        gl().glTempFolder = dir.path() + QStringLiteral("/temp");
        gl().glIniFile = dir.path() + QStringLiteral("/bench.ini");
        LoadresStringsGen();
        // Makes the page's sheets the ones a load fills; BM_OpenProject counts its elements there.
        setProjectSheets(&pageProjectSheets());
        // Answers every message box with OK, as nobody is there to close one and a waiting box
        // would stop the run.
        MsgBox::setHook([](const MsgBox::Request&) { return int(MsgBox::IdOk); });
        file = dir.path() + QStringLiteral("/Widgets.cvp");
        ProjectArchive::save(file, fullSizeWidgetDocument());
        QList<ZipArchive::Entry> list;
        ZipArchive::list(file, list);
        QStringList entries;
        for (const ZipArchive::Entry& e : list)
            entries << e.name;
        // Measured again here because floorSeconds() times the other fixture's archive, whose
        // elements and pictures differ.
        QElapsedTimer t;
        floor = 1e9;
        for (int round = 0; round < 5; ++round) {
            t.start();
            QHash<QString, QByteArray> found;
            ZipArchive::readEntries(file, entries, found, ProjectArchive::projectArchivePassword());
            const QByteArray& xml = found[ProjectArchive::kDocumentEntry];
            pugi::xml_document d;
            d.load_buffer(xml.constData(), size_t(xml.size()));
            floor = std::min(floor, t.nsecsElapsed() / 1e9);
        }
    }
};

SheetsFixture& sheetsFixture()
{
    static SheetsFixture f;
    return f;
}

void BM_OpenProject(benchmark::State& state)
{
    SheetsFixture& f = sheetsFixture();
    Ratios ratios;
    int widgets = 0;
    qint64 peak = 0, rise = 0;
    for (auto _ : state) {
        // Made before the open, as it marks the level that peakAbove() measures from.
        const MemoryUse memory;
        QElapsedTimer t;
        t.start();
        QString error;
        const bool ok = ProjectFiles::LoadProject(f.file, error);
        ratios.add(t.nsecsElapsed() / 1e9);
        state.PauseTiming();
        peak = std::max(peak, MemoryUse::peak());
        rise = std::max(rise, memory.peakAbove());
        widgets = 0;
        for (int slot : pageProjectSheets().sheetSlots())
            widgets += SheetAt(slot)->Controls().size();
        // A whole load gives 30 * (100 + 40) = 4200 elements. Counting them catches a load that
        // reports success but leaves elements out.
        if (!ok || widgets != kSheets * (kWidgets + kDrawn))
            state.SkipWithError("the project did not load whole");
        pageProjectSheets().clearSheets();
        // No event loop runs between rounds, so objects handed to deleteLater() would stay.
        // Delivering their deletion here keeps the closed project out of the next round's memory
        // figures.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(gl().glTempFolder).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["elements"] = widgets;
    state.counters["peak_mb"] = double(peak) / double(MemoryUse::MB);
    state.counters["open_mb"] = double(rise) / double(MemoryUse::MB);
    ratios.report(state, f.floor, "open / (unzip+parse), bound 8");
}
// A fixed count, so the framework does not pick one by time: the mean is over three opens.
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveProject(benchmark::State& state)
{
    SheetsFixture& f = sheetsFixture();
    QString error;
    // The save is given only a target and takes the project from the program's open state, so one
    // must be loaded first. This happens once, outside the timed loop.
    ProjectFiles::LoadProject(f.file, error);
    const QString target = f.dir.path() + QStringLiteral("/Saved.cvp");
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!ProjectFiles::SaveProjectFile(target, error))
            state.SkipWithError("the project was not saved");
        total += t.nsecsElapsed() / 1e9;
    }
    state.counters["ratio"] = total / double(state.iterations()) / f.floor;
    // Closes the project so that its sheets do not stay open for a benchmark that runs later.
    pageProjectSheets().clearSheets();
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->Iterations(3);

// The part of a save that builds the XML text, without the archive. The size is taken from one
// more conversion after the loop, which is not timed.
void BM_WriteXmlOnly(benchmark::State& state)
{
    const Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectWriter::toXml(f.doc).size());
    state.counters["xml_kB"] = double(ProjectWriter::toXml(f.doc).size()) / 1024;
}
BENCHMARK(BM_WriteXmlOnly)->Unit(benchmark::kMillisecond);

} // namespace
