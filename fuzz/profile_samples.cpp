// Writes the save target's seed inputs into the folder given: sample profiles made by the game's own
// save code, each as a whole encrypted file (first byte 0) and as document text (first byte 1).

#include "app/persistence/file_storages.hpp"
#include "app/persistence/json_globals.hpp"
#include "app/persistence/json_storage_format.hpp"
#include "fuzz_cipher.hpp"
#include "fuzz_process.hpp"
#include "save_records.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: profile_samples <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const app::JsonGlobals globals({}, &fuzz::Catalogue());
    const app::JsonStorageFormat format(globals);
    const app::EncryptedFileStorage cipher(fuzz::GameCipher());
    auto put = [&](const std::string& name, std::uint8_t mode, const std::vector<std::uint8_t>& bytes) {
        std::ofstream file(folder / name, std::ios::binary);
        file.put(static_cast<char>(mode));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    for (int variant = 0; variant < 4; ++variant) {
        const auto text = format.Serialize(fuzz::SampleProfile(format, variant).get());
        const std::string stem = "profile-" + std::to_string(variant);
        put(stem + ".save", 0, cipher.Encode(text));
        put(stem + ".json", 1, text);
    }
    put("empty.json", 1, format.Serialize(format.CreateNew().get()));
    return 0;
}
