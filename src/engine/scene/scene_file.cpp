/*
 * Parses the JSON text of a scene or template file into a shared, read-only object and builds the
 * message of the exception that reports mistakes in such a file. Only the JSON syntax is checked
 * here; the keys are judged when the file is built.
 */
#include "engine/scene/scene_file.hpp"

#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

namespace engine {

SceneFile::SceneFile(std::string name, runtime::json::Value root)
    : _name(std::move(name))
    , _root(std::move(root)) {}

std::shared_ptr<const SceneFile> SceneFile::Parse(std::string name, std::string_view text) {
    runtime::json::Value root;
    try {
        root = runtime::json::Parse(text);
    } catch (const runtime::Exception& e) {
        // name is still whole here, since it is moved only after parsing succeeds.
        throw runtime::JsonException(name + ": " + e.Message());
    }
    return std::make_shared<const SceneFile>(std::move(name), std::move(root));
}

namespace {

std::string SceneFileMessage(const std::string& file, const std::string& objectPath,
                             const std::string& component, const std::string& field,
                             const std::string& detail) {
    std::string text = file + ": object '" + objectPath + "'";
    if (!component.empty())
        text += ", component '" + component + "'";
    if (!field.empty())
        text += ", field '" + field + "'";
    return text + ": " + detail;
}

} // namespace

// The base class is initialised first, so the message is put together before the strings are moved
// into the members.
SceneFileException::SceneFileException(std::string file, std::string objectPath, std::string component,
                                       std::string field, const std::string& detail, std::exception_ptr inner)
    : runtime::Exception(SceneFileMessage(file, objectPath, component, field, detail), std::move(inner))
    , _file(std::move(file))
    , _objectPath(std::move(objectPath))
    , _component(std::move(component))
    , _field(std::move(field)) {}

bool SceneFile::IsScene() const {
    return _root.IsObject() && _root.Find("objects") != nullptr;
}

} // namespace engine
