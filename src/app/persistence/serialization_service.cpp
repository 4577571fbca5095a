/*
 * Moves saved records between the profile document and the registered serializers, and decides
 * which scopes may be read or written at a given moment. Tags close scopes, and a scope is open
 * only while no tag blocks it; Global and Location stay closed until a location id is set. Saving
 * collects records from the serializers in priority order, puts them into the document and has the
 * profile service write it whole. Loading walks the same order and hands each serializer the
 * record matching its data type. Failures while saving or loading are logged here and not passed
 * on to the caller.
 */
#include "app/persistence/serialization_service.hpp"

#include "app/persistence/json_storage_format.hpp"
#include "app/persistence/player_profile_service.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace app {

namespace {

// `typeid` on a polymorphic reference gives the record's real class, which is compared with a
// serializer's `DataType()`. Callers dereference list entries to get here, so the lists must hold
// no null.
std::type_index ClassOf(const IProfileSegmentData& record) {
    return typeid(record);
}

constexpr std::array<SerializationScope, 3> AllScopes = {
    SerializationScope::System, SerializationScope::Global, SerializationScope::Location};

const char* Flag(bool b) {
    return b ? "True" : "False";
}

std::string Describe(const std::exception& e) {
    if (auto* ours = dynamic_cast<const runtime::Exception*>(&e))
        return ours->Describe();
    return e.what();
}

// Serves error messages, so a missing registry or an unregistered class yields a placeholder
// instead of a second failure.
std::string TypeNameOf(std::type_index type) {
    if (runtime::TypeRegistry::HasCurrent())
        if (const auto* info = runtime::TypeRegistry::Current().Find(type))
            return std::string(info->FullName());
    return "<unregistered record class>";
}

} // namespace

// ---- tags and the serializer base ----------------------------------------------------------------

std::string_view ToString(SerializationScope scope) {
    switch (scope) {
    case SerializationScope::System:
        return "System";
    case SerializationScope::Global:
        return "Global";
    case SerializationScope::Location:
        return "Location";
    }
    return "?";
}

SerializationTag::SerializationTag(std::string label, std::vector<SerializationScope> scopes)
    : _label(std::move(label))
    , _scopes(std::move(scopes)) {
    // A tag given no scopes blocks all of them.
    if (_scopes.empty())
        _scopes.assign(AllScopes.begin(), AllScopes.end());
    // Sorting makes the order of the arguments irrelevant: {Location, Global} and {Global,
    // Location} end up as the same list, which the comparisons below rely on.
    std::stable_sort(_scopes.begin(), _scopes.end());
}

bool SerializationTag::Blocks(SerializationScope scope) const {
    return std::find(_scopes.begin(), _scopes.end(), scope) != _scopes.end();
}

// For example "[Global,Location/WaitingForLocation]".
std::string SerializationTag::ToString() const {
    std::string s = "[";
    for (std::size_t i = 0; i < _scopes.size(); ++i)
        s += (i ? "," : "") + std::string(app::ToString(_scopes[i]));
    return s + "/" + _label + "]";
}

// Orders by number of scopes, then by the scopes, then by label, so a tag blocking one scope
// precedes a tag blocking two whatever their labels are.
bool operator<(const SerializationTag& a, const SerializationTag& b) {
    if (a._scopes.size() != b._scopes.size())
        return a._scopes.size() < b._scopes.size();
    if (a._scopes != b._scopes)
        return a._scopes < b._scopes;
    return a._label < b._label;
}

const SerializationTag& SerializationTag::DisableByGameLoading() {
    static const SerializationTag tag("Global.GameLoading");
    return tag;
}

const SerializationTag& SerializationTag::DisableByGameplay() {
    static const SerializationTag tag("Global.Tutorial");
    return tag;
}

