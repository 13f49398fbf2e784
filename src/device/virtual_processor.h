#pragma once

// The virtual processor: our own model of the processor's firmware, as the editor sees it
// through its HID reports. Used by tests, by the editor's demo mode (in-process backend) and by
// halvo-sim (report socket). Plain C++, one thread.
//
// Reports. Output reports from the editor are [1, n, n payload bytes, zero fill]; input reports
// to the editor are [2, n, n payload bytes, zero fill] of Options().inputReportLength bytes.
// Everything the processor answers to one output report is one byte stream (frames and sync
// bytes in order), cut into as few input reports as the report length allows.
//
// Requests. 0xFE starts a request, byte 5 is its length; a request whose checksum does not
// match is ignored (the editor then times out and repeats it). Every 0xFF received is answered
// with one 0xFF. The identification request (its text "HALVO_EQ", plain-sum checksum) is
// answered with "HLV-88K1", or "HLV-88_1" for the reduced variant.
//
// Replies. Every reply frame carries at least two payload bytes and never a 0xFE or 0xFF:
//   WriteParameter, WriteBlock, StoreMode     [command, 'S'] accepted / [command, 'N'] refused
//   ReadStatus                                [command, DeviceMode]
//   ReadBlock, ReadBackBlock                  the page's records (2-byte plain, 8-byte band)
//   ReadVisibility                            [item, flag] per item of the page's list (flag
//                                             bit 0: 1 hidden); [command, 'N'] for a page
//                                             without a list
//   PasswordCommand                           [command, 'S'] accepted / [command, 'N'] refused
//   any other command code                    [command, 'N']
// A refused request changes nothing.
//
// Memory modes. The processor holds 11 memory modes (DeviceMode 0..10). Each mode holds slot 0
// (SING) and slot 1 (DISCO) of pages 0..7 and one copy of pages 8..10; every mode starts as
// the editor's default image. There is no separate working copy: the settings in use are those
// of the current mode, so
//   - WriteParameter changes the current mode: the slot named by its mode byte for pages 0..7
//     (both slots for a record shared by the scenes, PerMode False), the one copy for 8..10;
//   - ReadBlock / ReadBackBlock of mode m recall m: m becomes the current mode and the reply
//     carries m's records of the named slot;
//   - WriteBlock of mode m writes the page into m (both slots for shared records) and makes m
//     the current mode; a payload that does not match the page's record sizes is refused;
//   - StoreMode n copies the current mode into mode n and makes n the current mode.
// The block argument is slot * 11 + mode; pages 8..10 take the mode from the mode byte alone.
//
// Passwords. Kind 0 has 4 digits (front-panel lock), kind 2 has 6 digits (system authority);
// their factory values are options. Verify (operation 0) accepts the right digits; change
// (operation 1) accepts when the old digits are right and then keeps the new ones; operation 2
// (the editor's window closes) is accepted. Digits travel as values 0..9.
//
// Fault injection (Faults()): silence, dropped and corrupted replies (the next n, or each at
// random with a given chance), replies split over several reports, every frame sent twice in
// one stream, writes refused (as a processor whose settings are locked), and a per-report
// latency, fixed or with a random part, that the host (in-process
// backend, halvo-sim) applies (NextReportLatencyMs). The random faults come from the
// processor's own generator: SeedFaults makes a run repeatable. Unplugging, a second device and
// other report lengths are set up by the host and the options.

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "link/packet.h"
#include "params/model.h"
#include "params/parameter_store.h"

namespace halvo {

struct VirtualProcessorOptions {
  bool reducedVariant = false;  // answers "HLV-88_1" (the editor's ModelVariant) instead of K
  int deviceMode = 0;
  std::vector<std::pair<int, int>> hiddenItems;  // (page, item) hidden from the operator
  std::string lockPassword = "1234";             // kind 0, 4 digits
  std::string authorityPassword = "123456";      // kind 2, 6 digits
  std::uint16_t vendorId = 0x1210;
  std::uint16_t productId = 0x0042;
  int inputReportLength = 65;
  int outputReportLength = 65;
};

struct ProcessorFaults {
  bool silent = false;        // no replies and no sync bytes at all
  int dropReplies = 0;        // the next n reply frames are not sent
  int corruptChecksums = 0;   // the next n reply frames carry a wrong checksum
  int splitReplyBytes = 0;    // at most this many payload bytes per input report (0: full)
  bool doubleFrames = false;  // every reply frame is followed by a copy of itself
  int latencyMs = 0;          // each input report reaches the editor this much later
  double dropChance = 0;      // each reply frame is not sent with this chance (0..1)
  double corruptChance = 0;   // each reply frame carries a wrong checksum with this chance
  int latencyJitterMs = 0;    // each input report comes 0..this much later again, at random
  bool refuseWrites = false;  // WriteParameter, WriteBlock and StoreMode answered [command, 'N']
};

// One request as the processor decoded it.
struct ProcessorRequest {
  std::uint8_t command = 0;
  std::uint8_t a = 0, b = 0, c = 0;  // header bytes 2..4
  std::vector<std::uint8_t> payload;
  bool checksumOk = false;
  // The whole request as it came in, for an observer that describes the wire; it points into
  // the receiver's buffer and is valid only during the observer's call.
  std::span<const std::uint8_t> frame;
};

class VirtualProcessor {
 public:
  using Observer =
      std::function<void(const ProcessorRequest&, std::span<const std::uint8_t> reply)>;

