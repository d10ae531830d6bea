#pragma once

#include <QByteArray>
#include <QVector>
#include <cstring>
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

// Of any one name, quoted value, run of text, comment, processing
// instruction or declaration, what is read apart from the document (the
// skeleton, an element's start tag) keeps the first kKept bytes: nothing
// the reader takes is nearly as long, and one long place of the document is
// never copied whole.
constexpr qsizetype kKept = 64 * 1024;

// White space, as the parser takes it.
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The attributes of a tag the walk has checked ('<' and its name, then each
// attribute's name, '=' and quoted value with blanks between the parts,
// then ">" or "/>"), in order: each(name, value), offsets into the tag, the
// value without its quotes. each returns false to stop.
template <class Each> void forEachAttribute(const char* tag, qsizetype size, Each&& each)
{
    qsizetype i = 1;
    while (i < size && !isBlank(tag[i]) && tag[i] != '/' && tag[i] != '>')
        ++i;
    for (;;) {
        while (i < size && isBlank(tag[i]))
            ++i;
        if (i >= size || tag[i] == '/' || tag[i] == '>')
            return;
        Span name{i, i};
        while (i < size && tag[i] != '=' && !isBlank(tag[i]))
            ++i;
        name.end = i;
        while (i < size && tag[i] != '"' && tag[i] != '\'')
            ++i;
        if (i >= size)
            return;
        const void* close = std::memchr(tag + i + 1, tag[i], size_t(size - i - 1));
        const Span value{i + 1, close ? static_cast<const char*>(close) - tag : size};
        i = value.end + 1;
        if (!each(name, value))
            return;
    }
}

struct Skeleton
{
    bool ok = false;
    qsizetype errorOffset = 0; // where the walk found the markup broken
    // The document without the elements of its sheets ("project" root,
    // its first "sheets" child, that one's "sheet" children, their
    // "element" children; names without regard to letter case), without
    // the white space the parser passes over (text of white space only
    // between two pieces of markup; all but one blank between the parts of
    // a tag) and without what the parser drops of a comment, a processing
    // instruction or a document type declaration longer than kKept (all
    // but its marks and a target's first kKept bytes); of a longer name,
    // quoted value, text or character data section it keeps the first
    // kKept bytes (and, of a text whose first kKept are blanks, its first
    // other character: the parser drops a text of blanks).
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
