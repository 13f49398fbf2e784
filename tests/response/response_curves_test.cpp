/*
 * Drives ResponseCurves over a fully initialised parameter model and a recording fake host. It
 * checks the points built for each page, slot and sub-page, their per-point response columns and
 * the total, and what gets written back. ShowPage sets the page state and does a non-quiet
 * RebuildCurve, which rebuilds the points, binds faders and recomputes the columns.
 * UpdatePointCurve then selects one point and recomputes only its column, and CommitSelectedPoint
 * writes that point to the store and to its fader. Columns are checked against a
 * complex-arithmetic reference of the expected design, which ties each point to one specific
 * filter.
 */
#include "response/response_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include "fake_curve_host.h"
#include "params/store_ops.h"
#include "params/value_tables.h"
#include "response/filter_math.h"

namespace halvo {
namespace {

// Independent reference: |H(e^jw)| of a cascade in complex arithmetic.
double ComplexDb(const BiquadCoeffs& c, int sections, double hz) {
  // Sections multiply, so the cascade's dB is the section count times one section's dB.
  const std::complex<double> z1 = std::polar(1.0, -2.0 * hz * kPiOverDisplayRate);
  const std::complex<double> z2 = z1 * z1;
  const std::complex<double> h = (c.b0 + c.b1 * z1 + c.b2 * z2) / (c.a0 + c.a1 * z1 + c.a2 * z2);
  return sections * 20.0 * std::log10(std::abs(h));
}

class ResponseCurvesTest : public testing::Test {
 protected:
  // model_ and host_ are declared before curves_, so both exist when curves_ is built from them;
  // the model is initialised before the first size is set.
  ResponseCurvesTest() : model_(std::make_unique<ParamModel>()), curves_(*model_, host_) {
    InitializeParamModel(*model_);
    // 1920 by 700 gives 1875 graph frequencies.
    curves_.SetGraphSize(1920, 700);
  }

  void ShowPage(int page, int mode = kSlotSing, int subPage = 0) {
    model_->state.CurrentPage = page;
    model_->state.CurrentMode = mode;
    model_->state.EffectSubPage = subPage;
    // The rebuild is not quiet, so the host records "rebuilt", and the selection returns to point
    // 0.
    curves_.RebuildCurve(false);
  }
  const CurvePoint& P(int n) const { return *curves_.Point(n); }
  ParamRecord& Record(int address, int slot) { return *model_->store.At(address, slot); }

  // Every graph frequency of the point's column against the complex reference.
  void ExpectColumnMatches(int point, const BiquadCoeffs& coeffs, int sections) {
    SCOPED_TRACE("point " + std::to_string(point));
    // PointResponse(point) returns the point's whole column, one value per graph frequency.
    const auto column = curves_.PointResponse(point);
    ASSERT_EQ(static_cast<int>(column.size()), curves_.FrequencyCount());
    // Checking every seventh frequency keeps the test fast; deep attenuation at or below -60 dB is
    // skipped.
    for (int j = 0; j < curves_.FrequencyCount(); j += 7) {
      const double reference = ComplexDb(coeffs, sections, curves_.GraphFrequency(j));
      if (reference <= -60.0) continue;
      ASSERT_NEAR(column[static_cast<std::size_t>(j)], reference, 0.01) << j;
    }
  }
  void ExpectColumnZero(int point) {
    for (float v : curves_.PointResponse(point)) ASSERT_EQ(v, 0.0f) << "point " << point;
  }
  void ExpectTotalIsSumOfColumns() {
    for (int j = 0; j < curves_.FrequencyCount(); ++j) {
      float sum = 0.0f;
      // Exact equality requires the total to be the float sum of the columns, taken in point
      // order.
      for (int n = 0; n < curves_.PointCount(); ++n) sum += curves_.PointResponse(j, n);
      ASSERT_EQ(curves_.TotalResponse()[static_cast<std::size_t>(j)], sum) << j;
    }
  }

