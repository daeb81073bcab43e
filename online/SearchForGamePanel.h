#pragma once

#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

// A placeholder the menu's scene may hold for a search screen; it does nothing.
class SearchForGamePanel final : public CachedComponent {};

}  // namespace tarnvale
