/*
 * Checks table documents against the rule data and gathers the breaches as lines of text instead
 * of stopping at the first. `CheckTables` makes one `Checker` per call, whose `Run` goes through
 * the tables row by row and stores the row's label in `_row` before any check that reports through
 * `Fault`. `References` finds the values at a rule's path with `Follow` and looks them up with
 * `IdsOf`, while `Values` walks the whole row recursively. Id sets are built on first use, so a
 * reference may point at a table that comes later in the list.
 */
#include "lib/table_rules.hpp"

#include <map>
#include <set>
#include <string_view>

namespace tools {

namespace {

namespace json = runtime::json;

// Reads a rule entry that may be one string or a list, so "items.json" and ["items.json"] give the
// same result. A missing entry gives an empty list, and list elements that are not strings are
// dropped.
std::vector<std::string> Strings(const json::Value* list) {
    std::vector<std::string> out;
    if (list == nullptr)
        return out;
    if (list->IsString()) {
        out.push_back(list->AsString());
        return out;
    }
    for (const auto& item : list->Items())
        if (item.IsString())
            out.push_back(item.AsString());
    return out;
}

// Null means the document has no "$value" array, which `Run` reports; an empty array is returned
// as it is and has no rows to check.
const json::Value* Rows(const json::Value& document) {
    const auto* rows = document.Find("$value");
    return rows && rows->IsArray() ? rows : nullptr;
}

/// A reference's value with the path it was found at.
struct Found {
    std::string path;
    // Points into the table document, so it is valid only while the checked tables live unchanged.
    const json::Value* value;
};

/// Follows `path` ("A.B[].C", "D[][]") from `from`, collecting every value at its end.
void Follow(const json::Value& from, std::string_view path, const std::string& at, std::vector<Found>& out) {
    if (path.empty()) {
        out.push_back({at, &from});
        return;
    }
    // For "A[].B" the name step below leaves "[].B"; this step drops "[]" and the dot, then
    // follows "B" in each element with `at` grown to "A[0]", "A[1]" and so on. A value that is no
    // array ends the branch without a fault.
    if (path.starts_with("[]")) {
        if (!from.IsArray())
            return;
        std::string_view rest = path.substr(2);
        if (rest.starts_with("."))
            rest.remove_prefix(1);
        for (std::size_t i = 0; i < from.Size(); ++i)
            Follow(from[i], rest, at + "[" + std::to_string(i) + "]", out);
        return;
    }
    // The name runs to the next "." or "[", or to the end of the path. A bracket stays in `rest`
    // for the next call to see, while a dot is removed.
    const std::size_t end = path.find_first_of(".[");
    const std::string_view name = path.substr(0, end);
    std::string_view rest = end == std::string_view::npos ? std::string_view() : path.substr(end);
    if (rest.starts_with("."))
        rest.remove_prefix(1);
    // A missing member collects nothing, so a row may leave out a reference field.
    if (const auto* member = from.IsObject() ? from.Find(name) : nullptr)
        Follow(*member, rest, at.empty() ? std::string(name) : at + "." + std::string(name), out);
}

// Keeps both arguments by reference and moves its fault list out at the end, so an instance serves
// a single `Run` while the arguments are alive.
class Checker {
public:
    Checker(const json::Value& rules, const std::vector<TableDocument>& tables)
        : _rules(rules)
        , _tables(tables) {
        for (const auto& name : Strings(rules.Find("counts")))
            _counts.insert(name);
        for (const auto& name : Strings(rules.Find("periods")))
            _periods.insert(name);
        _periodSuffixes = Strings(rules.Find("periodSuffixes"));
        if (const auto* refused = rules.Find("refused"))
            for (const auto& rule : refused->Items())
                _refused.push_back(rule);
    }

    std::vector<std::string> Run() {
        const auto* tableRules = _rules.Find("tables");
        // These faults belong to the rules and have no row, so they bypass `Fault`, which would
        // prefix `_row`.
        if (tableRules != nullptr)
            for (std::size_t i = 0; i < tableRules->Size(); ++i)
                if (Find(tableRules->NameAt(i)) == nullptr)
                    _faults.push_back("table rules: no table " + tableRules->NameAt(i) + " to check");
        for (const auto& table : _tables) {
            const auto* rows = Rows(table.document);
            if (rows == nullptr) {
                _faults.push_back(table.file + ": no array of rows under \"$value\"");
                continue;
            }
            // A table without a rule skips the id and reference checks but still goes through
            // `Values`. An empty `idField` switches off only the duplicate check.
            const json::Value* rule = tableRules ? tableRules->Find(table.file) : nullptr;
            const std::string idField =
                rule && rule->Find("id") ? rule->Find("id")->AsString() : std::string();
            std::map<std::string, std::size_t> firstRow;
            for (std::size_t r = 0; r < rows->Size(); ++r) {
                const json::Value& row = (*rows)[r];
                _row = Where(table.file, row, r, idField);
                if (!idField.empty())
                    if (const auto* id = row.Find(idField); id && id->IsString()) {
                        // `emplace` keeps the first entry: with one id in rows 0, 2 and 5, rows 2
                        // and 5 are both reported against row 0.
                        const auto [known, added] = firstRow.emplace(id->AsString(), r);
                        if (!added)
                            Fault(idField,
                                  "the id is already the id of row " + std::to_string(known->second));
                    }
                if (rule != nullptr)
                    References(*rule, row);
                Values(row, "");
            }
        }
        return std::move(_faults);
    }

private:
    static std::string Where(const std::string& file, const json::Value& row, std::size_t index,
                             const std::string& idField) {
        std::string where = file + ": row " + std::to_string(index);
        if (!idField.empty())
            if (const auto* id = row.Find(idField); id && id->IsString())
                where += " (" + idField + " '" + id->AsString() + "')";
        return where;
    }

