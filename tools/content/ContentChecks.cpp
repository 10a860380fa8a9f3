/*
 * Checks the content database and its resource folder, and returns each problem found as one
 * readable line; an empty result means every check passed. ContentChecks holds the database and
 * the resources path. Each public check reads whole tables in id order through table(). all() runs
 * schema() first and returns its problems alone, because the other checks read columns and types
 * that schema() checks. Helpers in the anonymous namespace test kana spellings, section grouping,
 * row counts, article pages and Chinese script use.
 */
#include "ContentChecks.h"

#include "ChineseScripts.h"
#include "ContentSchema.h"
#include "KanaTable.h"
#include "Utf8.h"
#include "WeekdayNames.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

using Problems = std::vector<std::string>;

// The total number of kana rows, which is the sum of the three per-type counts below: 46 + 25 +
// 33.
constexpr int kKanaRows = 104;
constexpr int kBasicKana = 46;
constexpr int kVoicedKana = 25;
constexpr int kCombinedKana = 33;
constexpr int kWordsPerScript = 90;
constexpr int kNumberRows = 34;
constexpr int kHistoryArticles = 6;
// Suffixes added to html_name, one page each: the base page, then _en and _tc.
const char* const kArticleLanguages[] = {"", "_en", "_tc"};
const std::set<std::string> kKanaTypes = {"kana", "diacritic", "digraph"};

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

// Malformed UTF-8 becomes empty text, which the spelling checks then reject.
std::u32string codePoints(const std::string& text) {
    return decodeUtf8(text).value_or(U"");
}

template <typename Predicate>
bool allOf(const std::string& text, Predicate predicate) {
    const std::u32string points = codePoints(text);
    // Empty text fails, so a spelling must have at least one character.
    return !points.empty() && std::all_of(points.begin(), points.end(), predicate);
}

bool isHiraganaText(const std::string& text) {
    // The long vowel mark is allowed in hiragana text too.
    return allOf(text, [](char32_t c) { return isHiragana(c) || c == KanaTable::kLongVowelMark; });
}

bool isKatakanaText(const std::string& text) {
    return allOf(text, isKatakana);
}

// Kanji, with kana beside them only where a word is written so (ご飯).
bool isKanjiSpelling(const std::string& text) {
    const std::u32string points = codePoints(text);
    // Every code point must be a kanji or hiragana, and at least one must be a kanji: ご飯 passes,
    // but ごはん fails.
    return allOf(text, [](char32_t c) { return isKanji(c) || isHiragana(c); }) &&
           std::any_of(points.begin(), points.end(), isKanji);
}

// Lower-case ASCII words separated by single blanks.
bool isRomajiPhrase(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    std::string rebuilt;
    // The words are rebuilt with single spaces and compared with the text, so "ni  ju" or a
    // leading or trailing blank fails. So does empty text.
    while (words >> word) {
        if (!isAsciiLowercase(word))
            return false;
        rebuilt += (rebuilt.empty() ? "" : " ") + word;
    }
    return !rebuilt.empty() && rebuilt == text;
}

// Written for 0 to 99; days and months use 1 to 31. For example, 10 gives 十, 12 gives 十二, 21 gives
// 二十一 and 30 gives 三十.
std::string kanjiNumeral(int n) {
    static const char* const digits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (n < 10)
        return digits[n];
    return std::string(n / 10 == 1 ? "" : digits[n / 10]) + "十" + digits[n % 10];
}

void requireTogether(const ContentRow& row, const std::string& table, const std::vector<std::string>& columns,
                     Problems& problems) {
    // Counts the non-NULL columns in the group, and only 0 or all of them pass: one of three set
    // is a problem.
    const auto present = std::count_if(columns.begin(), columns.end(), [&](const auto& c) { return !row.isNull(c); });
    if (present != 0 && present != static_cast<long>(columns.size()))
        problems.push_back(row.label(table) + ": " + columns.front() + " needs all of its languages or none");
}

