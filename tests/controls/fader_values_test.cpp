// The fader's value encodings, both ways, through the control's Value property.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <limits>

#include "controls/fader_values.h"
#include "controls/mscrollbar.h"
#include "locale_cases.h"

namespace halvo {
namespace {

struct EncodingCase {
  int valueType;
  int maxValue;
  float value;     // set
  int position;    // stored
  float readBack;  // Value afterwards
  const char* text;
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
  *os << "ValueType " << c.valueType << " Value " << c.value;
}

// Every encoding under a point and a comma locale: the texts take the locale's separator.
class EncodingTable : public ::testing::TestWithParam<std::tuple<EncodingCase, test::LocaleCase>> {
};

TEST_P(EncodingTable, ValueToPositionTextAndBack) {
  const auto& [c, locale] = GetParam();
  const test::ScopedLocale scope(locale);
  MScrollBar fader;
  fader.ReadProperties(
      {{"ScrollBarType", 2}, {"ValueType", c.valueType}, {"MaxValue", c.maxValue}});
  QSignalSpy scrolls(&fader, &MScrollBar::Scroll);
  fader.SetValue(c.value);
  EXPECT_EQ(fader.Position(), c.position);
  EXPECT_EQ(fader.Value(), c.readBack);
  EXPECT_EQ(fader.ValueText(), locale.Text(c.text));
  EXPECT_EQ(scrolls.count(), 0) << "a programmatic Value raises no event";
}

INSTANTIATE_TEST_SUITE_P(
    AllValueTypes, EncodingTable,
    ::testing::Combine(
        ::testing::Values(
            EncodingCase{0, 80, 37, 37, 37, "37"}, EncodingCase{0, 80, 2.5f, 2, 2, "2"},
            EncodingCase{0, 80, 3.5f, 4, 4, "4"}, EncodingCase{0, 80, -5, 0, 0, "0"},
            EncodingCase{0, 80, 900, 80, 900, "900"}, EncodingCase{1, 142, 1, 0, 1, "19.7"},
            EncodingCase{1, 142, 143, 142, 143, "303"}, EncodingCase{2, 400, 400, 0, 400, "-40.0"},
            EncodingCase{2, 400, 135, 265, 135, "-13.5"}, EncodingCase{2, 400, 0, 400, 0, "0.0"},
            EncodingCase{3, 180, 40, 30, 40, "4.0"}, EncodingCase{3, 180, 99, 89, 99, "9.9"},
            EncodingCase{3, 180, 100, 90, 100, "10"}, EncodingCase{3, 180, 190, 180, 190, "100"},
            EncodingCase{4, 199, 1, 0, 1, "0.5"}, EncodingCase{4, 199, 200, 199, 200, "100.0"},
            EncodingCase{5, 199, 1, 0, 1, "10"}, EncodingCase{5, 199, 200, 199, 200, "2000"},
            EncodingCase{6, 63, 298, 0, 298, "5990"}, EncodingCase{6, 63, 361, 63, 361, "20200"},
            EncodingCase{7, 89, 1, 0, 1, "1"}, EncodingCase{7, 89, 90, 89, 90, "90"},
            EncodingCase{8, 100, 0, 0, 0, "-50"}, EncodingCase{8, 100, 100, 100, 100, "50"},
            EncodingCase{9, 50, 25, 0, 25, "25"}, EncodingCase{9, 50, 75, 50, 75, "75"},
            EncodingCase{10, 150, 99, 99, 99, "99%"}, EncodingCase{10, 150, 101, 100, 100, "100%"},
            EncodingCase{10, 150, 150, 125, 150, "150%"},
            EncodingCase{10, 150, 200, 150, 200, "200%"},
            EncodingCase{11, 1200, 1200, 1200, 1200, "120.0"},
            EncodingCase{11, 1200, 7, 7, 7, "0.7"}, EncodingCase{12, 400, 400, 0, 400, "-26.0"},
            EncodingCase{12, 400, 0, 400, 0, "14.0"}, EncodingCase{13, 143, 0, 0, 0, "OFF"},
            EncodingCase{13, 143, 1, 1, 1, "19.7"}, EncodingCase{13, 143, 143, 143, 143, "303"},
            EncodingCase{14, 900, 900, 900, 900, "9000"}, EncodingCase{14, 900, 3, 3, 3, "30"},
            EncodingCase{15, 360, 250, 240, 250, "250"}, EncodingCase{15, 360, 10, 0, 10, "10"},
            EncodingCase{16, 80, 50, 0, 0, ""}),
        ::testing::ValuesIn(test::kLocales)));

TEST(FaderValues, PositionTextForEveryPositionRoundTrips) {
  // Every position of every table type maps to a value that maps back to the same position.
  const int maxima[kValueTypeCount] = {80,  142, 400, 180,  199, 199, 63,  89,
                                       100, 50,  150, 1200, 400, 143, 900, 360};
  for (int type = 0; type < kValueTypeCount; ++type) {
    for (int p = 0; p <= maxima[type]; ++p) {
      const double back = FaderPositionFromValue(type, FaderValueFromPosition(type, p));
      ASSERT_EQ(RoundHalfEven(back), p) << "ValueType " << type << " position " << p;
    }
  }
}

TEST(FaderValues, HalfEvenRounding) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(1e300), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace halvo
