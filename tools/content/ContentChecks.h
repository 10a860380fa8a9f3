#pragma once

#include "ContentDatabase.h"

#include <filesystem>
#include <string>
#include <vector>

// The rules that the readers of the content database rely on, and the
// quality rules of the content itself, checked on a built file. Each check
// returns the problems it finds, naming the table and row; none means it holds.
class ContentChecks {
public:
    // `resources` is the folder of the program's committed resources (articles,
    // images, scenes) that rows refer to.
    ContentChecks(const ContentDatabase& database, std::filesystem::path resources);

    std::vector<std::string> schema() const;
    std::vector<std::string> texts() const;
    std::vector<std::string> kana() const;
    std::vector<std::string> words() const;
    std::vector<std::string> numbers() const;
    std::vector<std::string> calendar() const;
    std::vector<std::string> history() const;
    // Simplified text (base columns, strings and articles) holds no Traditional
    // form, and Traditional text (_tc) no Simplified one.
    std::vector<std::string> scripts() const;
    std::vector<std::string> all() const;

private:
    std::vector<ContentRow> table(const std::string& name) const;

    const ContentDatabase& m_database;
    std::filesystem::path m_resources;
};
