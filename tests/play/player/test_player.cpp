#include "play/player/test_player.hpp"

#include "engine/app/headless_host.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/station_models.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace play {

namespace {

constexpr int FramesPerSecond = 60;
/// The shortest pause between two taps: two taps a second.
constexpr int TapPause = FramesPerSecond / 2;
const std::string Area = "MissionArea/";
const std::vector<std::string> Hands{"MissionArea/Florist/Root/Body/ArmL/Hand",
                                     "MissionArea/Florist/Root/Body/ArmR/Hand"};

/// Popups between the hub and a mission that only want to be read and closed.
const std::vector<std::string> Dismissals{
    "UiRoot/GetRewards/Collect",        "UiRoot/DeliveredOrder/Window/Close", "UiRoot/ItemInfo/Window/Close",
    "UiRoot/BoostersInfo/Window/Close", "UiRoot/ChangeLocation/Window/Close", "UiRoot/Settings/Window/Close",
    "UiRoot/Bank/Window/Close", // no store for this player
    "UiRoot/DailyBonus/Window/Collect", "UiRoot/OfferWindow/Window/Close",
};

/// PETAL_PLAYER_TRACE=1 in the environment: every look and tap on the error stream, and screenshots
/// of the shop and of lost missions.
bool Tracing() {
    static const bool on = std::getenv("PETAL_PLAYER_TRACE") != nullptr;
    return on;
}

/// Where a trace puts its screenshots: the temporary folder.
std::string ShotPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("petal-player-" + name + ".png")).string();
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

long long DigitsOf(const std::string& text) {
    long long value = 0;
    bool any = false;
    for (char c : text)
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            any = true;
        }
    return any ? value : -1;
}

