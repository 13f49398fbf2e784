#include "params/parameter_editor.h"

namespace halvo {

bool ParameterEditor::EditBand(int address, const BandFields& band, UndoStep undo, int point) {
  return EditRecord(
      address, undo,
      [&band](ParamRecord& r) {
        r.FreqIndex = band.FreqIndex;
        r.GainCode = band.GainCode;
        r.QIndex = band.QIndex;
        r.SlopeIndex = band.SlopeIndex;
        r.QType = static_cast<std::uint8_t>(band.QType);
        r.EQdisabled = ToStored(band.Disabled);
      },
      CurveBinding{point, CurveField::Band});
}

void ParameterEditor::BeginUndoStep(int address, UndoStep undo) {
  // The history keeps the scene-dependent part of the store only.
  if (address < 0 || address >= kFirstSharedAddress) return;
  switch (undo) {
    case UndoStep::Burst:
      host_.BeginEditStep();
      break;
    case UndoStep::Snapshot:
      host_.PushUndoSnapshot();
      break;
    case UndoStep::None:
      break;
  }
}

bool ParameterEditor::SendIfOnline(int address) {
  if (address < 0 || !host_.Online()) return true;
  return host_.SendWriteParameter(address);
}

void ParameterEditor::WriteBothScenes(int address, int value) {
  for (int slot : {kSlotSing, kSlotDisco}) {
    if (ParamRecord* r = model_.store.At(address, slot)) r->Value = value;
  }
}

}  // namespace halvo
