#include "social/WebAnalytics.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <thread>

#include "foundation/flow/Bundle.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/Extension.h"
#include "net/ServerAddress.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Http.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Settings.h"

namespace tarnvale {

namespace {

constexpr const char* kWebAnalyticsClass = "WebAnalytics";
// The service answers "1" or "0"; anything longer is cut off here.
constexpr std::size_t kWebAnalyticsReplyMaxBytes = 4096;

void WebAnalyticsAppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto unit = [&out](unsigned value) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
    };
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ++i;
            switch (byte) {
                case '"': out += "\\\""; continue;
                case '\\': out += "\\\\"; continue;
                case '\b': out += "\\b"; continue;
                case '\t': out += "\\t"; continue;
                case '\n': out += "\\n"; continue;
                case '\f': out += "\\f"; continue;
                case '\r': out += "\\r"; continue;
                default: break;
            }
            if (byte >= 0x20 && byte <= 0x7E) {
                out += static_cast<char>(byte);
            } else {
                unit(byte);
            }
            continue;
        }
        // UTF-8 to a code point; a broken sequence stands as U+FFFD.
        int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
        unsigned point = length == 4 ? byte & 0x07u : length == 3 ? byte & 0x0Fu : byte & 0x1Fu;
        bool broken = length == 0 || i + static_cast<std::size_t>(length) > text.size();
        for (int k = 1; !broken && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) broken = true;
            point = (point << 6) | (next & 0x3Fu);
        }
        if (broken) {
            unit(0xFFFD);
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(length);
        if (point >= 0x10000) {
            point -= 0x10000;
            unit(0xD800 + (point >> 10));
            unit(0xDC00 + (point & 0x3FF));
        } else {
            unit(point);
        }
    }
    out += '"';
}

void WebAnalyticsWrite(std::string& out, const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                WebAnalyticsAppendEscaped(out, it.key());
                out += ':';
                WebAnalyticsWrite(out, it.value());
            }
            out += '}';
            break;
        }
        case nlohmann::ordered_json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                WebAnalyticsWrite(out, element);
            }
            out += ']';
            break;
        }
        case nlohmann::ordered_json::value_t::string:
            WebAnalyticsAppendEscaped(out, value.get_ref<const std::string&>());
            break;
        case nlohmann::ordered_json::value_t::discarded: out += "null"; break;
        default: out += value.dump(); break;  // numbers (shortest round trip), booleans, null
    }
}

std::string WebAnalyticsNewGuid() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
        int value = nibble(device);
        if (i == 12) value = 4;                // version 4: random
        if (i == 16) value = 8 | (value & 3);  // the standard variant
        guid += kHex[value];
    }
    return guid;
}

std::string WebAnalyticsUname(bool machine) {
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    return machine ? std::string(name.machine) : std::string(name.sysname) + " " + name.release;
}

int WebAnalyticsSystemMemoryMb() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

// ---- runner ----------------------------------------------------------------------

void WebAnalyticsRunner::Send(std::string url) { StartRoutine(Request(std::move(url))); }

engine::Routine WebAnalyticsRunner::Request(std::string url) {
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    std::shared_ptr<engine::HttpRequest> request =
        engine::Http::Get(std::move(url), kWebAnalyticsReplyMaxBytes,
                          [answer](const engine::HttpResponse& response) { *answer = response; });
    co_await request;
    if (!answer->has_value()) {
        Console::DebugError(kWebAnalyticsClass, "Request()", "Error sending webanalytics event: ", "no answer");
        ++WebAnalytics::failed_.Get();
        co_return;
    }
    const engine::HttpResponse& response = **answer;
    if (!response.error.empty()) {
        Console::DebugError(kWebAnalyticsClass, "Request()", "Error sending webanalytics event: ", response.error);
        ++WebAnalytics::failed_.Get();
        co_return;
    }
    const std::size_t first = response.body.find_first_not_of(" \t\r\n");
    const std::size_t last = response.body.find_last_not_of(" \t\r\n");
    const std::string reply =
        first == std::string::npos ? std::string() : response.body.substr(first, last - first + 1);
    if (reply == "0") {
        Console::DebugError(kWebAnalyticsClass, "Request()", "Error on webanalytics processing event: ", reply);
        ++WebAnalytics::failed_.Get();
    } else {
        Console::DebugLog(kWebAnalyticsClass, "Request()", "WebAnalytics processed event: ", reply);
        ++WebAnalytics::processed_.Get();
    }
}

