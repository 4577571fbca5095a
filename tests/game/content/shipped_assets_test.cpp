// The built game content against what the scenes, templates, texts and sounds name: every sprite a
// scene or template shows is packed in its atlas, every template and sound it names is built, the two
// languages have the same terms with the same placeholders and tags, drawn only with glyphs the fonts
// have, and the sounds are in level and long enough. Each fault names its file, object and field.
#include "engine/assets/asset_manifest.hpp"
#include "engine/render/atlas.hpp"
#include "engine/text/font_set.hpp"
#include "engine/text/rich_text.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "runtime/json/text.hpp"
#include "runtime/json/value.hpp"
#include "runtime/text/utf8.hpp"
#include "test_paths.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

using Faults = std::vector<std::string>;
using runtime::json::Value;

// Reads in binary mode so that WAV bytes reach the sound checks unchanged. A file that can't be
// opened gives an empty string, not an error, so the parser or the check that receives the text
// has to notice.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The built content: its manifest and the sprites of each atlas.
struct Built {
    // Entries give their file relative to this folder, so it is joined on at each read. The test
    // that builds this struct by hand leaves it empty and reads no files.
    std::filesystem::path folder;
    engine::AssetManifest manifest;
    std::map<std::string, std::set<std::string>, std::less<>> sprites; ///< by atlas address

    static Built Load(const std::filesystem::path& folder) {
        Built built{
            folder, engine::AssetManifest::Parse(ReadFile(folder / "manifest.json"), "manifest.json"), {}};
        for (const auto& entry : built.manifest.Entries()) {
            if (entry.type != "atlas")
                continue;
            const auto sheet = engine::ParseAtlasSheet(ReadFile(folder / entry.file), entry.file);
            // The atlas gets its set even when its sheet lists no sprites. A wrong name in an
            // empty atlas is then reported as a missing sprite, not as a missing atlas.
            auto& names = built.sprites[entry.address];
            for (const auto& sprite : sheet.sprites)
                names.insert(sprite.name);
        }
        return built;
    }
    // The type has to match as well as the address: a sound's address does not pass where a
    // template, which is built as "text", is wanted.
    bool Has(std::string_view address, std::string_view type) const {
        const auto* entry = manifest.Find(address);
        return entry && entry->type == type;
    }
    Value Json(const engine::AssetEntry& entry) const {
        return runtime::json::Parse(ReadFile(folder / entry.file));
    }
};

/// The file under content/ that an entry is built from, for the reports.
std::string SourceOf(const engine::AssetEntry& entry) {
    // The labels are tested ahead of the address's shape, so a scene or an item template gets its
    // own folder whatever its address looks like. The first rule that fits decides, and an entry
    // that fits none is reported by its built file.
    const auto labelled = [&](std::string_view label) {
        return std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end();
    };
    if (labelled("Scenes"))
        return "content/scenes/" + entry.address + ".json";
    if (entry.type == "sound")
        return "content/" + entry.address + ".score.json";
    if (entry.address == "MusicPlayListConfig")
        return "content/audio/music_playlists.json";
    // Cuts the seven characters of "tables/": an address "tables/items" gives
    // "content/tables/db/items.json". A config without that prefix falls through to the rules
    // below.
    if (labelled("DbConfigs") && entry.address.starts_with("tables/"))
        return "content/tables/db/" + entry.address.substr(7) + ".json";
    if (labelled("ItemTemplates"))
        return "content/mission/items/" + entry.address + ".json";
    if (entry.address.find('/') != std::string::npos)
        return "content/" + entry.address + ".json"; // ui/, mission/, texts/...
    return entry.file;
}

// Scenes and templates. ------------------------------------------------------------------------------

/// Where in a scene file a value sits: "file: object 'A/B', component 'T', field 'f'".
struct Place {
    std::string file;
    std::string object;
    std::string component;
    std::string field;

    // Leaves out the parts that are empty, so a fault on an object's own template reads "file:
    // object 'A/B', field 'template'" with no component in it.
    std::string Text() const {
        std::string text = file;
        if (!object.empty())
            text += ": object '" + object + "'";
        if (!component.empty())
            text += ", component '" + component + "'";
        if (!field.empty())
            text += ", field '" + field + "'";
        return text;
    }
};

// Walks one file depth first and appends a fault for each name that does not resolve. It keeps
// references to the built content and to the fault list, so both must outlive it, and several
// files can go through one walker into the same list.
class SceneWalker {
public:
    SceneWalker(const Built& built, Faults& faults)
        : _built(built)
        , _faults(faults) {}

