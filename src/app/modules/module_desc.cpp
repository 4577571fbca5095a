/*
 * Builds the bracketed label of a module from its scope and its class name with the known suffixes
 * cut off.
 */
#include "app/modules/module_desc.hpp"

#include "runtime/types/type_info.hpp"

namespace app {

namespace {

std::string_view WithoutSuffix(std::string_view text, std::string_view suffix) {
    if (text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
        text.remove_suffix(suffix.size());
    return text;
}

} // namespace

std::string ModuleDesc::ToString() const {
    // A description without a type still gets a label, "[Static/?]" in the static scope.
    std::string_view name = Type ? Type->Name() : std::string_view("?");
    name = WithoutSuffix(WithoutSuffix(name, "ModuleInstaller"), "ModuleInitializer");
    std::string text = "[";
    text += app::ToString(Scope);
    text += "/";
    text += name;
    text += "]";
    return text;
}

} // namespace app
