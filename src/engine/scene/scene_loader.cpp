/*
 * Builds world objects from parsed scene and template files in two passes. The first walks the
 * JSON, creates objects and components, applies names, flags and transforms, and queues component
 * field values; the second writes the queue, when references can reach objects that appear later
 * in the file. Roots stay inactive until both passes are done and are destroyed if either throws.
 * One Build lives for one load, while the serializer, its converters and the read context they
 * share belong to the loader. Load, LoadUnder, Instantiate and LoadSceneAsync all end in the same
 * Run.
 */
#include "engine/scene/scene_loader.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "runtime/json/serializer.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <typeindex>

namespace engine {

namespace {

using runtime::MemberInfo;
using runtime::TypeInfo;
using runtime::json::JsonReadTarget;
using runtime::json::JsonSerializer;
using runtime::json::Value;

// An empty side adds no slash: Join("", "Popup") is "Popup", and Join("Popup", "") stays "Popup",
// which is how an override aimed at the template's root gets its path.
std::string Join(const std::string& parent, const std::string& name) {
    if (parent.empty())
        return name;
    if (name.empty())
        return parent;
    return parent + "/" + name;
}

std::string KindName(const Value& json) {
    return std::string(runtime::json::TokenName(json.Kind()));
}

const TypeInfo* ConcreteType(runtime::TypeRegistry& registry, const Component& component) {
    return registry.Find(std::type_index(typeid(component)));
}

/// One file's view of its objects: paths as that file names them.
struct Scope {
    const SceneFile* file = nullptr;
    /// For a template: where it was used, appended to messages.
    std::string origin;
    // Filled with emplace, which keeps the first entry, so when two siblings share a name a path
    // means the one registered first. The transparent comparator lets Find search by string_view
    // without making a string.
    std::map<std::string, SceneObject*, std::less<>> paths;

    SceneObject* Find(std::string_view path) const {
        auto it = paths.find(path);
        return it == paths.end() ? nullptr : it->second;
    }
};

/// What the converters need while fields are read.
struct ReadContext {
    const Scope* scope = nullptr;
    runtime::TypeRegistry* registry = nullptr;
    ISceneAssetResolver* assets = nullptr;
};

/// `Ref<T>` fields: {"ref": "Root/Child"} with an optional "component": "Type.Name", or null.
class HandleConverter final : public runtime::json::JsonConverter {
public:
    explicit HandleConverter(const ReadContext& context)
        : _context(context) {}

    bool CanConvert(const TypeInfo& type) const override {
        return type.Shape() == runtime::TypeShape::Handle;
    }

    Value Write(const void*, const TypeInfo&, const JsonSerializer&) const override { return Value(); }

