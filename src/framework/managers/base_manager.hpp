// The lifecycle shared by the framework's long-lived services: a manager is initialised once through
// `StartInit`, can be taken down again through `StartUninit`, and tells listeners when either step has
// finished. Both events are raised synchronously at the end of the call.
#pragma once

#include "runtime/event.hpp"

#include <string>

namespace framework {

class BaseManager {
public:
    BaseManager() = default;
    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;
    virtual ~BaseManager() = default;

    bool IsInited() const { return _isInited; }

    /// `Init`, then `IsInited` becomes true, then `OnInitCompleted`. An initialised manager refuses
    /// with `runtime::Exception` "Manager {type}, already inited" and nothing happens. When `Init`
    /// throws, the manager stays uninitialised and the error reaches the caller.
    void StartInit();
    /// `Uninit`, then `IsInited` becomes false, then `OnUninitCompleted`. A manager that is not
    /// initialised refuses with "Manager {type}, already uninited".
    void StartUninit();

    runtime::Event<> OnInitCompleted;
    runtime::Event<> OnUninitCompleted;

    /// The text form: the registered full name of the run-time class.
    virtual std::string ToString() const;

protected:
    virtual void Init() = 0;
    virtual void Uninit() = 0;

private:
    bool _isInited = false;
};

} // namespace framework
