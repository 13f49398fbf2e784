#pragma once

// File -> "Import filters…" and "Export filters…": equaliser filter sets of room-measurement
// programs and equaliser configurations, read into or written from the bands of the page shown
// (on the effect page, the set of the sub-page shown) in the current scene slot.
//
// The import reads and maps the whole file first (exchange/filter_mapping.h) and shows the
// mapping for confirmation (a file with per-channel blocks asks first which channel to take); a
// file that cannot be read, has too many filters or none the page can take is refused with a
// message and changes nothing. A confirmed import goes through the edit rule (ParameterEditor) as
// one undo step: every changed record is written by the slot rule and, while online, sent as the
// usual write; then the page shows the result. The export saves atomically.

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "editor/main_window_hooks.h"
#include "exchange/filter_mapping.h"
#include "params/model.h"

namespace halvo {

class DialogFolders;
class ParameterEditor;
class Prompts;

class FilterExchange : public FilterCommands {
  Q_DECLARE_TR_FUNCTIONS(halvo::FilterExchange)

 public:
  struct Services {
    ParamModel& model;
    Prompts& prompts;
    // The main window's edit rule: undo step, slot-rule write, send while online.
    ParameterEditor& edits;
    // RefreshPageControls: the page's faders and curves show the store.
    std::function<void()> refresh;
    // Disables the window's controls while the import's writes wait for their replies.
    std::function<void(bool busy)> busy;
    QString folder;                    // where the file dialogs start until a file was chosen
    DialogFolders* folders = nullptr;  // keeps the folder last chosen across runs
  };

  static inline const QString kImportCaption = QStringLiteral(QT_TR_NOOP("Import filters"));
  static inline const QString kExportCaption = QStringLiteral(QT_TR_NOOP("Export filters"));
  static inline const QString kFileFilter =
      QStringLiteral(QT_TR_NOOP("Filter settings (*.txt);;All files (*)"));
  static inline const QString kImportButton = QStringLiteral(QT_TR_NOOP("Import"));
  static inline const QString kChannelQuestion = QStringLiteral(QT_TR_NOOP(
      "%1 holds filters for separate channels. Which channel's filters are imported? The "
      "filters for all channels are taken with either; the report lists the others as not "
      "imported."));
  static inline const QString kLeftChannel = QStringLiteral(QT_TR_NOOP("Left (L)"));
  static inline const QString kRightChannel = QStringLiteral(QT_TR_NOOP("Right (R)"));
  static inline const QString kTargetMoved = QStringLiteral(QT_TR_NOOP(
      "The scene or page changed while the previous report was open: this report is for the "
      "one now shown."));
  static inline const QString kNoBands = QStringLiteral(
      QT_TR_NOOP("This page has no equaliser bands. Choose an equaliser page first."));

  explicit FilterExchange(Services services) : s_(std::move(services)) {}

  void ImportFilters() override;
  void ExportFilters() override;

  // The steps after the file dialogs. Import: true when the filters were applied.
  bool ImportFile(const QString& path);
  bool ExportFile(const QString& path);

  FilterTarget CurrentTarget() const;

 private:
  void Refuse(const QString& path, const QString& why);
  QString DialogStart() const;
  void Remember(const QString& chosen);

  Services s_;
  QString lastFolder_;
};

}  // namespace halvo
