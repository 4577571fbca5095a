// The interface framework's components in the type registry, so that scene files and templates can
// place them and set their fields by the names below. Call once, after the engine's and the toolkit's
// registration.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace ui {

void RegisterTypes(runtime::TypeRegistry& registry);

} // namespace ui
