/*
 * Turns dotted names into steps over registered members and reads or writes values through them.
 * MemberPath::Append resolves the names when the path is built; following it later alternates Read
 * and Enter up to the last step, carrying type, address and ownership in a PathValue. ToGetter,
 * InvokeGetter and InvokeSetter make that walk through Owner, while ToSetter and the
 * ExpressionUtils functions use the last member alone. Values are untyped pointers here, so the
 * typed templates rely on the checks in `detail`.
 */
#include "foundation/types/member_path.hpp"

#include "foundation/types/reflection_extensions.hpp"
#include "runtime/types/type_registry.hpp"

namespace foundation {

namespace {

[[noreturn]] void NotAMemberAccess() {
    throw runtime::ArgumentException("Not a member access", "expression");
}

// Searches from the type upwards, so the declaration nearest to `type` wins over one in a base.
const MethodInfo* FindMethod(const runtime::TypeInfo& type, std::string_view name) {
    for (const runtime::TypeInfo* t = &type; t; t = t->BaseType())
        if (const MethodInfo* m = ReflectionExtensions::GetDeclaredMethod(*t, name))
            return m;
    return nullptr;
}

/// The type a step reads from when the previous result is `type`: a pointer's element, else itself.
const runtime::TypeInfo& Through(const runtime::TypeInfo& type) {
    // Peels one pointer level, as Enter does between steps; a pointer to a pointer is not followed
    // to its end.
    return type.AsPointer() ? type.GenericArgument(0) : type;
}

[[noreturn]] void CannotFollow(const MemberPath& path, const std::string& why) {
    throw runtime::InvalidOperationException("The member path " + path.ToString() +
                                             " cannot be followed: " + why);
}

[[noreturn]] void UnknownMemberType(const MemberStep& step) {
    throw runtime::Exception("Unknown member type: " + std::string(step.KindName()));
}

/// `from` seen as the type that declares `member`.
void* AsDeclaring(const PathValue& from, const runtime::MemberInfo& member) {
    // Tested before the null check, because a static member needs no object and can be read from a
    // null start.
    if (member.IsStatic())
        return nullptr;
    if (!from.address)
        throw runtime::NullReferenceException("There is no object to read '" + member.Name() + "' from");
    // The member works on an object of its declaring type, and a base part may lie at another
    // address than the whole object, so the address has to be converted and not just passed on.
    void* object = from.type->UpcastTo(member.DeclaringType(), from.address);
    if (!object)
        throw runtime::InvalidCastException(std::string(from.type->FullName()) + " has no member '" +
                                            member.Name() + "'");
    return object;
}

PathValue Read(const PathValue& from, const MemberStep& step) {
    if (!step.member)
        UnknownMemberType(step);
    const runtime::MemberInfo& member = *step.member;
    void* object = AsDeclaring(from, member);
    if (member.IsField())
        return {&member.Type(), member.Address(object), from.keep}; // the copy it lies in stays alive
    // A property value goes into a fresh box that the result owns. For x.A.B with A a property and
    // B a field, the result points into A's box, and `keep` holds that box.
    std::shared_ptr<void> box = member.Type().Create();
    member.Get(object, box.get());
    return {&member.Type(), box.get(), box};
}

/// A pointer result replaced by the object it holds, for the next step.
PathValue Enter(PathValue value, const MemberStep& step, const MemberPath& path) {
    const runtime::PointerOps* pointer = value.type->AsPointer();
    if (!pointer)
        return value;
    const void* held = pointer->get(value.address);
    // Owner enters steps before the last only, so an empty pointer fails in mid-path but is an
    // ordinary result at the end.
    if (!held)
        throw runtime::NullReferenceException("'" + step.Name() + "' is empty on the member path " +
                                              path.ToString());
    // `keep` is left as it is: when a property returned a shared_ptr, the box holds that pointer
    // and so keeps the object entered here alive.
    value.type = &value.type->GenericArgument(0);
    value.address = const_cast<void*>(held);
    return value;
}

/// The value the last step reads from. `strict`: the start must be an object and not a static member.
PathValue Owner(const MemberPath& path, void* x, bool strict) {
    const auto steps = path.Steps();
    // Has to come first, since front() below needs at least one step.
    if (steps.empty())
        CannotFollow(path, "it reads no member");
    const bool fromStatic = steps.front().member && steps.front().member->IsStatic();
    if (strict && fromStatic)
        CannotFollow(path, "it starts at the static member '" + steps.front().Name() + "'");
    void* start = path.IsCaptured() ? path.CapturedObject() : x;
    // Without `strict` a null start passes here, and AsDeclaring throws later unless the first
    // member is static.
    if (strict && !start)
        CannotFollow(path, "it starts from nothing");
    PathValue value{&path.Root(), start, nullptr};
    // Stops one short of the end: for x.A.B.C it reads A and B and returns the object that C
    // belongs to. With one step the start itself is returned.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        value = Enter(Read(value, steps[i]), steps[i], path);
    return value;
}

} // namespace

const std::string& MemberStep::Name() const {
    return member ? member->Name() : method->Name();
}

// Append sets exactly one of `member` and `method`, so past this test `member` is not null.
std::string_view MemberStep::KindName() const {
    if (method)
        return "Method";
    return member->IsField() ? "Field" : "Property";
}

const runtime::TypeInfo* MemberStep::ResultType() const {
    return member ? &member->Type() : nullptr;
}

MemberPath::MemberPath(const runtime::TypeInfo& root, std::string_view chain)
    : _root(&root) {
    Append(chain);
}

MemberPath MemberPath::Captured(const runtime::TypeInfo& type, void* object, std::string_view chain) {
    MemberPath path;
    // The root must be set before Append, which resolves the first name against it.
    path._root = &type;
    path._captured = true;
    path._object = object;
    path.Append(chain);
    return path;
}

void MemberPath::Append(std::string_view chain) {
    if (chain.empty())
        return;
    const runtime::TypeInfo* current = _root;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = chain.find('.', start);
        // For "A.B" the passes give "A" (start 0, dot 1) and "B" (start 2, no dot, so the rest is
        // taken). "A." leaves an empty name and throws.
        const std::string_view name = chain.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (name.empty() || !current)
            NotAMemberAccess(); // an empty name, or a name after a method
        const runtime::TypeInfo& owner = Through(*current);
        // Members are tried first, so a field or property hides a method of the same name. The
        // owner stored is the pointed-to type, not the pointer.
        if (const runtime::MemberInfo* member = owner.FindMember(name)) {
            _steps.push_back({&owner, member, nullptr});
            current = &member->Type();
        } else if (const MethodInfo* method = FindMethod(owner, name)) {
            _steps.push_back({&owner, nullptr, method});
            current = nullptr;
        } else {
            NotAMemberAccess();
        }
        if (dot == std::string_view::npos)
            return;
        start = dot + 1;
    }
}

