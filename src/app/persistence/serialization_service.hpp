// The only path between the game's live state and the profile document. Serializers are listed by
// priority (stable: equal priorities keep the order they were first added); each scope is read and
// written only while no tag blocks it. A save collects every open scope first and changes the
// document only when all of them succeeded, then writes the file. Reading guards each serializer on
// its own: one that fails is logged, the others still read, and a copy of the file is kept before it
// is next written. The service must outlive the serializers' use of it; it detaches them when it dies.
#pragma once

#include "app/persistence/serialization_types.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace runtime::di {
class Container;
}

namespace app {

class IStorageFormat;
class PlayerProfileService;

class ISerializationService {
public:
    virtual ~ISerializationService() = default;
    virtual const std::string& LocationToLoad() const = 0;
    virtual void SetLocationToLoad(std::string id) = 0;
    virtual void EnableTag(const SerializationTag& tag, Operation operation, bool enabled) = 0;
    virtual void AddLocation(const std::string& locationId, bool enableOverwrite) = 0;
    virtual void RemoveLocation(const std::string& locationId) = 0;
    virtual std::vector<std::string> ActiveLocationIds() const = 0;
    virtual void Resolve(runtime::di::Container& container) = 0;
    virtual void Serialize() = 0;
    /// Saves as `Serialize` does and tells whether the whole profile reached the disk: false when a
    /// scope was blocked, a serializer failed or the file was not written.
    virtual bool TrySerialize() {
        Serialize();
        return false;
    }
    virtual void Deserialize() = 0;
    virtual void ResetAllProgress() = 0;
};

class SerializationService final : public ISerializationService {
public:
    static const SerializationTag& WaitingForLocation();

    /// Both must outlive the service.
    SerializationService(const IStorageFormat& format, PlayerProfileService& profile);
    ~SerializationService() override;
    SerializationService(const SerializationService&) = delete;
    SerializationService& operator=(const SerializationService&) = delete;

    const std::string& LocationToLoad() const override { return _locationToLoad; }
    /// Logs "[SerializationService] SetLocationToLoad=<id>"; an empty id blocks Global and Location.
    void SetLocationToLoad(std::string id) override;
    /// `enabled` lifts the block for the operation's parts; otherwise sets it (once).
    void EnableTag(const SerializationTag& tag, Operation operation, bool enabled) override;
    bool CanRead(SerializationScope scope) const { return _canRead[Index(scope)]; }
    bool CanWrite(SerializationScope scope) const { return _canWrite[Index(scope)]; }

    /// Makes sure a section exists (replaced by an empty one at the end with `enableOverwrite`) and
    /// writes the profile, whatever the tags say. A failed serialization reaches the caller.
    void AddLocation(const std::string& locationId, bool enableOverwrite) override;
    void RemoveLocation(const std::string& locationId) override;
    std::vector<std::string> ActiveLocationIds() const override;

    /// Lists every serializer `container` resolves (parents included) that is not listed yet.
    void Resolve(runtime::di::Container& container) override;
    /// Lists one serializer (the same object at most once) and re-sorts.
    void Register(IProfileSegmentSerializer& serializer);
    void UnregisterSerializer(IProfileSegmentSerializer& serializer);
    const std::vector<IProfileSegmentSerializer*>& Serializers() const { return _serializers; }

    /// Refreshes the open scopes and writes the file (also when every scope is blocked). Never throws.
    void Serialize() override;
    bool TrySerialize() override;
    /// Refreshes only the records of serializers derived from the marker class `TMarker`, ignoring
    /// the tags, and writes the file. Never throws.
    template <typename TMarker>
    void PartialSerialize() {
        PartialSerialize(
            [](const IProfileSegmentSerializer& s) { return dynamic_cast<const TMarker*>(&s) != nullptr; });
    }
    void PartialSerialize(const std::function<bool(const IProfileSegmentSerializer&)>& selects);
    /// Hands the open scopes' records to their serializers. Never throws.
    void Deserialize() override;
    void ResetAllProgress() override;

private:
    static std::size_t Index(SerializationScope s) { return static_cast<std::size_t>(s); }
    SegmentList WriteScope(const std::vector<IProfileSegmentSerializer*>& serializers,
                           SerializationScope scope) const;
    SegmentList ReplaceDataFor(const SegmentList& list,
                               const std::vector<IProfileSegmentSerializer*>& serializers,
                               SerializationScope scope) const;
    /// The location section, created and appended when missing.
    IProfileLocationData& SectionFor(IProfileData& document, const std::string& id) const;
    /// True when every serializer that was called succeeded.
    bool ReadScope(const std::optional<SegmentList>& records, SerializationScope scope);
    bool WriteDocument();

    std::string _locationToLoad;
    const IStorageFormat& _format;
    PlayerProfileService& _profile;
    std::vector<IProfileSegmentSerializer*> _serializers;
    std::vector<SerializationTag> _readBlocks;
    std::vector<SerializationTag> _writeBlocks;
    std::array<bool, 3> _canRead{};
    std::array<bool, 3> _canWrite{};
};

} // namespace app