// `found` may be null and is then named "null" in the message. This function always throws.
void ThrowMismatch(std::type_index expected, const IProfileSegmentData* found) {
    const std::string foundName = found ? TypeNameOf(ClassOf(*found)) : std::string("null");
    throw runtime::InvalidCastException("Expected data type " + TypeNameOf(expected) + " but found " +
                                        foundName);
}

void UnregisterFrom(SerializationService& service, IProfileSegmentSerializer& serializer) {
    service.UnregisterSerializer(serializer);
}

// ---- the service ---------------------------------------------------------------------------------

const SerializationTag& SerializationService::WaitingForLocation() {
    // System is left out on purpose of the order at start-up: its records can be read and saved
    // before a location is chosen.
    static const SerializationTag tag("WaitingForLocation",
                                      {SerializationScope::Global, SerializationScope::Location});
    return tag;
}

SerializationService::SerializationService(const IStorageFormat& format, PlayerProfileService& profile)
    : _format(format)
    , _profile(profile) {
    _serializers.reserve(32);
    _readBlocks.reserve(8);
    _writeBlocks.reserve(8);
    // There is no location yet, so Global and Location start closed. The call also computes the
    // read and write flags for the first time.
    EnableTag(WaitingForLocation(), Operation::All, false);
}

// Serializers may outlive the service, so their back pointer is cleared. The list holds raw
// pointers, hence a serializer that dies earlier must have been unregistered.
SerializationService::~SerializationService() {
    for (auto* s : _serializers)
        s->AttachService(nullptr);
}

void SerializationService::SetLocationToLoad(std::string id) {
    _locationToLoad = std::move(id);
    runtime::Log::Info("[SerializationService] SetLocationToLoad=" + _locationToLoad);
    // An empty id puts the block back, closing Global and Location again.
    EnableTag(WaitingForLocation(), Operation::All, !_locationToLoad.empty());
}

// Enabling a tag removes its block and disabling adds it. A list holds a tag at most once, so
// calls do not nest: two disables are undone by one enable. Different tags do add up: if two of
// them block Global, it opens only after both are enabled.
void SerializationService::EnableTag(const SerializationTag& tag, Operation operation, bool enabled) {
    auto apply = [&](std::vector<SerializationTag>& list) {
        auto it = std::find(list.begin(), list.end(), tag);
        if (enabled && it != list.end())
            list.erase(it);
        else if (!enabled && it == list.end())
            list.push_back(tag);
    };
    // `Operation` is tested bit by bit, so `All` changes the read and the write list alike.
    const auto bits = static_cast<std::int32_t>(operation);
    if (bits & static_cast<std::int32_t>(Operation::Read))
        apply(_readBlocks);
    if (bits & static_cast<std::int32_t>(Operation::Write))
        apply(_writeBlocks);
    // The flags are derived from the lists and must be recomputed after every change to them.
    for (auto scope : AllScopes) {
        auto open = [scope](const std::vector<SerializationTag>& list) {
            return std::none_of(list.begin(), list.end(), [scope](const auto& t) { return t.Blocks(scope); });
        };
        _canRead[Index(scope)] = open(_readBlocks);
        _canWrite[Index(scope)] = open(_writeBlocks);
    }
}

// Ids come in document order; no document or no location list gives an empty result.
std::vector<std::string> SerializationService::ActiveLocationIds() const {
    std::vector<std::string> ids;
    const auto& document = _profile.RawData();
    if (document && document->Locations())
        for (const auto& section : *document->Locations())
            ids.push_back(section->Id());
    return ids;
}

void SerializationService::Resolve(runtime::di::Container& container) {
    for (const auto& s : container.ResolveAll<IProfileSegmentSerializer>())
        Register(*s);
}