MemberPath MemberPath::ConvertedTo(const runtime::TypeInfo& type) const {
    // This is the last conversion's type if there is one, so each conversion is checked against
    // the one before it. Conversions affect this type and the text; getters still return the
    // member's own type.
    const runtime::TypeInfo& result = ResultType();
    if (!result.IsAssignableTo(type))
        throw runtime::InvalidCastException("The member path " + ToString() + " gives " +
                                            std::string(result.FullName()) + ", which is no " +
                                            std::string(type.FullName()));
    MemberPath converted = *this;
    converted._conversions.push_back(&type);
    return converted;
}

const runtime::TypeInfo& MemberPath::ResultType() const {
    if (!_conversions.empty())
        return *_conversions.back();
    // A method step has no result type, so a path ending in one falls back to the root.
    if (!_steps.empty() && _steps.back().ResultType())
        return *_steps.back().ResultType();
    return *_root;
}

std::string MemberPath::ToString() const {
    std::string body = _captured ? "" : "x";
    for (const MemberStep& step : _steps)
        body += (body.empty() ? "" : ".") + step.Name();
    // Each conversion goes in front, so the latest is outermost: converting x.A to First and then
    // Second gives "x => (Second)(First)x.A".
    for (const runtime::TypeInfo* type : _conversions)
        body = "(" + std::string(type->Name()) + ")" + body;
    return (_captured ? "() => " : "x => ") + body;
}

// ---- ExpressionUtils -----------------------------------------------------------------------------

const MemberStep& ExpressionUtils::GetMemberExpression(const MemberPath& expression) {
    if (expression.Steps().empty() || expression.Conversions() > 1)
        NotAMemberAccess();
    // The reference points into the path's own steps and is valid only as long as the path.
    return expression.Steps().back();
}

const runtime::MemberInfo& ExpressionUtils::GetProperty(const MemberPath& expression) {
    const MemberStep& step = GetMemberExpression(expression);
    if (!step.member || step.member->IsField())
        throw runtime::InvalidOperationException("Member with Name '" + step.Name() + "' is not a property.");
    return *step.member;
}

