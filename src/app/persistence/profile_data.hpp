// The profile document: everything the player owns and has done, as three lists of saved records
// (System, Global, one per location). In JSON every record, location section and the root are written
// in the envelope {"t": type key, "v": members}; the type keys are the file format (profile_type_keys.hpp).
// An absent list is left out of the JSON and differs from an empty one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

class IVersionedData {
public:
    virtual ~IVersionedData() = default;
    /// Written for information first in each object; never read back or compared.
    virtual std::int32_t Version() const = 0;
};

/// One saved record.
class IProfileSegmentData : public IVersionedData {};

using SegmentList = std::vector<std::shared_ptr<IProfileSegmentData>>;

class IProfileLocationData : public IVersionedData {
public:
    virtual const std::string& Id() const = 0;
    virtual std::optional<SegmentList>& Data() = 0;
    virtual const std::optional<SegmentList>& Data() const = 0;
};

using LocationList = std::vector<std::shared_ptr<IProfileLocationData>>;

class IProfileData : public IVersionedData {
public:
    virtual std::optional<SegmentList>& System() = 0;
    virtual std::optional<SegmentList>& Global() = 0;
    virtual std::optional<LocationList>& Locations() = 0;
};

class ProfileJsonData final : public IProfileData {
public:
    std::int32_t Version() const override { return 2; }
    std::optional<SegmentList>& System() override { return system; }
    std::optional<SegmentList>& Global() override { return global; }
    std::optional<LocationList>& Locations() override { return locations; }

    std::optional<SegmentList> system;
    std::optional<SegmentList> global;
    std::optional<LocationList> locations;
};

class ProfileLocationJsonData final : public IProfileLocationData {
public:
    ProfileLocationJsonData() = default;
    explicit ProfileLocationJsonData(std::string id)
        : id(std::move(id)) {}
    std::int32_t Version() const override { return 1; }
    const std::string& Id() const override { return id; }
    std::optional<SegmentList>& Data() override { return data; }
    const std::optional<SegmentList>& Data() const override { return data; }

    std::string id;
    std::optional<SegmentList> data;
};

/// Base of every record class. A record states its own `Version` (1 for every record of the game);
/// register it with `RegisterProfileRecord` so that "Version" is written before its own members.
class ProfileSegmentJsonData : public IProfileSegmentData {};

} // namespace app