template <typename T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Takes one occurrence of `value` out of `list`; false when there was none.
bool TakeOne(std::vector<std::string>& list, const std::string& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

TestPlayer::TestPlayer(engine::HeadlessHost& host, const game::IGameData& data)
    : _host(host)
    , _data(data) {}

void TestPlayer::LearnRecipes() {
    if (!_itemBySprite.empty() || !_data.IsBuilt())
        return;
    for (const game::ItemModel* item : _data.All<game::ItemModel>().Items()) {
        const std::string id = item->_id.ToString();
        for (const std::string& view : item->_upgradeViews)
            _itemBySprite[view] = id;
        if (!item->_parentItemId.ToString().empty())
            _parentOf[id] = item->_parentItemId.ToString();
        _categoryOf[id] = item->_itemCategoryId.ToString();
        _splitOf[id] = item->_colorSplitHash;
    }
}

// Seeing ----------------------------------------------------------------------------------------------

engine::SceneObject* TestPlayer::Find(const std::string& path) const {
    return _host.GetWorld().Find(path);
}

bool TestPlayer::Active(const std::string& path) const {
    const auto* object = Find(path);
    return object && object->ActiveInHierarchy();
}

bool TestPlayer::RingShown(const Station& station) const {
    for (const std::string* ring : {&station.ring, &station.groupRing}) {
        const auto* fill = Find(*ring + "/Fill");
        const auto* image = fill ? fill->GetComponent<engine::UiImage>() : nullptr;
        if (image && fill->ActiveInHierarchy() && image->Enabled())
            return true;
    }
    return false;
}

bool TestPlayer::HandsHidden() const {
    for (const std::string& hand : Hands)
        if (const auto* node = Find(hand))
            for (const engine::Transform* held : node->GetTransform().Children())
                if (!held->Owner().ActiveSelf())
                    return true;
    return false;
}

bool TestPlayer::Resting(const Station& station) const {
    const auto tried = _retryAt.find(station.path);
    return tried != _retryAt.end() && _frame < tried->second;
}

std::string TestPlayer::LookOf(const std::string& path) const {
    const auto* picture = Find(path + "/View/Picture");
    const auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
    std::string look = renderer && renderer->sprite ? renderer->sprite->name : "";
    look += "|" + Joined(ItemsUnder(Find(path + "/Socket")));
    if (Active(path + "/Customer/Payment"))
        look += "|paid";
    return look;
}

bool TestPlayer::Shown(const Station& station) const {
    return Active(station.path + "/View/Picture");
}

std::vector<std::string> TestPlayer::ItemsUnder(const engine::SceneObject* root) const {
    std::vector<std::string> items;
    if (!root || !root->ActiveInHierarchy())
        return items;
    for (const auto* picture : root->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        if (!picture->Enabled() || !picture->sprite)
            continue;
        const auto known = _itemBySprite.find(picture->sprite->name);
        if (known != _itemBySprite.end())
            items.push_back(known->second);
    }
    return items;
}

std::optional<long long> TestPlayer::Coins() const {
    const auto* amount = Find("UiRoot/CurrencyPanel/Soft/Amount");
    const auto* label = amount ? amount->GetComponent<engine::Label>() : nullptr;
    if (!label || !amount->ActiveInHierarchy())
        return std::nullopt;
    const long long value = DigitsOf(label->Text());
    return value < 0 ? std::nullopt : std::optional<long long>(value);
}

std::string TestPlayer::HudProgress() const {
    std::string progress;
    if (const auto* goals = Find("UiRoot/MissionHud/Goals"); goals && goals->ActiveInHierarchy())
        for (const auto* label : goals->GetComponentsInChildren<engine::Label>(false))
            if (!label->Text().empty())
                progress += (progress.empty() ? "" : " ") + label->Text();
    return progress;
}

std::string TestPlayer::HubMission() const {
    const auto* number = Find("UiRoot/LocationMain/Mission/Number");
    const auto* label = number ? number->GetComponent<engine::Label>() : nullptr;
    return label && number->ActiveInHierarchy() ? label->Text() : std::string();
}

void TestPlayer::LearnStations() {
    LearnRecipes();
    _stations.clear();
    auto* area = Find("MissionArea");
    if (!area)
        return;
    for (const engine::Transform* child : area->GetTransform().Children()) {
        const auto* marker = child->Owner().GetComponent<game::SceneEcsEntity>();
        if (!marker || marker->LogicType != game::LogicEcsObjectType::Station)
            continue;
        const auto* model = _data.All<game::StationModel>().TryFind(marker->LogicId);
        if (!model || !model->Group)
            continue;
        Station station;
        station.path = Area + child->Owner().Name();
        station.id = model->_id.ToString();
        station.ring = Area + "Timers/" + model->_groupId.ToString() + "_" + station.id + "/Work";
        station.groupRing = Area + "Timers/" + model->_groupId.ToString() + "/Work";
        const auto& actions = model->Group->Actions;
        const auto is = [&](auto* probe) {
            using T = std::remove_pointer_t<decltype(probe)>;
            return std::any_of(actions.begin(), actions.end(),
                               [](const auto& a) { return dynamic_cast<const T*>(a.get()) != nullptr; });
        };
        const auto* production = [&]() -> const game::ItemProductionActionModel* {
            for (const auto& a : actions)
                if (const auto* p = dynamic_cast<const game::ItemProductionActionModel*>(a.get()))
                    return p;
            return nullptr;
        }();
        if (is(static_cast<game::CounterActionModel*>(nullptr)))
            station.kind = Station::Kind::Counter;
        else if (is(static_cast<game::TrayActionModel*>(nullptr)))
            station.kind = Station::Kind::Tray;
        else if (is(static_cast<game::TrashCanActionModel*>(nullptr)))
            station.kind = Station::Kind::Bin;
        else if (is(static_cast<game::PlantsWateringActionModel*>(nullptr)))
            station.kind = Station::Kind::Pot;
        else if (model->_outputId.ToString() == "watering_can")
            station.kind = Station::Kind::Can;
        else if (model->_factoryType == game::FactoryType::Category)
            station.kind = Station::Kind::Craft;
        else
            station.kind = Station::Kind::Source;
        station.output = model->_outputId.ToString();
        station.input = model->_inputId.ToString();
        station.split = model->_colorSplitHash;
        station.keepsFlorist = production && production->_waitForResult;
        _stations.push_back(station);
    }
}

// Acting ----------------------------------------------------------------------------------------------

bool TestPlayer::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (_host.Step(1) == 0)
            return false;
        ++_frame;
        if (const auto* florist = Find("MissionArea/Florist")) {
            const auto at = florist->GetTransform().Position();
            if (std::abs(at.x - _lastX) > 1e-4f || std::abs(at.y - _lastY) > 1e-4f)
                _stillSince = _frame;
            _lastX = at.x;
            _lastY = at.y;
        }
    }
    return true;
}

void TestPlayer::TapObject(const engine::SceneObject& object) {
    if (Tracing())
        std::cerr << "[player " << _frame / FramesPerSecond << "s] tap " << object.Name()
                  << (object.GetTransform().Parent() ? " in " + object.GetTransform().Parent()->Owner().Name()
                                                     : std::string())
                  << (_guiding ? " (guided)" : "") << "\n";
    if (_frame - _lastTap < TapPause)
        Step(static_cast<int>(TapPause - (_frame - _lastTap)));
    if (!_guiding && TutorialLocked())
        ++_strayTaps;
    _host.Tap(object);
    _frame += 2; // a tap runs two frames
    _lastTap = _frame;
    ++_taps;
}

bool TestPlayer::TapWhenThere(const std::string& path, int frames) {
    for (int waited = 0; waited < frames; ++waited) {
        if (auto* object = Find(path); object && object->ActiveInHierarchy()) {
            Step(TapPause); // a person reads the window before pressing
            if (!Active(path))
                continue;
            TapObject(*Find(path));
            return true;
        }
        if (!Step(1))
            return false;
    }
    return false;
}

