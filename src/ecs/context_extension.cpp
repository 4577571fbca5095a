/*
 * Helpers that work on contexts, entities and groups from outside. Cloning makes an entity in the
 * target context, then for each chosen index obtains a component, fills it through reflection and
 * only then attaches it. The wait turns a group's update callback into an event that a coroutine
 * can await.
 */
#include "ecs/context_extension.hpp"

#include "foundation/async/async_event.hpp"
#include "foundation/types/reflection_extensions.hpp"

#include <new>

namespace ecs {

namespace ContextExtension {

EntityArray GetEntities(Context& context, const Matcher& matcher) {
    return context.GetGroup(matcher).ToArray();
}

namespace {

// Both objects must be instances of the class that `type` describes. The casts give the address of
// the complete object, and `UpcastTo` shifts it to the part that declares the member, so inherited
// members are reached at their own offset.
void CopyMembers(const runtime::TypeInfo& type, IComponent& from, IComponent& to) {
    void* src = dynamic_cast<void*>(&from);
    void* dst = dynamic_cast<void*>(&to);
    auto at = [&](const runtime::MemberInfo& m, void* object) {
        return type.UpcastTo(m.DeclaringType(), object);
    };
    for (const auto* m : foundation::ReflectionExtensions::GetInstanceFields(&type, true)) {
        const auto& ops = m->Type().Ops();
        // A field type without an assign operation is skipped, so the destination keeps the value
        // it had.
        if (ops.assign)
            ops.assign(m->Address(at(*m, dst)), m->Address(at(*m, src)));
    }
    // Properties come after fields, so a setter runs on an object whose fields are already copied.
    for (const auto* m : foundation::ReflectionExtensions::GetInstanceProperties(&type, true)) {
        const auto& ops = m->Type().Ops();
        if (m->IsStatic() || !m->CanRead() || !m->CanWrite() || !ops.construct || !ops.destroy)
            continue;
        void* buffer = ::operator new(ops.size, std::align_val_t(ops.align));
        ops.construct(buffer);
        // Destroys the value before freeing its storage, also when the getter or setter throws.
        struct Free {
            void* buffer;
            const runtime::ValueOps& ops;
            ~Free() {
                ops.destroy(buffer);
                ::operator delete(buffer, std::align_val_t(ops.align));
            }
        } free{buffer, ops};
        m->Get(at(*m, src), buffer);
        m->Set(at(*m, dst), buffer);
    }
}

} // namespace

Entity& CloneEntity(Context& context, Entity& entity, bool replaceExisting, const std::vector<int>& indices) {
    Entity& target = context.CreateEntity();
    std::vector<int> chosen = indices;
    if (chosen.empty())
        for (int i : entity.GetComponentIndices())
            chosen.push_back(i);
    // The class comes from the source's context while the index is used on the target, so both
    // contexts must number the chosen components alike.
    const auto& types = entity.contextInfo().componentTypes();
    for (int index : chosen) {
        IComponent* source = entity.GetComponent(index);
        if (!source)
            continue;
        const ComponentType& type = types.at(static_cast<std::size_t>(index));
        ComponentPtr copy = target.CreateComponent(index, type);
        if (type.type)
            CopyMembers(*type.type, *source, *copy);
        if (replaceExisting)
            target.ReplaceComponent(index, std::move(copy));
        else
            target.AddComponent(index, std::move(copy));
    }
    return target;
}

} // namespace ContextExtension

namespace GroupExtension {

runtime::Task<> WaitEntityUpdatedAsync(Group* group, runtime::CancellationToken cancellation) {
    auto updated = std::make_shared<foundation::AsyncEvent>();
    runtime::Connection connection = group->OnEntityUpdated.Subscribe(
        [updated](Group&, Entity&, int, const ComponentPtr&, const ComponentPtr&) { updated->FireEvent(); });
    co_await updated->WaitAsync(std::move(cancellation)); // the connection ends with the frame
}

} // namespace GroupExtension

} // namespace ecs
