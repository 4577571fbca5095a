// One place to keep a profile and the form it is kept in, handed around together by code that reads
// or writes a profile outside the game's own service (a converter, a tool, a test).
#pragma once

#include <memory>

namespace app {

class IStorageFormat;
class IStorageLocation;

struct ProfileStorageContext {
    std::shared_ptr<IStorageLocation> Location;
    std::shared_ptr<const IStorageFormat> Format;
};

} // namespace app