// ---- client ------------------------------------------------------------------------

std::string WebAnalytics::Token() { return engine::Settings::GetString(kTokenSetting).value_or(""); }

std::optional<std::string> WebAnalytics::Endpoint() {
    std::string endpoint = engine::Settings::GetString(kEndpointSetting).value_or("");
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    std::string refusal;
    if (endpoint.empty()) {
        refusal = "no endpoint set: analytics are not sent";
    } else {
        const std::optional<ServerAddress> address = ServerAddress::Parse(endpoint);
        if (!address) {
            refusal = "the endpoint is not an http(s) address: analytics are not sent";
        } else if (!address->IsSecure() && !address->IsLoopback()) {
            refusal = "the endpoint must be https (http only to this machine): analytics are not sent";
        }
    }
    if (refusal.empty()) return endpoint;
    if (!endpointRefusalLogged_.Get()) {
        endpointRefusalLogged_ = true;
        Console::Log(kWebAnalyticsClass, "Endpoint()", refusal);
    }
    return std::nullopt;
}

std::string WebAnalytics::DistinctId() {
    if (!engine::StoredPreferences::HasKey(kDistinctIdKey)) {
        engine::StoredPreferences::SetString(kDistinctIdKey, WebAnalyticsNewGuid());
        if (!engine::StoredPreferences::Save()) {
            Console::Error(kWebAnalyticsClass, "DistinctId", "the distinct id could not be saved");
        }
    }
    return engine::StoredPreferences::GetString(kDistinctIdKey, "");
}

std::string WebAnalytics::CohortOf(std::chrono::year_month_day date) {
    // The year is the calendar's, not the week's: 30 December 2024 is "1_2024".
    return std::to_string(Extension::GetWeekOfYear(date)) + "_" + std::to_string(static_cast<int>(date.year()));
}

std::string WebAnalytics::Cohort() {
    if (engine::StoredPreferences::HasKey(kCohortKey)) return engine::StoredPreferences::GetString(kCohortKey, "");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CohortOf(std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                                std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                                std::chrono::day(static_cast<unsigned>(local.tm_mday))});
}

const WebAnalytics::MachineFacts& WebAnalytics::Machine() {
    std::optional<MachineFacts>& facts = machine_.Get();
    if (!facts) {
        facts = MachineFacts{WebAnalyticsUname(false), WebAnalyticsUname(true),
                             static_cast<int>(std::thread::hardware_concurrency()), WebAnalyticsSystemMemoryMb()};
    }
    return *facts;
}

void WebAnalytics::AddDeviceInfo(nlohmann::ordered_json& properties) {
    const bool handheld = engine::Application::IsAndroid() || engine::Application::IsIPhone();
    const MachineFacts& machine = Machine();
    properties["cohort"] = Cohort();
    properties["Device model"] = handheld ? "Handheld" : "Headless";
    properties["Device type"] = handheld ? 1 : 3;
    properties["Graphics Device ID"] = 0;
    properties["Graphics Device name"] = "Null Device";
    properties["Graphics Device Vendor"] = "None";
    properties["Graphics Device Version"] = "Headless";
    properties["Graphics Memoery Size"] = 0;
    properties["Operating System"] = machine.operatingSystem;
    properties["Processor Count"] = machine.processorCount;
    properties["Processor Type"] = machine.processorType;
    properties["System Memory size"] = machine.systemMemoryMb;
}

