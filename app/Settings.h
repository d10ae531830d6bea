#pragma once

#include <QString>
#include <functional>

class IniFile;
struct AppState;

// The program INI file and the settings read from it at start.
namespace Settings {

IniFile programIni();

// Reads section Generale into the state, writing back the defaults the
// program relies on. unzipSkin (may be empty) unpacks the named skin into the
// current-skin folder; the skin layer provides it.
void LoadINIGenerale(AppState& st, const std::function<void(const QString& skin)>& unzipSkin = {});

// Options written back by the options window.
void SaveGenerale(const AppState& st);

// Recent projects: FileCfg File1..File4.
void loadRecentFiles(AppState& st);
// Moves path to File1, keeps four distinct entries, writes them.
void addRecentFile(AppState& st, const QString& path);
void removeRecentFile(AppState& st, const QString& path);

} // namespace Settings
