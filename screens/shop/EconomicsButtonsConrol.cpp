/*
 * Passes taps on the gold and rune buttons to OnClickGold and OnClickRune, and writes balances
 * into the labels beside them. OnStart joins each button to its event; UpdateGold and UpdateRune
 * take the new value from the caller, since nothing here reads a balance itself. An unset button
 * or label is skipped.
 */
#include "screens/shop/EconomicsButtonsConrol.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

namespace {
std::string EconomicsButtonsAmount(int value) { return value < 1 ? "0" : TextFormat::GroupedNumberTrimmed(value); }
}  // namespace

TARNVALE_UI_SETTINGS(EconomicsButtonsConrol::Settings, goldLbl, runeLbl, goldBtn, runeBtn)
TARNVALE_REGISTER_COMPONENT(EconomicsButtonsConrol);

void EconomicsButtonsConrol::OnStart() {
    if (ui::Button* button = settings_.goldBtn.Get()) {
        // The old handle is dropped before listening again, so a repeated OnStart still leaves one
        // listener per button.
        Drop(goldClick_);
        goldClick_ = Listen(button->OnClick(), [this] { (void)ActionExtension::SafeInvoke(OnClickGold); });
    }
    if (ui::Button* button = settings_.runeBtn.Get()) {
        Drop(runeClick_);
        runeClick_ = Listen(button->OnClick(), [this] { (void)ActionExtension::SafeInvoke(OnClickRune); });
    }
}

void EconomicsButtonsConrol::UpdateGold(int value) {
    if (ui::Label* label = settings_.goldLbl.Get()) label->SetText(EconomicsButtonsAmount(value));
}

void EconomicsButtonsConrol::UpdateRune(int value) {
    if (ui::Label* label = settings_.runeLbl.Get()) label->SetText(EconomicsButtonsAmount(value));
}

}  // namespace tarnvale
