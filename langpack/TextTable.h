#pragma once

#include <cstddef>

// The text table of one pack, generated at build time from its text files
// and sorted by id.
namespace langpack {

struct TextEntry
{
    int id;
    const char* text; // UTF-8
};

extern const TextEntry kTexts[];
extern const std::size_t kTextCount;

} // namespace langpack