// std::map keeps groups sorted by type, and rows within each group keep their id order.
std::map<std::string, std::vector<ContentRow>> byType(const std::vector<ContentRow>& rows) {
    std::map<std::string, std::vector<ContentRow>> groups;
    for (const ContentRow& row : rows)
        groups[row.textOr("type")].push_back(row);
    return groups;
}

void checkCount(const std::string& what, size_t count, size_t expected, Problems& problems) {
    if (count != expected)
        problems.push_back(what + ": " + std::to_string(count) + " rows, expected " + std::to_string(expected));
}

void checkAtLeast(const std::string& what, size_t count, size_t least, Problems& problems) {
    if (count < least)
        problems.push_back(what + ": " + std::to_string(count) + " rows, at least " + std::to_string(least) + " needed");
}

// A voiced kana's plain form lies one or two code points before it (か が, は ば ぱ).
const ContentRow* baseKana(const std::string& spelling, const std::vector<ContentRow>& basic) {
    const std::u32string points = codePoints(spelling);
    if (points.empty())
        return nullptr;
    // Offsets are tried from 0 up, and the first matching basic kana wins. For が (U+304C), offset
    // 1 gives か (U+304B); for ぱ (U+3071), offset 2 gives は (U+306F). For a digraph like きゃ, offset
    // 0 matches き itself.
    for (char32_t offset = 0; offset <= 2; ++offset) {
        const std::string candidate = encodeUtf8(std::u32string(1, points.front() - offset));
        for (const ContentRow& row : basic) {
            if (row.textOr("hiragana") == candidate)
                return &row;
        }
    }
    return nullptr;
}

void checkKanaSpelling(const ContentRow& row, Problems& problems) {
    const std::string hiragana = row.textOr("hiragana");
    const std::string katakana = row.textOr("katakana");
    // Adding 0x60 to each hiragana code point gives the matching katakana, so あ (U+3042) becomes ア
    // (U+30A2).
    std::u32string shifted = codePoints(hiragana);
    for (char32_t& c : shifted)
        c += 0x60;
    if (!isHiraganaText(hiragana) || !isKatakanaText(katakana) || encodeUtf8(shifted) != katakana)
        problems.push_back(row.label("kana") + ": " + hiragana + " and " + katakana + " are not the same kana in both scripts");
    for (const char* column : {"hiragana_origin", "katakana_origin"}) {
        const std::u32string origin = codePoints(row.textOr(column));
        if (origin.size() != 1 || !isKanji(origin.front()))
            problems.push_back(row.label("kana") + ": " + column + " must be one kanji");
    }
    if (!isAsciiLowercase(row.textOr("romaji")))
        problems.push_back(row.label("kana") + ": romaji must be lower-case letters");
    // alter_romaji is optional, but if present it must be lower-case and must differ from romaji.
    if (auto alter = row.text("alter_romaji"); alter && (!isAsciiLowercase(*alter) || *alter == row.textOr("romaji")))
        problems.push_back(row.label("kana") + ": alter_romaji must be another lower-case spelling");
}

void checkKanaGroups(const std::vector<ContentRow>& rows, Problems& problems) {
    // Every (row, section) pair must be unique across all kana. For each type, the current section
    // is tracked, and a section is closed once the next one starts. Coming back to a closed
    // section is a problem: sections a, b, a within one type report the third.
    std::set<std::pair<std::string, std::string>> positions;
    std::map<std::string, std::string> lastSectionOfType;
    std::set<std::pair<std::string, std::string>> closedSections;
    for (const ContentRow& row : rows) {
        const std::string type = row.textOr("type");
        const std::string section = row.textOr("section");
        if (!positions.insert({row.textOr("row"), section}).second)
            problems.push_back(row.label("kana") + ": row and section " + inQuotes(row.textOr("row") + "/" + section) + " are taken");
        auto& last = lastSectionOfType[type];
        if (last != section) {
            if (closedSections.count({type, section}))
                problems.push_back(row.label("kana") + ": the kana of section " + inQuotes(section) + " are not together");
            // On a type's first change, the section closed is the empty string that operator[]
            // started it with.
            closedSections.insert({type, last});
            last = section;
        }
    }
}

