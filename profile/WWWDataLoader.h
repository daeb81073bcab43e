#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Http.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

// One settings-server download on a scene object of its own. The object is
// kept across scene switches and destroys itself once the request is over.
class WWWDataLoader final : public engine::Component {
public:
    // The body, and whether the server announced its length (without one, a
    // clean close may have cut it).
    using ResultCallback = std::function<void(const std::vector<std::uint8_t>& bytes, bool lengthAnnounced)>;

    // Starts the download; the callback gets the body of an answer with
    // status 200 and no transport error, and is not called otherwise.
    void LoadFrom(std::string url, ResultCallback resultCallback);

    // 0 while there is no request, else the request's progress (0..1).
    float Progress() const;

protected:
    void OnDestroy() override;

private:
    engine::Routine StartLoadingData(std::string url, ResultCallback resultCallback);

    std::shared_ptr<engine::HttpRequest> request_;
};

}  // namespace tarnvale
