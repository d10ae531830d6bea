#pragma once

#include <QString>
#include <QStringList>

class APPConfig;
struct AppState;

// Creates the data folder and the documents folder (with LOGS) that every
// file of the program lives under, and fills the folder values of the state.
// Returns false with a message when a folder cannot be created.
bool createProgramFolders(const APPConfig& cfg, AppState& state, QString& error);

// Deletes the files left in the temporary folder by an earlier run.
void emptyTempFolder(const QString& folder);

// The folder a file dialog of the program starts in: the folder used last
// (glLastFolder) while it is still a folder, else the first of the others
// that is one, else the documents folder; never the folder the program was
// started from.
QString dialogStartFolder(const AppState& state, const QStringList& others = {});
