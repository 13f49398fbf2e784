#include "editor/unsent_edits_question.h"

#include <QTimer>

#include "editor/dialog_folders.h"
#include "editor/preset_files.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/prompts.h"
#include "session/unsent_edits.h"

namespace halvo {

UnsentEditsQuestion::UnsentEditsQuestion(Services services, QObject* parent)
    : QObject(parent), s_(services) {
  connect(&s_.unsent, &UnsentEdits::EditsWaiting, this, &UnsentEditsQuestion::Ask,
          Qt::QueuedConnection);
}

QString UnsentEditsQuestion::Text(int waiting) {
  const QString count = waiting == 1 ? tr("1 setting") : tr("%1 settings").arg(waiting);
  return tr("The processor is online, and the editor holds changes it has not received (%1). "
            "Reading the processor now would replace them.\n\n"
            "Write them to the processor, save them to a preset file first, or discard them?")
      .arg(count);
}

QStringList UnsentEditsQuestion::Answers() {
  return {tr("Write to the processor"), tr("Save to a file first…"), tr("Discard them")};
}

void UnsentEditsQuestion::Ask() {
  if (asking_ || !s_.unsent.Asking()) return;
  // A queued call also runs inside a request's wait: a box there would hold the request.
  if (s_.link.Busy() || s_.bulk.Running()) {
    QTimer::singleShot(kRetryMs, this, &UnsentEditsQuestion::Ask);
    return;
  }
  asking_ = true;
  while (s_.unsent.ReadWaiting()) {
    const int answer = s_.prompts.ChooseAnswer(Text(static_cast<int>(s_.unsent.Waiting().size())),
                                               Answers(), PromptIcon::Question);
    if (answer == kWrite) {
      s_.unsent.WriteToProcessor();
    } else if (answer == kSave) {
      const QString chosen = s_.prompts.SaveFileName(
          PresetFiles::tr(qUtf8Printable(PresetFiles::kSaveCaption)),
          s_.folders.Start(DialogFolders::Kind::Presets), PresetFileFilter());
      // A cancelled dialog or a failed save (reported) loses nothing: the question again.
      if (chosen.isEmpty() || !s_.files.SaveAs(chosen)) continue;
      s_.folders.Remember(DialogFolders::Kind::Presets, chosen);
      s_.unsent.ReadProcessor();
    } else if (answer == kDiscard) {
      s_.unsent.ReadProcessor();
    }
    // No answer (prompts without dialogs): the read stays held, and the edits with it.
    break;
  }
  // The link went while the user chose a file: the question comes again with the processor.
  if (s_.unsent.Asking() && !s_.unsent.ReadWaiting()) s_.unsent.Withdraw();
  asking_ = false;
}

}  // namespace halvo