bool TestPlayer::TutorialLocked() const {
    const auto* locker = Find("UiRoot/LockScreen/Locker");
    const auto* group = locker ? locker->GetComponent<engine::CanvasGroup>() : nullptr;
    return group && group->blocksRaycasts && locker->ActiveInHierarchy();
}

bool TestPlayer::FollowTutorial() {
    // Nothing shows through the loader.
    if (Active("LoaderCanvas/LoaderView"))
        return false;
    // The dialog's lines, one tap each; the area the overlay opens over its target; a bubble's text.
    for (const char* path :
         {"UiRoot/TutorialDialog/Next", "UiRoot/LockScreen/Area", "UiRoot/TutorialBubble/Bubble/Card/Tap"})
        if (Active(path)) {
            if (_frame - _lastTap < TapPause)
                Step(static_cast<int>(TapPause - (_frame - _lastTap)));
            if (!Active(path))
                return true;
            if (beforeGuidedTap)
                beforeGuidedTap(path);
            _guiding = true;
            TapObject(*Find(path));
            _guiding = false;
            ++_guidedTaps;
            Step(TapPause);
            _lastGuided = _frame;
            return true;
        }
    return false;
}

bool TestPlayer::FollowTutorialUntil(const std::function<bool()>& done, double seconds) {
    const auto frames = static_cast<std::uint64_t>(seconds * FramesPerSecond);
    const std::uint64_t start = _frame;
    std::uint64_t pointedAt = _frame; // when the tutorial last showed where to tap
    bool inMission = false;
    bool wasLoading = false, wasLocked = false;
    // Nothing has been pointed at for a while: the player goes on by itself (after a restart the
    // tutorial may wait for the next mission to start).
    auto onItsOwn = [&] { return !TutorialLocked() && _frame - pointedAt > 3 * FramesPerSecond; };
    while (_frame - start < frames) {
        if (done())
            return true;
        if (Tracing()) {
            const bool loading = Active("LoaderCanvas/LoaderView"), locked = TutorialLocked();
            if (loading != wasLoading || locked != wasLocked)
                std::cerr << "[player " << _frame / FramesPerSecond << "s] "
                          << (loading ? "loader" : "no loader") << ", " << (locked ? "locked" : "unlocked")
                          << "\n";
            wasLoading = loading;
            wasLocked = locked;
        }
        if (Tracing() && (_frame - start) % (30 * FramesPerSecond) < 6)
            _host.SaveScreenshot(ShotPath("tutorial_" + std::to_string((_frame - start) / FramesPerSecond)));
        if (FollowTutorial()) {
            pointedAt = _frame;
            continue;
        }
        // A person waits for the screen under the loader before doing anything of their own.
        if (TutorialLocked() || Active("LoaderCanvas/LoaderView"))
            pointedAt = _frame;
        if (Active("UiRoot/GDPR/Popup/Accept")) {
            TapWhenThere("UiRoot/GDPR/Popup/Accept");
            continue;
        }
        // (The tutorial may keep the pause button hidden.)
        const bool playing = Active("UiRoot/MissionHud/Main");
        if (playing && !inMission) {
            LearnStations();
            _retryAt.clear();
        }
        inMission = playing;
        if (Active("UiRoot/MissionWin/Buttons/Continue")) {
            TapWhenThere("UiRoot/MissionWin/Buttons/Continue");
            continue;
        }
        if (Active("UiRoot/MissionLose/Retry")) {
            TapWhenThere("UiRoot/MissionLose/Retry");
            continue;
        }
        if (inMission && !TutorialLocked() && Think())
            continue;
        if (!inMission && onItsOwn()) {
            // What popped up first: the buttons below it do not take taps.
            bool tapped = AnswerPopups();
            for (const char* path : {"UiRoot/UpgradeShop/Window/Close", "UiRoot/Briefing/Window/Play",
                                     "UiRoot/Briefing/Window/PlayHard", "UiRoot/LocationMain/Play"})
                if (!tapped && Active(path)) {
                    TapWhenThere(path);
                    tapped = true;
                }
            if (tapped) {
                pointedAt = _frame;
                continue;
            }
        }
        if (!Step(6))
            return done();
    }
    return done();
}

bool TestPlayer::AnswerPopups() {
    if (FollowTutorial())
        return true;
    // The tutorial holds the input: what it points at comes, and nothing else would take a tap.
    if (TutorialLocked())
        return false;
    for (const std::string& path : Dismissals)
        if (Active(path)) {
            TapObject(*Find(path));
            Step(TapPause);
            return true;
        }
    return false;
}

int TestPlayer::FollowShownTutorial() {
    const int before = _guidedTaps;
    const std::uint64_t start = _frame;
    // A person who has just read the guidance waits a moment for what it shows next.
    const auto quiet = [&] { return _frame - std::max(_lastGuided, start) > 2 * FramesPerSecond; };
    while (_frame - start < 300 * FramesPerSecond) {
        if (FollowTutorial())
            continue;
        if (!TutorialLocked() && (_guidedTaps == before || quiet()))
            break;
        if (!Step(6))
            break;
    }
    return _guidedTaps - before;
}