void SerializationService::Register(IProfileSegmentSerializer& serializer) {
    // Registering the same serializer again neither duplicates nor reattaches it.
    if (std::find(_serializers.begin(), _serializers.end(), &serializer) == _serializers.end()) {
        _serializers.push_back(&serializer);
        serializer.AttachService(this);
    }
    // Lower priority values come first, and the stable sort keeps registration order among equals.
    // Both saving and loading follow this order, so a serializer can depend on those before it.
    std::stable_sort(_serializers.begin(), _serializers.end(), [](auto* a, auto* b) {
        return static_cast<std::int32_t>(a->Priority()) < static_cast<std::int32_t>(b->Priority());
    });
}

void SerializationService::UnregisterSerializer(IProfileSegmentSerializer& serializer) {
    std::erase(_serializers, &serializer);
}

// A serializer that returns null has nothing to save and simply contributes no record.
SegmentList SerializationService::WriteScope(const std::vector<IProfileSegmentSerializer*>& serializers,
                                             SerializationScope scope) const {
    runtime::Log::Info("[Serialization] Serialize: " + std::string(ToString(scope)));
    SegmentList records;
    for (auto* s : serializers) {
        if (s->Scope() != scope)
            continue;
        runtime::Log::Info("[Serialization] \tSerialize: " + std::string(s->Name()));
        if (auto record = s->Serialize())
            records.push_back(std::move(record));
    }
    return records;
}

// Keeps the records whose class none of the chosen serializers owns and appends fresh ones. With
// [A, B, C] and only B's serializer chosen, the result is [A, C, new B]. If that serializer
// returns null, the old B is dropped as well, leaving [A, C]. The input list is not changed.
SegmentList SerializationService::ReplaceDataFor(const SegmentList& list,
                                                 const std::vector<IProfileSegmentSerializer*>& serializers,
                                                 SerializationScope scope) const {
    std::vector<std::type_index> refreshed;
    for (auto* s : serializers)
        if (s->Scope() == scope)
            refreshed.push_back(s->DataType());
    SegmentList result;
    for (const auto& record : list)
        if (std::find(refreshed.begin(), refreshed.end(), ClassOf(*record)) == refreshed.end())
            result.push_back(record);
    for (auto& record : WriteScope(serializers, scope))
        result.push_back(std::move(record));
    return result;
}

// Finds the section or appends a new one, creating the list if it is absent. The reference points
// at an object owned through a shared pointer, so growth of the list does not invalidate it, but
// removing the section may.
IProfileLocationData& SerializationService::SectionFor(IProfileData& document, const std::string& id) const {
    auto& locations = document.Locations();
    if (!locations)
        locations.emplace();
    for (auto& section : *locations)
        if (section->Id() == id)
            return *section;
    locations->push_back(_format.CreateLocationData(id));
    return *locations->back();
}

bool SerializationService::WriteDocument() {
    return _profile.Write(_profile.RawData().get());
}

void SerializationService::Serialize() {
    (void)TrySerialize();
}

// True only when all three scopes were open and the write succeeded. Before a location is set, for
// instance, System is still refreshed and saved, yet the result is false. A closed scope keeps the
// records already in the document.
bool SerializationService::TrySerialize() {
    runtime::Log::Info(std::string("[Serialization] Serialize (system=") +
                       Flag(CanWrite(SerializationScope::System)) +
                       " global=" + Flag(CanWrite(SerializationScope::Global)) +
                       " mission=" + Flag(CanWrite(SerializationScope::Location)) + ")");
    try {
        // With no serializers the document is written as it stands; replacing its lists with empty
        // ones would lose the saved records.
        if (_serializers.empty()) {
            if (_profile.RawData())
                WriteDocument();
            return false;
        }
        // Every open scope is collected before the document changes, so a failure leaves it whole.
        std::optional<SegmentList> system, global, location;
        // The optional tells a closed scope (no value, old list kept) from an open one without
        // records (empty list, old list replaced).
        if (CanWrite(SerializationScope::System))
            system = WriteScope(_serializers, SerializationScope::System);
        if (CanWrite(SerializationScope::Global))
            global = WriteScope(_serializers, SerializationScope::Global);
        if (CanWrite(SerializationScope::Location)) {
            // Normally an id opens this scope, but tags can also be enabled directly, so the id is
            // checked before a section is looked up by it.
            if (_locationToLoad.empty())
                throw ProfileSerializationException("Current mission Id is not set!");
            location = WriteScope(_serializers, SerializationScope::Location);
        }
        // Fetched after the serializers have run, so records go into the current document even if
        // one of them replaced it.
        const auto document = _profile.RawData();
        if (!document)
            return false;
        if (system)
            document->System() = std::move(*system);
        if (global)
            document->Global() = std::move(*global);
        if (location)
            SectionFor(*document, _locationToLoad).Data() = std::move(*location);
        return WriteDocument() && system && global && location;
    } catch (const std::exception& e) {
        runtime::Log::Error(Describe(e));
    }
    return false;
}