    // A scene's "objects" are walked as separate roots. A template has no such list, so its root
    // is itself the first object. Either way the place starts with just the file, and Object adds
    // the path.
    void File(const std::string& file, const Value& root) {
        const Place place{file, {}, {}, {}};
        if (const Value* objects = root.Find("objects"); objects && objects->IsArray())
            for (const Value& object : objects->Items())
                Object(object, place);
        else
            Object(root, place);
    }

private:
    // Takes the place by value, so the name added for one child does not leak into its siblings.
    // The name is read before anything is checked, whatever its position in the JSON, so faults on
    // the object's template already carry it. Template, overrides, components and children follow
    // in that order, which is also the order of the faults.
    void Object(const Value& object, Place place) {
        if (!object.IsObject())
            return;
        // Builds the path from the root: "Shop", then "Shop/Sign" for its child. An object with no
        // name keeps its parent's path, so its faults are reported under the parent.
        if (const Value* name = object.Find("name"); name && name->IsString())
            place.object = place.object.empty() ? name->AsString() : place.object + "/" + name->AsString();
        place.component.clear();
        place.field.clear();
        if (const Value* instance = object.Find("template"); instance && instance->IsString())
            Template(instance->AsString(), withField(place, "template"));
        // An override's key is itself a path into the template, and it is kept whole in the
        // report, as in "overrides/Icon/Ui.Image/_sprite". Its value follows the same rules as a
        // component's field.
        if (const Value* overrides = object.Find("overrides"); overrides && overrides->IsObject())
            for (std::size_t i = 0; i < overrides->Size(); ++i)
                Field((*overrides)[i], withField(place, "overrides/" + overrides->NameAt(i)));
        if (const Value* components = object.Find("components"); components && components->IsArray())
            for (const Value& component : components->Items()) {
                // A fresh copy for each component, so a component without a type does not report
                // the type of the one before it.
                Place at = place;
                if (const Value* type = component.Find("type"); type && type->IsString())
                    at.component = type->AsString();
                // Members are read by index because the name and the value at one position belong
                // together. "type" is skipped as it names the component and has already gone into
                // the place.
                for (std::size_t i = 0; i < component.Size(); ++i)
                    if (component.NameAt(i) != "type")
                        Field(component[i], withField(at, component.NameAt(i)));
            }
        if (const Value* children = object.Find("children"); children && children->IsArray())
            for (const Value& child : children->Items())
                Object(child, place);
    }

    // Works on a copy, so the caller can go on using its own place for the next field.
    static Place withField(Place place, const std::string& field) {
        place.field = field;
        return place;
    }

    /// A field's value: a sprite or template reference, a sound by address, or lists and records of them.
    void Field(const Value& value, const Place& place) {
        if (value.IsString()) {
            // Scene data plays effects by name, and only the game's named effects are loaded.
            const std::string& name = value.AsString();
            // Both conditions must hold: the address is built as a sound and is in the game's list
            // of effects. A built tune that is missing from that list is therefore a fault in
            // scene data, though a playlist may name it. Strings without the "audio/" prefix are
            // ordinary text and pass.
            if (name.starts_with("audio/") &&
                (!_built.Has(name, "sound") ||
                 std::find(SoundFx::All.begin(), SoundFx::All.end(), name) == SoundFx::All.end()))
                _faults.push_back(place.Text() + ": no sound effect \"" + name + "\"");
            return;
        }
        // Items of a list share the list's field name, so the report gives the field but not the
        // position in it.
        if (value.IsArray()) {
            for (const Value& item : value.Items())
                Field(item, place);
            return;
        }
        if (!value.IsObject())
            return;
        // An object counts as a sprite reference when "sprite" is its sole member: {"sprite":
        // "ui/panel"} is looked up in the atlases. With further members it is a record, and the
        // loop at the end goes through its values one by one. Template references below follow the
        // same rule.
        if (const Value* sprite = value.Find("sprite"); sprite && sprite->IsString() && value.Size() == 1) {
            Sprite(sprite->AsString(), place);
            return;
        }
        if (const Value* file = value.Find("template"); file && file->IsString() && value.Size() == 1) {
            Template(file->AsString(), place);
            return;
        }
        // The members of a record are reported under the outer field, since the place is passed on
        // unchanged.
        for (const Value& member : value.Items())
            Field(member, place);
    }

