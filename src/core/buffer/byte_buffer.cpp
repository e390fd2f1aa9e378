#include "core/buffer/byte_buffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>

namespace Quarlow::Common {
namespace {

constexpr std::int64_t kGrowthStep = 1024;
constexpr int kLongestVarint = 5;

/// The bytes of one number.
class Encoded {
public:
    void Add(std::uint64_t lowByte) { bytes_[size_++] = static_cast<char>(lowByte); }
    operator std::string_view() const { return {bytes_.data(), size_}; }

private:
    std::array<char, 8> bytes_{};
    std::size_t size_ = 0;
};

template <class Unsigned>
Encoded BigEndian(Unsigned value) {
    Encoded encoded;
    for (int shift = std::numeric_limits<Unsigned>::digits - 8; shift >= 0; shift -= 8) {
        encoded.Add(value >> shift);
    }
    return encoded;
}

std::uint64_t FromBigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

Encoded Varint(std::uint32_t value) {
    Encoded encoded;
    for (; value >= 0x80; value >>= 7) {
        encoded.Add(value | 0x80);
    }
    encoded.Add(value);
    return encoded;
}

std::uint32_t ZigZag(std::int32_t value) {
    return static_cast<std::uint32_t>(value) << 1 ^ static_cast<std::uint32_t>(value >> 31);
}

std::int32_t FromZigZag(std::uint32_t value) {
    return static_cast<std::int32_t>(value >> 1 ^ (0 - (value & 1)));
}

int CheckSize(std::int64_t size) {
    if (size < 0) {
        throw ByteBufferException::NegativeSize();
    }
    if (size > std::numeric_limits<int>::max()) {
        throw ByteBufferException::SizeLimitExceeded();
    }
    return static_cast<int>(size);
}

void CheckMove(int offset, int room) {
    if (offset < 0 || offset > room) {
        throw ByteBufferException::IndexExceeded();
    }
}

bool PointsInto(std::string_view bytes, std::span<const std::uint8_t> storage) {
    const std::less<const void*> before;
    return !before(bytes.data(), storage.data()) && before(bytes.data(), storage.data() + storage.size());
}

} // namespace

ByteBuffer::ByteBuffer(int size, int cheapPrepend)
    : buffer_(CheckSize(std::int64_t{CheckSize(size)} + CheckSize(cheapPrepend))),
      cheapPrepend_(cheapPrepend), readIndex_(cheapPrepend), writeIndex_(cheapPrepend) {}

std::string_view ByteBuffer::Readable() const {
    return {reinterpret_cast<const char*>(buffer_.data()) + readIndex_, static_cast<std::size_t>(Length())};
}

void ByteBuffer::MoveReadIndex(int offset) {
    CheckMove(offset, Length());
    readIndex_ += offset;
    if (readIndex_ == writeIndex_) {
        readIndex_ = writeIndex_ = cheapPrepend_;
    }
}

void ByteBuffer::MoveWriteIndex(int offset) {
    CheckMove(offset, Capacity() - writeIndex_);
    writeIndex_ += offset;
}

std::string_view ByteBuffer::Peek(int offset, int size) const {
    if (CheckSize(size) > Length() - CheckSize(offset)) {
        throw ByteBufferException::TruncatedMessage();
    }
    return Readable().substr(offset, size);
}

template <class Unsigned>
Unsigned ByteBuffer::ReadBigEndian() {
    const auto value = static_cast<Unsigned>(FromBigEndian(Peek(0, sizeof(Unsigned))));
    MoveReadIndex(sizeof(Unsigned));
    return value;
}

std::uint8_t ByteBuffer::ReadByte() {
    return ReadBigEndian<std::uint8_t>();
}

std::uint16_t ByteBuffer::ReadUInt16() {
    return ReadBigEndian<std::uint16_t>();
}

std::uint32_t ByteBuffer::ReadUInt32() {
    return ReadBigEndian<std::uint32_t>();
}

std::uint64_t ByteBuffer::ReadUInt64() {
    return ReadBigEndian<std::uint64_t>();
}

float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(ReadUInt32());
}

std::uint32_t ByteBuffer::ReadCompactUInt32() {
    int size = 0;
    const std::uint32_t value = TryReadCompactUInt32(size);
    MoveReadIndex(size);
    return value;
}

std::int32_t ByteBuffer::ReadCompactInt32() {
    return FromZigZag(ReadCompactUInt32());
}

std::string ByteBuffer::ReadString(int length) {
    std::string text(Peek(0, length));
    MoveReadIndex(length);
    return text;
}

