// Registers the runtime's value types in the core module "System": `DateTime` ("System.DateTime"),
// `TimeSpan` ("System.TimeSpan") and `BigInteger` ("System.Numerics.BigInteger"), each with its
// default JSON form (value_type_converters.hpp). Call it first in the program's ordered list of
// registrations, before any library's own.
#pragma once

namespace runtime {

class TypeRegistry;

void RegisterTypes(TypeRegistry& registry);

} // namespace runtime
