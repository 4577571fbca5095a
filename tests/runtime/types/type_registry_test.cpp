/*
 * Registers a small family of shapes in a fresh registry for each test, then reads it back as
 * descriptors. The descriptors answer questions about bases, interfaces and attributes, create
 * objects, and reach members through untyped addresses. Since those addresses carry no type, the
 * tests convert pointers with UpcastTo before treating them as an interface. Register must run
 * before any lookup of the test types, because Get throws for a type the registry does not know.
 */
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace runtime {
namespace {

struct IShape {
    virtual ~IShape() = default;
    virtual double Area() const = 0;
};
struct INamed {
    virtual ~INamed() = default;
};
struct ShapeBase : IShape {
    std::string Label;
};
// With two polymorphic bases, a pointer to one of them need not equal the pointer to the whole
// object, which is what the upcast checks depend on. Area uses 3 as its factor so that results are
// whole numbers and compare exactly.
struct Circle final : ShapeBase, INamed {
    double Radius = 1;
    double Area() const override { return 3 * Radius * Radius; }
    // Describes the class from within: Register names Circle without chaining anything, so its
    // base, interface and field come from here.
    static void Reflect(ClassBuilder<Circle>& t) {
        t.Base<ShapeBase>().Implements<INamed>().Field("Radius", &Circle::Radius);
    }
};
struct Holder {
    std::vector<std::shared_ptr<IShape>> Shapes;
    std::optional<int> Count;
    OrderedMap<std::string, double> Weights;
    int Hidden = 0;
    int GetHidden() const { return Hidden; }
};
enum class Mode : std::uint8_t { None = 0, Fast = 1, Loud = 2 };

struct Marker final : Attribute {
    explicit Marker(int v)
        : value(v) {}
    int value;
};
struct LocalMarker final : Attribute {
    // Keeps the attribute on the class that declares it, so Circle does not see the one set on
    // ShapeBase.
    bool Inherited() const override { return false; }
};

void Register(TypeRegistry& r) {
    auto m = r.Module("Test.Shapes");
    m.Interface<IShape>("Geometry.IShape").Attr<Marker>(7);
    m.Interface<INamed>("Geometry.INamed");
    m.Class<ShapeBase>("Geometry.Shapes.ShapeBase")
        .Implements<IShape>()
        .Attr<LocalMarker>()
        .Field("Label", &ShapeBase::Label);
    m.Class<Circle>("Geometry.Shapes.Circle");
    // The first three members are registered by member pointer, while Hidden goes through a getter
    // and a setter and therefore offers no address.
    m.Class<Holder>("Geometry.Holder")
        .Field("Shapes", &Holder::Shapes)
        .Field("Count", &Holder::Count)
        .Field("Weights", &Holder::Weights)
        .Property("Hidden", &Holder::GetHidden, [](Holder& h, int v) { h.Hidden = v; });
    m.Enum<Mode>("Geometry.Mode")
        .Flags()
        .Value("None", Mode::None)
        .Value("Fast", Mode::Fast)
        .Value("Loud", Mode::Loud);
}

TEST(TypeRegistry, DescribesClassesBasesAndMarkers) {
    ScopedTypeRegistry registry;
    Register(*registry);
    auto& circle = registry->Get<Circle>();
    auto& shape = registry->Get<IShape>();
    EXPECT_EQ(circle.Name(), "Circle");
    EXPECT_EQ(circle.Namespace(), "Geometry.Shapes");
    EXPECT_EQ(circle.Module()->name, "Test.Shapes");
    EXPECT_TRUE(circle.IsAssignableTo(shape));
    EXPECT_FALSE(shape.IsAssignableTo(circle));
    EXPECT_TRUE(shape.IsAbstract() && shape.IsInterface());
    EXPECT_EQ(circle.BaseType(), &registry->Get<ShapeBase>());
    ASSERT_EQ(circle.Interfaces().size(), 2u); // its own INamed, then IShape through the base
    EXPECT_EQ(circle.Interfaces()[0], &registry->Get<INamed>());
    // Marker sits on IShape, two steps up, and is still found from Circle. LocalMarker is found
    // only on ShapeBase itself, where passing false restricts the search to the type's own
    // attributes.
    ASSERT_NE(circle.GetAttribute<Marker>(), nullptr);
    EXPECT_EQ(circle.GetAttribute<Marker>()->value, 7);
    EXPECT_EQ(circle.GetAttribute<LocalMarker>(), nullptr);
    EXPECT_NE(registry->Get<ShapeBase>().GetAttribute<LocalMarker>(false), nullptr);
    EXPECT_EQ(registry->FindByName("geometry.shapes.CIRCLE"), &circle);
    EXPECT_EQ(registry->Modules().front()->name, "System");
}

TEST(TypeRegistry, CreatesAndUpcasts) {
    ScopedTypeRegistry registry;
    Register(*registry);
    auto& circle = registry->Get<Circle>();
    auto object = circle.Create();
    // UpcastTo returns an untyped pointer already adjusted to the IShape part, so the static_cast
    // may name IShape and no other type. The dynamic_cast to void* below leads back to the start
    // of the complete object, which must be what Create returned.
    auto* asShape = static_cast<IShape*>(circle.UpcastTo(registry->Get<IShape>(), object.get()));
    ASSERT_NE(asShape, nullptr);
    EXPECT_EQ(asShape->Area(), 3);
    EXPECT_EQ(dynamic_cast<void*>(asShape), object.get());
    EXPECT_FALSE(registry->Get<IShape>().CanCreate());
    EXPECT_THROW(registry->Get<IShape>().Create(), InvalidOperationException);
}

TEST(TypeRegistry, MembersAndContainerShapes) {
    ScopedTypeRegistry registry;
    Register(*registry);
    auto& holder = registry->Get<Holder>();
    // Members keep the order of registration, with the property counted among them, so index 0 is
    // Shapes.
    ASSERT_EQ(holder.DeclaredMembers().size(), 4u);
    auto& shapes = holder.DeclaredMembers()[0];
    EXPECT_EQ(shapes.Type().Shape(), TypeShape::List);
    auto& pointer = shapes.Type().GenericArgument(0);
    EXPECT_EQ(pointer.Shape(), TypeShape::Pointer);
    EXPECT_EQ(&pointer.GenericArgument(0), &registry->Get<IShape>());

    Holder h;
    auto* list = shapes.Type().AsList();
    // Appending makes an empty shared_ptr element and returns its address. The element is then
    // filled by adopt, which needs both the owning pointer and the address as IShape, since the
    // slot holds the interface type and not Circle.
    auto* slot = list->append(shapes.Address(&h));
    auto made = registry->Get<Circle>().Create();
    pointer.AsPointer()->adopt(slot, made,
                               registry->Get<Circle>().UpcastTo(registry->Get<IShape>(), made.get()));
    ASSERT_EQ(h.Shapes.size(), 1u);
    EXPECT_EQ(pointer.AsPointer()->dynamicType(slot), std::type_index(typeid(Circle)));
    EXPECT_EQ(pointer.AsPointer()->mostDerived(slot), made.get());

    auto* count = holder.FindMember("Count");
    count->Type().AsOptional()->emplace(count->Address(&h));
    EXPECT_TRUE(h.Count.has_value());

    auto& hidden = *holder.FindMember("Hidden");
    // Get and Set exchange values through plain addresses, so the variable must have exactly the
    // property's type, here int.
    int value = 5;
    hidden.Set(&h, &value);
    int read = 0;
    hidden.Get(&h, &read);
    EXPECT_EQ(read, 5);
    EXPECT_EQ(hidden.Address(&h), nullptr);
}

TEST(TypeRegistry, EnumsAndUnknownTypes) {
    ScopedTypeRegistry registry;
    Register(*registry);
    auto& mode = registry->Get<Mode>();
    EXPECT_TRUE(mode.IsEnum());
    // The code follows the underlying std::uint8_t, not the usual int of an enum.
    EXPECT_EQ(mode.Code(), TypeCode::Byte);
    EXPECT_TRUE(mode.HasAttribute<FlagsAttribute>());
    ASSERT_EQ(mode.AsEnum()->members.size(), 3u);
    EXPECT_EQ(mode.AsEnum()->members[2].name, "Loud");
    struct Unknown {};
    EXPECT_THROW(registry->Get<Unknown>(), TypeLoadException);
    // Register has already described Circle, and a second description is refused even under
    // another module and name.
    EXPECT_THROW(registry->Module("Again").Class<Circle>("Other.Circle"), InvalidOperationException);
}

} // namespace
} // namespace runtime
