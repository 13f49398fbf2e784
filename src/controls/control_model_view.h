#pragma once

namespace halvo {

// What the skinned controls may know of the parameter model and the application: a read-only
// view. Controls never write the store; the window that owns them does, then refreshes them.
class ControlModelView {
 public:
  virtual ~ControlModelView() = default;

  // The item that owns the address is hidden from the operator (1) or shown (0). Addresses
  // outside the store answer 0.
  virtual bool AddressHidden(int addr) const = 0;
  // The processor switches scenes by itself; per-scene records are then locked.
  virtual bool AutoModeControl() const = 0;
  // The slot-0 record of the address holds a value per scene.
  virtual bool PerMode(int addr) const = 0;
  // 0 SING, 1 DISCO.
  virtual int CurrentMode() const = 0;
  // Value of the slot-0 record of the address (a mute parameter's state); 0 outside the store.
  virtual int RecordValue(int addr) const = 0;
  // The application is closing: controls stop capturing backgrounds and repainting.
  virtual bool AppClosing() const = 0;
};

inline constexpr int kSceneSing = 0;
inline constexpr int kSceneDisco = 1;

}  // namespace halvo
