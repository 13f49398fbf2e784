#include "link/link_text.h"

#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <string>

#include "i18n/shown_names.h"
#include "link/packet.h"
#include "params/display_names.h"
#include "params/list_choices.h"
#include "params/model.h"
#include "params/page_tables.h"
#include "params/value_tables.h"

namespace halvo {

namespace {

QString Hex(std::span<const std::uint8_t> bytes, std::size_t limit = 24) {
  QString text;
  const std::size_t shown = std::min(bytes.size(), limit);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += u' ';
    text += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0'));
  }
  if (bytes.size() > shown) text += LinkTextFormatter::tr(" … (%1 bytes)").arg(bytes.size());
  return text;
}

QString Ms(std::int64_t us) { return QString::number(static_cast<double>(us) / 1000.0, 'f', 1); }

QString Gain(int code) {
  const std::string text = GainCodeToText(code);
  return QString::fromStdString(code > kGainCodeZero ? "+" + text : text) + QStringLiteral(" dB");
}

// The scene slot a mode byte names.
QString SceneText(int modeByte) {
  return modeByte == 0   ? QStringLiteral("SING")
         : modeByte == 1 ? QStringLiteral("DISCO")
                         : LinkTextFormatter::tr("mode byte %1").arg(modeByte);
}

// Numbered from 0, as halvo-ctl's status and recall and the editor's mode list count them.
QString MemoryModeText(int mode) {
  const std::span<const std::string_view> names = ListChoices(kMemoryModeList);
  if (mode >= 0 && mode < static_cast<int>(names.size())) {
    const std::string_view name = names[static_cast<std::size_t>(mode)];
    return LinkTextFormatter::tr("memory mode %1 (%2)")
        .arg(mode)
        .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  return LinkTextFormatter::tr("memory mode %1").arg(mode);
}

QString PasswordOperationText(int operation) {
  switch (operation) {
    case kPasswordVerify:
      return LinkTextFormatter::tr("verify");
    case kPasswordChange:
      return LinkTextFormatter::tr("change");
    case kPasswordClose:
      return LinkTextFormatter::tr("close");
    default:
      return LinkTextFormatter::tr("operation %1").arg(operation);
  }
}

QString AcceptedText(std::span<const std::uint8_t> payload) {
  if (payload.size() >= 2 && payload[1] == kAcceptedByte) return LinkTextFormatter::tr("accepted");
  if (payload.size() >= 2 && payload[1] == 'N') return LinkTextFormatter::tr("refused");
  return Hex(payload);
}

}  // namespace

QString LinkLogLine::Joined() const {
  QString line = time + u' ' + direction + u' ';
  if (detail.isEmpty()) return line + command;
  return line + command.leftJustified(15) + u' ' + detail;
}

QString CommandText(std::uint8_t command) { return QString::fromStdString(CommandName(command)); }

QString LinkStateText(LinkHealthState state) {
  switch (state) {
    case LinkHealthState::Searching:
      return LinkTextFormatter::tr("searching");
    case LinkHealthState::Online:
      return LinkTextFormatter::tr("online");
    case LinkHealthState::Lost:
      return LinkTextFormatter::tr("lost");
    case LinkHealthState::OfflineMode:
      return LinkTextFormatter::tr("offline mode");
    case LinkHealthState::AccessDenied:
      return LinkTextFormatter::tr("access denied");
    case LinkHealthState::Held:
      return LinkTextFormatter::tr("held by halvo-agent");
  }
  return {};
}

bool IsLinkChatter(const LinkEvent& event) {
  switch (event.kind) {
    case LinkEventKind::SyncSent:
    case LinkEventKind::SyncReceived:
    case LinkEventKind::IdentifySent:
    case LinkEventKind::IdentifyReply:
      return true;
    default:
      return false;
  }
}

LinkTextFormatter::LinkTextFormatter(const ParamModel& model) : model_(model) {}

QString LinkTextFormatter::PlainValueText(int, int value) const { return QString::number(value); }

QString LinkTextFormatter::AddressText(int address, int modeByte) const {
  QString text = tr("address %1").arg(address);
  if (const auto name = ItemDisplayNameOfAddress(address)) {
    const NameLanguage language = ShownNameLanguage();
    const std::string_view page = PageDisplayName(address / kPageSize).In(language);
    const std::string_view item = name->In(language);
    text = QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())) + u' ' +
           QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())) +
           QStringLiteral(" (") + text + u')';
  }
  if (address < kFirstSharedAddress) text += u' ' + SceneText(modeByte);
  return text;
}

QString LinkTextFormatter::RecordText(int address, const std::uint8_t* in, bool band) const {
  ParamRecord record;
  DecodeRecord(in, band, record);
  if (!band) return PlainValueText(address, record.Value);
  QString text =
      tr("%1 Hz, %2, Q %3")
          .arg(QString::fromStdString(FreqIndexToText(record.FreqIndex)), Gain(record.GainCode),
               QString::fromStdString(QIndexToText(record.QIndex)));
  if (record.QType != 0) text += tr(", type %1").arg(record.QType);
  if (IsTrue(record.EQdisabled)) text += tr(", off");
  return text;
}

