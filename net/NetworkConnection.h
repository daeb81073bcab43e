#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/tools/FrameOrder.h"
#include "foundation/tools/SingletonComponent.h"
#include "net/Client.h"
#include "net/EmitItem.h"
#include "net/IClient.h"
#include "net/IMessage.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Static.h"
#include "platform/net/WebSocket.h"

namespace tarnvale {

// Finds the game server through the host list, probes it before every
// connection attempt, keeps the one socket.io client of the run and paces the
// attempts, failed probes included. Dispatches the client's received
// messages, a bounded number per frame. The host table, the client and the
// last probe's result are class-level: they outlive the component across
// scene switches.
class NetworkConnection final : public SingletonComponent<NetworkConnection> {
public:
    struct Settings {
        float delayBetweenTryConnect = 5.0f;
        int tryConnectCount = 5;
    };

    static constexpr const char* kHostsFileName = "hosts.csv";
    static constexpr int kMaxDispatchPerFrame = 20;
    // The host list is a few rows: anything bigger is not ours.
    static constexpr std::size_t kMaxHostListBytes = 64 * 1024;
    // The probe's answer is not read.
    static constexpr std::size_t kMaxPingBytes = 4 * 1024;

    static inline engine::StaticEvent<void(IClient&)> OnWorkClientChanged;
    static inline engine::StaticEvent<void(IClient&)> OnConnectionOpened;
    static inline engine::StaticEvent<void(IClient&)> OnConnectionClosed;
    static inline engine::StaticEvent<void(IClient&, const IMessage&)> OnMessageReceived;

    void Configure(const Settings& settings) { settings_ = settings; }

    static bool IsServerAvaliable();
    static bool HostExist();
    static bool NeedUpdateClient();
    static bool IsConnected();
    static platform::WebSocketState ReadyState();
    static void EmitAll(std::vector<EmitItem>& items);
    // The run's client, once the first probe succeeded.
    static Client* WorkClient() { return workClient_.Get().get(); }
    static const std::map<std::string, std::string>& Hosts() { return hosts_.Get(); }

    std::string Url() const;
    std::string PingUrl() const;
    bool InitConnect();
    void LoadHosts();
    void Disconnect();

    int ConnectAttempts() const { return connectAttempts_; }
    float LastTryConnectTime() const { return lastTryConnectTime_; }
    bool IsConnectProcessing() const { return connectProcessing_; }
    bool IsLoadingHosts() const { return loadingHosts_; }

    // The host table rows of a downloaded list: version key to address. Nothing
    // when the text is no host list (no header, a row of one field, no row).
    // Rows whose address is not http(s) are left out with a log line.
    static std::optional<std::map<std::string, std::string>> ParseHosts(std::span<const std::uint8_t> bytes);

    int ExecutionOrder() const override { return FrameOrder::kNetworkDispatch; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine LoadHostsData(std::string url);
    engine::Routine TryConnect(std::string pingUrl);
    static void CreateClient(const std::string& url);
    static void ReleaseClient();

    Settings settings_;
    float lastTryConnectTime_ = 0;
    int connectAttempts_ = 0;
    // Probes that failed one after another, up to the last one.
    int failedProbes_ = 0;
    bool connectProcessing_ = false;
    bool loadingHosts_ = false;
    bool noSettingsServerLogged_ = false;

    static inline engine::Static<bool> lastServerAvaliableFlag_{false};
    static inline engine::Static<std::shared_ptr<Client>> workClient_{};
    // The connection's handlers on the client's events; they live with it.
    struct ClientHandlers {
        ClientHandlers() = default;
        ClientHandlers(const ClientHandlers&) = delete;
        ClientHandlers& operator=(const ClientHandlers&) = delete;
        ClientHandlers(ClientHandlers&&) = default;
        ClientHandlers& operator=(ClientHandlers&&) = default;
        std::vector<engine::Subscription> list;
    };
    static inline engine::Static<ClientHandlers> clientHandlers_{};
    static inline engine::Static<std::map<std::string, std::string>> hosts_{};
};

}  // namespace tarnvale
