/*
 * Checks type lookup, type scans, reflection helpers and member paths against small types
 * registered by hand. Register fills a registry with two modules, and RegisterShop adds an object
 * graph with methods on top. Every test creates a ScopedTypeRegistry before anything else touches
 * types, because calls such as Types::GetType and TypeOf take no registry and read the current
 * one. Many expectations compare whole lists in order, so the order of the registration calls is
 * part of what is tested.
 */
#include "foundation/types/assembly_utils.hpp"
#include "foundation/types/member_path.hpp"
#include "foundation/types/reflection_extensions.hpp"
#include "foundation/types/reflection_utils.hpp"
#include "foundation/types/type_of.hpp"
#include "foundation/types/types.hpp"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using runtime::TypeInfo;

// B and Plain implement this directly and C gets it through B, so a search for its derived classes
// has to follow base classes as well.
struct IFirst {
    virtual ~IFirst() = default;
};
struct ISecond {
    virtual ~ISecond() = default;
};
// The starting values of B and C differ from member to member, so a read that lands on the wrong
// member shows up as a wrong number.
struct B : IFirst {
    int bField = 1;
    // Lives for the whole process, unlike the registry, so a test that writes it has to put 5
    // back.
    static inline int shared = 5;
    int bProp = 2;
};
struct C final : B, ISecond {
    int cField = 3;
    int cProp = 4;
};
struct Plain : IFirst, ISecond {};
struct Late {};
// Carries no data: only its presence, and how many times it is found, matter to the tests.
struct Marker final : runtime::Attribute {};

// Scans return classes in the order they are registered here, so adding or moving one changes the
// expected lists in several tests. More can be added to the same registry afterwards, as
// RegisterShop does by asking for the Game.Client module again.
void Register(runtime::TypeRegistry& r) {
    r.Module(std::string(FoundationModuleName)).Class<Late>("Lib.Early"); // module order beats names
    auto m = r.Module("Game.Client");
    // The OwnAssemblies filter lets modules with this mark through. Without it the filtered search
    // for classes derived from IFirst would lose all three of its results.
    m.Attr<OwnAssemblyAttribute>();
    m.Interface<IFirst>("Game.IFirst");
    m.Interface<ISecond>("Game.ISecond");
    // With<Marker> applies to the member added just before it, so its place in the chain matters:
    // bField is marked and BProp is not.
    m.Class<B>("Game.Models.B")
        .Implements<IFirst>()
        .Field("bField", &B::bField)
        .With<Marker>()
        .StaticField("shared", &B::shared)
        .Property("BProp", [](const B& b) { return b.bProp; }, [](B& b, int v) { b.bProp = v; });
    // Base<B> is what lets walks go on from C to the members and interfaces of B, so IFirst need
    // not be repeated here.
    m.Class<C>("Game.Models.C")
        .Base<B>()
        .Implements<ISecond>()
        .Field("cField", &C::cField)
        .Property("CProp", [](const C& c) { return c.cProp; }, [](C& c, int v) { c.cProp = v; });
    // The plus sign makes this a nested name, which the public-only search leaves out.
    m.Class<Plain>("Game.Plain+Nested").Implements<IFirst>().Implements<ISecond>();
}

// Keeps order and duplicates, so comparing the result also checks the order of a scan. The
// pointers are dereferenced without a test and must not be null.
std::vector<std::string> Names(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (auto* t : types)
        names.emplace_back(t->FullName());
    return names;
}
// Uses the short member name, so the declaring type does not show: cField of C and bField of B
// differ only by name in the expected lists.
std::vector<std::string> Names(const std::vector<const runtime::MemberInfo*>& members) {
    std::vector<std::string> names;
    for (auto* m : members)
        names.push_back(m->Name());
    return names;
}

