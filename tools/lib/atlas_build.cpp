/*
 * Turns the JSON description of a sprite atlas into finished pages. ParseAtlasDescription checks
 * the text and flattens drawings and their colour variants into one list of sprites. For one
 * scale, BuildAtlas then reads the drawings, rasterises and packs them, copies each picture into
 * its page and records its rectangle in the page's sheet. The index of a sprite in that list also
 * selects its picture, size, settings and placement, so these lists must stay in the same order.
 */
#include "lib/atlas_build.hpp"

#include "lib/files.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tools {

namespace json = runtime::json;

namespace {

// Produces messages such as "ui.atlas.json: maxSize: must be positive". Callers rely on it not
// returning: they use the checked value straight after the call.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view field, std::string_view message) {
    throw runtime::FormatException(file.filename().string() + ": " + std::string(field) + ": " +
                                   std::string(message));
}

// Drops a trailing ".0", so "2.0" becomes "2" while "1.5" stays as it is.
std::string ScaleText(double scale) {
    std::string text = json::Write(json::Value::Float(scale));
    if (text.size() > 2 && text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

int IntMember(const json::Value& root, std::string_view name, int fallback,
              const std::filesystem::path& file) {
    const auto* value = root.Find(name);
    if (value == nullptr) {
        return fallback;
    }
    // The kind is tested before the number is read, so 2.0 is refused even though it is whole. The
    // upper bound also keeps the cast to int from losing anything. Zero passes, and a caller that
    // can't accept it must check for itself.
    if (value->Kind() != json::ValueKind::Integer || value->AsInt64() < 0 || value->AsInt64() > 16384) {
        Fail(file, name, "expected a whole number of pixels");
    }
    return static_cast<int>(value->AsInt64());
}

std::string Stem(const std::filesystem::path& source) {
    return source.stem().string();
}

} // namespace

std::vector<std::filesystem::path> AtlasDescription::Inputs() const {
    std::vector<std::filesystem::path> inputs;
    for (const auto& sprite : sprites) {
        // The variants of one drawing share its file, so the same path can come up many times. The
        // linear search keeps the order of first use, which a sorted set would lose.
        if (std::find(inputs.begin(), inputs.end(), sprite.file) == inputs.end()) {
            inputs.push_back(sprite.file);
        }
    }
    return inputs;
}

AtlasDescription ParseAtlasDescription(std::string_view text, const std::filesystem::path& file) {
    json::Value root;
    try {
        // The parser's error is thrown again through Fail, so that it names the description file
        // like the other errors.
        root = json::Parse(text);
    } catch (const runtime::JsonException& error) {
        Fail(file, "text", error.what());
    }
    if (!root.IsObject()) {
        Fail(file, "root", "expected an object");
    }
    AtlasDescription atlas;
    auto name = file.filename().string();
    // "ui.atlas.json" gives "ui"; taking the stem alone would leave "ui.atlas".
    if (name.ends_with(".atlas.json")) {
        name.resize(name.size() - std::string_view(".atlas.json").size());
    } else {
        name = file.stem().string();
    }
    atlas.name = name;
    const auto folder = file.parent_path();

    if (const auto* scales = root.Find("scales")) {
        if (!scales->IsArray() || scales->Size() == 0) {
            Fail(file, "scales", "expected a list of scales");
        }
        // The default scale of 1 is dropped only when the description brings its own list.
        atlas.scales.clear();
        for (std::size_t i = 0; i < scales->Size(); ++i) {
            const auto& scale = (*scales)[i];
            // Written as a negated comparison so that a NaN would be refused too.
            if (!scale.IsNumber() || !(scale.AsDouble() > 0) || scale.AsDouble() > 64) {
                Fail(file, "scales[" + std::to_string(i) + "]", "expected a positive number");
            }
            atlas.scales.push_back(scale.AsDouble());
        }
    }
    atlas.packing.maxSize = IntMember(root, "maxSize", atlas.packing.maxSize, file);
    atlas.packing.padding = IntMember(root, "padding", atlas.packing.padding, file);
    atlas.packing.extrude = IntMember(root, "extrude", atlas.packing.extrude, file);
    if (atlas.packing.maxSize == 0) {
        Fail(file, "maxSize", "must be positive");
    }

    const auto* sprites = root.Find("sprites");
    if (sprites == nullptr || !sprites->IsArray()) {
        Fail(file, "sprites", "expected a list of drawings");
    }
    // Plain sprites and variants share this one set, so variant "red" of "flower" collides with a
    // drawing named flower_red.svg.
    std::set<std::string> names;
    auto add = [&](SpriteSource source, const std::string& field) {
        if (!names.insert(source.name).second) {
            Fail(file, field, "a second sprite named '" + source.name + "'");
        }
        atlas.sprites.push_back(std::move(source));
    };
    for (std::size_t i = 0; i < sprites->Size(); ++i) {
        const auto field = "sprites[" + std::to_string(i) + "]";
        const auto& item = (*sprites)[i];
        if (item.IsString()) {
            // The name leaves out any folder: "icons/coin.svg" becomes "coin". Drawings of the
            // same file name in two folders therefore need an explicit name for one of them.
            add({Stem(item.AsString()), folder / item.AsString(), {}}, field);
            continue;
        }
        const auto* source = item.Find("source");
        if (!item.IsObject() || source == nullptr || !source->IsString()) {
            Fail(file, field + ".source", "expected the file name of a drawing");
        }
        std::string spriteName = Stem(source->AsString());
        if (const auto* given = item.Find("name")) {
            if (!given->IsString() || given->AsString().empty()) {
                Fail(file, field + ".name", "expected a name");
            }
            spriteName = given->AsString();
        }
        const auto path = folder / source->AsString();
        const auto* variants = item.Find("variants");
        if (variants == nullptr) {
            add({spriteName, path, {}}, field);
            continue;
        }
        if (!variants->IsObject() || variants->Size() == 0) {
            Fail(file, field + ".variants", "expected an object of variants");
        }
        for (std::size_t v = 0; v < variants->Size(); ++v) {
            const auto variantField = field + ".variants." + variants->NameAt(v);
            const auto& swaps = variants->Items()[v];
            if (!swaps.IsObject()) {
                Fail(file, variantField, "expected an object of colour swaps");
            }
            SpriteSource variant{spriteName + "_" + variants->NameAt(v), path, {}};
            for (std::size_t s = 0; s < swaps.Size(); ++s) {
                const auto swapField = variantField + "." + swaps.NameAt(s);
                if (!swaps.Items()[s].IsString()) {
                    Fail(file, swapField, "expected a colour");
                }
                try {
                    // Both colours are normalised before they are stored. A colour that can't be
                    // read is reported with the full path of its field, down to the swap.
                    variant.colours[NormaliseColour(swaps.NameAt(s))] =
                        NormaliseColour(swaps.Items()[s].AsString());
                } catch (const runtime::FormatException& error) {
                    Fail(file, swapField, error.what());
                }
            }
            add(std::move(variant), variantField);
        }
    }
    return atlas;
}

// For an atlas "ui" with scales [1, 2], scale index 1 and page 1 give "ui@2x_1", and index 0 with
// page 0 gives "ui". The asset manifest tool skips addresses containing "@" when it collects
// sprite names, so the first scale must stay without a suffix.
std::string PageStem(const AtlasDescription& atlas, std::size_t scaleIndex, int page) {
    std::string stem = atlas.name;
    if (scaleIndex > 0) {
        stem += "@" + ScaleText(atlas.scales.at(scaleIndex)) + "x";
    }
    if (page > 0) {
        stem += "_" + std::to_string(page);
    }
    return stem;
}

std::vector<AtlasPage> BuildAtlas(const AtlasDescription& atlas, std::size_t scaleIndex) {
    // An index outside the list of scales throws here, before any file is read.
    const double scale = atlas.scales.at(scaleIndex);
    // Each drawing is read once and its text reused for all its variants.
    std::map<std::filesystem::path, std::string> drawings;
    for (const auto& input : atlas.Inputs()) {
        drawings[input] = ReadFile(input);
    }

    std::vector<Image> pictures;
    std::vector<PixelSize> sizes;
    std::vector<SvgSettings> settings;
    for (const auto& sprite : atlas.sprites) {
        const auto& svg = drawings.at(sprite.file);
        const auto sourceName = sprite.file.filename().string();
        // Pivot and border come from the drawing as written, before colours are swapped, so the
        // variants of a drawing share them.
        settings.push_back(ReadSvgSettings(svg, sourceName));
        const auto drawing =
            sprite.colours.empty()
                ? svg
                : ApplyColourVariant(svg, sprite.colours, sourceName + " (" + sprite.name + ")");
        pictures.push_back(RasteriseSvg(drawing, scale, sourceName));
        // The packer gets the real pixel size of the picture, so rounding in the rasteriser can't
        // make the two disagree.
        sizes.push_back({pictures.back().width, pictures.back().height});
    }

    const auto packed = PackSprites(sizes, atlas.packing);
    // All pages are created before any sprite is copied, since the references taken below would
    // not survive growth of the vector.
    std::vector<AtlasPage> pages;
    for (std::size_t p = 0; p < packed.pages.size(); ++p) {
        AtlasPage page;
        page.stem = PageStem(atlas, scaleIndex, static_cast<int>(p));
        page.image = Image(packed.pages[p].width, packed.pages[p].height);
        page.sheet.texture = page.stem + ".png";
        pages.push_back(std::move(page));
    }
    for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
        const auto& place = packed.sprites[i];
        auto& page = pages[static_cast<std::size_t>(place.page)];
        // Writes outside the sprite's rectangle as well; the packer has reserved those pixels. The
        // sheet below records only the sprite's own pixels.
        BlitExtruded(page.image, pictures[i], place.x, place.y, atlas.packing.extrude);
        SheetSprite sprite;
        sprite.name = atlas.sprites[i].name;
        sprite.x = place.x;
        sprite.y = place.y;
        sprite.w = sizes[i].width;
        sprite.h = sizes[i].height;
        sprite.pivotX = settings[i].pivotX;
        sprite.pivotY = settings[i].pivotY;
        for (std::size_t b = 0; b < 4; ++b) {
            // Borders are given in the drawing's units and must follow the scale: 5 units at scale
            // 1.5 are 7.5, rounded to 8 pixels. The pivot is copied unscaled.
            sprite.border[b] = static_cast<int>(std::lround(settings[i].border[b] * scale));
        }
        page.sheet.sprites.push_back(std::move(sprite));
    }
    return pages;
}

} // namespace tools
