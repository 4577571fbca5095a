// A pool of plain objects made with their parameterless constructor; each item is its own handle.
#pragma once

#include "framework/pools/pool.hpp"

namespace framework {

template <typename T>
class GenericPool final : public AbstractPool<T> {
    static_assert(std::is_base_of_v<IPoolable, T> && std::is_default_constructible_v<T>);

public:
    std::string PoolTypeName() const override { return "GenericPool<" + PoolTypeNameOf(typeid(T)) + ">"; }

protected:
    PoolHandle CustomCreateItem() override { return PoolHandle{std::make_shared<T>(), nullptr}; }
};

} // namespace framework