TEST(Types, ScanOrderLookupAndNames) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    // Interfaces and built-in types are in the registry too, so the filter has to exclude both to
    // leave just the four registered classes.
    auto concrete = Types::EnumerateAll(
        [](const TypeInfo& t) { return t.IsClass() && !t.IsAbstract() && !t.IsPrimitive(); });
    // Names takes a vector, so handing it the lazy scan converts it, and that is when the whole
    // walk runs.
    EXPECT_EQ(Names(concrete),
              (std::vector<std::string>{"Lib.Early", "Game.Models.B", "Game.Models.C", "Game.Plain+Nested"}));
    // A null filter is refused by the call itself, before the result is walked.
    EXPECT_THROW(Types::EnumerateAll(nullptr), runtime::ArgumentNullException);

    // Case does not matter in a lookup. Comparing addresses shows that the registry's own entry
    // comes back, not a copy.
    EXPECT_EQ(Types::GetType("game.models.c"), &registry->Get<C>());
    // The part after the comma names the module to look in.
    EXPECT_EQ(Types::GetType("Game.Models.B, Game.Client"), &registry->Get<B>());
    // Register does not add int, yet it is found under its system name.
    EXPECT_EQ(Types::GetType("system.int32"), &registry->Get<int>());
    // An empty or unknown name is no error for GetType, which answers null; GetExistingType below
    // is the form that throws.
    EXPECT_EQ(Types::GetType(""), nullptr);
    try {
        Types::GetExistingType("No.Such");
        // Without this the test would pass silently if nothing were thrown.
        FAIL();
    } catch (const runtime::TypeLoadException& e) {
        EXPECT_STREQ(e.what(), "Cannot find type 'No.Such'");
    }

    // The text is cut at the comma first, which drops the module, and the short name is then what
    // follows the last dot.
    auto n = TypeNameInfo::From("Finance.Models.Reward.ChestReward, Client");
    EXPECT_EQ(n.FullTypeName, "Finance.Models.Reward.ChestReward");
    EXPECT_EQ(n.TypeName, "ChestReward");
    EXPECT_EQ(TypeNameInfo::From("Bare").TypeName, "Bare");
    // A dot in first place does not split the name, since nothing would stand before it. The comma
    // in the next case is treated the same way, so ",x" stays whole.
    EXPECT_EQ(TypeNameInfo::From(".Dot").TypeName, ".Dot");
    EXPECT_EQ(TypeNameInfo::From(",x").FullTypeName, ",x");

    // With false the search includes classes that are not public, so the nested one is listed.
    // Late is absent because it does not implement IFirst.
    EXPECT_EQ(Names(AssemblyUtils::GetDerivedClasses<IFirst>(false, AssemblyUtils::OwnAssemblies)),
              (std::vector<std::string>{"Game.Models.B", "Game.Models.C", "Game.Plain+Nested"}));
    EXPECT_EQ(AssemblyUtils::GetDerivedClasses<IFirst>(true).size(), 2u); // the nested class is not public
}

TEST(Types, TheScanRunsItsFilterOnlyAsTheCallerAdvances) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    std::vector<std::string> asked;
    // The filter refers to the list of names above, so that list has to outlive the scan.
    auto scan = Types::EnumerateAll([&](const TypeInfo& t) {
        // Recorded before the throw, so the type that made the filter fail is still the last name
        // in the list.
        asked.emplace_back(t.FullName());
        if (t.FullName() == "Game.Models.C")
            throw runtime::InvalidOperationException("filter failed");
        return t.FullName().starts_with("Game.Models.");
    });
    EXPECT_TRUE(asked.empty());

    // Asking for the beginning already runs the filter up to the first match, which is why the
    // iterator can be read straight away.
    auto it = scan.begin();
    ASSERT_NE(it, scan.end());
    EXPECT_EQ((*it)->FullName(), "Game.Models.B");
    EXPECT_EQ(asked.back(), "Game.Models.B"); // nothing after the first match has been looked at
    // The failure comes out of the increment that reached C, not out of the earlier call that
    // built the scan.
    EXPECT_THROW(++it, runtime::InvalidOperationException);
    EXPECT_EQ(asked.back(), "Game.Models.C");

    // A second walk starts again from the first module.
    const auto firstWalk = asked.size();
    EXPECT_EQ((*scan.begin())->FullName(), "Game.Models.B");
    // The first walk ended at C and the second stops one type earlier, at B. If the first had
    // asked about 5 types, the second would ask about 4, which makes 9, or 5 * 2 - 1.
    EXPECT_EQ(asked.size(), firstWalk * 2 - 1);
}

