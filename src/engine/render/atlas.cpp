#include "engine/render/atlas.hpp"

#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace {

using runtime::json::Value;

[[noreturn]] void Fail(std::string_view sheet, const std::string& where, const std::string& what) {
    throw runtime::FormatException("Atlas sheet '" + std::string(sheet) + "'" + where + ": " + what);
}

std::string SpriteWhere(std::size_t index, const std::string& name) {
    return name.empty() ? ", sprite " + std::to_string(index)
                        : ", sprite " + std::to_string(index) + " '" + name + "'";
}

float Number(const Value& item, std::string_view field, std::string_view sheet, const std::string& where,
             std::optional<float> fallback) {
    const Value* v = item.Find(field);
    if (!v || v->IsNull()) {
        if (fallback)
            return *fallback;
        Fail(sheet, where, "field \"" + std::string(field) + "\" is missing");
    }
    if (!v->IsNumber())
        Fail(sheet, where, "field \"" + std::string(field) + "\" must be a number");
    return static_cast<float>(v->AsDouble());
}

} // namespace

AtlasSheet ParseAtlasSheet(std::string_view json, std::string_view sheetName) {
    Value root;
    try {
        root = runtime::json::Parse(json);
    } catch (const runtime::Exception& e) {
        Fail(sheetName, "", e.Message());
    }
    if (!root.IsObject())
        Fail(sheetName, "", "the sheet must be a JSON object");
    AtlasSheet sheet;
    const Value* texture = root.Find("texture");
    if (!texture || !texture->IsString() || texture->AsString().empty())
        Fail(sheetName, "", "field \"texture\" must name the PNG file");
    sheet.texture = texture->AsString();
    const Value* sprites = root.Find("sprites");
    if (!sprites || !sprites->IsArray())
        Fail(sheetName, "", "field \"sprites\" must be an array");
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < sprites->Size(); ++i) {
        const Value& item = (*sprites)[i];
        std::string where = SpriteWhere(i, "");
        if (!item.IsObject())
            Fail(sheetName, where, "must be an object");
        AtlasSheetEntry entry;
        const Value* name = item.Find("name");
        if (!name || !name->IsString() || name->AsString().empty())
            Fail(sheetName, where, "field \"name\" must be a non-empty string");
        entry.name = name->AsString();
        where = SpriteWhere(i, entry.name);
        entry.x = Number(item, "x", sheetName, where, std::nullopt);
        entry.y = Number(item, "y", sheetName, where, std::nullopt);
        entry.w = Number(item, "w", sheetName, where, std::nullopt);
        entry.h = Number(item, "h", sheetName, where, std::nullopt);
        if (entry.w <= 0 || entry.h <= 0)
            Fail(sheetName, where, "fields \"w\" and \"h\" must be positive");
        entry.pivotX = Number(item, "pivotX", sheetName, where, 0.5f);
        entry.pivotY = Number(item, "pivotY", sheetName, where, 0.5f);
        if (const Value* border = item.Find("border"); border && !border->IsNull()) {
            if (!border->IsArray() || border->Size() != 4)
                Fail(sheetName, where, "field \"border\" must be an array of four numbers");
            for (std::size_t k = 0; k < 4; ++k) {
                if (!(*border)[k].IsNumber() || (*border)[k].AsDouble() < 0)
                    Fail(sheetName, where, "field \"border\" must hold four numbers of zero or more");
                entry.border[k] = static_cast<float>((*border)[k].AsDouble());
            }
        }
        if (!names.insert(entry.name).second)
            Fail(sheetName, where, "the name is used twice");
        sheet.sprites.push_back(std::move(entry));
    }
    return sheet;
}

std::string WriteAtlasSheet(const AtlasSheet& sheet) {
    Value root = Value::Object();
    root.Add("texture", Value::String(sheet.texture));
    Value sprites = Value::Array();
    for (const auto& e : sheet.sprites) {
        Value item = Value::Object();
        item.Add("name", Value::String(e.name));
        item.Add("x", Value::Single(e.x));
        item.Add("y", Value::Single(e.y));
        item.Add("w", Value::Single(e.w));
        item.Add("h", Value::Single(e.h));
        item.Add("pivotX", Value::Single(e.pivotX));
        item.Add("pivotY", Value::Single(e.pivotY));
        Value border = Value::Array();
        for (float b : e.border)
            border.Append(Value::Single(b));
        item.Add("border", std::move(border));
        sprites.Append(std::move(item));
    }
    root.Add("sprites", std::move(sprites));
    return runtime::json::Write(root, runtime::json::Formatting::Indented);
}

Atlas::Atlas(const AtlasSheet& sheet, std::shared_ptr<engine::Texture> texture, std::string sheetName,
             float pixelsPerUnit)
    : _name(std::move(sheetName))
    , _texture(std::move(texture)) {
    if (!_texture)
        throw runtime::ArgumentNullException("texture");
    auto texW = static_cast<float>(_texture->Width());
    auto texH = static_cast<float>(_texture->Height());
    _sprites.reserve(sheet.sprites.size());
    for (std::size_t i = 0; i < sheet.sprites.size(); ++i) {
        const AtlasSheetEntry& e = sheet.sprites[i];
        if (e.x < 0 || e.y < 0 || e.x + e.w > texW || e.y + e.h > texH)
            Fail(_name, SpriteWhere(i, e.name),
                 "the rectangle leaves the " + std::to_string(_texture->Width()) + "x" +
                     std::to_string(_texture->Height()) + " texture");
        Sprite sprite;
        sprite.name = e.name;
        sprite.texture = _texture;
        sprite.rect = {e.x, texH - e.y - e.h, e.w, e.h};
        sprite.pivot = {e.pivotX, e.pivotY};
        sprite.pixelsPerUnit = pixelsPerUnit;
        sprite.border = {e.border[0], e.border[1], e.border[2], e.border[3]};
        _byName.emplace(e.name, _sprites.size());
        _sprites.push_back(std::move(sprite));
    }
}

Atlas Atlas::LoadFile(const std::string& sheetPath, const TextureOptions& options, float pixelsPerUnit) {
    std::ifstream in(sheetPath, std::ios::binary);
    if (!in)
        throw runtime::Exception("Cannot read the atlas sheet '" + sheetPath + "'.");
    std::ostringstream text;
    text << in.rdbuf();
    AtlasSheet sheet = ParseAtlasSheet(text.str(), sheetPath);
    std::filesystem::path png = std::filesystem::path(sheetPath).parent_path() / sheet.texture;
    auto texture = std::make_shared<engine::Texture>(engine::Texture::FromPngFile(png.string(), options));
    return Atlas(sheet, std::move(texture), sheetPath, pixelsPerUnit);
}

const Sprite* Atlas::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : &_sprites[it->second];
}

const Sprite& Atlas::Get(std::string_view name) const {
    if (const Sprite* s = Find(name))
        return *s;
    throw runtime::KeyNotFoundException("Atlas '" + _name + "' has no sprite '" + std::string(name) + "'.");
}

} // namespace engine
