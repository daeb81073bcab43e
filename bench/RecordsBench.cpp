// Our record codec side by side with libprotobuf's generated code for the same
// schema: encode and decode of a profile with 8 heroes, an envelope carrying 50
// positions, and a small envelope. The machine may be busy, so compare the two
// sides within one run, e.g.
//   --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true
// and read the medians. Each encode pair first checks that both sides write
// the same bytes, so the times compare the same work.

#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "protocol.pb.h"
#include "records/Records.h"

namespace {

using namespace tarnvale;
namespace pb = tarnvale::records;

// The single source of the profile data: the libprotobuf message is parsed from this record's
// bytes, so a change here reaches both sides.
ProtoPlayerProfile OurProfile() {
    ProtoPlayerProfile p;
    p.userName = "Somebody Longname";
    p.fbId = "100004567890123";
    p.orvaneId = "";
    p.locationCountry = "DE";
    p.userAge = 31;
    p.userGender = 0;
    p.userLevel = 17;
    p.userExperience = 23456;
    p.heroProgressList = MakeProtoArray<ProtoRef<HeroProgressInfo>>();
    for (int i = 0; i < 8; ++i) {
        // A new object is made for each hero because the list holds references; they get types 1
        // to 8, levels 10 to 17 and experience 0 to 7000.
        auto h = MakeProto<HeroProgressInfo>();
        h->type = i + 1;
        h->level = 10 + i;
        h->experience = 1000 * i;
        h->abilitiesData = "a1=True;1|2;2|0:a2=False:a3=True;4|1:a4=True";
        h->thingsData = "sword_3,,boots_1,,ring_2,,";
        p.heroProgressList->push_back(h);
    }
    p.bag = "potion|3,scroll|1,ring_5|1";
    p.runeCount = 120;
    p.goldCount = 45678;
    p.boosts = "b1|2,b2|1";
    p.chests = "silver|1";
    p.lastOpenChest = "";
    p.deviceId = "0f3c9a7e-1b2d-4c5e-8f90-a1b2c3d4e5f6";
    p.adventureProgress = "1:3,2:3,3:2,4:1";
    p.curentLevel = "";
    p.adventureModeGamesPlayed = 40;
    p.adventureModeGamesWinned = 35;
    p.adventureModeGamesLosses = 5;
    p.multiplayerModeGamesPlayed = 3;
    p.mapChests = "c1,c2";
    return p;
}

// Fills the libprotobuf message by parsing our encoder's output instead of setting the fields a
// second time. The encode benchmark then serializes it again and compares, so a difference between
// the two encoders shows up there.
pb::ProtoPlayerProfile TheirProfile() {
    const auto bytes = *ProtoLoader::Serialize(OurProfile());
    pb::ProtoPlayerProfile p;
    p.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    return p;
}

OutProtoPositionsChanged OurPositions() {
    auto list = MakeProtoArray<ProtoRef<ProtoPersonPosition>>();
    for (int i = 0; i < 50; ++i) {
        // Entry 4 has id 1004, x = 6 and z = -9. The last value is 0 for every third entry,
        // starting with the first, and 3.5 for the rest, so the list mixes zero and nonzero
        // values.
        list->push_back(
            MakeProto<ProtoPersonPosition>(1000 + i, 1.5f * i, 0.0f, -2.25f * i, 3.5f, i % 3 ? 3.5f : 0.0f));
    }
    return OutProtoPositionsChanged(list);
}

pb::OutProtoPositionsChanged TheirPositions() {
    const auto bytes = *ProtoLoader::Serialize(OurPositions());
    pb::OutProtoPositionsChanged p;
    p.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    return p;
}

// A failed encode counts as different, and the test for it comes first because the result may not
// be dereferenced then. The view compares length and content without copying, and zero bytes
// inside the data do not end it early.
bool SameBytes(const ProtoResult<ProtoByteArray>& ours, const std::string& theirs) {
    return ours && std::string_view(reinterpret_cast<const char*>(ours->data()), ours->size()) == theirs;
}

// ---- profile ------------------------------------------------------------------------

void BM_Profile_Encode_Ours(benchmark::State& state) {
    const auto profile = OurProfile();
    // The check runs before the loop, so it is not timed. The return after SkipWithError matters:
    // without it the function would go on to the measuring loop.
    if (!SameBytes(ProtoLoader::Serialize(profile), TheirProfile().SerializeAsString())) {
        state.SkipWithError("profile bytes differ from libprotobuf's");
        return;
    }
    // The result is made and thrown away in each pass, so its allocation is part of the time, as
    // it is for the string that SerializeAsString returns.
    for (auto _ : state) benchmark::DoNotOptimize(ProtoLoader::Serialize(profile));
}
void BM_Profile_Encode_Libprotobuf(benchmark::State& state) {
    const auto profile = TheirProfile();
    for (auto _ : state) benchmark::DoNotOptimize(profile.SerializeAsString());
}
void BM_Profile_Decode_Ours(benchmark::State& state) {
    const auto bytes = *ProtoLoader::Serialize(OurProfile());
    for (auto _ : state) benchmark::DoNotOptimize(ProtoLoader::Deserialize<ProtoPlayerProfile>(bytes));
}
void BM_Profile_Decode_Libprotobuf(benchmark::State& state) {
    // Both decoders read the bytes our encoder wrote, so they work on identical input.
    const auto bytes = *ProtoLoader::Serialize(OurProfile());
    for (auto _ : state) {
        // The message is created inside the loop because Deserialize also returns a new record
        // each time. A message kept across passes would reuse its memory and make this side look
        // faster.
        pb::ProtoPlayerProfile p;
        benchmark::DoNotOptimize(p.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    }
}

// ---- envelope with 50 positions ---------------------------------------------------------

void BM_Positions_Encode_Ours(benchmark::State& state) {
    const auto positions = OurPositions();
    {
        // The positions are serialized first and then stored as bytes in the envelope's args. Only
        // name and args are set here, while our envelope also gets a third value of 0; the bytes
        // can match only if that 0 adds nothing to the output.
        pb::ProtoPairNameArgs envelope;
        envelope.set_name("positionsChanged");
        envelope.set_args(TheirPositions().SerializeAsString());
        if (!SameBytes(
                ProtoLoader::Serialize(ProtoPairNameArgs("positionsChanged", *ProtoLoader::Serialize(positions), 0)),
                envelope.SerializeAsString())) {
            state.SkipWithError("envelope bytes differ from libprotobuf's");
            return;
        }
    }
    for (auto _ : state) {
        // Each pass encodes twice, first the positions and then the envelope around them. The
        // inner bytes are moved since they are not needed again, so the envelope can take the
        // buffer over. The list itself is built outside the loop on both sides.
        auto args = ProtoLoader::Serialize(positions);
        benchmark::DoNotOptimize(ProtoLoader::Serialize(ProtoPairNameArgs("positionsChanged", std::move(*args), 0)));
    }
}
void BM_Positions_Encode_Libprotobuf(benchmark::State& state) {
    const auto positions = TheirPositions();
    for (auto _ : state) {
        // The envelope is filled anew in each pass, name included, to match the work our side
        // does.
        pb::ProtoPairNameArgs envelope;
        envelope.set_name("positionsChanged");
        envelope.set_args(positions.SerializeAsString());
        benchmark::DoNotOptimize(envelope.SerializeAsString());
    }
}
void BM_Positions_Decode_Ours(benchmark::State& state) {
    const auto bytes =
        *ProtoLoader::Serialize(ProtoPairNameArgs("needUpdatePositions", *ProtoLoader::Serialize(OurPositions()), 0));
    for (auto _ : state) {
        auto envelope = ProtoLoader::Deserialize<ProtoPairNameArgs>(bytes);
        // The payload was written as OutProtoPositionsChanged and is read as
        // InProtoNeedUpdatePositions. That relies on the two records having the same layout on the
        // wire; if their field numbers drift apart, this no longer times the decoding of 50
        // positions.
        benchmark::DoNotOptimize(ProtoLoader::Deserialize<InProtoNeedUpdatePositions>(*envelope->args));
    }
}
void BM_Positions_Decode_Libprotobuf(benchmark::State& state) {
    const auto bytes =
        *ProtoLoader::Serialize(ProtoPairNameArgs("needUpdatePositions", *ProtoLoader::Serialize(OurPositions()), 0));
    for (auto _ : state) {
        pb::ProtoPairNameArgs envelope;
        envelope.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
        pb::InProtoNeedUpdatePositions positions;
        // Decoding has two steps here as well: the envelope first, then the message held in its
        // args.
        benchmark::DoNotOptimize(positions.ParseFromString(envelope.args()));
    }
}

// ---- small envelope ----------------------------------------------------------------------

void BM_SmallEnvelope_Encode_Ours(benchmark::State& state) {
    {
        pb::OutProtoSendDamage damage;
        damage.set_aggressorid(1001);
        damage.set_targetid(2002);
        damage.set_damagetype(2);
        damage.set_amount(37.5f);
        pb::ProtoPairNameArgs envelope;
        envelope.set_name("applyDamage");
        envelope.set_args(damage.SerializeAsString());
        // These values repeat those set on the libprotobuf message above and in both timed loops.
        // Change them together, or the check fails or the two sides encode different data.
        const auto args = ProtoLoader::Serialize(OutProtoSendDamage(1001, 2002, 2, 37.5f));
        if (!SameBytes(ProtoLoader::Serialize(ProtoPairNameArgs("applyDamage", *args, 0)),
                       envelope.SerializeAsString())) {
            state.SkipWithError("small envelope bytes differ from libprotobuf's");
            return;
        }
    }
    for (auto _ : state) {
        // Unlike the positions, the damage record is built inside the loop, and the libprotobuf
        // loop does the same. For a message this small, building it is a real share of the time.
        auto args = ProtoLoader::Serialize(OutProtoSendDamage(1001, 2002, 2, 37.5f));
        benchmark::DoNotOptimize(ProtoLoader::Serialize(ProtoPairNameArgs("applyDamage", std::move(*args), 0)));
    }
}
void BM_SmallEnvelope_Encode_Libprotobuf(benchmark::State& state) {
    for (auto _ : state) {
        pb::OutProtoSendDamage damage;
        damage.set_aggressorid(1001);
        damage.set_targetid(2002);
        damage.set_damagetype(2);
        damage.set_amount(37.5f);
        pb::ProtoPairNameArgs envelope;
        envelope.set_name("applyDamage");
        envelope.set_args(damage.SerializeAsString());
        benchmark::DoNotOptimize(envelope.SerializeAsString());
    }
}
void BM_SmallEnvelope_Decode_Ours(benchmark::State& state) {
    const auto bytes = *ProtoLoader::Serialize(
        ProtoPairNameArgs("setDamage", *ProtoLoader::Serialize(OutProtoSendDamage(1001, 2002, 2, 37.5f)), 0));
    for (auto _ : state) {
        auto envelope = ProtoLoader::Deserialize<ProtoPairNameArgs>(bytes);
        // Written as OutProtoSendDamage and read as InProtoSetDamage, so these two must also agree
        // on field numbers and types.
        benchmark::DoNotOptimize(ProtoLoader::Deserialize<InProtoSetDamage>(*envelope->args));
    }
}
void BM_SmallEnvelope_Decode_Libprotobuf(benchmark::State& state) {
    const auto bytes = *ProtoLoader::Serialize(
        ProtoPairNameArgs("setDamage", *ProtoLoader::Serialize(OutProtoSendDamage(1001, 2002, 2, 37.5f)), 0));
    for (auto _ : state) {
        pb::ProtoPairNameArgs envelope;
        envelope.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
        pb::InProtoSetDamage damage;
        benchmark::DoNotOptimize(damage.ParseFromString(envelope.args()));
    }
}

// Each of our benchmarks is registered right before its libprotobuf partner, so the two stand next
// to each other in the results. No unit is set, so times are in nanoseconds.
BENCHMARK(BM_Profile_Encode_Ours);
BENCHMARK(BM_Profile_Encode_Libprotobuf);
BENCHMARK(BM_Profile_Decode_Ours);
BENCHMARK(BM_Profile_Decode_Libprotobuf);
BENCHMARK(BM_Positions_Encode_Ours);
BENCHMARK(BM_Positions_Encode_Libprotobuf);
BENCHMARK(BM_Positions_Decode_Ours);
BENCHMARK(BM_Positions_Decode_Libprotobuf);
BENCHMARK(BM_SmallEnvelope_Encode_Ours);
BENCHMARK(BM_SmallEnvelope_Encode_Libprotobuf);
BENCHMARK(BM_SmallEnvelope_Decode_Ours);
BENCHMARK(BM_SmallEnvelope_Decode_Libprotobuf);

}  // namespace
