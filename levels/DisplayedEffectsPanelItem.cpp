/*
 * Showing and hiding a row switches its whole game object on or off.
 */
#include "levels/DisplayedEffectsPanelItem.h"

#include "platform/engine/GameObject.h"

namespace tarnvale {

void DisplayedEffectsPanelItem::Show() { GetGameObject().SetActive(true); }

void DisplayedEffectsPanelItem::Hide() { GetGameObject().SetActive(false); }

}  // namespace tarnvale
