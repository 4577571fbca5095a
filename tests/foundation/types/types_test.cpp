#include "foundation/types/assembly_utils.hpp"
#include "foundation/types/reflection_extensions.hpp"
#include "foundation/types/reflection_utils.hpp"
#include "foundation/types/type_of.hpp"
#include "foundation/types/types.hpp"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using runtime::TypeInfo;

struct IFirst {
    virtual ~IFirst() = default;
};
struct ISecond {
    virtual ~ISecond() = default;
};
struct B : IFirst {
    int bField = 1;
    static inline int shared = 5;
    int bProp = 2;
};
struct C final : B, ISecond {
    int cField = 3;
    int cProp = 4;
};
struct Plain : IFirst, ISecond {};
struct Late {};
struct Marker final : runtime::Attribute {};

void Register(runtime::TypeRegistry& r) {
    r.Module(std::string(FoundationModuleName)).Class<Late>("Lib.Early"); // module order beats names
    auto m = r.Module("Game.Client");
    m.Attr<OwnAssemblyAttribute>();
    m.Interface<IFirst>("Game.IFirst");
    m.Interface<ISecond>("Game.ISecond");
    m.Class<B>("Game.Models.B")
        .Implements<IFirst>()
        .Field("bField", &B::bField)
        .With<Marker>()
        .StaticField("shared", &B::shared)
        .Property("BProp", [](const B& b) { return b.bProp; }, [](B& b, int v) { b.bProp = v; });
    m.Class<C>("Game.Models.C")
        .Base<B>()
        .Implements<ISecond>()
        .Field("cField", &C::cField)
        .Property("CProp", [](const C& c) { return c.cProp; }, [](C& c, int v) { c.cProp = v; });
    m.Class<Plain>("Game.Plain+Nested").Implements<IFirst>().Implements<ISecond>();
}

std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (auto* t : types)
        names.emplace_back(t->FullName());
    return names;
}
std::vector<std::string> Names(const std::vector<const runtime::MemberInfo*>& members) {
    std::vector<std::string> names;
    for (auto* m : members)
        names.push_back(m->Name());
    return names;
}

TEST(Types, ScanOrderLookupAndNames) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    auto concrete = Types::EnumerateAll(
        [](const TypeInfo& t) { return t.IsClass() && !t.IsAbstract() && !t.IsPrimitive(); });
    EXPECT_EQ(Names(concrete),
              (std::vector<std::string>{"Lib.Early", "Game.Models.B", "Game.Models.C", "Game.Plain+Nested"}));
    EXPECT_THROW(Types::EnumerateAll(nullptr), runtime::ArgumentNullException);

    EXPECT_EQ(Types::GetType("game.models.c"), &registry->Get<C>());
    EXPECT_EQ(Types::GetType("Game.Models.B, Game.Client"), &registry->Get<B>());
    EXPECT_EQ(Types::GetType("system.int32"), &registry->Get<int>());
    EXPECT_EQ(Types::GetType(""), nullptr);
    try {
        Types::GetExistingType("No.Such");
        FAIL();
    } catch (const runtime::TypeLoadException& e) {
        EXPECT_STREQ(e.what(), "Cannot find type 'No.Such'");
    }

    auto n = TypeNameInfo::From("Finance.Models.Reward.ChestReward, Client");
    EXPECT_EQ(n.FullTypeName, "Finance.Models.Reward.ChestReward");
    EXPECT_EQ(n.TypeName, "ChestReward");
    EXPECT_EQ(TypeNameInfo::From("Bare").TypeName, "Bare");
    EXPECT_EQ(TypeNameInfo::From(".Dot").TypeName, ".Dot");
    EXPECT_EQ(TypeNameInfo::From(",x").FullTypeName, ",x");

    EXPECT_EQ(Names(AssemblyUtils::GetDerivedClasses<IFirst>(false, AssemblyUtils::OwnAssemblies)),
              (std::vector<std::string>{"Game.Models.B", "Game.Models.C", "Game.Plain+Nested"}));
    EXPECT_EQ(AssemblyUtils::GetDerivedClasses<IFirst>(true).size(), 2u); // the nested class is not public
}