TEST(Types, TypeOfFollowsTheCurrentRegistry) {
    const TypeInfo* first = nullptr;
    {
        // This registry ends with the block, so a type entry remembered from it would be dangling
        // when the second one is in use.
        runtime::ScopedTypeRegistry registry;
        Register(*registry);
        first = &TypeOf<C>::Raw();
        // Name gives just the last part of the registered "Game.Models.C".
        EXPECT_EQ(TypeOf<C>::Name(), "C");
        EXPECT_EQ(TypeOf<C>::Assembly()->name, "Game.Client");
        EXPECT_EQ(TypeOf<int>::TypeCode(), runtime::TypeCode::Int32);
        EXPECT_FALSE(TypeOf<C>::IsValueType());
    }
    runtime::ScopedTypeRegistry again;
    Register(*again);
    // The same template is asked again under a new registry and has to answer with that registry's
    // entry.
    EXPECT_EQ(&TypeOf<C>::Raw(), &again->Get<C>());
    EXPECT_NE(&TypeOf<C>::Raw(), nullptr);
    (void)first;
}

TEST(Reflection, MemberWalksBasesAndMarkers) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    auto* c = &registry->Get<C>();
    using namespace ReflectionExtensions;
    // With true the walk goes on into the bases, and a type's own members come before inherited
    // ones.
    EXPECT_EQ(Names(GetInstanceFields(c, true)), (std::vector<std::string>{"cField", "bField"}));
    // Fields of the whole chain come first, then properties of the whole chain; the two kinds are
    // not mixed type by type.
    EXPECT_EQ(Names(GetInstanceFieldsAndProperties(c, true)),
              (std::vector<std::string>{"cField", "bField", "CProp", "BProp"}));
    EXPECT_EQ(Names(GetInstanceFields(c, false)), (std::vector<std::string>{"cField"}));
    // The order is the type itself, its base classes, then interfaces, with those declared on C
    // ahead of the one that comes from B. With false, as for Plain below, the type itself is left
    // out.
    EXPECT_EQ(Names(GetBaseClassesAndInterfaces(c, true)),
              (std::vector<std::string>{"Game.Models.C", "Game.Models.B", "Game.ISecond", "Game.IFirst"}));
    EXPECT_EQ(Names(GetBaseClassesAndInterfaces(&registry->Get<Plain>(), false)),
              (std::vector<std::string>{"Game.IFirst", "Game.ISecond"}));
    // A null type has no markers and is no error. The cast gives the null a type, so that the
    // overload for types is chosen.
    EXPECT_FALSE(HasAttribute<Marker>(static_cast<const TypeInfo*>(nullptr)));
    EXPECT_TRUE(HasAttribute<Marker>(*registry->Get<B>().FindMember("bField")));
    // Only the form of the container counts: a vector is a generic list, while a deque of the same
    // element is not.
    EXPECT_TRUE(IsGenericList(registry->Get<std::vector<int>>()));
    EXPECT_FALSE(IsGenericList(registry->Get<std::deque<int>>()));
    EXPECT_TRUE(IsGenericDictionary(registry->Get<runtime::OrderedMap<std::string, int>>()));
    // int has no generic arguments, so even index 0 is out of range.
    EXPECT_THROW(GetGenericArgument(registry->Get<int>(), 0), runtime::IndexOutOfRangeException);

    // Generic implementation: a definition is matched on the type and its bases, anything else is
    // plain assignability.
    auto& list = registry->Get<std::vector<int>>();
    EXPECT_TRUE(IsImplementGeneric(list, runtime::GenericDefinition::List));
    EXPECT_EQ(GetGenericImplementation(list, runtime::GenericDefinition::List), &list);
    EXPECT_FALSE(IsImplementGeneric(list, runtime::GenericDefinition::HashSet));
    // None stands for no definition and so matches nothing.
    EXPECT_FALSE(IsImplementGeneric(*c, runtime::GenericDefinition::None));
    EXPECT_TRUE(IsImplementGeneric(*c, registry->Get<B>()));
    // The answer is the matching base, not the type that was asked about.
    EXPECT_EQ(GetGenericImplementation(*c, registry->Get<B>()), &registry->Get<B>());
    // Assignability has a direction: C can be used as B, but B cannot be used as C.
    EXPECT_EQ(GetGenericImplementation(registry->Get<B>(), *c), nullptr);
}

// An open generic interface and class, each with registered forms, stand in for templates.
struct HolderDefinition {};
struct BoxDefinition {};
template <typename T>
struct IHolder {
    virtual ~IHolder() = default;
};
template <typename T>
struct Box {
    virtual ~Box() = default;
};
// The two bases take different arguments, so a match on the interface form cannot be confused with
// one on the class form.
struct IntBox final : Box<int>, IHolder<std::string> {};

