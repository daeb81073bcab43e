#include "net/NetworkConnection.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/CsvRow.h"
#include "net/MessageTypes.h"
#include "net/RequestManager.h"
#include "net/ServerAddress.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Http.h"
#include "platform/engine/Time.h"
#include "profile/LoadFromWWWManager.h"
#include "profile/PreloadCSVConfigsManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NetworkConnection::Settings, delayBetweenTryConnect, tryConnectCount)
TARNVALE_REGISTER_COMPONENT(NetworkConnection);

namespace {

constexpr const char* kClass = "NetworkConnection";

bool IsOpenOrConnecting(platform::WebSocketState state) {
    return state == platform::WebSocketState::Connecting || state == platform::WebSocketState::Open;
}

}  // namespace

bool NetworkConnection::IsServerAvaliable() { return workClient_.Get() != nullptr && lastServerAvaliableFlag_.Get(); }

bool NetworkConnection::HostExist() { return hosts_.Get().contains(RequestManager::REQUEST_MANAGER_VERSION); }

bool NetworkConnection::NeedUpdateClient() { return !IsServerAvaliable() && !HostExist() && !hosts_.Get().empty(); }

bool NetworkConnection::IsConnected() {
    return IsServerAvaliable() && IsOpenOrConnecting(workClient_.Get()->ReadyState());
}

platform::WebSocketState NetworkConnection::ReadyState() {
    return IsServerAvaliable() ? workClient_.Get()->ReadyState() : platform::WebSocketState::Closed;
}

void NetworkConnection::EmitAll(std::vector<EmitItem>& items) {
    if (!IsServerAvaliable()) return;
    IClient& client = *workClient_.Get();
    for (const EmitItem& item : items)
        item.ProtoObject().EmitTo(client, item.EmiteName(), item.Priority(), item.OnAcknowledged());
    items.clear();
}

std::string NetworkConnection::Url() const {
    const auto& hosts = hosts_.Get();
    const auto found = hosts.find(RequestManager::REQUEST_MANAGER_VERSION);
    return found != hosts.end() ? found->second : std::string();
}

std::string NetworkConnection::PingUrl() const {
    std::string url = Url();
    if (url.empty()) return url;
    // The address may carry a query (it reaches the handshake as it stands);
    // the probe's path goes in front of it.
    const auto query = url.find('?');
    std::string tail = query == std::string::npos ? std::string() : url.substr(query);
    if (query != std::string::npos) url.erase(query);
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + "/ping" + tail;
}

bool NetworkConnection::InitConnect() {
    if (connectProcessing_ || loadingHosts_) return false;
    if (!HostExist()) {
        if (hosts_.Get().empty()) LoadHosts();
        return false;
    }
    if (connectAttempts_ >= settings_.tryConnectCount) {
        if (engine::Time::RealTimeSinceStart() - lastTryConnectTime_ <= settings_.delayBetweenTryConnect) return false;
        connectAttempts_ = 0;
    }
    connectProcessing_ = true;
    StartRoutine(TryConnect(PingUrl()));
    return true;
}

void NetworkConnection::LoadHosts() {
    if (loadingHosts_) return;
    const std::string url = LoadFromWWWManager::FileUrl(kHostsFileName, "");
    if (url.empty()) {
        // Asked every frame while the table is empty: said once.
        if (!noSettingsServerLogged_) {
            // The shipped settings name none: the game plays offline.
            Console::Log(kClass, "LoadHostsData()", "no settings server address to load the host list from");
            noSettingsServerLogged_ = true;
        }
        return;
    }
    loadingHosts_ = true;
    StartRoutine(LoadHostsData(url));
}

void NetworkConnection::Disconnect() {
    if (Client* client = workClient_.Get().get()) client->Disconnect();
}

std::optional<std::map<std::string, std::string>> NetworkConnection::ParseHosts(std::span<const std::uint8_t> bytes) {
    CsvFileReader reader(bytes);
    CsvRow row;
    if (!reader.ReadRow(row)) return std::nullopt;  // not even a header
    std::map<std::string, std::string> hosts;
    int rows = 0;
    while (reader.ReadRow(row)) {
        ++rows;
        if (row.size() < 2) return std::nullopt;  // a page or a table of another kind
        const std::string& key = row[0];
        const std::string& address = row[1];
        if (key.empty() || !ServerAddress::Parse(address)) {
            Console::Error(kClass, "LoadHostsData()", "row", rows,
                           "has no usable http(s) address; skipped:", engine::AsciiText::Printable(key));
            continue;
        }
        hosts[key] = address;
    }
    if (rows == 0) return std::nullopt;
    return hosts;
}

