// Member paths: a chain of member reads such as x.A.B.C, named over the registered members of a class,
// and the getters and setters made from them.
//
// A path starts at the argument x of the function it stands for, or at a fixed object captured in it,
// and may be wrapped in a conversion to a type its result can be used as. Each name is a field or
// property of the previous result's type (its own or a base's); a name that is neither but names a
// method that type declares is kept as a method step, which no getter or setter can follow. A pointer
// result (`std::shared_ptr<T>`, `std::unique_ptr<T>`) is followed into the object it holds.
//
// Reading through a field works on the object itself, so a setter reaches fields of fields in place;
// reading through a property works on a copy of its value.
#pragma once

#include "foundation/types/method_info.hpp"
#include "foundation/types/type_of.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_info.hpp"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// One read of a path: a field or property, or a method named where a member was expected.
struct MemberStep {
    const runtime::TypeInfo* owner = nullptr; ///< the type read from
    const runtime::MemberInfo* member = nullptr;
    const MethodInfo* method = nullptr;

    const std::string& Name() const;
    /// "Field", "Property" or "Method".
    std::string_view KindName() const;
    /// The type of the value read; null for a method step.
    const runtime::TypeInfo* ResultType() const;
};

class MemberPath {
public:
    /// x => x.<chain> for an x of type `root`; the chain is dot-separated names, empty for x itself. A
    /// name that is no member of the type reached is an `ArgumentException` "Not a member access".
    MemberPath(const runtime::TypeInfo& root, std::string_view chain);
    template <typename T>
    static MemberPath Of(std::string_view chain) {
        return MemberPath(TypeOf<T>::Raw(), chain);
    }
    /// () => object.<chain>: starts at `object`, an instance of `type` that must outlive the path (null
    /// gives a path that cannot be followed).
    static MemberPath Captured(const runtime::TypeInfo& type, void* object, std::string_view chain);

    /// The path with its result converted to `type`, which the result must be usable as (else an
    /// `InvalidCastException`).
    MemberPath ConvertedTo(const runtime::TypeInfo& type) const;

    const runtime::TypeInfo& Root() const { return *_root; }
    bool IsCaptured() const { return _captured; }
    void* CapturedObject() const { return _object; }
    std::span<const MemberStep> Steps() const { return _steps; }
    /// How many conversions wrap the chain.
    int Conversions() const { return static_cast<int>(_conversions.size()); }
    /// The type the path gives: the last conversion's, else the last step's, else the root.
    const runtime::TypeInfo& ResultType() const;
    /// "x => x.A.B", "() => A.B" for a captured start, with "(Type)(...)" for each conversion.
    std::string ToString() const;

private:
    MemberPath() = default;
    void Append(std::string_view chain);

    const runtime::TypeInfo* _root = nullptr;
    bool _captured = false;
    void* _object = nullptr;
    std::vector<MemberStep> _steps;
    std::vector<const runtime::TypeInfo*> _conversions;
};

/// A value found along a path: its type and where it is. `keep` owns it when it is a copy.
struct PathValue {
    const runtime::TypeInfo* type = nullptr;
    void* address = nullptr;
    std::shared_ptr<void> keep;
};

namespace ExpressionUtils {

/// The member read of the path: its last step when the chain is not empty and at most one conversion
/// wraps it. Anything else is an `ArgumentException` "Not a member access" ("expression").
const MemberStep& GetMemberExpression(const MemberPath& expression);
/// The property of `GetMemberExpression`; a field or method is an `InvalidOperationException`
/// "Member with Name '<name>' is not a property.".
const runtime::MemberInfo& GetProperty(const MemberPath& expression);

/// Reads the path's property straight from `instance` (an object of `instanceType`), whatever comes
/// before it in the path.
std::function<PathValue(void* instance)> CreateGetter(const MemberPath& expression,
                                                      const runtime::TypeInfo& instanceType);
/// Writes the path's property straight on `instance`; `value` is a value of the property's type.
std::function<void(void* instance, const void* value)> CreateSetter(const MemberPath& expression,
                                                                    const runtime::TypeInfo& instanceType);

template <typename TInstance, typename TValue>
std::function<TValue(const TInstance&)> CreateGetter(const MemberPath& expression);
template <typename TInstance, typename TValue>
std::function<void(TInstance&, const TValue&)> CreateSetter(const MemberPath& expression);

/// A function that makes a new `TEntity` through its constructor without arguments; a type that
/// cannot be made so is an `InvalidOperationException` here, before any call.
template <typename TEntity>
std::function<std::shared_ptr<TEntity>()> CreateDefaultConstructor() {
    const runtime::TypeInfo& type = TypeOf<TEntity>::Raw();
    if (!type.CanCreate() || type.IsAbstract())
        throw runtime::InvalidOperationException("Cannot create an instance of " +
                                                 std::string(type.FullName()) +
                                                 ": it is abstract or has no constructor without arguments");
    return [&type] { return std::static_pointer_cast<TEntity>(type.Create()); };
}

} // namespace ExpressionUtils

