#pragma once

#include "combat/HeroType.h"
#include "units/Hero.h"

namespace tarnvale::test {

// A hero kind for tests: the hero as it is, answering the type it is given
// (Lion unless told otherwise), so that stored keys have a real hero name.
class TestHero final : public Hero {
public:
    HeroType Type() const override { return type_; }
    void SetType(HeroType type) { type_ = type; }

private:
    HeroType type_ = HeroType::Lion;
};

}  // namespace tarnvale::test
