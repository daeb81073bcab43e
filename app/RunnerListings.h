#pragma once

#include <string>
#include <vector>

namespace tarnvale::app {

// What the runner lists on request, so a scene author (and the runner's
// tests) can see what the built game knows and what a scene made of it.

// The component types scene data can name, one a line, in name order.
std::string ComponentTypesText();

// One line per live object of the active scene, then of the persistent one:
// its path from its root and the registered types of its components, in
// component order ("object 'Yard/Wheel' in 'RunnerDemo': Spinner").
std::vector<std::string> ObjectLines();

}  // namespace tarnvale::app
