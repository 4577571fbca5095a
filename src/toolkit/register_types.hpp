// The toolkit's behaviours in the type registry, so that scene files can place them. Register the
// engine's types first.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace toolkit {

void RegisterTypes(runtime::TypeRegistry& registry);

} // namespace toolkit