    // A handle is filled in place through the type's HandleOps, whose set returns false when the
    // object does not fit the handle's class. Read uses that answer as its type test: it tries the
    // object itself, then its components in order, unless "component" names one.
    void Read(const Value& json, const JsonReadTarget& target, const JsonSerializer&) const override {
        if (target.IsPointer())
            throw runtime::JsonException("A reference cannot be held through a pointer");
        const TypeInfo& type = target.Type();
        const runtime::HandleOps& ops = *type.AsHandle();
        void* handle = target.Storage();
        if (json.IsNull()) {
            ops.set(handle, nullptr);
            return;
        }
        const Value* path = json.IsObject() ? json.Find("ref") : nullptr;
        if (!path || !path->IsString())
            throw runtime::JsonException("Expected {\"ref\": \"Root/Child\"} or null but found " +
                                         KindName(json));
        for (std::size_t i = 0; i < json.Size(); ++i)
            if (json.NameAt(i) != "ref" && json.NameAt(i) != "component")
                throw runtime::JsonException("A reference has only \"ref\" and \"component\", not \"" +
                                             json.NameAt(i) + "\"");
        if (!_context.scope)
            throw runtime::InvalidOperationException("References are read only while a scene file is built");
        const std::string& where = path->AsString();
        SceneObject* object = _context.scope->Find(where);
        if (!object)
            throw runtime::JsonException("no object '" + where + "'");
        std::string element = ElementName(type);
        if (const Value* componentName = json.Find("component")) {
            if (!componentName->IsString())
                throw runtime::JsonException("\"component\" must be a type name, not " +
                                             KindName(*componentName));
            const std::string& name = componentName->AsString();
            const TypeInfo* wanted = _context.registry->FindByName(name);
            if (!wanted)
                throw runtime::JsonException("unknown component type '" + name + "'");
            // The name may be that of a base class: the first component assignable to it is
            // chosen. If the handle refuses that one the read fails, with no search for a later
            // match.
            for (const auto& c : object->Components()) {
                const TypeInfo* concrete = ConcreteType(*_context.registry, *c);
                if (!concrete || !concrete->IsAssignableTo(*wanted))
                    continue;
                if (!ops.set(handle, static_cast<Object*>(c.get())))
                    throw runtime::JsonException("component '" + name + "' of object '" + where +
                                                 "' is not a " + element);
                return;
            }
            throw runtime::JsonException("no component '" + name + "' on object '" + where + "'");
        }
        if (ops.set(handle, static_cast<Object*>(object)))
            return;
        for (const auto& c : object->Components())
            if (ops.set(handle, static_cast<Object*>(c.get())))
                return;
        throw runtime::JsonException("object '" + where + "' has no component of class " + element);
    }

private:
    std::string ElementName(const TypeInfo& handleType) const {
        auto* known = _context.registry->Find(handleType.GenericArgumentRefs()[0].id);
        return known ? std::string(known->FullName()) : std::string("the field's class");
    }

    // A reference into Converters::context, not a copy: Build changes that context between fields
    // and the converter has to see each change.
    const ReadContext& _context;
};

/// Sprite and template fields: {"sprite": "atlas/name"}, {"template": "ui/button"}, or null.
class AssetConverter final : public runtime::json::JsonConverter {
public:
    explicit AssetConverter(const ReadContext& context)
        : _context(context) {}

    bool CanConvert(const TypeInfo& type) const override {
        return IsTemplate(type) || type.HasAttribute<SpriteAssetAttribute>();
    }

    Value Write(const void* value, const TypeInfo& type, const JsonSerializer&) const override {
        if (!IsTemplate(type))
            return Value();
        Value v = Value::Object();
        v.Add("template", Value::String(static_cast<const SceneFile*>(value)->Name()));
        return v;
    }

    // Accepts an object with exactly one key, so {"sprite": "a/b", "size": 2} fails. The kind
    // expected comes from the field's type, which means that {"template": ...} given to a sprite
    // field is reported as malformed and never looked up.
    void Read(const Value& json, const JsonReadTarget& target, const JsonSerializer&) const override {
        if (json.IsNull()) {
            target.Clear();
            return;
        }
        bool isTemplate = IsTemplate(target.Type());
        std::string kind = isTemplate ? "template" : "sprite";
        const Value* name = json.IsObject() && json.Size() == 1 ? json.Find(kind) : nullptr;
        if (!name || !name->IsString())
            throw runtime::JsonException("Expected {\"" + kind + "\": \"name\"} or null but found " +
                                         KindName(json));
        if (!_context.assets)
            throw runtime::JsonException("no " + kind + " '" + name->AsString() +
                                         "': no asset resolver was given");
        std::shared_ptr<const void> asset;
        if (isTemplate)
            asset = _context.assets->ResolveTemplate(name->AsString());
        else
            asset = _context.assets->ResolveSprite(name->AsString());
        if (!asset)
            throw runtime::JsonException("no " + kind + " '" + name->AsString() + "'");
        // The resolver's pointer has lost its type, so Assign is told to take it as target.Type().
        // For sprites that holds only if ResolveSprite returns an instance of the marked class.
        target.Assign(std::const_pointer_cast<void>(std::move(asset)), target.Type());
    }

private:
    static bool IsTemplate(const TypeInfo& type) { return type.Id() == typeid(SceneFile); }

