/*
 * Creates a prototype through the type registry, proves that it can serve as a handle and clone
 * itself, and then fills the pool with its clones. Init must succeed before CustomCreateItem is
 * called, since that is where the prototype is stored.
 */
#include "framework/pools/untyped_pool.hpp"

#include "framework/managers/type_name.hpp"
#include "runtime/text/format.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

std::string UntypedPool::PoolTypeName() const {
    return FullTypeName(typeid(UntypedPool));
}

void UntypedPool::Init(std::shared_ptr<PoolSettings> settings) {
    auto untyped = std::dynamic_pointer_cast<UntypedPoolSettings>(settings);
    if (!untyped)
        throw PoolException(runtime::Format("This pool can work with only '{0}' type poolSettings",
                                            FullTypeName(typeid(UntypedPoolSettings))),
                            Self());

    runtime::TypeRegistry& registry = runtime::TypeRegistry::Current();
    const runtime::TypeInfo* type = untyped->ContextType;
    if (!type)
        type = registry.FindByName(untyped->ContextFullName); // every registered class of the program
    // An unknown name and a class that cannot be created by default end in the same exception.
    if (!type || !type->CanCreate())
        throw PoolException(runtime::Format("Type contextType {0}", untyped->ToString()), Self());

    std::shared_ptr<void> made = type->Create();
    const runtime::TypeInfo* poolable = registry.Find(typeid(IPoolable));
    // The created object is an untyped pointer, and with several bases an interface may start at
    // another address inside it. The registry therefore does the conversion; a plain cast would be
    // wrong.
    void* asPoolable = poolable ? type->UpcastTo(*poolable, made.get()) : nullptr;
    if (!asPoolable)
        throw PoolException(runtime::Format("Context type: {0} not implemented {1} ", type->FullName(),
                                            FullTypeName(typeid(IPoolable))),
                            Self());
    // This pointer shares ownership with the created object but points at its IPoolable part. The
    // ICloneable pointer below does the same, so handle and template are one object, which lives
    // on in _context after the free list is cleared.
    std::shared_ptr<IPoolable> prototype(made, static_cast<IPoolable*>(asPoolable));
    FreeItems().push_back(PoolHandle{prototype, nullptr});

    const runtime::TypeInfo* cloneable = registry.Find(typeid(ICloneable));
    void* asCloneable = cloneable ? type->UpcastTo(*cloneable, made.get()) : nullptr;
    if (!asCloneable)
        throw PoolException(runtime::Format("Context type: {0} not implemented {1} ", type->FullName(),
                                            FullTypeName(typeid(ICloneable))),
                            Self());
    std::shared_ptr<ICloneable> context(made, static_cast<ICloneable*>(asCloneable));
    // A trial clone, dropped after the check. If B derives from A and inherits A's Clone, the copy
    // is an A and the class is refused here, before the pool could hand out items of the wrong
    // class.
    std::shared_ptr<ICloneable> probe = context->Clone();
    const ICloneable* probed = probe.get();
    const ICloneable& original = *context;
    if (!probed || typeid(*probed) != typeid(original))
        throw PoolException("InstanceType: " + std::string(type->FullName()) + "\nClonableType: " +
                                (probed ? FullTypeName(typeid(*probed)) : std::string("null")) +
                                "\nClass: " + std::string(type->FullName()) +
                                " doesn't implement method Clone() in inheritor",
                            Self());
    _context = std::move(context);
    // Comes last, because preloading clones _context.
    AbstractPool<IPoolable>::Init(std::move(untyped));
}

PoolHandle UntypedPool::CustomCreateItem() {
    // Clone returns the other interface, so a cast across the object is needed. It succeeds for
    // clones of the prototype's own class, which Init has tested.
    auto clone = std::dynamic_pointer_cast<IPoolable>(_context->Clone());
    return PoolHandle{std::move(clone), nullptr};
}

} // namespace framework