engine::Routine NetworkConnection::LoadHostsData(std::string url) {
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    auto request = engine::Http::Get(url, kMaxHostListBytes,
                                     [answer](const engine::HttpResponse& response) { *answer = response; });
    co_await request;

    if (!answer->has_value()) {
        Console::Error(kClass, "LoadHostsData()", "no answer from", url);
    } else if (!(*answer)->error.empty() || (*answer)->status != 200) {
        const std::string why =
            (*answer)->error.empty() ? "HTTP status " + std::to_string((*answer)->status) : (*answer)->error;
        Console::Error(kClass, "LoadHostsData()", why);
    } else if ((*answer)->body.empty()) {
        Console::Error(kClass, "LoadHostsData()", "File", url, "is empty or doesn'e exist");
    } else {
        const std::string& body = (*answer)->body;
        const std::vector<std::uint8_t> bytes(body.begin(), body.end());
        // A list cut inside an address still parses, and its address would
        // be tried for the rest of the run: it must be whole first.
        if (const auto fault = PreloadCSVConfigsManager::DownloadFault(bytes, (*answer)->lengthAnnounced)) {
            Console::Error(kClass, "LoadHostsData()", "File", url, "is no whole host list (" + *fault + ")",
                           "; the host table stays as it was");
        } else if (auto parsed = ParseHosts(bytes)) {
            for (auto& [key, address] : *parsed) {
                Console::DebugLog(kClass, "LoadHostsData()", "Add to host list", key, address);
                hosts_.Get()[key] = std::move(address);
            }
        } else {
            // Whatever answered is not a host list: the table stays as it was.
            Console::Error(kClass, "LoadHostsData()", "File", url, "is no host list; nothing taken from it");
        }
    }
    loadingHosts_ = false;
}

engine::Routine NetworkConnection::TryConnect(std::string pingUrl) {
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    auto request = engine::Http::Get(pingUrl, kMaxPingBytes,
                                     [answer](const engine::HttpResponse& response) { *answer = response; });
    co_await request;

    const bool reachable = answer->has_value() && (*answer)->error.empty();
    lastServerAvaliableFlag_ = reachable;
    // Every probe is an attempt, answered or not: a server that is down is
    // asked five times back to back and then once a pause, not as fast as the
    // refusals come back.
    lastTryConnectTime_ = engine::Time::RealTimeSinceStart();
    ++connectAttempts_;
    failedProbes_ = reachable ? 0 : failedProbes_ + 1;
    // The pause starts the count over; while the probes keep failing it stays
    // spent, so a server still down gets one probe per pause, not five.
    if (failedProbes_ >= settings_.tryConnectCount)
        connectAttempts_ = std::max(connectAttempts_, settings_.tryConnectCount);
    if (reachable) {
        if (!workClient_.Get()) CreateClient(Url());
        // Returns at once: the handshake runs on the client's connect worker,
        // so the frame never waits for the server.
        workClient_.Get()->Connect();
    } else {
        Console::Error(kClass, "PingServer()", "Server method", pingUrl, "doesn't pinging.", "Error -",
                       answer->has_value() ? (*answer)->error : std::string("no answer"));
    }
    connectProcessing_ = false;
    // The address may be gone for good (moved, or taken from a bad list):
    // once a round of attempts failed, and after each later failed probe, the
    // list is asked for again. What it brings replaces the address.
    if (!reachable && failedProbes_ >= settings_.tryConnectCount) LoadHosts();
}

void NetworkConnection::CreateClient(const std::string& url) {
    workClient_ = std::make_shared<Client>(url, Client::kReceivedPriorityCount);
    Client& client = *workClient_.Get();
    auto& handlers = clientHandlers_.Get().list;
    handlers.push_back(client.ConnectionOpened.Subscribe([url](IClient& opened) {
        Console::DebugLog(kClass, "Connected to", url);
        ActionExtension::SafeInvoke(OnConnectionOpened, opened);
    }));
    handlers.push_back(client.ConnectionClosed.Subscribe([](IClient& closed) {
        Console::DebugLog(kClass, "Connection closed");
        ActionExtension::SafeInvoke(OnConnectionClosed, closed);
    }));
    handlers.push_back(client.MessageReceived.Subscribe([](IClient& from, const IMessage& message) {
        Console::DebugLog(kClass, "Received unbinding message: type -", static_cast<int>(message.Type()),
                          message.EventName());
        ActionExtension::SafeInvoke(OnMessageReceived, from, message);
    }));
    ActionExtension::SafeInvoke(OnWorkClientChanged, client);
}

void NetworkConnection::ReleaseClient() {
    clientHandlers_.Get().list.clear();
    workClient_.Get().reset();
}

void NetworkConnection::OnCreate() { LoadHosts(); }

void NetworkConnection::OnUpdate() {
    if (Client* client = workClient_.Get().get()) client->DequeuReceivedMessages(kMaxDispatchPerFrame);
}

void NetworkConnection::OnApplicationQuit() {
    std::shared_ptr<Client> client = workClient_.Get();
    if (!client) return;
    clientHandlers_.Get().list.clear();
    client->Disconnect();
    client->Dispose();
    ReleaseClient();
}

void NetworkConnection::OnDestroy() {
    OnWorkClientChanged.Clear();
    OnConnectionOpened.Clear();
    OnConnectionClosed.Clear();
    OnMessageReceived.Clear();
}

}  // namespace tarnvale