  std::unique_ptr<ParamModel> model_;
  test::FakeCurveHost host_;
  ResponseCurves curves_;
};

TEST_F(ResponseCurvesTest, MusicPageHasFifteenBandsAndAnOffHighPass) {
  ShowPage(PageMusic, kSlotSing);
  // Fifteen bands at addresses 0 to 14 with Q index 16, then the high-pass at address 15;
  // Point(16) exists past the count with kind none.
  ASSERT_EQ(curves_.PointCount(), 16);
  const int gains[15] = {330, 250, 350, 250, 250, 250, 250, 400, 250, 60, 250, 320, 250, 250, 300};
  const auto bands = DefaultBandFrequencies(15);
  for (int n = 0; n < 15; ++n) {
    EXPECT_EQ(P(n).Kind, kPointBand);
    // Band n's point is built from the record at address n.
    EXPECT_EQ(P(n).Address, static_cast<std::uint32_t>(n));
    EXPECT_EQ(P(n).FreqIndex, FreqToIndex(bands[static_cast<std::size_t>(n)]));
    EXPECT_EQ(P(n).GainCode, gains[n]);
    EXPECT_EQ(P(n).QIndex, 16);
    EXPECT_EQ(P(n).Number, n);
    ExpectColumnMatches(
        n, CalcPeaking(FreqAt(P(n).FreqIndex), 48000.0, 0, 1.0, (gains[n] - 250) / 10.0), 1);
  }
  EXPECT_EQ(P(15).Kind, kPointHighPass);
  EXPECT_FALSE(P(15).Paired);
  EXPECT_EQ(P(15).TypeNumber(), 0);
  EXPECT_EQ(P(15).FreqIndex, 0);
  // Frequency index 0 is off, so the high-pass adds nothing.
  ExpectColumnZero(15);
  EXPECT_EQ(P(16).Kind, kPointNone);
  ExpectTotalIsSumOfColumns();
}

TEST_F(ResponseCurvesTest, MusicPageInDiscoIsFlat) {
  ShowPage(PageMusic, kSlotDisco);
  ASSERT_EQ(curves_.PointCount(), 16);
  // In the disco slot the music bands and the crossover add nothing at any frequency.
  for (float v : curves_.TotalResponse()) ASSERT_EQ(v, 0.0f);
}

TEST_F(ResponseCurvesTest, CrossoverWithAFrequencyIsNotFlat) {
  // Record 15 holds the music high-pass frequency index directly.
  Record(15, kSlotSing).Value = FreqToIndex(100);
  ShowPage(PageMusic);
  ExpectColumnMatches(15, CalcHighPassButterworth(FreqAt(FreqToIndex(100)), 48000.0, 0), 1);
}

TEST_F(ResponseCurvesTest, EffectSubPagesYieldTheirOwnPoints) {
  struct Case {
    int subPage;
    int bandFirst;
    int highPass;  // address, -1 none
    int lowPass;
  };
  // Sub-page 2 has only its five bands; the other sub-pages add a high-pass and then a low-pass.
  for (const Case c : {Case{0, 776, 774, 775}, Case{1, 794, 781, 782}, Case{2, 799, -1, -1}}) {
    SCOPED_TRACE("sub-page " + std::to_string(c.subPage));
    ShowPage(PageEffect, kSlotSing, c.subPage);
    ASSERT_EQ(curves_.PointCount(), c.highPass < 0 ? 5 : 7);
    for (int n = 0; n < 5; ++n) {
      EXPECT_EQ(P(n).Kind, kPointBand);
      EXPECT_EQ(P(n).Address, static_cast<std::uint32_t>(c.bandFirst + n));
    }
    if (c.highPass < 0) continue;
    EXPECT_EQ(P(5).Kind, kPointHighPass);
    EXPECT_EQ(P(5).Address, static_cast<std::uint32_t>(c.highPass));
    EXPECT_EQ(P(6).Kind, kPointLowPass);
    EXPECT_EQ(P(6).Address, static_cast<std::uint32_t>(c.lowPass));
    for (int n : {5, 6}) {
      EXPECT_FALSE(P(n).Paired);
      EXPECT_EQ(P(n).TypeNumber(), 0);
      EXPECT_EQ(P(n).FreqIndex, Record(static_cast<int>(P(n).Address), kSlotSing).Value);
    }
    ExpectColumnMatches(5, CalcHighPassButterworth(FreqAt(P(5).FreqIndex), 48000.0, 0), 1);
    ExpectColumnMatches(6, CalcLowPassButterworth(FreqAt(P(6).FreqIndex), 48000.0, 0), 1);
  }
}

TEST_F(ResponseCurvesTest, MicrophoneHighPassHasTwoSections) {
  ShowPage(PageMic1);
  ASSERT_EQ(curves_.PointCount(), 16);
  const CurvePoint& hp = P(15);
  EXPECT_EQ(hp.Kind, kPointHighPass);
  EXPECT_EQ(hp.Address, 256u);
  // Type 1 means two Butterworth sections, so the corner reads about twice -3.01 dB.
  EXPECT_EQ(hp.TypeNumber(), 1);
  EXPECT_EQ(hp.FreqIndex, 74);
  const double f0 = FreqAt(74);
  ExpectColumnMatches(15, CalcHighPassButterworth(f0, 48000.0, 0), 2);
  const std::vector<double> at = {f0};
  EXPECT_NEAR(curves_.EvaluatePoint(15, at)[0], -6.02, 0.01);
}

TEST_F(ResponseCurvesTest, PairedCrossoversTakeTheirTypeRecord) {
  struct Case {
    int page;
    int typeAddress;
    int type;
    int kind;
    int sections;
    bool bessel;
  };
  for (const Case c : {Case{PageMain, 1030, 0, kPointHighPass, 1, false},
                       Case{PageMain, 1030, 1, kPointHighPass, 2, false},
                       Case{PageCentre, 1541, 1, kPointHighPass, 2, false},
                       Case{PageSub, 1799, 0, kPointHighPass, 4, false},
                       Case{PageSub, 1801, 0, kPointLowPass, 4, false},
                       Case{PageSub, 1801, 3, kPointLowPass, 2, true}}) {
    SCOPED_TRACE("page " + std::to_string(c.page) + " type " + std::to_string(c.type));
    // A paired crossover reads its type from typeAddress and its frequency from the next record;
    // the point takes the type record's address.
    Record(c.typeAddress, kSlotSing).Value = c.type;
    Record(c.typeAddress + 1, kSlotSing).Value = FreqToIndex(100);
    ShowPage(c.page);
    int found = -1;
    for (int n = 0; n < curves_.PointCount(); ++n) {
      // The point is found by its address, because its position differs from page to page.
      if (P(n).Address == static_cast<std::uint32_t>(c.typeAddress)) found = n;
    }
    ASSERT_GE(found, 0);
    EXPECT_TRUE(P(found).Paired);
    EXPECT_EQ(P(found).Kind, c.kind);
    EXPECT_EQ(P(found).TypeNumber(), c.type);
    const double f0 = FreqAt(FreqToIndex(100));
    const bool high = c.kind == kPointHighPass;
    const BiquadCoeffs section =
        c.bessel ? (high ? CalcHighPassBessel(f0, 48000.0, 0) : CalcLowPassBessel(f0, 48000.0, 0))
                 : (high ? CalcHighPassButterworth(f0, 48000.0, 0)
                         : CalcLowPassButterworth(f0, 48000.0, 0));
    ExpectColumnMatches(found, section, c.sections);
  }
  // The subwoofer page: five bands, then the high-pass, then the low-pass.
  EXPECT_EQ(curves_.PointCount(), 7);
  EXPECT_EQ(P(5).Address, 1799u);
  EXPECT_EQ(P(6).Address, 1801u);
}

TEST_F(ResponseCurvesTest, CrossoverFrequencyIndexIsOffOrLimited) {
  struct Case {
    int value;
    int freqIndex;
  };
  for (const Case c :
       {Case{0, 0}, Case{1, 1}, Case{143, 143}, Case{361, 361}, Case{400, 361}, Case{-5, 1}}) {
    Record(1031, kSlotSing).Value = c.value;
    ShowPage(PageMain);
    EXPECT_EQ(P(10).FreqIndex, c.freqIndex) << c.value;
  }
}

TEST_F(ResponseCurvesTest, DisabledBandKeepsAZeroColumn) {
  Record(7, kSlotSing).EQdisabled = kTrue;
  ShowPage(PageMusic);
  EXPECT_TRUE(P(7).Disabled);
  // A disabled band keeps its gain code but contributes a zero column, and the total still sums
  // exactly.
  EXPECT_EQ(P(7).GainCode, 400);
  ExpectColumnZero(7);
  ExpectTotalIsSumOfColumns();
}

TEST_F(ResponseCurvesTest, HiddenFlagComesFromAddressHidden) {
  // A flag of 1 at a point's address marks that point hidden.
  model_->visibility.addressFlags[5] = 1;
  model_->visibility.addressFlags[15] = 1;
  ShowPage(PageMusic);
  for (int n = 0; n < 16; ++n) EXPECT_EQ(P(n).Hidden, n == 5 || n == 15) << n;
}

TEST_F(ResponseCurvesTest, CurveLockedOnlyForPerModeBandsUnderAutomaticControl) {
  struct Case {
    int page;
    bool autoMode;
    bool locked;
  };
  for (const Case c :
       {Case{PageMusic, true, true}, Case{PageMusic, false, false}, Case{PageMic1, true, false},
        Case{PageMain, true, true}, Case{PageRecL, true, false}}) {
    // Automatic mode locks the music and main pages and leaves the microphone and recording pages
    // unlocked.
    model_->state.AutoModeControl = c.autoMode;
    ShowPage(c.page);
    EXPECT_EQ(curves_.CurveLocked(), c.locked) << "page " << c.page;
  }
}

TEST_F(ResponseCurvesTest, AtMostSeventeenPoints) {
  // Widening the music page to address 40 makes every address up to 40 look like band 0; the point
  // list still stops at 17.
  model_->state.PageLastAddress[PageMusic] = 40;
  for (int a = 16; a <= 40; ++a) Record(a, kSlotSing) = Record(0, kSlotSing);
  ShowPage(PageMusic);
  EXPECT_EQ(curves_.PointCount(), 17);
  for (int n = 0; n < 17; ++n) EXPECT_EQ(P(n).Kind, kPointBand);
}

TEST_F(ResponseCurvesTest, FadersAreBoundToTheirPoints) {
  // The fader numbers are arbitrary; each binds to the point whose address matches.
  host_.AddFader(10, 0);
  host_.AddFader(11, 7);
  host_.AddFader(20, 15);
  host_.AddFader(30, 1031);  // main output's high-pass frequency
  ShowPage(PageMusic);
  EXPECT_EQ(host_.eqIndex.at(10), 0);
  EXPECT_EQ(host_.eqIndex.at(11), 7);
  EXPECT_EQ(host_.eqIndex.at(20), 15);
  EXPECT_EQ(P(7).Fader, 11);
  // A point without a bound fader keeps 0.
  EXPECT_EQ(P(1).Fader, 0);
  const auto& f = host_.bandFields.at(11);
  EXPECT_EQ(f.Freq, P(7).FreqIndex);
  EXPECT_EQ(f.q, 16);
  EXPECT_EQ(f.sQ, 10);
  EXPECT_EQ(f.QType, 0);
  EXPECT_FALSE(f.EQdisabled);
  // The band fader's value is the gain code, and the high-pass fader's value is its frequency
  // index, here 0.
  EXPECT_EQ(host_.faderValue.at(11), 400);
  EXPECT_EQ(host_.faderValue.at(20), 0);

  ShowPage(PageMain);
  EXPECT_EQ(host_.eqIndex.at(30), 10);  // the paired point's fader is the frequency record's
  EXPECT_EQ(P(10).Fader, 30);
  // Value 1 is the frequency index stored in that record.
  EXPECT_EQ(host_.faderValue.at(30), 1);
}

TEST_F(ResponseCurvesTest, RebindingReleasesThePreviousSetsFaders) {
  const int effect = model_->state.PageFirstAddress[PageEffect];
  host_.AddFader(141, effect + 6);  // echo low cut
  host_.AddFader(157, effect + 8);  // first echo band
  ShowPage(PageEffect, kSlotSing, 0);
  ASSERT_NE(host_.eqIndex.at(141), CurveHost::kNoPoint);
  ASSERT_NE(host_.eqIndex.at(157), CurveHost::kNoPoint);
  // The selected fader is shown before the switch, so the switch must undo the focus as well as
  // the binding.
  curves_.ShowSelectedFader();
  ShowPage(PageEffect, kSlotSing, 1);
  // Faders of the previous sub-page's points are released to kNoPoint and lose their focus.
  EXPECT_EQ(host_.eqIndex.at(141), CurveHost::kNoPoint);
  EXPECT_EQ(host_.eqIndex.at(157), CurveHost::kNoPoint);
  EXPECT_FALSE(host_.forceShowFocus.at(141));
  EXPECT_FALSE(host_.forceShowFocus.at(157));
  for (int n = 0; n < curves_.PointCount(); ++n) {
    EXPECT_NE(P(n).Fader, 141) << n;
    EXPECT_NE(P(n).Fader, 157) << n;
  }
  ShowPage(PageEffect, kSlotSing, 0);
  EXPECT_NE(host_.eqIndex.at(157), CurveHost::kNoPoint) << "bound again with its set";
}

TEST_F(ResponseCurvesTest, UpdatePointCurveSelectsAndRecomputesOnlyThatPoint) {
  host_.AddFader(10, 0);
  host_.AddFader(12, 3);
  host_.AddFader(30, 1032);  // a fader of another page
  ShowPage(PageMain);
  ShowPage(PageMusic);
  // A non-quiet rebuild ends with "rebuilt" and selects point 0.
  EXPECT_EQ(host_.graphEvents.back(), "rebuilt");
  EXPECT_EQ(curves_.SelectedPoint(), 0);
  host_.graphEvents.clear();

  curves_.Point(3)->GainCode = 370;
  // Point 4 is changed to -12 dB but never updated, so its column must stay zero.
  curves_.Point(4)->GainCode = 130;  // changed but not updated
  curves_.UpdatePointCurve(3);
  EXPECT_EQ(curves_.SelectedPoint(), 3);
  // A change of selection is reported before the point's update.
  EXPECT_EQ((std::vector<std::string>{"selection", "updated"}), host_.graphEvents);
  EXPECT_EQ(host_.forceShowFocus.at(12), true);
  // Only the selected point's fader is focused; a fader bound to another page's address gets no
  // call at all.
  EXPECT_EQ(host_.forceShowFocus.at(10), false);
  EXPECT_EQ(host_.forceShowFocus.count(30), 0u);
  ExpectColumnMatches(3, CalcPeaking(FreqAt(P(3).FreqIndex), 48000.0, 0, 1.0, 12.0), 1);
  ExpectColumnZero(4);
  ExpectTotalIsSumOfColumns();

  host_.graphEvents.clear();
  curves_.UpdatePointCurve(3);
  // Reselecting the same point reports only the update; indices outside the points are ignored and
  // raise no events.
  EXPECT_EQ((std::vector<std::string>{"updated"}), host_.graphEvents);
  curves_.UpdatePointCurve(17);  // no such point
  curves_.UpdatePointCurve(-1);
  EXPECT_EQ(host_.graphEvents.size(), 1u);

  curves_.RebuildCurve(true);
  // A quiet rebuild also resets the selection to point 0.
  EXPECT_EQ(curves_.SelectedPoint(), 0);
  EXPECT_EQ(host_.graphEvents.back(), "rebuilt quiet");
}

TEST_F(ResponseCurvesTest, CommitWritesBandToFaderAndStoreBySlotRule) {
  host_.AddFader(12, 3);
  ShowPage(PageMusic, kSlotDisco);  // music bands are per scene
  curves_.UpdatePointCurve(3);
  CurvePoint& p = *curves_.Point(3);
  p.FreqIndex = 120;
  p.GainCode = 200;
  p.QIndex = 30;
  p.SlopeIndex = 20;
  const ParamRecord singBefore = Record(3, kSlotSing);
  // Music bands are written only to the current slot, disco here, so sing stays unchanged; the
  // fader receives the new fields.
  curves_.CommitSelectedPoint();
  const ParamRecord& disco = Record(3, kSlotDisco);
  EXPECT_EQ(disco.FreqIndex, 120);
  EXPECT_EQ(disco.GainCode, 200);
  EXPECT_EQ(disco.QIndex, 30);
  EXPECT_EQ(disco.SlopeIndex, 20);
  EXPECT_EQ(Record(3, kSlotSing), singBefore);
  const auto& f = host_.bandFields.at(12);
  EXPECT_EQ(f.Freq, 120);
  EXPECT_EQ(f.q, 30);
  EXPECT_EQ(f.sQ, 20);
  EXPECT_EQ(f.Value, 200);

  ShowPage(PageMic1, kSlotSing);  // microphone bands are shared by both scenes
  curves_.UpdatePointCurve(2);
  curves_.Point(2)->GainCode = 300;
  // Shared microphone bands are written to both sing and disco, but not to the defaults slot.
  curves_.CommitSelectedPoint();
  EXPECT_EQ(Record(259, kSlotSing).GainCode, 300);
  EXPECT_EQ(Record(259, kSlotDisco).GainCode, 300);
  EXPECT_EQ(Record(259, kSlotDefaults).GainCode, 250);
}

TEST_F(ResponseCurvesTest, CommitWritesCrossoverFrequencyRecord) {
  host_.AddFader(30, 1031);
  ShowPage(PageMain, kSlotDisco);
  curves_.UpdatePointCurve(10);
  curves_.Point(10)->FreqIndex = 0;
  // Committing a crossover writes only its frequency record in the current slot; the fader follows
  // with value 0.
  curves_.CommitSelectedPoint();
  EXPECT_EQ(Record(1031, kSlotDisco).Value, 0);
  EXPECT_EQ(Record(1031, kSlotSing).Value, 1);
  EXPECT_EQ(Record(1030, kSlotDisco).Value, 0);  // the type record is untouched
  EXPECT_EQ(host_.faderValue.at(30), 0);

  ShowPage(PageMic2, kSlotSing);  // single high-pass without a fader, shared record
  curves_.UpdatePointCurve(15);
  curves_.Point(15)->FreqIndex = 90;
  curves_.CommitSelectedPoint();
  // Without a fader the commit still writes the store, to both slots for this shared record.
  EXPECT_EQ(Record(512, kSlotSing).Value, 90);
  EXPECT_EQ(Record(512, kSlotDisco).Value, 90);
}

TEST_F(ResponseCurvesTest, PhiTablesFollowTheGraphWidth) {
  ShowPage(PageMusic);
  ASSERT_TRUE(curves_.PhiTablesCurrent());
  ASSERT_EQ(curves_.Phi().size(), 1875u);
  // An unchanged size keeps the tables current.
  EXPECT_FALSE(curves_.SetGraphSize(1920, 700));
  EXPECT_TRUE(curves_.PhiTablesCurrent());

  ASSERT_TRUE(curves_.SetGraphSize(1000, 700));
  // A resize marks the tables stale at once, while the frequency count and the total are resized
  // immediately: a width of 1000 gives 1000 - 5 - 40 = 955.
  EXPECT_FALSE(curves_.PhiTablesCurrent());
  EXPECT_EQ(curves_.FrequencyCount(), 955);
  EXPECT_EQ(curves_.TotalResponse().size(), 955u);
  curves_.RebuildCurve(true);
  ASSERT_TRUE(curves_.PhiTablesCurrent());
  ASSERT_EQ(curves_.Phi().size(), 955u);
  for (int j : {0, 400, 954}) {
    const PhiPair expected = PhiOfFrequency(curves_.GraphFrequency(j));
    // The tables hold exactly PhiOfFrequency of each graph frequency.
    EXPECT_EQ(curves_.Phi()[static_cast<std::size_t>(j)], expected.phi);
    EXPECT_EQ(curves_.Phi2()[static_cast<std::size_t>(j)], expected.phi2);
  }
  EXPECT_NEAR(curves_.GraphFrequency(954), curves_.XToFreq(994), 1e-9);
  ExpectColumnMatches(7, CalcPeaking(FreqAt(P(7).FreqIndex), 48000.0, 0, 1.0, 15.0), 1);

  // A point update straight after a resize computes on fresh tables too.
  curves_.SetGraphSize(700, 400);
  // With no rebuild in between, the update alone must refresh the stale tables before it computes.
  curves_.UpdatePointCurve(7);
  EXPECT_TRUE(curves_.PhiTablesCurrent());
  ExpectColumnMatches(7, CalcPeaking(FreqAt(P(7).FreqIndex), 48000.0, 0, 1.0, 15.0), 1);
}

TEST_F(ResponseCurvesTest, ShelfBandsUseTheirSlope) {
  // QType 1 with slope index 28 makes band 0 a low shelf at slope 2.0, at +8 dB from code 330.
  // Band 14 as a high shelf keeps its default slope index 10 and gets +5 dB from code 300.
  Record(0, kSlotSing).QType = 1;
  Record(0, kSlotSing).SlopeIndex = 28;
  Record(14, kSlotSing).QType = 2;
  ShowPage(PageMusic);
  ExpectColumnMatches(0, CalcLowShelf(FreqAt(P(0).FreqIndex), 48000.0, 0, 2.0, 8.0), 1);
  ExpectColumnMatches(14, CalcHighShelf(FreqAt(P(14).FreqIndex), 48000.0, 0, QAt(10), 5.0), 1);
}

}  // namespace
}  // namespace halvo
