// Reading and writing a member by name, and a property accessor made from a member name.
#pragma once

#include "foundation/types/type_of.hpp"
#include "runtime/errors.hpp"

#include <string>
#include <string_view>

namespace foundation {

namespace ReflectionUtils {

/// A member found by name and the object seen as its declaring type.
struct FoundMember {
    const runtime::MemberInfo* member = nullptr;
    void* object = nullptr;
};

/// A field of that name on `type` (its own, then its bases'), else a property; then, with
/// `includeAllBases`, the same on each of its base classes and interfaces. Static members count.
FoundMember FindFieldOrProperty(std::string_view name, void* obj, const runtime::TypeInfo& type,
                                bool includeAllBases);

/// The named member of `obj` (an instance of `type`, its run-time class); T's default when there is
/// none. A member of another type than T is an `InvalidCastException`.
template <typename T>
T GetFieldOrPropertyValue(std::string_view name, const void* obj, const runtime::TypeInfo& type,
                          bool includeAllBases) {
    auto found = FindFieldOrProperty(name, const_cast<void*>(obj), type, includeAllBases);
    if (!found.member || !found.member->CanRead())
        return T{};
    if (&found.member->Type() != &TypeOf<T>::Raw())
        throw runtime::InvalidCastException("Member '" + std::string(name) + "' is not of type " +
                                            std::string(TypeOf<T>::Raw().FullName()));
    T value{};
    found.member->Get(found.object, &value);
    return value;
}

/// Assigns the named member; false when none was found or it cannot be written.
template <typename T>
bool SetFieldOrPropertyValue(std::string_view name, void* obj, const runtime::TypeInfo& type, const T& value,
                             bool includeAllBases) {
    auto found = FindFieldOrProperty(name, obj, type, includeAllBases);
    if (!found.member || !found.member->CanWrite())
        return false;
    if (&found.member->Type() != &TypeOf<T>::Raw())
        throw runtime::InvalidCastException("Member '" + std::string(name) + "' is not of type " +
                                            std::string(TypeOf<T>::Raw().FullName()));
    found.member->Set(found.object, &value);
    return true;
}

} // namespace ReflectionUtils

/// Reads and writes one registered property of TInstance. A name that is no member is an
/// `ArgumentException` "Not a member access" ("expression"); a field is an `InvalidOperationException`
/// "Member with Name '<name>' is not a property.".
template <typename TInstance, typename TArg>
class Property {
public:
    explicit Property(std::string_view memberName)
        : _member(TypeOf<TInstance>::Raw().FindMember(memberName)) {
        if (!_member)
            throw runtime::ArgumentException("Not a member access", "expression");
        if (_member->IsField())
            throw runtime::InvalidOperationException("Member with Name '" + _member->Name() +
                                                     "' is not a property.");
        if (&_member->Type() != &TypeOf<TArg>::Raw())
            throw runtime::InvalidCastException("Property '" + _member->Name() + "' is not of type " +
                                                std::string(TypeOf<TArg>::Raw().FullName()));
    }
    TArg Get(const TInstance& instance) const {
        TArg value{};
        _member->Get(Self(const_cast<TInstance&>(instance)), &value);
        return value;
    }
    void Set(TInstance& instance, const TArg& value) const { _member->Set(Self(instance), &value); }

private:
    void* Self(TInstance& instance) const {
        return TypeOf<TInstance>::Raw().UpcastTo(_member->DeclaringType(), &instance);
    }
    const runtime::MemberInfo* _member;
};

} // namespace foundation
