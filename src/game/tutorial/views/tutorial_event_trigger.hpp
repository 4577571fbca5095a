// The receiver of the overlay's click-through area: a list of entries, each a pointer event kind and
// the callback it runs. Callbacks are copied before they run, so one may replace the entries.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_events.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class TutorialEventTrigger final : public engine::Behaviour,
                                   public engine::IPointerClickHandler,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IPointerEnterHandler,
                                   public engine::IPointerExitHandler {
public:
    enum class Kind : std::uint8_t { Click, Down, Up, Enter, Exit };
    struct Entry {
        Kind kind;
        std::function<void(engine::PointerEventData&)> callback;
    };

    std::vector<Entry> entries;

    void OnPointerClick(engine::PointerEventData& e) override { Raise(Kind::Click, e); }
    void OnPointerDown(engine::PointerEventData& e) override { Raise(Kind::Down, e); }
    void OnPointerUp(engine::PointerEventData& e) override { Raise(Kind::Up, e); }
    void OnPointerEnter(engine::PointerEventData& e) override { Raise(Kind::Enter, e); }
    void OnPointerExit(engine::PointerEventData& e) override { Raise(Kind::Exit, e); }

private:
    void Raise(Kind kind, engine::PointerEventData& e);
};

} // namespace game
