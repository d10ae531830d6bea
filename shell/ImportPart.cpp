/*
 * Forwards the shell's import calls to PlantImport and holds the one reader window, which a new
 * plant import closes first.
 */
#include "shell/ImportPart.h"

#include "import/PlaceObjects.h"
#include "import/frmObjfromSetvane.h"
#include "import/frmPlantReader.h"
#include "shell/MDIForm1.h"
#include "shell/UtilityCommands.h"

ImportPart::~ImportPart()
{
    // Null if the window is already gone, which delete accepts.
    delete m_reader.data();
}

frmPlantReader* ImportPart::reader() const
{
    return m_reader;
}

bool ImportPart::ImportPlantFile(QString& path, QString& failure)
{
    closeReader();
    m_reader = PlantImport::ImportPlantFile(path, failure, &m_main);
    return !m_reader.isNull();
}

void ImportPart::showReader()
{
    if (m_reader)
        m_reader->ShowReader();
}

void ImportPart::closeReader()
{
    if (m_reader)
        m_reader->close(); // deletes it
    // Cleared by hand so that readerOpen() is false at once, even while the deletion is still
    // pending.
    m_reader = nullptr;
}

void ImportPart::ImportFromSetvaneTemplate()
{
    PlantImport::ImportFromSetvaneTemplate(&m_main, UtilityCommands::OpenFile);
}

bool ImportPart::DropDraggedElements(const QString& path, double X, double Y, QString& error)
{
    const bool ok = PlantImport::DropDraggedElements(path, X, Y, error);
    PlantImport::ShowImportOutcome(ok, error);
    return ok;
}
