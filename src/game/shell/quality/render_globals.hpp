// Scene-wide render settings. On waking, `RenderGlobals` applies its configuration (when one is
// assigned) and then raises `AfterApply`, so listeners can add their own settings on top.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <memory>

namespace game {

/// The scene's render configuration; it has no settings of its own, so applying it changes nothing.
class RenderConfig {
public:
    virtual ~RenderConfig() = default;
    virtual void Apply() {}
};

class RenderGlobals final : public engine::Behaviour {
public:
    std::shared_ptr<RenderConfig> Config;
    runtime::Event<> AfterApply;

    /// Applies `Config` (when set), then raises `AfterApply`.
    void Apply();

protected:
    void Awake() override { Apply(); }
};

} // namespace game
