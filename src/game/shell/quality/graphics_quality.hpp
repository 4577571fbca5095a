// The renderer's side of quality: the graphics device's name, the named quality presets and the
// global maximum shader level of detail. `GraphicsQuality` keeps the settings for the renderer to read;
// the presets are "Low", "Medium" and "Normal".
#pragma once

#include <string>
#include <vector>

namespace game {

class IGraphicsQuality {
public:
    virtual ~IGraphicsQuality() = default;
    /// As the driver reports it.
    virtual std::string GraphicsDeviceName() const = 0;
    virtual const std::vector<std::string>& PresetNames() const = 0;
    /// An index outside the names is an `ArgumentOutOfRangeException`.
    virtual void SetPreset(int index, bool applyExpensiveChanges) = 0;
    /// -1 before a preset is chosen.
    virtual int CurrentPreset() const = 0;
    virtual void SetGlobalMaximumLod(int lod) = 0;
    virtual int GlobalMaximumLod() const = 0;
};

class GraphicsQuality final : public IGraphicsQuality {
public:
    explicit GraphicsQuality(std::string deviceName,
                             std::vector<std::string> presetNames = {"Low", "Medium", "Normal"});

    std::string GraphicsDeviceName() const override { return _deviceName; }
    const std::vector<std::string>& PresetNames() const override { return _presetNames; }
    void SetPreset(int index, bool applyExpensiveChanges) override;
    int CurrentPreset() const override { return _current; }
    void SetGlobalMaximumLod(int lod) override { _maximumLod = lod; }
    int GlobalMaximumLod() const override { return _maximumLod; }

private:
    std::string _deviceName;
    std::vector<std::string> _presetNames;
    int _current = -1;
    int _maximumLod = -1;
};

} // namespace game
