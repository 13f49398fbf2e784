#include "session/image_commands.h"

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <numeric>

#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/packet.h"
#include "params/preset_file.h"
#include "session/processor_session.h"

namespace halvo {

int BlockCount() {
  return std::accumulate(kBulkPasses.begin(), kBulkPasses.end(), 0,
                         [](int sum, const BulkPass& pass) { return sum + pass.pageCount; });
}

std::optional<int> ParseStoreMode(const std::string& text) {
  const std::optional<int> mode = ParseMemoryMode(text);
  if (!mode || *mode < kFirstUserPreset || *mode >= kFirstUserPreset + kUserPresetCount) {
    return std::nullopt;
  }
  return mode;
}

namespace {

std::string ModeValue(int mode) {
  const std::string name = ModeName(mode);
  return std::to_string(mode) + (name.empty() ? "" : " " + name);
}

}  // namespace

SetResult StoreMode(ProcessorSession& s, int mode) {
  switch (StoreDeviceMode(s.Modes(), mode - kFirstUserPreset)) {
    case StoreResult::Done:
      return {kExitDone, {}, ModeValue(mode)};
    case StoreResult::NotPermitted:
    case StoreResult::Refused:
      return {kExitRefused, {}, {}};
    case StoreResult::BadIndex:
      return {kExitUsage, kStoreUsage, {}};
    case StoreResult::Offline:
    case StoreResult::Failed:
      break;
  }
  return {FailureExit(s), {}, {}};
}

PushResult PushPresetFile(ProcessorSession& s, const QString& path, const QString& shown) {
  int blocksStarted = 0;
  const QMetaObject::Connection counting = QObject::connect(
      &s.Link(), &DeviceLink::RequestSent, [&](DeviceCommand command, int attempt) {
        if (command == DeviceCommand::WriteBlock && attempt == 1) ++blocksStarted;
      });
  const int mode = s.Bulk().DeviceMode();
  const int blocks = BlockCount();
  const int refusedBefore = s.Link().RefusedReplies();
  const PresetOpenResult opened =
      OpenPresetIntoProcessor(PresetLink{s.Model(), s.Bulk(), s.Undo(), s.LinkPrompts()}, path);
  QObject::disconnect(counting);
  PushResult push;
  push.result.value = ModeValue(mode);
  SetResult& r = push.result;
  switch (opened) {
    case PresetOpenResult::FileRefused:
      r = {kExitUsage, {}, {}};
      return push;
    case PresetOpenResult::WriteFailed: {
      // Each block goes out only after the one before it was answered. The block that failed
      // went out when it failed for want of a reply; a block that could not be built, or found
      // the link busy, never did.
      const bool lastSent = s.Link().LastFailure() == DeviceLink::Failure::NoReply;
      const int written = std::max(blocksStarted - (lastSent ? 1 : 0), 0);
      r.code = FailureExit(s);
      r.message =
          QCoreApplication::translate(
              "ProcessorSession",
              "%1 after %2 of %3 blocks were written into memory mode %4 (%5); it "
              "holds a partly written image until the file is pushed again.")
              .arg(r.code == kExitLinkLost
                       ? QCoreApplication::translate("ProcessorSession", "the link was lost")
                       : QCoreApplication::translate(
                             "ProcessorSession",
                             "an internal fault stopped the write (a block could not "
                             "be sent)"))
              .arg(written)
              .arg(blocks)
              .arg(mode)
              .arg(QString::fromStdString(ModeName(mode)));
      return push;
    }
    case PresetOpenResult::ReadBackFailed:
      r.code = FailureExit(s);
      r.message = QCoreApplication::translate("ProcessorSession",
                                              "all %1 blocks were written; the read-back %2.")
                      .arg(blocks)
                      .arg(r.code == kExitLinkLost
                               ? QCoreApplication::translate("ProcessorSession",
                                                             "was cut off by a lost link")
                               : QCoreApplication::translate("ProcessorSession", "failed"));
      return push;
    case PresetOpenResult::Done:
      break;
  }
  if (const int refused = s.Link().RefusedReplies() - refusedBefore; refused > 0) {
    r.code = kExitRefused;
    r.message = QCoreApplication::translate(
                    "ProcessorSession",
                    "the processor refused %1 of %2 blocks of %3 (memory mode %4); it "
                    "keeps what it held.")
                    .arg(refused)
                    .arg(blocks)
                    .arg(shown)
                    .arg(mode);
    return push;
  }
  push.differences = ReadBackDifferences(s.Model());
  if (push.differences.empty()) {
    r.message =
        QCoreApplication::translate("ProcessorSession",
                                    "%1 written into memory mode %2 (%3); the read-back matches.")
            .arg(shown)
            .arg(mode)
            .arg(QString::fromStdString(ModeName(mode)));
    return push;
  }
  r.code = kExitRefused;
  r.message = QCoreApplication::translate("ProcessorSession",
                                          "the read-back differs from %1 at %2 records.")
                  .arg(shown)
                  .arg(push.differences.size());
  return push;
}

std::optional<QByteArray> PullPresetFile(ProcessorSession& s, SetResult& result) {
  // As after the handshake: the processor's own memory mode, every page of both scenes.
  if (!s.Bulk().BulkRead(s.Bulk().DeviceMode(), true, DeviceCommand::ReadBlock)) {
    result = {FailureExit(s), {}, {}};
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes = EncodePreset(s.Model().store);
  result = {kExitDone, {}, {}};
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

}  // namespace halvo
