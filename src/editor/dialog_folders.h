#pragma once

// Where the file dialogs start: in the folder of the file last chosen in a dialog of the same
// kind, remembered across runs, and in the preset folder until then (or when that folder has
// gone). Preset files and filter sets are kept apart: they rarely live in one folder.
//
//   DialogFolders folders(presetFolder);              // the user's settings
//   DialogFolders folders(presetFolder, "x.ini");     // a settings file of its own (tests)
//   dialog starts in folders.Start(DialogFolders::Kind::Presets);
//   folders.Remember(DialogFolders::Kind::Presets, chosenPath);

#include <QString>

namespace halvo {

class DialogFolders {
 public:
  enum class Kind { Presets, Filters };

  explicit DialogFolders(QString fallback, QString settingsFile = {});

  QString Start(Kind kind) const;
  // Keeps the folder of a file the user chose.
  void Remember(Kind kind, const QString& chosenFile);

 private:
  QString fallback_;
  QString settingsFile_;
};

}  // namespace halvo