    // Splits at the first slash: "ui/panell" is the sprite "panell" in the atlas "ui", and in
    // "ui/a/b" the sprite is "a/b". A name with no slash has no atlas part, so it goes to the
    // first fault and the code that cuts after the slash is never reached for it.
    void Sprite(const std::string& name, const Place& place) {
        const auto slash = name.find('/');
        const auto atlas =
            slash == std::string::npos ? _built.sprites.end() : _built.sprites.find(name.substr(0, slash));
        if (atlas == _built.sprites.end())
            _faults.push_back(place.Text() + ": no atlas for the sprite \"" + name + "\"");
        else if (!atlas->second.contains(name.substr(slash + 1)))
            _faults.push_back(place.Text() + ": no sprite \"" + name.substr(slash + 1) +
                              "\" in the atlas \"" + atlas->first + "\"");
    }

    void Template(const std::string& name, const Place& place) {
        // Templates are built as "text" entries. This asks just whether one exists; its contents
        // are checked when the manifest loop reaches that entry itself.
        if (!_built.Has(name, "text"))
            _faults.push_back(place.Text() + ": no template \"" + name + "\"");
    }

    const Built& _built;
    Faults& _faults;
};

/// A scene ({"objects": [...]}) or a template (one named object with components, children or a
/// template of its own).
bool IsSceneFile(const Value& root) {
    // Text entries also hold tables, languages and playlists, which must not be walked as scenes.
    // If "objects" is present it alone decides; otherwise a name is needed together with
    // components, children or a template, so a table with just "$value" is turned down.
    if (!root.IsObject())
        return false;
    if (const Value* objects = root.Find("objects"))
        return objects->IsArray();
    return root.Find("name") && (root.Find("components") || root.Find("children") || root.Find("template"));
}

Faults ScenesAndTemplates(const Built& built) {
    Faults faults;
    // One walker serves the whole manifest, so the faults come out in manifest order.
    SceneWalker walker(built, faults);
    for (const auto& entry : built.manifest.Entries()) {
        // The type is tested before parsing, so atlases and sounds never reach the JSON parser.
        if (entry.type != "text" || !entry.file.ends_with(".json"))
            continue;
        const Value root = built.Json(entry);
        if (IsSceneFile(root))
            walker.File(SourceOf(entry), root);
    }
    return faults;
}

/// Table fields that name a template ("ui/...") or a sound ("audio/...") by address.
Faults TableAddresses(const Built& built) {
    Faults faults;
    // Held in a std::function because the lambda calls itself by name, which it can't do through
    // an auto variable. It captures by reference, so it must not outlive this call.
    std::function<void(const Value&, const std::string&, const std::string&)> walk =
        [&](const Value& value, const std::string& where, const std::string& field) {
            if (value.IsString()) {
                const std::string& text = value.AsString();
                if (text.starts_with("ui/") && !built.Has(text, "text"))
                    faults.push_back(where + ", field '" + field + "': no template \"" + text + "\"");
                // Unlike scene data, a table may name any built sound; it need not be among the
                // game's named effects.
                if (text.starts_with("audio/") && !built.Has(text, "sound"))
                    faults.push_back(where + ", field '" + field + "': no sound \"" + text + "\"");
            }
            // A record's members are reported under their own names, while list items keep the
            // name of the list. For {"Icons": ["ui/a"]} the field in the report is 'Icons'.
            for (std::size_t i = 0; i < value.Size(); ++i)
                walk(value[i], where, value.IsObject() ? value.NameAt(i) : field);
        };
    for (const auto* entry : built.manifest.WithLabel("DbConfigs")) {
        const Value table = built.Json(*entry);
        const Value* rows = table.Find("$value");
        // A config without "$value" has no rows to walk and adds no fault. A row is labelled by
        // its "_id", or by its index when it has none, so that the report can still point at it.
        for (std::size_t i = 0; rows && i < rows->Size(); ++i) {
            const Value* id = (*rows)[i].Find("_id");
            walk((*rows)[i], SourceOf(*entry) + ": row '" + (id ? id->ScalarText() : std::to_string(i)) + "'",
                 "");
        }
    }
    return faults;
}

// Sounds. --------------------------------------------------------------------------------------------

