/*
 * Reads a tab-separated file into a header and its rows, collecting problems instead of stopping
 * at the first one. read splits each kept line with splitTabs, takes the first kept line as the
 * header and keeps only rows whose field count matches it; where turns a kept line into
 * "path:number" for messages.
 */
#include "TsvFile.h"

#include <fstream>

namespace {

// Every tab ends a field, so "a\t\tb" gives three fields with an empty middle one, and a trailing
// tab gives an empty last field.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace

TsvFile TsvFile::read(const std::filesystem::path& path, std::vector<std::string>& problems) {
    TsvFile file;
    file.m_path = path;
    std::ifstream in(path);
    if (!in) {
        problems.push_back(path.string() + ": cannot be read");
        return file;
    }
    std::string text;
    // number counts every physical line, skipped ones included, so where points at the real line
    // in the file.
    for (int number = 1; std::getline(in, text); ++number) {
        // A CRLF line ending loses its CR here, so the last field does not keep it.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.empty() || text.front() == '#')
            continue;
        Line line{number, splitTabs(text)};
        if (file.m_header.empty()) {
            file.m_header = std::move(line.fields);
        } else if (line.fields.size() != file.m_header.size()) {
            problems.push_back(file.where(line) + ": " + std::to_string(line.fields.size()) + " fields, the header has " +
                               std::to_string(file.m_header.size()));
        } else {
            file.m_lines.push_back(std::move(line));
        }
    }
    if (file.m_header.empty())
        problems.push_back(path.string() + ": no header line");
    return file;
}

std::string TsvFile::where(const Line& line) const {
    return m_path.string() + ":" + std::to_string(line.number);
}
