// The failures that the resource system raises to callers of a load. Loading failures themselves never
// arrive as exceptions: they travel in the request's `Error`.
#pragma once

#include "runtime/errors.hpp"

#include <string>
#include <typeindex>

namespace framework {

// Gives the resource system one exception family, in which the subclasses tell the failing part
// apart and some carry the data of the refused request. Catching this class covers the subclasses
// below except ResourceMemoryCacheException, which stands beside it under runtime::Exception.
class ResourceSystemException : public runtime::Exception {
public:
    explicit ResourceSystemException(std::string message, std::exception_ptr inner = nullptr)
        : runtime::Exception(std::move(message), inner) {}
};

class URIResourceSystemException : public ResourceSystemException {
public:
    URIResourceSystemException(std::string message, std::string uri, std::exception_ptr inner = nullptr)
        : ResourceSystemException(std::move(message), inner)
        , URI(std::move(uri)) {}
    std::string URI;
};

class DataCreatorResourceSystemException : public ResourceSystemException {
public:
    DataCreatorResourceSystemException(std::string message, std::type_index requestedType)
        : ResourceSystemException(std::move(message))
        , RequestedType(requestedType) {}
    // A type_index rather than a type_info, because it can be copied and stored by value as an
    // exception member must be.
    std::type_index RequestedType;
};

// The using-declaration sits in the private section, yet inherited constructors keep the access
// they have in the base, so this class can be constructed publicly.
class EngineResourceFolderLoaderException : public ResourceSystemException {
    using ResourceSystemException::ResourceSystemException;
};

class EngineResourceFromBundleLoaderException : public ResourceSystemException {
    using ResourceSystemException::ResourceSystemException;
};

class WebRequestLoaderException : public ResourceSystemException {
    using ResourceSystemException::ResourceSystemException;
};

class ResourceMemoryCacheException : public runtime::Exception {
public:
    explicit ResourceMemoryCacheException(std::string message, std::exception_ptr inner = nullptr)
        : runtime::Exception(std::move(message), inner) {}
};

} // namespace framework
