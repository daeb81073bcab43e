#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "net/NetworkConnection.h"
#include "net/RequestManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "profile/LoadFromWWWManager.h"
#include "tests/support/GameServerProcess.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/SettingsServerProcess.h"

namespace tarnvale::test {

// The game's connection against the real loopback peers: the settings server
// serves a host list naming the loopback game server, and the scene holds the
// connection and the request layer as the game's first scene does.
class OnlineFixture : public SceneFixture {
protected:
    using Json = GameServerProcess::Json;

    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(game_.IsRunning()) << game_.StartError();
        std::filesystem::create_directories(served_);
        WriteHosts("version,address\n" + std::string(RequestManager::REQUEST_MANAGER_VERSION) + "," + game_.BaseUrl() +
                   "\n");
        settings_ = std::make_unique<SettingsServerProcess>(served_);
        ASSERT_TRUE(settings_->IsRunning()) << settings_->Failure();
        engine::Settings::Override(LoadFromWWWManager::kAddressSetting, settings_->Address());
    }

    void TearDown() override {
        SceneFixture::TearDown();
        settings_.reset();
    }

    void WriteHosts(const std::string& content) {
        std::ofstream out(served_ / "hosts.csv", std::ios::binary | std::ios::trunc);
        out << content;
    }

    // The connection and the request layer on one object, as scene data has them.
    // Without the request layer nothing asks for attempts but the test.
    void StartOnline(bool withRequestLayer = true) {
        auto& object = engine::GameObject::Create("Online");
        connection_ = &object.AddComponent<NetworkConnection>();
        if (withRequestLayer) requests_ = &object.AddComponent<RequestManager>();
    }

    // Frames on the virtual clock while the real one lets the peers answer.

    // Until the socket is open, its "open" has been dispatched (so the request
    // layer has greeted the server) and no request waits for an answer.
    bool StepUntilOpen() {
        return StepUntil([] {
            const Client* client = NetworkConnection::WorkClient();
            return NetworkConnection::ReadyState() == platform::WebSocketState::Open && client != nullptr &&
                   client->OpenDispatched() && RequestManager::PendingRequests().empty();
        });
    }

    // The events the client sent, in order, from the server's report.
    std::vector<Json> SentEvents() const { return game_.SentEvents(); }
    // The events of that name the client sent, in order.
    std::vector<Json> Sent(const std::string& name) const { return game_.SentEventsNamed(name); }
    // Everything queued before this has reached the server once it has seen the marker.
    void Flush() {
        static int marker = 1000;
        const int id = ++marker;
        ASSERT_NE(requests_, nullptr);
        requests_->EnemyDead(id);
        ASSERT_TRUE(StepUntil([&] {
            for (const Json& frame : SentEvents()) {
                if (frame["envelope"]["name"] == "enemyIsDead" && frame["record"].value("personId", 0) == id)
                    return true;
            }
            return false;
        }));
    }
    std::vector<std::string> SentNames() const { return game_.SentNames(); }
    // Steps until the server has seen `count` events from the client.
    bool StepUntilSent(std::size_t count) {
        return StepUntil([&] { return SentEvents().size() >= count; });
    }

    // Sends an event with a record to the client and waits until the server wrote it out.
    bool ServerSends(const std::string& name, const std::string& type, const Json& record) {
        return game_.SendEvent(name, type, record);
    }
    bool ServerSendsBare(const std::string& name) {
        return game_.Run(Json{{"cmd", "send"}, {"name", name}}).has_value();
    }
    // Sends while nothing waits in the client, and steps until the client has
    // received and dispatched it.
    bool Deliver(const std::string& name, const std::string& type, const Json& record) {
        return ServerSends(name, type, record) && WaitReceived(1) && StepUntilDispatched();
    }
    bool DeliverCommand(const Json& command) {
        return game_.Run(command).has_value() && WaitReceived(1) && StepUntilDispatched();
    }
    // Steps until the client holds no received message.
    bool StepUntilDispatched() {
        return StepUntil([] {
            Client* client = NetworkConnection::WorkClient();
            return client != nullptr && client->ReceivedQueueCount() == 0;
        });
    }
    // Waits (real time, no frames) until the client has received `count` messages.
    bool WaitReceived(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (NetworkConnection::WorkClient() == nullptr ||
               NetworkConnection::WorkClient()->ReceivedQueueCount() < count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::string LogText() {
        std::string out;
        for (const auto& line : LogCapture().Lines()) out += line.text + "\n";
        return out;
    }

    GameServerProcess game_;
    TempDirectory servedDir_{"hosts"};
    std::filesystem::path served_ = servedDir_.Path() / "served";
    std::unique_ptr<SettingsServerProcess> settings_;
    NetworkConnection* connection_ = nullptr;
    RequestManager* requests_ = nullptr;
};

}  // namespace tarnvale::test