/// The samples of a 16-bit mono WAV file; empty when it is not one.
std::vector<std::int16_t> WavSamples(const std::string& bytes) {
    // The header is 12 bytes: "RIFF", a 4-byte size, then "WAVE". Testing the length first keeps
    // both comparisons inside the string.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return {};
    // Steps from chunk to chunk, each being a 4-byte name, a 4-byte size and its data. The
    // condition makes sure that the 8 bytes of name and size are there before they are read.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = 0;
        // Copied out with memcpy because a chunk's size need not be aligned for a 32-bit read.
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            // The stored size is capped by the bytes that are really there, so a cut file is not
            // read past its end. With 200 bytes stated and 100 present, the result is 50 samples.
            // An odd last byte is dropped by the division.
            std::vector<std::int16_t> samples(std::min<std::size_t>(size, bytes.size() - at - 8) / 2);
            std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
            return samples;
        }
        // A chunk of odd size is followed by one pad byte that its size leaves out: size 5 moves
        // on by 8 + 5 + 1 = 14. Without it the next chunk's name would be read one byte early.
        at += 8 + size + (size & 1);
    }
    return {};
}

struct Level {
    double seconds = 0;
    double peak = 0; ///< 0..1 of full scale
    double edge = 0; ///< the jump where the sound starts, ends or loops, 0..1
};

Level Measure(const std::vector<std::int16_t>& samples) {
    Level level;
    // Length is counted at 44100 samples a second, so the 40 s asked of a tune is 1,764,000
    // samples.
    level.seconds = static_cast<double>(samples.size()) / 44100.0;
    // Each sample becomes a double before abs, and dividing by 32768 puts the lowest value,
    // -32768, at exactly 1.
    for (const std::int16_t s : samples)
        level.peak = std::max(level.peak, std::abs(static_cast<double>(s)) / 32768.0);
    if (!samples.empty()) {
        // A sound that starts and ends silent joins cleanly; so does a loop whose end meets its start.
        const double first = samples.front() / 32768.0;
        const double last = samples.back() / 32768.0;
        // Takes the smaller of two jumps: from silence to the louder end, and from the last sample
        // back to the first. Ends at 0.30 and 0.31 give min(0.31, 0.01) = 0.01, a clean loop; ends
        // at 0 and 0.5 give 0.5, a click.
        level.edge = std::min(std::max(std::abs(first), std::abs(last)), std::abs(last - first));
    }
    return level;
}

// Runs in three steps: the game's effects are built, the playlists name built sounds, and each
// built sound has a fitting level and length. The playlists must come before the last step, since
// they fill the set that tells tunes from effects.
Faults Sounds(const Built& built) {
    Faults faults;
    const auto check = [&](const std::string& where, const std::string& address) {
        if (!built.Has(address, "sound"))
            faults.push_back(where + ": no sound \"" + address + "\"");
    };
    for (const std::string_view name : SoundFx::All)
        check("the game's effects", std::string(name));

    // Every playlist names built sounds; the two the game plays are there, each tune 40 s or more.
    const auto* lists = built.manifest.Find("MusicPlayListConfig");
    // Returns with this one fault, because the tune checks below depend on the playlists.
    if (!lists)
        return {"no MusicPlayListConfig"};
    const Value root = built.Json(*lists);
    std::set<std::string> music;
    std::set<std::string> names;
    if (const Value* all = root.Find("Lists"); all && all->IsArray())
        for (const Value& list : all->Items()) {
            const Value* name = list.Find("Name");
            const std::string where =
                SourceOf(*lists) + ": playlist '" + (name ? name->ScalarText() : "?") + "'";
            names.insert(name ? name->ScalarText() : "");
            const Value* entries = list.Find("Entries");
            // A missing list and an empty one are the same fault; the loop below runs zero times
            // for both.
            if (!entries || entries->Size() == 0)
                faults.push_back(where + " has no entries");
            for (std::size_t i = 0; entries && i < entries->Size(); ++i) {
                const Value* clip = (*entries)[i].Find("audioClip");
                const std::string address = clip ? clip->ScalarText() : "";
                check(where + ", entry " + std::to_string(i) + ", field 'audioClip'", address);
                music.insert(address);
            }
        }
    for (const char* needed : {"Location", "Mission"})
        if (!names.contains(needed))
            faults.push_back(SourceOf(*lists) + ": no playlist '" + needed + "'");

    // Effects stay soft and alike; no sound starts or ends on a jump that clicks.
    for (const auto& entry : built.manifest.Entries()) {
        if (entry.type != "sound")
            continue;
        const auto samples = WavSamples(ReadFile(built.folder / entry.file));
        const std::string where = SourceOf(entry);
        if (samples.empty()) {
            faults.push_back(where + ": not a 16-bit WAV with sound in it");
            // Goes on to the next sound, since measuring no samples would give a peak of 0 and
            // report the file a second time as too quiet.
            continue;
        }
        const Level level = Measure(samples);
        // In sample values the limits are about 31130 for clipping, 4915 for too quiet and 655 for
        // a click. The tests are separate, so one sound can have several faults.
        if (level.peak > 0.95)
            faults.push_back(where + ": peaks at " + std::to_string(level.peak) + " of full scale (clips)");
        if (level.peak < 0.15)
            faults.push_back(where + ": peaks at " + std::to_string(level.peak) +
                             " of full scale (too quiet)");
        if (level.edge > 0.02)
            faults.push_back(where + ": starts or ends at " + std::to_string(level.edge) +
                             " of full scale (clicks)");
        if (music.contains(entry.address) && level.seconds < 40)
            faults.push_back(where + ": a tune of " + std::to_string(level.seconds) + " s (40 s or more)");
        // Wider than the playlists: looping sounds and "audio/music_" ones are also free of the 4
        // s limit, but the 40 s minimum holds just for what a playlist names. A loop of 10 s that
        // is in no playlist passes both.
        const bool tune = music.contains(entry.address) || entry.address.starts_with("audio/music_") ||
                          entry.address.ends_with("_loop");
        if (!tune && level.seconds > 4)
            faults.push_back(where + ": an effect of " + std::to_string(level.seconds) + " s (4 s at most)");
    }
    return faults;
}

