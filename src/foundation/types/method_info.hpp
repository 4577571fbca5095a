// Methods without arguments of a registered class. A class lists them in a `DeclaredMethods` marker on
// its type, in declaration order:
//
//     m.Class<Counter>("Game.Counter")
//         .Field("queue", &Counter::queue)
//         .Attr<DeclaredMethods>(Methods<Counter>().Add("Width", &Counter::Width));
//
// The marker is not inherited: each class lists its own methods.
#pragma once

#include "runtime/types/attribute.hpp"
#include "runtime/types/type_registry.hpp"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation {

class MethodInfo {
public:
    const std::string& Name() const { return _name; }
    /// The type of the result in `registry`; null for a method that returns nothing.
    const runtime::TypeInfo* ReturnType(runtime::TypeRegistry& registry) const {
        return _returnType ? &_returnType->resolve(registry) : nullptr;
    }
    /// Calls the method on `object` (an instance of the declaring class) and copies its result into
    /// `out`, a live value of the result's type; `out` may be null to drop the result.
    void Invoke(void* object, void* out = nullptr) const { _invoke(object, out); }

private:
    template <typename T>
    friend class Methods;

    std::string _name;
    std::optional<runtime::TypeRef> _returnType;
    std::function<void(void* object, void* out)> _invoke;
};

/// The methods of one class, built with `Add`.
template <typename T>
class Methods {
public:
    /// A method called through `call(T&)` (a member function pointer works too).
    template <typename Call>
    Methods&& Add(std::string name, Call call) && {
        using R = std::invoke_result_t<Call, T&>;
        MethodInfo& m = _list.emplace_back();
        m._name = std::move(name);
        if constexpr (std::is_void_v<R>) {
            m._invoke = [call](void* object, void*) { std::invoke(call, *static_cast<T*>(object)); };
        } else {
            using V = std::decay_t<R>;
            m._returnType = runtime::detail::RefOf<V>();
            m._invoke = [call](void* object, void* out) {
                if (out)
                    *static_cast<V*>(out) = std::invoke(call, *static_cast<T*>(object));
                else
                    (void)std::invoke(call, *static_cast<T*>(object));
            };
        }
        return std::move(*this);
    }

    std::vector<MethodInfo> Take() && { return std::move(_list); }

private:
    std::vector<MethodInfo> _list;
};

class DeclaredMethods final : public runtime::Attribute {
public:
    template <typename T>
    explicit DeclaredMethods(Methods<T>&& methods)
        : List(std::move(methods).Take()) {}
    bool Inherited() const override { return false; }

    std::vector<MethodInfo> List;
};

} // namespace foundation
