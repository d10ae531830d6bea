#pragma once

#include <QByteArray>
#include <QVector>
#include <functional>

// The elements of a project document's sheets, found in its bytes without
// building the document: the reader builds only the elements it takes, one
// at a time, and a document of a million elements costs the memory of the
// few a sheet may hold.
//
// The markup is walked as the XML parser walks it (comments, CDATA
// sections, processing instructions, a document type declaration, quoted
// attribute values, a NUL byte ending the text), so that every element
// found here is the element the parser finds at that place.
namespace DocumentSkim {

struct Span
{
    qsizetype begin = 0;
    qsizetype end = 0; // one past the last byte
    qsizetype size() const { return end - begin; }
};

struct Skeleton
{
    bool ok = false;
    qsizetype errorOffset = 0; // where the walk found the markup broken
    // The document without the elements of its sheets ("project" root,
    // its first "sheets" child, that one's "sheet" children, their
    // "element" children; names without regard to letter case) and without
    // the white space the parser passes over (text of white space only
    // between two pieces of markup; all but one blank between the parts of
    // a tag).
    QByteArray text;
    // The content of each such sheet, in order (empty for "<sheet/>").
    QVector<Span> sheets;

    // The offset in the document of an offset in text.
    qsizetype documentOffset(qsizetype textOffset) const;

    struct Cut
    {
        qsizetype at;      // offset in text where bytes were left out
        qsizetype removed; // bytes left out up to there, all cuts together
    };
    QVector<Cut> cuts;
};

Skeleton skeleton(const QByteArray& document);

// The child elements named "element" of a sheet's content: their start tag
// and the whole element. False when the markup is broken (errorOffset says
// where) or when each returns false.
bool forEachElement(const QByteArray& document, Span content,
                    const std::function<bool(Span startTag, Span whole)>& each,
                    qsizetype& errorOffset);

} // namespace DocumentSkim
