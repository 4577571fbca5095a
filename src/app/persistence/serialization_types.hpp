// The vocabulary of the profile's segment serializers: scopes, priorities, the tags that block
// reading or writing, and the serializer contract with its typed base.
#pragma once

#include "app/persistence/profile_data.hpp"
#include "runtime/errors.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace app {

enum class SerializationScope : std::int32_t { System = 0, Global = 1, Location = 2 };
enum class SerializationPriority : std::int32_t { CoreModule = 0, GameModule = 1000, Client = 10000 };
enum class Operation : std::int32_t { Read = 1, Write = 2, All = 3 };

std::string_view ToString(SerializationScope scope);

/// One reason to block reading or writing of some scopes. No scopes given means all three.
class SerializationTag {
public:
    SerializationTag(std::string label, std::vector<SerializationScope> scopes = {});

    const std::string& Label() const { return _label; }
    /// Sorted ascending; a scope given twice stays twice.
    const std::vector<SerializationScope>& Scopes() const { return _scopes; }
    bool Blocks(SerializationScope scope) const;
    /// "[Global,Location/WaitingForLocation]".
    std::string ToString() const;

    friend bool operator==(const SerializationTag& a, const SerializationTag& b) {
        return a._label == b._label && a._scopes == b._scopes;
    }
    /// Fewer scopes first; equal scope lists by label; equal lengths by the scope lists.
    friend bool operator<(const SerializationTag& a, const SerializationTag& b);

    /// "Global.GameLoading", all scopes.
    static const SerializationTag& DisableByGameLoading();
    /// "Global.Tutorial", all scopes.
    static const SerializationTag& DisableByGameplay();

private:
    std::string _label;
    std::vector<SerializationScope> _scopes;
};

class ProfileSerializationException final : public runtime::Exception {
    using Exception::Exception;
};

class SerializationService;
class IProfileSegmentSerializer;

[[noreturn]] void ThrowMismatch(std::type_index expected, const IProfileSegmentData* found);
void UnregisterFrom(SerializationService& service, IProfileSegmentSerializer& serializer);

class IProfileSegmentSerializer {
public:
    virtual ~IProfileSegmentSerializer() = default;
    /// The exact class of the record it writes and reads.
    virtual std::type_index DataType() const = 0;
    virtual SerializationPriority Priority() const = 0;
    virtual SerializationScope Scope() const = 0;
    /// A new record from the live state, or null for none this time.
    virtual std::shared_ptr<IProfileSegmentData> Serialize() = 0;
    virtual void Deserialize(const std::shared_ptr<IProfileSegmentData>& record) = 0;
    /// The serializer's class name, for log lines.
    virtual std::string_view Name() const = 0;
    /// Called by the service when it lists the serializer (null when the service goes away first).
    virtual void AttachService(SerializationService* service) { (void)service; }
};

/// Base of every serializer of record class T. It leaves the service's list when disposed or
/// destroyed, so the service never holds a dead serializer.
template <typename T>
class ProfileSegmentSerializer : public IProfileSegmentSerializer {
public:
    ~ProfileSegmentSerializer() override { Dispose(); }

    std::type_index DataType() const override { return typeid(T); }
    std::shared_ptr<IProfileSegmentData> Serialize() override { return DoSerialize(); }
    /// A record that is not a T is a `runtime::InvalidCastException` "Expected data type ... but found ...".
    void Deserialize(const std::shared_ptr<IProfileSegmentData>& record) override {
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (!typed)
            ThrowMismatch(typeid(T), record.get());
        DoDeserialize(*typed);
    }
    void AttachService(SerializationService* service) override { _service = service; }
    void Dispose();

protected:
    virtual std::shared_ptr<T> DoSerialize() = 0;
    virtual void DoDeserialize(const T& record) = 0;
    SerializationService* Service() const { return _service; }

private:
    SerializationService* _service = nullptr;
};

template <typename T>
void ProfileSegmentSerializer<T>::Dispose() {
    if (auto* service = std::exchange(_service, nullptr))
        UnregisterFrom(*service, *this);
}

} // namespace app
