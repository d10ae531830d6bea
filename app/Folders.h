#pragma once

#include <QString>

class APPConfig;
struct AppState;

// Creates the data folder and the documents folder (with LOGS) that every
// file of the program lives under, and fills the folder values of the state.
// Returns false with a message when a folder cannot be created.
bool createProgramFolders(const APPConfig& cfg, AppState& state, QString& error);

// Deletes the files left in the temporary folder by an earlier run.
void emptyTempFolder(const QString& folder);
