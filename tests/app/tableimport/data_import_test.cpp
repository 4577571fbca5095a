/*
 * Checks that a table row is turned into an object by matching its cells to the parameters of a
 * described constructor. The small model types carry their own import descriptions or get one
 * built inside a test, and the loader is then run on rows made in memory. Successful loads are
 * compared field by field, while failing ones must surface as the row's own exception, whose text
 * is searched for the reason. The fixture supplies a captured log and a scoped type registry, so a
 * test can also look at what was logged.
 */
#include "app/tableimport/data_import.hpp"
#include "foundation/tables/raw_table_row_extensions.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

using namespace app;
namespace Import = app::DataImportRawTableExtensions;
using foundation::RowValueException;

namespace {

// The virtual destructor makes this type polymorphic: a Chest held as a Reward can be destroyed
// through the base and cast back with dynamic_cast.
struct Reward {
    virtual ~Reward() = default;
};

// A model with a renamed column, a defaulted parameter, a list cell, numbered columns and the row.
struct Chest final : Reward {
    Chest(int amount, std::string tag, std::vector<float> weights, std::vector<std::string> slots,
          const foundation::IRawTableRow* row)
        : Amount(amount)
        , Tag(std::move(tag))
        , Weights(std::move(weights))
        , Slots(std::move(slots))
        , Row(row) {}
    int Amount;
    std::string Tag;
    std::vector<float> Weights;
    std::vector<std::string> Slots;
    const foundation::IRawTableRow* Row;