// Texts. ---------------------------------------------------------------------------------------------

/// Every term of a language file ("Kit/Ok") with its text, in file order.
void Flatten(const Value& node, const std::string& prefix, std::map<std::string, std::string>& out) {
    // Goes down through nested objects and joins the names with slashes, so {"Kit": {"Ok":
    // "Fine"}} becomes "Kit/Ok" with the text "Fine". The map keeps the terms sorted, and a term
    // that comes twice keeps its last text.
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const std::string term = prefix.empty() ? node.NameAt(i) : prefix + "/" + node.NameAt(i);
        if (node[i].IsObject())
            Flatten(node[i], term, out);
        else
            out[term] = node[i].ScalarText();
    }
}

/// The placeholders ("{0}") and markup tags ("<b>", "<color=#FFC83D>") of a text, sorted.
std::vector<std::string> Marks(const std::string& text) {
    std::vector<std::string> marks;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char open = text[at];
        if (open != '{' && open != '<')
            continue;
        const std::size_t end = text.find(open == '{' ? '}' : '>', at);
        if (end == std::string::npos)
            break;
        marks.push_back(text.substr(at, end - at + 1));
        // Goes on after the closing character, so a placeholder inside a tag is part of that tag
        // and is not listed again.
        at = end;
    }
    // Sorting lets a translation put its placeholders in another order. Repeats are kept, so using
    // "{0}" once in one language and twice in the other is still a difference.
    std::sort(marks.begin(), marks.end());
    return marks;
}

std::string Joined(const std::vector<std::string>& marks) {
    std::string text;
    for (const auto& mark : marks)
        text += (text.empty() ? "" : " ") + mark;
    return text.empty() ? "none" : text;
}

/// A plural form a language may have and another not: counted texts share only "other".
bool IsOwnPluralForm(const std::string& term) {
    // "/other" is left out on purpose: a counted text needs it in both languages. A form that both
    // languages do have is still compared for its placeholders and tags.
    return term.ends_with("/one") || term.ends_with("/few") || term.ends_with("/many");
}

