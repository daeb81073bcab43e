#include "profile/WWWDataLoader.h"

#include <optional>

#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "profile/LoadFromWWWManager.h"

namespace tarnvale {

namespace {

std::string Operation(const std::string& url) { return "StartLoadingData( " + url + ", callback )"; }

}  // namespace

void WWWDataLoader::LoadFrom(std::string url, ResultCallback resultCallback) {
    engine::KeepAcrossScenes(GetGameObject());
    StartRoutine(StartLoadingData(std::move(url), std::move(resultCallback)));
}

float WWWDataLoader::Progress() const { return request_ ? request_->Progress() : 0.0f; }

void WWWDataLoader::OnDestroy() {
    // Also when the object goes away before the answer: a later request for
    // the source must start afresh.
    LoadFromWWWManager::RemoveLoader(this);
}

engine::Routine WWWDataLoader::StartLoadingData(std::string url, ResultCallback resultCallback) {
    Console::DebugLog("WWWDataLoader", Operation(url));
    // The answer outlives this routine only inside the shared state, so a
    // late callback never touches a destroyed loader.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    // A table is a few MiB at most: a larger body is refused on the way in.
    request_ = engine::Http::Get(url, LoadFromWWWManager::MaxDownloadBytes(),
                                 [answer](const engine::HttpResponse& response) { *answer = response; });
    co_await request_;

    if (!answer->has_value()) {
        Console::Warning("WWWDataLoader", Operation(url), "no answer");
    } else if (!(*answer)->error.empty() || (*answer)->status != 200) {
        // Only a real answer may replace what the game has: an error page is not a table.
        const engine::HttpResponse& failed = **answer;
        std::string why = failed.error.empty() ? std::string("refused") : failed.error;
        if (failed.status > 0) why += " (HTTP status " + std::to_string(failed.status) + ")";
        Console::Warning("WWWDataLoader", Operation(url), why);
    } else if (resultCallback) {
        const std::string& body = (*answer)->body;
        resultCallback(std::vector<std::uint8_t>(body.begin(), body.end()), (*answer)->lengthAnnounced);
    }

    request_.reset();
    LoadFromWWWManager::RemoveLoader(this);
    engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