// Refreshes only the records of the serializers that `selects` accepts and keeps the others. The
// scope flags are not consulted, and a location id is required even if no chosen serializer is of
// Location scope. When nothing is selected, the document is written unchanged.
void SerializationService::PartialSerialize(
    const std::function<bool(const IProfileSegmentSerializer&)>& selects) {
    try {
        std::vector<IProfileSegmentSerializer*> selected;
        for (auto* s : _serializers)
            if (selects(*s))
                selected.push_back(s);
        const auto document = _profile.RawData();
        if (selected.empty()) {
            if (document)
                WriteDocument();
            return;
        }
        if (!document)
            return;
        if (_locationToLoad.empty())
            throw ProfileSerializationException("Current mission Id is not set!");
        // Stands in for an absent list. `listOf` returns references, so this object has to live
        // until the last list is built.
        const SegmentList none;
        auto listOf = [&](const std::optional<SegmentList>& l) -> const SegmentList& {
            return l ? *l : none;
        };
        // All three lists are built before any is assigned; an exception from a serializer
        // therefore leaves the document as it was.
        auto system = ReplaceDataFor(listOf(document->System()), selected, SerializationScope::System);
        auto global = ReplaceDataFor(listOf(document->Global()), selected, SerializationScope::Global);
        const IProfileLocationData* existing = nullptr;
        if (document->Locations())
            for (const auto& section : *document->Locations())
                if (section->Id() == _locationToLoad) {
                    existing = section.get();
                    break;
                }
        auto location = ReplaceDataFor(existing ? listOf(existing->Data()) : none, selected,
                                       SerializationScope::Location);
        // From here on, a list that was absent is present, though possibly empty.
        document->System() = std::move(system);
        document->Global() = std::move(global);
        SectionFor(*document, _locationToLoad).Data() = std::move(location);
        WriteDocument();
    } catch (const std::exception& e) {
        runtime::Log::Error(Describe(e));
    }
}

// Returns false only when a serializer threw; a closed scope or one without records counts as
// read. Records that no serializer claims stay in the document untouched.
bool SerializationService::ReadScope(const std::optional<SegmentList>& records, SerializationScope scope) {
    if (!CanRead(scope) || !records || records->empty())
        return true;
    runtime::Log::Info("[Serialization] Deserialize scope: " + std::string(ToString(scope)));
    bool allRead = true;
    // A serializer may dispose others while it reads: walk a snapshot and skip those that left.
    const auto snapshot = _serializers;
    for (auto* s : snapshot) {
        if (s->Scope() != scope ||
            std::find(_serializers.begin(), _serializers.end(), s) == _serializers.end())
            continue;
        const auto type = s->DataType();
        // The first record of the class wins; a later duplicate is never handed over.
        auto it = std::find_if(records->begin(), records->end(),
                               [&](const auto& r) { return ClassOf(*r) == type; });
        // Having no record is normal, for example for a feature newer than the save; the
        // serializer is not called and keeps its state.
        if (it == records->end())
            continue;
        // The exception is held to this one serializer so that the rest still get their records.
        try {
            s->Deserialize(*it);
        } catch (const std::exception& e) {
            allRead = false;
            runtime::Log::Error("[Serialization] " + std::string(s->Name()) +
                                " failed to read its record: " + Describe(e));
        }
    }
    return allRead;
}

