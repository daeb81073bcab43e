#pragma once

#include "platform/engine/GameObject.h"
#include "platform/nav/GridLayout.h"
#include "platform/nav/NavGrid.h"
#include "units/GamePerson.h"

namespace tarnvale::test {

// A person whose ability to move the test switches.
class MovablePerson final : public GamePerson {
public:
    bool canMove = true;
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Hero; }
    bool CanMove() override { return canMove; }
};

// An open floor of 30 x 30 cells of size 1 centred on the origin.
inline void MakeOpenFloor() {
    engine::GameObject::Create("Floor").AddComponent<nav::NavGrid>().Build(
        nav::GridLayout::Open(30, 30, 1.0f, {-15, 0, -15}));
}

}  // namespace tarnvale::test
