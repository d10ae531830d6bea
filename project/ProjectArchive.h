#pragma once

#include "app/Limits.h"
#include "project/ProjectDocument.h"
#include "project/ProjectReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The project file: a zip archive holding the document "project.xml" and
// the pictures it references ("pictures/p0001.png" …), every entry
// enciphered with the project archive password. Archives without a password
// are read as well, and so is a plain XML document (recognised by its
// content), which has no pictures of its own.
namespace ProjectArchive {

inline const QString kDocumentEntry = QStringLiteral("project.xml");

// The project archive password: the environment setting
// CUSTOVAR_PROJECT_PASSWORD, else the program's default.
QByteArray projectArchivePassword();

enum class FileKind { Missing, Archive, PlainXml, Unknown };
// What a file holds, by its first bytes.
FileKind sniff(const QString& path);

struct LoadResult
{
    bool ok = false;
    QString detail;          // why the project cannot be loaded
    bool plainXml = false;   // read from a plain XML document
    ProjectReader::Result read;
    QStringList missingPictures; // referenced entries that are not in the archive
    QStringList damagedPictures; // referenced entries that are there but cannot be read
};

// What an open takes at most of an archive, and so what a save writes at
// most: each picture, the pictures together and the document. The program
// keeps to the one set of FileBounds; tests give smaller ones.
struct Bounds
{
    qint64 picture = FileBounds::Picture;
    qint64 pictures = FileBounds::ProjectPictures;
    qint64 document = FileBounds::ProjectDocument;
};

// Reads a project file. On failure out is left empty.
LoadResult load(const QString& path, const ProjectReader::Limits& limits, ProjectDocument& out,
                const Bounds& bounds = {});

struct SaveResult
{
    bool ok = false;
    QString detail;
};

// Writes the document and its pictures to a new archive beside path, then
// puts it in the place of path: a failed save leaves the previous file as
// it was. An archive its open would refuse (a picture, the pictures
// together or the document past the bounds) is not written at all: the
// save fails saying what is too large.
SaveResult save(const QString& path, const ProjectDocument& doc, const QString& writerVersion = {},
                const Bounds& bounds = {});

} // namespace ProjectArchive
