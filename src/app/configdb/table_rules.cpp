/*
 * Checks table documents against a set of JSON rules and returns every fault found as a text,
 * rather than stopping at the first. Check makes one Checker per call, whose constructor turns the
 * rule lists into sets and whose Run walks the tables row by row. A row is checked for its own id,
 * then for its references to other tables, then recursively for the values of named fields and
 * envelopes. Faults start with the current row's description, which Run sets before checking it.
 */
#include "app/configdb/table_rules.hpp"

#include "runtime/json/text.hpp"

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>

namespace app::TableRules {

// Written by the build from content/tables/table_rules.json.
extern const char* const BuiltInRulesText;

namespace {

namespace json = runtime::json;

// Lets a rule give one text in place of a list: "a" and ["a"] both yield one name. A missing list
// yields none, and items that are not texts are dropped.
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

std::set<std::string> Set(const json::Value* list) {
    const auto names = Strings(list);
    return {names.begin(), names.end()};
}

// Looks the rows up by name, not by position as the table reader does. Null stands for a document
// that is no object, has no "$value", or has something other than an array there.
const json::Value* Rows(const json::Value& document) {
    const auto* rows = document.IsObject() ? document.Find("$value") : nullptr;
    return rows && rows->IsArray() ? rows : nullptr;
}

/// A value as a fault shows it: a text in quotes, a number by its digits, anything else as JSON.
std::string Shown(const json::Value& value) {
    if (value.IsString())
        return "'" + value.AsString() + "'";
    if (value.IsNumber())
        return value.ScalarText();
    std::string text = json::Write(value);
    // A text of 41 characters is cut to its first 37 plus three dots, 40 in all.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

/// A reference's value with the path it was found at.
struct Found {
    std::string path;
    const json::Value* value;
};

/// Follows `path` ("A.B[].C", "D[][]") from `from`, collecting every value at its end.
void Follow(const json::Value& from, std::string_view path, const std::string& at, std::vector<Found>& out) {
    // An empty path means the end is reached. Path "A.B[].C" on {"A": {"B": [{"C": "x"}, {}]}}
    // yields one value, "x" at "A.B[0].C"; the second element has no C and adds nothing.
    if (path.empty()) {
        out.push_back({at, &from});
        return;
    }
    if (path.starts_with("[]")) {
        if (!from.IsArray())
            return;
        std::string_view rest = path.substr(2);
        // The dot after "[]" is optional in effect: "[].C" leaves "C" for each element, while
        // "[][]" leaves "[]" for the next level of arrays.
        if (rest.starts_with("."))
            rest.remove_prefix(1);
        for (std::size_t i = 0; i < from.Size(); ++i)
            Follow(from[i], rest, at + "[" + std::to_string(i) + "]", out);
        return;
    }
    // The name ends at the next dot or bracket, so "B[].C" gives the name "B" and the rest "[].C".
    // A bracket must stay in the rest, since the step above looks for it.
    const std::size_t end = path.find_first_of(".[");
    const std::string_view name = path.substr(0, end);
    std::string_view rest = end == std::string_view::npos ? std::string_view() : path.substr(end);
    if (rest.starts_with("."))
        rest.remove_prefix(1);
    // A missing member or a value that is no object ends this branch silently; it is not a fault.
    if (const auto* member = from.IsObject() ? from.Find(name) : nullptr)
        Follow(*member, rest, at.empty() ? std::string(name) : at + "." + std::string(name), out);
}

class Checker {
public:
    // Keeps references to its three arguments, which must outlive the Checker; the rule lists are
    // copied into its own sets.
    Checker(const json::Value& rules, const std::vector<Table>& tables, const Options& options)
        : _rules(rules)
        , _tables(tables)
        , _options(options)
        , _counts(Set(rules.Find("counts")))
        , _durations(Set(rules.Find("durations")))
        , _durationSuffixes(Strings(rules.Find("durationSuffixes")))
        , _periods(Set(rules.Find("periods")))
        , _amounts(Set(rules.Find("amounts")))
        , _integers(Set(rules.Find("integers")))
        , _flags(Set(rules.Find("flags")))
        , _texts(Set(rules.Find("texts"))) {
        // Both lists share one loop; the string_view makes the comparison go by text, not by
        // pointer. A list that is missing or no array leaves its rules empty.
        for (const char* list : {"refused", "known"})
            if (const auto* rulesOfList = rules.Find(list); rulesOfList && rulesOfList->IsArray())
                for (const auto& rule : rulesOfList->Items())
                    (list == std::string_view("refused") ? _refused : _known).push_back(rule);
    }

    // Meant to be called once per Checker, because the faults are moved out at the end.
    std::vector<std::string> Run() {
        const auto* tableRules = _rules.Find("tables");
        // Without this option a part of the tables can be checked alone, and rules for absent
        // tables are passed over.
        if (tableRules != nullptr && _options.everyTableNamed)
            for (std::size_t i = 0; i < tableRules->Size(); ++i)
                if (Find(tableRules->NameAt(i)) == nullptr)
                    _faults.push_back("table rules: no table " + tableRules->NameAt(i) + " to check");
        for (const auto& table : _tables) {
            const auto* rows = Rows(table.document);
            if (rows == nullptr) {
                _faults.push_back(table.file + ": no array of rows under \"$value\"");
                continue;
            }
            // A table without a rule still goes through Values below; only its id and reference
            // checks fall away.
            const json::Value* rule = tableRules ? tableRules->Find(table.file) : nullptr;
            const std::string idField = IdFieldOf(rule);
            // Made anew for each table, so an id must be unique within its table but may recur in
            // another.
            std::map<std::string, std::size_t> firstRow;
            for (std::size_t r = 0; r < rows->Size(); ++r) {
                const json::Value& row = (*rows)[r];
                // Must come before any check of the row, since Fault puts this text at the start
                // of each message.
                _row = Where(table.file, row, r, idField);
                if (!row.IsObject()) {
                    _faults.push_back(_row + ": a row must be an object, not " + Shown(row));
                    continue;
                }
                if (!idField.empty())
                    Id(row, idField, r, firstRow);
                if (rule != nullptr)
                    References(*rule, row);
                Values(row, "");
            }
        }
        return std::move(_faults);
    }

private:
    // An empty result means that the table has no id field, which turns off the id check and makes
    // the table unusable as a reference target.
    static std::string IdFieldOf(const json::Value* rule) {
        const auto* id = rule ? rule->Find("id") : nullptr;
        return id && id->IsString() ? id->AsString() : std::string();
    }

    static std::string Where(const std::string& file, const json::Value& row, std::size_t index,
                             const std::string& idField) {
        std::string where = file + ": row " + std::to_string(index);
        // The id is added only when it is a non-empty text; otherwise the row is known by its
        // index, counted from 0.
        if (!idField.empty() && row.IsObject())
            if (const auto* id = row.Find(idField); id && id->IsString() && !id->AsString().empty())
                where += " (" + idField + " '" + id->AsString() + "')";
        return where;
    }

    void Fault(const std::string& path, const std::string& what) {
        _faults.push_back(_row + ": [" + path + "] " + what);
    }

    // Only a non-empty text gets as far as being recorded; each other case reports one fault and
    // returns.
    void Id(const json::Value& row, const std::string& idField, std::size_t index,
            std::map<std::string, std::size_t>& firstRow) {
        const auto* id = row.Find(idField);
        if (id == nullptr || id->IsNull())
            return Fault(idField, "the row has no id");
        if (!id->IsString())
            return Fault(idField, "an id must be a text, not " + Shown(*id));
        if (id->AsString().empty())
            return Fault(idField, "an id must not be empty");
        // emplace keeps the first entry, so if rows 2, 5 and 7 share an id, the faults of rows 5
        // and 7 both name row 2.
        const auto [known, added] = firstRow.emplace(id->AsString(), index);
        if (!added)
            Fault(idField, "the id is already the id of row " + std::to_string(known->second));
    }

    const Table* Find(const std::string& file) const {
        for (const auto& table : _tables)
            if (table.file == file)
                return &table;
        return nullptr;
    }

    /// The ids of a table's rows, read once; none for a table that is missing or has no id field.
    const std::set<std::string>* IdsOf(const std::string& file) {
        // The returned pointer stays good while more tables are added, because a map does not move
        // its elements. A null result is not cached and is worked out again each time.
        if (auto known = _ids.find(file); known != _ids.end())
            return &known->second;
        const auto* table = Find(file);
        const auto* tableRules = _rules.Find("tables");
        const std::string idField = IdFieldOf(tableRules ? tableRules->Find(file) : nullptr);
        if (table == nullptr || idField.empty())
            return nullptr;
        std::set<std::string> ids;
        // A table with an id field but no array of rows gives an empty set, not null, so each
        // reference to it is reported as naming no row.
        if (const auto* rows = Rows(table->document))
            for (const auto& row : rows->Items())
                if (const auto* id = row.IsObject() ? row.Find(idField) : nullptr; id && id->IsString())
                    ids.insert(id->AsString());
        return &_ids.emplace(file, std::move(ids)).first->second;
    }

    // Each entry of "references" maps a path to one target table or a list of them; the id has to
    // be in at least one.
    void References(const json::Value& rule, const json::Value& row) {
        const auto* references = rule.Find("references");
        if (references == nullptr)
            return;
        const auto required = Set(rule.Find("required"));
        for (std::size_t i = 0; i < references->Size(); ++i) {
            const std::string& path = references->NameAt(i);
            const auto targets = Strings(&references->Items()[i]);
            std::string names;
            for (const auto& target : targets)
                names += (names.empty() ? "" : " or ") + target;
            std::vector<Found> found;
            Follow(row, path, "", found);
            for (const auto& [at, value] : found) {
                // A null reference passes, even on a required path; the required list bears on
                // empty texts.
                if (value->IsNull())
                    continue;
                if (!value->IsString()) {
                    Fault(at, "must be the id of a row of " + names + ", not " + Shown(*value));
                    continue;
                }
                if (value->AsString().empty()) {
                    // Compared with the path as the rule writes it, such as "Parts[].Id", not with
                    // the place found, such as "Parts[0].Id".
                    if (required.contains(path))
                        Fault(at, "must name a row of " + names + ", not be empty");
                    continue;
                }
                bool known = false;
                bool broken = false;
                for (const auto& target : targets) {
                    const auto* ids = IdsOf(target);
                    // No ids can mean a table left out of this check or one without an id field.
                    // The first is reported only when every table is expected, the second in any
                    // case.
                    if (ids == nullptr) {
                        if (_options.everyTableNamed || Find(target) != nullptr)
                            Fault(at, "refers to " + target + ", which is no table with ids");
                        // Stops the search and holds back the "is no row of" fault, which could
                        // not be decided without this table's ids.
                        broken = true;
                        break;
                    }
                    // The loop goes on after a match, so a later target without ids is still
                    // noticed.
                    known = known || ids->contains(value->AsString());
                }
                if (!known && !broken)
                    Fault(at, "'" + value->AsString() + "' is no row of " + names);
            }
        }
    }

    bool IsDuration(const std::string& name) const {
        if (_durations.contains(name))
            return true;
        // The name must be longer than the suffix: a suffix "Seconds" covers "DelaySeconds" but
        // not a field named just "Seconds".
        for (const auto& suffix : _durationSuffixes)
            if (name.size() > suffix.size() && name.ends_with(suffix))
                return true;
        return false;
    }

    /// The rule of one named field holding `value`, when the field is one the rules know, by its name
    /// or, inside an envelope of type T, as "T.name".
    void Field(const std::string& type, const std::string& name, const std::string& path,
               const json::Value& value) {
        // Inside an envelope of type "A.B", a field "n" is looked up as "n" and as "A.B.n";
        // elsewhere only the plain name counts.
        const std::string typed = type.empty() ? std::string() : type + "." + name;
        const auto named = [&](const std::set<std::string>& list) {
            return list.contains(name) || (!typed.empty() && list.contains(typed));
        };
        const bool period = named(_periods);
        const bool amount = named(_amounts);
        const bool count = named(_counts);
        const bool duration = !period && (IsDuration(name) || (!typed.empty() && _durations.contains(typed)));
        const bool integer = named(_integers);
        // A null passes every rule of this method, so a field may be left unset.
        if (value.IsNull())
            return;
        if (named(_flags) && value.Kind() != json::ValueKind::Boolean)
            return Fault(path, "must be true or false, not " + Shown(value));
        if (named(_texts) && !value.IsString())
            return Fault(path, "must be a text, not " + Shown(value));
        // A field that is in none of the number lists is done here; the tests below apply to
        // numbers alone.
        if (!(period || amount || count || duration || integer))
            return;
        if (!value.IsNumber())
            return Fault(path, "must be a number, not " + Shown(value));
        const double number = value.AsDouble();
        // Must come before the comparisons: NaN compares false with everything and would pass the
        // tests for negative and too large amounts.
        if (!std::isfinite(number))
            return Fault(path, "must be a finite number, not " + value.ScalarText());
        // 2.0 counts as whole and passes, 2.5 does not; 2147483647 passes and 2147483648 does not.
        if (integer && (value.IsBigInteger() || number != std::floor(number) || number < INT32_MIN ||
                        number > INT32_MAX))
            return Fault(path, "must be a whole number of at most 32 bits, not " + value.ScalarText());
        // Unlike the other kinds, a period may not be 0 either.
        if (period && !(number > 0))
            return Fault(path, "a period must be above 0, not " + value.ScalarText());
        // A field in several lists gets one fault, in the order amount, count, duration. A field
        // that is only an integer may be negative.
        if (number < 0) {
            if (amount)
                return Fault(path, "an amount must not be negative, not " + value.ScalarText());
            if (count)
                return Fault(path, "a count must not be negative, not " + value.ScalarText());
            if (duration)
                return Fault(path, "a duration must not be negative, not " + value.ScalarText());
        }
        // Whole numbers are compared exactly: 2^53 + 1 reads as the double 2^53.
        const auto limit = static_cast<std::int64_t>(BalanceLimit);
        const bool whole = value.Kind() == json::ValueKind::Integer;
        // Negative amounts have already returned, so a big integer can only be too large and needs
        // no comparison. Fractions are compared as doubles.
        if (amount && (whole ? value.IsBigInteger() || value.AsInt64() > limit : number > BalanceLimit))
            Fault(path, "an amount must be at most " + std::to_string(limit) +
                            ", the most a balance holds, not " + value.ScalarText());
    }

    /// A pack is granted at once: the parts that add to one balance may not add up past the limit
    /// either. A part's balance is its type and, for a resource, its id.
    void PackSums(const json::Value& body, const std::string& path) {
        const auto* parts = body.Find("Rewards");
        if (parts == nullptr || !parts->IsArray())
            return;
        std::map<std::string, double> sums;
        for (const auto& part : parts->Items()) {
            const auto* type = part.IsObject() ? part.Find("t") : nullptr;
            const auto* partBody = part.IsObject() ? part.Find("v") : nullptr;
            if (!type || !type->IsString() || !partBody || !partBody->IsObject())
                continue;
            // A part past the limit by itself is refused as such, not counted here.
            for (const char* field : {"Amount", "_amount"})
                if (const auto* amount = partBody->Find(field);
                    amount && amount->IsNumber() && amount->AsDouble() <= BalanceLimit) {
                    // Parts of type "R" with Id 'x' and amounts 3 and 4 add up to 7 under "R of
                    // 'x'"; a part without a text Id is summed under "R" alone.
                    const auto* id = partBody->Find("Id");
                    sums[type->AsString() + (id && id->IsString() ? " of '" + id->AsString() + "'" : "")] +=
                        amount->AsDouble();
                }
        }
        // Each part is within the limit by itself at this point, so a fault here comes from adding
        // them up. The map's order makes the faults come sorted by balance.
        for (const auto& [balance, sum] : sums)
            if (sum > BalanceLimit)
                Fault(path + "Rewards", "the parts of " + balance + " add up to " +
                                            json::Value::Float(sum).ScalarText() + ", more than the " +
                                            std::to_string(static_cast<std::int64_t>(BalanceLimit)) +
                                            " a balance holds");
    }

    /// The refused and known values of an envelope {"t": type, "v": body}.
    void Envelope(const json::Value& value, const std::string& at) {
        const auto* type = value.Find("t");
        const auto* body = value.Find("v");
        // An object that lacks a text "t" or an object "v" is not treated as an envelope here and
        // raises no fault.
        if (!type || !type->IsString() || !body || !body->IsObject())
            return;
        // Ends with a dot so that a field name can follow: "Rewards[0]" becomes "Rewards[0].v.",
        // and the row itself gives "v.".
        const std::string path = at + (at.empty() ? "" : ".") + "v.";
        if (type->AsString() == "Reward.PackReward")
            PackSums(*body, path);
        // Lists forbidden values: an absent field passes, and each matching rule adds its own
        // fault.
        for (const auto& rule : _refused) {
            const auto* refusedType = rule.Find("type");
            const auto* field = rule.Find("field");
            if (!refusedType || !field || !field->IsString() || *type != *refusedType)
                continue;
            const auto* held = body->Find(field->AsString());
            const auto* refusedValue = rule.Find("value");
            if (held && refusedValue && *held == *refusedValue) {
                const auto* because = rule.Find("because");
                Fault(path + field->AsString(),
                      type->AsString() + " of '" + held->ScalarText() + "' is refused" +
                          (because && because->IsString() ? ": " + because->AsString() : std::string()));
            }
        }
        // Lists the permitted values, so here an absent field is a fault too, shown as "nothing".
        for (const auto& rule : _known) {
            const auto* knownType = rule.Find("type");
            const auto* field = rule.Find("field");
            if (!knownType || !field || !field->IsString() || *type != *knownType)
                continue;
            const auto* held = body->Find(field->AsString());
            const auto* values = rule.Find("values");
            bool listed = false;
            if (held && values && values->IsArray())
                for (const auto& known : values->Items())
                    listed = listed || *held == known;
            if (!listed) {
                const auto* what = rule.Find("what");
                Fault(path + field->AsString(),
                      (held ? Shown(*held) : std::string("nothing")) + " is no " +
                          (what && what->IsString() ? what->AsString() : std::string("known value")));
            }
        }
    }

    /// The rules of named fields and envelopes, anywhere in `value`; `type` is the envelope type
    /// whose body `value` is, if it is one.
    void Values(const json::Value& value, const std::string& at, const std::string& type = {}) {
        // Elements are visited without a type, so objects inside an array of an envelope's body
        // match rules by plain name, not by "T.name".
        if (value.IsArray()) {
            for (std::size_t i = 0; i < value.Size(); ++i)
                Values(value[i], at + "[" + std::to_string(i) + "]");
            return;
        }
        if (!value.IsObject())
            return;
        Envelope(value, at);
        const auto* envelopeType = value.Find("t");
        const bool envelope = envelopeType && envelopeType->IsString() && value.Find("v");
        for (std::size_t i = 0; i < value.Size(); ++i) {
            const std::string& name = value.NameAt(i);
            const json::Value& member = value.Items()[i];
            const std::string path = at.empty() ? name : at + "." + name;
            Field(type, name, path, member);
            // The type goes down one step, to the body. For {"t": "A", "v": {"n": 1}} the field
            // "n" is checked at "v.n" with type "A", while an object nested deeper in the body
            // starts again without one.
            Values(member, path, envelope && name == "v" ? envelopeType->AsString() : std::string());
        }
    }

    const json::Value& _rules;
    const std::vector<Table>& _tables;
    const Options& _options;
    std::set<std::string> _counts;
    std::set<std::string> _durations;
    std::vector<std::string> _durationSuffixes;
    std::set<std::string> _periods;
    std::set<std::string> _amounts;
    std::set<std::string> _integers;
    std::set<std::string> _flags;
    std::set<std::string> _texts;
    std::vector<json::Value> _refused;
    std::vector<json::Value> _known;
    // Ids by table file, filled by IdsOf when a reference first needs them; entries are never
    // removed, since callers hold pointers to the sets.
    std::map<std::string, std::set<std::string>> _ids;
    // Describes the row being checked and is replaced for each row.
    std::string _row;
    std::vector<std::string> _faults;
};

} // namespace

// The references held by the Checker need to last only for this call, so temporary arguments are
// fine.
std::vector<std::string> Check(const runtime::json::Value& rules, const std::vector<Table>& tables,
                               const Options& options) {
    return Checker(rules, tables, options).Run();
}

// Parsed on the first call and kept, so callers may hold the reference. Initialization of a local
// static is thread-safe, and if parsing throws, the next call tries again.
const runtime::json::Value& BuiltInRules() {
    static const runtime::json::Value rules = runtime::json::Parse(BuiltInRulesText);
    return rules;
}

} // namespace app::TableRules
