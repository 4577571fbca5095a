/*
 * Parses, stores and writes key-value settings, and layers a user store over a framework store.
 * Text is split into lines, continuations are joined, and each pair goes through
 * `Properties::Set`, which trims and unescapes it; the writers escape line feeds and tabs again.
 * `Preferences` loads both stores through its file system, and its reads build a fresh merged
 * copy, so a change to either store shows in the next read. `Save` is what carries changes to the
 * files; `Refresh` replaces both stores with what the files hold.
 */
#include "ecs/properties.hpp"

#include "ecs/string_extensions.hpp"

namespace ecs {

namespace {

// `from` must not be empty, as an empty match would be found again without end. The position moves
// past each replacement, so inserted text is not searched again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

std::string Trim(std::string_view text) {
    const char* ws = " \t\n\r\f\v";
    auto first = text.find_first_not_of(ws);
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(ws);
    return std::string(text.substr(first, last - first + 1));
}

std::string Escape(const std::string& value) {
    return ReplaceAll(ReplaceAll(value, "\n", "\\n"), "\t", "\\t");
}

} // namespace

InvalidKeyPropertiesException::InvalidKeyPropertiesException(std::string key)
    : runtime::Exception("Invalid key: " + key)
    , _key(std::move(key)) {}

Properties::Properties(std::string_view text) {
    std::string normal = ReplaceAll(ReplaceAll(std::string(text), "\r\n", "\n"), "\r", "\n");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Once the last line is taken, `start` is one past the size, which ends the loop; empty text
    // gives a single empty line, which is skipped.
    while (start <= normal.size()) {
        auto end = normal.find('\n', start);
        if (end == std::string::npos)
            end = normal.size();
        std::string line = normal.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        line.erase(0, line.find_first_not_of(' ') == std::string::npos ? line.size()
                                                                       : line.find_first_not_of(' '));
        // Comment and blank lines go before continuations are joined, so one standing between two
        // continued lines does not break the value.
        if (line.empty() || line.front() == '#')
            continue;
        lines.push_back(std::move(line));
    }
    std::string pending;
    for (const auto& line : lines) {
        pending += line;
        if (!pending.empty() && pending.back() == '\\') {
            // The backslash is removed and the next line appended without its leading spaces: "a =
            // 1, \" followed by "   2" becomes "a = 1, 2".
            pending.pop_back();
            continue;
        }
        // The first "=" splits the line, so a value may contain more of them: "k = a=b" stores
        // "a=b" under "k".
        auto eq = pending.find('=');
        if (eq == std::string::npos)
            throw InvalidKeyPropertiesException(pending);
        Set(pending.substr(0, eq), pending.substr(eq + 1));
        pending.clear();
    }
}

Properties::Properties(const Map& properties)
    : _dict(properties) {}

std::vector<std::string> Properties::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : _dict)
        out.push_back(k);
    return out;
}

std::vector<std::string> Properties::values() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : _dict)
        out.push_back(v);
    return out;
}

// Expands placeholders in one pass over the stored text. With "dir" stored as "src", "${dir}/x"
// has its brace at 5, yields the name "dir", and gives "src" plus the rest from position 6, "/x".
// An inserted value is not expanded itself, an unknown key leaves its placeholder as written, and
// an unclosed "${" ends the search with the remainder copied unchanged.
std::string Properties::Get(const std::string& key) const {
    const std::string* stored = _dict.Find(key);
    if (!stored)
        return {};
    std::string out;
    std::size_t at = 0;
    while (true) {
        auto open = stored->find("${", at);
        if (open == std::string::npos)
            break;
        auto close = stored->find('}', open + 2);
        if (close == std::string::npos)
            break;
        out.append(*stored, at, open - at);
        std::string name = stored->substr(open + 2, close - open - 2);
        if (const std::string* value = _dict.Find(name))
            out += *value;
        else
            out.append(*stored, open, close + 1 - open);
        at = close + 1;
    }
    out.append(*stored, at);
    return out;
}

void Properties::Set(const std::string& key, const std::string& value) {
    // Trimming comes before unescaping, so a line feed or tab written as an escape at the end of a
    // value survives.
    _dict.Set(Trim(key), ReplaceAll(ReplaceAll(Trim(value), "\\n", "\n"), "\\t", "\t"));
}

