/*
 * Reads and parses the cipher settings under PETAL_CONTENT_SOURCE on the first call; later calls
 * return the same static object without touching the file again.
 */
#include "fuzz_cipher.hpp"

#include <fstream>
#include <sstream>

#ifndef PETAL_CONTENT_SOURCE
#error "PETAL_CONTENT_SOURCE names the source content folder"
#endif

namespace fuzz {

const app::CipherSettings& GameCipher() {
    static const app::CipherSettings settings = [] {
        std::ifstream file(std::string(PETAL_CONTENT_SOURCE) + "/" + std::string(app::CipherSettingsPath));
        std::stringstream text;
        text << file.rdbuf();
        return app::ParseCipherSettings(text.str());
    }();
    return settings;
}

} // namespace fuzz
