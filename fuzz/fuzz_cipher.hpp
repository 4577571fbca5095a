// The save cipher the game ships with, read once from the content folder's settings.
#pragma once

#include "app/persistence/cipher_settings.hpp"

namespace fuzz {

const app::CipherSettings& GameCipher();

} // namespace fuzz
