#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A tab-separated source file: a header line naming the columns, then one
// line per row. Blank lines and lines starting with '#' are skipped.
class TsvFile {
public:
    struct Line {
        int number = 0;
        std::vector<std::string> fields;
    };

    // Problems (unreadable file, wrong field counts) are appended to `problems`.
    static TsvFile read(const std::filesystem::path& path, std::vector<std::string>& problems);

    const std::filesystem::path& path() const { return m_path; }
    const std::vector<std::string>& header() const { return m_header; }
    const std::vector<Line>& lines() const { return m_lines; }
    std::string where(const Line& line) const;

private:
    std::filesystem::path m_path;
    std::vector<std::string> m_header;
    std::vector<Line> m_lines;
};