  explicit VirtualProcessor(VirtualProcessorOptions options = {});

  // One output report in, the input reports it causes out.
  std::vector<std::vector<std::uint8_t>> HandleOutputReport(std::span<const std::uint8_t> report);
  // The request bytes of one report in, the reply byte stream out (faults applied, not cut).
  std::vector<std::uint8_t> HandleBytes(std::span<const std::uint8_t> bytes);
  // Cuts a byte stream into input reports (honours splitReplyBytes).
  std::vector<std::vector<std::uint8_t>> ToInputReports(std::span<const std::uint8_t> stream) const;
  // Forgets a half-received request (a new connection starts clean).
  void ResetReceiver() { position_ = 0; }

  const VirtualProcessorOptions& Options() const { return options_; }
  ProcessorFaults& Faults() { return faults_; }
  const ProcessorFaults& Faults() const { return faults_; }
  void SeedFaults(std::uint32_t seed) { random_.seed(seed); }
  // The delay of the next input report: latencyMs and a draw of the jitter.
  int NextReportLatencyMs();
  // Reply frames withheld or sent with a wrong checksum by the fault injection, all kinds.
  int DroppedReplies() const { return droppedReplies_; }
  int CorruptedReplies() const { return corruptedReplies_; }

  int DeviceMode() const { return deviceMode_; }
  void SetDeviceMode(int mode);
  // Slot 0 or 1 of an address below 2048, slot 0 from 2048 on; nullptr outside.
  ParamRecord* Record(int mode, int slot, int address);
  const ParamRecord* Record(int mode, int slot, int address) const;
  bool ItemHidden(int page, int item) const;
  void SetItemHidden(int page, int item, bool hidden);
  const std::string& Password(int kind) const;

  int RequestCount(DeviceCommand command) const;
  int TotalRequests() const { return totalRequests_; }
  int SyncsReceived() const { return syncsReceived_; }
  int RejectedRequests() const { return rejectedRequests_; }
  // Sees every complete request (also those with a bad checksum) and the frame answered
  // (empty when none).
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  void Dispatch(const ProcessorRequest& request, std::vector<std::uint8_t>& stream);
  std::vector<std::uint8_t> Answer(const ProcessorRequest& request);
  std::vector<std::uint8_t> ReadBlock(const ProcessorRequest& request);
  std::vector<std::uint8_t> WriteBlock(const ProcessorRequest& request);
  std::vector<std::uint8_t> WriteParameter(const ProcessorRequest& request);
  std::vector<std::uint8_t> Visibility(const ProcessorRequest& request);
  std::vector<std::uint8_t> Password(const ProcessorRequest& request);
  // The page whose first address the request names, or -1.
  int PageOfBlock(const ProcessorRequest& request) const;
  // True with the given chance; draws nothing for a chance of 0, so that a run without random
  // faults does not move the generator.
  bool Chance(double chance);
  void WriteShared(int mode, int slot, int address, const std::uint8_t* in, bool band);

  VirtualProcessorOptions options_;
  ProcessorFaults faults_;
  ParamModel layout_;  // the default image: kinds, PerMode flags and page ranges
  std::vector<RecordImage> modes_;
  int deviceMode_ = 0;
  std::array<std::array<bool, 256>, kPageCount> hidden_{};
  std::string passwords_[2];

  std::array<std::uint8_t, kPacketBufferSize> buffer_{};
  int position_ = 0;
  std::array<int, 256> requestCounts_{};
  int totalRequests_ = 0;
  int syncsReceived_ = 0;
  int rejectedRequests_ = 0;
  int droppedReplies_ = 0;
  int corruptedReplies_ = 0;
  std::mt19937 random_{1};
  Observer observer_;
};

}  // namespace halvo
