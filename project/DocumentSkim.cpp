/*
 * Walks the bytes of an XML document tag by tag and builds from them a reduced text plus the byte
 * ranges of its sheets. skeleton() runs one Walker up to the first NUL, keeps a stack of open
 * elements to tell which role a tag has, and leaves out sheet elements and overlong or blank
 * stretches by recording cuts. forEachElement() later runs another Walker over one of those
 * ranges, so it needs the same, unchanged bytes. documentOffset() uses the cuts to turn a place in
 * the reduced text back into a place in the document.
 */
#include "project/DocumentSkim.h"

#include <cstring>
#include <vector>

namespace {

using DocumentSkim::isBlank;
using DocumentSkim::kKept;
using DocumentSkim::Span;

bool isNameStart(uchar c)
{
    // Bytes from 0x80 up count as name characters, so a UTF-8 name passes whole without being
    // decoded.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}
bool isNameChar(uchar c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The markup of a document, one tag or other piece at a time. The text ends
// at the first NUL byte, as the parser's does.
class Walker
{
public:
    // Empty is a tag closed by "/>", so no End follows it. Other covers comments, CDATA sections,
    // processing instructions and the document type declaration.
    enum class Kind
    {
        Start,
        Empty,
        End,
        Other,
        Eof,
        Error
    };
    // An Eof token leaves begin and end at 0, so its offsets must not be used.
    struct Token
    {
        Kind kind = Kind::Eof;
        qsizetype begin = 0; // the '<'
        qsizetype end = 0;   // one past the last byte
        Span name;
    };

    // Offsets count from data and not from begin, so a walk over part of a document still reports
    // places in the whole document.
    Walker(const char* data, qsizetype begin, qsizetype end) : m_d(data), m_p(begin), m_end(end) {}

    qsizetype position() const { return m_p; }
    // Has a meaning only after an Error token or a failed skipElement().
    qsizetype errorOffset() const { return m_error; }

    // The next piece of markup; text before it is passed over. A document
    // type declaration is allowed only outside every element.
    Token next(bool outside)
    {
        Token t;
        const void* lt = m_p < m_end ? std::memchr(m_d + m_p, '<', size_t(m_end - m_p)) : nullptr;
        if (!lt) {
            m_p = m_end;
            return t;
        }
        t.begin = static_cast<const char*>(lt) - m_d;
        qsizetype q = t.begin + 1;
        if (at(q) == '/') {
            t.name = nameAt(q + 1);
            q = t.name.end;
            while (isBlank(at(q)))
                ++q;
            if (t.name.size() == 0 || at(q) != '>')
                return error(t, q);
            return done(t, Kind::End, q + 1);
        }
        if (at(q) == '?') {
            // A processing instruction: a target, then anything up to "?>".
            if (!isNameStart(uchar(at(q + 1))))
                return error(t, q + 1);
            // The search starts past the '?' and the target's first byte: in "<?x?>" that is
            // offset 3, where the closing mark stands.
            return skipTo(t, q + 2, "?>");
        }
        if (at(q) == '!') {
            // The search for the end starts past both opening dashes, so "<!-->" does not close
            // itself.
            if (startsWith(q + 1, "--"))
                return skipTo(t, q + 3, "-->");
            if (startsWith(q + 1, "[CDATA["))
                return skipTo(t, q + 8, "]]>");
            if (startsWith(q + 1, "DOCTYPE") && outside) {
                const qsizetype e = doctypeGroup(t.begin);
                return e < 0 ? error(t, t.begin) : done(t, Kind::Other, e + 1);
            }
            return error(t, t.begin);
        }
        if (!isNameStart(uchar(at(q))))
            return error(t, q);
        t.name = nameAt(q);
        return startTag(t);
    }

    // An end tag must repeat its start tag byte for byte, letter case included, unlike the
    // comparison in nameIs().
    bool sameName(Span a, Span b) const
    {
        return a.size() == b.size() &&
               std::memcmp(m_d + a.begin, m_d + b.begin, size_t(a.size())) == 0;
    }
    // ASCII letters without regard to case, as the reader compares names.
    bool nameIs(Span n, const char* name) const
    {
        const qsizetype len = qsizetype(std::strlen(name));
        if (n.size() != len)
            return false;
        for (qsizetype i = 0; i < len; ++i) {
            const uchar c = uchar(m_d[n.begin + i]);
            // Only the document's letter is folded, so the name passed in must be in lower case.
            if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != uchar(name[i]))
                return false;
        }
        return true;
    }

    // After the start tag of an element: up to and past its end tag.
    bool skipElement(Span name)
    {
        // The nesting is kept in a vector and not by recursion, so a deeply nested element does
        // not use up the call stack. The element's own name is the bottom entry: when its end tag
        // pops it, the walker stands just past that tag and position() gives the end of the
        // element.
        std::vector<Span> open{name};
        while (!open.empty()) {
            const Token t = next(false);
            switch (t.kind) {
            case Kind::Start:
                open.push_back(t.name);
                break;
            case Kind::End:
                if (!sameName(t.name, open.back())) {
                    m_error = t.begin;
                    return false;
                }
                open.pop_back();
                break;
            case Kind::Empty:
            case Kind::Other:
                break;
            case Kind::Eof:
                // next() reports Eof without an error offset, so the unclosed element gets one
                // here.
                m_error = m_end;
                return false;
            case Kind::Error:
                return false;
            }
        }
        return true;
    }

private:
    // The rest of a start tag after its name, as the parser reads it: white
    // space, then attributes (a name, '=', a quoted value that may hold any
    // '>' or '/', then white space, '/' or '>'), then ">" or "/>".
    Token startTag(Token t)
    {
        qsizetype q = t.name.end;
        // The name ended at the first byte nameAt() refuses; "<a+b>" is an error at the '+'.
        if (at(q) != '>' && at(q) != '/' && !isBlank(at(q)))
            return error(t, q);
        for (;;) {
            while (isBlank(at(q)))
                ++q;
            const char c = at(q);
            if (c == '>')
                return done(t, Kind::Start, q + 1);
            if (c == '/')
                return at(q + 1) == '>' ? done(t, Kind::Empty, q + 2) : error(t, q + 1);
            if (!isNameStart(uchar(c)))
                return error(t, q);
            q = nameAt(q).end;
            while (isBlank(at(q)))
                ++q;
            if (at(q) != '=')
                return error(t, q);
            ++q;
            while (isBlank(at(q)))
                ++q;
            const char quote = at(q);
            if (quote != '"' && quote != '\'')
                return error(t, q);
            // at(q) gave a quote, so q is below m_end and the length cannot be negative.
            const void* close = std::memchr(m_d + q + 1, quote, size_t(m_end - q - 1));
            if (!close)
                return error(t, q);
            q = static_cast<const char*>(close) - m_d + 1;
            // White space, '/' or '>' must follow the closing quote: a="1"b="2" is an error at the
            // b.
            if (at(q) != '>' && at(q) != '/' && !isBlank(at(q)))
                return error(t, q);
        }
    }

    // Reads as NUL past the end. NUL is neither a blank nor a name character nor a mark, so the
    // scans built on this stop at m_end without a bounds check of their own.
    char at(qsizetype i) const { return i < m_end ? m_d[i] : '\0'; }
    bool startsWith(qsizetype i, const char* s) const
    {
        const qsizetype len = qsizetype(std::strlen(s));
        return m_end - i >= len && std::memcmp(m_d + i, s, size_t(len)) == 0;
    }
    Span nameAt(qsizetype i) const
    {
        Span s{i, i};
        while (s.end < m_end && isNameChar(uchar(m_d[s.end])))
            ++s.end;
        return s;
    }
    // Gives the token's end and the walker's position the same offset, so the next piece starts
    // right after this one.
    Token done(Token t, Kind kind, qsizetype end)
    {
        t.kind = kind;
        t.end = end;
        m_p = end;
        return t;
    }
    // Moves the position to the end, so a further next() would return Eof. A caller has to stop at
    // the first Error and take errorOffset() then.
    Token error(Token t, qsizetype at)
    {
        t.kind = Kind::Error;
        m_error = at;
        m_p = m_end;
        return t;
    }
    Token skipTo(Token t, qsizetype from, const char* close)
    {
        const qsizetype len = qsizetype(std::strlen(close));
        for (qsizetype i = from; i + len <= m_end; ++i)
            if (m_d[i] == close[0] && std::memcmp(m_d + i, close, size_t(len)) == 0)
                return done(t, Kind::Other, i + len);
        // An unclosed piece is reported at its '<', not at the end of the text where the search
        // gave up.
        return error(t, t.begin);
    }
    // A document type declaration from its "<!" as the parser passes over
    // it: nested declarations, quoted texts, comments, processing
    // instructions and ignored sections; the offset of its closing '>'.
    qsizetype doctypeGroup(qsizetype s) const
    {
        // Counts the declarations open inside this one. In <!DOCTYPE a [<!ENTITY b "x>">]> the
        // inner "<!" raises it to 1, the quoted '>' is passed over with its text, the next '>'
        // lowers it to 0, and the last one is the result.
        size_t depth = 0;
        s += 2;
        while (s < m_end) {
            // A '-' after "<!" means a comment, which goes to doctypePrimitive() because a single
            // '>' does not end it.
            if (m_d[s] == '<' && at(s + 1) == '!' && at(s + 2) != '-') {
                if (at(s + 2) == '[') {
                    s = doctypeIgnore(s);
                    if (s < 0)
                        return -1;
                } else {
                    s += 2;
                    ++depth;
                }
            } else if (m_d[s] == '<' || m_d[s] == '"' || m_d[s] == '\'') {
                s = doctypePrimitive(s);
                if (s < 0)
                    return -1;
            } else if (m_d[s] == '>') {
                if (depth == 0)
                    return s;
                --depth;
                ++s;
            } else {
                ++s;
            }
        }
        return -1;
    }
    // Gives the offset past one quoted text, processing instruction or comment. Any other '<'
    // gives -1, which makes next() report the whole declaration as an error.
    qsizetype doctypePrimitive(qsizetype s) const
    {
        auto after = [this](qsizetype from, const char* close) -> qsizetype {
            const qsizetype len = qsizetype(std::strlen(close));
            for (qsizetype i = from; i + len <= m_end; ++i)
                if (std::memcmp(m_d + i, close, size_t(len)) == 0)
                    return i + len;
            return -1;
        };
        if (m_d[s] == '"' || m_d[s] == '\'') {
            const char quote[2] = {m_d[s], '\0'};
            return after(s + 1, quote);
        }
        if (at(s + 1) == '?')
            return after(s + 2, "?>");
        if (at(s + 1) == '!' && at(s + 2) == '-' && at(s + 3) == '-')
            return after(s + 4, "-->");
        return -1;
    }
    qsizetype doctypeIgnore(qsizetype s) const
    {
        // Counts the sections opened inside this one: in "<![a<![b]]>c]]>" the first "]]>" lowers
        // it from 1 to 0 and the second ends the section.
        size_t depth = 0;
        s += 3;
        while (s < m_end) {
            if (m_d[s] == '<' && at(s + 1) == '!' && at(s + 2) == '[') {
                s += 3;
                ++depth;
            } else if (m_d[s] == ']' && at(s + 1) == ']' && at(s + 2) == '>') {
                s += 3;
                if (depth == 0)
                    return s;
                --depth;
            } else {
                ++s;
            }
        }
        return -1;
    }

    const char* m_d;
    qsizetype m_p;
    qsizetype m_end;
    qsizetype m_error = 0;
};

// The size of the document when it has no NUL. Bytes from the first NUL on are neither walked nor
// copied.
qsizetype textEnd(const QByteArray& document)
{
    const void* nul = std::memchr(document.constData(), '\0', size_t(document.size()));
    return nul ? static_cast<const char*>(nul) - document.constData() : document.size();
}

} // namespace

namespace DocumentSkim {

qsizetype Skeleton::documentOffset(qsizetype textOffset) const
{
    // With cuts {10, 5} and {12, 9}, offset 9 stays 9, 11 becomes 16 and 12 becomes 21: an offset
    // right at a cut maps to the place behind the removed bytes.
    qsizetype removed = 0;
    for (const Cut& c : cuts) { // in order; walked only for a parser's error
        if (c.at > textOffset)
            break;
        removed = c.removed;
    }
    return textOffset + removed;
}

Skeleton skeleton(const QByteArray& document)
{
    Skeleton out;
    const char* d = document.constData();
    const qsizetype end = textEnd(document);
    Walker w(d, 0, end);

    // A role follows from the parent's role and the tag's own name, so a "sheet" or "element"
    // anywhere else is Other and stays in the text.
    enum class Role
    {
        Other,
        Root,
        Sheets,
        Sheet
    };
    struct Open
    {
        Span name;
        Role role;
        // One past the start tag; together with the begin of the end tag it makes the range of a
        // sheet.
        qsizetype contentBegin;
    };
    std::vector<Open> open;
    bool rootSeen = false, sheetsSeen = false;
    qsizetype copied = 0;   // the document up to here is in text or cut
    qsizetype lastCut = -1; // where the last cut ended
    qsizetype removed = 0;
    // Ranges must come in rising order and must not overlap: the bytes from copied to whole.begin
    // are appended, and a range starting earlier would give that a negative length.
    auto cut = [&](Span whole) {
        bool between = lastCut == copied;
        for (qsizetype i = copied; between && i < whole.begin; ++i)
            between = isBlank(d[i]);
        if (between && !out.cuts.isEmpty()) {
            // White space between neighbouring cuts goes with them.
            removed += whole.end - copied;
            // The text has not grown since the last cut, so that record's offset still holds and
            // only its total changes. A million elements in a row therefore share one Cut.
            out.cuts.last().removed = removed;
        } else {
            out.text.append(d + copied, whole.begin - copied);
            removed += whole.size();
            out.cuts.append({out.text.size(), removed});
        }
        copied = lastCut = whole.end;
    };
    // What the parser passes over is left out of the text, so that a
    // document of blanks is not copied: text of white space only between
    // two pieces of markup, which the parser drops, and all but one blank
    // of white space between the parts of a tag.
    auto cutBlankRuns = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            if (!isBlank(d[i]))
                continue;
            qsizetype run = i + 1;
            while (run < to && isBlank(d[run]))
                ++run;
            if (run - i > 1)
                cut({i + 1, run});
            i = run - 1;
        }
    };
    // The first kKept bytes of a long place, a character not cut in two.
    auto keepHead = [&](Span s) {
        if (s.size() <= kKept)
            return;
        qsizetype head = s.begin + kKept;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte character starts at
        // byte 65535 of the place, the cut moves back from 65536 to 65535 and drops it whole.
        while (head > s.begin && (uchar(d[head]) & 0xC0) == 0x80)
            --head;
        cut({head, s.end});
    };
    auto cutText = [&](qsizetype from, qsizetype to) {
        qsizetype other = from;
        while (other < to && isBlank(d[other]))
            ++other;
        if (other == to) {
            if (to > from)
                cut({from, to});
            return;
        }
        if (to - from <= kKept)
            return;
        if (other - from < kKept) {
            keepHead({from, to});
            return;
        }
        // Blanks first: they and the character after them, which keeps the
        // text from being dropped.
        if (other > from + kKept)
            cut({from + kKept, other});
        // With 70000 blanks before "xyz", 65536 blanks and the x stay, while 4464 blanks and "yz"
        // are cut. The loop keeps the remaining bytes of a multi-byte character with its first
        // one.
        qsizetype next = other + 1;
        while (next < to && (uchar(d[next]) & 0xC0) == 0x80)
            ++next;
        if (next < to)
            cut({next, to});
    };
    auto cutInTag = [&](const Walker::Token& t) {
        if (t.name.size() > kKept)
            cut({t.name.begin + kKept, t.name.end});
        qsizetype after = t.name.end;
        DocumentSkim::forEachAttribute(d + t.begin, t.end - t.begin, [&](Span name, Span value) {
            // forEachAttribute() counts from the tag's '<', while cut() needs offsets into the
            // document.
            name = {t.begin + name.begin, t.begin + name.end};
            value = {t.begin + value.begin, t.begin + value.end};
            cutBlankRuns(after, name.begin);
            if (name.size() > kKept)
                cut({name.begin + kKept, name.end});
            cutBlankRuns(name.end, value.begin);
            keepHead(value);
            after = value.end;
            return true;
        });
        // For an end tag this is the only run looked at: forEachAttribute() stops at its '/' and
        // reports nothing.
        cutBlankRuns(after, t.end);
    };
    // Comments, processing instructions and a document type declaration are
    // dropped by the parser: a long one keeps its marks (and a target);
    // character data is text.
    auto cutOther = [&](const Walker::Token& t) {
        // Past this test the piece is longer than kKept, so the fixed-length compares below stay
        // inside it.
        if (t.end - t.begin <= kKept)
            return;
        const char* p = d + t.begin;
        if (std::memcmp(p, "<!--", 4) == 0) {
            cut({t.begin + 4, t.end - 3});
        } else if (std::memcmp(p, "<![CDATA[", 9) == 0) {
            keepHead({t.begin + 9, t.end - 3});
        } else if (p[1] == '?') {
            qsizetype target = t.begin + 2;
            while (target < t.end - 2 && target < t.begin + 2 + kKept && isNameChar(uchar(d[target])))
                ++target;
            if (target < t.end - 2)
                cut({target, t.end - 2});
        } else {
            cut({t.begin + 9, t.end - 1}); // "<!DOCTYPE" … ">"
        }
    };
    for (;;) {
        const qsizetype textBegin = w.position();
        const Walker::Token t = w.next(open.empty());
        // This must come before the token is handled, since cuts have to follow the order of the
        // document. An Eof token has no begin, so the last text runs to end.
        cutText(textBegin, t.kind == Walker::Kind::Eof ? end : t.begin);
        if (t.kind == Walker::Kind::Eof) {
            if (!open.empty()) {
                // On this and the other early returns ok stays false and text holds only a part,
                // so a caller must test ok first.
                out.errorOffset = end;
                return out;
            }
            break;
        }
        if (t.kind == Walker::Kind::Error) {
            out.errorOffset = w.errorOffset();
            return out;
        }
        if (t.kind == Walker::Kind::Other) {
            cutOther(t);
            continue;
        }
        if (t.kind == Walker::Kind::End) {
            if (open.empty() || !w.sameName(t.name, open.back().name)) {
                out.errorOffset = t.begin;
                return out;
            }
            // The children of a sheet never get the Sheet role, so these ranges do not overlap and
            // are added in document order.
            if (open.back().role == Role::Sheet)
                out.sheets.append({open.back().contentBegin, t.begin});
            open.pop_back();
            cutInTag(t);
            continue;
        }
        Role role = Role::Other;
        if (open.empty()) {
            if (!rootSeen && w.nameIs(t.name, "project"))
                role = Role::Root;
            // Set by the first top-level element whatever its name, so a "project" that follows
            // another root gets no role.
            rootSeen = true;
        } else if (open.back().role == Role::Root) {
            if (!sheetsSeen && w.nameIs(t.name, "sheets")) {
                role = Role::Sheets;
                sheetsSeen = true;
            }
        } else if (open.back().role == Role::Sheets) {
            if (w.nameIs(t.name, "sheet"))
                role = Role::Sheet;
        } else if (open.back().role == Role::Sheet && w.nameIs(t.name, "element")) {
            if (t.kind == Walker::Kind::Start && !w.skipElement(t.name)) {
                out.errorOffset = w.errorOffset();
                return out;
            }
            // The element was never pushed on open, so removing it from start tag to end tag
            // leaves the stack balanced. position() is past "/>" for an empty element and past the
            // end tag for any other.
            cut({t.begin, w.position()});
            continue;
        }
        // An empty tag is not pushed, because no End would pop it. An empty sheet still gets a
        // range of length 0, so the index of a range remains the index of its sheet.
        if (t.kind == Walker::Kind::Start)
            open.push_back({t.name, role, t.end});
        else if (role == Role::Sheet)
            out.sheets.append({t.end, t.end});
        cutInTag(t);
    }
    // The bytes behind the last cut, or the whole text when nothing was cut.
    out.text.append(d + copied, end - copied);
    out.ok = true;
    return out;
}

