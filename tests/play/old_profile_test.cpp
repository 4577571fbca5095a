// A profile as the game wrote it at version 27, before its records took their present order (consent
// given, the tutorial passed, the first mission won): it loads whole, so that every record of it reaches
// its serializer and the next save writes each one again with what the player had.
#include "app/persistence/cipher_settings.hpp"
#include "app/persistence/file_storages.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/assets/file_access.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "play/play_fixture.hpp"
#include "runtime/json/text.hpp"
#include "runtime/json/value.hpp"
#include "test_paths.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace json = runtime::json;

constexpr const char* SaveName = "Profile-027.save";

class OldProfileTest : public play::PlayFixture {
protected:
    /// The profile in the file at `path`, as JSON.
    json::Value Read(const fs::path& path) {
        const auto content = App().Resolve<engine::IFileAccess>();
        const auto bytes = app::EncryptedFileStorage(app::LoadCipherSettings(*content)).Read(path.string());
        std::string text(bytes.begin(), bytes.end());
        while (!text.empty() && text.back() == '\0')
            text.pop_back();
        return json::Parse(text);
    }
};

/// The profile's own object, inside its type envelope.
const json::Value& Body(const json::Value& document) {
    const json::Value* inner = document.Find("v");
    return inner ? *inner : document;
}

/// A record list's records, each by its type key.
std::vector<std::pair<std::string, const json::Value*>> Records(const json::Value* list) {
    std::vector<std::pair<std::string, const json::Value*>> records;
    if (list && list->IsArray())
        for (const json::Value& record : list->Items())
            records.emplace_back(record.Find("t") ? record.Find("t")->AsString() : "?", record.Find("v"));
    return records;
}

std::vector<std::string> Keys(const json::Value* list) {
    std::vector<std::string> keys;
    for (const auto& [key, record] : Records(list))
        keys.push_back(key);
    return keys;
}

/// What differs between a record as it was read and as it is written again, member by member; empty
/// when they are the same. The time of the writing differs by nature, a list the old file left out
/// because it was empty may now be written empty, and a list may gain entries behind the ones it held.
std::string Differences(const json::Value& was, const json::Value& now) {
    std::string differences;
    auto emptyList = [](const json::Value* v) { return v && v->IsArray() && v->Size() == 0; };
    // Content added since the old build (a new bank row, say) may join a list behind what it held.
    auto grewOnly = [](const json::Value& a, const json::Value& b) {
        if (!a.IsArray() || !b.IsArray() || b.Size() < a.Size())
            return false;
        for (std::size_t i = 0; i < a.Size(); ++i)
            if (!(a.Items()[i] == b.Items()[i]))
                return false;
        return true;
    };
    std::vector<std::string> names;
    for (const json::Value* record : {&was, &now})
        for (std::size_t i = 0; i < record->Size(); ++i)
            if (std::find(names.begin(), names.end(), record->NameAt(i)) == names.end())
                names.push_back(record->NameAt(i));
    for (const std::string& name : names) {
        const json::Value* a = was.Find(name);
        const json::Value* b = now.Find(name);
        if (name == "SerializationTime" || (!a && emptyList(b)) || (a && b && *a == *b) ||
            (a && b && grewOnly(*a, *b)))
            continue;
        differences +=
            " " + name + ": " + (a ? json::Write(*a) : "(none)") + " -> " + (b ? json::Write(*b) : "(none)");
    }
    return differences;
}

/// The differences of every record of `was` that `now` should hold again, by type key.
std::string Differences(const json::Value* was, const json::Value* now) {
    std::string differences;
    const auto written = Records(now);
    for (const auto& [key, record] : Records(was)) {
        const auto it =
            std::find_if(written.begin(), written.end(), [&](const auto& r) { return r.first == key; });
        if (it == written.end())
            differences += key + " is not written again\n";
        else if (const std::string d = Differences(*record, *it->second); !d.empty())
            differences += key + ":" + d + "\n";
    }
    return differences;
}

const json::Value* Section(const json::Value& profile, const std::string& locationId) {
    if (const json::Value* locations = Body(profile).Find("Locations"))
        for (const json::Value& section : locations->Items())
            if (Body(section).Find("Id")->AsString() == locationId)
                return Body(section).Find("Data");
    return nullptr;
}

TEST_F(OldProfileTest, LoadsWholeAndIsWrittenAgainRecordForRecord) {
    const fs::path saved = data / "Data" / SaveName;
    fs::create_directories(saved.parent_path());
    fs::copy_file(fs::path(PETAL_TEST_PROFILES) / SaveName, saved);
    if (!Start())
        GTEST_SKIP() << "no off-screen GLES context";
    const json::Value was = Read(saved);
    ASSERT_EQ(Keys(Body(was).Find("Global")).size(), 8u);

    // Straight back to the hub: the consent given and the tutorial passed.
    ASSERT_TRUE(InShop()) << startup->Failure().value_or("");
    EXPECT_FALSE(Shown<game::GDPRScreen>());
    EXPECT_TRUE(App().Resolve<game::GameContext>()->Has<game::CTutorialPassed>());
    App().Resolve<app::ISerializationService>()->Serialize();
    host->Step(2);
    const json::Value now = Read(saved);

    for (const char* scope : {"System", "Global"})
        EXPECT_EQ(Differences(Body(was).Find(scope), Body(now).Find(scope)), "") << scope;
    EXPECT_EQ(Differences(Section(was, "Location01"), Section(now, "Location01")), "");
    // The records come in the order of their serializers' priority, then of their modules.
    EXPECT_EQ(Keys(Body(now).Find("Global")),
              (std::vector<std::string>{"Serialization.TutorialGlobalData", "Serialization.RewardedAdsData",
                                        "Serialization.InappPurchasesData", "Serialization.FinanceGlobalData",
                                        "Serialization.DailyBonusData", "Serialization.CollectionsData",
                                        "Serialization.LocationsGlobalData", "Serialization.GlobalData"}));
    EXPECT_EQ(startup->Failure(), std::nullopt);
}

} // namespace