    const ReadContext& _context;
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

} // namespace

struct SceneLoader::Converters {
    // Must stay declared before the converters, which are built with a reference to it. For the
    // same reason a Converters object must not be copied or moved: the converters would go on
    // reading the context of the old one.
    ReadContext context;
    std::shared_ptr<HandleConverter> handles = std::make_shared<HandleConverter>(context);
    std::shared_ptr<AssetConverter> assets = std::make_shared<AssetConverter>(context);
};

// ---- one build -----------------------------------------------------------------------------------

class SceneLoader::Build {
public:
    explicit Build(SceneLoader& loader)
        : _loader(loader)
        , _world(loader._world)
        , _registry(loader._world.Registry())
        , _serializer(*loader._serializer)
        , _context(loader._converters->context) {}

    std::vector<SceneObject*> Run(const SceneFile& file, Scene* scene, Transform* parent) {
        Scope& scope = NewScope(file, "");
        std::vector<SceneObject*> made;
        // The context belongs to the loader, not to this build. If writing a field starts another
        // load on the same loader, that load must hand the outer one's scope back, on success and
        // on failure alike.
        ReadContext saved = _context;
        _context.registry = &_registry;
        _context.assets = _loader._assets;
        try {
            const Value& root = file.Root();
            if (file.IsScene()) {
                for (std::size_t i = 0; i < root.Size(); ++i)
                    if (root.NameAt(i) != "objects")
                        Fail(scope, "", "", root.NameAt(i),
                             "unknown field (a scene file has only \"objects\")");
                const Value& objects = *root.Find("objects");
                if (!objects.IsArray())
                    Fail(scope, "", "", "objects",
                         "expected an array of objects but found " + KindName(objects));
                for (const Value& node : objects.Items())
                    made.push_back(&BuildNode(node, scope, "", parent, scene, true));
            } else {
                made.push_back(&BuildNode(root, scope, "", parent, scene, true));
            }
            // Runs once every object exists, so a reference may name an object further down the
            // file. It must also come before the roots are switched on, or active objects would
            // hold fields not yet filled in.
            WriteFields();
        } catch (...) {
            _context = saved;
            // _roots is used here because made lacks a root whose BuildNode threw halfway; Create
            // lists a root before its keys are applied.
            for (auto& r : _roots)
                _world.Destroy(*r.object);
            throw;
        }
        _context = saved;
        for (auto& r : _roots)
            r.object->SetActive(r.active);
        return made;
    }

private:
    // A value waiting for the second pass. The pointers stay good until then: scopes sit in a
    // deque, which does not move its elements as it grows at the end, and the JSON belongs to
    // files held by the caller or by _keep.
    struct FieldWrite {
        const Scope* scope;
        std::string objectPath;
        Component* component;
        const TypeInfo* type; ///< the component's own class
        const MemberInfo* member;
        const Value* value;
    };
    struct Root {
        SceneObject* object;
        bool active;
    };

    // The scope supplies both the file to blame and the trail of uses. For a mistake in template B
    // used by template A used by a scene, the message names B, and its origin lists the object in
    // A and then the one in the scene.
    [[noreturn]] void Fail(const Scope& scope, const std::string& path, std::string component,
                           std::string field, const std::string& detail,
                           std::exception_ptr inner = nullptr) const {
        throw SceneFileException(scope.file->Name(), path, std::move(component), std::move(field),
                                 detail + scope.origin, std::move(inner));
    }

    Scope& NewScope(const SceneFile& file, std::string origin) {
        auto& scope = _scopes.emplace_back();
        scope.file = &file;
        scope.origin = std::move(origin);
        return scope;
    }

    // A parent decides the placement, so scene may be null when one is given and must not be null
    // otherwise; children are built with a null scene. Whether the object has a rectangle is
    // settled here, and ApplyTransform cannot add one later.
    SceneObject& Create(const std::string& name, bool rect, Transform* parent, Scene* scene, bool isRoot) {
        SceneObject* object;
        if (parent)
            object = rect ? &_world.CreateUIObject(name, parent) : &_world.CreateObject(name, *parent);
        else
            object = rect ? &_world.CreateUIObject(name, *scene) : &_world.CreateObject(name, scene);
        if (isRoot) {
            object->SetActive(false);
            _roots.push_back({object, true});
        }
        return *object;
    }

