// What bundles hand out: named objects made from a bundle's entries. An object stays usable while
// anyone holds it, until its bundle is unloaded together with its objects; then `IsUnloaded` is true
// and its content is empty.
#pragma once

#include "engine/render/image.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AssetObject {
public:
    explicit AssetObject(std::string name)
        : _name(std::move(name)) {}
    AssetObject(const AssetObject&) = delete;
    AssetObject& operator=(const AssetObject&) = delete;
    virtual ~AssetObject() = default;

    const std::string& Name() const { return _name; }
    bool IsUnloaded() const { return _unloaded; }
    /// Drops the content and marks the object unloaded; later calls do nothing.
    void MarkUnloaded() {
        if (!_unloaded) {
            _unloaded = true;
            DropContent();
        }
    }

protected:
    virtual void DropContent() {}

private:
    std::string _name;
    bool _unloaded = false;
};

/// An entry of type "text": UTF-8 text.
class TextContent final : public AssetObject {
public:
    TextContent(std::string name, std::string text)
        : AssetObject(std::move(name))
        , _text(std::move(text)) {}
    const std::string& Text() const { return _text; }

private:
    void DropContent() override { _text.clear(); }
    std::string _text;
};

/// An entry of any other type: its bytes as stored.
class BinaryContent final : public AssetObject {
public:
    BinaryContent(std::string name, std::string type, std::vector<std::uint8_t> bytes)
        : AssetObject(std::move(name))
        , _type(std::move(type))
        , _bytes(std::move(bytes)) {}
    const std::string& Type() const { return _type; }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

private:
    void DropContent() override { _bytes.clear(); }
    std::string _type;
    std::vector<std::uint8_t> _bytes;
};

/// Decoded pixels (RGBA8), for images that arrive as bytes.
class ImageContent final : public AssetObject {
public:
    ImageContent(std::string name, Image image)
        : AssetObject(std::move(name))
        , _image(std::move(image)) {}
    const engine::Image& Image() const { return _image; }

private:
    void DropContent() override { _image = {}; }
    engine::Image _image;
};

} // namespace engine
