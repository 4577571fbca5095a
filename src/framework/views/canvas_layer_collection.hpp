// One canvas per dialog layer, built under this component's object, and the two images the visualiser
// moves behind dialogs: the input blocker and the fading background. Layers draw in the order they
// were given to `Init`, the first lowest.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

#include <string>
#include <vector>

namespace engine {
class Transform;
class UiImage;
} // namespace engine

namespace framework {

struct DrawOrderSettings {
    std::string Layer;
    engine::Ref<engine::Transform> Root;
};

class CanvasLayerCollection final : public engine::Behaviour {
public:
    /// The rendering layer of the layer canvases' objects (the interface layer).
    static constexpr int UiRenderingLayer = 5;

    /// Set in the editor: the image that catches clicks behind a blocking dialog (it carries an
    /// `InputBlocker`), and the image that darkens what lies behind a fading dialog.
    engine::Ref<engine::UiImage> _inputBloker;
    engine::Ref<engine::UiImage> _fadeBackgorund;
    /// The layers in drawing order; empty until `Init`.
    std::vector<DrawOrderSettings> OrderSettings;

    engine::UiImage* InputBloker() const { return _inputBloker.Get(); }
    engine::UiImage* FadeBackgorund() const { return _fadeBackgorund.Get(); }

    /// For each name in order: a stretched child object of that name on the interface rendering layer,
    /// with a canvas that overrides sorting on the sorting layer of that name and a raycaster. A name
    /// the world's sorting layers do not know draws on the default layer.
    void Init(const std::vector<std::string>& layers);
    /// The canvas transform of the first layer of that name (ordinal); null when there is none.
    engine::Transform* GetRoot(const std::string& layer) const;
};

} // namespace framework
