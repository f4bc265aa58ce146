/*
 * Pins down the binary value format byte by byte, in both directions, along with the limits that
 * keep decoding bounded. Tables pair bytes in a readable notation with the value they stand for:
 * one table must match when encoding and decoding, the other holds forms that are accepted but
 * written differently here. Further tests build input that is cut short, nested too deeply or
 * grows enormously through references, and check the error. The last one covers how single values
 * convert.
 */
#include "platform/amf/amf.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "platform/error.h"

namespace platform::amf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Bytes in hexadecimal, with texts after an apostrophe: "06 05 'hi".
Bytes Hex(const std::string& words) {
  // Words are split at white space, so a text after an apostrophe cannot contain a space. Extra
  // spaces merely group the bytes for the reader.
  Bytes bytes;
  std::istringstream stream(words);
  for (std::string word; stream >> word;) {
    bytes += word[0] == '\'' ? word.substr(1) : Bytes(1, std::stoi(word, nullptr, 16));
  }
  return bytes;
}

Object Make(const std::vector<Members::Entry>& members, const std::string& class_name = "") {
  Object object;
  object.className = class_name;
  for (const auto& [name, value] : members) object.Set(name, value);
  return object;
}

struct Form {
  const char* bytes;
  Value value;
};

// Each entry must hold in both directions, so a change to what Encode writes shows up here.
// Integers carry 7 bits in a byte while more follow: 81 00 is 1 × 128 + 0 = 128.
const Form kOurForms[] = {
    {"00", {}},
    {"01", Null{}},
    {"02", false},
    {"03", true},
    {"04 7f", 127},
    {"04 81 00", 128},
    {"04 81 80 00", 1 << 14},
    {"04 ff ff 7f", (1 << 21) - 1},
    {"04 80 c0 80 00", 1 << 21},
    {"04 bf ff ff ff", (1 << 28) - 1},
    {"04 ff ff ff ff", -1},
    {"04 c0 80 80 00", -(1 << 28)},
    {"05 bf f8 00 00 00 00 00 00", -1.5},
    {"06 05 c3 a9", "é"},
    // The empty text takes no place in the table.
    {"09 09 01  06 01  06 03 'a  06 01  06 00", Array{{"", "a", "", "a"}}},
    {"09 03  03 'k 03 01  04 07", Array{{7}, Make({{"k", true}})}},
    {"09 05 01  0a 0b 01 03 'x 04 01 01  0a 01 00 06 00 01",
     Array{{Make({{"x", 1}}), Make({{"x", "x"}})}}},
    {"11 05 00  06 03 'a 03  04 02 01", Dictionary{{{"a", true}, {2, Null{}}}}},
    {"08 01 40 00 00 00 00 00 00 00", Opaque{0x08, 0, Hex("40 00 00 00 00 00 00 00")}},
    {"0c 05 'ab", Opaque{0x0c, 2, "ab"}},
    {"0d 03 00 00 00 00 09", Opaque{0x0d, 1, Hex("00 00 00 00 09")}},
};

// Expected from sealed and from mixed members alike. Where x comes twice, first as 9 and then as
// 1, the later value wins.
const Value kPoint = Make({{"x", 1}, {"y", 2}}, "P");

// These are only decoded, never compared with Encode's output, which may choose another form: the
// last entry spends three bytes on the number 1.
const Form kFormsOfOtherWriters[] = {
    // Sealed members, then the same traits and the same object by reference.
    {"09 07 01  0a 23 03 'P 03 'x 03 'y 04 01 04 02  0a 01 04 03 04 04  0a 02",
     Array{{kPoint, Make({{"x", 3}, {"y", 4}}, "P"), kPoint}}},
    // Sealed and dynamic members together, one of them given twice.
    {"0a 1b 03 'P 03 'x 04 09  03 'y 04 02  02 04 01  01", kPoint},
    // Following a reference adds nothing to the tables: 'b is text 1, and its list is object 2.
    {"09 0b 01  09 03 01 06 03 'a  09 02  09 03 01 06 03 'b  06 02  09 04",
     Array{{Array{{"a"}}, Array{{"a"}}, Array{{"b"}}, "b", Array{{"b"}}}}},
    // Byte arrays and dictionaries count as objects; weak keys.
    {"11 05 01  0c 03 'z 09 01 01  09 04 0c 02",
     Dictionary{{{Opaque{0x0c, 1, "z"}, Array{}}, {Array{}, Opaque{0x0c, 1, "z"}}}}},
    {"10 05 00 03 '*  04 01  06 00", Array{{1, "*"}}},
    {"04 80 80 01", 1},
};

TEST(Amf, WritesAndReadsThePublicFormat) {
  for (const auto& [bytes, value] : kOurForms) {
    EXPECT_EQ(Encode(value), Hex(bytes)) << bytes;
    EXPECT_TRUE(Decode(Hex(bytes)) == value) << bytes;
  }
}

TEST(Amf, ReadsWhatOtherWritersProduce) {
  for (const auto& [bytes, value] : kFormsOfOtherWriters) {
    EXPECT_TRUE(Decode(Hex(bytes)) == value) << bytes;
  }
}