    // A root's flag is only noted here, for Run to apply at the end; an object below it takes its
    // flag at once, beneath a root that is still inactive.
    void SetActiveFlag(SceneObject& object, bool active) {
        for (auto& r : _roots)
            if (r.object == &object) {
                r.active = active;
                return;
            }
        object.SetActive(active);
    }

    // Makes one object and, through ApplyObjectKey, its whole subtree. Its path is registered
    // before the other keys are applied, and those run in file order. A node with a "template" key
    // is handed to BuildInstance instead.
    SceneObject& BuildNode(const Value& node, Scope& scope, const std::string& parentPath, Transform* parent,
                           Scene* scene, bool isRoot) {
        if (!node.IsObject())
            Fail(scope, parentPath, "", isRoot ? "objects" : "children",
                 "each object must be a JSON object, not " + KindName(node));
        if (const Value* templateName = node.Find("template"))
            return BuildInstance(node, *templateName, scope, parentPath, parent, scene, isRoot);
        const Value* name = node.Find("name");
        if (!name || !name->IsString() || name->AsString().empty())
            Fail(scope, Join(parentPath, "?"), "", "name", "every object needs a non-empty name");
        std::string path = Join(parentPath, name->AsString());
        SceneObject& object = Create(name->AsString(), node.Find("rect") != nullptr, parent, scene, isRoot);
        scope.paths.emplace(path, &object);
        for (std::size_t i = 0; i < node.Size(); ++i)
            if (node.NameAt(i) != "name")
                ApplyObjectKey(node.NameAt(i), node[i], object, scope, path, true);
        return object;
    }

    // Builds the template in a scope of its own, renames the result, applies the overrides and
    // then treats the remaining keys like those of an ordinary object. The template's objects thus
    // get two sets of paths: the template's own names in inner and the names seen by the using
    // file in scope.
    SceneObject& BuildInstance(const Value& node, const Value& templateName, Scope& scope,
                               const std::string& parentPath, Transform* parent, Scene* scene, bool isRoot) {
        const Value* name = node.Find("name");
        std::string label = Join(parentPath, name && name->IsString() ? name->AsString() : "?");
        if (!templateName.IsString())
            Fail(scope, label, "", "template",
                 "expected a template name but found " + KindName(templateName));
        const std::string& templateId = templateName.AsString();
        if (name && (!name->IsString() || name->AsString().empty()))
            Fail(scope, label, "", "name", "an instance's name must be non-empty text");
        if (!name)
            label = Join(parentPath, templateId);
        if (!_loader._assets)
            Fail(scope, label, "", "template",
                 "no template '" + templateId + "': no asset resolver was given");
        // Finds loops through other templates too: if a uses b and b uses a, the stack holds a and
        // b when a comes up again.
        if (std::find(_templateStack.begin(), _templateStack.end(), templateId) != _templateStack.end())
            Fail(scope, label, "", "template", "template '" + templateId + "' contains itself");
        auto file = _loader._assets->ResolveTemplate(templateId);
        if (!file)
            Fail(scope, label, "", "template", "no template '" + templateId + "'");
        if (file->IsScene())
            Fail(scope, label, "", "template", "'" + templateId + "' is a scene file, not a template");
        // Queued values point into this file's JSON until WriteFields, so the file has to outlive
        // this function.
        _keep.push_back(file);
        Scope& inner = NewScope(*file, " (in the template used by " + scope.file->Name() + ", object '" +
                                           label + "')" + scope.origin);
        _templateStack.push_back(templateId);
        SceneObject& object = BuildNode(file->Root(), inner, "", parent, scene, isRoot);
        // Popped before this instance's own keys are applied, so its "children" may include
        // another instance of the same template.
        _templateStack.pop_back();
        // Taken before the rename, because the paths in inner begin with the name the template
        // gave its root.
        std::string innerRoot = object.Name();
        if (name)
            object.SetName(name->AsString());
        std::string path = Join(parentPath, object.Name());
        // Overrides come before RegisterTree, so a child renamed by one is registered under its
        // new name. They also come before the instance's own children, which an override therefore
        // cannot reach.
        if (const Value* overrides = node.Find("overrides"))
            ApplyOverrides(*overrides, inner, innerRoot, scope, path);
        RegisterTree(scope, path, object);
        for (std::size_t i = 0; i < node.Size(); ++i) {
            const std::string& key = node.NameAt(i);
            if (key != "name" && key != "template" && key != "overrides")
                ApplyObjectKey(key, node[i], object, scope, path, true);
        }
        return object;
    }

