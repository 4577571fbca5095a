// An append-only text file of one line per event that never grows beyond a size: when a line would
// pass the cap, the older half of the file is dropped first. Write failures are logged once and
// otherwise ignored, so analytics never break the game. Main thread only.
//
// Cost: an append opens, writes and closes the file; trimming reads and rewrites it.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class CappedEventFile {
public:
    /// `path`'s folder is created on the first write.
    CappedEventFile(std::string path, std::uintmax_t maxBytes);

    /// Appends `line` and a line break; a line longer than the cap on its own is cut to fit.
    void Append(std::string line);

    const std::string& Path() const { return _path; }

private:
    void Trim(std::uintmax_t incoming);
    void Fail(const std::string& what);

    std::string _path;
    std::uintmax_t _maxBytes;
    bool _failed = false;
};

} // namespace game
