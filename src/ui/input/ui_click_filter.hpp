// Marks the interface objects that count as hits for the filtered pointer test.
#pragma once

#include "engine/scene/component.hpp"

namespace ui {

class UIClickFilter final : public engine::Behaviour {};

} // namespace ui
