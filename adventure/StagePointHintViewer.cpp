/*
 * Decides for three kinds of map point whether a hint is due and what it says. Each viewer reads
 * its point's state at the time of the call, adds whether the map is still, and leaves the
 * decision to MapHintRules. A viewer without a point shows nothing.
 */
#include "adventure/StagePointHintViewer.h"

#include <nlohmann/json.hpp>

#include "adventure/MapHintRules.h"

namespace tarnvale {

// The macro handles just the members named in it, so the fields inherited from
// HintViewer::Settings are listed beside stagePoint.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelHintViewer::Settings, hintArrowPosition, hintPoint, hintMessageKey,
                                                stagePoint)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BridgeHintViewer::Settings, hintArrowPosition, hintPoint,
                                                hintMessageKey, stagePoint)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChestHintViewer::Settings, hintArrowPosition, hintPoint, hintMessageKey,
                                                stagePoint)
TARNVALE_REGISTER_COMPONENT(LevelHintViewer);
TARNVALE_REGISTER_COMPONENT(BridgeHintViewer);
TARNVALE_REGISTER_COMPONENT(ChestHintViewer);

bool LevelHintViewer::NeedShow() const {
    const StagePointControl* point = StagePoint();
    return point != nullptr && MapHintRules::LevelNeedShow(point->IsUnlocked(), MapHintRules::MapIsStill());
}

std::string LevelHintViewer::Message() const {
    const StagePointControl* point = StagePoint();
    // Without a point there is no number to insert, so the base text is returned with any
    // placeholder left in.
    if (point == nullptr) return HintViewer::Message();
    return MapHintRules::LevelMessage(HintViewer::Message(), point->Type() == StageType::Bonus, point->StageNumber());
}

bool BridgeHintViewer::NeedShow() const {
    const BorderStaegPointControl* point = StagePoint();
    return point != nullptr &&
           MapHintRules::BridgeNeedShow(point->IsUnlocked(), point->NeedStars(), MapHintRules::MapIsStill());
}

std::string BridgeHintViewer::Message() const {
    const BorderStaegPointControl* point = StagePoint();
    if (point == nullptr) return HintViewer::Message();
    // With 4 stars still needed, "4" is put into the text.
    return MapHintRules::BridgeMessage(HintViewer::Message(), point->NeedStars());
}

bool ChestHintViewer::NeedShow() const {
    const BonusStagePointControl* point = StagePoint();
    // Asks about the chest, not the stage. The text needs no number, so the base Message() serves
    // unchanged.
    return point != nullptr && MapHintRules::ChestNeedShow(point->ChestUnlocked(), MapHintRules::MapIsStill());
}

}  // namespace tarnvale
