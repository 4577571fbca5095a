// Failures of the configuration database.
#pragma once

#include "runtime/errors.hpp"

#include <string_view>

namespace runtime {
class TypeInfo;
}

namespace app {

class DbFrameworkException : public runtime::Exception {
public:
    using runtime::Exception::Exception;
};

/// A broken reference or table found while the database is built.
class DbBuilderException : public DbFrameworkException {
public:
    using DbFrameworkException::DbFrameworkException;
    /// "[ShortName] text" for an object of class `owner`.
    static DbBuilderException For(const runtime::TypeInfo& owner, std::string_view text);
    /// "[ShortName.member] text".
    static DbBuilderException For(const runtime::TypeInfo& owner, std::string_view member,
                                  std::string_view text);
};

/// A row whose values its user cannot work with.
class DbValidationException : public DbFrameworkException {
public:
    using DbFrameworkException::DbFrameworkException;
};

} // namespace app

namespace app {

/// A table document that cannot be read; the message starts with the document's name.
class DbLoadException : public DbFrameworkException {
public:
    using DbFrameworkException::DbFrameworkException;
};

} // namespace app
