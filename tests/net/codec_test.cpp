/*
 * Checks from Lua how values become bytes in a buffer and come back, and how message types keep
 * their maximum sizes. SetUp adds two Lua helpers, one that fills a buffer byte by byte and one
 * that empties it into a string, so the tests compare exact bytes. Emptying uses the content up,
 * so a check of what is left has to be its last use.
 */
#include "net/net_test.h"

namespace Quarlow::Net {
namespace {

class CodecTest : public Testing::NetTest {
protected:
    void SetUp() override {
        // The base goes first, because the helpers use the globals Buffer and Codec that it
        // defines.
        NetTest::SetUp();
        RunLua(R"(
            function drain(buffer)
                local ok, byte = Codec.ReadByte(buffer)
                return ok and string.char(byte) .. drain(buffer) or ""
            end
            function holding(bytes)
                local buffer = Buffer.Create(0, 0)
                for i = 1, #bytes do Codec.WriteByte(buffer, bytes:byte(i)) end
                return buffer
            end
        )");
    }
};

// The compact signed form is zigzag: -65 becomes 2 * 65 - 1 = 129, which as a varint is 81 01. A
// string has its byte length in front as a varint, so 300 gives AC 02. Each read is repeated with
// the last byte cut off, and must return false, a neutral value and leave the rest in place. The
// last loop uses string lengths that are too large for the one byte behind them or overflow 32
// bits in the fifth byte; the static function returns false where the method raises.
TEST_F(CodecTest, EachFieldHasItsBytesAndAShortReadConsumesNothing) {
    RunLua(R"(
        for _, case in ipairs{
            {"Byte", 200, "\200"},
            {"Int16", -2, "\xFF\xFE"},
            {"UInt16", 0xFF01, "\xFF\x01"},
            {"Int32", -2, "\xFF\xFF\xFF\xFE"},
            {"UInt32", 0xFF000102, "\xFF\x00\x01\x02"},
            {"Int64", math.mininteger + 1, "\x80\0\0\0\0\0\0\1"},
            {"UInt64", -1, ("\xFF"):rep(8)},
            {"CompactInt32", -65, "\x81\x01"},
            {"CompactUInt32", 0xFFFFFFFF, "\xFF\xFF\xFF\xFF\x0F"},
            {"Float", 1.5, "\x3F\xC0\0\0"},
            {"ProtocolString", "héllo", "\6héllo"},
            {"ProtocolString", ("\xFF"):rep(300), "\xAC\x02" .. ("\xFF"):rep(300)},
        } do
            local name, value, bytes = table.unpack(case)
            local read, write = Codec["Read" .. name], Codec["Write" .. name] or Codec.WriteProtocolFloat
            local neutral = type(value) == "string" and "" or 0
            local buffer = holding("")
            assert(write(buffer, value) and drain(buffer) == bytes and write(nil, value) == false, name)
            local ok, got = read(holding(bytes))
            assert(ok and got == value, name)
            buffer = holding(bytes:sub(1, -2))
            ok, got = read(buffer)
            assert(ok == false and got == neutral and drain(buffer) == bytes:sub(1, -2), name)
            ok, got = read(nil)
            assert(ok == false and got == neutral, name)
            if Codec["Prepend" .. name] then
                buffer = holding("tail")
                assert(Codec["Prepend" .. name](buffer, value) and drain(buffer) == bytes .. "tail", name)
            end
        end
        assert(drain(message(300, nil)) == "\0\0\1\x2C\0")
        for _, bytes in ipairs{"\xFF\xFF\xFF\xFF\x0Fa", "\xFF\xFF\xFF\xFF\x07a", "\xFF\xFF\xFF\xFF\x10a"} do
            local buffer = holding(bytes)
            assert(not Codec.ReadProtocolString(buffer) and not pcall(buffer.ReadProtocolString, buffer))
            assert(drain(buffer) == bytes)
        end
    )");
}

// No length is written before the inner bytes: "x" plus "abc", then the whole appended to itself,
// is the 8 bytes "xabcxabc". A read of 9 therefore fails and takes nothing, and a read of 5 gives
// "xabcx" and leaves "abc".
TEST_F(CodecTest, NestedBuffersAreCopiedBare) {
    RunLua(R"(
        local inner, outer = holding("abc"), holding("x")
        assert(Codec.WriteProtocolBuffer(outer, inner) and drain(inner) == "abc")
        outer:WriteProtocolBuffer(outer)
        assert(not pcall(Codec.WriteProtocolBuffer, outer, nil) and Codec.WriteProtocolBuffer(nil, nil) == false)
        for _, size in ipairs{-1, 9, 0x7FFFFFFF} do
            local ok, part = Codec.ReadProtocolBuffer(outer, size)
            assert(ok == false and part == nil)
        end
        assert(select(2, pcall(outer.ReadProtocolBuffer, outer, -1, 10)):find("negative size"))
        assert(drain(outer:ReadProtocolBuffer(0, 10)) == "")
        assert(drain(select(2, Codec.ReadProtocolBuffer(outer, 5))) == "xabcx" and drain(outer) == "abc")
    )");
}

// A maximum of 0 reads back as 2147483647, the largest signed 32-bit value. Giving type 300 a size
// does not make it a built-in type.
TEST_F(CodecTest, ScriptsSeeTheBuiltInTypesAndKeepSizes) {
    RunLua(R"(
        local TCP = Quarlow.Net.TCP
        local size, setSize = TCP.Protocols.GetProtocolMaxSize, TCP.Protocols.SetProtocolMaxSize
        setSize(300, 0)
        assert(size(100) == 256 and size(101) == 10240 and size(300) == 2147483647)
        setSize(101, 7)
        setSize(300, 8)
        assert(size(101) == 7 and size(300) == 8 and not TCP.Protocols.IsSystemProtocol(300))
        assert(TCP.Bean.Protocol.Common.OfflineType.SERVER_REST == 99 and TCP.Client.dataReadErrorType == 104)
    )");
}

} // namespace
} // namespace Quarlow::Net
