// Upgrading the JSON of a record type from older versions while it is read, and stamping the current
// version when it is written. A type takes part when it carries `MigratableAttribute`, which lists its
// numbered upgrade steps ("Migrate_1", "Migrate_2", ...); each step turns the JSON of the previous
// version into the next. `CustomMigratorAttribute` adds the steps of a separate migrator. The
// profile's settings install `MigrationConverter`; no record of the game is migratable yet.
#pragma once

#include "runtime/errors.hpp"
#include "runtime/json/converter.hpp"
#include "runtime/json/value.hpp"
#include "runtime/types/attribute.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime::json {
class JsonSerializer;
}

namespace app {

using MigrationFunction = std::function<runtime::json::Value(
    runtime::json::Value data, const runtime::json::JsonSerializer& serializer)>;

/// A named step; only names of the form "Migrate_<digits>" count as steps.
struct NamedMigration {
    std::string name;
    MigrationFunction function;
};

class MigratableAttribute final : public runtime::Attribute {
public:
    MigratableAttribute(std::string typeHash, std::vector<NamedMigration> steps)
        : TypeHash(std::move(typeHash))
        , Steps(std::move(steps)) {}
    std::string TypeHash; ///< kept with the mark; not read
    std::vector<NamedMigration> Steps;
};

class CustomMigratorAttribute final : public runtime::Attribute {
public:
    CustomMigratorAttribute(std::string migratorType, std::vector<NamedMigration> steps)
        : MigratorType(std::move(migratorType))
        , Steps(std::move(steps)) {}
    std::string MigratorType; ///< full name of the type that declares the steps
    std::vector<NamedMigration> Steps;
};

struct MigrationMethod {
    std::string DeclaringType; ///< full name
    std::int32_t ToVersion = 0;
    MigrationFunction Function;

    /// "Migrate_<ToVersion>".
    std::string Name() const;
    /// "<declaring type's short name>.Migrate_<ToVersion>".
    std::string FullName() const;
};

class MigrationException : public runtime::Exception {
    using Exception::Exception;
};
class DataVersionTooHighException final : public MigrationException {
    using MigrationException::MigrationException;
};

namespace VersionMemberName {
inline constexpr std::string_view VersionPropertyName = "Version";
inline constexpr std::array<std::string_view, 2> SupportedVersionPropertyNames = {"Version", "<>Version"};

/// The type's steps and its custom migrator's, sorted by `ToVersion` (stable).
std::vector<MigrationMethod> GetMigrationMethods(const runtime::TypeInfo& type);
/// The largest `ToVersion`, 0 without steps.
std::int32_t GetCurrentVersion(const runtime::TypeInfo& type);
} // namespace VersionMemberName

namespace JsonVersionUpdater {
/// The integer "Version" (else "<>Version") of an object; 0 otherwise.
std::int32_t GetVersion(const runtime::json::Value& data);
/// Sets "Version" of an object whose first member's name does not contain "$ref".
void SetVersion(runtime::json::Value& data, std::int32_t version);
} // namespace JsonVersionUpdater

enum class VerificationResultEnum : std::int32_t {
    Ok = 0,
    FirstArgumentMustBeJsonValue = 1,
    ParameterCountDoesntMatch = 2,
    FirstArgumentMustBeAssignableToReturnTypeOfPreviousMigrationMethod = 3,
    SecondArgumentMustBeSerializer = 4,
    ReturnTypeMustBeJsonValue = 5,
    DoesntStartWithOne = 6,
    IsNotConsecutive = 7,
};

struct VerificationResult {
    const MigrationMethod* Method = nullptr;
    VerificationResultEnum Result = VerificationResultEnum::Ok;

    /// Nothing for `Ok`; otherwise a `MigrationException` with `cause` as its inner failure.
    void ThrowIfInvalid(std::exception_ptr cause = nullptr) const;
};

namespace MigrationMethodVerifier {
/// Numbering first ("must start with 1", "must be consecutive"), then each step's signature (always
/// right here: a step's type is fixed by `MigrationFunction`).
std::vector<VerificationResult> VerifyMigrationMethods(const std::vector<MigrationMethod>& steps);
} // namespace MigrationMethodVerifier

class IMigrateData {
public:
    virtual ~IMigrateData() = default;
    /// The data brought to the type's current version, and whether any step ran.
    virtual std::pair<runtime::json::Value, bool>
    TryMigrate(runtime::json::Value data, const runtime::TypeInfo& type,
               const runtime::json::JsonSerializer& serializer) = 0;
};

/// Runs the steps above the data's version. Data newer than the steps is a `DataVersionTooHighException`;
/// a failing step is reported as the first numbering fault when there is one, else passed on.
class HashBasedDataMigrator final : public IMigrateData {
public:
    std::pair<runtime::json::Value, bool>
    TryMigrate(runtime::json::Value data, const runtime::TypeInfo& type,
               const runtime::json::JsonSerializer& serializer) override;
};

/// Checks after each real migration that the upgraded object has exactly the type's members.
class VerifyingJsonDataMigrator final : public IMigrateData {
public:
    explicit VerifyingJsonDataMigrator(std::shared_ptr<IMigrateData> inner)
        : _inner(std::move(inner)) {}
    std::pair<runtime::json::Value, bool>
    TryMigrate(runtime::json::Value data, const runtime::TypeInfo& type,
               const runtime::json::JsonSerializer& serializer) override;
    bool IsVerifying() const { return _verifying; }

private:
    std::shared_ptr<IMigrateData> _inner;
    bool _verifying = false;
};

/// The JSON form of migratable types: upgrades on reading, stamps the current version on writing.
class MigrationConverter final : public runtime::json::JsonConverter {
public:
    explicit MigrationConverter(std::shared_ptr<IMigrateData> migrator)
        : _migrator(std::move(migrator)) {}
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;

private:
    std::shared_ptr<IMigrateData> _migrator;
};

} // namespace app
