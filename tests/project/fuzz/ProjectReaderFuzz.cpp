// libFuzzer target for the project document reader. Besides never crashing,
// a document the reader accepts must survive writing and reading again
// unchanged (pictures keep their numbers, not their entry names).
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {

ProjectReader::Limits fuzzLimits()
{
    ProjectReader::Limits l;
    l.maxSheets = 30;
    l.maxIndex = [](const QString& kind, const QString& name) {
        return kind.isEmpty() || name.isEmpty() || kind.startsWith(QLatin1Char('x')) ? 0 : 100;
    };
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static const ProjectReader::Limits limits = fuzzLimits();

    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    ProjectDocument doc;
    const ProjectReader::Result r = ProjectReader::fromXml(xml, limits, doc);
    if (!r.ok)
        return 0;
    // The pictures travel beside the document: give each its own bytes.
    for (int n = 0; n < doc.pictures.count(); ++n)
        doc.pictures.setBytes(n, doc.pictures.at(n)->entryName.toUtf8());
    ProjectDocument again;
    const ProjectReader::Result r2 = ProjectReader::fromXml(ProjectWriter::toXml(doc), limits, again);
    if (!r2.ok || again.sheets != doc.sheets || again.settings != doc.settings ||
        again.layers != doc.layers)
        std::abort();
    return 0;
}
