// A loaded sound. Clips are shared: the music source and the caller may both hold one, and a clip
// stays valid (and keeps its decoded samples) while anyone holds it. A clip belongs to the audio back
// end that loaded it; handing it to another back end is an `InvalidCastException`.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The file path or the name given when loading from memory.
    const std::string& Name() const { return _name; }
    /// Length in seconds at normal pitch; 0 when the back end cannot tell.
    float Length() const { return _length; }

protected:
    AudioClip(std::string name, float length)
        : _name(std::move(name))
        , _length(length) {}

private:
    std::string _name;
    float _length;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
