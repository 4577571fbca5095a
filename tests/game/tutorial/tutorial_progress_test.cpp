// Passed-step bookkeeping on the game context and the tutorial's record in the profile.
#include "app/persistence/cipher_settings.hpp"
#include "app/persistence/file_storage_location.hpp"
#include "app/persistence/json_globals.hpp"
#include "app/persistence/json_storage_format.hpp"
#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_service.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_global_data.hpp"
#include "game/tutorial/engine/tutorial_global_serializer.hpp"
#include "game/tutorial/engine/tutorial_progress_controller.hpp"
#include "runtime/json/text.hpp"
#include "tutorial_fixture.hpp"

#include <filesystem>
#include <unistd.h>

namespace tutorial_test {
namespace {

using namespace game;

// Keeps passed step ids in two lists on the game context, one temporary and one permanent, and
// carries the lasting part into a JSON profile record and back. The progress controller and the
// record serializer never meet directly: both work on the same contexts, so a pass made through
// one shows in what the other writes, and a record that is read answers the controller's
// questions. The component that holds the lists appears with the first pass or reset. The last
// test puts real file storage underneath and empties the context between saving and loading.
class ProgressTest : public TutorialTest {
protected:
    // The base constructor has already made the contexts when this member is initialised, and the
    // controller is gone again before the base destructor drops them.
    TutorialProgressController progress{*contexts};
    int events = 0;
    runtime::Connection counting;

    // Both tests call this once the component exists, so creating it is not part of the count.
    void CountEvents() {
        counting =
            Game().AllOf<CPassedTutorialSteps>().OnEntityUpdated.Subscribe([this](auto&&...) { ++events; });
    }
    // Returns a copy, and needs an earlier pass or reset, because the component is read without a
    // check for its presence.
    std::vector<std::string> Forever() { return Game().Get<CPassedTutorialSteps>()->ForeverPassed; }
    std::vector<std::string> Temporary() { return Game().Get<CPassedTutorialSteps>()->TemporaryPassed; }
};

TEST_F(ProgressTest, TemporaryPassesLastUntilTheResetAndBlockALaterPermanentOne) {
    EXPECT_FALSE(progress.IsStepPassed("01"));
    EXPECT_FALSE(progress.IsTutorialPassed());
    progress.ResetTemporarySteps(); // creates the component
    CountEvents();
    progress.PassStep("01", true);
    // The id is already in the temporary list, so asking for a permanent pass adds nothing, and
    // after the reset the step counts as not passed.
    progress.PassStep("01", false);
    progress.PassStep("02", false);
    progress.PassStep("02", false);
    EXPECT_EQ(events, 4) << "one modification event per change, also when nothing changed";
    EXPECT_EQ(Temporary(), (std::vector<std::string>{"01"}));
    EXPECT_EQ(Forever(), (std::vector<std::string>{"02"}));
    EXPECT_TRUE(progress.IsStepPassed("01"));
    EXPECT_FALSE(progress.IsStepPassed("0")) << "ids compare whole";
    // The first character is a full-width letter O and not a zero, so this id only looks like the
    // passed one.
    EXPECT_FALSE(progress.IsStepPassed("Ｏ2"));

    // The reset clears the temporary list alone and is itself one change, the fifth event.
    progress.ResetTemporarySteps();
    EXPECT_FALSE(progress.IsStepPassed("01"));
    EXPECT_TRUE(progress.IsStepPassed("02"));
    EXPECT_EQ(events, 5);
    // The finished tutorial is a flag of its own and is not worked out from the passed steps.
    Game().SetFlag<CTutorialPassed>(true);
    EXPECT_TRUE(progress.IsTutorialPassed());
}

TEST_F(ProgressTest, AFailingChangeStillRaisesItsOneEventAndAPooledListStartsEmpty) {
    progress.PassStep("01", false);
    CountEvents();
    // The id is pushed before the throw: the exception reaches the caller, the event is raised
    // once all the same, and nothing is rolled back, so "02" stays in the list.
    EXPECT_THROW(ChangePassedSteps(Game(),
                                   [](CPassedTutorialSteps& passed) {
                                       passed.ForeverPassed.push_back("02");
                                       throw runtime::Exception("broke");
                                   }),
                 runtime::Exception);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Forever(), (std::vector<std::string>{"01", "02"}));

