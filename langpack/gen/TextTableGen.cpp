// Build-time tool: turns the text files of one language into the C++ table
// compiled into that language's pack.
//
//   langpack_textgen <output.cpp> <texts.txt>...
//
// Each line of a text file is "id<TAB>text" or "id<TAB>text<TAB>ours" (a
// wording written for this program where none was given). Blank lines and
// lines starting with '#' are skipped. In the text, "\n" stands for a line
// break, "\t" for a tab and "\\" for a backslash; any other backslash stays as
// it is. The same id may appear in several files when the texts are the same;
// different texts for one id stop the build. The output is rewritten only
// when its content changes.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Text
{
    std::string text;
    std::string where; // file:line of the first occurrence
};

bool validUtf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        if (c < 0x80)
            extra = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        if (i + size_t(extra) >= s.size() && extra > 0)
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += size_t(extra) + 1;
    }
    return true;
}

std::string unescape(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char n = s[i + 1];
            if (n == 'n') { out += '\n'; ++i; continue; }
            if (n == 't') { out += '\t'; ++i; continue; }
            if (n == '\\') { out += '\\'; ++i; continue; }
        }
        out += s[i];
    }
    return out;
}

// A C++ string literal holding the bytes of s. Octal escapes always take
// three digits, so a following digit can never join them.
std::string literal(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            out += char(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

std::string baseName(const std::string& path)
{
    const size_t p = path.find_last_of('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

bool parseFile(const std::string& path, std::map<int, Text>& table, int& errors)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        ++errors;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string where = path + ":" + std::to_string(number);
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            std::cerr << where << ": expected \"id<TAB>text\"\n";
            ++errors;
            continue;
        }
        const std::string idText = line.substr(0, tab);
        std::string rest = line.substr(tab + 1);
        const size_t tab2 = rest.find('\t');
        if (tab2 != std::string::npos) {
            const std::string mark = rest.substr(tab2 + 1);
            if (mark != "ours") {
                std::cerr << where << ": the third column may only be \"ours\", not \"" << mark << "\"\n";
                ++errors;
                continue;
            }
            rest.erase(tab2);
        }
        if (idText.empty() || idText.size() > 6 ||
            idText.find_first_not_of("0123456789") != std::string::npos || std::stoi(idText) <= 0) {
            std::cerr << where << ": \"" << idText << "\" is not a text id\n";
            ++errors;
            continue;
        }
        const int id = std::stoi(idText);
        if (!validUtf8(rest)) {
            std::cerr << where << ": text " << id << " is not UTF-8\n";
            ++errors;
            continue;
        }
        const std::string text = unescape(rest);
        const auto found = table.find(id);
        if (found == table.end()) {
            table.emplace(id, Text{text, where});
        } else if (found->second.text != text) {
            std::cerr << where << ": text " << id << " \"" << rest << "\" differs from the one at "
                      << found->second.where << "\n";
            ++errors;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: langpack_textgen <output.cpp> <texts.txt>...\n";
        return 2;
    }
    std::vector<std::string> inputs(argv + 2, argv + argc);
    std::sort(inputs.begin(), inputs.end());
    std::map<int, Text> table;
    int errors = 0;
    for (const std::string& f : inputs)
        parseFile(f, table, errors);
    if (errors) {
        std::cerr << "langpack_textgen: " << errors << " error(s); the text table was not written\n";
        return 1;
    }

    std::ostringstream out;
    out << "// Generated at build time from";
    for (const std::string& f : inputs)
        out << ' ' << baseName(f);
    out << ". Do not edit.\n#include \"langpack/TextTable.h\"\n\nnamespace langpack {\n";
    if (table.empty()) {
        out << "const TextEntry kTexts[1] = {{0, \"\"}};\nconst std::size_t kTextCount = 0;\n";
    } else {
        out << "const TextEntry kTexts[] = {\n";
        for (const auto& [id, t] : table)
            out << "    {" << id << ", " << literal(t.text) << "},\n";
        out << "};\nconst std::size_t kTextCount = " << table.size() << ";\n";
    }
    out << "} // namespace langpack\n";

    const std::string content = out.str();
    {
        std::ifstream old(argv[1], std::ios::binary);
        if (old) {
            std::stringstream ss;
            ss << old.rdbuf();
            if (ss.str() == content)
                return 0;
        }
    }
    std::ofstream o(argv[1], std::ios::binary | std::ios::trunc);
    if (!o || !(o << content)) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
