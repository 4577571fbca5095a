// Builds configuration models from spreadsheet rows by calling a constructor that the model describes:
//
//     static app::ImportClass<SoftCurrencyPrice> DescribeImport() {
//         app::ImportClass<SoftCurrencyPrice> c("SoftCurrencyPrice");
//         c.Constructor<int, std::vector<float>>({app::ImportParam("amount").Column("Amount"),
//                                                 app::ImportParam("steps").Array({"Steps", 1})});
//         return c;
//     }
//
// Each parameter takes, by the first rule that applies: a ready value from the options; the row itself
// (a parameter of type `const IRawTableRow*` or of an implementation); an array (`Array`); else its
// column (renamed by `Column` and then by the options), or its default when that cell is empty. Every
// failure is logged and raised as the row's error; a row error raised inside comes out wrapped again.
#pragma once

#include "app/tableimport/import_attributes.hpp"
#include "foundation/tables/raw_table_row.hpp"
#include "foundation/tables/raw_table_row_extensions.hpp"
#include "runtime/errors.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace app {

/// One constructor parameter as the import sees it.
class ImportParam {
public:
    explicit ImportParam(std::string name)
        : Name(std::move(name)) {}
    ImportParam&& Column(std::string name) && {
        ColumnName = ColumnNameAttribute{std::move(name)};
        return std::move(*this);
    }
    ImportParam&& Array(ImportArrayAttribute attribute) && {
        ImportArray = std::move(attribute);
        return std::move(*this);
    }
    template <typename V>
    ImportParam&& Default(V value) && {
        DefaultValue = std::any(std::move(value));
        return std::move(*this);
    }

    std::string Name;
    std::optional<ColumnNameAttribute> ColumnName;
    std::optional<ImportArrayAttribute> ImportArray;
    std::optional<std::any> DefaultValue;
};

