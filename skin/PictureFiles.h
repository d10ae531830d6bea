#pragma once

#include <QPixmap>
#include <QString>
#include <QVector>

// Picture files decoded once while they stay as they are. Every widget that
// shows a picture file asks here, so a project whose elements share a few
// pictures decodes each file once, and the widgets share one pixmap (one
// cache key), which lets the see-through regions made from it be shared too.
// A file is taken to be the same while its identity, size and change times
// stay the same; a rewritten, replaced or removed file is read anew.
namespace PictureFiles {

enum class Format
{
    ByName,    // as QPixmap::load: the file name's ending first, then the content
    ByContent, // the content alone (skin pictures, whose endings may lie)
};

// The picture of the file; a null pixmap when it cannot be read.
QPixmap load(const QString& path, Format format = Format::ByName);

// Reads the picture files ahead, several at once, so that the loads that
// follow find them decoded: for the pictures a project has just written out.
// Files of a content met before are not decoded again.
void readAhead(const QVector<QString>& paths, Format format = Format::ByName);

// Forgets every decoded picture.
void clear();

} // namespace PictureFiles