bool forEachElement(const QByteArray& document, Span content,
                    const std::function<bool(Span startTag, Span whole)>& each,
                    qsizetype& errorOffset)
{
    // The walk sees nothing beyond content.end, so content has to be a range skeleton() gave for
    // these same bytes.
    Walker w(document.constData(), content.begin, content.end);
    for (;;) {
        const Walker::Token t = w.next(false);
        switch (t.kind) {
        case Walker::Kind::Eof:
            return true;
        case Walker::Kind::Error:
            errorOffset = w.errorOffset();
            return false;
        case Walker::Kind::End: // the skeleton's walk found none here
            errorOffset = t.begin;
            return false;
        case Walker::Kind::Other:
            break;
        case Walker::Kind::Start:
        case Walker::Kind::Empty: {
            const Span tag{t.begin, t.end};
            // A child is skipped whole whatever its name, so an "element" nested inside another
            // child is not reported.
            if (t.kind == Walker::Kind::Start && !w.skipElement(t.name)) {
                errorOffset = w.errorOffset();
                return false;
            }
            // errorOffset is written only for broken markup. When each stops the walk, it keeps
            // the value the caller gave it.
            if (w.nameIs(t.name, "element") && !each(tag, {t.begin, w.position()}))
                return false;
            break;
        }
        }
    }
}

} // namespace DocumentSkim