QString LinkTextFormatter::BlockSummary(int page, std::span<const std::uint8_t> records) const {
  const int first = model_.state.PageFirstAddress[static_cast<std::size_t>(page)];
  const int last = model_.state.PageLastAddress[static_cast<std::size_t>(page)];
  // Pages 8..10 hold plain values only, whatever their records' kinds.
  const bool bandsAllowed = first < kFirstSharedAddress;
  int bands = 0, values = 0, off = 0;
  int gainMin = 0, gainMax = 0;
  std::size_t at = 0;
  for (int address = first; address <= last; ++address) {
    const bool band = bandsAllowed && TravelsAsBand(model_.store, address);
    const std::size_t size = static_cast<std::size_t>(RecordWireSize(band));
    if (at + size > records.size()) break;
    if (band) {
      ParamRecord r;
      DecodeRecord(records.data() + at, true, r);
      gainMin = bands == 0 ? r.GainCode : std::min(gainMin, r.GainCode);
      gainMax = bands == 0 ? r.GainCode : std::max(gainMax, r.GainCode);
      ++bands;
      if (IsTrue(r.EQdisabled)) ++off;
    } else {
      ++values;
    }
    at += size;
  }
  const std::size_t expected = static_cast<std::size_t>(
      bandsAllowed ? BlockPayloadSize(model_.store, first, last) : (last - first + 1) * 2);
  QString text = QString::fromLatin1(PageName(page).data()) + u':';
  if (bands > 0) {
    text += tr(" %1 bands, gain %2").arg(bands).arg(Gain(gainMin));
    if (gainMax != gainMin) text += QStringLiteral(" .. ") + Gain(gainMax);
    if (off > 0) text += tr(", %1 off").arg(off);
    text += u';';
  }
  text += values == 1 ? tr(" 1 value") : tr(" %1 values").arg(values);
  text += tr(", %1 bytes").arg(records.size());
  if (records.size() != expected) text += tr(" (the page needs %1)").arg(expected);
  return text;
}

QString LinkTextFormatter::RequestDetail(const LinkEvent& e) const {
  const std::span<const std::uint8_t> bytes(e.bytes);
  QString text;
  if (bytes.size() >= kRequestHeaderSize) {
    const int a = bytes[2], b = bytes[3], c = bytes[4];
    const int address = b * kPageSize + c;
    const std::span<const std::uint8_t> payload =
        bytes.size() > kRequestHeaderSize + 1
            ? bytes.subspan(kRequestHeaderSize, bytes.size() - kRequestHeaderSize - 1)
            : std::span<const std::uint8_t>();
    switch (static_cast<DeviceCommand>(e.command)) {
      case DeviceCommand::WriteParameter: {
        const bool band = payload.size() == kBandRecordSize;
        text = AddressText(address, a);
        if (payload.size() == static_cast<std::size_t>(RecordWireSize(band))) {
          text += QStringLiteral(": ") + RecordText(address, payload.data(), band);
        } else {
          text += QStringLiteral(": ") + Hex(payload);
        }
        break;
      }
      case DeviceCommand::ReadBlock:
      case DeviceCommand::ReadBackBlock:
        text = b < kPageCount ? QString::fromLatin1(PageName(b).data()) : tr("page %1").arg(b);
        text += b < PageRecL ? QStringLiteral(", %1, %2")
                                   .arg(SceneText(a / kDeviceModeCount))
                                   .arg(MemoryModeText(a % kDeviceModeCount))
                             : QStringLiteral(", %1").arg(MemoryModeText(a));
        break;
      case DeviceCommand::WriteBlock:
        text = b < kPageCount ? BlockSummary(b, payload) : tr("page %1").arg(b);
        text += b < PageRecL ? tr(" into %1, %2")
                                   .arg(SceneText(a / kDeviceModeCount))
                                   .arg(MemoryModeText(a % kDeviceModeCount))
                             : tr(" into %1").arg(MemoryModeText(a));
        break;
      case DeviceCommand::StoreMode:
        text = tr("into %1").arg(MemoryModeText(a));
        break;
      case DeviceCommand::ReadVisibility:
        text = b < kPageCount ? QString::fromLatin1(PageName(b).data()) : tr("page %1").arg(b);
        break;
      case DeviceCommand::PasswordCommand:
        text = tr("kind %1, %2").arg(b).arg(PasswordOperationText(c));
        break;
      case DeviceCommand::ReadStatus:
        break;
      default:
        text = Hex(bytes);
        break;
    }
  }
  if (e.withheld) text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + kWithheldText;
  if (e.attempt > 1) text += tr(" (attempt %1)").arg(e.attempt);
  return text;
}

