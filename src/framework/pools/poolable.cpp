#include "framework/pools/poolable.hpp"

namespace framework {

PoolTarget GenericPoolable::Target() const {
    auto self = std::const_pointer_cast<GenericPoolable>(weak_from_this().lock());
    if (!self)
        return {};
    return std::shared_ptr<IPoolable>(self);
}

void GenericPoolable::Dispose() {
    auto keep = weak_from_this().lock(); // a listener may drop the last owner
    PreDispose();
    _onDispose.Raise(*this);
}

} // namespace framework
