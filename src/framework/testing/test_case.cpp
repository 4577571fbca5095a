/*
 * Turns scripted tests into JSON and back, and maps the class names stored in that JSON to
 * registered runtime types. The serializer hands argument records to a converter that writes a
 * class name ahead of the members; on reading, the converter resolves that name through
 * `TestClassNames::Resolve`, creates the object and fills its members. The pick lists offer names
 * in the same form that `Resolve` parses. Reading and writing rely on `RegisterTestCaseTypes`
 * having described the records to the registry in use.
 */
#include "framework/testing/test_case.hpp"

#include "framework/testing/object_finders.hpp"
#include "framework/testing/test_commands.hpp"
#include "framework/utils/type_extensions.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/serializer.hpp"
#include "runtime/text/ascii.hpp"
#include "runtime/text/utf8.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

namespace json = runtime::json;

namespace {

constexpr std::string_view TypeKey = "$type";

/// Argument records as objects that name their class first.
class ArgsConverter final : public json::JsonConverter {
public:
    // Accepts `BaseArgs` itself as well as the records derived from it. In a registry without
    // `BaseArgs` the lookup is null and the converter claims no type.
    bool CanConvert(const runtime::TypeInfo& type) const override {
        const auto* base = type.Registry().Find(typeid(BaseArgs));
        return base && type.IsAssignableTo(*base);
    }

    json::Value Write(const void* value, const runtime::TypeInfo& type,
                      const json::JsonSerializer& serializer) const override {
        // `WritePlain` writes the members without coming back to this converter, which would
        // otherwise recurse on the same type.
        json::Value plain = serializer.WritePlain(value, type);
        if (type.Id() == typeid(BaseArgs))
            return plain;
        // The name is added before the copied members so that it comes first. A `WaitFrameArgs`
        // with `Frames` 3 becomes {"$type": "Framework.Testing.WaitFrameArgs, Framework",
        // "Frames": 3}.
        json::Value out = json::Value::Object();
        out.Add(std::string(TypeKey), json::Value::String(TypeExtentions::TypeAndAssemblyName(type)));
        for (std::size_t i = 0; i < plain.Size(); ++i)
            out.Add(plain.NameAt(i), plain.Items()[i]);
        return out;
    }

    void Read(const json::Value& value, const json::JsonReadTarget& target,
              const json::JsonSerializer& serializer) const override {
        // `BaseArgs` is the starting type, so a missing or non-string "$type" yields a plain
        // record. It is also the kind passed to `Resolve`, which rejects a class that is not an
        // argument record.
        const auto& base = target.Type().Registry().Get<BaseArgs>();
        const runtime::TypeInfo* type = &base;
        if (const auto* name = value.Find(TypeKey); name && name->IsString())
            type = &TestClassNames::Resolve(name->AsString(), base);
        auto object = type->Create();
        if (value.IsObject())
            serializer.PopulateMembers(value, object.get(), *type);
        target.Assign(std::move(object), *type);
    }
};

json::JsonSerializerSettings Settings() {
    json::JsonSerializerSettings settings;
    settings.formatting = json::Formatting::Indented;
    // A step with null `Args` is written without that member and reads back with a plain
    // `BaseArgs`.
    settings.omitNullMembers = true;
    settings.converters.push_back(std::make_shared<ArgsConverter>());
    return settings;
}

std::vector<PickListEntry> PickList(const runtime::TypeInfo& kind) {
    std::vector<PickListEntry> entries;
    for (const auto* type : TypeExtentions::GetClassesImplementedAnInterface(kind))
        entries.push_back({std::string(type->Name()), TypeExtentions::TypeAndAssemblyName(*type)});
    return entries;
}

// Searches one module's types in order, ignoring ASCII case. A null module finds nothing, so
// `Resolve` can pass on the result of `FindModule` unchecked.
const runtime::TypeInfo* FindIn(const runtime::ModuleInfo* module, std::string_view fullName) {
    if (!module)
        return nullptr;
    for (const auto* type : module->types) {
        if (runtime::Ascii::EqualsIgnoreCase(type->FullName(), fullName))
            return type;
    }
    return nullptr;
}

} // namespace

struct TestCaseSerializer::Impl {
    json::JsonSerializer serializer{Settings()};
};

TestCaseSerializer::TestCaseSerializer()
    : _impl(std::make_unique<Impl>()) {}

TestCaseSerializer::~TestCaseSerializer() = default;

