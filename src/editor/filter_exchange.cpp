#include "editor/filter_exchange.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "editor/dialog_folders.h"
#include "editor/text_file.h"
#include "exchange/filter_text.h"
#include "link/prompts.h"
#include "params/parameter_editor.h"
#include "params/store_ops.h"

namespace halvo {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QStringList Cells(const std::vector<std::string>& cells) {
  QStringList out;
  for (const std::string& c : cells) out << Q(c);
  return out;
}

}  // namespace

QString FilterExchange::DialogStart() const {
  if (!lastFolder_.isEmpty()) return lastFolder_;
  return s_.folders != nullptr ? s_.folders->Start(DialogFolders::Kind::Filters) : s_.folder;
}

void FilterExchange::Remember(const QString& chosen) {
  lastFolder_ = QFileInfo(chosen).absolutePath();
  if (s_.folders != nullptr) s_.folders->Remember(DialogFolders::Kind::Filters, chosen);
}

FilterTarget FilterExchange::CurrentTarget() const {
  const EditorState& st = s_.model.state;
  return FilterTarget{st.CurrentPage, st.CurrentMode, st.EffectSubPage};
}

void FilterExchange::ImportFilters() {
  const QString path = s_.prompts.OpenFileName(tr(qUtf8Printable(kImportCaption)), DialogStart(),
                                               tr(qUtf8Printable(kFileFilter)));
  if (path.isEmpty()) return;
  Remember(path);
  ImportFile(path);
}

void FilterExchange::ExportFilters() {
  if (ExportFilterText(s_.model, CurrentTarget()).empty()) {
    s_.prompts.Message(tr(qUtf8Printable(kNoBands)), PromptIcon::Warning,
                       tr(qUtf8Printable(kExportCaption)));
    return;
  }
  QString path = s_.prompts.SaveFileName(tr(qUtf8Printable(kExportCaption)), DialogStart(),
                                         tr(qUtf8Printable(kFileFilter)));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".txt");
  Remember(path);
  ExportFile(path);
}

void FilterExchange::Refuse(const QString& path, const QString& why) {
  s_.prompts.Message(tr("%1\n\n%2\nNothing was changed.").arg(QFileInfo(path).fileName(), why),
                     PromptIcon::Warning, tr(qUtf8Printable(kImportCaption)));
}

bool FilterExchange::ImportFile(const QString& path) {
  const QFileInfo info(path);
  // Refused before reading: a large file is never a filter set.
  if (info.size() > static_cast<qint64>(kFilterFileMaxBytes)) {
    Refuse(path, tr("The file is larger than 1 MB (%1 bytes); a filter file holds a "
                    "few kilobytes of text.")
                     .arg(info.size()));
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Refuse(path, tr("The file cannot be read: %1.").arg(file.errorString()));
    return false;
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kFilterFileMaxBytes) + 1);
  const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  FilterTextResult parsed = ParseFilterText(view, "L");
  if (parsed.ok && parsed.text.channelBlocks) {
    const int channel =
        s_.prompts.Choose(tr(qUtf8Printable(kChannelQuestion)).arg(info.fileName()),
                          {tr(qUtf8Printable(kLeftChannel)), tr(qUtf8Printable(kRightChannel))},
                          tr(qUtf8Printable(kImportCaption)));
    if (channel < 0) return false;
    if (channel == 1) parsed = ParseFilterText(view, "R");
  }
  if (!parsed.ok) {
    Refuse(path, Q(parsed.error));
    return false;
  }

  // The report names a scene and page; the writes go to the ones shown when it is confirmed.
  // Should they differ (a full read on connection selects the processor's scene and page while
  // the report is open), the import is planned again for what is shown and asked again.
  FilterTarget target;
  FilterImportPlan plan;
  bool moved = false;
  for (;;) {
    target = CurrentTarget();
    plan = PlanFilterImport(s_.model, target, parsed.text);
    if (plan.refused) {
      Refuse(path, Q(plan.refusal));
      return false;
    }
    PromptReport report;
    report.title = tr(qUtf8Printable(kImportCaption)) + QStringLiteral(" - ") + info.fileName();
    report.summary = Q(ImportReportSummary(plan));
    report.columns = Cells(ImportReportColumns());
    for (const auto& row : ImportReportRows(plan)) report.rows.push_back(Cells(row));
    report.notes = Cells(ImportReportNotes(plan));
    if (moved) report.notes.prepend(tr(qUtf8Printable(kTargetMoved)));
    report.acceptText = tr(qUtf8Printable(kImportButton));
    if (!s_.prompts.ConfirmReport(report)) return false;
    const FilterTarget now = CurrentTarget();
    if (now.page == target.page && now.slot == target.slot && now.subPage == target.subPage) {
      break;
    }
    moved = true;
  }

  if (s_.busy) s_.busy(true);
  ApplyImportByEditRule(s_.edits, plan);
  if (s_.busy) s_.busy(false);
  if (s_.refresh) s_.refresh();
  return true;
}

bool FilterExchange::ExportFile(const QString& path) {
  const std::string text = ExportFilterText(s_.model, CurrentTarget());
  if (text.empty()) {
    s_.prompts.Message(tr(qUtf8Printable(kNoBands)), PromptIcon::Warning,
                       tr(qUtf8Printable(kExportCaption)));
    return false;
  }
  return SaveTextFile(path, text, s_.prompts, tr(qUtf8Printable(kExportCaption)));
}

}  // namespace halvo