TEST(Types, TypeOfFollowsTheCurrentRegistry) {
    const TypeInfo* first = nullptr;
    {
        runtime::ScopedTypeRegistry registry;
        Register(*registry);
        first = &TypeOf<C>::Raw();
        EXPECT_EQ(TypeOf<C>::Name(), "C");
        EXPECT_EQ(TypeOf<C>::Assembly()->name, "Game.Client");
        EXPECT_EQ(TypeOf<int>::TypeCode(), runtime::TypeCode::Int32);
        EXPECT_FALSE(TypeOf<C>::IsValueType());
    }
    runtime::ScopedTypeRegistry again;
    Register(*again);
    EXPECT_EQ(&TypeOf<C>::Raw(), &again->Get<C>());
    EXPECT_NE(&TypeOf<C>::Raw(), nullptr);
    (void)first;
}

TEST(Reflection, MemberWalksBasesAndMarkers) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    auto* c = &registry->Get<C>();
    using namespace ReflectionExtensions;
    EXPECT_EQ(Names(GetInstanceFields(c, true)), (std::vector<std::string>{"cField", "bField"}));
    EXPECT_EQ(Names(GetInstanceFieldsAndProperties(c, true)),
              (std::vector<std::string>{"cField", "bField", "CProp", "BProp"}));
    EXPECT_EQ(Names(GetInstanceFields(c, false)), (std::vector<std::string>{"cField"}));
    EXPECT_EQ(Names(GetBaseClassesAndInterfaces(c, true)),
              (std::vector<std::string>{"Game.Models.C", "Game.Models.B", "Game.ISecond", "Game.IFirst"}));
    EXPECT_EQ(Names(GetBaseClassesAndInterfaces(&registry->Get<Plain>(), false)),
              (std::vector<std::string>{"Game.IFirst", "Game.ISecond"}));
    EXPECT_FALSE(HasAttribute<Marker>(static_cast<const TypeInfo*>(nullptr)));
    EXPECT_TRUE(HasAttribute<Marker>(*registry->Get<B>().FindMember("bField")));
    EXPECT_TRUE(IsGenericList(registry->Get<std::vector<int>>()));
    EXPECT_FALSE(IsGenericList(registry->Get<std::deque<int>>()));
    EXPECT_TRUE(IsGenericDictionary(registry->Get<runtime::OrderedMap<std::string, int>>()));
    EXPECT_THROW(GetGenericArgument(registry->Get<int>(), 0), runtime::IndexOutOfRangeException);

    // Generic implementation: a definition is matched on the type and its bases, anything else is
    // plain assignability.
    auto& list = registry->Get<std::vector<int>>();
    EXPECT_TRUE(IsImplementGeneric(list, runtime::GenericDefinition::List));
    EXPECT_EQ(GetGenericImplementation(list, runtime::GenericDefinition::List), &list);
    EXPECT_FALSE(IsImplementGeneric(list, runtime::GenericDefinition::HashSet));
    EXPECT_FALSE(IsImplementGeneric(*c, runtime::GenericDefinition::None));
    EXPECT_TRUE(IsImplementGeneric(*c, registry->Get<B>()));
    EXPECT_EQ(GetGenericImplementation(*c, registry->Get<B>()), &registry->Get<B>());
    EXPECT_EQ(GetGenericImplementation(registry->Get<B>(), *c), nullptr);
}

TEST(Reflection, GetAndSetByName) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    C c;
    auto& type = registry->Get<C>();
    EXPECT_EQ(ReflectionUtils::GetFieldOrPropertyValue<int>("bField", &c, type, false), 1);
    EXPECT_EQ(ReflectionUtils::GetFieldOrPropertyValue<int>("BProp", &c, type, true), 2);
    EXPECT_EQ(ReflectionUtils::GetFieldOrPropertyValue<int>("missing", &c, type, true), 0);
    EXPECT_THROW(ReflectionUtils::GetFieldOrPropertyValue<double>("cField", &c, type, true),
                 runtime::InvalidCastException);
    EXPECT_TRUE(ReflectionUtils::SetFieldOrPropertyValue("BProp", &c, type, 42, true));
    EXPECT_EQ(c.bProp, 42);
    EXPECT_FALSE(ReflectionUtils::SetFieldOrPropertyValue("missing", &c, type, 7, true));
    EXPECT_EQ(c.cField, 3);

    Property<C, int> cProp("CProp");
    cProp.Set(c, 9);
    EXPECT_EQ(cProp.Get(c), 9);
    Property<C, int> inherited("BProp");
    EXPECT_EQ(inherited.Get(c), 42);
    EXPECT_THROW((Property<C, int>("cField")), runtime::InvalidOperationException);
    EXPECT_THROW((Property<C, int>("nothing")), runtime::ArgumentException);
}

} // namespace
} // namespace foundation