// Scopes are read as System, Global, Location, and the Location id is checked only when its turn
// comes. If the section is missing, the first two have therefore already been delivered.
void SerializationService::Deserialize() {
    runtime::Log::Info(std::string("[Serialization] Deserialize (system=") +
                       Flag(CanRead(SerializationScope::System)) +
                       " global=" + Flag(CanRead(SerializationScope::Global)) +
                       " location=" + Flag(CanRead(SerializationScope::Location)) + ")");
    // Held for the whole walk: a serializer may replace the document (DeleteAll).
    const auto document = _profile.RawData();
    if (!document || _serializers.empty())
        return;
    bool allRead = true;
    try {
        // The call stands left of `&&` so that it runs even after an earlier failure; the other
        // way round, one bad System record would skip all of Global.
        allRead = ReadScope(document->System(), SerializationScope::System) && allRead;
        allRead = ReadScope(document->Global(), SerializationScope::Global) && allRead;
        if (CanRead(SerializationScope::Location)) {
            if (_locationToLoad.empty())
                throw ProfileSerializationException("Current location Id is not set!");
            runtime::Log::Info("[SerializationService] DeserializeLocation=" + _locationToLoad);
            const IProfileLocationData* section = nullptr;
            if (document->Locations())
                for (const auto& s : *document->Locations())
                    if (s->Id() == _locationToLoad) {
                        section = s.get();
                        break;
                    }
            if (!section) {
                std::string ids;
                for (const auto& id : ActiveLocationIds())
                    ids += (ids.empty() ? "" : ",") + id;
                throw ProfileSerializationException("Location id=" + _locationToLoad +
                                                    " not found for loading, locations found: " + ids);
            }
            allRead = ReadScope(section->Data(), SerializationScope::Location) && allRead;
        }
    } catch (const std::exception& e) {
        runtime::Log::Error(Describe(e));
    }
    // A record that failed to read may be replaced at the next save by whatever its serializer
    // then holds, so the original file is copied first.
    if (!allRead)
        _profile.KeepCopyOfLoadedFile();
}

// Adds a new section and writes the document at once. An existing section is left alone, with no
// write, unless `enableOverwrite` is set; then it is discarded and the new one goes to the end:
// overwriting a in [a, b] gives [b, a].
void SerializationService::AddLocation(const std::string& locationId, bool enableOverwrite) {
    const auto document = _profile.RawData();
    if (!document)
        return;
    auto& locations = document->Locations();
    const bool exists = locations && std::any_of(locations->begin(), locations->end(),
                                                 [&](const auto& s) { return s->Id() == locationId; });
    if (exists && !enableOverwrite)
        return;
    if (!locations)
        locations.emplace();
    if (exists) {
        auto it = std::find_if(locations->begin(), locations->end(),
                               [&](const auto& s) { return s->Id() == locationId; });
        locations->erase(it);
    }
    locations->push_back(_format.CreateLocationData(locationId));
    WriteDocument();
}

// Writes even if no section matched. Removing the last section leaves an empty list, not an absent
// one.
void SerializationService::RemoveLocation(const std::string& locationId) {
    const auto document = _profile.RawData();
    if (!document)
        return;
    if (auto& locations = document->Locations())
        std::erase_if(*locations, [&](const auto& s) { return s->Id() == locationId; });
    WriteDocument();
}

void SerializationService::ResetAllProgress() {
    _profile.ResetAllProgress();
    // Hands the remaining System records out again; serializers whose Global or Location records
    // are gone are not called.
    Deserialize();
}

} // namespace app