TEST(Amf, IntegersBeyond29BitsKeepTheirValue) {
  // The first two lie just outside the range from -(1 << 28) to (1 << 28) - 1 that the integer
  // form can hold.
  for (const int number : {1 << 28, -(1 << 28) - 1, INT32_MAX, INT32_MIN}) {
    EXPECT_EQ(Decode(Encode(number)).AsInt(), number);
  }
}

TEST(Amf, ALongListOfRepeatedTextsStaysSmallAndLoads) {
  Array events;
  for (int i = 0; i < 300'000; ++i) events.items.push_back("clicked_" + std::to_string(i % 50));
  const Bytes bytes = Encode(events);
  // Only references make this possible: a repeated text takes two bytes, a marker and an index, so
  // 300,000 items need about 600,000 bytes, under the limit of 900,000. Decoding must not mistake
  // such a list for one that expands too much.
  EXPECT_LT(bytes.size(), 3 * events.items.size());
  EXPECT_TRUE(Decode(bytes) == events);
}

TEST(Amf, RefusesEveryTruncatedValue) {
  for (const Form& form : kFormsOfOtherWriters) {
    // Cuts one byte more each round, down to no bytes at all, which must be refused as well.
    for (Bytes bytes = Hex(form.bytes); !bytes.empty();) {
      bytes.pop_back();
      EXPECT_THROW(Decode(bytes), Error) << form.bytes << " cut to " << bytes.size();
    }
  }
}

// Depth 1 is a bare null, and each further level puts a list of one item around it.
Bytes Nested(int depth) { return depth == 1 ? Hex("01") : Hex("09 03 01") + Nested(depth - 1); }

// Each list holds the one before it twice: 2^40 values in 300 bytes.
Bytes ReferenceBomb() {
  // A reference is written as twice the object's index. The outer list is object 0 and the empty
  // one object 1, so last starts at 2 and grows by 2, up to 80 for the 40th list.
  Bytes bytes = Hex("09 53 01  09 01 01");
  for (char last = 2; last <= 80; last += 2) bytes += Hex("09 05 01") + Bytes{9, last, 9, last};
  return bytes;
}

Bytes TextBomb() {
  // A list of 8192 items whose first is a text of 65536 bytes and whose others refer to it: about
  // 82 KB that would unfold to 512 MB.
  Bytes bytes = Hex("09 81 80 01 01  06 88 80 01") + Bytes(65536, 'x');
  for (int i = 1; i < 8192; ++i) bytes += Hex("06 00");
  return bytes;
}

TEST(Amf, SaysWhatIsWrongWithABadValue) {
  // Some counts here are huge with hardly a byte behind them; the expected answer is that the data
  // ends, whatever the count promises.
  const std::pair<Bytes, const char*> cases[] = {
      {Hex("12"), "type is unknown"},
      {Hex("06 00"), "leads nowhere"},
      {Hex("0a 01"), "leads nowhere"},
      {Hex("09 03 01 09 02"), "leads nowhere"},
      {Hex("09 03 01 09 00"), "contains itself"},
      {Hex("0a 07 03 'E"), "format of its own"},
      {Hex("09 ff ff ff ff 01"), "ends too soon"},
      {Hex("0f ff ff ff ff 00"), "ends too soon"},
      {Hex("11 01 00  06 03 'a 03"), "more follows"},  // a damaged count must not drop entries
      {Nested(1000), "too deeply"},
      {ReferenceBomb(), "expands"},
      {TextBomb(), "expands"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Decode(bad.first); }, ThrowsMessage<Error>(HasSubstr(bad.second)));
  }
}

TEST(Amf, NeverWritesWhatItCouldNotRead) {
  // 64 levels is the most that can be read, so Encode must refuse the same value with one more
  // list around it.
  const Value deepest = Decode(Nested(64));
  EXPECT_EQ(Encode(deepest), Nested(64));
  EXPECT_THROW(Encode(Array{std::vector<Value>(1, deepest)}), Error);
  // An empty name marks the end of an object's members, so a member called that could not be read
  // back.
  EXPECT_THROW(Encode(Make({{"", 1}})), Error);
}

TEST(AmfValue, ReadsLenientlyOrStrictly) {
  // Zero of either sign, NaN and the empty text are false, but the text "0" and an empty list are
  // true.
  for (const Value& falsy : std::vector<Value>{{}, Null{}, false, 0, -0.0, std::nan(""), ""}) {
    EXPECT_FALSE(falsy.IsTruthy());
  }
  for (const Value& truthy : std::vector<Value>{true, -1, 0.5, "0", Array{}}) {
    EXPECT_TRUE(truthy.IsTruthy());
  }
  // AsInt does not parse texts or round, and 3e9 is beyond the largest 32-bit integer,
  // 2,147,483,647.
  for (const Value& not_whole : std::vector<Value>{{}, "3", 2.5, 3e9, std::nan("")}) {
    EXPECT_THROW(not_whole.AsInt(), Error);
  }
  EXPECT_EQ(Value(HUGE_VAL).ToNumber(), std::nullopt);
  EXPECT_EQ(Value(3).ToNumber(), 3);
}

}  // namespace
}  // namespace platform::amf