TEST(Reflection, GenericDefinitionsMatchTheirForms) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    auto m = registry->Module("Game.Client");
    // A C++ template has no type of its own to register, so the tag struct takes its place, and
    // MadeFrom links a closed form to that tag and its arguments.
    m.GenericInterface<HolderDefinition>("Game.IHolder`1");
    m.Interface<IHolder<int>>("Game.IHolder<Int32>").MadeFrom<HolderDefinition, int>();
    m.Interface<IHolder<std::string>>("Game.IHolder<String>").MadeFrom<HolderDefinition, std::string>();
    m.GenericClass<BoxDefinition>("Game.Box`1");
    m.Class<Box<int>>("Game.Box<Int32>").MadeFrom<BoxDefinition, int>();
    m.Class<IntBox>("Game.IntBox").Base<Box<int>>().Implements<IHolder<std::string>>();
    using namespace ReflectionExtensions;
    auto& holder = registry->Get<HolderDefinition>();
    auto& box = registry->Get<BoxDefinition>();
    auto& intBox = registry->Get<IntBox>();
    // A definition is registered like other types, but no object can be made from it.
    EXPECT_TRUE(holder.IsGenericTypeDefinition() && holder.IsAbstract() && !holder.CanCreate());

    // An interface definition is found among the implemented interfaces, never as the type itself.
    EXPECT_TRUE(IsImplementGeneric(intBox, holder));
    // Searching by the open form returns the closed one that is really implemented, here the
    // String form, although an Int32 form is registered too.
    EXPECT_EQ(GetGenericImplementation(intBox, holder), &registry->Get<IHolder<std::string>>());
    EXPECT_FALSE(IsImplementGeneric(registry->Get<IHolder<int>>(), holder));
    EXPECT_EQ(GetGenericImplementation(registry->Get<Plain>(), holder), nullptr);
    // A class definition is found walking up from the type itself.
    EXPECT_EQ(GetGenericImplementation(intBox, box), &registry->Get<Box<int>>());
    // The walk starts at the type itself, so a closed form of the class counts as its own match.
    EXPECT_EQ(GetGenericImplementation(registry->Get<Box<int>>(), box), &registry->Get<Box<int>>());
    EXPECT_FALSE(IsImplementGeneric(registry->Get<C>(), box));
    // A closed form is plain assignability.
    EXPECT_TRUE(IsImplementGeneric(intBox, registry->Get<IHolder<std::string>>()));
    // Sharing a definition is not enough for a closed form: the arguments have to agree as well.
    EXPECT_FALSE(IsImplementGeneric(intBox, registry->Get<IHolder<int>>()));
}

TEST(Reflection, TwoMarkersOfOneKindOnATypeAreAmbiguous) {
    struct Base {
        virtual ~Base() = default;
    };
    struct Derived final : Base {};
    struct Other final {};
    runtime::ScopedTypeRegistry registry;
    auto m = registry->Module("Game.Client");
    m.Class<Base>("Game.Marked").Attr<Marker>();
    // Derived carries one marker itself and inherits another from Base. The search includes bases,
    // so it finds two and throws rather than choosing one.
    m.Class<Derived>("Game.MarkedAgain").Base<Base>().Attr<Marker>();
    m.Class<Other>("Game.TwiceMarked").Attr<Marker>().Attr<Marker>();
    using ReflectionExtensions::HasAttribute;
    EXPECT_TRUE(HasAttribute<Marker>(&registry->Get<Base>()));
    EXPECT_THROW(HasAttribute<Marker>(&registry->Get<Derived>()), runtime::InvalidOperationException);
    EXPECT_THROW(HasAttribute<Marker>(&registry->Get<Other>()), runtime::InvalidOperationException);
}