void checkChartOrder(const std::vector<ContentRow>& basic, Problems& problems) {
    // The basic chart must start with section "origin", contain "ya" with at least one kana after
    // it, and have exactly one kana whose row and section are both "nn".
    if (basic.empty() || basic.front().textOr("section") != "origin")
        problems.push_back("kana: the basic kana must begin with section \"origin\"");
    const auto ya = std::find_if(basic.begin(), basic.end(), [](const auto& r) { return r.textOr("romaji") == "ya"; });
    if (ya == basic.end() || ya + 1 == basic.end())
        problems.push_back("kana: \"ya\" must be a basic kana with kana after it");
    const auto nn = std::count_if(basic.begin(), basic.end(), [](const auto& r) {
        return r.textOr("row") == "nn" && r.textOr("section") == "nn";
    });
    if (nn != 1)
        problems.push_back("kana: exactly one basic kana must have row and section \"nn\"");
}

bool referenceIsLocal(const std::string& reference) {
    // References with a colon (a scheme such as https:) or starting with # are not checked. The
    // regex captures at least one character, so front() always has one to read.
    return reference.find(':') == std::string::npos && reference.front() != '#';
}

void checkArticlePage(const std::filesystem::path& page, const std::string& label, Problems& problems) {
    std::ifstream in(page);
    if (!in) {
        problems.push_back(label + ": the page " + page.filename().string() + " is missing");
        return;
    }
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Captures the double-quoted value of each src= or href=; single-quoted values are not
    // matched.
    static const std::regex reference(R"((?:src|href)\s*=\s*"([^"]+)\")");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), reference); it != std::sregex_iterator(); ++it) {
        const std::string target = (*it)[1];
        // Local references are resolved against the page's own folder.
        if (referenceIsLocal(target) && !std::filesystem::exists(page.parent_path() / target))
            problems.push_back(label + ": " + page.filename().string() + " refers to the missing file " + target);
    }
}

void checkScript(const std::string& text, ChineseScript script, const std::string& where, Problems& problems) {
    const char* const rule = script == ChineseScript::Traditional ? " is Simplified; Traditional text writes "
                                                                  : " is Traditional; Simplified text writes ";
    for (const ScriptSlip& slip : scriptSlips(text, script))
        problems.push_back(where + ": " + slip.written + rule + slip.form);
}

void checkScriptFile(const std::filesystem::path& file, ChineseScript script, Problems& problems) {
    std::ifstream in(file);
    std::string line;
    // Problems are labelled "folder/file:line", counting from 1, for example "strings/tc.json:3".
    // A file that cannot be opened gives no lines and no problem here.
    for (int number = 1; std::getline(in, line); ++number)
        checkScript(line, script, file.parent_path().filename().string() + "/" + file.filename().string() + ":" +
                                      std::to_string(number), problems);
}

}  // namespace

ContentChecks::ContentChecks(const ContentDatabase& database, std::filesystem::path resources)
    : m_database(database), m_resources(std::move(resources)) {}

std::vector<ContentRow> ContentChecks::table(const std::string& name) const {
    // The table name is put into the SQL as a quoted identifier; all callers pass names from the
    // schema or literals.
    return m_database.rows("SELECT * FROM \"" + name + "\" ORDER BY \"id\"");
}

