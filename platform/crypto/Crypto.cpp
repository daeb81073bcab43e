/*
 * Turns byte buffers and texts into their encrypted, hashed, Base64, hex or UTF-16 forms and, for
 * some of these, back. The methods are static and share no state besides a constant Base64 table,
 * so a caller chains them by passing one result to the next. Ciphers and MD5 come from Crypto++,
 * with its exceptions turned into empty results; Base64 and hex are done by hand, and the UTF-16
 * work goes to Utf16. An empty optional means refused input, which differs from a present but
 * empty result.
 */
#include "platform/crypto/Crypto.h"

#include "platform/crypto/Utf16.h"

// Has to stand before the Crypto++ headers: md5.h declares the Weak namespace used by Md5 only
// when this is set.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/des.h>
#include <cryptopp/md5.h>
#include <cryptopp/modes.h>

namespace tarnvale::platform {

namespace {

// Runs fn and tells whether it finished. It catches just the library's own exception type, and
// output fn had partly written is for the caller to drop.
template <class Fn>
bool Guarded(Fn&& fn) {
    // Crypto++ reports bad keys and bad padding by exception; keep them here.
    try {
        fn();
        return true;
    } catch (const CryptoPP::Exception&) {
        return false;
    }
}

}  // namespace

// The profile file is one long message: the mode runs straight over one
// contiguous buffer, in place, with the PKCS#7 padding done here, so no
// filter chain copies the text block by block.
std::optional<Crypto::Bytes> Crypto::DesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                                   std::span<const std::uint8_t> plain) {
    constexpr std::size_t kBlock = CryptoPP::DES::BLOCKSIZE;
    // Encryption takes the IV as a bare pointer without a length, so a short one would be read
    // past its end; the sizes are checked here first.
    if (key.size() != CryptoPP::DES::DEFAULT_KEYLENGTH || iv.size() != kBlock) {
        return std::nullopt;
    }
    // A whole block of padding when the text already ends on a block.
    const std::size_t pad = kBlock - plain.size() % kBlock;
    Bytes out;
    out.reserve(plain.size() + pad);
    out.assign(plain.begin(), plain.end());
    // Each added byte holds the pad count: 13 bytes of text get three bytes of value 3 and become
    // 16, while 16 bytes get eight of value 8 and become 24.
    out.resize(plain.size() + pad, static_cast<std::uint8_t>(pad));
    const bool ok = Guarded([&] {
        CryptoPP::CBC_Mode<CryptoPP::DES>::Encryption enc(key.data(), key.size(), iv.data());
        // Source and target are the same buffer. ProcessData adds no padding of its own, so the
        // size must already be a multiple of the block.
        enc.ProcessData(out.data(), out.data(), out.size());
    });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<Crypto::Bytes> Crypto::DesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                                   std::span<const std::uint8_t> cipher) {
    constexpr std::size_t kBlock = CryptoPP::DES::BLOCKSIZE;
    // Padding makes every encrypted message at least one block long, so an empty input cannot be
    // one; refusing it also keeps out.back() below valid.
    if (key.size() != CryptoPP::DES::DEFAULT_KEYLENGTH || iv.size() != kBlock || cipher.empty() ||
        cipher.size() % kBlock != 0) {
        return std::nullopt;
    }
    Bytes out(cipher.begin(), cipher.end());
    const bool ok = Guarded([&] {
        CryptoPP::CBC_Mode<CryptoPP::DES>::Decryption dec(key.data(), key.size(), iv.data());
        dec.ProcessData(out.data(), out.data(), out.size());
    });
    if (!ok) return std::nullopt;
    // PKCS#7: 1 to 8 bytes, each holding the count; anything else is a wrong
    // key or a damaged file.
    const std::size_t pad = out.back();
    if (pad < 1 || pad > kBlock) return std::nullopt;
    // Checks the whole tail, not just its last byte: a final 3 counts only if the two bytes before
    // it are 3 as well.
    for (std::size_t i = out.size() - pad; i < out.size(); ++i) {
        if (out[i] != pad) return std::nullopt;
    }
    // A message that was nothing but padding ends as a present, empty buffer and not as a refusal.
    out.resize(out.size() - pad);
    return out;
}

std::optional<Crypto::Bytes> Crypto::TripleDesEcbEncryptZeroPadded(std::span<const std::uint8_t> key,
                                                                   std::span<const std::uint8_t> plain) {
    Bytes padded(plain.begin(), plain.end());
    // Rounds the length up to a multiple of 8: 13 becomes 16, 16 stays 16 and 0 stays 0.
    padded.resize((padded.size() + 7) / 8 * 8, 0);
    Bytes out(padded.size());
    bool ok = false;
    // The key length alone picks the two-key or three-key form. With another length ok stays false
    // and the result is empty.
    if (key.size() == CryptoPP::DES_EDE2::DEFAULT_KEYLENGTH) {
        ok = Guarded([&] {
            CryptoPP::ECB_Mode<CryptoPP::DES_EDE2>::Encryption enc(key.data(), key.size());
            if (!padded.empty()) enc.ProcessData(out.data(), padded.data(), padded.size());
        });
    } else if (key.size() == CryptoPP::DES_EDE3::DEFAULT_KEYLENGTH) {
        ok = Guarded([&] {
            CryptoPP::ECB_Mode<CryptoPP::DES_EDE3>::Encryption enc(key.data(), key.size());
            if (!padded.empty()) enc.ProcessData(out.data(), padded.data(), padded.size());
        });
    }
    if (!ok) return std::nullopt;
    return out;
}

