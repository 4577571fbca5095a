// The scan over every registered type and the lookup of a type by name, over the current registry.
#pragma once

#include "runtime/types/type_info.hpp"

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

/// The name of the module that holds this library's own types; plain names are looked up there first.
inline constexpr std::string_view FoundationModuleName = "Velmora.LibCore";

/// The lazy result of `Types::EnumerateAll`: the module list is fixed when the scan is made, but a
/// module's types are read and the filter is run only as an iteration advances, so a failing filter
/// throws from `begin()` or `++`. Every `begin()` walks everything again. The filter is kept by value.
class TypeScan {
public:
    using Filter = std::function<bool(const runtime::TypeInfo&)>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = const runtime::TypeInfo*;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        iterator() = default;
        reference operator*() const { return _current; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const iterator& a, const iterator& b) { return a._current == b._current; }

    private:
        friend class TypeScan;
        explicit iterator(const TypeScan* scan)
            : _scan(scan) {}
        void Advance();

        const TypeScan* _scan = nullptr;
        std::size_t _module = 0;
        std::size_t _type = 0;
        const runtime::TypeInfo* _current = nullptr;
    };

    TypeScan(std::vector<const runtime::ModuleInfo*> modules, Filter filter)
        : _modules(std::move(modules))
        , _filter(std::move(filter)) {}

    iterator begin() const {
        iterator it(this);
        it.Advance();
        return it;
    }
    iterator end() const { return {}; }

    /// Walks the whole scan once and keeps what it yields.
    std::vector<const runtime::TypeInfo*> ToVector() const { return {begin(), end()}; }
    operator std::vector<const runtime::TypeInfo*>() const { return ToVector(); }

private:
    std::vector<const runtime::ModuleInfo*> _modules;
    Filter _filter;
};

namespace Types {

/// Every type of every non-dynamic module for which `filter` is true: modules in registration order,
/// types in definition order, produced lazily (see `TypeScan`). A null filter is an
/// `ArgumentNullException` ("filter") at once, before anything is walked.
TypeScan EnumerateAll(const std::function<bool(const runtime::TypeInfo&)>& filter);
/// The same scan over a given registry.
TypeScan EnumerateAll(const runtime::TypeRegistry& registry,
                      const std::function<bool(const runtime::TypeInfo&)>& filter);

/// A type by full name ignoring case, or null. "Name, Module" looks in that module; a plain name looks
/// in this library's module, then in the core module "System", then in every module in order.
const runtime::TypeInfo* GetType(std::string_view typeName);

/// As `GetType`; none is a `TypeLoadException` "Cannot find type '<name>'".
const runtime::TypeInfo& GetExistingType(std::string_view typeName);

} // namespace Types

/// A type name split into its parts; nothing is trimmed.
struct TypeNameInfo {
    std::string AssemblyQualifiedName; ///< the whole text
    std::string FullTypeName;          ///< before the first "," (the whole text when none or it is first)
    std::string TypeName;              ///< after the last "." of FullTypeName (all of it when none or first)

    static TypeNameInfo From(std::string_view typeName);
};

} // namespace foundation
