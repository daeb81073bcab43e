#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "units/GamePerson.h"
#include "units/Warrior.h"

namespace tarnvale::test {

// A warrior class template made in code: the stats every test person fights with.
inline engine::Template WarriorTemplate(const Warrior::Settings& settings) {
    engine::Template templ;
    templ.name = "WarriorClass";
    templ.build = [settings](engine::GameObject& root) { root.AddComponent<Warrior>(settings); };
    return templ;
}

// A person of kind P on `object`, its class copy installed, as a unit's
// template gives it one.
template <class P>
P& AddTestPerson(engine::GameObject& object, const Warrior::Settings& classSettings = {},
                 const GamePerson::Settings& personSettings = {}) {
    auto& person = object.AddComponent<P>(personSettings);
    const engine::Template templ = WarriorTemplate(classSettings);
    person.SetBaseParameters(&templ);
    return person;
}

// A unit of kind P on a "Person" object in its own "Unit" container.
template <class P>
P& MakeUnitOf(const Warrior::Settings& classSettings, const GamePerson::Settings& personSettings = {}) {
    engine::GameObject& container = engine::GameObject::Create("Unit");
    return AddTestPerson<P>(engine::GameObject::Create("Person", &container.GetTransform()), classSettings,
                            personSettings);
}

}  // namespace tarnvale::test
