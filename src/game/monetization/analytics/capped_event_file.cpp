/*
 * Appends event lines to a file and makes room beforehand when the next line would pass the cap.
 * Append cuts the line, has Trim shorten the file, then writes; both report trouble through Fail,
 * which logs just the first failure of each object.
 */
#include "game/monetization/analytics/capped_event_file.hpp"

#include "runtime/log.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

// The minimum of 2 leaves room for one character and its line break.
CappedEventFile::CappedEventFile(std::string path, std::uintmax_t maxBytes)
    : _path(std::move(path))
    , _maxBytes(maxBytes < 2 ? 2 : maxBytes) {}

void CappedEventFile::Fail(const std::string& what) {
    if (_failed)
        return;
    _failed = true;
    runtime::Log::Warning("Analytics file " + _path + ": " + what);
}

void CappedEventFile::Append(std::string line) {
    // With a cap of 10, a 12-character line is cut to 9, and the line break makes it 10.
    if (line.size() + 1 > _maxBytes)
        line.resize(_maxBytes - 1);
    line += '\n';
    std::error_code error;
    const fs::path path(_path);
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    Trim(line.size());
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        Fail("cannot be opened");
        return;
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    if (!out)
        Fail("cannot be written");
}

void CappedEventFile::Trim(std::uintmax_t incoming) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(_path, error);
    // A missing file has no size, so the first append ends here.
    if (error || size + incoming <= _maxBytes)
        return;
    std::string text;
    {
        // The inner scope closes the reader before the same file is reopened and emptied.
        std::ifstream in(_path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    // Keep the newest whole lines that fill at most half the cap, so trimming is rare.
    const std::uintmax_t keep = _maxBytes / 2 > incoming ? _maxBytes / 2 - incoming : 0;
    std::size_t start = text.size() > keep ? text.size() - keep : 0;
    if (start > 0) {
        // With cap 100, incoming 20 and 90 bytes stored, keep is 30 and start is 60. Searching
        // from byte 59 keeps a line that begins exactly at 60; otherwise the partial line is
        // dropped.
        const std::size_t lineStart = text.find('\n', start - 1);
        start = lineStart == std::string::npos ? text.size() : lineStart + 1;
    }
    std::ofstream out(_path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Fail("cannot be trimmed");
        return;
    }
    out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

} // namespace game
