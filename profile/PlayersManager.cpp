#include "profile/PlayersManager.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameReport.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/CountersManager.h"
#include "net/NetworkConnection.h"
#include "net/RequestManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "profile/PlayersManagerPrivate.h"
#include "profile/TXTStorageData.h"
#include "social/FacebookManager.h"
#include "social/GameAnalytics.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayersManager::Settings, userExperiencePerUserLevel,
                                                heroExperienceFirstCoefficient, heroExperienceSecondCoefficient,
                                                initGoldCount, initRuneCount)
TARNVALE_REGISTER_COMPONENT(PlayersManager);

using namespace playersmanager;

// ---- identity and file -------------------------------------------------------

IStorageData& PlayersManager::CurrentPlayer() {
    if (!*currentPlayer_) {
        std::string fileName = LastFileName();
        const bool plain = engine::Files::IsPlainFileName(fileName);
        if (!plain)
            Console::Error(kClass, "CurrentPlayer", "refused profile name", fileName, "(not a plain file name)");
        if (!plain || !TXTStorageData::HasFile(fileName)) {
            // The last profile is gone: back to the device profile, and the
            // social login that pointed at it is forgotten.
            SetLastFileName("");
            fileName = LastFileName();
            (void)FacebookManager::HideLogout();
        }
        OpenStore(fileName);
    }
    return **currentPlayer_;
}

void PlayersManager::OpenStore(std::string_view fileName) {
    currentPlayer_ = std::make_unique<TXTStorageData>(fileName);
    ForgetSentReasons();
}

std::string PlayersManager::LastFileName() {
    return engine::StoredPreferences::GetString(kLastFileName, engine::Application::DeviceId());
}

void PlayersManager::SetLastFileName(std::string_view fileName) {
    engine::StoredPreferences::SetString(kLastFileName, fileName.empty() ? engine::Application::DeviceId() : fileName);
    // Save logs a failure; the name stays set in memory for this run either way.
    (void)engine::StoredPreferences::Save();
}

bool PlayersManager::IsInitialized() { return static_cast<bool>(*currentPlayer_); }

bool PlayersManager::IsInitializedAsDefault() {
    return IsInitialized() && (*currentPlayer_)->IsCurrentFileNameEqual(engine::Application::DeviceId());
}

bool PlayersManager::InitializeFor(std::string_view requested, bool tryFind) {
    const std::string device = engine::Application::DeviceId();
    const std::string fileName = requested.empty() ? device : std::string(requested);
    if (!engine::Files::IsPlainFileName(fileName)) {
        Console::Error(kClass, "InitializeFor", "refused identity", fileName, "(not a plain file name)");
        return false;
    }
    SetLastFileName(fileName);
    std::unique_ptr<IStorageData>& store = *currentPlayer_;
    if (!store) {
        OpenStore(fileName);
    } else {
        if (store->IsCurrentFileNameEqual(fileName)) return true;
        // An identity that already has a file here opens that file, whether
        // or not the caller asked to look for it: moving the device profile
        // over it would throw its progress away.
        (void)tryFind;
        if (!store->IsCurrentFileNameEqual(device) || TXTStorageData::HasFile(fileName)) {
            store->Flush();
            OpenStore(fileName);
        } else {
            // The first social login on this device takes the device's progress along.
            store->FlushAndCloneTo(fileName);
            ForgetSentReasons();
        }
    }
    // The store outlives the scene's manager, so a switch between scenes
    // finds none: ask without logging.
    if (PlayersManager* self = ExistingInstance()) {
        ActionExtension::SafeInvoke(OnRuneCountChanged, self->Rune(), 0);
        CountersManager::UpdateCounters(CouterValueType::Rune);
        ActionExtension::SafeInvoke(OnGoldCountChanged, self->Gold(), 0);
        CountersManager::UpdateCounters(CouterValueType::Gold);
    }
    ActionExtension::SafeInvoke(OnCurrentPlayerChanged);
    return true;
}

void PlayersManager::InitializeByDefault() {
    if (!InitializeFor(engine::Application::DeviceId(), false)) return;
    SetFbId("");
    SetOrvaneId("");
    ActionExtension::SafeInvoke(OnCurrentPlayerLoginByDeviceId);
}

void PlayersManager::InitializeByFbId(std::string_view fbId, bool tryFind) {
    if (!InitializeFor(fbId, tryFind)) return;
    SetFbId(fbId);
    SetOrvaneId("");
    ActionExtension::SafeInvoke(OnCurrentPlayerLoginByFbId);
}

