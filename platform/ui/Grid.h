#pragma once

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale::ui {

// Lays its children out in cells of one size, in child order: along a row
// (or a column) until maxPerLine, then the next line below (or to the
// right). Reposition does it at once; repositionNow asks for it before the
// next frame's late updates.
class Grid final : public engine::Component {
public:
    enum class Arrangement : std::int32_t { Horizontal, Vertical };

    struct Settings {
        Arrangement arrangement = Arrangement::Horizontal;
        float cellWidth = 200;
        float cellHeight = 200;
        int maxPerLine = 0;  // 0: one line
        bool hideInactive = true;
        bool repositionNow = false;
    };
    void Configure(const Settings& settings);

    // Raised after every layout, once the children stand in their cells.
    engine::Event<void()> OnReposition;

    void Reposition();
    void SetRepositionNow() { repositionNow_ = true; }
    bool RepositionPending() const { return repositionNow_; }
    float CellWidth() const { return cellWidth_; }
    float CellHeight() const { return cellHeight_; }
    void SetCellSize(float width, float height);
    int MaxPerLine() const { return maxPerLine_; }
    void SetMaxPerLine(int count) { maxPerLine_ = count > 0 ? count : 0; }

protected:
    void OnStart() override { Reposition(); }
    void OnLateUpdate() override;

private:
    float cellWidth_ = 200;
    float cellHeight_ = 200;
    int maxPerLine_ = 0;
    Arrangement arrangement_ = Arrangement::Horizontal;
    bool hideInactive_ = true;
    bool repositionNow_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(Grid::Settings);

// Lays its children out by their own widget sizes: left to right in rows of
// `columns` (0: one row), each row below the tallest of the one before,
// with padding between; the children's top-left corners meet the cursor.
class Table final : public engine::Component {
public:
    struct Settings {
        int columns = 0;
        std::array<float, 2> padding{0, 0};
        bool hideInactive = true;
    };
    void Configure(const Settings& settings);

    void Reposition();

protected:
    void OnStart() override { Reposition(); }

private:
    engine::Vector2 padding_{0, 0};
    int columns_ = 0;
    bool hideInactive_ = true;
};

TARNVALE_UI_DECLARE_SETTINGS(Table::Settings);

}  // namespace tarnvale::ui