    // Uses the live object names, not the paths of the template's scope. With an instance "Play"
    // whose template root is "Button" holding "Label", inner knows "Button/Label" and this adds
    // "Play/Label".
    void RegisterTree(Scope& scope, const std::string& path, SceneObject& object) {
        scope.paths.emplace(path, &object);
        for (auto* child : object.GetTransform().Children())
            RegisterTree(scope, Join(path, child->Owner().Name()), child->Owner());
    }

    /// One key of an object (or of an object override); `structure` allows components and children.
    void ApplyObjectKey(const std::string& key, const Value& value, SceneObject& object, Scope& scope,
                        const std::string& path, bool structure) {
        if (key == "name") {
            if (!value.IsString() || value.AsString().empty())
                Fail(scope, path, "", key, "expected non-empty text but found " + KindName(value));
            object.SetName(value.AsString());
        } else if (key == "active") {
            if (value.Kind() != runtime::json::ValueKind::Boolean)
                Fail(scope, path, "", key, "expected true or false but found " + KindName(value));
            SetActiveFlag(object, value.AsBoolean());
        } else if (key == "layer") {
            if (value.Kind() != runtime::json::ValueKind::Integer || value.IsBigInteger() ||
                value.AsInt64() < 0 || value.AsInt64() > 31)
                Fail(scope, path, "", key, "expected an integer from 0 to 31");
            object.SetLayer(static_cast<int>(value.AsInt64()));
        } else if (key == "transform" || key == "rect") {
            ApplyTransform(key, value, object, scope, path);
        } else if (structure && key == "components") {
            if (!value.IsArray())
                Fail(scope, path, "", key, "expected an array of components but found " + KindName(value));
            for (const Value& c : value.Items())
                AddComponent(c, object, scope, path);
        } else if (structure && key == "children") {
            if (!value.IsArray())
                Fail(scope, path, "", key, "expected an array of objects but found " + KindName(value));
            for (const Value& child : value.Items())
                BuildNode(child, scope, path, &object.GetTransform(), nullptr, false);
        } else {
            Fail(scope, path, "", key, "unknown field");
        }
    }

    template <typename T>
    T ReadMath(const Value& json) {
        T value{};
        _serializer.ReadValue(json, &value, _registry.Get<T>());
        return value;
    }

    // Both blocks accept rotation and scale, but position belongs to "transform" and the anchor
    // keys to "rect". Errors carry the block and the key, such as 'rect.pivot'. The rectangle is
    // laid out again after each of its own keys, so their order within a "rect" block does not
    // change the result.
    void ApplyTransform(const std::string& block, const Value& value, SceneObject& object, Scope& scope,
                        const std::string& path) {
        RectTransform* rect = object.GetRectTransform();
        if (block == "rect" && !rect)
            Fail(scope, path, "", block, "the object has no rectangle (its template made it without one)");
        if (!value.IsObject())
            Fail(scope, path, "", block, "expected an object but found " + KindName(value));
        Transform& t = object.GetTransform();
        for (std::size_t i = 0; i < value.Size(); ++i) {
            const std::string& key = value.NameAt(i);
            const Value& v = value[i];
            std::string field = block + "." + key;
            try {
                if (key == "position" && block == "transform")
                    t.SetLocalPosition(ReadMath<Vector3>(v));
                else if (key == "rotation")
                    t.SetLocalEulerAngles(ReadMath<Vector3>(v));
                else if (key == "scale")
                    t.SetLocalScale(ReadMath<Vector3>(v));
                else if (rect && block == "rect" && key == "anchorMin")
                    rect->SetAnchorMin(ReadMath<Vector2>(v));
                else if (rect && block == "rect" && key == "anchorMax")
                    rect->SetAnchorMax(ReadMath<Vector2>(v));
                else if (rect && block == "rect" && key == "pivot")
                    rect->SetPivot(ReadMath<Vector2>(v));
                else if (rect && block == "rect" && key == "sizeDelta")
                    rect->SetSizeDelta(ReadMath<Vector2>(v));
                else if (rect && block == "rect" && key == "anchoredPosition")
                    rect->SetAnchoredPosition(ReadMath<Vector2>(v));
                else
                    Fail(scope, path, "", field, "unknown field");
            } catch (const SceneFileException&) {
                // Already complete, from the Fail above; the next handler would wrap it a second
                // time.
                throw;
            } catch (const std::exception& e) {
                Fail(scope, path, "", field, e.what(), std::current_exception());
            }
        }
    }

