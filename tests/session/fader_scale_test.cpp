// A number typed in a fader's unit lands on the position showing the nearest number, clamped to
// the fader's ends; the texts and numbers of a position agree.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "params/fader_scale.h"
#include "params/value_tables.h"

namespace halvo {
namespace {

struct NumberCase {
  int valueType;
  int maxValue;
  double number;
  int position;
  const char* text;
};

TEST(FaderScale, NumberToNearestPositionClampedToTheEnds) {
  const NumberCase cases[] = {
      {0, 80, 37, 37, "37"},          {0, 80, 200, 80, "80"},      {0, 80, -3, 0, "0"},
      {2, 400, -13.5, 265, "-13.5"},  {2, 400, 3, 400, "0.0"},     {12, 400, -13.37, 126, "-13.4"},
      {3, 180, 4, 30, "4.0"},         {3, 180, 10, 90, "10"},      {3, 180, 9.95, 89, "9.9"},
      {4, 199, 0.74, 0, "0.5"},       {4, 199, 0.76, 1, "1.0"},    {5, 199, 2000, 199, "2000"},
      {10, 150, 150, 125, "150%"},    {10, 150, 151, 125, "150%"}, {10, 150, 999, 150, "200%"},
      {11, 1200, 120, 1200, "120.0"}, {13, 143, 1000, 143, "303"}, {13, 143, 19, 1, "19.7"},
      {14, 900, 4321, 432, "4320"},   {8, 100, -50, 0, "-50"},     {6, 63, 6000, 0, "5990"},
      {12, 400, -0.04, 260, "0.0"},   {2, 400, -0.5, 395, "-0.5"}, {12, 400, -0.1, 259, "-0.1"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "ValueType " << c.valueType << " number " << c.number);
    const auto position = FaderPositionForNumber(c.valueType, c.maxValue, c.number);
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(*position, c.position);
    EXPECT_EQ(FaderValueString(c.valueType, *position), c.text);
    // The stored value shows at the same position again.
    EXPECT_EQ(FaderPositionOfValue(c.valueType, c.maxValue,
                                   FaderValueFromPosition(c.valueType, *position)),
              *position);
  }
}

TEST(FaderScale, OffAndNonNumbers) {
  EXPECT_EQ(FaderOffPosition(13), 0);
  EXPECT_EQ(FaderValueString(13, 0), "OFF");
  EXPECT_FALSE(FaderShownNumber(13, 0).has_value());
  EXPECT_FALSE(FaderOffPosition(1).has_value());
  EXPECT_FALSE(FaderPositionForNumber(0, 80, std::nan("")).has_value());
  EXPECT_FALSE(FaderPositionForNumber(0, 80, std::numeric_limits<double>::infinity()).has_value());
}

TEST(FaderScale, EntryRowsConvertAndClampAsTheStripCommits) {
  EXPECT_EQ(EntryGainCode("-3.5"), 215);
  EXPECT_EQ(EntryGainCode("-3,5", ','), 215);
  EXPECT_EQ(EntryGainCode("40"), 370);
  EXPECT_EQ(EntryGainCode("-99"), 10);
  EXPECT_FALSE(EntryGainCode("loud").has_value());
  EXPECT_EQ(EntryFreqIndex("0"), 1);
  EXPECT_EQ(EntryFreqIndex("1e9"), 361);
  EXPECT_EQ(EntryQIndex("1000", false), 100);
  EXPECT_EQ(EntryQIndex("1000", true), kSlopeIndexMax) << "a shelf stops at the slope table end";
  EXPECT_FALSE(EntryQIndex("", false).has_value());
}

}  // namespace
}  // namespace halvo
