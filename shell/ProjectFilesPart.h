#pragma once

#include "project/ProjectHost.h"
#include "shell/ShellServices.h"

class MDIForm1;

// The project files plugged into the main window: the File commands are
// those of project/ProjectFiles, which reach the windows through this part
// (the dispatcher, the file dialogs, the sheet windows in the MDI area, the
// sheet tree, the lock tool and the recent-project entries). Creating it
// installs it as the project files' host and the sheets as their sheets.
class ProjectFilesPart : public ShellProjectFiles, public IProjectHost
{
public:
    explicit ProjectFilesPart(MDIForm1& main);
    ~ProjectFilesPart() override;

    // ShellProjectFiles
    void NewProject() override;
    void ACT_TOOL_BtApri() override;
    void SaveProject() override;
    void SaveProjectAs() override;
    bool Runfilecfg(int Index) override;
    QString projectId() const override;
    bool automaticStart() const override;
    bool hasDesignPassword() const override;
    int askDesignPassword() override;

    // IProjectHost
    void runTool(const QString& band, const QString& tool) override;
    QString openFileDialog(const QString& title, const QString& filter) override;
    QString saveFileDialog(const QString& title, const QString& filter, const QString& suggested,
                           const QString& extension) override;
    void adoptSheetWindow(QWidget* sheet) override;
    void deleteSheet(QWidget* sheet) override;
    QVector<QPair<int, QString>> sheetTreeOrder() const override;
    void rebuildSheetTree(const QString& rootText, const QVector<QPair<int, QString>>& sheets,
                          const QString& homeKey) override;
    void setDesignLock(bool on) override;
    void showProjectSettings() override;
    void recentFilesChanged() override;
    QWidget* mainWindow() const override;

private:
    MDIForm1& m_main;
};