void PlayersManager::InitializeByOrvaneId(std::string_view orvaneId, bool tryFind) {
    if (!InitializeFor(orvaneId, tryFind)) return;
    SetFbId("");
    SetOrvaneId(orvaneId);
    ActionExtension::SafeInvoke(OnCurrentPlayerLoginByOrvaneId);
}

std::string PlayersManager::FbId() { return CurrentPlayer().GetString(kFbId, ""); }
std::string PlayersManager::OrvaneId() { return CurrentPlayer().GetString(kOrvaneId, ""); }
void PlayersManager::SetFbId(std::string_view fbId) { CurrentPlayer().SetString(kFbId, fbId); }
void PlayersManager::SetOrvaneId(std::string_view orvaneId) { CurrentPlayer().SetString(kOrvaneId, orvaneId); }

void PlayersManager::SaveProfile() {
    if (*currentPlayer_) (*currentPlayer_)->Flush();
}

void PlayersManager::DeleteProfile() {
    if (!*currentPlayer_) return;
    (*currentPlayer_)->DeleteAll();
    (*currentPlayer_)->Flush();
    ForgetSentReasons();
}

// ---- component -----------------------------------------------------------------

void PlayersManager::OnCreate() {
    Listen(RequestManager::OnUpdatePlayerProfile,
           [this](const InProtoUpdatePlayerProfile& update) { UpdatePlayerProfile(update); });
    Listen(RequestManager::OnNewOrderGetted, [this](const InProtoNewOrder& order) { ProcessingOrder(order); });
    // Outstanding order confirmations go again on every connection that
    // opens logged in, and after every login.
    Listen(NetworkConnection::OnConnectionOpened, [this](IClient&) {
        if (ExistingInstance() == this) ResendOrderConfirmations();
    });
    Listen(RequestManager::OnLoginResult, [this](RequestManager::LoginResult result) {
        if (ExistingInstance() == this && result == RequestManager::LoginResult::OK) ResendOrderConfirmations();
    });
    // Every level has a profile, so it counts each game and has it reported;
    // only the registered manager does, so a stray copy counts nothing twice.
    Listen(GameReport::OnEndGame, [this](GameResultEnum result, GameModeEnum mode) {
        if (ExistingInstance() != this) return;
        if (result == GameResultEnum::Win) {
            WinGame(mode);
        } else {
            LoseGame(mode);
        }
    });
    Listen(GameReport::OnReportStartGame, [this] {
        if (ExistingInstance() == this) GameAnalytics::SendStartLocation();
    });
    Listen(GameReport::OnReportGameTime, [this](int played) {
        if (ExistingInstance() == this) GameAnalytics::AddGameTime(played);
    });
    Listen(GameReport::OnReportGameOver, [this](const std::string& result, bool withGettedStars) {
        if (ExistingInstance() == this) GameAnalytics::SendGameOver(result, withGettedStars);
    });
}

void PlayersManager::OnDestroy() {
    OnCurrentPlayerChanged.Clear();
    OnCurrentPlayerLoginByFbId.Clear();
    OnCurrentPlayerLoginByOrvaneId.Clear();
    OnCurrentPlayerLoginByDeviceId.Clear();
    OnCurrentPlayerRewriteOnClient.Clear();
    OnCurrentPlayerRewriteOnServer.Clear();
    OnCurrentPlayerCreateOnServer.Clear();
    OnDetectTwoProfile.Clear();
    OnRuneCountChanged.Clear();
    OnGoldCountChanged.Clear();
    OnBoostsChanged.Clear();
    OnChestsChanged.Clear();
    OnUserLevelChanged.Clear();
    OnUserExperienceChanged.Clear();
    OnAdventureProgressChanged.Clear();
}

void PlayersManager::OnApplicationPause(bool paused) {
    if (paused) SaveProfile();
}

void PlayersManager::OnApplicationQuit() { SaveProfile(); }

// ---- device-wide preferences -----------------------------------------------

std::string PlayersManager::GetLanguage(std::string_view defaultLanguage) {
    return engine::StoredPreferences::GetString(kCurrentLanguage, std::string(defaultLanguage));
}
void PlayersManager::SetLanguage(std::string_view language) {
    engine::StoredPreferences::SetString(kCurrentLanguage, language);
}
bool PlayersManager::IntroIsPlayed() { return engine::StoredPreferences::GetInt(kStartIntroIsPlayed, 0) == 1; }
void PlayersManager::SetIntroIsPlayed(bool played) {
    engine::StoredPreferences::SetInt(kStartIntroIsPlayed, played ? 1 : 0);
}

}  // namespace tarnvale
