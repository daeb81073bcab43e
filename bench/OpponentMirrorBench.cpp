// The player-against-player mirror of 100 opponent persons: every 0.5 s a
// report of all their positions, and 20 value events a second, each arriving
// as the record's bytes, decoded and dispatched through the request layer's
// static events to the mode manager (target: under 0.2 ms a frame).
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "net/RequestManager.h"
#include "online/MultiplayerModeManager.h"
#include "platform/engine/GameObject.h"
#include "records/codec/ProtoLoader.h"
#include "records/protocol/BattleRecords.h"

namespace {

using namespace tarnvale;

constexpr int kOpponentPersons = 100;
constexpr int kFramesPerSecond = 60;
// At 60 frames a second this is two reports a second. kFramesPerSecond itself only goes into a
// counter, so changing it does not change this spacing or that of the values.
constexpr int kFramesPerReport = 30;
// 20 value events a second: one every third frame.
constexpr int kFramesPerValue = 3;

// The constructor sets up the managers, creates the persons through the request event and
// subscribes to what the mode manager raises in turn. Frame then sends encoded reports in at one
// end, and the subscribers add up in seen what comes out at the other. The subscribers capture
// this, so a scene must not be copied or moved.
struct OpponentMirrorScene {
    OpponentMirrorScene() : bench("bench-opponent-mirror") {
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<GameManager>();
        managers.AddComponent<TimerManager>();
        managers.AddComponent<MultiplayerModeManager>(MultiplayerModeManager::Settings{});
        bench.runtime->RunFrames(1);
        for (int id = 1; id <= kOpponentPersons; ++id) {
            InProtoNeedCreatePersonOnMap created;
            created.personId = id;
            // Ids start at 1, and person 1 is the one hero; the other 99 are enemies.
            created.personType = static_cast<std::int32_t>(id == 1 ? PersonType::Hero : PersonType::Enemy);
            created.spawnPosition = MakeProto<ProtoVector3>(static_cast<float>(id), 0.0f, 0.0f);
            RequestManager::OnNeedCreatePersonOnMap.Raise(created);
        }
        subscribers.push_back(MultiplayerModeManager::OnOpponentPersonsPositionChangedOnMap.Subscribe(
            [this](const std::vector<PersonInfo>& persons) { seen += static_cast<int>(persons.size()); }));
        subscribers.push_back(
            MultiplayerModeManager::OnOpponentHeroHealthChanged.Subscribe([this](const PersonInfo&) { ++seen; }));
    }

    ProtoByteArray PositionsReport(int frame) const {
        InProtoNeedUpdatePositions report;
        report.personPositionList = MakeProtoArray<ProtoRef<ProtoPersonPosition>>();
        // Reports fall on multiples of 30, so the step goes 0, 3, 6, 9 and then, at frame 120, 2.
        // Successive reports therefore carry different positions; in frame 30 person 7 is at x =
        // 10.
        const float step = static_cast<float>(frame % 100) * 0.1f;
        for (int id = 1; id <= kOpponentPersons; ++id) {
            report.personPositionList->push_back(
                MakeProto<ProtoPersonPosition>(id, static_cast<float>(id) + step, 0.0f, step, 3.0f, 2.5f));
        }
        return *ProtoLoader::Serialize(report);
    }

    ProtoByteArray HealthValue(int frame) const {
        InProtoUpdateHealthValue value;
        // Values are sent in multiples of three frames, and 3 shares no factor with 100, so each
        // person gets one within 300 frames. Frame 30 gives person 31 the value 70. The hero's
        // turn comes once in 300 frames, with the value 100.
        value.personId = 1 + frame % kOpponentPersons;
        value.currentValue = 100 - frame % 100;
        value.maxValue = 100;
        return *ProtoLoader::Serialize(value);
    }

    // One frame: the bytes that arrived in it are decoded and dispatched, then the frame runs.
    void Frame(int frame) {
        if (frame % kFramesPerReport == 0) {
            // The bytes are also encoded here, inside the measured frame, so a report frame's time
            // covers both directions of the codec. A record that fails to decode raises no event.
            const ProtoByteArray bytes = PositionsReport(frame);
            if (auto record = ProtoLoader::Deserialize<InProtoNeedUpdatePositions>(bytes)) {
                RequestManager::OnNeedUpdatePositions.Raise(record->personPositionList);
            }
        }
        // A multiple of 30 is also a multiple of 3, so a report frame carries a health value too,
        // dispatched after the positions.
        if (frame % kFramesPerValue == 0) {
            const ProtoByteArray bytes = HealthValue(frame);
            if (auto record = ProtoLoader::Deserialize<InProtoUpdateHealthValue>(bytes)) {
                RequestManager::OnUpdateHealthValue.Raise(*record);
            }
        }
        bench.runtime->RunFrames(1);
    }

    bench::BenchRuntime bench;
    std::vector<engine::Subscription> subscribers;
    int seen = 0;
};

void BM_OpponentMirrorFrame(benchmark::State& state) {
    OpponentMirrorScene scene;
    int frame = 0;
    // The result is an average over unequal frames: in 30 frames one holds a report, ten hold a
    // health value and twenty hold neither.
    for (auto _ : state) {
        scene.Frame(frame++);
        benchmark::DoNotOptimize(scene.seen);
    }
    state.counters["persons"] = kOpponentPersons;
    state.counters["framesPerSecond"] = kFramesPerSecond;
}
BENCHMARK(BM_OpponentMirrorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
