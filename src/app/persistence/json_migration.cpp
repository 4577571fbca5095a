/*
 * Brings the JSON of a marked type up to date before its members are filled, and stamps the
 * version when it is written. `MigrationConverter` is the entry point: reading hands the JSON to
 * an `IMigrateData` and populates the target from the result, while writing adds the current
 * version to the plain form. The current version is not stored anywhere; it is the highest number
 * among the steps gathered from the type's attributes. Numbering faults are looked for after a
 * step has failed, to explain that failure. `VerifyingJsonDataMigrator` wraps another migrator and
 * compares member names after an upgrade.
 */
#include "app/persistence/json_migration.hpp"

#include "runtime/json/serializer.hpp"
#include "runtime/types/type_info.hpp"

#include <algorithm>
#include <charconv>

namespace app {

using runtime::json::Value;

namespace {

// Cuts after the last dot, so "app.data.Record" gives "Record"; a name without a dot comes back
// unchanged.
std::string ShortName(std::string_view fullName) {
    auto dot = fullName.rfind('.');
    return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

/// The version of a "Migrate_<digits>" name.
std::optional<std::int32_t> StepVersion(std::string_view name) {
    constexpr std::string_view prefix = "Migrate_";
    // The bare prefix has to be refused here, because `all_of` below accepts an empty range.
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        return std::nullopt;
    auto digits = name.substr(prefix.size());
    // Checked by hand since `from_chars` would take a minus sign: "Migrate_-1" is no step. Leading
    // zeros pass, so "Migrate_02" is version 2.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // A number too large for 32 bits, such as 99999999999, is reported through `ec`, and the name
    // then does not count as a step.
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return v;
}

void AddSteps(std::vector<MigrationMethod>& out, std::string_view declaring,
              const std::vector<NamedMigration>& steps) {
    // Names that give no version are skipped silently. An empty function is still added, and shows
    // up when the step is run or verified.
    for (const auto& s : steps)
        if (auto v = StepVersion(s.name))
            out.push_back(MigrationMethod{std::string(declaring), *v, s.function});
}

} // namespace

std::string MigrationMethod::Name() const {
    return "Migrate_" + std::to_string(ToVersion);
}

std::string MigrationMethod::FullName() const {
    return ShortName(DeclaringType) + ".Migrate_" + std::to_string(ToVersion);
}

std::vector<MigrationMethod> VersionMemberName::GetMigrationMethods(const runtime::TypeInfo& type) {
    std::vector<MigrationMethod> steps;
    if (const auto* m = type.GetAttribute<MigratableAttribute>(false))
        AddSteps(steps, type.FullName(), m->Steps);
    if (const auto* c = type.GetAttribute<CustomMigratorAttribute>(false))
        AddSteps(steps, c->MigratorType, c->Steps);
    // The other functions rely on this order: `back()` is the current version, and the verifier
    // compares neighbours. Being stable, the sort puts the type's own step before the custom
    // migrator's when both have the same number.
    std::stable_sort(steps.begin(), steps.end(), [](const MigrationMethod& a, const MigrationMethod& b) {
        return a.ToVersion < b.ToVersion;
    });
    return steps;
}

std::int32_t VersionMemberName::GetCurrentVersion(const runtime::TypeInfo& type) {
    auto steps = GetMigrationMethods(type);
    return steps.empty() ? 0 : steps.back().ToVersion;
}

std::int32_t JsonVersionUpdater::GetVersion(const Value& data) {
    if (!data.IsObject())
        return 0;
    // The first name present decides. A "Version" that holds text gives 0 even if "<>Version"
    // holds an integer. Version 0 means that the upgrade starts from the first step.
    for (auto name : VersionMemberName::SupportedVersionPropertyNames)
        if (const Value* v = data.Find(name))
            return v->Kind() == runtime::json::ValueKind::Integer ? static_cast<std::int32_t>(v->AsInt64())
                                                                  : 0;
    return 0;
}

void JsonVersionUpdater::SetVersion(Value& data, std::int32_t version) {
    if (!data.IsObject())
        return;
    // An object that starts with a reference member stands for another object, so it gets no
    // version of its own. The size test must come first, as an empty object has no name at 0.
    if (data.Size() > 0 && data.NameAt(0).find("$ref") != std::string::npos)
        return;
    data.Set(VersionMemberName::VersionPropertyName, Value::Integer(version));
}

void VerificationResult::ThrowIfInvalid(std::exception_ptr cause) const {
    if (Result == VerificationResultEnum::Ok)
        return;
    const std::string declaring = Method ? Method->DeclaringType : std::string();
    switch (Result) {
    case VerificationResultEnum::IsNotConsecutive:
        throw MigrationException("Migrations of type '" + declaring + "' must be consecutive.", cause);
    case VerificationResultEnum::DoesntStartWithOne:
        throw MigrationException("Migrations of type '" + declaring + "' must start with 'Migrate_1.", cause);
    default:
        // The remaining results share the signature message. `Method` may be null, in which case
        // the names in it stay empty.
        throw MigrationException("Migration method '" + (Method ? Method->FullName() : std::string()) +
                                     "' should have the following signature:\nprivate static Value " +
                                     (Method ? Method->Name() : std::string()) +
                                     "(Value data, JsonSerializer serializer)",
                                 cause);
    }
}

// Expects steps sorted by `ToVersion`. The results point into `steps`, so the vector must outlive
// them. Versions 1, 3, 4 give one numbering fault, at 3; versions 1, 1 give one at the second,
// because 2 was expected there.
std::vector<VerificationResult>
MigrationMethodVerifier::VerifyMigrationMethods(const std::vector<MigrationMethod>& steps) {
    std::vector<VerificationResult> results;
    if (!steps.empty() && steps.front().ToVersion != 1)
        results.push_back({&steps.front(), VerificationResultEnum::DoesntStartWithOne});
    for (std::size_t i = 1; i < steps.size(); ++i)
        if (steps[i].ToVersion != steps[i - 1].ToVersion + 1)
            results.push_back({&steps[i], VerificationResultEnum::IsNotConsecutive});
    // Comes after the numbering checks, so a caller that throws on the first fault reports a gap
    // before a missing function.
    for (const auto& s : steps)
        results.push_back({&s, s.Function ? VerificationResultEnum::Ok
                                          : VerificationResultEnum::ParameterCountDoesntMatch});
    return results;
}

std::pair<Value, bool> HashBasedDataMigrator::TryMigrate(Value data, const runtime::TypeInfo& type,
                                                         const runtime::json::JsonSerializer& serializer) {
    // The mark itself is required: a type with just a `CustomMigratorAttribute` is returned
    // untouched.
    if (!type.GetAttribute<MigratableAttribute>(false))
        return {std::move(data), false};
    const std::int32_t version = JsonVersionUpdater::GetVersion(data);
    const auto steps = VersionMemberName::GetMigrationMethods(type);
    const std::int32_t current = steps.empty() ? 0 : steps.back().ToVersion;
    // Tested before a step runs. With steps up to 3, data at version 5 is refused; a marked type
    // without steps has current version 0 and refuses data at version 1.
    if (current < version)
        throw DataVersionTooHighException(
            "Trying to load data type '" + std::string(type.FullName()) + "' from json data at version " +
            std::to_string(version) + ". However current software only supports version " +
            std::to_string(current) + ". Please update your installation with a newer version.");
    bool ran = false;
    for (const auto& step : steps) {
        // Data at version 2 with steps 1, 2 and 3 skips the first two and runs step 3.
        if (step.ToVersion <= version)
            continue;
        try {
            if (!step.Function)
                throw MigrationException("Migration method '" + step.FullName() + "' has no body");
            // The step takes over the data and its result feeds the next one, so a step must
            // return the complete object, not just its changes.
            data = step.Function(std::move(data), serializer);
        } catch (...) {
            auto cause = std::current_exception();
            // The first fault found replaces the step's exception and carries it as the cause. A
            // step without a function thus surfaces as the signature message, with "has no body"
            // inside it.
            for (const auto& r : MigrationMethodVerifier::VerifyMigrationMethods(steps))
                r.ThrowIfInvalid(cause);
            throw;
        }
        ran = true;
    }
    // Stamped even when no step ran, so data without a version leaves here with one. `ran` tells
    // the caller whether a step changed the data.
    JsonVersionUpdater::SetVersion(data, current);
    return {std::move(data), ran};
}

std::pair<Value, bool>
VerifyingJsonDataMigrator::TryMigrate(Value data, const runtime::TypeInfo& type,
                                      const runtime::json::JsonSerializer& serializer) {
    auto result = _inner->TryMigrate(std::move(data), type, serializer);
    // Populating the instance below can lead back here for nested migratable members; `_verifying`
    // lets those through without a check of their own.
    if (_verifying || !result.second || !result.first.IsObject())
        return result;
    _verifying = true;
    // Clears the flag on the way out, also when populating or one of the checks throws; otherwise
    // later migrations would go unverified.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_verifying};
    // Loads the upgraded JSON into a fresh instance and writes that out again; the member names of
    // the second form are the ones the type expects.
    auto instance = type.Create();
    serializer.PopulateMembers(result.first, instance.get(), type);
    const Value rebuilt = serializer.WritePlain(instance.get(), type);
    // The version belongs to the migration and not to the type's members, so both spellings are
    // left out of the comparison.
    auto isVersion = [](std::string_view n) { return n == "Version" || n == "<>Version"; };
    auto names = [&](const Value& v) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < v.Size(); ++i)
            if (!isVersion(v.NameAt(i)))
                out.push_back(v.NameAt(i));
        return out;
    };
    const auto given = names(result.first), expected = names(rebuilt);
    auto join = [](const std::vector<std::string>& list) {
        std::string s;
        for (const auto& n : list)
            s += (s.empty() ? "" : ", ") + n;
        return s;
    };
    std::vector<std::string> extra, missing;
    // Names are compared at the top level without regard to order; values are not compared.
    for (const auto& n : given)
        if (std::find(expected.begin(), expected.end(), n) == expected.end())
            extra.push_back(n);
    for (const auto& n : expected)
        if (std::find(given.begin(), given.end(), n) == given.end())
            missing.push_back(n);
    if (!extra.empty())
        throw MigrationException(
            "The following properties should be removed from the serialized data because "
            "they don't exist in type " +
            ShortName(type.FullName()) + ": " + join(extra));
    if (!missing.empty())
        throw MigrationException(
            "The following properties should be added to the serialized data because they "
            "exist in type " +
            std::string(type.FullName()) + ": " + join(missing));
    return result;
}

bool MigrationConverter::CanConvert(const runtime::TypeInfo& type) const {
    return type.GetAttribute<MigratableAttribute>(false) != nullptr;
}

Value MigrationConverter::Write(const void* value, const runtime::TypeInfo& type,
                                const runtime::json::JsonSerializer& serializer) const {
    // Written plain, so this converter does not apply to the object again.
    Value json = serializer.WritePlain(value, type);
    // Without this stamp the next read would take the object for version 0 and run the steps over
    // data that is already current.
    JsonVersionUpdater::SetVersion(json, VersionMemberName::GetCurrentVersion(type));
    return json;
}

void MigrationConverter::Read(const Value& json, const runtime::json::JsonReadTarget& target,
                              const runtime::json::JsonSerializer& serializer) const {
    if (json.IsNull()) {
        target.Clear();
        return;
    }
    // The migrator works on its own copy, so `json` stays as the caller passed it. Populating by
    // members fills the target's existing storage.
    auto migrated = _migrator->TryMigrate(json, target.Type(), serializer);
    serializer.PopulateMembers(migrated.first, target.Storage(), target.Type());
}

} // namespace app