std::string TestCaseSerializer::SerializeString(const TestCase& testCase) const {
    return _impl->serializer.Serialize(testCase);
}

std::optional<TestCase> TestCaseSerializer::DeserializeString(std::string_view data) const {
    const json::Value value = json::Parse(data);
    if (!value.IsObject())
        return std::nullopt;
    TestCase testCase = _impl->serializer.Read<TestCase>(value);
    // An explicit null in the file can replace the default that `Step` sets up, so it is filled in
    // here. `PlayTest` passes `Args` straight to the command.
    for (auto& step : testCase.Steps) {
        if (!step.Args)
            step.Args = std::make_shared<BaseArgs>();
    }
    return testCase;
}

std::vector<PickListEntry> BaseTarget::GetTargets() {
    return PickList(runtime::TypeRegistry::Current().Get<IObjectFinder>());
}

std::vector<PickListEntry> Step::GetCommands() {
    return PickList(runtime::TypeRegistry::Current().Get<ITestCommand>());
}

std::vector<PickListEntry> Step::GetArgs() {
    return PickList(runtime::TypeRegistry::Current().Get<BaseArgs>());
}

const runtime::TypeInfo& TestClassNames::Resolve(std::string_view name, const runtime::TypeInfo& kind) {
    const auto comma = name.find(',');
    // Without a comma `find` gives npos, and `substr(0, npos)` keeps the whole name.
    const std::string_view fullName = runtime::Utf8::Trim(name.substr(0, comma));
    auto& registry = kind.Registry();
    const runtime::TypeInfo* found = nullptr;
    if (comma != std::string_view::npos) {
        const std::string_view module = runtime::Utf8::Trim(name.substr(comma + 1));
        for (const auto& candidate : registry.Modules()) {
            if (runtime::Ascii::EqualsIgnoreCase(candidate->name, module)) {
                // The first module with a matching name settles the search, even when it lacks the
                // class: a name that states its module never falls back to another one.
                found = FindIn(candidate.get(), fullName);
                break;
            }
        }
    } else {
        found = FindIn(registry.FindModule("Framework"), fullName);
        if (!found)
            found = registry.FindByName(fullName);
    }
    if (!found)
        throw runtime::TypeLoadException("Could not load type " + std::string(name));
    // Callers go straight on to `Create` and, in `PlayTest`, to a cast to the command interface,
    // so both conditions have to hold before the type leaves here.
    if (!found->IsAssignableTo(kind) || !found->CanCreate())
        throw runtime::TypeLoadException("Type " + std::string(name) + " is not a " +
                                         std::string(kind.Name()));
    return *found;
}

// These literals are part of the file format: field names are the JSON members, and class names
// are what "$type" and `Command` refer to. Changing one cuts existing test files off from it.
void RegisterTestCaseTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    m.Class<BaseArgs>("Framework.Testing.BaseArgs");
    m.Class<BaseTarget>("Framework.Testing.BaseTarget")
        .Field("Id", &BaseTarget::Id)
        .Field("Type", &BaseTarget::Type);
    m.Class<ClickArgs>("Framework.Testing.ClickArgs")
        .Base<BaseArgs>()
        .Field("Target", &ClickArgs::Target)
        .Field("Camera", &ClickArgs::Camera);
    m.Class<WaitActiveArgs>("Framework.Testing.WaitActiveArgs")
        .Base<BaseArgs>()
        .Field("Target", &WaitActiveArgs::Target)
        .Field("TimeOut", &WaitActiveArgs::TimeOut);
    m.Class<WaitFrameArgs>("Framework.Testing.WaitFrameArgs")
        .Base<BaseArgs>()
        .Field("Frames", &WaitFrameArgs::Frames);
    m.Class<WaitTimeArgs>("Framework.Testing.WaitTimeArgs")
        .Base<BaseArgs>()
        .Field("WaitTime", &WaitTimeArgs::WaitTime);
    m.Class<CheatArgs>("Framework.Testing.CheatArgs")
        .Base<BaseArgs>()
        .Field("MethodName", &CheatArgs::MethodName)
        .Field("Parameters", &CheatArgs::Parameters);
    m.Class<Step>("Framework.Testing.Step").Field("Command", &Step::Command).Field("Args", &Step::Args);
    m.Class<TestCase>("Framework.Testing.TestCase").Field("Steps", &TestCase::Steps);
}

} // namespace framework