TEST(Reflection, GetAndSetByName) {
    runtime::ScopedTypeRegistry registry;
    Register(*registry);
    C c;
    auto& type = registry->Get<C>();
    EXPECT_EQ(ReflectionUtils::GetFieldOrPropertyValue<int>("bField", &c, type, false), 1);
    EXPECT_EQ(ReflectionUtils::GetFieldOrPropertyValue<int>("BProp", &c, type, true), 2);
    // A name that is not found gives the default value of the requested type, so 0 here cannot be
    // told from a stored 0.
    EXPECT_EQ(ReflectionUtils::GetFieldOrPropertyValue<int>("missing", &c, type, true), 0);
    // The requested type has to match the member's: an int is not converted to double.
    EXPECT_THROW(ReflectionUtils::GetFieldOrPropertyValue<double>("cField", &c, type, true),
                 runtime::InvalidCastException);
    EXPECT_TRUE(ReflectionUtils::SetFieldOrPropertyValue("BProp", &c, type, 42, true));
    EXPECT_EQ(c.bProp, 42);
    EXPECT_FALSE(ReflectionUtils::SetFieldOrPropertyValue("missing", &c, type, 7, true));
    // The failed write above has left the other members alone.
    EXPECT_EQ(c.cField, 3);

    EXPECT_FALSE(
        ReflectionUtils::SetFieldOrPropertyValue("shared", &c, type, 8, true)); // static: not searched
    // Static members are searched only when the flags ask for them. The object is still passed,
    // but the value goes to the shared variable.
    EXPECT_TRUE(ReflectionUtils::SetFieldOrPropertyValue("shared", &c, type, 8, true,
                                                         BindingFlags::Public | BindingFlags::Static));
    EXPECT_EQ(B::shared, 8);
    // Other tests in the same process would otherwise see 8.
    B::shared = 5;

    // The name is looked up when the wrapper is built, so a bad one fails there and not at the
    // first Get or Set, as the last two checks show.
    Property<C, int> cProp("CProp");
    cProp.Set(c, 9);
    EXPECT_EQ(cProp.Get(c), 9);
    Property<C, int> inherited("BProp");
    // Still the 42 written by name above, so this check depends on that earlier step.
    EXPECT_EQ(inherited.Get(c), 42);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. A field with this name exists, which gives a different error from a name
    // that is not there at all.
    EXPECT_THROW((Property<C, int>("cField")), runtime::InvalidOperationException);
    EXPECT_THROW((Property<C, int>("nothing")), runtime::ArgumentException);
}

// A small object graph for member paths: a shop holds a counter by value and a till through a pointer.
struct Till {
    int coins = 0;
};
struct Counter {
    int queue = 0;
    int Width() const { return 3; }
};
struct Shop : IFirst {
    Counter counter;
    // Filled from the start, so a path through the till works on a fresh shop; a copied shop would
    // share the same till.
    std::shared_ptr<Till> till = std::make_shared<Till>();
    std::string name = "Corner";
    static inline int opened = 0;
    // Gives paths a member that is neither a field nor a property, for the cases that must be
    // refused.
    int Rename() { return 1; }
};

// Types along a path have to be registered too, so Till and Counter come with their own fields.
// Methods are not listed as fields or properties but are attached to the type in a DeclaredMethods
// attribute.
void RegisterShop(runtime::TypeRegistry& r) {
    Register(r);
    auto m = r.Module("Game.Client");
    m.Class<Till>("Game.Till").Field("coins", &Till::coins);
    m.Class<Counter>("Game.Counter")
        .Field("queue", &Counter::queue)
        .With<Marker>()
        .Attr<DeclaredMethods>(Methods<Counter>().Add("Width", &Counter::Width));
    // Registering the marker gives it the name "Game.Marker", by which the marker search with a
    // string finds it.
    m.Class<Marker>("Game.Marker");
    m.Class<Shop>("Game.Shop")
        .Implements<IFirst>()
        .Field("counter", &Shop::counter)
        .Field("till", &Shop::till)
        .Property(
            "Name", [](const Shop& s) { return s.name; }, [](Shop& s, std::string v) { s.name = v; })
        .StaticField("opened", &Shop::opened)
        .Attr<DeclaredMethods>(Methods<Shop>().Add("Rename", &Shop::Rename));
}

