#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/NavigationMessage.h"

namespace tarnvale::test {

// One navigation message to an agent with a steered proxy: whether it should
// make the unit step toward its goal.
struct MessageCase {
    std::string name;
    nav::NavigationEvent code;
    bool ownUnit;
    bool steps;
};

// Blocked codes step the unit; every other code, and any other unit's
// message, leaves it alone.
inline auto NavigationMessageCases() {
    return ::testing::Values(MessageCase{"NoRouteExists", nav::NavigationEvent::NoRouteExists, true, true},
                             MessageCase{"DestinationBlocked", nav::NavigationEvent::DestinationBlocked, true, true},
                             MessageCase{"DestinationReached", nav::NavigationEvent::DestinationReached, true, false},
                             MessageCase{"Stuck", nav::NavigationEvent::Stuck, true, false},
                             MessageCase{"OutsideGrid", nav::NavigationEvent::OutsideGrid, true, false},
                             MessageCase{"AnotherUnitBlocked", nav::NavigationEvent::DestinationBlocked, false, false},
                             MessageCase{"AnotherUnitNoRoute", nav::NavigationEvent::NoRouteExists, false, false});
}

// Delivers the case's message from the proxy, or from a stranger, as the
// navigation frame does.
inline void RaiseMessage(const MessageCase& c, engine::GameObject& proxy) {
    engine::GameObject& stranger = engine::GameObject::Create("OtherProxy");
    nav::NavigationMessage message;
    message.unit = engine::Ref<engine::GameObject>(c.ownUnit ? &proxy : &stranger);
    message.code = c.code;
    nav::Navigation::Deliver(message);
}

}  // namespace tarnvale::test
