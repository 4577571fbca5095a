// Registers the document's node bases when the tutorial engine has not (see the .cpp).
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

void RegisterTutorialNodeBasesIfMissing(runtime::ModuleBuilder& m);

} // namespace game