namespace detail {

struct ParamReader {
    /// Null unless the parameter takes the row.
    std::function<std::any(const foundation::IRawTableRow&)> row;
    /// The cell through `GetValue` of the parameter's type.
    std::function<std::any(const foundation::IRawTableRow&, std::string_view)> cell;
    /// Null unless the parameter is an array: (row, attribute, numbered columns).
    std::function<std::any(const foundation::IRawTableRow&, const ImportArrayAttribute&, bool)> array;
};

struct ImportConstructorInfo {
    std::vector<ImportParam> params;
    std::vector<ParamReader> readers;
    bool marked = false;
    std::string validatorName;
    std::function<std::unique_ptr<IImportValidator>()> validator; // returns null for a wrong class
    std::function<std::shared_ptr<void>(std::vector<std::any>&)> invoke;
};

[[noreturn]] void Rethrow(const foundation::IRawTableRow& row);
/// The cell's pieces, each converted; a null `convert` is the unsupported-type failure.
std::vector<std::any> SplitCell(const foundation::IRawTableRow& row, const ImportArrayAttribute& attribute,
                                const std::function<std::any(const std::string&)>& convert,
                                const std::string& typeName);
std::int32_t ParseIntElement(const std::string& text);
double ParseDoubleElement(const std::string& text);
std::uint64_t ParseEnumElement(const std::string& text, std::type_index type);
std::string TypeNameOf(std::type_index type);

template <typename E>
std::function<std::any(const std::string&)> ElementConverter() {
    if constexpr (std::is_same_v<E, std::string>)
        return [](const std::string& t) -> std::any { return t; };
    else if constexpr (std::is_same_v<E, std::int32_t>)
        return [](const std::string& t) -> std::any { return ParseIntElement(t); };
    else if constexpr (std::is_same_v<E, float>)
        return [](const std::string& t) -> std::any { return static_cast<float>(ParseDoubleElement(t)); };
    else if constexpr (std::is_same_v<E, double>)
        return [](const std::string& t) -> std::any { return ParseDoubleElement(t); };
    else if constexpr (std::is_enum_v<E>)
        return [](const std::string& t) -> std::any {
            using U = std::make_unsigned_t<std::underlying_type_t<E>>;
            return static_cast<E>(static_cast<U>(ParseEnumElement(t, typeid(E))));
        };
    else
        return nullptr;
}
std::string NumberedColumn(const std::string& pattern, int number);

template <typename T>
struct IsVector : std::false_type {};
template <typename E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

template <typename P>
constexpr bool kIsRow =
    std::is_pointer_v<P> &&
    std::is_base_of_v<foundation::IRawTableRow, std::remove_cv_t<std::remove_pointer_t<P>>>;

template <typename P>
ParamReader ReaderOf() {
    ParamReader r;
    if constexpr (kIsRow<P>) {
        r.row = [](const foundation::IRawTableRow& row) -> std::any {
            auto* typed = dynamic_cast<P>(&row);
            if (!typed)
                throw runtime::InvalidCastException("The row is not of the parameter's class");
            return typed;
        };
    } else {
        r.cell = [](const foundation::IRawTableRow& row, std::string_view column) -> std::any {
            return foundation::RawTableRowExtensions::GetValue<P>(row, column);
        };
    }
    if constexpr (IsVector<P>::value) {
        using E = typename IsVector<P>::Element;
        r.array = [](const foundation::IRawTableRow& row, const ImportArrayAttribute& a,
                     bool numbered) -> std::any {
            std::vector<std::any> values;
            if (numbered) {
                if (a.MaxCount && *a.MaxCount > 0)
                    for (int i = 0; i < *a.MaxCount; ++i) {
                        std::string column = NumberedColumn(a.ColumnName, *a.StartIndex + i);
                        if (row.IsEmpty(column)) {
                            if (static_cast<int>(values.size()) < a.MinCount)
                                throw row.MakeError(column + " column must be non empty!");
                            break;
                        }
                        values.emplace_back(foundation::RawTableRowExtensions::GetValue<E>(row, column));
                    }
            } else {
                values = SplitCell(row, a, ElementConverter<E>(), TypeNameOf(typeid(E)));
            }
            P out;
            out.reserve(values.size());
            for (auto& v : values)
                out.push_back(std::any_cast<E>(std::move(v)));
            return out;
        };
    }
    return r;
}

template <typename T, typename... P, std::size_t... I>
std::function<std::shared_ptr<void>(std::vector<std::any>&)> InvokerOf(std::index_sequence<I...>) {
    return [](std::vector<std::any>& values) -> std::shared_ptr<void> {
        return std::make_shared<T>(std::any_cast<P>(std::move(values[I]))...);
    };
}

template <typename T, typename... P, typename Make, std::size_t... I>
std::function<std::shared_ptr<void>(std::vector<std::any>&)> MakerOf(Make make, std::index_sequence<I...>) {
    return [make](std::vector<std::any>& values) -> std::shared_ptr<void> {
        return std::shared_ptr<T>(make(std::any_cast<P>(std::move(values[I]))...));
    };
}

struct ImportClassInfo {
    std::string name;
    std::type_index type;
    std::vector<ImportConstructorInfo> constructors;
    std::vector<std::pair<std::type_index, void* (*)(void*)>> bases;
};

/// Steps 1-5 on the untyped description; the constructed object as the described class.
std::shared_ptr<void> Load(const foundation::IRawTableRow& row, const ImportClassInfo& type,
                           const ImportOptions* options);

} // namespace detail

/// The import description of class T: its name for messages, its public constructors (in declaration
/// order), and the bases it may be loaded as.
template <typename T>
class ImportClass {
public:
    explicit ImportClass(std::string name)
        : _info{std::move(name), typeid(T), {}, {}} {}