bool TestPlayer::AcceptConsent() {
    return TapWhenThere("UiRoot/GDPR/Popup/Accept", 1200);
}

bool TestPlayer::PlayFromHub() {
    for (int waited = 0; waited < 60 * FramesPerSecond; ++waited) {
        if (Active("UiRoot/MissionHud/Main/Pause"))
            return true;
        if (FollowShownTutorial() > 0)
            continue;
        if (Active("UiRoot/BuyHearts/Window/Close")) {
            // No lives, and no store or video to get one: the window is closed.
            TapWhenThere("UiRoot/BuyHearts/Window/Close");
            for (int closing = 0; closing < 2 * FramesPerSecond && Active("UiRoot/BuyHearts/Window/Close");
                 ++closing)
                Step(1);
            Step(TapPause);
            return false;
        }
        if (AnswerPopups())
            continue;
        // Past the tutorial a lost or won mission opens the upgrade shop on the way back.
        if (Active("UiRoot/UpgradeShop/Window/Close")) {
            TapWhenThere("UiRoot/UpgradeShop/Window/Close");
            Step(TapPause);
            continue;
        }
        // A difficult mission has a button of its own.
        if (Active("UiRoot/Briefing/Window/Play") || Active("UiRoot/Briefing/Window/PlayHard")) {
            TapWhenThere(Active("UiRoot/Briefing/Window/Play") ? "UiRoot/Briefing/Window/Play"
                                                               : "UiRoot/Briefing/Window/PlayHard");
            continue;
        }
        if (Active("UiRoot/LocationMain/Play") && !Active("UiRoot/Briefing")) {
            _hubMission = HubMission();
            TapWhenThere("UiRoot/LocationMain/Play");
            Step(TapPause);
            continue;
        }
        if (!Step(1))
            return false;
    }
    return false;
}

void TestPlayer::WaitAtHub(double seconds) {
    const auto frames = static_cast<std::uint64_t>(seconds * FramesPerSecond);
    for (std::uint64_t waited = 0; waited < frames; waited += FramesPerSecond) {
        if (FollowShownTutorial() > 0)
            continue;
        if (!AnswerPopups() && !Step(FramesPerSecond))
            return;
    }
}

MissionRecord TestPlayer::PlayMission(Options options) {
    MissionRecord record;
    record.mission = _hubMission;
    const int tapsBefore = _shopTaps;
    LearnStations();
    _retryAt.clear();
    _orderSince.clear();
    _oneAtATime = options.oneAtATime;
    std::uint64_t lastWatch = ~std::uint64_t{0};
    const std::uint64_t start = _frame;
    const auto maxFrames = static_cast<std::uint64_t>(options.maxSeconds * FramesPerSecond);
    while (_frame - start < maxFrames) {
        if (Active("UiRoot/MissionWin/Buttons/Continue")) {
            record.won = record.ended = true;
            break;
        }
        if (Active("UiRoot/MissionLose/Retry")) {
            record.ended = true;
            if (Tracing()) {
                Step(FramesPerSecond);
                _host.SaveScreenshot(ShotPath("lost_" + record.mission));
            }
            break;
        }
        // Offers to go on for crystals or a video: this player has neither.
        if (Active("UiRoot/VideoMissionContinuation/Leave")) {
            if (Tracing())
                _host.SaveScreenshot(ShotPath("offer_" + record.mission));
            TapWhenThere("UiRoot/VideoMissionContinuation/Leave");
            continue;
        }
        if (Active("UiRoot/MissionPaidContinuation/Leave")) {
            TapWhenThere("UiRoot/MissionPaidContinuation/Leave");
            continue;
        }
        if ((_frame - start) % 30 == 0)
            record.progress = HudProgress();
        if (!options.shotPath.empty() &&
            _frame - start >= static_cast<std::uint64_t>(options.shotAfter * FramesPerSecond)) {
            _host.SaveScreenshot(options.shotPath);
            options.shotPath.clear();
        }
        if (!options.idle && FollowTutorial())
            continue;
        if (options.watch && (_frame - start) % 30 < 6 && (_frame - start) / 30 != lastWatch) {
            lastWatch = (_frame - start) / 30;
            options.watch(static_cast<double>(_frame - start) / FramesPerSecond);
        }
        if (options.idle || TutorialLocked() || !Think())
            Step(6);
    }
    _oneAtATime = false;
    record.seconds = static_cast<double>(_frame - start) / FramesPerSecond;
    record.taps = _shopTaps - tapsBefore;
    if (!record.ended || options.stayOnWindow)
        return record;
    if (record.won)
        TapWhenThere("UiRoot/MissionWin/Buttons/Continue");
    else if (Active("UiRoot/MissionLose/Window/Close"))
        TapWhenThere("UiRoot/MissionLose/Window/Close");
    else
        TapWhenThere("UiRoot/MissionLose/Retry");
    // Back at the hub once its Play button shows again.
    for (int waited = 0; waited < 30 * FramesPerSecond; ++waited) {
        if (Active("UiRoot/LocationMain/Play") && !Active("UiRoot/MissionHud/Main/Pause"))
            break;
        if (AnswerPopups())
            continue;
        if (!Step(1))
            break;
    }
    Step(FramesPerSecond); // the counter counts up
    record.coins = Coins().value_or(-1);
    return record;
}