QString LinkTextFormatter::ReplyDetail(const LinkEvent& e) const {
  const std::span<const std::uint8_t> payload(e.bytes);
  QString text;
  if (e.withheld) {
    text = e.detail != 0 ? tr("accepted") : tr("refused");
  } else {
    const int b = e.header[1];
    switch (static_cast<DeviceCommand>(e.command)) {
      case DeviceCommand::ReadBlock:
      case DeviceCommand::ReadBackBlock:
        text = b < kPageCount ? BlockSummary(b, payload) : Hex(payload);
        break;
      case DeviceCommand::ReadStatus:
        text =
            payload.size() >= 2 ? tr("device in %1").arg(MemoryModeText(payload[1])) : Hex(payload);
        break;
      case DeviceCommand::ReadVisibility: {
        int hidden = 0;
        for (std::size_t i = 1; i < payload.size(); i += 2) hidden += payload[i] & 1;
        text = tr("%1 items, %2 hidden").arg(payload.size() / 2).arg(hidden);
        break;
      }
      default:
        text = AcceptedText(payload);
        break;
    }
  }
  return text + tr(", %1 ms").arg(Ms(e.rttUs));
}

QString TimeOfDayText(std::int64_t localMs) {
  constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;
  const std::int64_t ms = ((localMs % kDayMs) + kDayMs) % kDayMs;
  const int fields[] = {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
                        static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
  char text[13];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", fields[0], fields[1], fields[2],
                fields[3]);
  return QString::fromLatin1(text, 12);
}

LinkLogLine LinkTextFormatter::Describe(const LinkEvent& e, std::int64_t localMs) const {
  LinkLogLine line;
  line.time = TimeOfDayText(localMs);
  const QString to = QStringLiteral("->"), from = QStringLiteral("<-"), link = QStringLiteral("--");
  const QString command = CommandText(e.command);
  switch (e.kind) {
    case LinkEventKind::Request:
      line = {line.time, to, command, RequestDetail(e)};
      break;
    case LinkEventKind::Reply:
      line = {line.time, from, command, ReplyDetail(e)};
      break;
    case LinkEventKind::StrayReply:
      line = {line.time, from, tr("frame"),
              tr("no request waited for it: ") + (e.withheld ? kWithheldText : Hex(e.bytes))};
      break;
    case LinkEventKind::IdentifyReply:
      line = {line.time, from, command,
              QString::fromLatin1(reinterpret_cast<const char*>(e.bytes.data()),
                                  static_cast<qsizetype>(e.bytes.size())) +
                  (e.detail != 0 ? tr(" (reduced model)") : QString())};
      break;
    case LinkEventKind::Timeout:
      line = {line.time, link, tr("time-out"), tr("no reply to %1").arg(command)};
      break;
    case LinkEventKind::Abandoned:
      line = {line.time, link, tr("wait ended"),
              tr("%1: the link went offline or the program closes").arg(command)};
      break;
    case LinkEventKind::RequestFailed:
      line = {line.time, link, tr("failed"), tr("%1: no reply to any attempt").arg(command)};
      break;
    case LinkEventKind::FrameDropped: {
      const bool checksum = e.detail == static_cast<std::uint8_t>(DropReason::Checksum);
      QString detail =
          (checksum ? tr("bad checksum") : tr("bad length")) + tr(", %1 bytes").arg(e.frameSize);
      // The last error keeps no bytes: its line ends with the count.
      if (e.withheld) {
        detail += QStringLiteral(": ") + kWithheldText;
      } else if (!e.bytes.empty()) {
        detail += QStringLiteral(": ") + Hex(e.bytes);
      }
      line = {line.time, from, tr("dropped"), detail};
      break;
    }
    case LinkEventKind::SyncSent:
      line = {line.time, to, tr("sync"), {}};
      break;
    case LinkEventKind::SyncReceived:
      line = {line.time, from, tr("sync"), {}};
      break;
    case LinkEventKind::IdentifySent:
      line = {line.time, to, command,
              e.bytes.size() >= kIdentifyRequestLength
                  ? QString::fromLatin1(
                        reinterpret_cast<const char*>(e.bytes.data()) + kRequestHeaderSize,
                        kIdentifyTextLength)
                  : QString()};
      break;
    case LinkEventKind::State:
      line = {line.time, link, tr("link"), LinkStateText(static_cast<LinkHealthState>(e.detail))};
      break;
  }
  return line;
}

QString LinkLogText(const LinkMonitor& monitor, bool hideChatter) {
  const LinkLog& log = monitor.Log();
  const LinkTextFormatter& formatter = *monitor.Formatter();
  QString text;
  for (std::uint64_t s = log.FirstSequence(); s < log.NextSequence(); ++s) {
    const LinkEvent& e = log.At(s);
    if (hideChatter && IsLinkChatter(e)) continue;
    text += formatter.Line(e, monitor.LocalTimeMs(e));
    text += u'\n';
  }
  return text;
}

bool SaveLinkLog(const LinkMonitor& monitor, const QString& path, bool hideChatter,
                 QString* error) {
  QSaveFile file(path);
  const QByteArray bytes = LinkLogText(monitor, hideChatter).toUtf8();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error != nullptr) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace halvo