    /// A constructor with parameters of types P, described in order; `marked` is `DataImportConstructor`.
    template <typename... P>
    ImportClass& Constructor(std::vector<ImportParam> params, bool marked = false) {
        return Add<P...>(std::move(params), marked,
                         detail::InvokerOf<T, P...>(std::index_sequence_for<P...>{}));
    }
    /// A constructor whose cells are read as P but that the C++ class takes in another form (an id, an
    /// optional value): `make(P...)` returns the new `std::shared_ptr<T>`. Everything else is as above.
    template <typename... P, typename Make>
    ImportClass& Constructor(std::vector<ImportParam> params, bool marked, Make make) {
        return Add<P...>(std::move(params), marked,
                         detail::MakerOf<T, P...>(std::move(make), std::index_sequence_for<P...>{}));
    }
    /// `ImportValidator` on the constructor described last; V is made by its default constructor.
    template <typename V>
    ImportClass& Validator(std::string name) {
        auto& c = _info.constructors.back();
        c.validatorName = std::move(name);
        c.validator = []() -> std::unique_ptr<IImportValidator> {
            if constexpr (std::is_base_of_v<IImportValidator, V>)
                return std::make_unique<V>();
            else
                return nullptr;
        };
        return *this;
    }
    template <typename B>
    ImportClass& Base() {
        static_assert(std::is_base_of_v<B, T>);
        _info.bases.emplace_back(typeid(B),
                                 [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
        return *this;
    }

    const detail::ImportClassInfo& Info() const { return _info; }

private:
    template <typename... P>
    ImportClass& Add(std::vector<ImportParam> params, bool marked,
                     std::function<std::shared_ptr<void>(std::vector<std::any>&)> invoke) {
        if (params.size() != sizeof...(P))
            throw runtime::ArgumentException("One description per constructor parameter", "params");
        detail::ImportConstructorInfo c;
        c.params = std::move(params);
        c.readers = {detail::ReaderOf<P>()...};
        c.marked = marked;
        c.invoke = std::move(invoke);
        _info.constructors.push_back(std::move(c));
        return *this;
    }

    detail::ImportClassInfo _info;
};

namespace DataImportRawTableExtensions {

/// An object of the class `objectType` describes, seen as T (that class or a declared base).
template <typename T, typename U>
std::shared_ptr<T> LoadObject(const foundation::IRawTableRow& row, const ImportClass<U>& objectType,
                              const ImportOptions* options = nullptr) {
    std::shared_ptr<void> made = detail::Load(row, objectType.Info(), options);
    if (!made)
        return nullptr;
    if (objectType.Info().type == typeid(T))
        return std::static_pointer_cast<T>(made);
    for (const auto& [base, cast] : objectType.Info().bases)
        if (base == typeid(T))
            return std::shared_ptr<T>(made, static_cast<T*>(cast(made.get())));
    throw runtime::InvalidCastException("Class " + objectType.Info().name +
                                        " cannot be loaded as the requested type");
}

/// T described by its own `static ImportClass<T> DescribeImport()`.
template <typename T>
std::shared_ptr<T> LoadObject(const foundation::IRawTableRow& row, const ImportOptions* options = nullptr) {
    return LoadObject<T>(row, T::DescribeImport(), options);
}

/// The list of one cell (split at ',', '\n', ';').
template <typename E>
std::vector<E> ImportArray(const foundation::IRawTableRow& row, const ImportArrayAttribute& attribute) {
    try {
        return std::any_cast<std::vector<E>>(detail::ReaderOf<std::vector<E>>().array(row, attribute, false));
    } catch (...) {
        detail::Rethrow(row);
    }
}

/// The list of numbered columns.
template <typename E>
std::vector<E> ImportMultiColumnArray(const foundation::IRawTableRow& row,
                                      const ImportArrayAttribute& attribute) {
    try {
        if (!attribute.StartIndex)
            throw runtime::ArgumentException("Numbered columns need a start index", "attribute");
        return std::any_cast<std::vector<E>>(detail::ReaderOf<std::vector<E>>().array(row, attribute, true));
    } catch (...) {
        detail::Rethrow(row);
    }
}

} // namespace DataImportRawTableExtensions

} // namespace app