// Thinking --------------------------------------------------------------------------------------------

std::optional<std::string> TestPlayer::NextStepFor(const std::string& item, int depth,
                                                   const std::vector<std::string>& held, int freeHands) {
    if (depth > 6)
        return std::nullopt;
    // Made already and waiting on a station (or put aside on the tray).
    for (const Station& s : _stations)
        if (s.kind != Station::Kind::Counter && s.kind != Station::Kind::Bin && freeHands > 0 &&
            Contains(ItemsUnder(Find(s.path + "/Socket")), item))
            return s.path;
    const auto parent = _parentOf.find(item);
    if (parent == _parentOf.end()) {
        for (const Station& s : _stations) {
            if (s.output != item || !Shown(s))
                continue;
            if (RingShown(s))
                continue; // it is being made (or grows)
            // Tapped a moment ago and nothing came: it still grows; look again later.
            if (const auto tried = _retryAt.find(s.path); tried != _retryAt.end() && _frame < tried->second)
                continue;
            if (freeHands == 0)
                continue; // nothing to take it with
            return s.path;
        }
        return std::nullopt;
    }
    const std::string category = _categoryOf[item];
    const std::string from = _categoryOf[parent->second];
    for (const Station& s : _stations) {
        if (s.kind != Station::Kind::Craft || s.output != category || s.input != from || !Shown(s))
            continue;
        // Of stations split by colour, only the one of the item's colour makes it.
        if (s.split != 0 && s.split != _splitOf[item])
            continue;
        if (RingShown(s) || !ItemsUnder(Find(s.path + "/Socket")).empty())
            return std::nullopt; // busy: wait for it
        if (Contains(held, parent->second))
            return s.path;
        return NextStepFor(parent->second, depth + 1, held, freeHands);
    }
    return std::nullopt;
}

