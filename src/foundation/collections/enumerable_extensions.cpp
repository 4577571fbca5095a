/*
 * Parses separated number lists and looks up the registered names of element types. The three
 * public splitters share one template and differ only in the parser they pass in.
 */
#include "foundation/collections/enumerable_extensions.hpp"

#include "runtime/text/number_text.hpp"
#include "runtime/types/type_registry.hpp"

namespace foundation::EnumerableExtensions {
namespace {

template <typename T, typename Parse>
std::vector<T> Split(std::string_view text, char separator, Parse parse) {
    std::vector<T> out;
    std::size_t start = 0;
    // The <= allows a last pass with start at the end of the text, where the entry is empty and
    // gets skipped. "1,,2," therefore gives 1 and 2.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view entry = text.substr(start, end - start);
        if (!entry.empty()) {
            auto value = parse(entry);
            // One bad entry discards the whole list: "1,x,3" returns an empty vector, not the 1
            // already read.
            if (!value)
                return {};
            out.push_back(*value);
        }
        start = end + 1;
    }
    return out;
}

} // namespace

std::vector<std::int32_t> SplitIntArray(std::string_view sNumbers, char separator) {
    return Split<std::int32_t>(sNumbers, separator, runtime::NumberText::ParseInt32);
}

std::vector<std::int64_t> SplitLongArray(std::string_view sNumbers, char separator) {
    return Split<std::int64_t>(sNumbers, separator, runtime::NumberText::ParseInt64);
}

std::vector<float> SplitFloatArray(std::string_view sNumbers, char separator) {
    return Split<float>(sNumbers, separator, [](std::string_view entry) {
        // Copied because a view cannot be edited. Decimal commas become points, so "1,5;2" split
        // at ';' gives 1.5 and 2; with ',' as separator the text is cut there first.
        std::string text(entry);
        std::replace(text.begin(), text.end(), ',', '.');
        return runtime::NumberText::ParseFloat(text);
    });
}

std::string_view detail::RegisteredShortName(std::type_index id) {
    const auto* type = runtime::TypeRegistry::Current().Find(id);
    // An unregistered class throws, so callers never get an empty name in its place.
    if (!type)
        throw runtime::TypeLoadException("DumpTypes: the class of an element is not registered");
    return type->Name();
}

} // namespace foundation::EnumerableExtensions
