// Reads one save file from bytes the way the game does at start-up: the storage location finds the
// file in the save folder, the encrypted storage decodes it, the profile service parses the document
// and drops unknown records, and the serialization service hands each scope's records to the record
// classes' serializers. The document is then written back to bytes, as the next save would.
//
// The first input byte chooses the bytes on disk: even, the rest is the file itself; odd, the rest is
// the document text, which is encrypted with the game's cipher first so that the fuzzer reaches the
// JSON reader without having to find its way through the cipher.

#include "app/persistence/file_storage_location.hpp"
#include "app/persistence/file_storages.hpp"
#include "app/persistence/json_globals.hpp"
#include "app/persistence/json_storage_format.hpp"
#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_service.hpp"
#include "fuzz_cipher.hpp"
#include "fuzz_process.hpp"
#include "save_records.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr std::int32_t BuildCode = 27;

struct Process {
    std::filesystem::path folder;
    app::JsonGlobals globals{{}, &fuzz::Catalogue()};
    std::shared_ptr<app::JsonStorageFormat> format = std::make_shared<app::JsonStorageFormat>(globals);
    app::EncryptedFileStorage cipher{fuzz::GameCipher()};

    Process() {
        // A memory-backed folder when there is one: every input is one file write and one listing.
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/petal-fuzz-save-XXXXXX";
        folder = ::mkdtemp(pattern.data());
    }
    ~Process() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Process& TheProcess() {
    static Process process;
    return process;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    auto& process = TheProcess();
    const std::span<const std::uint8_t> rest(data + 1, size - 1);

    auto location = std::make_shared<app::FileStorageLocation>(
        app::ReleaseStorageOptions(process.folder.string(), fuzz::GameCipher()), BuildCode);
    std::error_code ec;
    std::filesystem::remove_all(process.folder / "Data", ec);
    std::filesystem::create_directories(process.folder / "Data");
    {
        std::ofstream file(location->GetFullPath(app::PlayerProfileService::ProfileFileName, BuildCode),
                           std::ios::binary);
        const auto bytes =
            (data[0] & 1) ? process.cipher.Encode(rest) : std::vector<std::uint8_t>(rest.begin(), rest.end());
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    app::PlayerProfileService profile({location}, process.format, BuildCode);
    profile.InitializeAsync();
    app::SerializationService service(*process.format, profile);
    auto sinks = fuzz::RecordSinks();
    for (auto& sink : sinks)
        service.Register(*sink);
    // The first location section decides which one is loaded, as the location feature does.
    const auto& document = profile.RawData();
    std::string id = "Location01";
    if (document && document->Locations() && !document->Locations()->empty())
        id = document->Locations()->front()->Id();
    service.SetLocationToLoad(id);
    service.Deserialize();
    (void)process.format->Serialize(profile.RawData().get());
    return 0;
}
