// A pool of clones of a prototype whose class is named in its settings (`UntypedPoolSettings`). The
// class must be registered, default-constructible, a handle (`IPoolable`) and cloneable, and its
// clones must be of exactly its class. The prototype itself is the first item handed out; it is not
// counted as created.
#pragma once

#include "framework/pools/pool.hpp"

namespace framework {

class UntypedPool final : public AbstractPool<IPoolable> {
public:
    void Init(std::shared_ptr<PoolSettings> settings) override;
    std::string PoolTypeName() const override;

protected:
    PoolHandle CustomCreateItem() override;

private:
    std::shared_ptr<ICloneable> _context;
};

} // namespace framework