std::array<std::uint8_t, 16> Crypto::Md5(std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, 16> digest{};
    CryptoPP::Weak::MD5 md5;
    md5.CalculateDigest(digest.data(), data.data(), data.size());
    return digest;
}

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// 0..63 for the alphabet, 64 for '=', 255 for anything else.
constexpr std::array<std::uint8_t, 256> MakeBase64Values() {
    std::array<std::uint8_t, 256> values{};
    for (auto& v : values) v = 255;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<std::uint8_t>(i);
    values['='] = 64;
    return values;
}
constexpr auto kBase64Values = MakeBase64Values();

}  // namespace

// Hand-rolled: the profile file is one long Base64 line, and the library's
// filter chain costs more than the cipher itself on it.
std::string Crypto::Base64Encode(std::span<const std::uint8_t> data) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give 8 characters, none give
    // an empty text.
    out.resize((data.size() + 2) / 3 * 4);
    std::size_t o = 0;
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // Packs three bytes into 24 bits and cuts them into four 6-bit indexes: "Man" is 0x4D616E,
        // giving 19, 22, 5 and 46, which is "TWFu".
        const std::uint32_t n = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
        out[o++] = kBase64Alphabet[(n >> 18) & 63];
        out[o++] = kBase64Alphabet[(n >> 12) & 63];
        out[o++] = kBase64Alphabet[(n >> 6) & 63];
        out[o++] = kBase64Alphabet[n & 63];
    }
    const std::size_t rest = data.size() - i;
    // One byte left gives two characters and "==", two give three characters and "=": "M" becomes
    // "TQ==" and "Ma" becomes "TWE=".
    if (rest > 0) {
        std::uint32_t n = std::uint32_t{data[i]} << 16;
        if (rest == 2) n |= std::uint32_t{data[i + 1]} << 8;
        out[o++] = kBase64Alphabet[(n >> 18) & 63];
        out[o++] = kBase64Alphabet[(n >> 12) & 63];
        out[o++] = rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=';
        out[o++] = '=';
    }
    return out;
}

std::optional<Crypto::Bytes> Crypto::Base64Decode(std::string_view text) {
    // Strict form: whole groups of four, '=' only as the last one or two characters.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // Looks at the last two characters only. A '=' further forward stays in the body, where its
    // table value of 64 gets it refused.
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t body = text.size() - padding;
    Bytes out(body * 6 / 8);
    std::size_t o = 0;
    std::size_t i = 0;
    // Whole groups of four characters, then the padded tail.
    for (; i + 4 <= body; i += 4) {
        const std::uint8_t a = kBase64Values[static_cast<unsigned char>(text[i])];
        const std::uint8_t b = kBase64Values[static_cast<unsigned char>(text[i + 1])];
        const std::uint8_t c = kBase64Values[static_cast<unsigned char>(text[i + 2])];
        const std::uint8_t d = kBase64Values[static_cast<unsigned char>(text[i + 3])];
        // Valid values fit in six bits, while 64 and 255 both have bit 6 set, so one test on the
        // joined bits covers all four characters.
        if ((a | b | c | d) >= 64) return std::nullopt;
        const std::uint32_t n = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
        out[o++] = static_cast<std::uint8_t>(n >> 16);
        out[o++] = static_cast<std::uint8_t>(n >> 8);
        out[o++] = static_cast<std::uint8_t>(n);
    }
    // The tail is gathered bit by bit. For "TWE=" the first two characters make 12 bits and give
    // 'M' with 4 left; the third makes 10 and gives 'a'.
    std::uint32_t acc = 0;
    int bits = 0;
    for (; i < body; ++i) {
        const std::uint8_t v = kBase64Values[static_cast<unsigned char>(text[i])];
        if (v >= 64) return std::nullopt;
        acc = (acc << 6) | v;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out[o++] = static_cast<std::uint8_t>((acc >> bits) & 0xFF);
        }
    }
    out.resize(o);
    return out;
}

// Refuse matters here: a replacement character would quietly change the text that is then
// encrypted.
std::optional<Crypto::Bytes> Crypto::Utf8ToUtf16Le(std::string_view text) {
    return Utf16::Utf8ToBytes(text, Utf16::ByteOrder::Little, Utf16::Malformed::Refuse);
}

std::optional<std::string> Crypto::Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
    return Utf16::BytesToUtf8(bytes, Utf16::ByteOrder::Little, Utf16::Malformed::Refuse);
}

std::optional<Crypto::Bytes> Crypto::FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    // Gives 0 to 15, or -1 for a character that is no hex digit. "9e" becomes 9 * 16 + 14 = 158.
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Bytes out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]);
        const int lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

}  // namespace tarnvale::platform
