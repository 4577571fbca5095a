#include "framework/testing/register_testing_types.hpp"

#include "framework/testing/fake_canvas_input_tester.hpp"
#include "framework/testing/fake_cursor.hpp"
#include "framework/testing/fake_fingers.hpp"
#include "framework/testing/iam_a_button.hpp"
#include "framework/testing/image_comparer.hpp"
#include "framework/testing/performance_collector.hpp"
#include "framework/testing/test_input.hpp"
#include "framework/testing/test_input_module.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

void RegisterTestingTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    m.Class<TestInput>("Framework.Testing.TestInput").Base<engine::Behaviour>();
    m.Class<TestInputModule>("Framework.Testing.TestInputModule").Base<engine::PointerInputModule>();
    m.Class<FakeCursor>("Framework.Testing.FakeCursor").Base<engine::Behaviour>();
    m.Class<FakeFingers>("Framework.Testing.FakeFingers").Base<engine::Behaviour>();
    m.Class<FakeCanvasInputTester>("Framework.Testing.FakeCanvasInputTester").Base<engine::Behaviour>();
    m.Class<IamAButton>("Framework.Testing.IamAButton").Base<engine::Behaviour>();
    m.Class<PerformanceCollector>("Framework.Testing.PerformanceCollector").Base<engine::Behaviour>();
    m.Class<ImageComparsionException>("Framework.Testing.ImageComparsionException");
}

} // namespace framework