    // Creates the component at once but leaves its fields for WriteFields; only "enabled" takes
    // effect here. The type is checked step by step before creation, so each cause has its own
    // message.
    void AddComponent(const Value& json, SceneObject& object, Scope& scope, const std::string& path) {
        if (!json.IsObject())
            Fail(scope, path, "", "components",
                 "each component must be an object with a \"type\", not " + KindName(json));
        const Value* typeName = json.Find("type");
        if (!typeName || !typeName->IsString())
            Fail(scope, path, "", "type", "a component needs a \"type\" naming its registered class");
        const std::string& name = typeName->AsString();
        const TypeInfo* type = _registry.FindByName(name);
        if (!type)
            Fail(scope, path, "", "type", "unknown component type '" + name + "'");
        if (!type->IsAssignableTo(_registry.Get<Component>()))
            Fail(scope, path, "", "type", "'" + name + "' is not a component");
        if (type->IsAssignableTo(_registry.Get<Transform>()))
            Fail(scope, path, "", "type",
                 "the transform is given as \"transform\" or \"rect\", not as a component");
        if (!type->CanCreate())
            Fail(scope, path, "", "type",
                 "'" + name + "' cannot be made (abstract, or no default constructor)");
        std::string typeLabel(type->FullName());
        Component* component = nullptr;
        try {
            component = &object.AddComponent(*type);
        } catch (const std::exception& e) {
            Fail(scope, path, typeLabel, "", e.what(), std::current_exception());
        }
        for (std::size_t i = 0; i < json.Size(); ++i) {
            const std::string& key = json.NameAt(i);
            if (key == "type")
                continue;
            if (key == "enabled") {
                auto* behaviour = dynamic_cast<Behaviour*>(component);
                if (!behaviour)
                    Fail(scope, path, typeLabel, key, "only behaviours can be disabled");
                if (json[i].Kind() != runtime::json::ValueKind::Boolean)
                    Fail(scope, path, typeLabel, key,
                         "expected true or false but found " + KindName(json[i]));
                behaviour->SetEnabled(json[i].AsBoolean());
                continue;
            }
            RecordWrite(scope, path, *component, *type, key, json[i]);
        }
    }

    // Checks that the member exists, is not static and can be written, so such mistakes surface
    // before this build writes its first field. The form of the value is checked only when
    // WriteFields reads it. Appending matters: a template's values are queued before the overrides
    // of its user, so the override is written last and wins.
    void RecordWrite(const Scope& scope, const std::string& path, Component& component, const TypeInfo& type,
                     const std::string& field, const Value& value) {
        const MemberInfo* member = type.FindMember(field);
        if (!member || member->IsStatic())
            Fail(scope, path, std::string(type.FullName()), field, "unknown field");
        if (!member->CanWrite())
            Fail(scope, path, std::string(type.FullName()), field, "the field is read-only");
        _writes.push_back({&scope, path, &component, &type, member, &value});
    }

