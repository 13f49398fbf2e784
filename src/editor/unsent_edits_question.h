#pragma once

// The question the editor asks when the processor appears while the store holds edits it has
// not received (session/unsent_edits.h holds the read meanwhile): write them to the processor,
// save them to a preset file first, or discard them. Each answer ends in the full read, which
// shows what the processor then holds.
//
// The question is never asked inside the supervision's tick, the receive path or a request's
// wait: EditsWaiting arrives queued, and a call that still finds a request or a transfer
// running tries again a moment later.

#include <QObject>
#include <QString>
#include <QStringList>

namespace halvo {

class BulkTransfer;
class DeviceLink;
class DialogFolders;
class PresetFiles;
class Prompts;
class UnsentEdits;

class UnsentEditsQuestion : public QObject {
  Q_OBJECT

 public:
  enum Answer { kWrite = 0, kSave = 1, kDiscard = 2 };
  static constexpr int kRetryMs = 50;

  struct Services {
    UnsentEdits& unsent;
    Prompts& prompts;
    DeviceLink& link;
    BulkTransfer& bulk;
    PresetFiles& files;
    DialogFolders& folders;
  };

  explicit UnsentEditsQuestion(Services services, QObject* parent = nullptr);

  // %1: how many settings wait.
  static QString Text(int waiting);
  static QStringList Answers();

  // Asks now (or a moment later, while a request runs) and carries out the answer.
  void Ask();

 private:
  Services s_;
  bool asking_ = false;
};

}  // namespace halvo
