// The framework's settings store for its tooling. `Properties` is a key-value text with "#" comments,
// backslash line continuations, "\n" and "\t" escapes and "${key}" placeholders, kept in insertion
// order. `Preferences` merges the framework's properties file with the user's, the user's values
// winning on read; writes go to the framework store only.
#pragma once

#include "foundation/encoding/file_system.hpp"
#include "runtime/errors.hpp"
#include "runtime/ordered_map.hpp"

#include <memory>
#include <string>
#include <vector>

namespace ecs {

/// A property line without "=". Not one of the framework's entity errors.
class InvalidKeyPropertiesException : public runtime::Exception {
public:
    explicit InvalidKeyPropertiesException(std::string key);
    const std::string& key() const { return _key; }

private:
    std::string _key;
};

class Properties {
public:
    using Map = runtime::OrderedMap<std::string, std::string>;
    static constexpr const char* placeholderPattern = "${key}";

    Properties() = default;
    /// Parses the text; a line without "=" is an `InvalidKeyPropertiesException`.
    explicit Properties(std::string_view text);
    explicit Properties(const Map& properties);

    std::vector<std::string> keys() const;
    std::vector<std::string> values() const;
    int count() const { return static_cast<int>(_dict.size()); }

    /// "" when absent; otherwise the value with each "${k}" of a stored key replaced by k's stored value.
    std::string Get(const std::string& key) const;
    /// Stores the trimmed key and the trimmed value, with backslash-n and backslash-t turned into a
    /// line feed and a tab.
    void Set(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const { return _dict.Contains(key); }
    void RemoveProperty(const std::string& key) { _dict.Erase(key); }
    Map ToDictionary() const { return _dict; }
    /// In map order: each pair written when `overwriteExisting` or its key is absent.
    void AddProperties(const Map& properties, bool overwriteExisting);

    /// One "key = value" per entry; a comma list one element per line, aligned under the first.
    std::string ToString() const;
    /// One "key = value" line per entry.
    std::string ToMinifiedString() const;

private:
    Map _dict;
};

class Preferences {
public:
    static constexpr const char* DEFAULT_PROPERTIES_PATH = "Framework.properties";
    static constexpr const char* DEFAULT_USER_PROPERTIES_PATH = "User.properties";

    /// Made with the default paths on the disk on first use.
    static Preferences& sharedInstance();
    static void sharedInstance(std::unique_ptr<Preferences> preferences);

    /// Loads both files; a missing file is an empty store.
    Preferences(std::string propertiesPath = DEFAULT_PROPERTIES_PATH,
                std::string userPropertiesPath = DEFAULT_USER_PROPERTIES_PATH,
                foundation::IFileSystem& files = foundation::DiskFileSystem::Instance());
    /// The two stores as given, without paths (`Refresh` and `Save` then do nothing).
    Preferences(Properties properties, std::unique_ptr<Properties> userProperties);

    const std::string& propertiesPath() const { return _propertiesPath; }
    const std::string& userPropertiesPath() const { return _userPropertiesPath; }
    Properties& properties() { return _properties; }
    Properties& userProperties() { return _userProperties; }
    bool propertiesExist() const;
    bool userPropertiesExist() const;

    void Refresh();
    /// Writes each store's text form to its file; failures reach the caller.
    void Save();

    /// The merged read.
    std::string Get(const std::string& key) const { return Merged().Get(key); }
    /// Into the framework store when it lacks the key or the merged read differs; else nothing.
    void Set(const std::string& key, const std::string& value);
    std::vector<std::string> keys() const { return Merged().keys(); }
    void AddProperties(const Properties::Map& properties, bool overwriteExisting) {
        _properties.AddProperties(properties, overwriteExisting);
    }
    bool HasKey(const std::string& key) const {
        return _properties.HasKey(key) || _userProperties.HasKey(key);
    }
    void Reset() { _properties = Properties(); }
    std::string ToString() const { return Merged().ToString(); }

private:
    Properties Merged() const;
    Properties Load(const std::string& path) const;

    foundation::IFileSystem* _files = nullptr;
    std::string _propertiesPath;
    std::string _userPropertiesPath;
    Properties _properties;
    Properties _userProperties;
};

class IConfigurable {
public:
    virtual ~IConfigurable() = default;
    virtual Properties::Map defaultProperties() const = 0;
    virtual void Configure(Preferences& preferences) = 0;
};

class AbstractConfigurableConfig : public IConfigurable {
public:
    void Configure(Preferences& preferences) override { _preferences = &preferences; }
    /// The stored preferences' text form ("" before `Configure`).
    std::string ToString() const { return _preferences ? _preferences->ToString() : std::string(); }

protected:
    Preferences* _preferences = nullptr;
};

} // namespace ecs
