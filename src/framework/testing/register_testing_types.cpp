/*
 * Tells the type registry the names, bases and interfaces of the test tools, so they can be
 * created and cast by name at run time. All entries made here go into the module "Framework",
 * while the test case types are added by a function of their own in between. Interfaces come
 * before their implementers, and the test framework exceptions before those derived from them.
 * Keep that order when adding a type.
 */
#include "framework/testing/register_testing_types.hpp"

#include "framework/testing/fake_canvas_input_tester.hpp"
#include "framework/testing/fake_cursor.hpp"
#include "framework/testing/fake_fingers.hpp"
#include "framework/testing/iam_a_button.hpp"
#include "framework/testing/image_comparer.hpp"
#include "framework/testing/object_finders.hpp"
#include "framework/testing/performance_collector.hpp"
#include "framework/testing/test_case.hpp"
#include "framework/testing/test_commands.hpp"
#include "framework/testing/test_framework_exceptions.hpp"
#include "framework/testing/test_input.hpp"
#include "framework/testing/test_input_module.hpp"
#include "framework/testing/view_test_provider.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

// The names are plain strings, independent of the C++ identifiers: renaming a class does not
// change the name it is looked up by, and changing a string breaks whatever refers to the old one.
void RegisterTestingTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    m.Class<TestInput>("Framework.Testing.TestInput").Base<engine::Behaviour>();
    // Registered below the pointer input module, not directly below Behaviour like the components
    // around it.
    m.Class<TestInputModule>("Framework.Testing.TestInputModule").Base<engine::PointerInputModule>();
    m.Class<FakeCursor>("Framework.Testing.FakeCursor").Base<engine::Behaviour>();
    m.Class<FakeFingers>("Framework.Testing.FakeFingers").Base<engine::Behaviour>();
    m.Class<FakeCanvasInputTester>("Framework.Testing.FakeCanvasInputTester").Base<engine::Behaviour>();
    m.Class<IamAButton>("Framework.Testing.IamAButton").Base<engine::Behaviour>();
    m.Class<PerformanceCollector>("Framework.Testing.PerformanceCollector").Base<engine::Behaviour>();
    m.Class<ImageComparsionException>("Framework.Testing.ImageComparsionException");
    // Takes the registry itself, not the module handle. Its place between the components and the
    // commands is part of the fixed order.
    RegisterTestCaseTypes(registry);
    // A new command needs its own entry here with Implements, which records its link to
    // ITestCommand.
    m.Interface<ITestCommand>("Framework.Testing.ITestCommand");
    m.Class<ClickObjectTestCommand>("Framework.Testing.ClickObjectTestCommand").Implements<ITestCommand>();
    m.Class<WaitActiveObjectTestCommand>("Framework.Testing.WaitActiveObjectTestCommand")
        .Implements<ITestCommand>();
    m.Class<WaitInActiveObjectTestCommand>("Framework.Testing.WaitInActiveObjectTestCommand")
        .Implements<ITestCommand>();
    m.Class<WaitCreateObjectTestCommand>("Framework.Testing.WaitCreateObjectTestCommand")
        .Implements<ITestCommand>();
    m.Class<WaitForEndOfFramesTestCommand>("Framework.Testing.WaitForEndOfFramesTestCommand")
        .Implements<ITestCommand>();
    m.Class<WaitForSecondsTestCommand>("Framework.Testing.WaitForSecondsTestCommand")
        .Implements<ITestCommand>();
    // FindTestObjectsHelper::Find asks the registry for this interface and upcasts the created
    // finder to it, so both the interface and the Implements links are needed for lookups. A new
    // finder has to be added here before a target can name it.
    m.Interface<IObjectFinder>("Framework.Testing.IObjectFinder");
    m.Class<HierarchyObjectFinder>("Framework.Testing.HierarchyObjectFinder").Implements<IObjectFinder>();
    m.Class<TestLabelObjectFinder>("Framework.Testing.TestLabelObjectFinder").Implements<IObjectFinder>();
    // The label is the one field registered here, under its exact member name including the
    // underscore; the label finder compares its key with this value.
    m.Class<TestLabelComponent>("Framework.Testing.TestLabelComponent")
        .Base<engine::Behaviour>()
        .Field("_label", &TestLabelComponent::_label);
    // The object exception derives from this one, and the null, time-out and duplicate exceptions
    // derive from the object exception, so each base is registered ahead of its children.
    m.Class<TestFrameworkException>("Framework.Testing.TestFrameworkException");
    m.Class<TestFrameworkObjectException>("Framework.Testing.TestFrameworkObjectException")
        .Base<TestFrameworkException>();
    m.Class<TestFrameworkNullObjectException>("Framework.Testing.TestFrameworkNullObjectException")
        .Base<TestFrameworkObjectException>();
    m.Class<TestFrameworkTimeOutException>("Framework.Testing.TestFrameworkTimeOutException")
        .Base<TestFrameworkObjectException>();
    m.Class<TestFrameworkDuplicateException>("Framework.Testing.TestFrameworkDuplicateException")
        .Base<TestFrameworkObjectException>();
    // These last three are registered without a base, so the registry entries made here do not
    // link them to TestFrameworkException.
    m.Class<NotFoundTestElementException>("Framework.Testing.NotFoundTestElementException");
    m.Class<ViewWaitTooLongException>("Framework.Testing.ViewWaitTooLongException");
    m.Class<ViewWaitDisappearTooLongException>("Framework.Testing.ViewWaitDisappearTooLongException");
}

} // namespace framework
