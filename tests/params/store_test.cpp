#include <gtest/gtest.h>

#include "params/model.h"
#include "params/store_ops.h"
#include "params/value_tables.h"

namespace halvo {
namespace {

class DefaultImage : public ::testing::Test {
 protected:
  void SetUp() override { BuildDefaultImage(model); }
  const ParamRecord& Rec(int address, int slot) const { return *model.store.At(address, slot); }
  ParamModel model;
};

TEST_F(DefaultImage, PageRanges) {
  const int last[kPageCount] = {15, 276, 532, 810, 1048, 1301, 1555, 1817, 2056, 2312, 2597};
  for (int p = 0; p < kPageCount; ++p) {
    EXPECT_EQ(model.state.PageFirstAddress[static_cast<std::size_t>(p)], p * 256) << p;
    EXPECT_EQ(model.state.PageLastAddress[static_cast<std::size_t>(p)], last[p]) << p;
  }
}

TEST_F(DefaultImage, DefinedExactlyInsideThePageRanges) {
  for (int a = 0; a < kAddressCount; ++a) {
    const int p = a / 256;
    const bool used =
        p < kPageCount && a <= model.state.PageLastAddress[static_cast<std::size_t>(p)];
    EXPECT_EQ(IsTrue(Rec(a, 0).Defined), used) << a;
    // Device-wide pages live in slot 0 only.
    const bool scene = used && a < kFirstSharedAddress;
    EXPECT_EQ(IsTrue(Rec(a, 1).Defined), scene) << a;
    EXPECT_EQ(IsTrue(Rec(a, 2).Defined), scene) << a;
  }
}

TEST_F(DefaultImage, KnownRecords) {
  EXPECT_EQ(Rec(256, 0).Kind, kKindHighPass);
  EXPECT_EQ(Rec(256, 0).Value, 74);
  EXPECT_EQ(Rec(276, 0).Value, 100);
  EXPECT_EQ(Rec(15, 0).Kind, kKindHighPass);
  EXPECT_EQ(Rec(15, 0).Value, 0);
  // Page 3: echo low cut and high cut, a frequency value, the reverb mode.
  EXPECT_EQ(Rec(774, 0).Kind, kKindHighPass);
  EXPECT_EQ(Rec(774, 0).Value, FreqToIndex(120.0f));
  EXPECT_EQ(Rec(775, 0).Kind, kKindLowPass);
  EXPECT_EQ(Rec(771, 0).Kind, kKindPlain);
  EXPECT_EQ(Rec(771, 0).Value, 313);
  EXPECT_EQ(Rec(788, 0).Value, 500);
  EXPECT_EQ(Rec(810, 0).Value, 2);
  // Subwoofer: low-pass frequency 320 Hz, five control-target switches.
  EXPECT_EQ(Rec(1802, 0).Kind, kKindLowPass);
  EXPECT_EQ(Rec(1802, 0).Value, 146);
  EXPECT_EQ(Rec(1817, 0).Value, 1);
  // Device-wide page.
  EXPECT_EQ(Rec(2560, 0).Value, 20);
  EXPECT_EQ(Rec(2590, 0).Value, 0);
  EXPECT_EQ(Rec(2596, 0).Value, 2);
  EXPECT_EQ(Rec(2597, 0).Value, 1);
  EXPECT_EQ(Rec(2056, 0).Value, 100);
  EXPECT_EQ(Rec(2055, 0).Value, 80);
}

TEST_F(DefaultImage, BandRecords) {
  const ParamRecord& band = Rec(1032, 1);  // main output EQ1, 32 Hz
  EXPECT_EQ(band.Kind, kKindBand);
  EXPECT_EQ(band.Value, 0);
  EXPECT_EQ(band.FreqIndex, FreqToIndex(32.0f));
  EXPECT_EQ(band.GainCode, 250);
  EXPECT_EQ(band.QIndex, 16);
  EXPECT_EQ(band.SlopeIndex, 10);
  EXPECT_TRUE(IsTrue(band.PerMode));
  EXPECT_FALSE(IsTrue(Rec(257, 0).PerMode));  // microphone bands are shared
  EXPECT_EQ(Rec(1803, 0).FreqIndex, FreqToIndex(25.0f));
}

TEST_F(DefaultImage, OnlySingHasTheVoicedMusicCurve) {
  const int voiced[15] = {330, 250, 350, 250, 250, 250, 250, 400, 250, 60, 250, 320, 250, 250, 300};
  for (int band = 0; band < 15; ++band) {
    EXPECT_EQ(Rec(band, kSlotSing).GainCode, voiced[band]) << band;
    EXPECT_EQ(Rec(band, kSlotDisco).GainCode, 250) << band;
    EXPECT_EQ(Rec(band, kSlotDefaults).GainCode, 250) << band;
  }
}

TEST_F(DefaultImage, PerModeFlags) {
  const std::pair<int, bool> cases[] = {{1024, true}, {1028, false}, {1030, true}, {1042, false},
                                        {1048, true}, {1540, false}, {1555, true}, {1795, false},
                                        {1801, true}, {1813, false}, {800, false}, {2060, false}};
  for (auto [address, perMode] : cases)
    EXPECT_EQ(IsTrue(Rec(address, 0).PerMode), perMode) << address;
}

TEST_F(DefaultImage, TransferGetsSlotsZeroAndOne) {
  for (int a = 0; a < kAddressCount; ++a) {
    EXPECT_EQ(*model.transfer.At(a, 0), Rec(a, 0)) << a;
    EXPECT_EQ(*model.transfer.At(a, 1), Rec(a, 1)) << a;
    EXPECT_EQ(*model.transfer.At(a, 2), ParamRecord{}) << a;
  }
}

TEST_F(DefaultImage, RebuildGivesTheSameImage) {
  const ParameterStore first = model.store;
  WriteValue(model.store, 276, 0, 5);
  BuildDefaultImage(model);
  EXPECT_TRUE(model.store == first);
}

TEST_F(DefaultImage, SharedWriteInDiscoReachesBothSlots) {
  ASSERT_TRUE(WriteValue(model.store, 276, kSlotDisco, 42));  // microphone volume, shared
  EXPECT_EQ(Rec(276, 0).Value, 42);
  EXPECT_EQ(Rec(276, 1).Value, 42);
  EXPECT_EQ(Rec(276, 2).Value, 100);
}

TEST_F(DefaultImage, PerModeWriteStaysInItsSlot) {
  ASSERT_TRUE(WriteRecord(model.store, 0, kSlotDisco, [](ParamRecord& r) { r.GainCode = 300; }));
  EXPECT_EQ(Rec(0, 1).GainCode, 300);
  EXPECT_EQ(Rec(0, 0).GainCode, 330);
}

TEST_F(DefaultImage, DevicePageWritesSlotZeroOnly) {
  ASSERT_TRUE(WriteValue(model.store, 2050, kSlotDisco, 7));
  EXPECT_EQ(Rec(2050, 0).Value, 7);
  EXPECT_EQ(Rec(2050, 1).Value, 0);
  for (int mode : {kSlotSing, kSlotDisco}) {
    EXPECT_EQ(ReadSlot(2050, mode), 0);
    EXPECT_EQ(ReadRecord(model.store, 2050, mode)->Value, 7);
  }
  EXPECT_EQ(ReadSlot(2047, kSlotDisco), 1);
}

TEST_F(DefaultImage, RejectedWritesChangeNothing) {
  const ParameterStore before = model.store;
  EXPECT_FALSE(WriteValue(model.store, -1, 0, 1));
  EXPECT_FALSE(WriteValue(model.store, 3000, 0, 1));
  EXPECT_FALSE(WriteValue(model.store, 276, 2, 1));  // the defaults slot is never edited
  EXPECT_FALSE(WriteValue(model.store, 276, -1, 1));
  EXPECT_TRUE(model.store == before);
  EXPECT_EQ(ReadRecord(model.store, 3000, 0), nullptr);
  EXPECT_EQ(ReadRecord(model.store, 0, 2), nullptr);
  EXPECT_EQ(model.store.At(0, 3), nullptr);
}

TEST_F(DefaultImage, MirrorCopiesSharedRecordsOnly) {
  model.store.At(276, 0)->Value = 9;   // shared: slot 1 follows
  model.store.At(1024, 0)->Value = 9;  // per mode: slot 1 keeps its value
  model.store.At(2560, 0)->Value = 9;  // device-wide: slot 1 receives the copy
  MirrorSharedAfterRead(model.store);
  EXPECT_EQ(Rec(276, 1), Rec(276, 0));
  EXPECT_EQ(Rec(1024, 1).Value, 100);
  EXPECT_EQ(Rec(2560, 1), Rec(2560, 0));
}

TEST(AddressFromTag, Cases) {
  const std::pair<const char*, int> cases[] = {{"EQ,3,&H1A", 794},    {"Group,1,&H14", 276},
                                               {"Common,10,0", 2560}, {"EQ,0,3", 3},
                                               {"EQF,3,&HD", 781},    {"Group,4,&h12", 1042},
                                               {"Group, 1 , 2", 258}, {"A,0,1.5", 2},
                                               {"A,0,2.5", 2},        {"", -1},
                                               {"EQ,3", -1},          {"Button", -1},
                                               {"&HA10", -1},         {"a,b,c,d", -1},
                                               {"EQ,x,3", -1},        {"EQ,,3", -1},
                                               {"EQ,1,&H", -1},       {"EQ,1,&HFFFFFFFFF", -1},
                                               {"EQ,1e300,0", -1}};
  for (auto [tag, address] : cases) EXPECT_EQ(AddressFromTag(tag), address) << tag;
}

TEST(ParamModelStartUp, InitializeShowsTheDefaultImageOnPageZero) {
  ParamModel model;
  model.state.CurrentPage = 7;
  model.visibility.SetItemVisibility(0, 1, 1);
  InitializeParamModel(model);
  EXPECT_EQ(model.state.CurrentPage, 0);
  EXPECT_EQ(model.visibility.ItemVisibility(0, 1), 0);
  EXPECT_EQ(model.store.At(AddressFromTag("Group,1,&H14"), 0)->Value, 100);
}

}  // namespace
}  // namespace halvo
