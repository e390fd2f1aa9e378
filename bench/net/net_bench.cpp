/*
 * Times the network layer's two hot paths, secure framing and the reading and writing of message
 * fields from Lua, against OpenSSL with zlib and against Lua's own `string.pack`. It also compares
 * the resident memory of a script that creates a new buffer every frame, early and late in a long
 * run. `main` binds the network classes into the default registry before the benchmarks run,
 * because the scripts look them up under `Quarlow.Net`.
 */
#include "base/async/main_thread.h"
#include "lua/environment.h"
#include "lua/registry.h"
#include "net/registration.h"
#include "net/tcp/framing.h"
#include "support/memory.h"
#include "support/ratio.h"

#include <openssl/evp.h>
#include <string>
#include <zlib.h>

namespace {

using namespace Quarlow::Net;

const std::string kKey(32, 'k');

/// The argument is the size of the whole frame.
void SecureFrame(benchmark::State& state) {
    const TCP::ChaCha20Cipher cipher(kKey, "739148265307", 1);
    TCP::FrameWriter writer;
    TCP::FrameReader reader;
    writer.SetCipher(cipher);
    reader.SetCipher(cipher);
    // The frame adds 8 bytes of its own to the message, so an argument of 64 leaves 56 for the
    // text.
    const std::string message(state.range(0) - 8, 'm');
    ProtocolBuffer buffer(8192, ProtocolBuffer::kCheapPrepend);
    for (auto _ : state) {
        buffer.WriteString(message);
        writer.Frame(buffer);
        benchmark::DoNotOptimize(reader.Read(buffer));
    }
}

/// Each side sets the frame's counter, and runs the cipher and the checksum over the frame.
void LibraryFrame(benchmark::State& state) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    const std::array<unsigned char, 32> key{};
    const std::array<unsigned char, 16> counterAndNonce{};
    EVP_EncryptInit_ex(cipher.get(), EVP_chacha20(), nullptr, key.data(), counterAndNonce.data());
    std::vector<unsigned char> frame(state.range(0));
    int size = static_cast<int>(frame.size());
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            // The null cipher and key keep those set before the loop, so this resets only the
            // counter and nonce.
            EVP_EncryptInit_ex(cipher.get(), nullptr, nullptr, nullptr, counterAndNonce.data());
            // ChaCha20 is a stream cipher, so it can work in place and `size` comes back unchanged
            // for the next pass.
            EVP_EncryptUpdate(cipher.get(), frame.data(), &size, frame.data(), size);
            // The last 4 bytes of the frame are left out of the sum: 60 of 64 bytes are read.
            benchmark::DoNotOptimize(crc32_z(0, frame.data(), frame.size() - 4));
        }
    }
}

void RunScript(benchmark::State& state, std::string_view script) {
    Scripting::Environment lua;
    // The script itself runs once, outside the timing, and returns the function that is timed, so
    // its setup does not count.
    const auto function = lua.Run<Scripting::LuaFunction>(script, "bench");
    for (auto _ : state) {
        function();
    }
}

// Five rounds of four fields make the 20 that `main` names, each written and then read. The reads
// must follow the order and types of the writes, and they take out all that was written, so the
// one buffer serves each call.
void CodecFields(benchmark::State& state) {
    RunScript(state, R"(
        local Codec, buffer = Quarlow.Net.ProtocolBufferStaticFunctions, Quarlow.Net.ProtocolBuffer.Create(1024, 10)
        return function()
            for i = 1, 5 do
                Codec.WriteInt32(buffer, i)
                Codec.WriteInt64(buffer, i)
                Codec.WriteProtocolFloat(buffer, 0.5)
                Codec.WriteProtocolString(buffer, "lantern")
            end
            for i = 1, 5 do
                local ok, value = Codec.ReadInt32(buffer)
                ok, value = Codec.ReadInt64(buffer)
                ok, value = Codec.ReadFloat(buffer)
                ok, value = Codec.ReadProtocolString(buffer)
            end
        end)");
}

// The same 20 fields, with numbers in big-endian order and strings behind a length of one byte, so
// "lantern" packs into 8 bytes. Each value is unpacked at once, without a shared buffer.
void PackedFields(benchmark::State& state) {
    RunScript(state, R"(
        local string = string
        return function()
            for i = 1, 5 do
                local value = string.unpack(">i4", string.pack(">i4", i))
                value = string.unpack(">i8", string.pack(">i8", i))
                value = string.unpack(">f", string.pack(">f", 0.5))
                value = string.unpack("s1", string.pack("s1", "lantern"))
            end
        end)");
}

/// A script that takes a new message from a binding every frame, and drops it.
void PollNewObjects(benchmark::State& state) {
    for (auto _ : state) {
        Scripting::Environment lua;
        const auto frame = lua.Run<Scripting::LuaFunction>(
            "return function() local message = Quarlow.Net.ProtocolBuffer.Create(64, 10) end", "bench");
        Bench::CountResidentMemory(
            state, [&frame] { frame(); }, Bench::Sized(10'000, 1'000), Bench::Sized(1'000'000, 10'000));
    }
}

BENCHMARK(SecureFrame)->Arg(64)->Arg(4096);
BENCHMARK(LibraryFrame)->Arg(64)->Arg(4096);
BENCHMARK(CodecFields);
BENCHMARK(PackedFields);
// One iteration is enough, since its body runs the script's many frames itself and reports memory
// rather than time.
BENCHMARK(PollNewObjects)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char** argv) {
    Base::MainThread::Claim();
    BindNet(Scripting::Registry::Default());
    return Bench::Run(argc, argv,
                      {{"secure frame of 64 bytes", "SecureFrame/64", "LibraryFrame/64", 1.0},
                       {"secure frame of 4 KiB", "SecureFrame/4096", "LibraryFrame/4096", 6.0},
                       {"20 fields from Lua", "CodecFields", "PackedFields", 1.5},
                       {"resident memory polling new objects, 1,000,000 / 10,000", "PollNewObjects:MB late",
                        "PollNewObjects:MB early", 1.1}});
}
