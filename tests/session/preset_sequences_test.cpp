// The sequences shared by the editor and halvo-ctl, on a session with the in-process processor.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/packet.h"
#include "link/usb_comm.h"
#include "params/device_addresses.h"
#include "params/preset_file.h"
#include "session/console_prompts.h"
#include "session/preset_sequences.h"
#include "session/processor_session.h"

namespace halvo {

void PrintTo(const RecordDifference& d, std::ostream* os) {
  *os << "address " << d.address << " slot " << d.slot;
}

namespace {

class Sequences : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(session.Connect(5000), ProcessorSession::Reach::Ready);
    processor = session.DemoProcessor();
    ASSERT_NE(processor, nullptr);
  }
  PresetLink Link() { return PresetLink{session.Model(), session.Bulk(), session.Undo(), prompts}; }
  QString Path(const char* name) { return dir.filePath(QLatin1String(name)); }

  QTemporaryDir dir;
  ConsolePrompts prompts{QStringLiteral("test")};
  ProcessorSession session{DeviceOptions{true, {}, {}}, prompts};
  VirtualProcessor* processor = nullptr;
};

TEST_F(Sequences, OpenWritesTheFileAndReadsItBack) {
  RecordImage file = session.Model().store;
  file.At(2, kSlotSing)->GainCode = 215;
  file.At(1028, kSlotSing)->Value = 33;
  file.At(1028, kSlotDisco)->Value = 33;
  std::string error;
  ASSERT_TRUE(WritePresetFile(Path("a.Orvane02").toStdString(), file, error)) << error;

  EXPECT_EQ(OpenPresetIntoProcessor(Link(), Path("a.Orvane02")), PresetOpenResult::Done);
  EXPECT_EQ(processor->RequestCount(DeviceCommand::WriteBlock), 16);
  EXPECT_EQ(processor->Record(0, kSlotSing, 2)->GainCode, 215);
  EXPECT_EQ(session.Model().store.At(1028, kSlotDisco)->Value, 33);
  const std::vector<RecordDifference> none;
  EXPECT_EQ(ReadBackDifferences(session.Model()), none);
}

// A hand-made file may give a record the scenes share two values; the processor keeps one, and
// the comparison names the scene slot that lost.
TEST_F(Sequences, ASharedRecordWithTwoValuesComesBackDifferent) {
  RecordImage file = session.Model().store;
  ASSERT_FALSE(IsTrue(file.At(1028, kSlotSing)->PerMode));
  file.At(1028, kSlotDisco)->Value = 33;
  std::string error;
  ASSERT_TRUE(WritePresetFile(Path("b.Orvane02").toStdString(), file, error)) << error;
  EXPECT_EQ(OpenPresetIntoProcessor(Link(), Path("b.Orvane02")), PresetOpenResult::Done);
  const std::vector<RecordDifference> expected = {{1028, kSlotSing}};
  EXPECT_EQ(ReadBackDifferences(session.Model()), expected);
}

TEST_F(Sequences, AWrongSizeFileIsRefusedAndNothingIsSent) {
  std::ofstream(Path("short.Orvane02").toStdString()) << "not a preset";
  const int before = processor->TotalRequests();
  const int messages = prompts.MessageCount();
  EXPECT_EQ(OpenPresetIntoProcessor(Link(), Path("short.Orvane02")), PresetOpenResult::FileRefused);
  EXPECT_EQ(processor->TotalRequests(), before);
  EXPECT_EQ(prompts.MessageCount(), messages + 1);
}

TEST_F(Sequences, ReadBackDifferencesCompareWhatTheWireCarries) {
  ParamModel& m = session.Model();
  m.transfer = m.store;
  EXPECT_TRUE(ReadBackDifferences(m).empty());
  m.transfer.At(2, kSlotSing)->GainCode += 1;
  m.transfer.At(1030, kSlotDisco)->Value += 1;
  m.transfer.At(2560, kSlotSing)->Value += 1;
  // Not on the wire: the editor's own flags, and slot 1 of the device-wide pages.
  m.transfer.At(3, kSlotSing)->Defined = 0;
  m.transfer.At(2561, kSlotDisco)->Value += 1;
  const std::vector<RecordDifference> expected = {
      {2, kSlotSing}, {1030, kSlotDisco}, {2560, kSlotSing}};
  EXPECT_EQ(ReadBackDifferences(m), expected);
}

TEST_F(Sequences, StoringNeedsTheAuthoritySwitch) {
  ModeServices s{session.Model(),       prompts,        session.Window(), session.Link(),
                 session.Supervision(), session.Bulk(), session.Undo()};
  session.Model().store.At(kAuthorityAddress, kSlotSing)->Value = 0;
  EXPECT_EQ(StoreDeviceMode(s, 1), StoreResult::NotPermitted);
  EXPECT_EQ(processor->RequestCount(DeviceCommand::StoreMode), 0);
  session.Model().store.At(kAuthorityAddress, kSlotSing)->Value = 1;
  EXPECT_EQ(StoreDeviceMode(s, 1), StoreResult::Done);
  EXPECT_EQ(processor->DeviceMode(), 4);
  EXPECT_EQ(session.Window().DeviceMode(), 4);
  EXPECT_EQ(StoreDeviceMode(s, 7), StoreResult::BadIndex);
  EXPECT_TRUE(RecallDeviceMode(s, 2));
  EXPECT_EQ(processor->DeviceMode(), 2);
  EXPECT_FALSE(RecallDeviceMode(s, 10));
}

// A store the processor answers with its refusal is no success: the mode shown stays, and the
// refusal is told instead of "Writing completed!".
TEST_F(Sequences, AStoreTheProcessorRefusesIsToldAsRefused) {
  ModeServices s{session.Model(),       prompts,        session.Window(), session.Link(),
                 session.Supervision(), session.Bulk(), session.Undo()};
  session.Model().store.At(kAuthorityAddress, kSlotSing)->Value = 1;
  processor->Faults().refuseWrites = true;
  testing::internal::CaptureStderr();
  EXPECT_EQ(StoreDeviceMode(s, 1), StoreResult::Refused);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find(kStoreRefused.toStdString()), std::string::npos) << told;
  EXPECT_EQ(told.find(kWritingCompleted.toStdString()), std::string::npos) << told;
  EXPECT_EQ(processor->RequestCount(DeviceCommand::StoreMode), 1);
  EXPECT_EQ(processor->DeviceMode(), 0);
  EXPECT_EQ(session.Window().DeviceMode(), 0);
}

// What status explains: a processor this user may not open is told apart from none, with the fix.
TEST(SessionReach, NoneAndNoAccessAreToldApart) {
  ConsolePrompts prompts(QStringLiteral("test"));
  {
    ProcessorSession session(DeviceOptions{false, QStringLiteral("/nonexistent/halvo.sock"), {}},
                             prompts);
    EXPECT_EQ(session.Connect(1000), ProcessorSession::Reach::NotFound);
  }
  ProcessorSession session(DeviceOptions{true, {}, {}}, prompts);
  session.InProcess()->SetAccessDenied(0, true);
  EXPECT_EQ(session.Connect(1000), ProcessorSession::Reach::NoAccess);
  EXPECT_TRUE(
      DescribeFinding(session.Transport().Finding()).contains(QLatin1String("70-halvo.rules")));
  EXPECT_FALSE(session.Online());
}

}  // namespace
}  // namespace halvo
