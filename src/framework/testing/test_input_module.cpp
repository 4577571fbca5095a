/*
 * Stores the new `TestInput` before installing it, so `GetTestInput` returns the source the module
 * reads.
 */
#include "framework/testing/test_input_module.hpp"

#include "engine/scene/scene_object.hpp"
#include "framework/testing/test_input.hpp"

namespace framework {

void TestInputModule::Awake() {
    _input = &Owner().AddComponent<TestInput>();
    SetInputOverride(_input);
    forceModuleActive = true;
}

} // namespace framework