    // A location unload empties the context; the next location must not see the old passes.
    counting.Disconnect();
    Game().RemoveAll();
    EXPECT_FALSE(progress.IsStepPassed("01"));
    // This makes the component anew. "01" or "02" showing up here would mean that a reused
    // component kept its old list.
    progress.PassStep("03", false);
    EXPECT_EQ(Forever(), (std::vector<std::string>{"03"}));
}

/// A record as the profile holds it.
std::string Envelope(const std::string& members) {
    // The members must be a whole JSON object, braces included, since the text is joined without
    // any checking.
    return R"({"t":"Serialization.TutorialGlobalData","v":)" + members + "}";
}

class RecordTest : public TutorialTest {
protected:
    app::JsonGlobals globals;
    TutorialGlobalSerializer serializer{*contexts};

    // Goes from the context to a record and on to text, so the comparisons also fix the order of
    // members and which ones are left out.
    std::string Written() {
        auto record = serializer.Serialize();
        return runtime::json::Write(globals.Serializer().Write(record));
    }
    // The record is asked for by its base type, so the name under "t" decides which class is made.
    // Only the second call touches the context.
    void Read(const std::string& text) {
        auto record = globals.Serializer().Deserialize<std::shared_ptr<app::IProfileSegmentData>>(
            R"({"t":"Serialization.TutorialGlobalData","v":)" + text + "}");
        serializer.Deserialize(record);
    }
};

TEST_F(RecordTest, WritesTheLastingStateInItsOwnForm) {
    EXPECT_EQ(Written(), Envelope(R"({"Version":1,"TutorialPassed":false,"ViewAvailableShow":[]})"))
        << "no passed list on the context: none written; no visible part: an empty list";
    TutorialProgressController progress{*contexts};
    // "10" is passed before "02" to show that ids are written in the order of passing and not
    // sorted. The temporary "T" below must not reach the record.
    progress.PassStep("10", false);
    progress.PassStep("02", false);
    progress.PassStep("T", true);
    Game().SetFlag<CTutorialPassed>(true);
    Game().Set<CAvailableShowViews>(TutorialViewType::Settings | TutorialViewType::MissionPause);
    EXPECT_EQ(Written(), Envelope(R"({"Version":1,"TutorialPassed":true,"PassedTutorialSteps":["10","02"],)"
                                  R"("ViewAvailableShow":["Settings","MissionPause"]})"));
}

TEST_F(RecordTest, ReadingReplacesOnlyWhatTheRecordCarries) {
    TutorialProgressController progress{*contexts};
    progress.PassStep("A", false);
    progress.PassStep("T", true);
    Game().Set<CAvailableShowViews>(TutorialViewType::Offers);

    // An empty list keeps the passed ids; the flag and the views are set from the record.
    Read(R"({"Version":1,"TutorialPassed":true,"PassedTutorialSteps":[],"ViewAvailableShow":[]})");
    EXPECT_TRUE(Game().Has<CTutorialPassed>());
    EXPECT_EQ(Game().Get<CPassedTutorialSteps>()->ForeverPassed, (std::vector<std::string>{"A"}));
    // The argument differs from the expected value here and in the check after the next read, so a
    // result that merely echoed it would fail.
    EXPECT_EQ(Game().Get<CAvailableShowViews>(TutorialViewType::Offers), TutorialViewType::None);

    // The named list replaces "A" and the repeated "B" is kept once. The temporary "T" stays, as a
    // record says nothing about temporary passes.
    Read(R"({"TutorialPassed":false,"PassedTutorialSteps":["B","C","B"],"ViewAvailableShow":["GiftPanel"]})");
    EXPECT_FALSE(Game().Has<CTutorialPassed>());
    EXPECT_EQ(Game().Get<CPassedTutorialSteps>()->ForeverPassed, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(Game().Get<CPassedTutorialSteps>()->TemporaryPassed, (std::vector<std::string>{"T"}));
    EXPECT_EQ(Game().Get<CAvailableShowViews>(TutorialViewType::None), TutorialViewType::GiftPanel);

    // The older numeric list wins over the named one and is never written back.
    Read(R"({"TutorialStepsPassed":[3,12],"PassedTutorialSteps":["X"]})");
    EXPECT_EQ(Game().Get<CPassedTutorialSteps>()->ForeverPassed, (std::vector<std::string>{"3", "12"}));
    // The record just read had no views, and the GiftPanel of the read before is gone: a missing
    // list clears the views as an empty one does.
    EXPECT_EQ(Written(), Envelope(R"({"Version":1,"TutorialPassed":false,"PassedTutorialSteps":["3","12"],)"
                                  R"("ViewAvailableShow":[]})"));
}

// The record through the real save service and file: written only while "Global.Tutorial" lets global
// writes through, and read back into an emptied context.
TEST_F(RecordTest, TheSaveBlockHoldsTheRecordBackAndAReloadRestoresIt) {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/petal-tutorial-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    const app::CipherSettings cipher{"TestPassword0001", "TestSaltValue002", "TestInitVector03X"};
    auto format = std::make_shared<app::JsonStorageFormat>(globals);
    // Each call makes a new storage object over the same folder, so the second profile can get the
    // record only from disk.
    auto storage = [&] {
        return std::make_shared<app::FileStorageLocation>(app::ReleaseStorageOptions(folder.string(), cipher),
                                                          27);
    };
    // Gives null when there is no data, no global section or no tutorial record in it.
    auto recordIn = [](app::PlayerProfileService& profile) -> std::shared_ptr<TutorialGlobalData> {
        const auto& data = profile.RawData();
        if (!data || !data->Global())
            return nullptr;
        for (auto& r : *data->Global())
            if (auto t = std::dynamic_pointer_cast<TutorialGlobalData>(r))
                return t;
        return nullptr;
    };
    TutorialProgressController progress{*contexts};
    {
        app::PlayerProfileService profile{{storage()}, format, 27};
        (void)profile.InitializeAsync();
        app::SerializationService service{*format, profile};
        service.Register(serializer);
        service.SetLocationToLoad("Location01");
        service.EnableTag(app::SerializationTag::DisableByGameplay(), app::Operation::Write, false);
        progress.PassStep("01", false);
        service.Serialize();
        EXPECT_EQ(recordIn(profile), nullptr) << "blocked while the tutorial holds saving back";

        // The pass of "01" made during the block was not lost: it waited in the context and goes
        // out with "02" in the next save.
        service.EnableTag(app::SerializationTag::DisableByGameplay(), app::Operation::Write, true);
        progress.PassStep("02", false);
        Game().SetFlag<CTutorialPassed>(true);
        service.Serialize();
        auto record = recordIn(profile);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->PassedTutorialSteps, (std::vector<std::string>{"01", "02"}));
        // The fixture's serializer outlives this block's service, so it is disposed while the
        // service still exists.
        serializer.Dispose();
    }
    // With the context empty, whatever the final checks find must have come from the file.
    Game().RemoveAll();
    ASSERT_FALSE(progress.IsStepPassed("01"));
    {
        app::PlayerProfileService profile{{storage()}, format, 27};
        (void)profile.InitializeAsync();
        // Without this check a profile that started fresh would only show up later as missing
        // steps.
        ASSERT_TRUE(profile.IsLoadedFromSave());
        app::SerializationService service{*format, profile};
        TutorialGlobalSerializer reader{*contexts};
        service.Register(reader);
        service.SetLocationToLoad("Location01");
        service.Deserialize();
    }
    EXPECT_TRUE(progress.IsStepPassed("01"));
    EXPECT_TRUE(progress.IsStepPassed("02"));
    EXPECT_TRUE(progress.IsTutorialPassed());
    // The error code overload does not throw on a file system error, so a failed clean-up cannot
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace
} // namespace tutorial_test
