// Failures of pools, of the pool manager and of pooled handles.
#pragma once

#include "runtime/errors.hpp"

#include <memory>

namespace framework {

class IPool;
class PoolManager;

class PoolException : public runtime::Exception {
public:
    explicit PoolException(std::string message, std::shared_ptr<IPool> context = nullptr,
                           std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner))
        , _context(std::move(context)) {}
    /// The pool concerned; none when it is unknown or was never made.
    const std::shared_ptr<IPool>& Context() const { return _context; }

private:
    std::shared_ptr<IPool> _context;
};

class PoolManagerException : public runtime::Exception {
public:
    PoolManagerException(std::string message, const PoolManager* context, std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner))
        , _context(context) {}
    const PoolManager* Context() const { return _context; }

private:
    const PoolManager* _context;
};

class PoolableException : public runtime::Exception {
public:
    using Exception::Exception;
};

} // namespace framework
