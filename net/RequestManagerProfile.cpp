// The profile's requests, orders and friends.
#include <string>
#include <utility>
#include <vector>

#include "foundation/tools/Console.h"
#include "net/RequestManager.h"

namespace tarnvale {

// ---- profile, orders and friends -----------------------------------------------------

void RequestManager::ChangePlayerProfile(ProtoDictionary& profileData, ReasonList goldReasons, ReasonList runeReasons,
                                         AckCallBack onAcknowledged) {
    // The device id and both reason lists are written into the caller's own dictionary, before the
    // conversion because the record is built from it. They stay there after the call, even when no
    // request is added.
    Console::DebugLog(kLogClass, "ChangePlayerProfile()", "Send changed profile");
    profileData["deviceId"] = DeviceId();
    profileData["goldReasons"] = std::move(goldReasons);
    profileData["runeReasons"] = std::move(runeReasons);
    auto record = OutProtoPlayerProfileChanged::FromDictionary(profileData);
    if (!record) {
        // A dictionary that does not convert ends here with a log entry: no request is added and
        // onAcknowledged is dropped without being called.
        Console::Error(kLogClass, "ChangePlayerProfile()", "profile not sent:", record.Error().message);
        return;
    }
    AddEmitRequest(EmitItem("profileChanged", MakeProto<OutProtoPlayerProfileChanged>(std::move(*record)), 0,
                            std::move(onAcknowledged)));
}

// Works like ChangePlayerProfile() but takes neither reasons nor a callback, so a failed
// conversion shows up in the log alone.
void RequestManager::RewritePlayerProfile(ProtoDictionary& profileData) {
    Console::DebugLog(kLogClass, "RewritePlayerProfile()", "Rewrite profile");
    profileData["deviceId"] = DeviceId();
    auto record = OutProtoPlayerProfileRewrite::FromDictionary(profileData);
    if (!record) {
        Console::Error(kLogClass, "RewritePlayerProfile()", "profile not sent:", record.Error().message);
        return;
    }
    AddEmitRequest("rewriteProfile", MakeProto<OutProtoPlayerProfileRewrite>(std::move(*record)), 0);
}

void RequestManager::ConfirmOrder(const std::string& productId, AckCallBack onAcknowledged) {
    Console::DebugLog(kLogClass, "ConfirmOrder()", "Confirm order", productId);
    // Wrapped in an EmitItem because the acknowledgement callback has to travel with the request.
    AddEmitRequest(
        EmitItem("confirmOrder", MakeProto<OutProtoConfirmOrderDelivery>(productId), 0, std::move(onAcknowledged)));
}

void RequestManager::GetFriendsAdventureProgress(const std::vector<std::string>& friendIds) {
    // An empty id list is not filtered out here; the request is added all the same.
    AddEmitRequest("getFriendsProgress", MakeProto<OutProtoGetFriendsProgress>(Texts(friendIds)), 0);
}

}  // namespace tarnvale
