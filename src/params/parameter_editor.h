#pragma once

// The rule every parameter edit follows, whoever makes it (a window's control, the response
// graph, a filter import, the command line):
//
//   1. an undo step, only where the address is scene-dependent (below kFirstSharedAddress);
//   2. the write by the slot rule (WriteRecord: shared records reach both scene slots);
//   3. the curve point bound to the edit takes the written fields and its curve is recomputed;
//   4. the send of the one address while the link is online.
//
// Callers only say which address takes which value, and which kind of undo step suits the
// gesture: a burst (fader drags and key steps coalesce into one step), a snapshot (a click), or
// none (the secondary windows, and edits inside a step already taken).
//
//   ParameterEditor edits(model, host, &curves);
//   edits.EditValue(address, value, UndoStep::Burst);
//   edits.EditBand(address, band, UndoStep::Burst, point);
//   edits.EditRecord(address, UndoStep::None, [&](ParamRecord& r) { ... });

#include <cstdint>

#include "params/model.h"
#include "params/store_ops.h"

namespace halvo {

// What an edit needs around the store: the undo history and the link. A window, the graph's
// owner, a test or the command line implements it.
class EditHost {
 public:
  virtual ~EditHost() = default;

  // The link is online: edits are sent, otherwise they stay in the store.
  virtual bool Online() const = 0;
  // SendDeviceCommand(WriteParameter, 0, address) of the store's current record; false when
  // the send failed (the link layer has reported it and gone offline).
  virtual bool SendWriteParameter(int address) = 0;
  // One coalesced step per burst of moves, and a plain snapshot.
  virtual void BeginEditStep() = 0;
  virtual void PushUndoSnapshot() = 0;
};

enum class UndoStep { None, Burst, Snapshot };

// The fields of a curve point an edit changes.
enum class CurveField {
  Band,       // FreqIndex, GainCode, QIndex, SlopeIndex, QType, EQdisabled of a band
  Frequency,  // a crossover's or a cut filter's frequency index (Value)
  Type,       // a crossover's type number (Value)
};

// Where an edit shows on the response curve; point -1: nowhere.
struct CurveBinding {
  int point = -1;
  CurveField field = CurveField::Frequency;
};

// The response curves as the edit rule sees them (ResponseCurves implements it).
class EditCurveHost {
 public:
  virtual ~EditCurveHost() = default;
  // The point takes the edited fields of the record and its curve is recomputed.
  virtual void CurvePointEdited(int point, CurveField field, const ParamRecord& edited) = 0;
};

// The fields of an equaliser band, as one edit writes them.
struct BandFields {
  std::int32_t FreqIndex = 0;
  std::int32_t GainCode = 0;
  std::int32_t QIndex = 0;
  std::int32_t SlopeIndex = 0;
  std::int32_t QType = 0;
  bool Disabled = false;
};

class ParameterEditor {
 public:
  // curve nullptr: edits draw no curve (the secondary windows, the command line).
  ParameterEditor(ParamModel& model, EditHost& host, EditCurveHost* curve = nullptr)
      : model_(model), host_(host), curve_(curve) {}

  // The whole rule with edit(ParamRecord&) as the write. False when nothing was written (an
  // address outside the store; nothing is sent then) or when the send failed.
  template <class Edit>
  bool EditRecord(int address, UndoStep undo, Edit&& edit, CurveBinding curve = {}) {
    BeginUndoStep(address, undo);
    ParamRecord written{};
    const bool ok =
        WriteRecord(model_.store, address, model_.state.CurrentMode, [&](ParamRecord& r) {
          edit(r);
          written = r;
        });
    if (!ok) return false;
    if (curve_ != nullptr && curve.point >= 0) {
      curve_->CurvePointEdited(curve.point, curve.field, written);
    }
    return SendIfOnline(address);
  }

  bool EditValue(int address, int value, UndoStep undo, CurveBinding curve = {}) {
    return EditRecord(
        address, undo, [value](ParamRecord& r) { r.Value = value; }, curve);
  }

  // A band's six fields in one write; point is the band's curve point (-1: none).
  bool EditBand(int address, const BandFields& band, UndoStep undo, int point = -1);

  // Step 1 alone, for a gesture whose writes follow one by one (a graph drag, a page reset).
  void BeginUndoStep(int address, UndoStep undo);
  // Step 4 alone: true when offline or sent, false when the send failed.
  bool SendIfOnline(int address);

  // Writes both scene slots whatever the record's PerMode says, without undo step or send: a
  // preset the processor applies itself on the send of the address that chose it.
  void WriteBothScenes(int address, int value);

  ParamModel& Model() { return model_; }

 private:
  ParamModel& model_;
  EditHost& host_;
  EditCurveHost* curve_;
};

}  // namespace halvo
