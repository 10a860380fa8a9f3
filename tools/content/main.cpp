/*
 * Command-line entry that builds the content database: it parses the three required options, loads
 * the sources, writes them into a draft database, runs the content checks on it and only then
 * renames the draft to the output. Any exception, the usage error included, ends in a message on
 * stderr and exit code 1.
 */
#include "ContentChecks.h"
#include "ContentDatabase.h"
#include "ContentSources.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>

namespace {

constexpr const char* kUsage =
    "usage: kana_content_build --sources <content folder> --resources <resource folder> --output <kana_official.db>\n";

std::map<std::string, std::string> parseArguments(int argc, char** argv) {
    std::map<std::string, std::string> options;
    // Arguments are read as flag-value pairs; a lone trailing argument is ignored and a repeated
    // flag keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    for (const char* required : {"--sources", "--resources", "--output"}) {
        if (!options.count(required))
            throw std::invalid_argument(kUsage);
    }
    return options;
}

// Always returns 1, so callers can return its result as the exit code.
int report(const std::vector<std::string>& problems, const std::string& stage) {
    for (const std::string& problem : problems)
        std::cerr << "kana_official.db: " << problem << "\n";
    std::cerr << "kana_official.db: " << problems.size() << " problem(s) " << stage << "; the database was not built\n";
    return 1;
}

// Builds next to the output and moves the file into place only when every
// check passes, so a failed build never leaves a half-made database behind.
int build(const std::map<std::string, std::string>& options) {
    const std::filesystem::path output = options.at("--output");
    const std::filesystem::path draft = output.string() + ".draft";
    ContentSources sources(options.at("--sources"));
    if (auto problems = sources.load(); !problems.empty())
        return report(problems, "in the sources");
    // A draft left by an earlier run is removed first.
    std::filesystem::remove(draft);
    std::vector<std::string> problems;
    {
        // The database object lives only in this block, so it is destroyed before the draft is
        // removed or renamed.
        ContentDatabase database(draft, ContentDatabase::Mode::Create);
        sources.write(database);
        problems = ContentChecks(database, options.at("--resources")).all();
    }
    if (!problems.empty()) {
        std::filesystem::remove(draft);
        return report(problems, "in the content");
    }
    std::filesystem::rename(draft, output);
    std::cout << "kana_official.db: wrote " << output.string() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return build(parseArguments(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "kana_official.db: " << error.what() << "\n";
        return 1;
    }
}