    // The last segment is a field or an object key. If the one before it names a registered
    // component class it selects a component, and what is left is the object's path.
    // "Label/Ui.Label/_text" gives component Ui.Label on "Label"; "Icon/active" gives the object
    // key active on "Icon"; a lone "active" leaves an empty path, meaning the template's root.
    void ApplyOverrides(const Value& overrides, const Scope& inner, const std::string& innerRoot,
                        Scope& outer, const std::string& path) {
        if (!overrides.IsObject())
            Fail(outer, path, "", "overrides",
                 "expected an object of \"Child/Component.Type/field\": value, not " + KindName(overrides));
        auto& componentType = _registry.Get<Component>();
        for (std::size_t i = 0; i < overrides.Size(); ++i) {
            const std::string& key = overrides.NameAt(i);
            const Value& value = overrides[i];
            std::string label = "overrides/" + key;
            auto segments = Split(key, '/');
            if (std::any_of(segments.begin(), segments.end(), [](const auto& s) { return s.empty(); }))
                Fail(outer, path, "", label,
                     "expected \"Child/Path/Component.Type/field\" or \"Child/Path/active\"");
            const TypeInfo* component = nullptr;
            std::size_t objectSegments = segments.size() - 1;
            if (segments.size() >= 2)
                if (auto* t = _registry.FindByName(segments[segments.size() - 2]);
                    t && t->IsAssignableTo(componentType)) {
                    component = t;
                    objectSegments = segments.size() - 2;
                }
            std::string relative;
            for (std::size_t s = 0; s < objectSegments; ++s)
                relative = Join(relative, segments[s]);
            SceneObject* target = inner.Find(Join(innerRoot, relative));
            if (!target)
                Fail(outer, path, "", label,
                     "no object '" + relative + "' in template '" + inner.file->Name() + "'");
            std::string targetPath = Join(path, relative);
            const std::string& field = segments.back();
            if (!component) {
                ApplyObjectKey(field, value, *target, outer, targetPath, false);
                continue;
            }
            Component* hit = nullptr;
            const TypeInfo* concrete = nullptr;
            for (const auto& c : target->Components()) {
                concrete = ConcreteType(_registry, *c);
                if (concrete && concrete->IsAssignableTo(*component)) {
                    hit = c.get();
                    break;
                }
            }
            if (!hit)
                Fail(outer, targetPath, std::string(component->FullName()), field,
                     "the object has no such component");
            if (field == "enabled") {
                auto* behaviour = dynamic_cast<Behaviour*>(hit);
                if (!behaviour || value.Kind() != runtime::json::ValueKind::Boolean)
                    Fail(outer, targetPath, std::string(concrete->FullName()), field,
                         "expected true or false for a behaviour");
                behaviour->SetEnabled(value.AsBoolean());
                continue;
            }
            // Passing outer makes references inside the value resolve with the names of the file
            // that wrote the override. The concrete class is passed, not the one named in the key,
            // so fields of a derived class can be overridden through its base's name.
            RecordWrite(outer, targetPath, *hit, *concrete, field, value);
        }
    }

    // Writes in queue order, each value under the scope of the file it came from. The first
    // failure ends the build and is reported with the object, component and field it belongs to,
    // the cause kept inside.
    void WriteFields() {
        for (const auto& w : _writes) {
            _context.scope = w.scope;
            try {
                // dynamic_cast to void* gives the address of the complete object, which matches
                // w.type, the component's own class. UpcastTo goes from there to the class that
                // declares the member; with several bases that address can differ from the
                // Component pointer.
                void* self = w.type->UpcastTo(w.member->DeclaringType(), dynamic_cast<void*>(w.component));
                const TypeInfo& memberType = w.member->Type();
                if (void* field = w.member->Address(self)) {
                    _serializer.ReadValue(*w.value, field, memberType);
                } else {
                    // A member without an address is handled through a temporary: fetch the
                    // current value if it can be read, let the JSON change it, then hand it to
                    // Set. Starting from the current value preserves whatever the JSON read leaves
                    // untouched.
                    auto temp = memberType.Create();
                    if (w.member->CanRead())
                        w.member->Get(self, temp.get());
                    _serializer.ReadValue(*w.value, temp.get(), memberType);
                    w.member->Set(self, temp.get());
                }
            } catch (const std::exception& e) {
                Fail(*w.scope, w.objectPath, std::string(w.type->FullName()), w.member->Name(), e.what(),
                     std::current_exception());
            }
        }
        _context.scope = nullptr;
    }

