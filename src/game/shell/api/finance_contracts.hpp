// The polymorphic bases of prices, rewards and view filters that configuration rows hold; the economy
// owns them.
#pragma once

#include "game/economy/api/finance_contracts.hpp"
