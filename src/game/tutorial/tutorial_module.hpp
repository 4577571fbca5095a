// The tutorial's place in the game: its registered types (components, the saved record, the overlay's
// scene behaviours) and what its two module installers bind.
//
// The static installer binds, in the application container, the passed-step bookkeeping and the
// serializer of the tutorial's global record. The dynamic installer binds, in each location's
// container, the interface scene's `LockScreenView` (the scene must hold one: `InvalidOperationException`
// otherwise), the step builder with its two factories, the after-step queue and the tutorial controller
// as `ITutorialController`; `TutorialDynamicInitializer` then loads the document and builds the steps.
#pragma once

#include "app/modules/module_contracts.hpp"

namespace runtime {
class ModuleBuilder;
}

namespace game {

class TutorialInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

class TutorialDynamicInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

/// Registers the tutorial's types in `module`, in order.
/// The tutorial's game-context components alone.
void RegisterTutorialComponents(runtime::ModuleBuilder& module);
void RegisterTutorialTypes(runtime::ModuleBuilder& module);
/// The engine's document, node and trigger types, and the views' types.
void RegisterTutorialEngineTypes(runtime::ModuleBuilder& module);
void RegisterTutorialViewTypes(runtime::ModuleBuilder& module);

} // namespace game
