#pragma once

#include <QString>
#include <functional>

// The default files installed into the data folder on the first run: the
// event database and the default skin archive system/DEFAULT.zip, which is
// then unpacked into system/SKIN at every start.
//
// Unpacking a skin and reading its descriptor belong to the skin layer,
// which plugs them in here.
struct DefaultSkinHooks
{
    // Unpacks every entry of the archive into folder (created when missing).
    // False with an error text when the archive cannot be unpacked.
    std::function<bool(const QString& archive, const QString& folder, QString& error)> unzip;
    // True when the descriptor is a skin this program accepts; gives its name.
    std::function<bool(const QString& descriptor, QString& name)> readSkinInfo;
};
void setDefaultSkinHooks(DefaultSkinHooks hooks);
const DefaultSkinHooks& defaultSkinHooks();

// The shipped default skin archive (a resource of the program). The program
// sets the full default skin; without it a minimal valid skin is shipped.
QString shippedDefaultSkin();
void setShippedDefaultSkin(const QString& path);

// Runs at every start before the main window loads: makes or upgrades the
// event database, copies the default skin archive when the data folder has
// none, unpacks it afresh into system/SKIN and sets glDefaultSkinName from
// its descriptor. A link in place of the archive is followed only while it
// stays inside the data folder. False with a detail when a default file
// cannot be installed; the caller ends the program with text 234.
bool InstallDefaults(QString& detail);
