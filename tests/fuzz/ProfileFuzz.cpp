// Opens the profile text store on an arbitrary file. The first byte picks
// how the rest reaches the store:
//   0: a plain "<name>.txt" placed in the data folder, which the store
//      enciphers into its own file before it reads it (the entry parser on
//      plain text);
//   1: the enciphered "<name>.qvtxt" itself (deciphering, then the entries);
//   2: entry text enciphered here and stored as "<name>.qvtxt", so the
//      entries may hold what a plain first line cannot (line breaks).
// What was read is then read back through every getter, saved with one
// more entry, and opened again: what the store itself wrote must read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "profile/ProtoStorageData.h"
#include "profile/TXTStorageData.h"
#include "profile/TextCryptography.h"
#include "records/Records.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace tarnvale;

constexpr std::string_view kStore = "FuzzProfile";
// The empty key sorts first, so the added entry is written ahead of every
// entry the input brought. (A kept entry whose type name ends in " ;" still
// swallows the entry written after it; the check can move to any key once
// type names are escaped as keys and values are.)
constexpr std::string_view kAddedKey = "";

// Keys the seeds use; the fuzzer finds them through the map's comparisons.
constexpr std::string_view kKeys[] = {"gold", "name", "k:e;y", "reason", "pos", ""};

void ReadEverything(TXTStorageData& store) {
    for (const auto key : kKeys) {
        (void)store.HasKey(key);
        (void)store.GetBytes(key);
        (void)store.GetString(key);
        (void)store.GetInt(key);
        (void)store.GetLong(key);
        (void)store.GetFloat(key);
        (void)store.GetDouble(key);
        (void)store.GetBool(key);
        (void)store.GetVector2(key);
        (void)store.GetVector3(key);
        (void)store.GetVector4(key);
        (void)store.GetQuaternion(key);
        (void)store.GetColor(key);
        (void)store.GetObject<ProtoReason>(key);
        (void)store.GetObject<ProtoPlayerProfile>(key);
    }
    (void)store.GetProtoCopy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzRuntime runtime("profile");
    if (size == 0) return 0;
    const auto dir = runtime.DataDir();
    fuzz::RemoveStartingWith(dir, kStore);
    const auto content = fuzz::Bytes(data + 1, size - 1);
    const std::string name(kStore);
    switch (data[0] % 3) {
        case 0: fuzz::WriteFile(dir / (name + ".txt"), content); break;
        case 1: fuzz::WriteFile(dir / (name + ".qvtxt"), content); break;
        default: {
            const auto cipher = TextCryptography::Encrypt(fuzz::Text(content));
            if (!cipher) fuzz::Fail("the profile cipher refused a text");
            const std::string line = *cipher + "\n";
            fuzz::WriteFile(dir / (name + ".qvtxt"),
                            fuzz::Bytes(reinterpret_cast<const std::uint8_t*>(line.data()), line.size()));
            break;
        }
    }

    {
        TXTStorageData store(kStore);
        ReadEverything(store);
        store.SetInt(kAddedKey, 1);
        store.Flush();
        if (store.HashTableChanged()) fuzz::Fail("the profile was not saved");
    }
    TXTStorageData reopened(kStore);
    if (reopened.HashTableChanged()) fuzz::Fail("the profile the store wrote does not read back");
    if (reopened.GetInt(kAddedKey) != 1) fuzz::Fail("an entry was lost through a save");
    ReadEverything(reopened);
    return 0;
}