std::string WebAnalytics::EncodeTo64(std::string_view text) {
    return platform::Crypto::Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string WebAnalytics::ToJson(const nlohmann::ordered_json& document) {
    std::string out;
    out.reserve(2048);
    WebAnalyticsWrite(out, document);
    return out;
}

void WebAnalytics::SendEvent(const std::string& eventName, const nlohmann::ordered_json& properties) {
    std::string token = Token();
    if (token.empty()) {
        Console::DebugError(kWebAnalyticsClass, "SendEvent()",
                            "Attempted to send an event without setting the WebAnalytics.token variable.");
        return;
    }
    const std::optional<std::string> endpoint = Endpoint();
    if (!endpoint) return;
    nlohmann::ordered_json standard = nlohmann::ordered_json::object();
    standard.get_ref<nlohmann::ordered_json::object_t&>().reserve(16);
    standard["distinct_id"] = DistinctId();
    standard["token"] = std::move(token);
    AddDeviceInfo(standard);
    standard["version"] = Bundle::VersionCode();
    const bool dictionary = properties.is_object();
    if (!dictionary && !properties.is_null()) {
        Console::Error(kWebAnalyticsClass, "SendEvent( " + eventName + ", properties )",
                       "properties that are not a dictionary are left out");
    }
    // Written as one dictionary of the standard properties and then the
    // caller's, without copying the caller's values into it: a caller's key
    // that repeats a standard one takes that one's place.
    std::string json;
    json.reserve(2048);
    json += "{\"event\":";
    WebAnalyticsAppendEscaped(json, eventName);
    json += ",\"properties\":{";
    bool first = true;
    auto field = [&json, &first](const std::string& key, const nlohmann::ordered_json& value) {
        if (!first) json += ',';
        first = false;
        WebAnalyticsAppendEscaped(json, key);
        json += ':';
        WebAnalyticsWrite(json, value);
    };
    for (auto it = standard.begin(); it != standard.end(); ++it) {
        const auto replaced = dictionary ? properties.find(it.key()) : properties.end();
        field(it.key(), dictionary && replaced != properties.end() ? *replaced : it.value());
    }
    if (dictionary) {
        // Single-precision values are already widened: the dictionary holds doubles.
        for (auto it = properties.begin(); it != properties.end(); ++it) {
            if (!standard.contains(it.key())) field(it.key(), it.value());
        }
    }
    json += "}}";
    // The text holds the token: the debug line names the event only.
    Console::DebugLog(kWebAnalyticsClass, "SendEvent()", "Sending webanalytics event: ", eventName);
    StartRequest(*endpoint + "/track/?data=" + EncodeTo64(json));
}

void WebAnalytics::UpdateProfile(const std::string& action, const nlohmann::ordered_json& value) {
    if (action.empty()) return;
    const std::optional<std::string> endpoint = Endpoint();
    if (!endpoint) return;
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["$token"] = Token();
    document["$distinct_id"] = DistinctId();
    document[action] = value;
    Console::DebugLog(kWebAnalyticsClass, "UpdateProfile()", "Sending webanalytics actions: ", action);
    StartRequest(*endpoint + "/engage/?data=" + EncodeTo64(ToJson(document)));
}

void WebAnalytics::SetToProfile(nlohmann::ordered_json& properties) {
    if (!properties.is_object() || properties.empty()) return;
    if (!Endpoint()) return;
    AddDeviceInfo(properties);
    properties["version"] = Bundle::VersionCode();
    UpdateProfile("$set", properties);
}

void WebAnalytics::SetOnceToProfile(const nlohmann::ordered_json& properties) {
    if (!properties.is_object() || properties.empty()) return;
    UpdateProfile("$set_once", properties);
}

void WebAnalytics::AddToProfile(const std::string& property, int value) {
    if (property.empty()) return;
    nlohmann::ordered_json one = nlohmann::ordered_json::object();
    one[property] = value;
    UpdateProfile("$add", one);
}

void WebAnalytics::AppendToProfile(const std::string& property, const nlohmann::ordered_json& value) {
    if (property.empty()) return;
    nlohmann::ordered_json one = nlohmann::ordered_json::object();
    one[property] = value;
    UpdateProfile("$append", one);
}

void WebAnalytics::UnionToProfile(const nlohmann::ordered_json& properties) {
    if (!properties.is_object() || properties.empty()) return;
    UpdateProfile("$union", properties);
}

void WebAnalytics::UnsetToProfile(const std::vector<std::string>& properties) {
    if (properties.empty()) return;
    UpdateProfile("$unset", nlohmann::ordered_json(properties));
}

void WebAnalytics::DeleteToProfile() { UpdateProfile("$delete", ""); }

void WebAnalytics::StartRequest(std::string url) {
    WebAnalyticsRunner* runner = runner_->Get();
    if (runner == nullptr) {
        engine::GameObject& object = engine::GameObject::Create("WebAnalyticsRunner");
        engine::KeepAcrossScenes(object);
        runner = &object.AddComponent<WebAnalyticsRunner>();
        runner_ = engine::Ref<WebAnalyticsRunner>(runner);
    }
    runner->Send(std::move(url));
}

}  // namespace tarnvale
