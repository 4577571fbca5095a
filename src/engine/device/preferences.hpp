// The key-value preferences store: ints, floats and strings under text keys. Reading a key that is
// absent, or that holds another type, gives the default. Changes live in memory until `Save`.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes the changes out; false (after an error line in the log) when that failed.
    virtual bool Save() = 0;
};

/// Preferences held in memory only; `Save` keeps nothing. For tests, and the base of the file store.
class MemoryPreferences : public IPreferences {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override { Put(key, value); }
    void SetFloat(std::string_view key, float value) override { Put(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Put(key, std::string(value)); }
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override {
        _dirty = false;
        return true;
    }

    /// Every entry, ordered by key.
    const std::map<std::string, Value, std::less<>>& Entries() const { return _entries; }

protected:
    void Put(std::string_view key, Value value);
    bool Dirty() const { return _dirty; }
    void SetDirty(bool dirty) { _dirty = dirty; }
    std::map<std::string, Value, std::less<>>& MutableEntries() { return _entries; }

private:
    std::map<std::string, Value, std::less<>> _entries;
    bool _dirty = false;
};

/// The desktop store: one JSON object in a file, keys in order, ints as integers, floats with a
/// decimal point, strings as strings. A missing file starts empty. One that cannot be read or parsed,
/// that holds a value of a kind the store does not keep (true or false, null, a list, an object, a
/// number beyond an int's or a float's range), or a folder in its place, is renamed aside,
/// "preferences.json.unreadable-1", with a warning that names it and why, and the store starts empty; when it
/// cannot be renamed, the store starts empty, logs an error and never saves over it. `Save` writes only after
/// a change, through `WriteFileAtomically`, so a failed save leaves the previous file whole.
class JsonFilePreferences final : public MemoryPreferences {
public:
    explicit JsonFilePreferences(std::string path);
    bool Save() override;
    const std::string& Path() const { return _path; }

private:
    void SetAside(const std::string& reason);

    std::string _path;
    bool _keptInPlace = false; ///< an unreadable file that could not be set aside
};

} // namespace engine
