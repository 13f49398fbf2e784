#pragma once

namespace halvo {

// What the response graph needs from the window that owns it: the link, the undo history and
// the page refresh. The bound faders are reached through CurveHost (the curve code writes them).
// The main window implements it; tests implement it over a virtual processor.
class GraphHost {
 public:
  virtual ~GraphHost() = default;

  // The link is Online: graph edits are sent, otherwise they stay in the store.
  virtual bool Online() const = 0;
  // SendDeviceCommand(WriteParameter, 0, address) of the store's current record; false when
  // the send failed (the link layer has reported it and gone offline).
  virtual bool SendWriteParameter(int address) = 0;
  // Undo history: a coalesced edit step before every drag move and key step, a plain snapshot
  // before the page reset.
  virtual void BeginEditStep() = 0;
  virtual void PushUndoSnapshot() = 0;
  // Pushes the store's values of the current page into its controls and rebuilds the curves
  // (RebuildCurve, not quiet).
  virtual void RefreshPageControls() = 0;
};

}  // namespace halvo