namespace ExpressionExtensions {

/// The whole path as a function of x (ignored when the path starts at a captured object).
std::function<PathValue(void* x)> ToGetter(const MemberPath& expression);
/// A function of x and y that assigns y to the path's last member on x itself. The path must be a bare
/// member read (else an `InvalidCastException`); a method step is a `runtime::Exception`
/// "Unknown member type: Method".
std::function<void(void* x, const void* y)> ToSetter(const MemberPath& expression);

/// Follows the path from x (or its captured object) without building a function. A path that starts
/// at a static member, from nothing, or that has no member at all cannot be followed
/// (`InvalidOperationException`).
PathValue InvokeGetter(const MemberPath& expression, void* x);
/// Assigns `value` (a value of the last member's type) to the last member reached from x.
void InvokeSetter(const MemberPath& expression, void* x, const void* value);

template <typename TValue, typename TInstance>
TValue InvokeGetter(const MemberPath& expression, TInstance& x);
template <typename TValue, typename TInstance>
void InvokeSetter(const MemberPath& expression, TInstance& x, const TValue& value);

} // namespace ExpressionExtensions

// ---- typed forms ---------------------------------------------------------------------------------

namespace detail {
/// `value` as a T: the same type, or an `InvalidCastException` naming the path.
template <typename T>
T ValueAs(const PathValue& value, const MemberPath& path) {
    if (value.type != &TypeOf<T>::Raw())
        throw runtime::InvalidCastException("The member path " + path.ToString() + " gives " +
                                            std::string(value.type->FullName()) + ", not " +
                                            std::string(TypeOf<T>::Raw().FullName()));
    return *static_cast<const T*>(value.address);
}
/// An `InvalidCastException` unless `given` is `expected`.
void CheckValueType(const runtime::TypeInfo& expected, const runtime::TypeInfo& given,
                    const MemberPath& path);
/// `x` (an object of `type`) seen as the path's root type; an `InvalidCastException` when it is none.
void* AsRoot(const MemberPath& path, const runtime::TypeInfo& type, void* x);
} // namespace detail

template <typename TInstance, typename TValue>
std::function<TValue(const TInstance&)> ExpressionUtils::CreateGetter(const MemberPath& expression) {
    auto get = CreateGetter(expression, TypeOf<TInstance>::Raw());
    detail::CheckValueType(TypeOf<TValue>::Raw(), GetProperty(expression).Type(), expression);
    return [get, expression](const TInstance& instance) {
        return detail::ValueAs<TValue>(get(const_cast<TInstance*>(&instance)), expression);
    };
}

template <typename TInstance, typename TValue>
std::function<void(TInstance&, const TValue&)> ExpressionUtils::CreateSetter(const MemberPath& expression) {
    auto set = CreateSetter(expression, TypeOf<TInstance>::Raw());
    detail::CheckValueType(TypeOf<TValue>::Raw(), GetProperty(expression).Type(), expression);
    return [set](TInstance& instance, const TValue& value) { set(&instance, &value); };
}

template <typename TValue, typename TInstance>
TValue ExpressionExtensions::InvokeGetter(const MemberPath& expression, TInstance& x) {
    return detail::ValueAs<TValue>(
        InvokeGetter(expression, detail::AsRoot(expression, TypeOf<TInstance>::Raw(), &x)), expression);
}

template <typename TValue, typename TInstance>
void ExpressionExtensions::InvokeSetter(const MemberPath& expression, TInstance& x, const TValue& value) {
    const auto& steps = expression.Steps();
    if (!steps.empty() && steps.back().ResultType())
        detail::CheckValueType(TypeOf<TValue>::Raw(), *steps.back().ResultType(), expression);
    InvokeSetter(expression, detail::AsRoot(expression, TypeOf<TInstance>::Raw(), &x), &value);
}

} // namespace foundation
