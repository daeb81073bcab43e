#pragma once

#include <string>

#include "adventure/BonusStagePointControl.h"
#include "adventure/BorderStaegPointControl.h"
#include "adventure/HintViewer.h"
#include "adventure/StagePointControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// A map hint tied to one point of the map; the kinds below decide from the
// point, through MapHintRules, whether the hint is due and what it says.
template <class Point>
class StagePointHintViewer : public HintViewer {
public:
    struct Settings : HintViewer::Settings {
        engine::Ref<Point> stagePoint;
    };
    void Configure(const Settings& settings) {
        ConfigureBase(settings);
        stagePoint_ = settings.stagePoint;
        if (stagePoint_.Get() == nullptr) engine::ReportDataError("no stagePoint; the viewer shows no hint");
    }

protected:
    const Point* StagePoint() const { return stagePoint_.Get(); }

private:
    engine::Ref<Point> stagePoint_;
};

// A stage point's hint: its number, or a bonus stage's plain text, while it is open.
class LevelHintViewer final : public StagePointHintViewer<StagePointControl> {
public:
    bool NeedShow() const override;
    std::string Message() const override;
};

// A locked border's hint: the stars of the previous episodes still missing.
class BridgeHintViewer final : public StagePointHintViewer<BorderStaegPointControl> {
public:
    bool NeedShow() const override;
    std::string Message() const override;
};

// A bonus chest's hint, while the chest is still closed to the player.
class ChestHintViewer final : public StagePointHintViewer<BonusStagePointControl> {
public:
    bool NeedShow() const override;
};

}  // namespace tarnvale
