#pragma once

// Preset files from the main window: "Preset Save …" (cmdSave) writes the whole store to a
// file, at any time; "Preset Open…" (cmdOpen) reads a file into the TransferImage, writes it
// into the processor's current memory mode and reads the processor back, so it needs the link
// online. The store changes only through that read-back.
//
// A file that cannot be read or has the wrong size is refused with a message naming the file
// and the reason: the store stays as it was and nothing is sent. A save that fails says so and
// leaves the previous file intact (the write is atomic).

#include <QCoreApplication>
#include <QString>

#include "editor/preset_services.h"
#include "session/preset_sequences.h"

namespace halvo {

// Description and pattern of the file dialogs' only entry.
QString PresetFileFilter();
// The main window's save rule: ".Orvane02" is appended unless the name already ends with
// ".orvane02" in any case.
QString WithPresetExtension(const QString& chosen);
// SaveStoreToFile (session/preset_sequences.h) writes the store; false after a message naming
// the file and the reason.

class PresetFiles {
  Q_DECLARE_TR_FUNCTIONS(halvo::PresetFiles)

 public:
  static inline const QString kSaveCaption = QStringLiteral(QT_TR_NOOP("Save Preset file"));
  static inline const QString kOpenCaption = QStringLiteral(QT_TR_NOOP("Browse Preset file"));
  static inline const QString kOnlineFirst =
      QStringLiteral(QT_TR_NOOP("Please get your device online first. "));
  static inline const QString kReplaceQuestion =
      QStringLiteral(QT_TR_NOOP("The file already exists. Do you want to replace?"));

  explicit PresetFiles(PresetServices services) : s_(std::move(services)) {}

  void SavePresetFile();
  void OpenPresetFile();

  // The steps after the save dialog: the extension rule, then the write. False when nothing
  // was written (refused replacement or a failed write, which has been reported).
  bool SaveAs(const QString& chosen);
  // The steps after the open dialog (OpenPresetIntoProcessor, shared with halvo-ctl push): true
  // when the file was written into the processor and read back completely. A missing path does
  // nothing.
  bool Open(const QString& path);

 private:
  // The folder the dialogs start in, and the one to start in next time.
  QString DialogStart() const;
  void Remember(const QString& chosen);

  PresetServices s_;
};

}  // namespace halvo
