#pragma once

// The store addresses the program's own code names, and the small tables that go with them.
// Every other address comes from a control's tag (forms/*.form) or a page's item table.
//
// Device-wide switches live from kFirstSharedAddress on, in slot 0 alone; the effect page's
// filter records below it belong to the scenes like every other page.

#include <iterator>

#include "params/parameter_store.h"

namespace halvo {

// ---- device-wide switches (slot 0) ----
// Input source of the processor: 0..2.
inline constexpr int kInputSourceAddress = 2563;
// The number of steps of the main window's three common faders (Music, Mic, Effect), which
// take it as their MaxValue.
inline constexpr int kFaderStepsFirstAddress = 2568;
inline constexpr int kCommonFaderCount = 3;
// Feedback suppression mode of microphone 1 and microphone 2.
inline constexpr int kFeedbackMic1Address = 2572;
inline constexpr int kFeedbackMic2Address = 2573;
// The front panel's automatic lock, switched by the installer.
inline constexpr int kLockAddress = 2574;
// One bypass switch per page (first + page number), 1 = bypassed.
inline constexpr int kBypassFirstAddress = 2582;
// The processor's scene (0 SING, 1 DISCO) and automatic scene control (0 manual, 1 automatic).
inline constexpr int kSceneAddress = 2590;
inline constexpr int kAutoControlAddress = 2591;
// System authority, switched by the installer: 0 forbids saving presets.
inline constexpr int kAuthorityAddress = 2592;
// The single mute switches (first + switch number).
inline constexpr int kSingleMuteFirstAddress = 2593;

// ---- the effect page's cut filters (per scene) ----
inline constexpr int kEchoLowCutAddress = 774;
inline constexpr int kEchoHighCutAddress = 775;
inline constexpr int kReverbLowCutAddress = 781;
inline constexpr int kReverbHighCutAddress = 782;

// The reverb-mode presets of the reverb mode list (item 0 "Custom" writes nothing): high cut and
// low cut in Hz, reverb time and pre-delay as stored. The cut records hold frequency-table
// indices (the default image's reverb low cut of 80 Hz is index 74, and the faders show indices
// 1..143 and 298..361), so a preset's frequencies are stored as their indices: 9808 stored as
// such would lie beyond the table, the fader would show its end stop and the graph a filter the
// processor does not have.
struct ReverbPreset {
  float highCutHz, lowCutHz;
  int time, preDelay;
};
inline constexpr ReverbPreset kReverbPresets[] = {
    {0, 0, 0, 0},        {9982, 80, 543, 0},  {10156, 118, 630, 0},
    {9808, 160, 700, 0}, {9112, 153, 575, 0},
};
inline constexpr int kReverbPresetCount = static_cast<int>(std::size(kReverbPresets));

static_assert(kInputSourceAddress >= kFirstSharedAddress);
static_assert(kReverbHighCutAddress < kFirstSharedAddress);

}  // namespace halvo