void ByteBuffer::ReadByteBuffer(ByteBuffer& target, int size) {
    const std::string_view bytes = Peek(0, size);
    CheckMove(size, target.Capacity() - target.writeIndex_);
    target.WriteString(bytes);
    MoveReadIndex(size);
}

std::uint32_t ByteBuffer::TryReadUInt32(int offset) const {
    return static_cast<std::uint32_t>(FromBigEndian(Peek(offset, sizeof(std::uint32_t))));
}

float ByteBuffer::TryReadFloat(int offset) const {
    return std::bit_cast<float>(TryReadUInt32(offset));
}

std::uint32_t ByteBuffer::TryReadCompactUInt32(int& size, int offset) const {
    size = 0;
    std::uint32_t value = 0;
    for (int count = 1;; ++count) {
        const std::uint32_t byte = static_cast<std::uint8_t>(Peek(offset, count).back());
        if (count == kLongestVarint && byte > 0x0F) {
            throw ByteBufferException::MalformedVarint();
        }
        value |= (byte & 0x7F) << 7 * (count - 1);
        if (byte < 0x80) {
            size = count;
            return value;
        }
    }
}

std::int32_t ByteBuffer::TryReadCompactInt32(int& size) const {
    return FromZigZag(TryReadCompactUInt32(size));
}

void ByteBuffer::WriteByte(std::uint8_t value) {
    WriteString(BigEndian(value));
}

void ByteBuffer::WriteUInt16(std::uint16_t value) {
    WriteString(BigEndian(value));
}

void ByteBuffer::WriteUInt32(std::uint32_t value) {
    WriteString(BigEndian(value));
}

void ByteBuffer::WriteUInt64(std::uint64_t value) {
    WriteString(BigEndian(value));
}

void ByteBuffer::WriteFloat(float value) {
    WriteUInt32(std::bit_cast<std::uint32_t>(value));
}

void ByteBuffer::WriteCompactUInt32(std::uint32_t value) {
    WriteString(Varint(value));
}

void ByteBuffer::WriteCompactInt32(std::int32_t value) {
    WriteCompactUInt32(ZigZag(value));
}

void ByteBuffer::WriteString(std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    const int size = CheckSize(std::ssize(bytes));
    std::string ownBytes; // Making room would move them from under the view.
    if (size > Capacity() - writeIndex_) {
        if (PointsInto(bytes, buffer_)) {
            bytes = ownBytes.assign(bytes);
        }
        TailSpace(size);
    }
    std::memmove(buffer_.data() + writeIndex_, bytes.data(), bytes.size());
    writeIndex_ += size;
}

void ByteBuffer::WriteByteBuffer(ByteBuffer& source, int size) {
    if (size > 0) {
        CheckMove(size, source.Length());
        WriteString(source.Peek(0, size));
        source.MoveReadIndex(size);
    }
}

void ByteBuffer::PrependUInt32(std::uint32_t value) {
    Prepend(BigEndian(value));
}

void ByteBuffer::PrependCompactUInt32(std::uint32_t value) {
    Prepend(Varint(value));
}

void ByteBuffer::PrependCompactInt32(std::int32_t value) {
    PrependCompactUInt32(ZigZag(value));
}

void ByteBuffer::Prepend(std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    HeadSpace(size);
    readIndex_ -= size;
    std::ranges::copy(bytes, buffer_.begin() + readIndex_);
}

void ByteBuffer::TailSpace(int size) {
    if (CheckSize(size) > Capacity() - writeIndex_) {
        Grow(size, std::int64_t{cheapPrepend_} + Length() + size);
        MoveReadableTo(cheapPrepend_);
    }
}

void ByteBuffer::HeadSpace(int size) {
    if (CheckSize(size) > readIndex_) {
        const int headRoom = std::max(size, cheapPrepend_);
        Grow(headRoom, std::int64_t{headRoom} + Length());
        MoveReadableTo(headRoom);
    }
}

/// Adds whole steps: more than `request` bytes, and enough for `leastCapacity`. The vector reserves ahead, so
/// a long run of small writes copies each byte only a few times.
void ByteBuffer::Grow(std::int64_t request, std::int64_t leastCapacity) {
    if (const std::int64_t lacking = leastCapacity - Capacity(); lacking > 0) {
        const std::int64_t steps = std::max(request, lacking - 1) / kGrowthStep + 1;
        buffer_.resize(CheckSize(Capacity() + steps * kGrowthStep));
    }
}

void ByteBuffer::MoveReadableTo(int index) {
    if (index != readIndex_) {
        std::memmove(buffer_.data() + index, buffer_.data() + readIndex_, Length());
        writeIndex_ = index + Length();
        readIndex_ = index;
    }
}

} // namespace Quarlow::Common
