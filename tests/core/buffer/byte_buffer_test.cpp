/*
 * Checks the byte buffer's number formats, its errors, the way it makes room, and its agreement
 * with a simple model. The buffer is a queue: writes go to the back, prepends to the front, and
 * reads consume from the front. Its constructor takes a capacity and a head room, the space kept
 * free for prepending.
 */
#include "core/buffer/byte_buffer.h"

#include "base/random.h"
#include "base/text.h"

#include <gtest/gtest.h>

namespace Quarlow::Common {
namespace {

using enum ByteBufferException::ErrorEnum;
using namespace std::string_view_literals;

// Turns a thrown ByteBufferException into its code, and gives nullopt when the action succeeds.
// Other exceptions pass through.
std::optional<ByteBufferException::ErrorEnum> ErrorOf(const std::function<void()>& action) {
    try {
        action();
        return std::nullopt;
    } catch (const ByteBufferException& exception) {
        return exception.Error();
    }
}

// The capacity equals the content, so the buffer is full and its write index cannot move on.
ByteBuffer Holding(std::string_view bytes) {
    ByteBuffer buffer(static_cast<int>(bytes.size()), 0);
    buffer.WriteString(bytes);
    return buffer;
}

TEST(ByteBufferTest, NumbersHaveTheirWireForms) {
    ByteBuffer buffer(0, 0);
    buffer.WriteInt16(-2);
    buffer.WriteUInt32(258);
    buffer.WriteInt64(INT64_MIN + 1);
    buffer.WriteFloat(1.5f);
    buffer.WriteCompactUInt32(300);
    buffer.WriteCompactInt32(INT32_MIN);
    buffer.PrependCompactInt32(-1);
    buffer.PrependInt32(-3);
    // Fixed-width numbers have their high byte first. Compact ones carry seven bits a byte, low
    // bits first, so 300 is ac02. Signed compact ones are zigzag coded, so -1 is 01 and INT32_MIN
    // is ffffffff0f.
    EXPECT_EQ(Base::ToHex(buffer.Readable()), "fffffffd01fffe0000010280000000000000013fc00000ac02ffffffff0f");

    int size = 0;
    // Offsets count from the read index: 4+1+2+4+8 bytes precede the float, which puts it at 19
    // and the compact 300 at 23. These reads consume nothing, as the next ones start at the front.
    EXPECT_EQ(buffer.TryReadFloat(19), 1.5f);
    EXPECT_EQ(buffer.TryReadCompactUInt32(size, 23), 300);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(buffer.ReadInt32(), -3);
    EXPECT_EQ(buffer.ReadCompactInt32(), -1);
    EXPECT_EQ(buffer.ReadInt16(), -2);
    EXPECT_EQ(buffer.ReadUInt32(), 258);
    EXPECT_EQ(buffer.ReadInt64(), INT64_MIN + 1);
    EXPECT_EQ(buffer.ReadFloat(), 1.5f);
    EXPECT_EQ(buffer.ReadCompactUInt32(), 300);
    EXPECT_EQ(buffer.ReadCompactInt32(), INT32_MIN);
}

TEST(ByteBufferTest, AFailureNamesItsCauseAndConsumesNothing) {
    ByteBuffer three = Holding("\xff\xff\xff");
    // The fifth byte can add only four bits to a 32-bit number, and 0x10 sets the one above them.
    ByteBuffer overlong = Holding("\xff\xff\xff\xff\x10");
    ByteBuffer small(2, 0);
    EXPECT_EQ(ErrorOf([&] { three.ReadUInt32(); }), TruncatedMessage);
    EXPECT_EQ(ErrorOf([&] { three.ReadCompactUInt32(); }), TruncatedMessage);
    EXPECT_EQ(ErrorOf([&] { three.TryReadUInt32(INT32_MAX); }), TruncatedMessage);
    EXPECT_EQ(ErrorOf([&] { overlong.ReadCompactUInt32(); }), MalformedVarint);
    EXPECT_EQ(ErrorOf([&] { three.ReadString(-1); }), NegativeSize);
    EXPECT_EQ(ErrorOf([&] { three.MoveReadIndex(4); }), IndexExceeded);
    EXPECT_EQ(ErrorOf([&] { three.MoveWriteIndex(1); }), IndexExceeded);
    EXPECT_EQ(ErrorOf([&] { three.ReadByteBuffer(small, 3); }), IndexExceeded);
    EXPECT_EQ(ErrorOf([&] { small.WriteByteBuffer(three, 4); }), IndexExceeded);
    // 3 + 5 + 0 bytes: no failed call has taken or added any.
    EXPECT_EQ(three.Length() + overlong.Length() + small.Length(), 8);

    EXPECT_EQ(ErrorOf([] { ByteBuffer(-1, 10); }), NegativeSize);
    EXPECT_EQ(ErrorOf([] { ByteBuffer(10, -1); }), NegativeSize);
    EXPECT_EQ(ErrorOf([] { ByteBuffer(INT32_MAX, 1); }), SizeLimitExceeded);
}

TEST(ByteBufferTest, MovesItsBytesBeforeItGrows) {
    ByteBuffer buffer(4096, 0);
    buffer.WriteString(std::string(4096, 'a'));
    buffer.MoveReadIndex(2048);
    // The back is full but 2048 bytes are free in front, so the content moves instead of growing.
    // The prepend then needs room in front and moves it back.
    buffer.WriteByte(1);
    buffer.PrependUInt32(2);
    EXPECT_EQ(buffer.Capacity(), 4096);
    EXPECT_EQ(buffer.ReadIndex(), 0);
    buffer.WriteString(std::string(5000, 'b'));
    // 4096 plus 5000 rounded up to a multiple of 1024, which is 5120.
    EXPECT_EQ(buffer.Capacity(), 9216);
}

TEST(ByteBufferTest, GrowsEnoughWhenAHeaderTookTheHeadRoom) {
    ByteBuffer buffer(4, 10);
    buffer.WriteUInt32(1);
    buffer.PrependUInt32(2);
    buffer.PrependUInt32(3);
    buffer.WriteString(std::string(1020, 'a'));
    // The two headers used 8 of the 10 bytes of head room. Restoring it takes 10 + 12 + 1020 =
    // 1042 bytes, while one step of 1024 gives only 1038, so two are needed.
    EXPECT_EQ(buffer.Capacity(), 14 + 2048);
    EXPECT_EQ(buffer.ReadString(13), "\0\0\0\3\0\0\0\2\0\0\0\1a"sv);
}

// Applies random operations to the buffer and to a plain string, and compares them after each
// step. The seed and step in the message are enough to repeat a failure.
TEST(ByteBufferTest, AgreesWithAPlainQueueOfBytes) {
    for (int seed = 0; seed < 200; ++seed) {
        Base::Random random(seed);
        const int headRoom = random.Next(12);
        ByteBuffer buffer(random.Next(40), headRoom);
        std::string model;
        for (int step = 0; step < 60; ++step) {
            const int some = random.Next(static_cast<int>(model.size()) + 1);
            const char letter = static_cast<char>('a' + step % 26);
            switch (random.Next(6)) {
            case 0: {
                const std::string bytes(random.Next(2) ? random.Next(20) : random.Range(1000, 1030), letter);
                buffer.WriteString(bytes);
                model += bytes;
                break;
            }
            case 1:
                buffer.PrependUInt32(0x01020300 + letter);
                model.insert(0, {1, 2, 3, letter});
                break;
            case 2:
                // The source is a view of the buffer's own bytes, so it must survive the move or
                // growth that the write may cause.
                buffer.WriteString(buffer.Readable().substr(some));
                model += model.substr(some);
                break;
            case 3:
                // Takes bytes from the front and appends them to the same buffer, a rotation:
                // "abcd" with 1 becomes "bcda".
                buffer.WriteByteBuffer(buffer, some);
                std::rotate(model.begin(), model.begin() + some, model.end());
                break;
            default:
                ASSERT_EQ(buffer.ReadString(some), model.substr(0, some));
                model.erase(0, some);
            }
            ASSERT_EQ(buffer.Readable(), model) << "seed " << seed << ", step " << step;
            ASSERT_LE(buffer.WriteIndex(), buffer.Capacity());
            // An emptied buffer must return to its full head room.
            ASSERT_TRUE(!model.empty() || buffer.ReadIndex() == headRoom);
        }
    }
}

} // namespace
} // namespace Quarlow::Common
