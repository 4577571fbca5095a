// The consent screen's place in a location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds the consent screen over the `GDPRView` of the loaded interface scene (an
/// `InvalidOperationException` when it is resolved and there is none) and lists it with the screen
/// manager for the container's life.
void InstallConsentScreenBindings(runtime::di::Container& container);

} // namespace game
