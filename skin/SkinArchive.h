#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Skin archives: zip files protected with the skin archive password, holding
// skin.xml, Preview.jpg and the pictures the descriptor names.

// The pictures of a skin folder that the property window shows for the
// states of lights and shutters that have no picture of their own.
namespace SkinPreview {
inline constexpr char ActuatorOn[] = "attuatore_acceso.gif";
inline constexpr char ActuatorOff[] = "attuatore_spento.gif";
inline constexpr char ActuatorUnknown[] = "attuatore_offline.gif";
inline constexpr char MoverDown[] = "movimentatore_giu.gif";
inline constexpr char MoverUp[] = "movimentatore_su.gif";
inline constexpr char MoverUnknown[] = "movimentatore_offline.gif";
inline constexpr char MoverStop[] = "movimentatore_stop.gif";
inline constexpr const char* all[] = {ActuatorOn, ActuatorOff,  ActuatorUnknown, MoverDown,
                                      MoverUp,    MoverUnknown, MoverStop};
} // namespace SkinPreview

// The skin archive password: the environment setting CUSTOVAR_SKIN_PASSWORD
// when set, else the built-in default that every delivered skin uses.
QByteArray skinArchivePassword();

// ReadSkinInfo: accepts a descriptor whose root is TARVENIX_SKIN and whose
// VERSION (the last one counts) has a major number below 3, or 3 with a minor
// number of 0 or more; skinName receives the trimmed NAME. False for a
// missing file, another root, no VERSION, or a later major version.
bool ReadSkinInfo(const QString& descriptorPath, QString& skinName);

// UnZipFile: deletes the files of destination that match fileSpec, then
// extracts the matching entries of the archive flat into destination
// (created when missing). False with error = text 451 when the archive does
// not exist, text 1535 when the destination is empty or the extraction
// reports any failure (a wrong password, a damaged entry, an entry whose
// name climbs out of the folder). Nothing outside destination is touched.
bool UnZipFile(const QString& destination, const QString& archive, const QByteArray& password,
               const QString& fileSpec, QString& error);

// Unpacks a skin archive into folder (created when missing; the files it
// held before are removed): its descriptor, its preview and the pictures the
// descriptor names (as written, or a state picture's name followed by its
// size letter and ".gif"), with the previews of the property window; nothing
// else of the archive. The descriptor and each picture are held to what
// such a file may take (FileBounds), all of them together to what a skin
// may take. False with the reason when the archive cannot be unpacked, has
// no descriptor or passes a bound; folder may then hold part of it.
bool UnpackSkin(const QString& archive, const QString& folder, QString& error);

// UnZipSkin: makes the working folder glSkinFolder hold the named skin of
// glDataFolder/skin ("<name>.zip", any letter case), or the default skin
// when that cannot be used. skinName is rewritten to the default skin's
// name when the default was unpacked (or named); defaultUsed tells whether
// the default skin was unpacked. True when a skin was unpacked and accepted.
bool UnZipSkin(QString& skinName, bool& defaultUsed);

// The start-up step for the default skin: when glDataFolder/system/DEFAULT.zip
// exists, unpacks it afresh into glDataFolder/system/SKIN and, when its
// descriptor is accepted, stores its NAME in glDefaultSkinName. True when the
// default skin is unpacked and accepted.
bool InstallDefaultSkin();

// The hook for the reader of the program settings: unpacks the named skin and
// keeps the possibly corrected name as the current skin (glSkinDefault). A
// chosen skin that is missing or cannot be read is said (SkinNotReadText)
// before the default takes its place.
void UnZipSkinForSettings(const QString& skinName);
// Text 1541 followed by the skin's name on a line of its own.
QString SkinNotReadText(const QString& skinName);

// The skins a user can choose: the default skin's name first, then every
// archive of glDataFolder/skin ("<name>.zip", any letter case) by name.
QStringList AvailableSkins();

// Deletes the working folder and the unpacked default skin (when the main
// window unloads, every run unpacks its skins afresh).
void DeleteSkinFolders();

// Gives the start-up's default-file installer this layer's unpacking
// (UnZipFile with the skin password) and descriptor check (ReadSkinInfo).
void installDefaultSkinHooks();