void Properties::AddProperties(const Map& properties, bool overwriteExisting) {
    for (const auto& [k, v] : properties)
        if (overwriteExisting || !HasKey(k))
            Set(k, v);
}

std::string Properties::ToString() const {
    std::string out;
    for (const auto& [key, value] : _dict) {
        auto pieces = StringExtension::ArrayFromCSV(Escape(value));
        std::string joined;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                joined += ", \\\n";
            // The padding is the key's length plus 3 for " = ". Key "ids" with "a, b" gives "ids =
            // a, \" and then six spaces and "b", which the parser joins back to "a, b".
            joined += std::string(key.size() + 3, ' ') + pieces[i];
        }
        // The first element follows "key = " directly, so its own padding is removed.
        joined.erase(0, joined.find_first_not_of(" \t\n\r") == std::string::npos
                            ? joined.size()
                            : joined.find_first_not_of(" \t\n\r"));
        out += key + " = " + joined + (pieces.size() > 1 ? "\n\n" : "\n");
    }
    return out;
}

std::string Properties::ToMinifiedString() const {
    std::string out;
    for (const auto& [key, value] : _dict)
        out += key + " = " + Escape(value) + "\n";
    return out;
}

namespace {
std::unique_ptr<Preferences>& SharedPreferences() {
    // The framework tooling's one settings object.
    static std::unique_ptr<Preferences> shared;
    return shared;
}
} // namespace

Preferences& Preferences::sharedInstance() {
    if (!SharedPreferences())
        SharedPreferences() = std::make_unique<Preferences>();
    return *SharedPreferences();
}

void Preferences::sharedInstance(std::unique_ptr<Preferences> preferences) {
    // The previous object is destroyed here, so references obtained from it earlier become
    // invalid. Passing null makes the next `sharedInstance()` call create a default one.
    SharedPreferences() = std::move(preferences);
}

Preferences::Preferences(std::string propertiesPath, std::string userPropertiesPath,
                         foundation::IFileSystem& files)
    : _files(&files)
    , _propertiesPath(std::move(propertiesPath))
    , _userPropertiesPath(std::move(userPropertiesPath)) {
    Refresh();
}

Preferences::Preferences(Properties properties, std::unique_ptr<Properties> userProperties)
    : _properties(std::move(properties))
    , _userProperties(userProperties ? std::move(*userProperties) : Properties()) {}

bool Preferences::propertiesExist() const {
    return _files && _files->Exists(_propertiesPath);
}

bool Preferences::userPropertiesExist() const {
    return _files && _files->Exists(_userPropertiesPath);
}

// Requires `_files` to be set; `Refresh` checks that before calling.
Properties Preferences::Load(const std::string& path) const {
    if (!_files->Exists(path))
        return Properties();
    auto bytes = _files->ReadAllBytes(path);
    return Properties(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Preferences::Refresh() {
    if (!_files)
        return;
    _properties = Load(_propertiesPath);
    _userProperties = Load(_userPropertiesPath);
}

void Preferences::Save() {
    if (!_files)
        return;
    auto write = [this](const std::string& path, const std::string& text) {
        _files->WriteAllBytes(path,
                              std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    // The stores hold pairs without comments, so "#" lines of a loaded file are not written back.
    write(_propertiesPath, _properties.ToString());
    write(_userPropertiesPath, _userProperties.ToString());
}

void Preferences::Set(const std::string& key, const std::string& value) {
    // The comparison uses the merged, expanded value. If the framework has "a" and the user "b",
    // setting "b" writes nothing, while setting "a" writes the framework store and reads still
    // give "b".
    if (!_properties.HasKey(key) || Get(key) != value)
        _properties.Set(key, value);
}

// Placeholders are resolved after merging, so a framework value containing "${dir}" picks up the
// user's "dir".
Properties Preferences::Merged() const {
    Properties merged(_properties.ToDictionary());
    merged.AddProperties(_userProperties.ToDictionary(), true);
    return merged;
}

} // namespace ecs
