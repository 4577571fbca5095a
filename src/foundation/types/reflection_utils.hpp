// Reading and writing a member by name, and a property accessor made from a member name.
#pragma once

#include "foundation/types/member_path.hpp"
#include "foundation/types/type_of.hpp"
#include "runtime/errors.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace foundation {

/// Which members a search by name looks at. The registry records no visibility, so `Public` and
/// `NonPublic` each admit every member; a search needs one of them and one of `Instance` and `Static`.
enum class BindingFlags : std::int32_t {
    Default = 0,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
};
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
/// Every instance member.
inline constexpr BindingFlags DefaultBindings =
    BindingFlags::Public | BindingFlags::NonPublic | BindingFlags::Instance;

/// Whether `member` is one that `bindings` searches.
bool Matches(const runtime::MemberInfo& member, BindingFlags bindings);

namespace ReflectionUtils {

/// A member found by name and the object seen as its declaring type.
struct FoundMember {
    const runtime::MemberInfo* member = nullptr;
    void* object = nullptr;
};

/// A field of that name on `type` (its own, then its bases'), else a property; then, with
/// `includeAllBases`, the same on each of its base classes and interfaces. Only members that `bindings`
/// admits count.
FoundMember FindFieldOrProperty(std::string_view name, void* obj, const runtime::TypeInfo& type,
                                bool includeAllBases, BindingFlags bindings = DefaultBindings);

/// The named member of `obj` (an instance of `type`, its run-time class); T's default when there is
/// none. A member of another type than T is an `InvalidCastException`.
template <typename T>
T GetFieldOrPropertyValue(std::string_view name, const void* obj, const runtime::TypeInfo& type,
                          bool includeAllBases, BindingFlags bindings = DefaultBindings) {
    auto found = FindFieldOrProperty(name, const_cast<void*>(obj), type, includeAllBases, bindings);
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
                             bool includeAllBases, BindingFlags bindings = DefaultBindings) {
    auto found = FindFieldOrProperty(name, obj, type, includeAllBases, bindings);
    if (!found.member || !found.member->CanWrite())
        return false;
    if (&found.member->Type() != &TypeOf<T>::Raw())
        throw runtime::InvalidCastException("Member '" + std::string(name) + "' is not of type " +
                                            std::string(TypeOf<T>::Raw().FullName()));
    found.member->Set(found.object, &value);
    return true;
}

} // namespace ReflectionUtils

/// Reads and writes one registered property of TInstance through the getter and setter made from a
/// member path. A name that is no member is an `ArgumentException` "Not a member access"
/// ("expression"); a field is an `InvalidOperationException` "Member with Name '<name>' is not a
/// property."; a property of another type than TArg an `InvalidCastException`.
template <typename TInstance, typename TArg>
class Property {
public:
    explicit Property(std::string_view memberName)
        : Property(MemberPath::Of<TInstance>(memberName)) {}
    explicit Property(const MemberPath& expr)
        : _getter(ExpressionUtils::CreateGetter<TInstance, TArg>(expr))
        , _setter(ExpressionUtils::CreateSetter<TInstance, TArg>(expr)) {}

    TArg Get(const TInstance& instance) const { return _getter(instance); }
    void Set(TInstance& instance, const TArg& value) const { _setter(instance, value); }

private:
    std::function<TArg(const TInstance&)> _getter;
    std::function<void(TInstance&, const TArg&)> _setter;
};

} // namespace foundation
