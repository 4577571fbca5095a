// The profile document as UTF-8 JSON bytes.
#pragma once

#include "app/persistence/profile_data.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace app {

class JsonGlobals;

class IStorageFormat {
public:
    virtual ~IStorageFormat() = default;
    virtual std::shared_ptr<IProfileData> CreateNew() const = 0;
    virtual std::shared_ptr<IProfileLocationData> CreateLocationData(const std::string& id) const = 0;
    /// No document gives no bytes.
    virtual std::vector<std::uint8_t> Serialize(const IProfileData* document) const = 0;
    /// No bytes give no document; so does a root whose type key is unknown. Malformed text throws.
    /// Entries whose type key this build does not know read as null; with `unknown`, each one is
    /// described there as "<where>: <key>" (where: "root", "System", "Global", "Locations" or
    /// "location <id>").
    virtual std::shared_ptr<IProfileData> Deserialize(std::span<const std::uint8_t> bytes,
                                                      std::vector<std::string>* unknown = nullptr) const = 0;
};

class JsonStorageFormat final : public IStorageFormat {
public:
    /// `globals` must outlive the format.
    explicit JsonStorageFormat(const JsonGlobals& globals)
        : _globals(globals) {}

    std::shared_ptr<IProfileData> CreateNew() const override;
    std::shared_ptr<IProfileLocationData> CreateLocationData(const std::string& id) const override;
    std::vector<std::uint8_t> Serialize(const IProfileData* document) const override;
    /// NUL bytes after the root (the cipher's zero padding) are skipped like white space; any other
    /// text after it is a `runtime::JsonException`.
    std::shared_ptr<IProfileData> Deserialize(std::span<const std::uint8_t> bytes,
                                              std::vector<std::string>* unknown = nullptr) const override;

private:
    const JsonGlobals& _globals;
};

} // namespace app
