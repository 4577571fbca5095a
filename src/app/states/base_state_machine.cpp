/*
 * Builds the `StateException` texts for an empty factory list, a state the factory returned as
 * null, and a payload mismatch.
 */
#include "app/states/base_state_machine.hpp"

namespace app::detail {

std::string NoStatesMessage(const runtime::TypeInfo& contract) {
    return "No states found in BaseStateMachine<" + std::string(contract.Name()) + ">";
}

std::string MissingStateMessage(const runtime::TypeInfo& state) {
    return "Cannot find game state " + std::string(state.FullName()) + "!";
}

// `state` is the contract type when the object's own class is not registered.
std::string NotPayloadedMessage(const runtime::TypeInfo& state, const runtime::TypeInfo& payload) {
    return "State " + std::string(state.FullName()) + " mut be instance of IPayloadedState<" +
           std::string(payload.Name()) + ">!";
}

} // namespace app::detail