std::vector<std::string> ContentChecks::schema() const {
    Problems problems;
    for (const TableSpec& spec : contentSchema()) {
        std::map<std::string, ContentRow> columns;
        for (ContentRow& info : m_database.rows("PRAGMA table_info(\"" + spec.name + "\")"))
            columns[info.textOr("name")] = info;
        if (columns.empty()) {
            problems.push_back("table " + inQuotes(spec.name) + " is missing");
            continue;
        }
        for (const ColumnSpec& column : spec.columns) {
            const std::string where = spec.name + "." + column.name;
            auto found = columns.find(column.name);
            const std::string type = column.type == ColumnType::Integer ? "INTEGER" : "TEXT";
            if (found == columns.end()) {
                problems.push_back(where + " is missing");
                continue;
            }
            if (found->second.textOr("type") != type)
                problems.push_back(where + " must be declared " + type);
            const bool notNull = found->second.integer("notnull").value_or(0) != 0;
            // notnull is reported either way: a nullable column declared NOT NULL, or a required
            // column that allows NULL.
            if (notNull == column.nullable)
                problems.push_back(where + (column.nullable ? " must allow NULL" : " must be NOT NULL"));
            const std::string storage = column.type == ColumnType::Integer ? "integer" : "text";
            // Asks SQLite for rows whose stored value has another type. For a required column,
            // NULL is reported too. For example, text 'zero' in an INTEGER pronounce column is
            // listed by id.
            const auto wrong = m_database.rows("SELECT \"id\" FROM \"" + spec.name + "\" WHERE typeof(\"" + column.name +
                                               "\") NOT IN ('" + storage + "', 'null')" +
                                               (column.nullable ? "" : " OR \"" + column.name + "\" IS NULL"));
            for (const ContentRow& row : wrong)
                problems.push_back(row.label(spec.name) + ": " + column.name + " must hold " + storage +
                                   (column.nullable ? " or NULL" : ""));
        }
    }
    return problems;
}

std::vector<std::string> ContentChecks::texts() const {
    Problems problems;
    for (const TableSpec& spec : contentSchema()) {
        for (const ContentRow& row : table(spec.name)) {
            for (const ColumnSpec& column : spec.columns) {
                const auto text = row.text(column.name);
                if (!text)
                    continue;
                // A value is stray if it is empty, starts or ends with whitespace, or contains a
                // tab, newline or carriage return anywhere. NULL values are skipped above.
                const bool stray = text->empty() || std::isspace(static_cast<unsigned char>(text->front())) ||
                                   std::isspace(static_cast<unsigned char>(text->back())) ||
                                   text->find_first_of("\t\n\r") != std::string::npos;
                if (stray)
                    problems.push_back(row.label(spec.name) + ": " + column.name + " is empty or has stray blanks");
            }
        }
    }
    return problems;
}

std::vector<std::string> ContentChecks::kana() const {
    Problems problems;
    const std::vector<ContentRow> rows = table("kana");
    auto groups = byType(rows);
    // operator[] creates an empty group for a missing type, so its count is reported as 0.
    checkCount("kana", rows.size(), kKanaRows, problems);
    checkCount("kana of type \"kana\"", groups["kana"].size(), kBasicKana, problems);
    checkCount("kana of type \"diacritic\"", groups["diacritic"].size(), kVoicedKana, problems);
    checkCount("kana of type \"digraph\"", groups["digraph"].size(), kCombinedKana, problems);
    for (const ContentRow& row : rows) {
        if (!kKanaTypes.count(row.textOr("type")))
            problems.push_back(row.label("kana") + ": unknown type " + inQuotes(row.textOr("type")));
        checkKanaSpelling(row, problems);
        // Basic kana are not built on another kana. Every other row, including one of unknown
        // type, must share the origins of its base kana.
        if (row.textOr("type") == "kana")
            continue;
        const ContentRow* base = baseKana(row.textOr("hiragana"), groups["kana"]);
        if (!base || base->textOr("hiragana_origin") != row.textOr("hiragana_origin") ||
            base->textOr("katakana_origin") != row.textOr("katakana_origin"))
            problems.push_back(row.label("kana") + ": the origins must be those of the kana it is built on");
    }
    checkKanaGroups(rows, problems);
    checkChartOrder(groups["kana"], problems);
    return problems;
}

