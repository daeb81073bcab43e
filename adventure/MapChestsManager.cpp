/*
 * Keeps the map's chests and stores which are open as one text in the player's profile. Configure
 * takes the chests from the scene data, Init lays the stored states over them and writes the text
 * back, and SaveChestsData builds that text. Init runs at start and again at each of the player
 * events followed in OnCreate, so it has to bear repeated calls.
 */
#include "adventure/MapChestsManager.h"

#include <cctype>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneData.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

inline void to_json(nlohmann::json& j, const Chest& chest) {
    j = nlohmann::json{{"id", chest.id},
                       {"targetEpisode", chest.targetEpisode},
                       {"targetStage", chest.targetStage},
                       {"amountStars", chest.amountStars},
                       {"isOpened", chest.isOpened}};
    engine::SceneData::WriteNamed(j["targetType"], chest.targetType, kStageTypeNames);
}

inline void from_json(const nlohmann::json& j, Chest& chest) {
    // Reading into a fresh Chest gives absent keys their defaults, not old values of the target.
    // If a value has the wrong type and the read throws, the target is left unchanged.
    Chest read;
    read.id = j.value("id", read.id);
    read.targetEpisode = j.value("targetEpisode", read.targetEpisode);
    read.targetStage = j.value("targetStage", read.targetStage);
    read.amountStars = j.value("amountStars", read.amountStars);
    read.isOpened = j.value("isOpened", read.isOpened);
    if (const auto type = j.find("targetType"); type != j.end()) {
        engine::SceneData::ReadNamed(*type, read.targetType, kStageTypeNames, "targetType", StageType::Bonus);
    }
    chest = std::move(read);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MapChestsManager::Settings, chests)
TARNVALE_REGISTER_COMPONENT(MapChestsManager);

namespace {
constexpr const char* kMapChestsClass = "MapChestsManager";
}  // namespace

bool Chest::IsDone() const {
    const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    // Without an adventure manager the stars count as 0, so a chest that asks for 1 or more is not
    // done.
    const int stars =
        adventure != nullptr ? adventure->GetStageInfo(targetEpisode, targetStage, targetType).StarsCount() : 0;
    return stars >= amountStars;
}

// Init splits this form again at the first percent sign, so both must change together.
std::string Chest::Serialize() const { return id + "%" + std::string(TextFormat::BoolText(isOpened)); }

void MapChestsManager::Configure(const Settings& settings) {
    chests_.clear();
    for (const Chest& chest : settings.chests) {
        // The id is written raw into the stored text, where a separator inside it would break the
        // splitting in Init.
        if (chest.id.empty() || StageSettings::HoldsStoredSeparator(chest.id)) {
            Console::Error(kMapChestsClass, "Configure()", "the chest id", engine::AsciiText::Printable(chest.id),
                           "is empty or holds a list separator; the chest is left out");
            continue;
        }
        chests_.push_back(chest);
    }
}

// The pointer leads into chests_ and is good until Configure rebuilds the list. Of equal ids the
// first is found.
Chest* MapChestsManager::GetChest(std::string_view id) {
    for (Chest& chest : chests_) {
        if (chest.id == id) return &chest;
    }
    return nullptr;
}

void MapChestsManager::SaveChestsData() {
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return;  // the lookup has logged it
    std::string text;
    for (const Chest& chest : chests_) {
        // The bar goes between entries only, with none at the end: two chests give a text such as
        // "a%True|b%False".
        if (!text.empty()) text += '|';
        text += chest.Serialize();
    }
    players->SetMapChests(text);
}

void MapChestsManager::Init() {
    const PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return;
    const std::string stored = players->MapChests();
    // Nothing stored yet: every chest of the map starts closed.
    if (stored.empty()) {
        for (Chest& chest : chests_) chest.SetState(false);
    }
    std::size_t start = 0;
    while (!stored.empty()) {
        const std::size_t bar = stored.find('|', start);
        // For "a%True|b%False" the first bar is at 6, so the entry is the 6 characters "a%True"
        // and the next start is 7. For the last entry bar is npos; the count is then huge and
        // substr cuts it at the end of the text.
        const std::string_view entry = std::string_view(stored).substr(start, bar - start);
        const std::size_t percent = entry.find('%');
        // Stays empty for an entry without a percent sign or with any other word, which tells a
        // bad entry from a closed chest.
        std::optional<bool> opened;
        if (percent != std::string_view::npos) {
            std::string state(entry.substr(percent + 1));
            // The state is compared in lower case, so "True" and "true" both count. The cast to
            // unsigned char is needed because tolower is undefined for negative values.
            for (char& c : state) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (state == "true") opened = true;
            if (state == "false") opened = false;
        }
        if (!opened) {
            Console::Error(kMapChestsClass, "Init()", "the stored entry", engine::AsciiText::Printable(entry),
                           "is not id%True or id%False; it is skipped");
        } else if (Chest* chest = GetChest(entry.substr(0, percent))) {
            // An id that matches no chest of this map is passed over without a log line.
            chest->SetState(*opened);
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // The stored text lists the chests of this map, in its order.
    SaveChestsData();
}

void MapChestsManager::OnCreate() {
    Listen(PlayersManager::OnCurrentPlayerRewriteOnClient, [this] { Init(); });
    Listen(PlayersManager::OnCurrentPlayerRewriteOnServer, [this] { Init(); });
    Listen(PlayersManager::OnCurrentPlayerCreateOnServer, [this] { Init(); });
    Listen(PlayersManager::OnCurrentPlayerChanged, [this] { Init(); });
}

void MapChestsManager::OnStart() { Init(); }

}  // namespace tarnvale
