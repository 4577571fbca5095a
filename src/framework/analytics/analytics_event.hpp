// One analytics event and the contract of a back end that delivers events. The framework has no back
// end of its own; an application supplies one.
#pragma once

#include "runtime/ordered_map.hpp"

#include <any>
#include <memory>
#include <string>

namespace framework {

class AnalyticsEvent {
public:
    using ContentMap = runtime::OrderedMap<std::string, std::any>;

    /// An event with a new, empty parameter map.
    explicit AnalyticsEvent(std::string name)
        : Name(std::move(name))
        , Content(std::make_shared<ContentMap>()) {}
    /// An event that shares `content`: later changes to the map show in the event. A null map is
    /// kept as none.
    AnalyticsEvent(std::string name, std::shared_ptr<ContentMap> content)
        : Name(std::move(name))
        , Content(std::move(content)) {}

    std::string Name;
    std::shared_ptr<ContentMap> Content;
};

class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    /// Delivers one event.
    virtual void SendEvent(AnalyticsEvent event) = 0;
    /// Starts the back end's service.
    virtual void InitSdk() = 0;
};

} // namespace framework
