// A player for whole-game runs. It sees what a person sees on the screen: the orders in the customers'
// bubbles, the stations and what stands on them, the countdown rings, what the florist holds, the coin
// counters and the windows. It knows the recipes (which station makes what out of what) as someone who
// has played a while would, and it acts only by tapping, at most twice a second of game time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class HeadlessHost;
class SceneObject;
} // namespace engine

namespace game {
class IGameData;
}

namespace play {

/// How one mission ended, as its window and the hub showed it.
struct MissionRecord {
    std::string mission;  ///< the number the hub showed before the mission
    bool won = false;     ///< the win window came (false: the lose window, or nothing in time)
    bool ended = false;   ///< a window came at all
    long long coins = -1; ///< the hub's coin counter once back (-1: not read)
    double seconds = 0;   ///< game time from the first frame of play to the window
    int taps = 0;         ///< taps on the shop's stations
    std::string progress; ///< the goal counters of the heads-up display, last seen
};

class TestPlayer {
public:
    struct Options {
        /// Taps nothing inside the mission (it still answers the windows).
        bool idle = false;
        /// Game seconds after which it stops waiting for a window.
        double maxSeconds = 900;
        /// Leaves the window that ends the mission as it is (the game stays on it).
        bool stayOnWindow = false;
        /// A screenshot into this file `shotAfter` game seconds into the mission (none when empty).
        std::string shotPath;
        double shotAfter = 0;
        /// Plays as someone new to the game: one customer at a time, the one who came first, and
        /// nothing made ahead for the others.
        bool oneAtATime = false;
        /// Called about twice a second of game time while the mission runs (when set).
        std::function<void(double seconds)> watch;
    };

    /// `data` is the game's tables, read for the recipes only.
    TestPlayer(engine::HeadlessHost& host, const game::IGameData& data);

    /// Accepts the consent window when it comes; false when it does not.
    bool AcceptConsent();
    /// From the hub: taps Play and the briefing's Play, answering popups on the way; true once the
    /// mission's heads-up display is up. False when it cannot (no Play button, or no lives left: it
    /// closes the window that offers them).
    bool PlayFromHub();
    /// Stays at the hub for `seconds` of game time, closing what pops up: someone who comes back later,
    /// when the lives have filled up again.
    void WaitAtHub(double seconds);
    /// Plays the running mission to its end, then presses the button of the window that ends it: the
    /// win window's Continue, or leaves the continuation offers and the lose window for the hub.
    MissionRecord PlayMission(Options options);
    MissionRecord PlayMission() { return PlayMission(Options{}); }
    /// From the hub: opens the upgrade shop, buys with coins what it can afford (the most useful first)
    /// and closes it. Answers how many levels it bought.
    int BuyUpgrades();

    /// One look for the tutorial's guidance and at most one tap on it: the dialog's continue, the
    /// click-through area the overlay opens over a pointed-at button or station, or a bubble that waits
    /// for a tap. False when nothing is pointed at.
    bool FollowTutorial();
    /// While the tutorial shows guidance or holds the input, follows it; done once it has shown nothing
    /// for a moment (at once when it shows nothing). Answers the taps made on it. The other ways of
    /// playing call it before they tap anything of their own.
    int FollowShownTutorial();
    /// The tutorial's overlay holds the input: taps elsewhere are swallowed.
    bool TutorialLocked() const;
    /// Plays on as the tutorial leads until `done` holds or `seconds` of game time have passed: taps
    /// what it points at, plays the missions it leaves to the player and answers the windows that end
    /// them. True once `done` holds.
    bool FollowTutorialUntil(const std::function<bool()>& done, double seconds);
    /// Taps made on the tutorial's guidance, and taps made anywhere else, since the player was made.
    int GuidedTaps() const { return _guidedTaps; }
    int OtherTaps() const { return _taps - _guidedTaps; }
    /// Taps made elsewhere while the tutorial held the input.
    int StrayTaps() const { return _strayTaps; }
    /// Called with the object's path just before each tap on the tutorial's guidance (when set).
    std::function<void(const std::string&)> beforeGuidedTap;
    /// Taps on the shop's stations made by the player's own judgement.
    int ShopTaps() const { return _shopTaps; }

