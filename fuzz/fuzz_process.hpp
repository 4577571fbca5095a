// What every fuzz target sets up once per process, as the game does at start-up: the full type
// catalogue in one registry and a quiet log (FUZZ_LOG=1 keeps the console sink).
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace fuzz {

/// The registry with every type the game registers; made on the first call, kept until exit.
runtime::TypeRegistry& Catalogue();

} // namespace fuzz