TEST(MemberPath, GettersAndSettersFollowTheChain) {
    runtime::ScopedTypeRegistry registry;
    RegisterShop(*registry);
    Shop shop;
    using namespace ExpressionExtensions;
    auto queue = MemberPath::Of<Shop>("counter.queue");
    InvokeSetter(queue, shop, 4); // through a field: the shop's own counter changes
    EXPECT_EQ(shop.counter.queue, 4);
    EXPECT_EQ(InvokeGetter<int>(queue, shop), 4);
    auto coins = MemberPath::Of<Shop>("till.coins"); // through the pointer
    InvokeSetter(coins, shop, 7);
    EXPECT_EQ(shop.till->coins, 7);
    // The untyped getter takes the address of the starting object and returns the address of the
    // member, so the cast has to name the member's exact type.
    EXPECT_EQ(*static_cast<int*>(ToGetter(coins)(&shop).address), 7);
    EXPECT_EQ(InvokeGetter<std::string>(MemberPath::Of<Shop>("Name"), shop), "Corner");
    EXPECT_THROW(InvokeGetter<double>(queue, shop), runtime::InvalidCastException);

    // A captured object is where the chain starts, whatever x is.
    Shop other;
    other.counter.queue = 9;
    // The path refers to the other shop by address, so that shop must outlive it. Its 9 differs
    // from the 4 in the shop passed below, which shows where the chain really began.
    auto captured = MemberPath::Captured(registry->Get<Shop>(), &other, "counter.queue");
    EXPECT_EQ(InvokeGetter<int>(captured, shop), 9);

    // The setter and the property accessors act on the object they are given, not along the chain.
    int value = 11;
    // The first argument is the counter that directly holds the queue, not the shop where the path
    // begins.
    ToSetter(queue)(&shop.counter, &value);
    EXPECT_EQ(shop.counter.queue, 11);
    auto name = MemberPath::Of<Shop>("Name");
    ExpressionUtils::CreateSetter<Shop, std::string>(name)(shop, "Harbour");
    auto getName = ExpressionUtils::CreateGetter<Shop, std::string>(name);
    EXPECT_EQ(getName(shop), "Harbour");
    // One conversion around the path is looked through to reach the member, while a setter for the
    // converted path is refused.
    EXPECT_EQ(ExpressionUtils::GetMemberExpression(name.ConvertedTo(registry->Get<std::string>())).Name(),
              "Name");
    EXPECT_THROW(ToSetter(name.ConvertedTo(registry->Get<std::string>())), runtime::InvalidCastException);

    // The first call makes the constructor function and the second runs it. For an interface it is
    // already the making that fails.
    auto made = ExpressionUtils::CreateDefaultConstructor<Shop>()();
    EXPECT_EQ(made->name, "Corner");
    EXPECT_THROW(ExpressionUtils::CreateDefaultConstructor<IFirst>(), runtime::InvalidOperationException);

    // Paths that cannot be followed: a static start, an empty chain, an empty pointer on the way.
    EXPECT_THROW(InvokeGetter<int>(MemberPath::Of<Shop>("opened"), shop), runtime::InvalidOperationException);
    // A static member needs no object, so the plain getter accepts null where InvokeGetter refuses
    // the path.
    EXPECT_EQ(*static_cast<int*>(ToGetter(MemberPath::Of<Shop>("opened"))(nullptr).address), 0);
    EXPECT_THROW(InvokeGetter(MemberPath::Of<Shop>(""), &shop), runtime::InvalidOperationException);
    // The path was built while the till existed. An empty pointer is noticed only when the path is
    // followed, and is reported as an exception.
    shop.till.reset();
    EXPECT_THROW(InvokeGetter<int>(coins, shop), runtime::NullReferenceException);
}

TEST(MemberPath, TheThreeRefusals) {
    runtime::ScopedTypeRegistry registry;
    RegisterShop(*registry);
    // Returns a fixed text when nothing is thrown, so a missing exception appears as a text that
    // does not match. Both returns must have the same type, as the lambda's return type is deduced
    // from them.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const runtime::Exception& e) {
            return e.Message();
        }
        return std::string("(nothing thrown)");
    };
    const auto& string = registry->Get<std::string>();
    // In turn: no member at all, an empty part in the middle, an unknown name, and an attempt to
    // go on past a method.
    for (const char* chain : {"", "counter..queue", "counter.nothing", "Rename.x"})
        EXPECT_THROW((void)ExpressionUtils::GetMemberExpression(MemberPath::Of<Shop>(chain)),
                     runtime::ArgumentException)
            << chain;
    // Only one conversion is looked through, so a second one leaves something that is not a member
    // access.
    EXPECT_EQ(message([&] {
                  ExpressionUtils::GetMemberExpression(
                      MemberPath::Of<Shop>("Name").ConvertedTo(string).ConvertedTo(string));
              }),
              "Not a member access (Parameter 'expression')");
    // The last member of the path decides, so the message names the queue and not the counter.
    EXPECT_EQ(message([&] { ExpressionUtils::GetProperty(MemberPath::Of<Shop>("counter.queue")); }),
              "Member with Name 'queue' is not a property.");
    EXPECT_EQ(message([&] { ExpressionUtils::GetProperty(MemberPath::Of<Shop>("Rename")); }),
              "Member with Name 'Rename' is not a property.");
    // The method is found by name, so the error concerns its kind and not a missing member.
    EXPECT_EQ(message([&] { ExpressionExtensions::ToSetter(MemberPath::Of<Shop>("counter.Width")); }),
              "Unknown member type: Method");
    Shop shop;
    EXPECT_EQ(message([&] { ExpressionExtensions::InvokeGetter(MemberPath::Of<Shop>("Rename"), &shop); }),
              "Unknown member type: Method");
}

