/*
 * Keeps one flat table of terms per language and answers lookups from the table of the current
 * one. JSON text passes through `AddLanguage`, where `ReadTerms` flattens it; the file and folder
 * loaders end there too. `GetCounted` tries plural forms first and falls back to `Get`, the one
 * lookup that records and logs a missing term.
 */
#include "engine/text/localization.hpp"

#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"
#include "runtime/log.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using Table = runtime::OrderedMap<std::string, std::string>;

// Recurses with the path so far as `prefix`: "Window" holding "Title" is stored as "Window/Title".
// If nested and flat spellings give the same term, the later one replaces the earlier.
void ReadTerms(const runtime::json::Value& node, const std::string& prefix, std::string_view source,
               Table& out) {
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const std::string term = prefix.empty() ? node.NameAt(i) : prefix + "/" + node.NameAt(i);
        const auto& value = node[i];
        if (value.IsObject())
            ReadTerms(value, term, source, out);
        else if (value.IsString())
            out.Set(term, value.AsString());
        else
            throw runtime::JsonException(std::string(source) + ": the term '" + term + "' is a " +
                                         std::string(runtime::json::TokenName(value.Kind())) +
                                         ", not a string");
    }
}

/// Russian: 1, 21, 101 take "one"; 2-4, 22-24 take "few"; 0, 5-20, 25-30 take "many".
std::string_view EastSlavicForm(double count) {
    // The sign is dropped, so -21 is treated as 21. Fractions and NaN fail the comparison, and the
    // upper bound keeps infinity and huge counts away from the integer cast.
    const double whole = std::floor(std::fabs(count));
    if (whole != std::fabs(count) || whole > 1e15)
        return "other";
    const auto n = static_cast<long long>(whole);
    const long long tens = n % 100;
    // 21 ends in 1 and its last two digits are not 11, so it is "one"; 11 and 111 fall through to
    // "many". Likewise 22 is "few" but 112, with last two digits 12, is "many".
    if (n % 10 == 1 && tens != 11)
        return "one";
    if (n % 10 >= 2 && n % 10 <= 4 && (tens < 12 || tens > 14))
        return "few";
    return "many";
}

} // namespace

void Localization::AddLanguage(const std::string& language, std::string_view json, std::string_view source) {
    const std::string name = source.empty() ? language : std::string(source);
    runtime::json::Value root;
    try {
        root = runtime::json::Parse(json);
    } catch (const runtime::JsonException& error) {
        throw runtime::JsonException(name + ": " + error.what(), std::current_exception());
    }
    if (!root.IsObject())
        throw runtime::JsonException(name + ": a language file must be a JSON object of terms");
    // The table is filled before it is stored, so a term that throws leaves any earlier version of
    // the language untouched.
    Table table;
    ReadTerms(root, {}, name, table);
    _languages.Set(language, std::move(table));
    if (_current.empty())
        _current = language;
}

// Binary mode hands the parser the file's bytes without line-ending translation.
void Localization::LoadLanguageFile(const std::string& language, const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw runtime::ArgumentException("Cannot read the language file '" + file.string() + "'", "file");
    std::ostringstream text;
    text << stream.rdbuf();
    AddLanguage(language, text.str(), file.string());
}

// If one file throws, the languages before it stay loaded and the rest are not tried.
void Localization::LoadFolder(const std::filesystem::path& folder,
                              const std::vector<std::pair<std::string, std::string>>& languages) {
    for (const auto& [language, code] : languages)
        LoadLanguageFile(language, folder / (code + ".json"));
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    for (const auto& entry : _languages)
        names.push_back(entry.first);
    return names;
}

bool Localization::HasLanguage(std::string_view language) const {
    return _languages.Contains(std::string(language));
}

// Unknown names are refused before `_current` changes, so a failed switch keeps the old language
// and raises nothing.
void Localization::SetCurrentLanguage(const std::string& language) {
    if (!_languages.Contains(language))
        throw runtime::ArgumentException("No texts for the language '" + language + "'", "language");
    if (language == _current)
        return;
    _current = language;
    const std::string current = _current; // handlers may switch again
    LanguageChanged.Raise(current);
}

// Doesn't log or record a miss, so it suits probing for optional terms.
bool Localization::HasTerm(std::string_view term) const {
    const Table* table = _languages.Find(_current);
    return table && table->Contains(std::string(term));
}

// The names are matched exactly, case included. Elsewhere just 1 itself is "one": -1 is "other"
// here but "one" in Russian.
std::string_view Localization::PluralForm(double count) const {
    if (_current == "Russian" || _current == "ru")
        return EastSlavicForm(count);
    return count == 1 ? "one" : "other";
}

// For "Serve" and 5 in Russian the order is "Serve/many", "Serve/other", "Serve". A missing form
// is passed over silently; a warning comes from the last step and names the bare term.
std::string Localization::GetCounted(std::string_view term, double count) const {
    if (const Table* table = _languages.Find(_current)) {
        const std::string base = std::string(term) + "/";
        if (const std::string* text = table->Find(base + std::string(PluralForm(count))))
            return *text;
        if (const std::string* text = table->Find(base + "other"))
            return *text;
    }
    return Get(term);
}

std::string Localization::Get(std::string_view term) const {
    const std::string key(term);
    if (const Table* table = _languages.Find(_current))
        if (const std::string* text = table->Find(key))
            return *text;
    // `emplace` reports true for a new (language, term) pair, which limits the log to one line per
    // pair. This writes to `_warned` in a const method, so concurrent calls need outside locking.
    if (_warned.emplace(_current, key).second)
        runtime::Log::Warning("[Localization] Missing term '" + key + "' in " +
                              (_current.empty() ? std::string("(no language)") : _current));
    return key;
}

} // namespace engine
