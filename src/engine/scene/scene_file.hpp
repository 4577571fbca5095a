// A scene or template file, parsed but not yet built, and the resolver that scene files use to reach
// sprites and other templates. The format is described in docs/scene-files.md; in short:
//
//   scene file      {"objects": [object, ...]}                 several roots
//   template file   object                                     one root
//   object          {"name": "Popup", "active": true, "layer": 5,
//                    "transform": {"position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z]},
//                    or "rect": {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//                                "sizeDelta": [w, h], "anchoredPosition": [x, y], "rotation": ..., "scale":
//                                ...},
//                    "components": [{"type": "Ui.Label", "enabled": true, "_text": "Hello", ...}, ...],
//                    "children": [object, ...]}
//   instance        {"template": "ui/button", "name": "Play", ...the keys of an object...,
//                    "overrides": {"Label/Ui.Label/_text": "Play", "Icon/active": false}}
//   field values    as the JSON mapping reads them, plus
//                   {"ref": "Popup/Panel/Title"}                     an object, or its first component
//                                                                    of the field's class
//                   {"ref": "Popup/Panel/Title", "component": "Ui.Label"}
//                   {"sprite": "atlas/name"}   {"template": "ui/button"}   null
//
// Paths in references start with the name of one of the file's roots and name objects as the file
// itself names them (a template instance by its instance name).
#pragma once

#include "runtime/errors.hpp"
#include "runtime/json/value.hpp"
#include "runtime/types/attribute.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SceneFile {
public:
    /// `name` is how messages name the file ("ui/popup.json"); `root` is its parsed JSON.
    SceneFile(std::string name, runtime::json::Value root);

    /// Parses the text of a file; malformed JSON is a `runtime::JsonException` whose message starts
    /// with the file's name and gives the line and column.
    static std::shared_ptr<const SceneFile> Parse(std::string name, std::string_view text);

    const std::string& Name() const { return _name; }
    const runtime::json::Value& Root() const { return _root; }
    /// A scene file (an "objects" array of roots) rather than a template (one object).
    bool IsScene() const;

private:
    std::string _name;
    runtime::json::Value _root;
};

/// A mistake in a scene or template file. The message reads
/// "ui/popup.json: object 'Popup/Close', component 'Ui.Button', field '_target': no object 'Popup/Missing'"
/// (the component and field parts only when they apply); the parts are also kept apart.
class SceneFileException final : public runtime::Exception {
public:
    SceneFileException(std::string file, std::string objectPath, std::string component, std::string field,
                       const std::string& detail, std::exception_ptr inner = nullptr);
    const std::string& File() const { return _file; }
    const std::string& ObjectPath() const { return _objectPath; }
    const std::string& ComponentName() const { return _component; }
    const std::string& Field() const { return _field; }

private:
    std::string _file, _objectPath, _component, _field;
};

/// Marks the class (registered with the type registry) whose values scene files give as
/// {"sprite": "atlas/name"}. Fields hold it by value or as `std::shared_ptr<const T>`.
class SpriteAssetAttribute final : public runtime::Attribute {};

/// Where scene files find what they name. Supplied by the owner of the assets; every call may be
/// made while a file is being built.
class ISceneAssetResolver {
public:
    virtual ~ISceneAssetResolver() = default;
    /// The sprite called `name`, an instance of the class marked with `SpriteAssetAttribute`; null when
    /// there is none.
    virtual std::shared_ptr<const void> ResolveSprite(std::string_view name) = 0;
    /// The template (or scene) file called `name`; null when there is none.
    virtual std::shared_ptr<const SceneFile> ResolveTemplate(std::string_view name) = 0;
};

} // namespace engine
