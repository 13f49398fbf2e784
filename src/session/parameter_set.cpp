#include "session/parameter_set.h"

#include <QCoreApplication>
#include <span>
#include <string_view>

#include "link/device_link.h"
#include "link/packet.h"
#include "params/device_addresses.h"
#include "params/list_choices.h"
#include "params/model.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "session/password_checks.h"
#include "session/password_input.h"
#include "session/preset_sequences.h"
#include "session/processor_session.h"

namespace halvo {

namespace {

// Checks the installer password of kind with the processor; the result when it fails.
std::optional<SetResult> VerifyPassword(ProcessorSession& s, int kind, const std::string& digits) {
  // The link wipes its copy once the request is over.
  s.Link().StorePasswordDigits(digits, 0);
  if (!s.Link().SendDeviceCommand(DeviceCommand::PasswordCommand, kind, kPasswordVerify)) {
    return SetResult{FailureExit(s), {}, {}};
  }
  if (s.Link().ReplyBuffer()[1] != kAcceptedByte) {
    return SetResult{kExitRefused, PasswordMessages::kWrongPassword, {}};
  }
  return std::nullopt;
}

}  // namespace

std::string ValueLine(const ParameterInfo& info, const ParamRecord& record,
                      const ParamModel& model) {
  const std::string value = FormatParameter(info, record, model);
  const std::string_view unit = ParameterUnit(info, record);
  if (value == "OFF" || unit.empty()) return value;
  return value + " " + std::string(unit);
}

int FailureExit(ProcessorSession& s) {
  return !s.Online() || s.Link().LastFailure() == DeviceLink::Failure::NoReply ? kExitLinkLost
                                                                               : kExitRefused;
}

SetResult SetParameter(ProcessorSession& s, const ParameterInfo& info, const std::string& shownName,
                       const std::string& text, std::optional<int> slotWanted,
                       std::string* password) {
  ParamModel& m = s.Model();
  const QString shown = QString::fromStdString(shownName);
  // The editor's controls are locked for these: an item the installer hid from the operator,
  // and, while the processor chooses the scene itself, a fader's value that belongs to a scene.
  if (m.visibility.AddressHidden(info.address)) {
    return {kExitRefused,
            QCoreApplication::translate("ProcessorSession",
                                        "%1 is hidden from the operator on this processor.")
                .arg(shown),
            {}};
  }
  const ParamRecord* first = m.store.At(info.address, kSlotSing);
  const bool fader = info.valueType >= 0 || info.field != ParameterField::Value;
  if (fader && m.state.AutoModeControl && IsTrue(first->PerMode)) {
    return {kExitRefused,
            QCoreApplication::translate(
                "ProcessorSession",
                "%1 belongs to a scene, and the processor chooses the scene itself (set "
                "common.auto-scene 0 first).")
                .arg(shown),
            {}};
  }
  // As 'scene' and the editor's scene buttons.
  if (info.address == kSceneAddress && m.state.AutoModeControl) {
    return {kExitRefused, kSceneChosenByProcessor, {}};
  }
  if (slotWanted) m.state.CurrentMode = *slotWanted;
  const int slot = ReadSlot(info.address, m.state.CurrentMode);
  ParamRecord wanted = *m.store.At(info.address, slot);
  std::string error;
  if (!ApplyParameterText(info, text, wanted, m, error)) {
    return {kExitUsage, QString::fromStdString(error), {}};
  }
  if (password != nullptr) {
    const std::optional<SetResult> refused = VerifyPassword(s, info.passwordKind, *password);
    WipeText(*password);
    if (refused) return *refused;
  }
  const bool sent = s.Edits().EditRecord(info.address, UndoStep::Snapshot, [&](ParamRecord& r) {
    switch (info.field) {
      case ParameterField::Value:
        r.Value = wanted.Value;
        break;
      case ParameterField::Frequency:
        r.FreqIndex = wanted.FreqIndex;
        break;
      case ParameterField::Gain:
        r.GainCode = wanted.GainCode;
        break;
      case ParameterField::Q:
        r.QIndex = wanted.QIndex;
        r.SlopeIndex = wanted.SlopeIndex;
        break;
    }
  });
  // Read before the password requests that follow replace the reply.
  const bool refused = sent && s.Link().LastReplyRefused();
  if (info.passwordKind >= 0 && s.Online()) {
    // As the password window does when it closes: the processor locks its settings again.
    if (s.Link().SendDeviceCommand(DeviceCommand::PasswordCommand, 0, kPasswordClose)) {
      s.Link().SendDeviceCommand(DeviceCommand::PasswordCommand, 2, kPasswordClose);
    }
  }
  if (!sent) return {FailureExit(s), {}, {}};
  if (refused) {
    return {kExitRefused,
            QCoreApplication::translate(
                "ProcessorSession",
                "the processor refused the write of %1 (address %2); it keeps what it "
                "held.")
                .arg(shown)
                .arg(info.address),
            {}};
  }
  return {kExitDone, {}, ValueLine(info, *m.store.At(info.address, slot), m)};
}

std::string SceneName(int scene) { return scene == kSlotDisco ? "disco" : "sing"; }

std::optional<int> ParseScene(const std::string& text) {
  const QString wanted = QString::fromStdString(text).toLower();
  if (wanted == QLatin1String("sing")) return kSlotSing;
  if (wanted == QLatin1String("disco")) return kSlotDisco;
  return std::nullopt;
}

std::string ModeName(int mode) {
  const std::span<const std::string_view> names = ListChoices(kMemoryModeList);
  if (mode >= 0 && mode < static_cast<int>(names.size())) {
    return std::string(names[static_cast<std::size_t>(mode)]);
  }
  // The eleventh mode (10) is the processor's own and has no name in the editor's list: its
  // number alone, as recall and store count.
  return {};
}

std::optional<int> ParseMemoryMode(const std::string& text) {
  const std::span<const std::string_view> names = ListChoices(kMemoryModeList);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QString name =
        QString::fromLatin1(names[i].data(), static_cast<qsizetype>(names[i].size()));
    if (QString::fromStdString(text).compare(name, Qt::CaseInsensitive) == 0) {
      return static_cast<int>(i);
    }
  }
  bool ok = false;
  const int n = QString::fromStdString(text).toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

std::optional<int> ParseRecallMode(const std::string& text) {
  const std::optional<int> mode = ParseMemoryMode(text);
  if (!mode || *mode < 0 || *mode >= kRecallableModes) return std::nullopt;
  return mode;
}

SetResult SwitchScene(ProcessorSession& s, int scene) {
  ParamModel& m = s.Model();
  if (m.state.AutoModeControl) return {kExitRefused, kSceneChosenByProcessor, {}};
  m.state.CurrentMode = scene;
  // The undo snapshots hold one scene only.
  s.Undo().ClearUndoHistory();
  if (!s.Edits().EditValue(kSceneAddress, scene, UndoStep::None)) return {FailureExit(s), {}, {}};
  if (s.Link().LastReplyRefused()) {
    return {
        kExitRefused,
        QCoreApplication::translate(
            "ProcessorSession", "the processor refused the switch to %1; it keeps what it held.")
            .arg(QString::fromStdString(SceneName(scene))),
        {}};
  }
  return {kExitDone, {}, SceneName(scene)};
}

SetResult RecallMode(ProcessorSession& s, int mode) {
  if (!RecallDeviceMode(s.Modes(), mode)) return {FailureExit(s), {}, {}};
  const std::string name = ModeName(mode);
  return {kExitDone, {}, std::to_string(mode) + (name.empty() ? "" : " " + name)};
}

}  // namespace halvo
