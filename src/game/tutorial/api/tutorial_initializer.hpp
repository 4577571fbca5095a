// The location module step that loads the tutorial document and builds its steps. It is the first of
// the location's initializers, so those that start the tutorial run after it.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"

#include <memory>

namespace game {

class ITutorialController;

class TutorialDynamicInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<ITutorialController>>;
    explicit TutorialDynamicInitializer(std::shared_ptr<ITutorialController> controller)
        : _controller(std::move(controller)) {}
    /// Awaits the controller's loading and building; its failure is passed on.
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    std::shared_ptr<ITutorialController> _controller;
};

} // namespace game
