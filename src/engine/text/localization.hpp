// Translated texts by term, one table per language, and the current language. The app owns one.
//
// A language file is a JSON object of terms, for example content/texts/en.json:
//   { "Window/WinMission/Title": "Well done!", "Shop/Price": "{0} coins" }
// Nested objects are read as terms joined by "/" ({"Window": {"WinMission": {"Title": ...}}} gives the
// same term), so either layout may be edited. Every value must be a string.
//
// A text that holds a count keeps one form per plural category of the language below its term
// ({"Serve": {"one": "Serve {0} customer", "other": "Serve {0} customers"}}); `GetCounted` picks the
// form the count asks for.
#pragma once

#include "runtime/event.hpp"
#include "runtime/ordered_map.hpp"
#include "runtime/text/format.hpp"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Localization {
public:
    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// Adds (or replaces) a language from JSON text; `source` names the file in error messages. A
    /// `JsonException` naming the source and term for malformed text or a value that is not a string.
    /// The first language added becomes the current one, without an event.
    void AddLanguage(const std::string& language, std::string_view json, std::string_view source = {});
    /// Reads a language file; an `ArgumentException` naming it when it cannot be read.
    void LoadLanguageFile(const std::string& language, const std::filesystem::path& file);
    /// Loads "<folder>/<code>.json" for each (language, code) pair, in order.
    void LoadFolder(const std::filesystem::path& folder,
                    const std::vector<std::pair<std::string, std::string>>& languages);

    /// Language names in the order they were added.
    std::vector<std::string> Languages() const;
    bool HasLanguage(std::string_view language) const;

    const std::string& CurrentLanguage() const { return _current; }
    /// Switches language and raises `LanguageChanged` when it differs; an `ArgumentException` for a
    /// language that was never added.
    void SetCurrentLanguage(const std::string& language);

    bool HasTerm(std::string_view term) const;
    /// The text of a term in the current language; the term itself when missing, with a warning the
    /// first time each term is missed in a language. A map lookup.
    std::string Get(std::string_view term) const;
    /// The text with "{0}", "{1}"... filled from the arguments.
    template <typename... Args>
    std::string Get(std::string_view term, const Args&... args) const {
        return runtime::Format(Get(term), args...);
    }

    /// The plural category of `count` in the current language: "one" or "other" by default (English);
    /// in Russian (a language named "Russian" or "ru") "one", "few" or "many" for whole counts and
    /// "other" for fractions.
    std::string_view PluralForm(double count) const;
    /// The text of "<term>/<form>" for the count's form, else of "<term>/other", else of the term
    /// itself. Up to three map lookups.
    std::string GetCounted(std::string_view term, double count) const;
    /// The counted text with "{0}", "{1}"... filled from the arguments.
    template <typename... Args>
    std::string GetCounted(std::string_view term, double count, const Args&... args) const {
        return runtime::Format(GetCounted(term, count), args...);
    }

    /// Raised with the new language after it becomes current.
    runtime::Event<const std::string&> LanguageChanged;

private:
    using Table = runtime::OrderedMap<std::string, std::string>;

    runtime::OrderedMap<std::string, Table> _languages;
    std::string _current;
    mutable std::set<std::pair<std::string, std::string>, std::less<>> _warned;
};

} // namespace engine