namespace {
// Run once when a getter or setter is made, so that the function made can upcast its instance
// without testing the result.
void RequireInstance(const runtime::TypeInfo& instanceType, const runtime::MemberInfo& property) {
    if (!instanceType.IsAssignableTo(property.DeclaringType()))
        throw runtime::InvalidCastException(std::string(instanceType.FullName()) + " has no property '" +
                                            property.Name() + "'");
}
} // namespace

std::function<PathValue(void* instance)>
ExpressionUtils::CreateGetter(const MemberPath& expression, const runtime::TypeInfo& instanceType) {
    const runtime::MemberInfo& property = GetProperty(expression);
    RequireInstance(instanceType, property);
    // Holds references to the registered property and to `instanceType`, which must outlive the
    // function; the path itself may go.
    return [&property, &instanceType](void* instance) {
        std::shared_ptr<void> box = property.Type().Create();
        property.Get(instanceType.UpcastTo(property.DeclaringType(), instance), box.get());
        return PathValue{&property.Type(), box.get(), box};
    };
}

std::function<void(void* instance, const void* value)>
ExpressionUtils::CreateSetter(const MemberPath& expression, const runtime::TypeInfo& instanceType) {
    const runtime::MemberInfo& property = GetProperty(expression);
    RequireInstance(instanceType, property);
    return [&property, &instanceType](void* instance, const void* value) {
        property.Set(instanceType.UpcastTo(property.DeclaringType(), instance), value);
    };
}

// ---- ExpressionExtensions ------------------------------------------------------------------------

std::function<PathValue(void* x)> ExpressionExtensions::ToGetter(const MemberPath& expression) {
    // Copies the path, so the function does not depend on the caller's one.
    return [expression](void* x) {
        if (expression.Steps().empty())
            return PathValue{&expression.Root(), expression.IsCaptured() ? expression.CapturedObject() : x,
                             nullptr};
        // Not strict, unlike InvokeGetter: a path that begins at a static member can be read, even
        // with a null x.
        PathValue owner = Owner(expression, x, false);
        return Read(owner, expression.Steps().back());
    };
}

std::function<void(void* x, const void* y)> ExpressionExtensions::ToSetter(const MemberPath& expression) {
    if (expression.Steps().empty() || expression.Conversions() > 0)
        throw runtime::InvalidCastException("The member path " + expression.ToString() +
                                            " is not a member read");
    const MemberStep step = expression.Steps().back();
    // A method step is refused while the setter is being made, not at its first call.
    if (!step.member)
        UnknownMemberType(step);
    const runtime::MemberInfo& member = *step.member;
    const runtime::TypeInfo& owner = *step.owner;
    // The steps before the last are not followed. For x.A.B the argument must be the object that
    // holds B, of the type recorded as the step's owner.
    return [&member, &owner](void* x, const void* y) {
        member.Set(owner.UpcastTo(member.DeclaringType(), x), y);
    };
}

PathValue ExpressionExtensions::InvokeGetter(const MemberPath& expression, void* x) {
    PathValue owner = Owner(expression, x, true);
    return Read(owner, expression.Steps().back());
}

void ExpressionExtensions::InvokeSetter(const MemberPath& expression, void* x, const void* value) {
    // The local owner keeps any copy alive until Set is done. If a property on the way returned a
    // plain value, the assignment lands in that copy; if it returned a pointer, it reaches the
    // object pointed to.
    PathValue owner = Owner(expression, x, true);
    const MemberStep& last = expression.Steps().back();
    if (!last.member)
        UnknownMemberType(last);
    last.member->Set(AsDeclaring(owner, *last.member), value);
}

// ---- typed forms ---------------------------------------------------------------------------------

void detail::CheckValueType(const runtime::TypeInfo& expected, const runtime::TypeInfo& given,
                            const MemberPath& path) {
    // Compares identity, so a derived type does not pass: the typed forms cast through void
    // pointers and need exactly the same type.
    if (&expected != &given)
        throw runtime::InvalidCastException("The member path " + path.ToString() + " gives " +
                                            std::string(given.FullName()) + ", not " +
                                            std::string(expected.FullName()));
}

void* detail::AsRoot(const MemberPath& path, const runtime::TypeInfo& type, void* x) {
    // A captured path starts from its own object and ignores x, so the type of x does not matter.
    if (path.IsCaptured())
        return x;
    void* root = type.UpcastTo(path.Root(), x);
    if (!root)
        throw runtime::InvalidCastException(std::string(type.FullName()) + " is no " +
                                            std::string(path.Root().FullName()));
    return root;
}

} // namespace foundation