bool TestPlayer::Think() {
    if (_frame - _lastTap < TapPause || _frame - _stillSince < 6)
        return false;
    std::vector<std::string> held;
    for (const std::string& hand : Hands)
        for (const std::string& item : ItemsUnder(Find(hand)))
            held.push_back(item);
    // The last tap is still being carried out: she walks, or works where she waits for the product.
    // (Her hands are hidden while she works.)
    if (!_lastStation.empty() && _frame - _lastTap < 8 * FramesPerSecond) {
        const auto last = std::find_if(_stations.begin(), _stations.end(),
                                       [&](const Station& s) { return s.path == _lastStation; });
        const bool keeps = last != _stations.end() && last->keepsFlorist;
        if (HandsHidden() || (keeps && held == _heldAtTap && _frame - _lastTap < 4 * FramesPerSecond))
            return false;
        if (held == _heldAtTap && (_frame - _lastTap < 20 || _frame - _stillSince < 20))
            return false;
    }
    // A tap that changed nothing to be seen (the hands, the station) is not repeated for a while: the
    // station would not take what she holds, or it is busy.
    if (!_judged && !_lastStation.empty()) {
        _judged = true;
        if (held == _heldAtTap && LookOf(_lastStation) == _lookAtTap)
            _retryAt[_lastStation] = std::max(_retryAt[_lastStation], _frame + 4 * FramesPerSecond);
    }
    const int freeHands = std::max(0, 2 - static_cast<int>(held.size()));

    // `at`: the object tapped, when not the station itself.
    const auto tap = [&](const Station& s, const std::string& at = {}) {
        _lastStation = s.path;
        _heldAtTap = held;
        _lookAtTap = LookOf(s.path);
        _judged = false;
        if (!s.keepsFlorist && (s.kind == Station::Kind::Source || s.kind == Station::Kind::Pot))
            _retryAt[s.path] = _frame + 3 * FramesPerSecond;
        ++_shopTaps;
        TapObject(*Find(at.empty() ? s.path : at));
        return true;
    };

    struct Order {
        const Station* counter;
        std::vector<std::string> items;
    };
    std::vector<Order> orders;
    for (const Station& s : _stations) {
        if (s.kind != Station::Kind::Counter || !Shown(s))
            continue;
        if (Active(s.path + "/Customer/Payment"))
            return tap(s, s.path + "/Customer/Payment"); // the coins over the counter
        if (!Active(s.path + "/Customer/Bubble"))
            continue;
        Order order{&s, {}};
        if (const auto* icons = Find(s.path + "/Customer/Bubble/Icons"))
            for (const engine::Transform* icon : icons->GetTransform().Children())
                if (icon->Owner().ActiveInHierarchy() && icon->Owner().Name().rfind("Icon ", 0) == 0)
                    order.items.push_back(icon->Owner().Name().substr(5));
        if (!order.items.empty())
            orders.push_back(order);
    }
    // Who came first: the moment each bubble showed.
    for (const Station& s : _stations)
        if (s.kind == Station::Kind::Counter) {
            const bool waiting =
                std::any_of(orders.begin(), orders.end(), [&](const Order& o) { return o.counter == &s; });
            if (!waiting)
                _orderSince.erase(s.path);
            else
                _orderSince.try_emplace(s.path, _frame);
        }
    if (_oneAtATime && !orders.empty()) {
        std::stable_sort(orders.begin(), orders.end(), [&](const Order& a, const Order& b) {
            return _orderSince[a.counter->path] < _orderSince[b.counter->path];
        });
        orders.resize(1);
    }
    if (Tracing()) {
        std::cerr << "[player " << _frame / FramesPerSecond << "s] holds " << Joined(held) << ";";
        for (const Order& order : orders)
            std::cerr << " " << order.counter->id << " wants " << Joined(order.items);
        std::cerr << "\n";
    }
    // Serve what is in hand.
    for (const Order& order : orders)
        for (const std::string& item : held)
            if (Contains(order.items, item))
                return tap(*order.counter);

    // Pots: cut the dead, water the withering.
    bool withering = false;
    for (const Station& s : _stations) {
        if (s.kind != Station::Kind::Pot || !Shown(s))
            continue;
        const auto* picture = Find(s.path + "/View/Picture");
        const auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
        const std::string look = renderer && renderer->sprite ? renderer->sprite->name : "";
        const auto tried = _retryAt.find(s.path);
        const bool resting = tried != _retryAt.end() && _frame < tried->second;
        if (look.find("Dead") != std::string::npos && !RingShown(s) && !resting) {
            tap(s);
            _retryAt[s.path] = _frame + 10 * FramesPerSecond; // cut: it grows again by itself
            return true;
        }
        if (look.find("Withering") != std::string::npos) {
            withering = true;
            if (Contains(held, std::string("watering_can")) && !resting)
                return tap(s);
        }
    }

    // A withering pot is worth a detour for the can: a pot that dies is a spoiled product.
    if (withering && freeHands > 0 && !Contains(held, std::string("watering_can")))
        for (const Station& s : _stations)
            if (s.kind == Station::Kind::Can && Shown(s) && !Resting(s))
                return tap(s);

    // The next step towards each order, the oldest counters first.
    std::vector<std::string> spare = held;
    for (const Order& order : orders)
        for (const std::string& item : order.items) {
            if (TakeOne(spare, item))
                continue;
            const auto step = NextStepFor(item, 0, held, freeHands);
            if (!step)
                continue;
            for (const Station& s : _stations)
                if (s.path == *step)
                    return tap(s);
        }

    // Full hands and nothing to do with them: put something aside, or throw it away.
    if (freeHands == 0) {
        std::vector<std::string> wanted;
        for (const Order& order : orders)
            wanted.insert(wanted.end(), order.items.begin(), order.items.end());
        const bool useless = std::any_of(held.begin(), held.end(), [&](const std::string& item) {
            if (item == "watering_can")
                return !withering;
            if (Contains(wanted, item))
                return false;
            // A part of something wanted is worth keeping.
            return std::none_of(wanted.begin(), wanted.end(), [&](std::string w) {
                for (int d = 0; d < 6 && _parentOf.contains(w); ++d)
                    if ((w = _parentOf[w]) == item)
                        return true;
                return false;
            });
        });
        if (!useless)
            return false;
        for (const Station& s : _stations)
            if (s.kind == Station::Kind::Tray && Shown(s) && !Resting(s) &&
                ItemsUnder(Find(s.path + "/Socket")).empty())
                return tap(s);
        for (const Station& s : _stations)
            if (s.kind == Station::Kind::Bin && Shown(s) && !Resting(s))
                return tap(s);
    }
    return false;
}

// Upgrades --------------------------------------------------------------------------------------------

namespace {

/// The rectangle of a user-interface object on the screen (an overlay canvas counts in pixels).
engine::Rect ScreenRectOf(const engine::SceneObject& object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.GetTransform());
    if (!rect)
        return {};
    const auto corners = rect->GetWorldCorners();
    return engine::Rect::MinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
}

} // namespace

