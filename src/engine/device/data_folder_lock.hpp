// One running game per data folder. A second copy started on the same folder would load the folder as
// it stands and later write that older state over the first copy's progress, so the game holds its
// folder for as long as it runs: an advisory lock on "<folder>/petal-rush.lock" that the system drops
// when the process ends in any way, a kill included, so a crashed or killed game never blocks the next
// start. The holder writes its process id into the file; nothing else reads or needs it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class DataFolderLock {
public:
    static constexpr std::string_view FileName = "petal-rush.lock";

    enum class State {
        Held,       ///< this object holds the folder
        InUse,      ///< another holder has it: the folder must be left alone
        Unlockable, ///< no lock can be taken here (no lock file can be made, or locks are not supported)
    };

    /// Tries once, without waiting. Holders are told apart by open file, not by process, so a second
    /// lock on the same folder in this process is `InUse` too, while other folders are independent.
    /// The lock is not passed on to programs the game starts.
    explicit DataFolderLock(const std::string& folder);
    /// Lets the folder go.
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return _state; }
    bool Held() const { return _state == State::Held; }
    const std::string& Folder() const { return _folder; }
    /// When `InUse`: the holder's process id as its file gives it, 0 when that cannot be read.
    long Holder() const { return _holder; }
    /// When `Unlockable`: what stood in the way.
    const std::string& Problem() const { return _problem; }

private:
    std::string _folder;
    State _state = State::Unlockable;
    int _fd = -1;
    long _holder = 0;
    std::string _problem;
};

} // namespace engine