std::vector<std::string> ContentChecks::words() const {
    Problems problems;
    const KanaTable kana = KanaTable::fromRows(table("kana"));
    const std::vector<ContentRow> rows = table("words");
    std::map<std::string, std::set<std::string>> seen;
    size_t hiraganaWords = 0;
    size_t katakanaWords = 0;
    for (const ContentRow& row : rows) {
        const std::string label = row.label("words");
        std::optional<std::int64_t> leading;
        // The leading kana and the pronounce check come from the first spelling present, hiragana
        // before katakana.
        for (const auto& [column, script] : {std::pair{"hiragana", KanaScript::Hiragana}, {"katakana", KanaScript::Katakana}}) {
            const auto spelling = row.text(column);
            if (!spelling)
                continue;
            ++(script == KanaScript::Hiragana ? hiraganaWords : katakanaWords);
            const std::u32string points = codePoints(*spelling);
            if (!(script == KanaScript::Hiragana ? isHiraganaText(*spelling) : isKatakanaText(*spelling)))
                problems.push_back(label + ": " + column + " " + inQuotes(*spelling) + " is not written in " + column);
            if (const std::u32string foreign = kana.foreignCharacters(points, script); !foreign.empty())
                problems.push_back(label + ": " + inQuotes(*spelling) + " uses " + encodeUtf8(foreign) + ", which the kana table lacks");
            // Compares two optionals, so a NULL romaji fails unless the kana table also gives no
            // reading.
            if (kana.romaji(points, script) != row.text("romaji"))
                problems.push_back(label + ": romaji " + inQuotes(row.textOr("romaji")) + " does not spell " + *spelling +
                                   " (expected " + inQuotes(kana.romaji(points, script).value_or("?")) + ")");
            // seen keeps a separate set per column, so a hiragana and a katakana spelling may be
            // the same text without clashing.
            if (!seen[column].insert(*spelling).second)
                problems.push_back(label + ": another word is spelled " + *spelling);
            if (!leading) {
                leading = kana.leadingKana(points, script);
                if (row.integer("pronounce") != KanaTable::moraCount(points))
                    problems.push_back(label + ": pronounce must be the mora count of " + *spelling);
            }
        }
        if (row.isNull("hiragana") && row.isNull("katakana"))
            problems.push_back(label + ": a word needs hiragana or katakana");
        // kana_id must be present, equal the word's leading kana, and exist in the kana table. A
        // word with no spelling has no leading kana and always fails here.
        if (!row.integer("kana_id") || row.integer("kana_id") != leading || !kana.find(*row.integer("kana_id")))
            problems.push_back(label + ": kana_id must be the kana the word begins with");
        // Romaji must be unique across all words, whichever script they are spelled in.
        if (!seen["romaji"].insert(row.textOr("romaji")).second)
            problems.push_back(label + ": another word has the romaji " + inQuotes(row.textOr("romaji")));
        if (auto kanji = row.text("kanji"); kanji && !isKanjiSpelling(*kanji))
            problems.push_back(label + ": kanji " + inQuotes(*kanji) + " must be kanji, with kana only beside them");
        if (!row.isNull("pinyin") && row.isNull("kanji"))
            problems.push_back(label + ": pinyin belongs to words written with kanji");
        requireTogether(row, "words", {"significance", "significance_en", "significance_tc"}, problems);
        const bool hasScene = row.integer("has_scene").value_or(0) != 0;
        if (hasScene != !row.isNull("scene_name"))
            problems.push_back(label + ": has_scene and scene_name must go together");
        // The scene file is looked for as art.scnassets/<scene_name>.qml under the resources.
        if (hasScene && !std::filesystem::exists(m_resources / "art.scnassets" / (row.textOr("scene_name") + ".qml")))
            problems.push_back(label + ": the scene " + inQuotes(row.textOr("scene_name")) + " is missing");
    }
    checkAtLeast("words with hiragana", hiraganaWords, kWordsPerScript, problems);
    checkAtLeast("words with katakana", katakanaWords, kWordsPerScript, problems);
    return problems;
}

