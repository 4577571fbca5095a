/*
 * Guards the init and uninit steps with one flag, so that they can only alternate, and raises the
 * matching event after each.
 */
#include "framework/managers/base_manager.hpp"

#include "framework/managers/type_name.hpp"
#include "runtime/errors.hpp"

namespace framework {

std::string BaseManager::ToString() const {
    return FullTypeName(typeid(*this));
}

void BaseManager::StartInit() {
    if (_isInited)
        throw runtime::Exception("Manager " + FullTypeName(typeid(*this)) + ", already inited");
    Init();
    _isInited = true;
    OnInitCompleted.Raise();
}

void BaseManager::StartUninit() {
    if (!_isInited)
        throw runtime::Exception("Manager " + FullTypeName(typeid(*this)) + ", already uninited");
    Uninit();
    // Cleared before the event, so a listener may already call StartInit again. If Uninit throws,
    // the manager stays initialised.
    _isInited = false;
    OnUninitCompleted.Raise();
}

} // namespace framework
