// Registration of the tutorial's action nodes, one function per family of actions.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

void RegisterFlowActionTypes(runtime::ModuleBuilder& module);
void RegisterBubbleActionTypes(runtime::ModuleBuilder& module);
void RegisterPointingActionTypes(runtime::ModuleBuilder& module);
void RegisterScreenActionTypes(runtime::ModuleBuilder& module);
void RegisterStationActionTypes(runtime::ModuleBuilder& module);
void RegisterMissionStateActionTypes(runtime::ModuleBuilder& module);
void RegisterProgressActionTypes(runtime::ModuleBuilder& module);

} // namespace game