std::vector<std::string> ContentChecks::numbers() const {
    Problems problems;
    const std::vector<ContentRow> rows = table("number");
    checkAtLeast("number", rows.size(), kNumberRows, problems);
    // previous starts at 0, so the first number must be positive, and each later one must be
    // larger than the one before it.
    std::int64_t previous = 0;
    for (const ContentRow& row : rows) {
        const std::int64_t number = row.integer("number").value_or(0);
        if (number <= previous)
            problems.push_back(row.label("number") + ": numbers must grow with the id (tiers go from small to large)");
        previous = number;
        if (!isHiraganaText(row.textOr("hiragana")))
            problems.push_back(row.label("number") + ": the reading must be hiragana");
        if (!isRomajiPhrase(row.textOr("romaji")))
            problems.push_back(row.label("number") + ": romaji must be lower-case words with single blanks");
    }
    return problems;
}

std::vector<std::string> ContentChecks::calendar() const {
    Problems problems;
    std::map<std::int64_t, std::vector<ContentRow>> types;
    for (ContentRow& row : table("calender"))
        types[row.integer("type").value_or(-1)].push_back(row);
    // operator[] creates empty groups for missing types, and std::map references stay valid as
    // later keys are added.
    const std::vector<ContentRow>& days = types[0];
    const std::vector<ContentRow>& months = types[1];
    const std::vector<ContentRow>& weekdays = types[2];
    checkCount("calender days", days.size(), 31, problems);
    checkCount("calender months", months.size(), 12, problems);
    checkCount("calender weekdays", weekdays.size(), 7, problems);
    // Days in id order must read 一日, 二日 and so on up to 三十一日; months likewise 一月 to 十二月.
    for (size_t i = 0; i < days.size(); ++i) {
        if (days[i].textOr("kanji") != kanjiNumeral(static_cast<int>(i) + 1) + "日")
            problems.push_back(days[i].label("calender") + ": day " + std::to_string(i + 1) + " is out of order");
    }
    for (size_t i = 0; i < months.size(); ++i) {
        if (months[i].textOr("kanji") != kanjiNumeral(static_cast<int>(i) + 1) + "月")
            problems.push_back(months[i].label("calender") + ": month " + std::to_string(i + 1) + " is out of order");
        if (months[i].isNull("traditional_name") || !isHiraganaText(months[i].textOr("traditional_name_hiragana")) ||
            !isAsciiLowercase(months[i].textOr("traditional_name_romaji")))
            problems.push_back(months[i].label("calender") + ": a month needs its traditional name, in kanji, hiragana and romaji");
    }
    // The two name lists are matched by index, so English name i must belong to Japanese name i.
    const std::vector<std::string> japanese = weekdayNames("ja_JP");
    const std::vector<std::string> english = weekdayNames("en_US");
    for (size_t day = 0; day < japanese.size(); ++day) {
        // The row is used only when the name occurs exactly once, so find_if never dereferences
        // the end iterator.
        const auto matches = std::count_if(weekdays.begin(), weekdays.end(), [&](const auto& r) { return r.textOr("kanji") == japanese[day]; });
        const auto row = std::find_if(weekdays.begin(), weekdays.end(), [&](const auto& r) { return r.textOr("kanji") == japanese[day]; });
        if (matches != 1)
            problems.push_back("calender: the weekday " + japanese[day] + " must have exactly one row, it has " + std::to_string(matches));
        else if (row->textOr("kanji_en") != english[day])
            problems.push_back(row->label("calender") + ": kanji_en of " + japanese[day] + " must be " + english[day]);
    }
    std::set<std::string> weekdayRomaji;
    for (const auto& [type, rows] : types) {
        for (const ContentRow& row : rows) {
            if (type < 0 || type > 2)
                problems.push_back(row.label("calender") + ": type must be 0, 1 or 2");
            if (!isHiraganaText(row.textOr("hiragana")) || !isAsciiLowercase(row.textOr("romaji")))
                problems.push_back(row.label("calender") + ": the reading must be hiragana and lower-case romaji");
            if (type == 2 && !weekdayRomaji.insert(row.textOr("romaji")).second)
                problems.push_back(row.label("calender") + ": two weekdays have the romaji " + row.textOr("romaji"));
            // A traditional name is allowed only on a month row (type 1).
            if (type != 1 && !row.isNull("traditional_name"))
                problems.push_back(row.label("calender") + ": only months have traditional names");
            requireTogether(row, "calender", {"significance", "significance_en", "significance_tc"}, problems);
            requireTogether(row, "calender", {"traditional_name", "traditional_name_hiragana", "traditional_name_romaji"}, problems);
        }
    }
    return problems;
}

