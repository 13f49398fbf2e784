// halvo-ctl get, set and list: parameters by name, in the units the editor shows them, with the
// installer password where the processor asks for one.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>

#include "ctl_common.h"
#include "i18n/shown_names.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/packet.h"
#include "link/usb_comm.h"
#include "params/device_addresses.h"
#include "params/list_choices.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "session/console_prompts.h"
#include "session/parameter_catalogue.h"
#include "session/parameter_set.h"
#include "session/password_checks.h"
#include "session/password_input.h"
#include "session/preset_sequences.h"
#include "session/processor_session.h"

namespace halvo::ctl {

namespace {

std::optional<ParameterInfo> FindOrExplain(const std::string& text, ConsolePrompts& prompts) {
  std::string error;
  std::optional<ParameterInfo> info = ParameterCatalogue::Instance().Find(text, error);
  if (!info) prompts.PrintLine(QString::fromStdString(error));
  return info;
}

// The rest of set, with the processor; password is the checked entry when one is needed,
// wiped as soon as the processor has checked it.
int SetOnProcessor(const Arguments& a, const ParameterInfo& info, std::string* password,
                   ConsolePrompts& prompts) {
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  const SetResult result = SetParameter(s, info, a.operands[0], a.operands[1], a.slot, password);
  if (!result.message.isEmpty()) prompts.PrintLine(SessionTextShown(result.message));
  if (result.code == kExitDone) Out(result.value);
  return result.code;
}

// Columns a terminal gives a text: two for each wide (CJK) character.
int TerminalWidth(const QString& text) {
  int width = 0;
  for (const char32_t c : text.toUcs4()) {
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6);
    width += wide ? 2 : 1;
  }
  return width;
}

// The name for people, padded to a column of its own.
std::string ShownNameColumn(const ParameterInfo& info) {
  constexpr int kColumn = 36;
  const QString name = QString::fromStdString(ParameterDisplayName(info, ShownNameLanguage()));
  return (name + QString(std::max(kColumn - TerminalWidth(name), 1), u' ')).toStdString();
}

}  // namespace

// The installer password of kind, from the descriptor or the terminal. Never moved or copied
// out (a short string's move leaves its characters behind): it stays where it was read until
// PasswordWipe clears it.
PasswordRead ReadInstallerPassword(int kind, const Arguments& a) {
  const std::string prompt =
      kind == 2 ? "System authority password: " : "Front panel lock password: ";
  return a.passwordFd ? ReadPasswordFromFd(*a.passwordFd, prompt)
                      : ReadPasswordFromTerminal(prompt);
}

PasswordWipe::~PasswordWipe() {
  if (read.digits) WipeText(*read.digits);
}

// The exit code when the password read is missing or cannot be one of kind.
std::optional<int> CheckPasswordRead(const PasswordRead& read, int kind, ConsolePrompts& prompts) {
  if (!read.digits) {
    prompts.PrintLine(QString::fromStdString(read.error));
    return kExitUsage;
  }
  QString text = QString::fromStdString(*read.digits);
  const std::optional<PasswordProblem> problem = CheckVerifyEntry(text, PasswordDigitCount(kind));
  text.fill(QLatin1Char('0'));
  if (!problem) return std::nullopt;
  prompts.PrintLine(problem->message.isEmpty()
                        ? QCoreApplication::translate("halvo-ctl", "no password given.")
                        : problem->message);
  return kExitUsage;
}

int Get(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  const std::optional<ParameterInfo> info = FindOrExplain(a.operands[0], prompts);
  if (!info) return kExitUsage;
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  const ParamModel& m = s.Model();
  const int slot = ReadSlot(info->address, a.slot.value_or(m.state.CurrentMode));
  const ParamRecord* record = m.store.At(info->address, slot);
  Out(a.raw ? RawRecordText(*record) : ValueLine(*info, *record, m));
  return kExitDone;
}

int Set(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  const std::optional<ParameterInfo> info = FindOrExplain(a.operands[0], prompts);
  if (!info) return kExitUsage;
  // Bad input costs no wait for a processor; the record read from it takes the value again.
  std::string error;
  if (!ParameterTextAccepted(*info, a.operands[1], error)) {
    prompts.PrintLine(QString::fromStdString(error));
    return kExitUsage;
  }
  if (info->passwordKind < 0) return SetOnProcessor(a, *info, nullptr, prompts);
  // Asked before the link starts: nothing would keep it alive while the user types.
  PasswordRead password = ReadInstallerPassword(info->passwordKind, a);
  const PasswordWipe wipe{password};
  if (const auto exit = CheckPasswordRead(password, info->passwordKind, prompts)) return *exit;
  return SetOnProcessor(a, *info, &*password.digits, prompts);
}

int List(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  std::optional<int> page;
  if (!a.operands.empty()) {
    page = PageFromKey(a.operands[0]);
    if (!page) {
      prompts.PrintLine(
          QCoreApplication::translate("halvo-ctl",
                                      "no page '%1'; pages: music, mic1, mic2, effect, main, "
                                      "aux, centre, sub, rec-left, rec-right, common.")
              .arg(QString::fromStdString(a.operands[0])));
      return kExitUsage;
    }
  }
  ParamModel model;
  InitializeParamModel(model);
  QJsonArray array;
  for (const ParameterInfo& info : ParameterCatalogue::Instance().All()) {
    const std::string prefix = std::string(PageKey(page.value_or(0))) + ".";
    if (page && !info.name.starts_with(prefix)) continue;
    const ParamRecord& record = *model.store.At(info.address, kSlotSing);
    const std::string unit(ParameterUnit(info, record));
    const std::string range = ParameterRange(info, model);
    // The processor's default image holds a few values beyond the editable range: named, so
    // that a get printing them does not look like a fault.
    const bool outside = ParameterOutsideRange(info, record, model);
    const std::string stored = outside ? ValueLine(info, record, model) : std::string();
    if (a.json) {
      QJsonObject entry{{"name", QString::fromStdString(info.name)},
                        {"address", info.address},
                        {"unit", QString::fromStdString(unit)},
                        {"range", QString::fromStdString(range)},
                        {"perScene", info.address < kFirstSharedAddress && IsTrue(record.PerMode)},
                        {"password", info.passwordKind >= 0}};
      if (outside)
        entry.insert(QStringLiteral("defaultOutsideRange"), QString::fromStdString(stored));
      if (!info.choices.empty()) {
        QJsonArray choices;
        for (const std::string& item : info.choices) choices.append(QString::fromStdString(item));
        entry.insert(QStringLiteral("choices"), choices);
      }
      array.append(entry);
    } else {
      QString note;
      if (info.passwordKind >= 0)
        note += QCoreApplication::translate("halvo-ctl", "  (installer password)");
      if (outside) {
        note += QCoreApplication::translate("halvo-ctl", "  (default %1, outside the range)")
                    .arg(QString::fromStdString(stored));
      }
      char line[100];
      std::snprintf(line, sizeof line, "%-36s %5d  ", info.name.c_str(), info.address);
      Out(line + ShownNameColumn(info) + range + note.toStdString());
    }
  }
  if (a.json) Out(QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString());
  return kExitDone;
}

}  // namespace halvo::ctl
