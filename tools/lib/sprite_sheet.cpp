/*
 * Converts sprite sheets to indented JSON text and back. The writer puts out every field of each
 * sprite, and the reader demands every one of them under the same key, so a key has to be changed
 * in both places at once. Sprites keep their order in both directions, and keys the reader does
 * not ask for are ignored.
 */
#include "lib/sprite_sheet.hpp"

#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

namespace tools {

namespace json = runtime::json;

namespace {

// Throws for a missing key instead of falling back to a default. The result refers into `object`,
// which must outlive it.
const json::Value& Member(const json::Value& object, std::string_view name) {
    const auto* value = object.Find(name);
    if (value == nullptr) {
        throw runtime::FormatException("The sprite sheet lacks '" + std::string(name) + "'.");
    }
    return *value;
}

int Int(const json::Value& object, std::string_view name) {
    return static_cast<int>(Member(object, name).AsInt64());
}

} // namespace

std::string WriteSheet(const SpriteSheet& sheet) {
    auto root = json::Value::Object();
    root.Add("texture", json::Value::String(sheet.texture));
    auto sprites = json::Value::Array();
    for (const auto& sprite : sheet.sprites) {
        auto item = json::Value::Object();
        item.Add("name", json::Value::String(sprite.name));
        item.Add("x", json::Value::Integer(sprite.x));
        item.Add("y", json::Value::Integer(sprite.y));
        item.Add("w", json::Value::Integer(sprite.w));
        item.Add("h", json::Value::Integer(sprite.h));
        item.Add("pivotX", json::Value::Single(sprite.pivotX));
        item.Add("pivotY", json::Value::Single(sprite.pivotY));
        auto border = json::Value::Array();
        // The insets are identified by position alone, so the order here and in `ReadSheet` must
        // stay the same.
        for (int inset : sprite.border) {
            border.Append(json::Value::Integer(inset));
        }
        item.Add("border", std::move(border));
        sprites.Append(std::move(item));
    }
    root.Add("sprites", std::move(sprites));
    return json::Write(root, json::Formatting::Indented) + "\n";
}

SpriteSheet ReadSheet(std::string_view text) {
    // Kept in a local for the whole function because `Member` hands out references into it.
    const auto root = json::Parse(text);
    SpriteSheet sheet;
    sheet.texture = Member(root, "texture").AsString();
    for (const auto& item : Member(root, "sprites").Items()) {
        SheetSprite sprite;
        sprite.name = Member(item, "name").AsString();
        sprite.x = Int(item, "x");
        sprite.y = Int(item, "y");
        sprite.w = Int(item, "w");
        sprite.h = Int(item, "h");
        sprite.pivotX = static_cast<float>(Member(item, "pivotX").AsDouble());
        sprite.pivotY = static_cast<float>(Member(item, "pivotY").AsDouble());
        const auto& border = Member(item, "border");
        // Checked before the copy below, which indexes exactly four entries.
        if (!border.IsArray() || border.Size() != 4) {
            throw runtime::FormatException("A sprite's border needs four insets.");
        }
        for (std::size_t i = 0; i < 4; ++i) {
            sprite.border[i] = static_cast<int>(border[i].AsInt64());
        }
        sheet.sprites.push_back(std::move(sprite));
    }
    return sheet;
}

} // namespace tools
