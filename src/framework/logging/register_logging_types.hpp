// Registers the log level and the error handler's exceptions in the module "Framework".
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace framework {
void RegisterLoggingTypes(runtime::TypeRegistry& registry);
}
