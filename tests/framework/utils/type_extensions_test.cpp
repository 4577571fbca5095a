/*
 * Checks the helpers that turn registered types into readable names and that find the concrete
 * classes behind an interface. The fixture fills a scoped registry with a small shape hierarchy
 * under one module, so the expected full names come from the registered strings and not from the
 * C++ scope. The tests then name these types, search them and ask about one that was never
 * registered.
 */
#include "framework/utils/type_extensions.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace framework {
namespace {

struct IShape {
    virtual ~IShape() = default;
};
struct AbstractShape : IShape {
    virtual int Corners() const = 0;
};
struct Square : AbstractShape {
    int Corners() const override { return 4; }
};
struct Circle : IShape {};
struct Unrelated {};

class TypeExtentionsTest : public ::testing::Test {
protected:
    TypeExtentionsTest() {
        auto m = registry->Module("Shapes");
        m.Interface<IShape>("Geometry.IShape");
        m.Class<AbstractShape>("Geometry.AbstractShape").Implements<IShape>();
        // Square gets IShape only through this base link, so the search for implementations has to
        // follow inherited interfaces to find it.
        m.Class<Square>("Geometry.Square").Base<AbstractShape>();
        m.Class<Unrelated>("Geometry.Unrelated");
        // The search test expects Square at index 0 and Circle at 1, the order of these
        // registrations.
        m.Class<Circle>("Geometry.Circle").Implements<IShape>();
    }
    runtime::ScopedTypeRegistry registry;
};

TEST_F(TypeExtentionsTest, ReadableNamesUseKeywordsAndTypeArguments) {
    EXPECT_EQ(TypeExtentions::ReadableName(registry->Get<runtime::OrderedMap<std::string, int>>()),
              "Dictionary<string, int>");
    // The inner vector gives List<Square>, which then becomes the argument of the outer List.
    EXPECT_EQ(TypeExtentions::ReadableName(registry->Get<std::vector<std::vector<Square>>>()),
              "List<List<Square>>");
    EXPECT_EQ(TypeExtentions::ReadableName(registry->Get<double>()), "double");
    EXPECT_EQ(TypeExtentions::ReadableName(registry->Get<Square>()), "Square");
}

TEST_F(TypeExtentionsTest, KeywordTableCoversTheBuiltInNamesOnly) {
    // The last two rows have no keyword of their own and come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"String", "string"}, {"Boolean", "bool"},  {"Char", "char"},     {"Decimal", "decimal"},
        {"SByte", "sbyte"},   {"Byte", "byte"},     {"Int16", "short"},   {"UInt16", "ushort"},
        {"Int32", "int"},     {"UInt32", "uint"},   {"Int64", "long"},    {"UInt64", "ulong"},
        {"Single", "float"},  {"Double", "double"}, {"Square", "Square"}, {"int", "int"},
    };
    for (const auto& [name, keyword] : cases)
        EXPECT_EQ(TypeExtentions::ValueTypeNameToKeyword(name), keyword) << name;
}

TEST_F(TypeExtentionsTest, TypeAndModuleName) {
    EXPECT_EQ(TypeExtentions::TypeAndAssemblyName(registry->Get<Square>()), "Geometry.Square, Shapes");
    EXPECT_EQ(TypeExtentions::TypeAndAssemblyName(registry->Get<int>()), "System.Int32, System");
}

TEST_F(TypeExtentionsTest, ImplementationsSkipInterfacesAndAbstractClasses) {
    const auto found = TypeExtentions::GetClassesImplementedAnInterface<IShape>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->FullName(), "Geometry.Square");
    EXPECT_EQ(found[1]->FullName(), "Geometry.Circle");
}

TEST_F(TypeExtentionsTest, NamesOfRunTimeTypesFallBackWhenUnregistered) {
    const Square square;
    // typeid on a polymorphic reference yields the dynamic type, so the names are Square's
    // although the reference is to IShape.
    const IShape& shape = square;
    EXPECT_EQ(TypeExtentions::ShortNameOf(typeid(shape), "?"), "Square");
    EXPECT_EQ(TypeExtentions::FullNameOf(typeid(shape), "?"), "Geometry.Square");
    struct Local {};
    EXPECT_EQ(TypeExtentions::ShortNameOf(typeid(Local), "fallback"), "fallback");
}

} // namespace
} // namespace framework