Faults Texts(const Built& built, const engine::FontSet& fonts) {
    Faults faults;
    std::map<std::string, std::map<std::string, std::string>> languages; // by file
    for (const auto* entry : built.manifest.WithLabel("Texts"))
        Flatten(built.Json(*entry), "", languages[SourceOf(*entry)]);
    // The comparison takes the first and the last file of the map. With one file it would compare
    // that file with itself, and with three it would pass over the middle one.
    if (languages.size() != 2)
        return {"expected two language files, found " + std::to_string(languages.size())};
    const auto& [firstFile, first] = *languages.begin();
    const auto& [secondFile, second] = *languages.rbegin();
    for (const auto& [term, text] : first) {
        const auto other = second.find(term);
        if (other == second.end()) {
            if (IsOwnPluralForm(term))
                continue;
            faults.push_back(secondFile + ": no term \"" + term + "\" (" + firstFile + " has it)");
            continue;
        }
        if (Marks(text) != Marks(other->second))
            faults.push_back(secondFile + ": term \"" + term + "\" has " + Joined(Marks(other->second)) +
                             ", " + firstFile + " has " + Joined(Marks(text)));
    }
    // The way back looks just for missing terms, since the marks of shared terms were compared in
    // the loop above.
    for (const auto& [term, text] : second)
        if (!first.contains(term) && !IsOwnPluralForm(term))
            faults.push_back(firstFile + ": no term \"" + term + "\" (" + secondFile + " has it)");
    for (const auto& [file, terms] : languages)
        for (const auto& [term, text] : terms) {
            if (text.empty())
                faults.push_back(file + ": term \"" + term + "\" is empty");
            // A set, so a character that occurs ten times in a term is reported once.
            std::set<char32_t> missing;
            for (const auto& c : engine::ParseRichText(text, 32).characters)
                if (!c.IsSprite() && c.codePoint != '\n' && fonts.Resolve(c.codePoint, c.bold).index == 0)
                    missing.insert(c.codePoint);
            for (const char32_t codePoint : missing)
                faults.push_back(file + ": term \"" + term + "\" uses \"" + runtime::Utf8::Encode(codePoint) +
                                 "\", which no font draws");
        }
    return faults;
}

TEST(ShippedAssets, EveryNameResolvesAndEveryTextDraws) {
    const Built built = Built::Load(PETAL_GAME_CONTENT);
    const engine::FontSet fonts = engine::FontSet::Load(engine::FontFiles::FindSystem());
    // The four checks have all run before the first is reported, so a fault in one does not hide
    // those of another.
    const std::vector<std::pair<const char*, Faults>> checks{
        {"scenes and templates", ScenesAndTemplates(built)},
        {"addresses in tables", TableAddresses(built)},
        {"sounds", Sounds(built)},
        {"texts", Texts(built, fonts)},
    };
    for (const auto& [name, faults] : checks) {
        std::string listed;
        for (const auto& fault : faults)
            listed += "\n  " + fault;
        // One expectation per group, with its faults listed line by line, so a single run shows
        // everything there is to mend.
        EXPECT_TRUE(faults.empty()) << name << ":" << listed;
    }
}

/// The walker finds what a mistaken file names, and says where.
TEST(ShippedAssets, FaultsNameTheFileObjectAndField) {
    // Content made by hand: an empty manifest and an atlas "ui" with the single sprite "panel".
    // Every template and sound is therefore missing, and "ui/panel" is the one sprite that
    // resolves.
    Built built{{}, {}, {{"ui", {"panel"}}}};
    Faults faults;
    SceneWalker walker(built, faults);
    walker.File("scenes/Shop.json", runtime::json::Parse(R"({"objects": [
        {"name": "Shop", "children": [
          {"name": "Sign", "components": [{"type": "Ui.Image", "_sprite": {"sprite": "ui/panell"}}]},
          {"template": "ui/buton", "name": "Buy", "overrides": {"Icon/Ui.Image/_sprite": {"sprite": "icons/coin"}}},
          {"name": "Bell", "components": [{"type": "Game.Station", "WorkSound": "audio/bel"}]},
          {"name": "Ok", "components": [{"type": "Ui.Image", "_sprite": {"sprite": "ui/panel"}}]}]}]})"));
    // The whole list is compared, so the order counts too: children in file order, and for "Buy"
    // its template before its overrides. The object "Ok" names a sprite that exists and must add
    // nothing.
    EXPECT_EQ(faults,
              (Faults{
                  "scenes/Shop.json: object 'Shop/Sign', component 'Ui.Image', field '_sprite': no sprite "
                  "\"panell\" in the atlas \"ui\"",
                  "scenes/Shop.json: object 'Shop/Buy', field 'template': no template \"ui/buton\"",
                  "scenes/Shop.json: object 'Shop/Buy', field 'overrides/Icon/Ui.Image/_sprite': no atlas "
                  "for the sprite \"icons/coin\"",
                  "scenes/Shop.json: object 'Shop/Bell', component 'Game.Station', field 'WorkSound': no "
                  "sound effect \"audio/bel\"",
              }));
    // In byte order '<' sorts before '{' and '/' before 'b', so the tags come first although "{1}"
    // is first in the text.
    EXPECT_EQ(Marks("Pay {1} for <b>{0}</b>"), (std::vector<std::string>{"</b>", "<b>", "{0}", "{1}"}));
}

} // namespace
} // namespace game
