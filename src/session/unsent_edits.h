#pragma once

// Edits the processor has not received, and the question they raise when it appears.
//
// The editor keeps an image of what the processor holds as far as it knows: the store at start
// (nothing has been edited yet), the store after every read, and each record the processor
// acknowledged a WriteParameter for. Whatever the store holds beyond that image was edited
// while offline (or its send failed): a full read after a handshake would replace it without a
// trace. So the supervision asks this gate before that read; while edits wait, the read is
// held (the link stays online and keeps its sync bytes) and EditsWaiting is raised, queued,
// for the window to ask the user. The answer comes back here:
//
//   WriteToProcessor()  each waiting record goes out as a WriteParameter, then the read runs
//                       (it reads the edits back); a failed send ends it, the rest keep waiting
//   ReadProcessor()     the read runs and replaces them (after the window saved them to a
//                       file, or when the user discards them)
//
//   UnsentEdits unsent(model, link, state, bulk, window);
//   connect(&unsent, &UnsentEdits::EditsWaiting, ..., Qt::QueuedConnection);

#include <QObject>
#include <vector>

#include "link/link_state.h"
#include "params/model.h"
#include "session/preset_sequences.h"

namespace halvo {

class BulkTransfer;
class DeviceLink;
class LinkWindow;

class UnsentEdits : public QObject, public FullReadGate {
  Q_OBJECT

 public:
  UnsentEdits(ParamModel& model, DeviceLink& link, LinkState& state, BulkTransfer& bulk,
              LinkWindow& window, QObject* parent = nullptr);
  ~UnsentEdits() override;

  // The records (address, scene slot) whose wire form differs from the processor's image.
  std::vector<RecordDifference> Waiting() const;
  bool Any() const { return !Waiting().empty(); }
  // The read is held and the question not answered yet.
  bool Asking() const { return asking_; }
  // Asking, and the link still online with the read held: the question is still to the point.
  bool ReadWaiting() const;
  // The link went before the question could be asked: ask again when the processor is back.
  void Withdraw() { asking_ = false; }

  // ---- FullReadGate ----
  bool HoldFullRead() override;

  // The answers; false when the link is no longer online (nothing changed then: the edits
  // keep waiting, and the question comes again when the processor does) or a send failed.
  bool WriteToProcessor();
  bool ReadProcessor();

 signals:
  // The processor is online and its full read waits for an answer (raised once per hold).
  void EditsWaiting();

 private:
  void TakeRecord(int address, int slot);

  ParamModel& model_;
  DeviceLink& link_;
  LinkState& state_;
  BulkTransfer& bulk_;
  LinkWindow& window_;
  RecordImage processorImage_;
  bool asking_ = false;
};

}  // namespace halvo