bool TestPlayer::ScrollIntoView(const engine::SceneObject& row, const std::string& viewport) {
    for (int drag = 0; drag < 12; ++drag) {
        const auto* view = Find(viewport);
        if (!view)
            return false;
        const engine::Rect shown = ScreenRectOf(*view);
        const engine::Rect at = ScreenRectOf(row);
        const float below = shown.y - at.y;                                // > 0: under the list's edge
        const float above = (at.y + at.height) - (shown.y + shown.height); // > 0: over it
        // Across, only a row narrower than the list can be brought into it whole.
        const bool fits = at.width <= shown.width;
        const float left = fits ? shown.x - at.x : 0;                               // > 0: past its left edge
        const float right = fits ? (at.x + at.width) - (shown.x + shown.width) : 0; // > 0: past the right
        if (below <= 1 && above <= 1 && left <= 1 && right <= 1)
            return true;
        // Slides the list with a finger from its middle, at most a good part of its size at a time.
        const float most = shown.height * 0.4f, mostAcross = shown.width * 0.4f;
        const float by = below > 1 ? std::min(below + 8, most) : above > 1 ? -std::min(above + 8, most) : 0;
        const float across = left > 1    ? std::min(left + 8, mostAcross)
                             : right > 1 ? -std::min(right + 8, mostAcross)
                                         : 0;
        const engine::Vector2 from = shown.Center();
        if (Tracing())
            std::cerr << "[player] slides the list by " << across << ", " << by << "\n";
        Step(TapPause);
        _host.Drag(from, {from.x + across, from.y + by});
        _frame += 28;          // the drag's frames
        Step(FramesPerSecond); // it settles
    }
    return false;
}

int TestPlayer::BuyUpgrades() {
    const std::string window = "UiRoot/UpgradeShop/Window";
    const std::string viewport = window + "/List/Viewport";
    const std::string buy = window + "/Detail/Currency";
    // After a win the shop may open by itself, and a progress gift's popup or the tutorial may come
    // first.
    Step(FramesPerSecond);
    if (FollowShownTutorial() > 0) {
        // It may have led to another shop: its hub once the loader has gone.
        for (int waited = 0; waited < 60 * FramesPerSecond && Active("LoaderCanvas/LoaderView"); waited += 6)
            Step(6);
        Step(FramesPerSecond);
        FollowShownTutorial();
    }
    for (int popups = 0; popups < 4 && !Active(window + "/Close") && AnswerPopups(); ++popups)
        Step(FramesPerSecond);
    if (!Active(window + "/Close") && !TapWhenThere("UiRoot/LocationMain/Upgrade"))
        return 0;
    for (int waited = 0; waited < 5 * FramesPerSecond && !Active(window + "/Close"); ++waited)
        Step(1);
    Step(FramesPerSecond);
    // One frame drawn: with drawing off the screen's rectangles are laid out only when something is
    // drawn, and the list's rows must be where a player would see them.
    (void)_host.Capture();
    // What speeds up the work that is done most, first: the wrapping, the ribbons, the buckets, the
    // balloons and the pots; then what pays more; the looks last.
    std::vector<std::string> preference{"wrap_time",     "buckets_time",   "tie_ribbon_time",
                                        "balloons_time", "pots_time",      "wrap_price",
                                        "buckets_price", "pots_freshness", "counters_look"};
    // The other shops' upgrades in the order of the tables, those that speed the work up first.
    for (const bool speed : {true, false})
        for (const game::UpgradeModel* upgrade : _data.All<game::UpgradeModel>().Items()) {
            const std::string id = upgrade->_id.ToString();
            if (!Contains(preference, id) && (id.find("_time") != std::string::npos) == speed)
                preference.push_back(id);
        }
    const auto termOf = [](const engine::SceneObject& row) {
        const auto* name = row.GetTransform().Find("Content/Name");
        const auto* label = name ? name->Owner().GetComponent<engine::LocalizedLabel>() : nullptr;
        return label ? label->Term() : std::string();
    };
    const auto textOf = [this](const std::string& path) {
        const auto* object = Find(path);
        const auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
        return label && object->ActiveInHierarchy() ? label->Text() : std::string();
    };
    const auto coins = [&] { return DigitsOf(textOf(window + "/Soft/Amount")); };
    const auto findRow = [&](const std::string& id) -> engine::SceneObject* {
        if (auto* content = Find(viewport + "/Content"))
            for (engine::Transform* row : content->GetTransform().Children())
                if (row->Owner().ActiveInHierarchy() &&
                    termOf(row->Owner()).find("/" + id + "/") != std::string::npos)
                    return &row->Owner();
        return nullptr;
    };
    // What the detail panel shows for the selected row: its description, the button's title and
    // whether the video and the delivery bar are there.
    const auto detail = [&] {
        const auto* description = Find(window + "/Detail/Description");
        const auto* label = description ? description->GetComponent<engine::LocalizedLabel>() : nullptr;
        return (label ? label->Term() : std::string()) + "|" +
               (Active(buy) ? textOf(buy + "/Content/Label") : "-") + "|" +
               (Active(window + "/Detail/Video") ? "video" : "") + "|" + std::to_string(coins());
    };
    // The shop's other rows (another location's) after these: what speeds up work first, then what
    // pays more, then the rest, each in the shop's order.
    std::vector<std::string> order = preference;
    std::vector<std::string> others[3];
    if (auto* content = Find(viewport + "/Content"))
        for (engine::Transform* row : content->GetTransform().Children()) {
            const std::string term = termOf(row->Owner());
            const auto from = term.find("Upgrades/");
            const auto to = from == std::string::npos ? from : term.find('/', from + 9);
            if (to == std::string::npos)
                continue;
            const std::string id = term.substr(from + 9, to - from - 9);
            if (Contains(order, id))
                continue;
            const auto endsWith = [&](const std::string& tail) {
                return id.size() > tail.size() && id.compare(id.size() - tail.size(), tail.size(), tail) == 0;
            };
            auto& bucket = others[endsWith("_time") ? 0 : endsWith("_price") ? 1 : 2];
            if (!Contains(bucket, id))
                bucket.push_back(id);
        }
    for (const auto& bucket : others)
        order.insert(order.end(), bucket.begin(), bucket.end());
    int bought = 0;
    for (const std::string& id : order) {
        // Levels as long as coins last.
        for (int level = 0; level < 3; ++level) {
            engine::SceneObject* row = findRow(id);
            if (!row || !ScrollIntoView(*row, viewport))
                break;
            // Locked, or on its way already (the video offers to hurry it, the button would pay
            // crystals or only close the shop).
            const auto shows = [&](const char* part) {
                const auto* child = row->GetTransform().Find(part);
                return child && child->Owner().ActiveInHierarchy();
            };
            if (shows("Content/Locked") || shows("Content/Delivery"))
                break;
            if (!shows("Selection"))
                TapObject(*row);
            // Reads the panel once it shows this row and has stopped changing.
            std::string seen;
            for (int look = 0; look < 10; ++look) {
                Step(TapPause);
                const std::string now = detail();
                if (now == seen && now.find("/" + id + "/") != std::string::npos)
                    break;
                seen = now;
            }
            if (seen.find("/" + id + "/") == std::string::npos) {
                if (Tracing())
                    std::cerr << "[player] the shop does not show " << id << ": " << seen << "\n";
                break;
            }
            if (Tracing()) {
                static int shot = 0;
                _host.SaveScreenshot(ShotPath("shop_" + std::to_string(shot++)));
                std::cerr << "[player] row " << id << ": " << seen << "\n";
            }
            if (!Active(buy) || Active(window + "/Detail/Video"))
                break;
            // A price with no number on it is free.
            const long long price = std::max(0LL, DigitsOf(textOf(buy + "/Content/Label")));
            const long long before = coins();
            if (before < price)
                break;
            TapObject(*Find(buy));
            // Bought once the coins go down, or (when free) the panel moves on to the next level.
            bool done = false;
            for (int waited = 0; waited < 4 * FramesPerSecond && !done; waited += 6) {
                Step(6);
                done = price > 0 ? coins() < before : detail() != seen;
            }
            if (!done)
                break;
            ++bought;
            AnswerPopups();
        }
    }
    TapWhenThere(window + "/Close");
    Step(FramesPerSecond);
    AnswerPopups();
    return bought;
}

