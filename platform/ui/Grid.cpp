#include "platform/ui/Grid.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

NLOHMANN_JSON_SERIALIZE_ENUM(Grid::Arrangement,
                             {{Grid::Arrangement::Horizontal, "Horizontal"}, {Grid::Arrangement::Vertical, "Vertical"}})
TARNVALE_UI_SETTINGS(Grid::Settings, arrangement, cellWidth, cellHeight, maxPerLine, hideInactive, repositionNow)
TARNVALE_UI_SETTINGS(Table::Settings, columns, padding, hideInactive)
TARNVALE_REGISTER_COMPONENT(Grid);
TARNVALE_REGISTER_COMPONENT(Table);

void Grid::Configure(const Settings& settings) {
    arrangement_ = settings.arrangement;
    SetCellSize(settings.cellWidth, settings.cellHeight);
    SetMaxPerLine(settings.maxPerLine);
    hideInactive_ = settings.hideInactive;
    repositionNow_ = settings.repositionNow;
}

void Grid::SetCellSize(float width, float height) {
    if (!(width >= 0) || !(height >= 0)) {
        engine::Log::Error("Grid: a cell size below zero is refused");
        return;
    }
    cellWidth_ = width;
    cellHeight_ = height;
}

void Grid::OnLateUpdate() {
    if (repositionNow_) Reposition();
}

void Grid::Reposition() {
    repositionNow_ = false;
    int x = 0;
    int y = 0;
    for (engine::Transform* child : GetTransform().Children()) {
        if (hideInactive_ && !child->GetGameObject().ActiveSelf()) continue;
        const float z = child->LocalPosition().z;
        if (arrangement_ == Arrangement::Horizontal) {
            child->SetLocalPosition({cellWidth_ * static_cast<float>(x), -cellHeight_ * static_cast<float>(y), z});
        } else {
            child->SetLocalPosition({cellWidth_ * static_cast<float>(y), -cellHeight_ * static_cast<float>(x), z});
        }
        if (++x >= maxPerLine_ && maxPerLine_ > 0) {
            x = 0;
            ++y;
        }
    }
    OnReposition.Raise();
}

void Table::Configure(const Settings& settings) {
    columns_ = settings.columns > 0 ? settings.columns : 0;
    padding_ = {std::max(0.f, settings.padding[0]), std::max(0.f, settings.padding[1])};
    hideInactive_ = settings.hideInactive;
}

void Table::Reposition() {
    float x = 0;
    float y = 0;
    float rowHeight = 0;
    int column = 0;
    for (engine::Transform* child : GetTransform().Children()) {
        if (hideInactive_ && !child->GetGameObject().ActiveSelf()) continue;
        const Widget* widget = child->GetGameObject().GetComponent<Widget>();
        const Rect r = widget ? widget->LocalRect() : Rect{};
        // The child's top-left corner goes to the cursor.
        const engine::Vector3 p = child->LocalPosition();
        child->SetLocalPosition({x - r.xMin, y - r.yMax, p.z});
        x += r.Width() + padding_.x;
        rowHeight = std::max(rowHeight, r.Height());
        if (++column >= columns_ && columns_ > 0) {
            column = 0;
            x = 0;
            y -= rowHeight + padding_.y;
            rowHeight = 0;
        }
    }
}

}  // namespace tarnvale::ui