    SceneLoader& _loader;
    World& _world;
    runtime::TypeRegistry& _registry;
    JsonSerializer& _serializer;
    ReadContext& _context;
    std::deque<Scope> _scopes;
    std::vector<std::shared_ptr<const SceneFile>> _keep;
    std::vector<FieldWrite> _writes;
    std::vector<Root> _roots;
    std::vector<std::string> _templateStack;
};

// ---- the loader ----------------------------------------------------------------------------------

SceneLoader::SceneLoader(World& world, ISceneAssetResolver* assets, runtime::FrameScheduler* frames)
    : _world(world)
    , _assets(assets)
    , _frames(frames)
    , _converters(std::make_unique<Converters>()) {
    // The converters come first because the serializer is set up with them. They read
    // _converters->context, so _converters must last as long as the serializer is used.
    JsonSerializer::Settings settings;
    settings.converters = {_converters->handles, _converters->assets};
    _serializer = std::make_unique<JsonSerializer>(std::move(settings), &world.Registry());
}

SceneLoader::~SceneLoader() = default;

// Each load gets a fresh Build, so queues and scopes never carry over. A null scene means the
// active one, and the scene has no say in placement when a parent is given.
std::vector<SceneObject*> SceneLoader::Run(const SceneFile& file, Scene* scene, Transform* parent) {
    Build build(*this);
    return build.Run(file, scene ? scene : &_world.ActiveScene(), parent);
}

std::vector<SceneObject*> SceneLoader::Load(const SceneFile& file, Scene* scene) {
    return Run(file, scene, nullptr);
}

std::vector<SceneObject*> SceneLoader::Load(std::string fileName, std::string_view text, Scene* scene) {
    auto file = SceneFile::Parse(std::move(fileName), text);
    return Run(*file, scene, nullptr);
}

std::vector<SceneObject*> SceneLoader::LoadUnder(const SceneFile& file, Transform& parent) {
    return Run(file, nullptr, &parent);
}

// The check makes front() valid: a template gives exactly one root, whereas a scene's "objects"
// may be empty.
SceneObject& SceneLoader::Instantiate(const SceneFile& file, Transform* parent) {
    if (file.IsScene())
        throw SceneFileException(file.Name(), "", "", "objects", "a scene file is not a template");
    return *Run(file, nullptr, parent).front();
}

SceneObject& SceneLoader::Instantiate(std::string_view templateName, Transform* parent) {
    auto file = _assets ? _assets->ResolveTemplate(templateName) : nullptr;
    if (!file)
        throw runtime::KeyNotFoundException("No template '" + std::string(templateName) + "'");
    return Instantiate(*file, parent);
}

// name is taken by value because the coroutine uses it after it has been suspended, when a
// caller's string could be gone.
runtime::Task<> SceneLoader::LoadSceneAsync(std::string name, bool additive) {
    if (!_frames)
        throw runtime::InvalidOperationException("Loading a scene asynchronously needs a frame scheduler");
    co_await _frames->NextFrame();
    // Resolved before a scene is created or unloaded, so an unknown name leaves the world's scenes
    // as they were.
    auto file = _assets ? _assets->ResolveTemplate(name) : nullptr;
    if (!file)
        throw runtime::KeyNotFoundException("No scene '" + name + "'");
    Scene& scene = _world.CreateScene(name);
    if (!additive) {
        // Gathered first, so that UnloadScene is not called while the world's scene list is being
        // walked. The persistent scene and the new one are left out.
        std::vector<Scene*> old;
        for (const auto& s : _world.Scenes())
            if (s.get() != &scene && s.get() != &_world.PersistentScene() && s->IsLoaded())
                old.push_back(s.get());
        // The new scene becomes active before the old ones go, so the active scene is not one
        // about to be unloaded. An additive load skips this block: the active scene stays, and Run
        // is given the new one explicitly.
        _world.SetActiveScene(scene);
        for (auto* s : old)
            _world.UnloadScene(*s);
    }
    Run(*file, &scene, nullptr);
    // Raised after Run, so listeners find the objects built, their fields written and the roots'
    // flags applied.
    _world.SceneLoaded.Raise(scene);
}

} // namespace engine