std::vector<std::string> ContentChecks::history() const {
    Problems problems;
    const std::vector<ContentRow> rows = table("history");
    checkAtLeast("history", rows.size(), kHistoryArticles, problems);
    static const std::regex pageName("[a-z0-9_]+");
    std::set<std::string> names;
    for (const ContentRow& row : rows) {
        const std::string label = row.label("history");
        const std::string name = row.textOr("html_name");
        // A malformed or repeated name skips the page and icon checks for that row.
        if (!std::regex_match(name, pageName) || !names.insert(name).second) {
            problems.push_back(label + ": html_name " + inQuotes(name) + " must be unique, in lower-case letters, digits and _");
            continue;
        }
        // Each article needs three pages: name.html, name_en.html and name_tc.html.
        for (const char* language : kArticleLanguages)
            checkArticlePage(m_resources / "articles" / (name + language + ".html"), label, problems);
        const std::filesystem::path icon = m_resources / "images" / row.textOr("icon");
        // The icon may be either an .svg or a .png file.
        if (!std::filesystem::exists(icon.string() + ".svg") && !std::filesystem::exists(icon.string() + ".png"))
            problems.push_back(label + ": the icon image " + inQuotes(row.textOr("icon")) + " is missing");
    }
    return problems;
}

std::vector<std::string> ContentChecks::scripts() const {
    Problems problems;
    for (const TableSpec& spec : contentSchema()) {
        for (const ContentRow& row : table(spec.name)) {
            for (const ColumnSpec& column : spec.columns) {
                // Only a column with an _tc sibling is checked: column X as Simplified and X_tc as
                // Traditional.
                const std::string traditional = column.name + "_tc";
                if (!spec.column(traditional))
                    continue;
                const std::string label = row.label(spec.name) + ": ";
                checkScript(row.textOr(column.name), ChineseScript::Simplified, label + column.name, problems);
                checkScript(row.textOr(traditional), ChineseScript::Traditional, label + traditional, problems);
            }
        }
    }
    checkScriptFile(m_resources / "strings" / "base.json", ChineseScript::Simplified, problems);
    checkScriptFile(m_resources / "strings" / "tc.json", ChineseScript::Traditional, problems);
    // Base pages are checked as Simplified and _tc pages as Traditional; _en pages are not
    // checked. A missing page gives nothing here, since history() already reports it.
    for (const ContentRow& row : table("history")) {
        const std::filesystem::path articles = m_resources / "articles";
        checkScriptFile(articles / (row.textOr("html_name") + ".html"), ChineseScript::Simplified, problems);
        checkScriptFile(articles / (row.textOr("html_name") + "_tc.html"), ChineseScript::Traditional, problems);
    }
    return problems;
}

std::vector<std::string> ContentChecks::all() const {
    // Schema problems are returned alone, so the later checks never read a column that is missing
    // or of the wrong kind.
    Problems problems = schema();
    if (!problems.empty())
        return problems;
    // Every remaining check runs even if an earlier one reports problems, and the output keeps
    // this order.
    for (const Problems& part : {texts(), kana(), words(), numbers(), calendar(), history(), scripts()})
        problems.insert(problems.end(), part.begin(), part.end());
    return problems;
}