    /// From the hub: opens the change-location window, takes the money waiting in the shop
    /// `locationId` when there is some, and visits it; true once that shop's hub takes taps. False when
    /// the window has no such shop or it is locked (the window is closed again).
    bool TravelTo(const std::string& locationId);

    /// The hub's coin counter, when shown.
    std::optional<long long> Coins() const;
    /// The texts of the heads-up display's goal counters ("12/40 ..."), or empty.
    std::string HudProgress() const;
    /// The mission number the hub shows, or empty.
    std::string HubMission() const;

private:
    /// A station of the shop as a player knows it.
    struct Station {
        enum class Kind { Counter, Source, Craft, Tray, Bin, Pot, Can };
        std::string path;      ///< of its object in the scene
        std::string id;        ///< its row in the tables
        std::string ring;      ///< path of its work ring
        std::string groupRing; ///< path of its group's work ring
        Kind kind = Kind::Source;
        std::string output;        ///< a source's item, a craft's category
        std::string input;         ///< a craft's category
        int split = 0;             ///< a craft's colour when its group is split by colour (0: none)
        bool keepsFlorist = false; ///< she waits there for the product
    };

    bool Step(int frames);
    bool Active(const std::string& path) const;
    engine::SceneObject* Find(const std::string& path) const;
    /// Waits for the object to be active, then taps it after a player's pause.
    bool TapWhenThere(const std::string& path, int frames = 600);
    void TapObject(const engine::SceneObject& object);
    bool AnswerPopups();
    /// Slides the list under `viewport` with a finger until `row` shows whole; false when it cannot.
    bool ScrollIntoView(const engine::SceneObject& row, const std::string& viewport);

    /// Item ids shown by the pictures under `root` (what a hand holds, what stands on a station).
    std::vector<std::string> ItemsUnder(const engine::SceneObject* root) const;
    void LearnRecipes();
    /// Its work ring (or its group's) shows a countdown.
    bool RingShown(const Station& station) const;
    /// What she holds is out of sight: she works with her hands.
    bool HandsHidden() const;
    /// It was tapped a moment ago to no effect, or still grows: not worth a tap yet.
    bool Resting(const Station& station) const;
    /// What the station at `path` shows: its picture, what stands on it, coins on a counter.
    std::string LookOf(const std::string& path) const;
    /// The station stands in the shop (not locked away).
    bool Shown(const Station& station) const;
    void LearnStations();
    /// One look at the shop and at most one tap; false when there was nothing worth doing.
    bool Think();
    std::optional<std::string> NextStepFor(const std::string& item, int depth,
                                           const std::vector<std::string>& held, int freeHands);

    engine::HeadlessHost& _host;
    const game::IGameData& _data;
    std::map<std::string, std::string> _itemBySprite; ///< picture -> item id
    std::map<std::string, std::string> _parentOf;     ///< item -> item it is made from
    std::map<std::string, std::string> _categoryOf;   ///< item -> category
    std::map<std::string, int> _splitOf;              ///< item -> its colour among split stations
    std::string _hubMission;
    std::vector<Station> _stations; ///< of the running mission
    std::uint64_t _frame = 0;       ///< frames stepped by this player
    std::uint64_t _lastTap = 0;
    std::string _lastStation; ///< the station of the last tap
    std::vector<std::string> _heldAtTap;
    std::string _lookAtTap;                        ///< the look of the last tapped station at the tap
    bool _judged = true;                           ///< the last tap's effect was looked at
    std::map<std::string, std::uint64_t> _retryAt; ///< growing stations: when to look again
    std::uint64_t _stillSince = 0;
    float _lastX = 0, _lastY = 0;
    int _taps = 0;
    int _shopTaps = 0; ///< taps on the shop's stations
    int _guidedTaps = 0;
    int _strayTaps = 0;
    std::uint64_t _lastGuided = 0; ///< the frame of the last tap on the tutorial's guidance
    bool _guiding = false;
    bool _oneAtATime = false;
    std::map<std::string, std::uint64_t> _orderSince; ///< counter -> the frame its order showed
};

} // namespace play
