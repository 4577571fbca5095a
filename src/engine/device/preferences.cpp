/*
 * Stores ints, floats and strings by name in memory and keeps them in one JSON file. The
 * constructor loads the file once; from then on the getters and `Put` work on the map alone, and
 * `Save` writes the map out. A dirty flag, raised by real changes and lowered by a successful
 * write, tells `Save` whether there is work. A file that cannot be read whole leaves the store
 * empty and is moved aside or, if that fails, guarded against being overwritten.
 */
#include "engine/device/preferences.hpp"

#include "engine/device/atomic_file.hpp"
#include "engine/device/side_file.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"
#include "runtime/log.hpp"

#include <cmath>
#include <filesystem>
#include <limits>

namespace engine {

namespace {
/// The magnitude from which a double no longer rounds to a finite float (half a step above the largest).
const double FloatRoundingLimit = std::ldexp(1.0 - std::ldexp(1.0, -25), 128);

// Gives null both for a missing name and for a value of another type, so `GetInt` on a stored
// string answers its default instead of failing. The pointer goes into the map and holds only
// until the entry is changed or erased.
template <typename T>
const T* Lookup(const std::map<std::string, MemoryPreferences::Value, std::less<>>& entries,
                std::string_view key) {
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}
} // namespace

int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Lookup<int>(_entries, key);
    return v ? *v : defaultValue;
}

float MemoryPreferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Lookup<float>(_entries, key);
    return v ? *v : defaultValue;
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Lookup<std::string>(_entries, key);
    return v ? *v : std::string(defaultValue);
}

bool MemoryPreferences::HasKey(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

void MemoryPreferences::DeleteKey(std::string_view key) {
    auto found = _entries.find(key);
    // Deleting what is not there does not mark the store dirty, so it gives `Save` no reason to
    // write.
    if (found == _entries.end())
        return;
    _entries.erase(found);
    _dirty = true;
}

void MemoryPreferences::DeleteAll() {
    if (_entries.empty())
        return;
    _entries.clear();
    _dirty = true;
}

void MemoryPreferences::Put(std::string_view key, Value value) {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        _entries.emplace(std::string(key), std::move(value));
    } else {
        // The variant compares type as well as value: putting int 1 over int 1 changes nothing,
        // while float 1 over int 1 replaces it and marks the store dirty.
        if (found->second == value)
            return;
        found->second = std::move(value);
    }
    _dirty = true;
}

JsonFilePreferences::JsonFilePreferences(std::string path)
    : _path(std::move(path)) {
    std::string text;
    try {
        // No file is the normal first start: the store is empty and nothing is set aside.
        if (!PathPresent(_path))
            return;
        const auto bytes = ReadWholeFile(_path);
        text.assign(bytes.begin(), bytes.end());
    } catch (const std::exception& e) {
        SetAside(e.what());
        return;
    }
    try {
        runtime::json::Value root = runtime::json::Parse(text);
        if (!root.IsObject())
            throw runtime::JsonException("the file does not hold an object");
        // Filled directly, as `Put` would mark the freshly loaded store dirty.
        auto& entries = MutableEntries();
        for (std::size_t i = 0; i < root.Size(); ++i) {
            const runtime::json::Value& v = root[i];
            const std::string& name = root.NameAt(i);
            // A value the store cannot hold (a newer build's, or one edited by hand) makes the file
            // one this build cannot read: it is set aside whole rather than saved over without it.
            auto unfit = [&](const char* what) {
                return runtime::JsonException("'" + name + "' holds " + std::string(what) +
                                              ", which the preferences do not keep");
            };
            switch (v.Kind()) {
            case runtime::json::ValueKind::Integer:
                // `IsBigInteger` is asked first, so `AsInt64` is not called on a big integer.
                // 2147483647 is kept, 2147483648 is refused.
                if (v.IsBigInteger() || v.AsInt64() < std::numeric_limits<int>::min() ||
                    v.AsInt64() > std::numeric_limits<int>::max())
                    throw unfit("a whole number beyond their range");
                entries.insert_or_assign(name, static_cast<int>(v.AsInt64()));
                break;
            case runtime::json::ValueKind::Float:
                // Written as a negated less-than so that NaN, for which the comparison is false,
                // is refused too. 1e39 is refused; 3.4028235e38 still rounds to the largest float.
                if (!(std::abs(v.AsDouble()) < FloatRoundingLimit))
                    throw unfit("a number beyond their range");
                entries.insert_or_assign(name, static_cast<float>(v.AsDouble()));
                break;
            case runtime::json::ValueKind::String:
                entries.insert_or_assign(name, v.AsString());
                break;
            case runtime::json::ValueKind::Boolean:
                throw unfit("true or false");
            case runtime::json::ValueKind::Null:
                throw unfit("null");
            case runtime::json::ValueKind::Array:
                throw unfit("a list");
            case runtime::json::ValueKind::Object:
                throw unfit("an object");
            }
        }
    } catch (const std::exception& e) {
        // Values read before the bad one must go as well: half a set would look complete and could
        // be saved later.
        MutableEntries().clear();
        SetAside(e.what());
    }
}

void JsonFilePreferences::SetAside(const std::string& reason) {
    try {
        const std::string aside = MoveAside(_path, "unreadable");
        runtime::Log::Warning("[Preferences] Cannot read '" + _path + "' (" + reason + "); it is kept as '" +
                              std::filesystem::path(aside).filename().string() +
                              "' and the preferences start empty");
    } catch (const std::exception& e) {
        // The unread file is still at `_path`; this flag makes every later `Save` with changes
        // refuse, so the file's contents survive.
        _keptInPlace = true;
        runtime::Log::Error("[Preferences] Cannot read '" + _path + "' (" + reason + ") nor set it aside (" +
                            e.what() + "); the preferences start empty and are not saved over it");
    }
}

bool JsonFilePreferences::Save() {
    // A store without changes counts as saved, even while `_keptInPlace` is set.
    if (!Dirty())
        return true;
    if (_keptInPlace) {
        runtime::Log::Error("[Preferences] Not saved: '" + _path + "' could not be read or set aside");
        return false;
    }
    runtime::json::Value root = runtime::json::Value::Object();
    for (const auto& [key, value] : Entries()) {
        if (const int* i = std::get_if<int>(&value))
            root.Add(key, runtime::json::Value::Integer(*i));
        else if (const float* f = std::get_if<float>(&value))
            root.Add(key, runtime::json::Value::Single(*f));
        else
            root.Add(key, runtime::json::Value::String(std::get<std::string>(value)));
    }
    try {
        std::string text = runtime::json::Write(root, runtime::json::Formatting::Indented);
        // The first save may come before anything else has made the data folder.
        if (const auto folder = std::filesystem::path(_path).parent_path(); !folder.empty()) {
            // A folder that cannot be made shows up as a failed write just below, and that failure
            // is the one logged.
            std::error_code ignored;
            std::filesystem::create_directories(folder, ignored);
        }
        WriteFileAtomically(_path,
                            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const runtime::Exception& e) {
        runtime::Log::Error("[Preferences] " + e.Message());
        return false;
    }
    // Lowered only after the write went through; a failed save stays dirty and the next `Save`
    // tries again.
    SetDirty(false);
    return true;
}

} // namespace engine
