#pragma once

#include "shell/ShellServices.h"

#include <QPointer>

class MDIForm1;
class frmPlantReader;

// The plant-data import plugged into the main window: the plant reader
// window (objVerbatrixReaderGUI: none once the user closes it), the
// template import and the drops on the sheets, each reporting what it could
// not import.
class ImportPart : public ShellPlantImport
{
public:
    explicit ImportPart(MDIForm1& main) : m_main(main) {}
    ~ImportPart() override;

    bool ImportPlantFile(QString& path, QString& failure) override;
    bool readerOpen() const override { return !m_reader.isNull(); }
    void showReader() override;
    void closeReader() override;
    void ImportFromSetvaneTemplate() override;
    bool DropDraggedElements(const QString& path, double X, double Y, QString& error) override;

    frmPlantReader* reader() const;

private:
    MDIForm1& m_main;
    QPointer<frmPlantReader> m_reader;
};
