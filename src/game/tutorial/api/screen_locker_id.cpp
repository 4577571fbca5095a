/*
 * Validates, hashes and orders lock holders' names, and supplies the tutorial controller's own.
 */
#include "game/tutorial/api/screen_locker_id.hpp"

#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/errors.hpp"

#include <functional>

namespace game {

ScreenLockerId::ScreenLockerId(std::string id)
    : _id(std::move(id)) {
    // Tests the member because `id` has already been moved from.
    if (_id.empty())
        throw runtime::ArgumentException("A screen locker needs a name", "id");
}

std::size_t ScreenLockerId::GetHashCode() const {
    return _id.empty() ? 0 : std::hash<std::string>{}(_id);
}

int ScreenLockerId::CompareTo(const ScreenLockerId& other) const {
    const int c = _id.compare(other._id);
    // `compare` guarantees only the sign, so a result of -7 becomes -1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

const ScreenLockerId& ITutorialController::LockHandle() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const ScreenLockerId id("TutorialController");
    return id;
}

} // namespace game
