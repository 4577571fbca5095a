// A scripted interface test as stored in a file: steps, each naming its command class and carrying an
// argument record. Class names are written as "<full name>, <module>", such as
// "Framework.Testing.WaitForSecondsTestCommand, Framework". An argument record of a derived class is
// written with a first member "$type" naming its class the same way; without it a record reads as a
// plain `BaseArgs`. Only registered argument records are made from a file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class TypeInfo;
class TypeRegistry;
} // namespace runtime

namespace framework {

struct PickListEntry {
    std::string Label; ///< the class's short name
    std::string Value; ///< what the file stores: full name, ", ", module
};

struct BaseArgs {
    virtual ~BaseArgs() = default;
};

struct BaseTarget {
    /// The key handed to the object finder.
    std::string Id;
    /// The finder's class.
    std::string Type;

    /// Every concrete registered object finder.
    static std::vector<PickListEntry> GetTargets();
};

struct ClickArgs : BaseArgs {
    BaseTarget Target;
    /// The name of the active object whose camera shows the target; empty for interface targets.
    std::string Camera;
};

struct WaitActiveArgs : BaseArgs {
    BaseTarget Target;
    std::int32_t TimeOut = 0; ///< seconds
};

struct WaitFrameArgs : BaseArgs {
    std::int32_t Frames = 0;
};

struct WaitTimeArgs : BaseArgs {
    float WaitTime = 0; ///< seconds of scaled time
};

/// For application commands; the framework's own commands do not read it.
struct CheatArgs : BaseArgs {
    std::string MethodName;
    std::vector<std::string> Parameters;
};

struct Step {
    std::string Command;
    /// Never null once read: a plain `BaseArgs` when the file has none.
    std::shared_ptr<BaseArgs> Args = std::make_shared<BaseArgs>();

    /// Every concrete registered test command.
    static std::vector<PickListEntry> GetCommands();
    /// Every concrete registered argument record, `BaseArgs` included.
    static std::vector<PickListEntry> GetArgs();
};

struct TestCase {
    std::vector<Step> Steps;
};

/// Indented JSON that leaves out null members; reading replaces what the target held.
class TestCaseSerializer {
public:
    /// Works with the current type registry at each call.
    TestCaseSerializer();
    ~TestCaseSerializer();
    TestCaseSerializer(const TestCaseSerializer&) = delete;
    TestCaseSerializer& operator=(const TestCaseSerializer&) = delete;

    std::string SerializeString(const TestCase& testCase) const;
    /// None when the text holds no object (such as "null"). Malformed text is a `JsonException`, an
    /// unknown or unregistered "$type" a `TypeLoadException`.
    std::optional<TestCase> DeserializeString(std::string_view data) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// Registers the records above with literal names.
void RegisterTestCaseTypes(runtime::TypeRegistry& registry);

namespace TestClassNames {

/// The registered class named by "<full name>[, <module>]" that can be used as `kind` and can be
/// made. A name without a module is looked up among the framework's classes first, then among all.
/// Anything else (unknown, of another kind, abstract, of another module) is a `TypeLoadException`.
const runtime::TypeInfo& Resolve(std::string_view name, const runtime::TypeInfo& kind);

} // namespace TestClassNames

} // namespace framework
