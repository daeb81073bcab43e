#include "social/FriendMapControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "net/RequestManager.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(FriendMapControl::Settings, PanelControl::Settings, outputTemplate)
TARNVALE_REGISTER_COMPONENT(FriendMapControl);

namespace {

constexpr const char* kFriendMapLog = "FriendMapControl";

// An id the graph gave as a number or a text.
std::string FriendIdText(const nlohmann::ordered_json& entry) {
    if (!entry.is_object()) return {};
    const auto id = entry.find("id");
    if (id == entry.end()) return {};
    if (id->is_string()) return id->get<std::string>();
    if (id->is_number_integer()) return std::to_string(id->get<long long>());
    return {};
}

}  // namespace

void FriendMapControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    outputTemplate_ = settings.outputTemplate;
}

const FriendData* FriendMapControl::FindFriend(const std::string& fbUserId) {
    for (const auto& [id, data] : friends_.Get()) {
        if (id == fbUserId) return &data;
    }
    return nullptr;
}

FriendData& FriendMapControl::Ensure(const std::string& fbUserId) {
    for (auto& [id, data] : *friends_) {
        if (id == fbUserId) return data;
    }
    return friends_->emplace_back(fbUserId, FriendData{}).second;
}

std::vector<std::string> FriendMapControl::FriendIds() {
    std::vector<std::string> ids;
    ids.reserve(friends_->size());
    for (const auto& entry : friends_.Get()) ids.push_back(entry.first);
    return ids;
}

void FriendMapControl::Init() {
    Listen(FacebookManager::OnFriendPictureLoadSuccessful,
           [this](const std::string& id, const engine::TextureHandle& picture) { UpdateMap(id, picture); });
    Listen(FacebookManager::OnProfileLoadSuccessful,
           [this](const FacebookManager::Dictionary& profile) { InitLoadPicture(profile); });
    Listen(RequestManager::OnFriendsAdventureProgressLoaded,
           [this](const ProtoArray<ProtoRef<FriendProgress>>& progress) { UpdateFriendProgress(progress); });
    if (FacebookManager::IsLoggedIn()) AskProgress();
}

// The three subscriptions go with the component.
void FriendMapControl::Relese() {}

void FriendMapControl::AskProgress() {
    if (!RequestManager::CanDoRequest() || friends_->empty()) return;
    RequestManager* requests = RequestManager::ExistingInstance();
    if (requests == nullptr) return;
    requests->GetFriendsAdventureProgress(FriendIds());
    Console::Log(kFriendMapLog, "AskProgress()", "asked the progress of", friends_->size(), "friends");
}

void FriendMapControl::InitLoadPicture(const FacebookManager::Dictionary& profile) {
    if (!profile.is_object()) return;
    for (const char* list : {"invitable_friends", "friends"}) {
        const auto entries = profile.find(list);
        if (entries == profile.end() || !entries->is_array()) continue;
        for (const auto& entry : *entries) {
            const std::string id = FriendIdText(entry);
            if (id.empty()) {
                Console::Warning(kFriendMapLog, "InitLoadPicture()", "a friend entry of", list, "holds no id");
                continue;
            }
            if (FindFriend(id) != nullptr) continue;
            Ensure(id);
            FacebookManager::LoadFriendPicture(id);
        }
    }
    AskProgress();
}

void FriendMapControl::UpdateMap(const std::string& fbUserId, const engine::TextureHandle& picture) {
    FriendData& data = Ensure(fbUserId);
    data.picture = picture;
    if (ui::TextureWidget* output = data.output.Get()) {
        output->SetPicture(picture);
        SizeTo(*output, picture);
    } else if (ui::TextureWidget* made = CreateOutput(picture)) {
        data.output = engine::Ref<ui::TextureWidget>(made);
        Console::Log(kFriendMapLog, "UpdateMap()", "the picture of friend", engine::AsciiText::Printable(fbUserId),
                     "is on the map; progress", engine::AsciiText::Printable(data.currentLevel));
    }
    RepositionFriends();
}

void FriendMapControl::UpdateFriendProgress(const ProtoArray<ProtoRef<FriendProgress>>& friendsProgress) {
    if (friendsProgress) {
        for (const ProtoRef<FriendProgress>& entry : *friendsProgress) {
            if (!entry || !entry->userId) continue;
            if (FindFriend(*entry->userId) == nullptr) continue;
            FriendData& data = Ensure(*entry->userId);
            data.currentLevel = entry->currentLevel.value_or("");
            Console::Log(kFriendMapLog, "UpdateFriendProgress()", "friend",
                         engine::AsciiText::Printable(*entry->userId), "is at",
                         engine::AsciiText::Printable(data.currentLevel));
        }
    }
    RepositionFriends();
}

ui::TextureWidget* FriendMapControl::CreateOutput(const engine::TextureHandle& picture) {
    const std::shared_ptr<const engine::Template> templ = outputTemplate_.Load();
    if (!templ) {
        Console::Error(kFriendMapLog, "CreateOutput()", "no picture template at",
                       engine::AsciiText::Printable(outputTemplate_.path));
        return nullptr;
    }
    engine::GameObject& made = engine::Instantiate(*templ);
    auto* widget = made.GetComponent<ui::TextureWidget>();
    if (widget == nullptr) {
        Console::Error(kFriendMapLog, "CreateOutput()", "the picture template has no TextureWidget");
        engine::DestroyNow(&made);
        return nullptr;
    }
    widget->SetPicture(picture);
    SizeTo(*widget, picture);
    engine::Transform& at = made.GetTransform();
    at.SetParent(Panel() != nullptr ? &Panel()->GetTransform() : &GetTransform(), false);
    at.SetLocalPosition({0, 0, 0});
    at.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    at.SetLocalScale({1, 1, 1});
    return widget;
}

void FriendMapControl::SizeTo(ui::TextureWidget& widget, const engine::TextureHandle& picture) {
    if (!picture) return;
    widget.SetWidth(picture->Width());
    widget.SetHeight(picture->Height());
}

// Friends stay at the panel's origin: the server's progress text is not
// read for placing.
int FriendMapControl::RepositionFriends() {
    int ready = 0;
    for (const auto& entry : friends_.Get()) {
        if (entry.second.IsInit()) ++ready;
    }
    return ready;
}

}  // namespace tarnvale