    void Fault(const std::string& path, const std::string& what) {
        _faults.push_back(_row + ": [" + path + "] " + what);
    }

    const TableDocument* Find(const std::string& file) const {
        for (const auto& table : _tables)
            if (table.file == file)
                return &table;
        return nullptr;
    }

    /// The ids of a table's rows, read once.
    const std::set<std::string>* IdsOf(const std::string& file) {
        if (auto known = _ids.find(file); known != _ids.end())
            return &known->second;
        const auto* table = Find(file);
        const auto* tableRules = _rules.Find("tables");
        const json::Value* rule = tableRules ? tableRules->Find(file) : nullptr;
        if (table == nullptr || rule == nullptr || rule->Find("id") == nullptr)
            return nullptr;
        const std::string idField = rule->Find("id")->AsString();
        std::set<std::string> ids;
        // A table without an array of rows still gets an empty set, so references to it fail as
        // unknown ids, not as a table without ids.
        if (const auto* rows = Rows(table->document))
            for (const auto& row : rows->Items())
                if (const auto* id = row.Find(idField); id && id->IsString())
                    ids.insert(id->AsString());
        // Map entries stay in place when others are added, so the returned pointer remains valid
        // for the checker's lifetime.
        return &_ids.emplace(file, std::move(ids)).first->second;
    }

    void References(const json::Value& rule, const json::Value& row) {
        const auto* references = rule.Find("references");
        if (references == nullptr)
            return;
        for (std::size_t i = 0; i < references->Size(); ++i) {
            const std::string& path = references->NameAt(i);
            const auto targets = Strings(&references->Items()[i]);
            std::vector<Found> found;
            Follow(row, path, "", found);
            for (const auto& [at, value] : found) {
                if (!value->IsString() || value->AsString().empty())
                    continue;
                bool known = false;
                std::string names;
                for (const auto& target : targets) {
                    const auto* ids = IdsOf(target);
                    if (ids == nullptr) {
                        Fault(at, "refers to " + target + ", which is no table with ids");
                        // Counts as known so that the same value does not also get the "is no row
                        // of" fault.
                        known = true;
                        break;
                    }
                    // The loop goes on after a match, so a later target without ids is still
                    // reported.
                    known = known || ids->contains(value->AsString());
                    names += (names.empty() ? "" : " or ") + target;
                }
                if (!known)
                    Fault(at, "'" + value->AsString() + "' is no row of " + names);
            }
        }
    }

    bool IsPeriod(const std::string& name) const {
        if (_periods.contains(name))
            return true;
        // The suffix must have something before it: with "Sec", "delaySec" is a period but a bare
        // "Sec" is not, unless it is listed among the periods.
        for (const auto& suffix : _periodSuffixes)
            if (name.size() > suffix.size() && name.ends_with(suffix))
                return true;
        return false;
    }

    /// Negative counts and periods and refused values, anywhere in `value`.
    void Values(const json::Value& value, const std::string& at) {
        if (value.IsArray()) {
            for (std::size_t i = 0; i < value.Size(); ++i)
                Values(value[i], at + "[" + std::to_string(i) + "]");
            return;
        }
        if (!value.IsObject())
            return;
        // An envelope carries its type name in "t" and its content in "v". A refusal lacking
        // "type" or "field" matches nothing.
        for (const auto& rule : _refused) {
            const auto* type = value.Find("t");
            const auto* body = value.Find("v");
            const auto* refusedType = rule.Find("type");
            const auto* field = rule.Find("field");
            if (!type || !type->IsString() || !body || !refusedType || !field ||
                type->AsString() != refusedType->AsString())
                continue;
            const auto* held = body->Find(field->AsString());
            const auto* refusedValue = rule.Find("value");
            if (held && refusedValue && *held == *refusedValue) {
                const auto* because = rule.Find("because");
                // For field "Id", an envelope at "_reward" is reported as "_reward.v.Id" and one
                // that is the row itself as "v.Id".
                Fault(at + (at.empty() ? "" : ".") + "v." + field->AsString(),
                      type->AsString() + " of '" + held->ScalarText() + "' is refused" +
                          (because && because->IsString() ? ": " + because->AsString() : std::string()));
            }
        }
        for (std::size_t i = 0; i < value.Size(); ++i) {
            const std::string& name = value.NameAt(i);
            const json::Value& member = value.Items()[i];
            const std::string path = at.empty() ? name : at + "." + name;
            // The sign is tested here, in the parent object, because the field's name is known
            // only here. Counts go first, so a name that is also a period gives one fault.
            if (member.IsNumber() && member.AsDouble() < 0) {
                if (_counts.contains(name))
                    Fault(path, "a count must not be negative, not " + member.ScalarText());
                else if (IsPeriod(name))
                    Fault(path, "a period must not be negative, not " + member.ScalarText());
            }
            Values(member, path);
        }
    }

    const json::Value& _rules;
    const std::vector<TableDocument>& _tables;
    std::set<std::string> _counts;
    std::set<std::string> _periods;
    std::vector<std::string> _periodSuffixes;
    std::vector<json::Value> _refused;
    std::map<std::string, std::set<std::string>> _ids;
    std::string _row;
    std::vector<std::string> _faults;
};

} // namespace

std::vector<std::string> CheckTables(const runtime::json::Value& rules,
                                     const std::vector<TableDocument>& tables) {
    return Checker(rules, tables).Run();
}

} // namespace tools