    // The template types, the ImportParam entries and the real constructor's parameters pair up by
    // position, so reordering one means reordering the others. A parameter without Column or Array
    // is looked up under its own name, as "tag" is in the first test.
    static ImportClass<Chest> DescribeImport() {
        ImportClass<Chest> c("Chest");
        c.Constructor<int, std::string, std::vector<float>, std::vector<std::string>,
                      const foundation::IRawTableRow*>(
            {ImportParam("amount").Column("Amount"), ImportParam("tag").Default(std::string("none")),
             ImportParam("weights").Array({"Weights", 0}), ImportParam("slots").Array({"Slot{0}", 1, 2, 5}),
             ImportParam("row")});
        // Declaring the base goes with loading this description as a Reward, which the first test
        // does before casting back to Chest.
        c.Base<Reward>();
        return c;
    }
};

struct Positive final : IImportValidator {
    // Reads the first constructor value as an int, so it fits descriptions whose first parameter
    // is an int: any_cast throws on another type and at() throws on an empty list. Zero is refused
    // as well as negative numbers.
    void ValidateValue(const ImportValues& values, const foundation::IRawTableRow& reporter) override {
        if (std::any_cast<int>(values.at(0).second) <= 0)
            throw reporter.MakeError("amount must be positive");
    }
};
// Deliberately not derived from IImportValidator. Registering it still compiles, and the mismatch
// is expected to show up when a row is loaded.
struct NotAValidator {};

// Offers two constructors so that a description can list none, one or both of them.
struct Simple {
    explicit Simple(int v)
        : Value(v) {}
    Simple(int v, int)
        : Value(v) {}
    int Value;
};

// Fixes the sheet name and row number that the failure test expects at the start of its messages,
// "Chests[row=3]". Changing either here breaks that check.
foundation::RawTableRow Row(const std::map<std::string, std::string>& cells) {
    return foundation::RawTableRowExtensions::MakeRow(cells, "Chests", 3);
}

// Members are destroyed in reverse order, so the registry goes first while the log capture is
// still in place.
class ImportTest : public ::testing::Test {
protected:
    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
};

TEST_F(ImportTest, ReadsEveryKindOfParameter) {
    // "1;2,5\n3" uses three different separators and yields four numbers. Slot4 is absent, so
    // reading ends after Slot3 and the filled Slot5 is not reached.
    auto row = Row({{"Amount", "7"},
                    {"tag", " "},
                    {"Weights", "1;2,5\n3"},
                    {"Slot1", "a"},
                    {"Slot2", "b"},
                    {"Slot3", "c"},
                    {"Slot5", "skipped"}});
    auto chest = Import::LoadObject<Chest>(row);
    EXPECT_EQ(chest->Amount, 7);
    EXPECT_EQ(chest->Tag, "none") << "a blank cell takes the default";
    EXPECT_EQ(chest->Weights, (std::vector<float>{1, 2, 5, 3})) << "a comma separates values, \"2,5\" is two";
    EXPECT_EQ(chest->Slots, (std::vector<std::string>{"a", "b", "c"})) << "stops at the first empty column";
    // The object gets the address of this very row, not of a copy, so the pointer is good for as
    // long as the row lives.
    EXPECT_EQ(chest->Row, &row);

    // Ready values win over every rule, the row and arrays included; columns may be remapped.
    ImportOptions options;
    // The key is written in capitals yet still fills the parameter "row". The cast gives the null
    // its pointer type; a bare nullptr would have the type std::nullptr_t.
    options.AddParam("ROW", static_cast<const foundation::IRawTableRow*>(nullptr))
        .AddParam("Slots", std::vector<std::string>{"z"})
        .AddRemapParam("amount", "Count");
    // "row" collides with the "ROW" added above, because names that differ only in case count as
    // the same parameter.
    EXPECT_THROW(options.AddParam("row", 1), runtime::ArgumentException);
    // There is no Amount cell, since that parameter now reads Count, and there are no slot cells,
    // since the ready list replaces the numbered columns along with their minimum.
    auto other = Row({{"Count", "9"}, {"Weights", ";,"}});
    auto remapped = Import::LoadObject<Reward>(other, Chest::DescribeImport(), &options);
    auto* typed = dynamic_cast<Chest*>(remapped.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Amount, 9);
    EXPECT_EQ(typed->Row, nullptr);
    EXPECT_EQ(typed->Slots, (std::vector<std::string>{"z"}));
    EXPECT_TRUE(typed->Weights.empty()) << "only separators give an empty list";
}

TEST_F(ImportTest, FailuresAreLoggedAndRaisedAsTheRowsError) {
    struct Case {
        std::map<std::string, std::string> cells;
        std::string message;
    };
    // The first row lacks a cell that has no default, and the second holds text that is not a
    // number. The third also lacks Weights, but that list has a minimum of 0, so the complaint is
    // about the missing second slot.
    const std::vector<Case> cases = {
        {{{"Weights", "1"}, {"Slot1", "a"}, {"Slot2", "b"}}, "'Amount' column not found or empty!'"},
        {{{"Amount", "1"}, {"Weights", "x"}, {"Slot1", "a"}, {"Slot2", "b"}}, "was not in a correct format"},
        {{{"Amount", "1"}, {"Slot1", "a"}}, "Slot2 column must be non empty!"},
    };
    for (const auto& c : cases) {
        auto row = Row(c.cells);
        try {
            (void)Import::LoadObject<Chest>(row);
            // ADD_FAILURE records the problem and lets the loop go on to the remaining cases,
            // whereas FAIL would leave the test.
            ADD_FAILURE() << c.message;
        } catch (const RowValueException& e) {
            std::string text = e.what();
            // rfind with position 0 can match only at the start, so this is a "begins with" check:
            // the location must come before the reason.
            EXPECT_EQ(text.rfind("Error at location:\nChests[row=3]", 0), 0u) << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        }
    }
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Slot2 column must be non empty!"));

    // A list below its minimum, and a row error wrapped once more by the outer step.
    auto few = Row({{"L", ";"}}); // only separators
    try {
        (void)Import::ImportArray<int>(few, ImportArrayAttribute("L", 1));
        FAIL();
    } catch (const RowValueException& e) {
        EXPECT_NE(std::string(e.what()).find("L at least 1 values required, but found only 0!"),
                  std::string::npos);
    }
    auto one = Row({{"L", "4"}});
    try {
        (void)Import::ImportArray<int>(one, ImportArrayAttribute("L", 2));
        FAIL();
    } catch (const RowValueException& e) {
        std::string text = e.what();
        EXPECT_NE(text.find("L at least 2 values required, but found only 1!"), std::string::npos);
        // The number of line breaks shows how often the location was put around the message; an
        // extra or missing wrap would change the six.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << "two wraps: " << text;
    }
}

TEST_F(ImportTest, ConstructorChoiceAndValidators) {
    auto row = Row({{"v", "-1"}});
    ImportClass<Simple> twoUnmarked("Simple");
    twoUnmarked.Constructor<int>({ImportParam("v")})
        .Constructor<int, int>({ImportParam("v"), ImportParam("w")});
    ImportClass<Simple> none("Simple");
    // Two unmarked constructors and no constructor at all are both refused with the same opening
    // words, so one loop covers them.
    for (const auto* type : {&twoUnmarked, &none}) {
        try {
            (void)Import::LoadObject<Simple>(row, *type);
            FAIL();
        } catch (const RowValueException& e) {
            EXPECT_NE(std::string(e.what()).find("Class Simple must have"), std::string::npos) << e.what();
        }
    }

    ImportClass<Simple> marked("Simple");
    // This row could fill either constructor, because "w" has a default. The true on the second
    // one settles the choice; with two unmarked constructors the load ends in the error tested
    // above.
    marked.Constructor<int, int>({ImportParam("v"), ImportParam("w").Default(0)})
        .Constructor<int>({ImportParam("v")}, true);
    EXPECT_EQ(Import::LoadObject<Simple>(row, marked)->Value, -1);

    // The same row loaded a moment ago; with the validator added, its value of -1 is turned down.
    marked.Validator<Positive>("Positive");
    EXPECT_THROW((void)Import::LoadObject<Simple>(row, marked), RowValueException);
    marked.Validator<NotAValidator>("NotAValidator");
    try {
        (void)Import::LoadObject<Simple>(row, marked);
        FAIL();
    } catch (const RowValueException& e) {
        // The row still holds -1, yet the expected text is about the validator's type and not
        // "amount must be positive".
        EXPECT_NE(std::string(e.what()).find("validator must have IImportValidator type!"),
                  std::string::npos);
    }

    ImportClass<Simple> noPlaceholder("Simple");
    // The form with four arguments reads numbered columns, so its name needs a "{0}" to put the
    // number in. "V" has none and would name the same column each time.
    noPlaceholder.Constructor<int>({ImportParam("v").Array({"V", 1, 0, 3})});
    try {
        (void)Import::LoadObject<Simple>(row, noPlaceholder);
        FAIL();
    } catch (const RowValueException& e) {
        EXPECT_NE(std::string(e.what()).find("must have column name with '{0}' placeholder!"),
                  std::string::npos);
    }
    ImportClass<Simple> notArray("Simple");
    // With two arguments the name is that of a single cell and needs no placeholder. Here the load
    // fails because the array rule sits on a plain int parameter.
    notArray.Constructor<int>({ImportParam("v").Array({"V", 0})});
    EXPECT_THROW((void)Import::LoadObject<Simple>(row, notArray), RowValueException);
}

} // namespace
