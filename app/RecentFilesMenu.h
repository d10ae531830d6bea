#pragma once

#include <QString>
#include <array>

// What the File menu shows of the recent projects (FileCfg File1..File4).
struct RecentFileEntry
{
    int number = 0;  // 1..4, the entry's tag
    QString path;    // the project file
    QString caption; // "&" + number + " " + the shortened path
    bool visible = false;
};

struct RecentFilesMenu
{
    std::array<RecentFileEntry, 4> entries;
    bool separatorVisible = false; // shown when at least one entry is
};

// Reads the recent projects from the program INI file (into glRecentFiles)
// and gives the menu entries: an entry with a file is shown with its caption,
// an empty one is hidden.
RecentFilesMenu LoadMenuFileCfg();

// A path shortened to at most maxChars characters by putting "..." in place
// of folders in the middle; the file name is kept whole when it fits.
QString compactPath(const QString& path, int maxChars = 60);
