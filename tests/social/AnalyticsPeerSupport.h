#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "platform/engine/Settings.h"
#include "social/WebAnalytics.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tarnvale::test {

constexpr const char* kAnalyticsToken = "0123456789abcdef0123456789abcdef";

// A loopback peer standing in for the analytics service: it answers track
// and engage requests with "1", and the client is pointed at it with a token.
template <class Base>
class AnalyticsPeerFixture : public Base {
protected:
    using Json = nlohmann::ordered_json;

    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(service_.IsListening());
        service_.Handle("/track/", {200, "1"});
        service_.Handle("/engage/", {200, "1"});
        engine::Settings::Override(WebAnalytics::kEndpointSetting, service_.Url(""));
        engine::Settings::Override(WebAnalytics::kTokenSetting, kAnalyticsToken);
    }
    void TearDown() override {
        Base::TearDown();
        engine::Settings::Reset();
    }

    // The document a request carried, decoded from its "?data=".
    static Json Document(const std::string& target) {
        const std::size_t at = target.find("?data=");
        if (at == std::string::npos) return Json();
        const auto bytes = platform::Crypto::Base64Decode(target.substr(at + 6));
        if (!bytes) return Json();
        return Json::parse(std::string(bytes->begin(), bytes->end()), nullptr, false);
    }
    static std::string Text(const std::string& target) {
        const auto bytes = platform::Crypto::Base64Decode(target.substr(target.find("?data=") + 6));
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    // The device information the client adds to every document, and "version" after it.
    static std::vector<std::string> DeviceKeys() {
        return {"cohort",
                "Device model",
                "Device type",
                "Graphics Device ID",
                "Graphics Device name",
                "Graphics Device Vendor",
                "Graphics Device Version",
                "Graphics Memoery Size",
                "Operating System",
                "Processor Count",
                "Processor Type",
                "System Memory size",
                "version"};
    }
    static std::vector<std::string> Keys(const Json& object) {
        std::vector<std::string> keys;
        for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
        return keys;
    }

    LoopbackHttpServer service_;
};

}  // namespace tarnvale::test