// Travelling ------------------------------------------------------------------------------------------

bool TestPlayer::TravelTo(const std::string& locationId) {
    const std::string window = "UiRoot/ChangeLocation/Window";
    const std::string viewport = window + "/Scroll/Viewport";
    const std::string row = viewport + "/Content/" + locationId;
    const std::string loader = "LoaderCanvas/LoaderView";
    // At the hub, with the tutorial followed and what pops up there answered.
    FollowShownTutorial();
    for (int waited = 0; waited < 30 * FramesPerSecond && !Active("UiRoot/LocationMain/ChangeLocation");
         waited += 6)
        if (!AnswerPopups())
            Step(6);
    if (!TapWhenThere("UiRoot/LocationMain/ChangeLocation"))
        return false;
    for (int waited = 0; waited < 5 * FramesPerSecond && !Active(window + "/Close"); ++waited)
        Step(1);
    Step(FramesPerSecond);
    (void)_host.Capture(); // lays the list out where a player would see it
    auto* shop = Find(row);
    if (!shop || !shop->ActiveInHierarchy() || !ScrollIntoView(*shop, viewport)) {
        TapWhenThere(window + "/Close");
        return false;
    }
    // Money waiting in that shop is taken on the way.
    if (Active(row + "/CollectMoney/Collect")) {
        TapWhenThere(row + "/CollectMoney/Collect");
        Step(FramesPerSecond / 2);
    }
    if (!TapWhenThere(row + "/Visit", 3 * FramesPerSecond)) {
        TapWhenThere(window + "/Close");
        return false;
    }
    // The window goes and the loader comes; once it has gone the other shop's hub takes taps.
    for (int waited = 0; waited < 10 * FramesPerSecond && !Active(loader); ++waited)
        Step(1);
    for (int waited = 0; waited < 60 * FramesPerSecond; waited += 6) {
        if (!Active(loader) && !Active(window) && Active("UiRoot/LocationMain/Play"))
            return true;
        Step(6);
    }
    return false;
}

} // namespace play
