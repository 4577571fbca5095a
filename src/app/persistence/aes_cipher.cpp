/*
 * Encrypts and decrypts whole byte buffers in memory through OpenSSL's EVP interface. Both
 * directions end in one shared routine that validates the context, derives the key and builds a
 * fresh cipher context, so calls share no state and can come in any order. Encrypting pads and
 * works in place in the caller's vector, while decrypting fills a new buffer. Library failures
 * surface as runtime::Exception.
 */
#include "app/persistence/aes_cipher.hpp"

#include "runtime/errors.hpp"

#include <memory>
#include <openssl/evp.h>

namespace app::AES {

namespace {

constexpr std::size_t Block = 16;
constexpr int Iterations = 1000;

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Has to run before the IV pointer goes to OpenSSL, which reads 16 bytes from it and is never told
// the text's length.
void Check(const Context& context) {
    if (context.keyLength != 128)
        throw runtime::Exception("The save cipher supports a 128-bit key only, not " +
                                 std::to_string(context.keyLength));
    if (context.VIKey.size() < Block)
        throw runtime::Exception("The save cipher's IV text is shorter than 16 bytes");
}

// Runs AES-128-CFB128 over `in` into `out` (same length).
void Run(const Context& context, bool encrypt, const std::uint8_t* in, std::size_t size, std::uint8_t* out) {
    Check(context);
    const auto key = DeriveKey(context);
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        throw runtime::Exception("The save cipher could not be created");
    const auto* iv = reinterpret_cast<const unsigned char*>(context.VIKey.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cfb128(), nullptr, key.data(), iv, encrypt ? 1 : 0) != 1)
        throw runtime::Exception("The save cipher could not be initialised");
    std::size_t done = 0;
    while (done < size) {
        // EVP takes int lengths; go in slices well below that.
        const int chunk = static_cast<int>(std::min<std::size_t>(size - done, 1 << 30));
        int produced = 0;
        // CFB works as a stream and returns as many bytes as it takes, so any other count is a
        // failure. This also lets Encrypt pass the same buffer as input and output.
        if (EVP_CipherUpdate(ctx.get(), out + done, &produced, in + done, chunk) != 1 || produced != chunk)
            throw runtime::Exception("The save cipher failed");
        done += static_cast<std::size_t>(chunk);
    }
    // A stream mode holds back no partial block, so the final call must add nothing.
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out + done, &tail) != 1 || tail != 0)
        throw runtime::Exception("The save cipher failed to finish");
}

} // namespace

std::vector<std::uint8_t> DeriveKey(const Context& context) {
    std::vector<std::uint8_t> key(static_cast<std::size_t>(context.keyLength / 8));
    const auto* salt = reinterpret_cast<const unsigned char*>(context.saltKey.data());
    if (PKCS5_PBKDF2_HMAC(context.password.data(), static_cast<int>(context.password.size()), salt,
                          static_cast<int>(context.saltKey.size()), Iterations, EVP_sha1(),
                          static_cast<int>(key.size()), key.data()) != 1)
        throw runtime::Exception("The save cipher's key could not be derived");
    return key;
}

void Encrypt(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& output, const Context& context) {
    // Rounds up to whole blocks: 20 bytes give (20 + 15) / 16 * 16 = 32, while 16 stay 16 and 0
    // stays 0.
    const std::size_t padded = (bytes.size() + Block - 1) / Block * Block;
    const std::size_t start = output.size();
    // The zero padding is encrypted in place after the copied plaintext.
    output.resize(start + padded, 0);
    std::uint8_t* at = output.data() + start;
    if (!bytes.empty())
        std::copy(bytes.begin(), bytes.end(), at);
    try {
        Run(context, true, at, padded, at);
    } catch (...) {
        // Cuts the vector back to its former length, so after a failure the caller finds just what
        // it had before the call.
        output.resize(start);
        throw;
    }
}

std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytes, const Context& context) {
    std::vector<std::uint8_t> out;
    Encrypt(bytes, out, context);
    return out;
}

std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> bytes, const Context& context) {
    if (bytes.size() % Block != 0)
        throw runtime::Exception("The ciphertext length " + std::to_string(bytes.size()) +
                                 " is not a multiple of 16");
    std::vector<std::uint8_t> out(bytes.size());
    // Empty input returns an empty vector without checking the context, whereas Encrypt checks it
    // even for no bytes.
    if (!bytes.empty())
        Run(context, false, bytes.data(), bytes.size(), out.data());
    return out;
}

} // namespace app::AES