TEST(Reflection, MethodsAndMarkersByName) {
    runtime::ScopedTypeRegistry registry;
    RegisterShop(*registry);
    using namespace ReflectionExtensions;
    const auto* width = GetDeclaredMethod(registry->Get<Counter>(), "Width");
    ASSERT_NE(width, nullptr);
    Counter counter;
    int out = 0;
    // The result is written through the second pointer, which therefore has to point to the
    // method's return type, here int.
    width->Invoke(&counter, &out);
    EXPECT_EQ(out, 3);
    EXPECT_EQ(width->ReturnType(*registry), &registry->Get<int>());
    // The search looks at the methods of the given type, not at those of the types of its fields.
    EXPECT_EQ(GetDeclaredMethod(registry->Get<Shop>(), "Width"), nullptr);

    const auto& queue = *registry->Get<Counter>().FindMember("queue");
    EXPECT_TRUE(HasAttribute(queue, "Game.Marker"));
    EXPECT_FALSE(HasAttribute(queue, "game.marker")); // exactly, case included
    EXPECT_TRUE(HasAttribute(*registry->Get<B>().FindMember("bField"), "Game.Marker"));
    EXPECT_FALSE(HasAttribute(*registry->Get<B>().FindMember("BProp"), "Game.Marker"));
}

// Modules refer to those whose types their types name; the walk goes down every path.
TEST(AssemblyUtils, RecursiveLoadVisitsEveryPath) {
    struct Base {};
    // Middle leads to the Core module twice, through its base and through the pointers inside the
    // vector, yet Core is listed once for it.
    struct Middle : Base {
        std::vector<std::shared_ptr<Base>> parts;
    };
    // The field order decides the order of the references: Mid through the first field, then Core
    // through the type inside the optional.
    struct Top {
        Middle middle;
        std::optional<Base> spare;
    };
    runtime::ScopedTypeRegistry registry;
    registry->Module("Core").Class<Base>("Core.Base");
    registry->Module("Mid").Class<Middle>("Mid.Middle").Base<Base>().Field("parts", &Middle::parts);
    auto top = registry->Module("Top");
    // Only Top has the mark. With the filter, Mid is listed but not entered, so Core appears just
    // once, straight from Top.
    top.Attr<OwnAssemblyAttribute>();
    top.Class<Top>("Top.Top").Field("middle", &Top::middle).Field("spare", &Top::spare);
    auto names = [](const std::vector<const runtime::ModuleInfo*>& modules) {
        std::vector<std::string> out;
        for (auto* m : modules)
            out.push_back(m->name);
        return out;
    };
    const auto* topModule = registry->FindModule("Top");
    // Direct references only, without the module itself. The full walk below lists Mid, then Core
    // beneath it, then Core again from Top.
    EXPECT_EQ(names(AssemblyUtils::ReferencedModules(*topModule)), (std::vector<std::string>{"Mid", "Core"}));
    // Core is reached through Mid and straight from Top: once per path.
    EXPECT_EQ(names(AssemblyUtils::RecursiveLoadAssemblies(topModule)),
              (std::vector<std::string>{"Mid", "Core", "Core"}));
    // The filter stops at a module it rejects: it is reached, but not entered.
    EXPECT_EQ(names(AssemblyUtils::RecursiveLoadAssemblies(topModule, AssemblyUtils::OwnAssemblies)),
              (std::vector<std::string>{"Mid", "Core"}));
    // The starting module is filtered as well: Mid has no mark, so its reference to Core is not
    // followed.
    EXPECT_TRUE(
        AssemblyUtils::RecursiveLoadAssemblies(registry->FindModule("Mid"), AssemblyUtils::OwnAssemblies)
            .empty());
}

} // namespace
} // namespace foundation
